// The loading of a design from a link or a project file.
#include "tools/quintrel-tool/ToolDesign.h"

#include <algorithm>
#include <cctype>

#include "core/Text.h"
#include "document/DesignLink.h"
#include "storage/Project.h"

namespace quintrel {
namespace {

constexpr std::string_view kLinkScheme = "quintrel:";

}  // namespace

std::string LinkBody(const std::string& link) {
  if (link.size() >= kLinkScheme.size() &&
      std::equal(kLinkScheme.begin(), kLinkScheme.end(), link.begin(),
                 [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
    return link.substr(kLinkScheme.size());
  return link;
}

bool LoadDesign(const TDesignSource& source, TDesignDocument& design, std::string& error) {
  if (source.HasLink) {
    // Links arrive as UTF-8 from the shell; the model's texts are 1250.
    ApplyDesignLink(FromUtf8(LinkBody(source.Link)), design);
    return true;
  }
  if (source.HasProject) {
    if (const TResult opened = OpenProject(source.Project, design); !opened) {
      error = CannotOpenProject(source.Project, opened.Reason());
      return false;
    }
  }
  return true;
}

std::string CannotOpenProject(const std::string& path, const TReason& reason) {
  return "cannot open project file '" + path + "': " + reason.Text();
}

}  // namespace quintrel
