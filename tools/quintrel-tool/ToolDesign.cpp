// The loading of a design from a link or a project file, and site photos
// added to it.
#include "tools/quintrel-tool/ToolDesign.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/Text.h"
#include "document/DesignLink.h"
#include "imaging/ImageLibrary.h"
#include "storage/Project.h"

namespace quintrel {
namespace {

// Kept in lower case: LinkBody lowers each character of the link before comparing it with this.
constexpr std::string_view kLinkScheme = "quintrel:";

}  // namespace

std::string LinkBody(const std::string& link) {
  // Only the first kLinkScheme.size() characters are compared, each passed through tolower as
  // unsigned char; "QUINTREL:abc" and "quintrel:abc" both give "abc", and "abc" comes back
  // unchanged.
  if (link.size() >= kLinkScheme.size() &&
      std::equal(kLinkScheme.begin(), kLinkScheme.end(), link.begin(),
                 [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
    return link.substr(kLinkScheme.size());
  return link;
}

// A link takes precedence over a project when both are set; with neither, the design is left as it
// was and the result is true.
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

bool AddPhotos(const std::vector<std::string>& files, TDesignDocument& design, std::string& error) {
  TBTLPhotoList& photos = design.Photos;
  const std::size_t held = static_cast<std::size_t>(photos.Count());
  // The count is checked before any file is read, so a list that is too long adds no photo at all;
  // with 5 photos held, 3 more files exceed a limit of 7.
  if (held + files.size() > static_cast<std::size_t>(TBTLPhotoList::kMaxPhotos)) {
    error = "a project holds at most " + std::to_string(TBTLPhotoList::kMaxPhotos) + " photos";
    if (held > 0) error += " (the source has " + std::to_string(held) + ")";
    return false;
  }
  for (const std::string& file : files) {
    const std::string failure = "cannot read photo '" + file + "': ";
    std::error_code code;
    // The comma expression stores the message and then returns false; because the error_code
    // overload is used, a failed query counts as a missing file instead of throwing.
    if (!std::filesystem::exists(file, code)) return error = failure + "no such file", false;
    if (!std::filesystem::is_regular_file(file, code)) return error = failure + "not a file", false;
    TResult read;
    TBTLPhoto* photo = photos.LoadPhoto(file, nullptr, &read);
    if (photo == nullptr || !read || !photo->HasJpegCopy())
      return error = failure + "not a picture of a kind the program reads (" + PhotoFilePatterns() + ")", false;
    // Each photo is posed at design.View as it stands when that photo is loaded.
    photo->StorePose(design.View);
  }
  return true;
}

}  // namespace quintrel
