// Opening of addresses through the installed opener, and the information
// panel's three operations.
#include "ui/InfoLinks.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/Resources.h"
#include "core/Settings.h"

namespace quintrel {
namespace {

// A function-local static, empty until SetUrlOpener installs one. Until then OpenAddress fails
// without trying.
TUrlOpener& Opener() {
  static TUrlOpener opener;
  return opener;
}

// An empty folder means none was set, and ProgramFolder then falls back to the executable's
// folder.
std::string& ProgramFolderSetting() {
  static std::string folder;
  return folder;
}

// The folder of the running executable, where the system can say it.
std::string ExecutableFolder() {
  std::error_code error;
  // The /proc link exists only on systems that provide it. Anywhere else the error yields an empty
  // folder.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self.parent_path().string();
}

bool WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The stream is closed before it is tested, so a failure while flushing also reports false. The
  // file is replaced, not appended to.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

// The previous opener is handed back so that a caller can reinstall it.
TUrlOpener SetUrlOpener(TUrlOpener opener) {
  TUrlOpener previous = std::move(Opener());
  Opener() = std::move(opener);
  return previous;
}

bool OpenAddress(const std::string& address) {
  if (address.empty() || !Opener()) return false;
  return Opener()(address);
}

std::string FileAddress(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string result = "file://";
  if (path.empty() || (path.front() != '/' && path.front() != '\\')) result += '/';  // "C:/..." on Windows
  for (unsigned char c : path) {
    if (c == '\\') c = '/';
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/' || c == ':';
    if (plain) {
      result += static_cast<char>(c);
    } else {
      result += '%';
      result += kHex[c >> 4];
      result += kHex[c & 15];
    }
  }
  return result;
}

std::string ImageLibrarySiteAddress() { return GetSetting(kImageLibrarySiteSetting, kImageLibrarySiteDefault); }
std::string ImageLibraryLicencePageAddress() {
  return GetSetting(kImageLibraryLicencePageSetting, kImageLibraryLicencePageDefault);
}
std::string DeveloperSiteAddress() { return GetSetting(kDeveloperSiteSetting, kDeveloperSiteDefault); }

void SetProgramFolder(std::string folder) { ProgramFolderSetting() = std::move(folder); }

// An explicitly set folder wins. The executable's folder may still come back empty.
std::string ProgramFolder() {
  if (!ProgramFolderSetting().empty()) return ProgramFolderSetting();
  return ExecutableFolder();
}

// The bundled licence text is written into the program folder and opened locally. If loading, the
// folder, writing or opening fails, the online licence page is opened instead. The result says
// whether anything was opened.
bool ShowImageLibraryLicence() {
  std::string text;
  const std::string folder = ProgramFolder();
  if (LoadResource(kImageLibraryLicenceResource, text) && !folder.empty()) {
    const std::filesystem::path file = std::filesystem::path(folder) / kImageLibraryLicenceFileName;
    if (WriteWholeFile(file, text) && OpenAddress(FileAddress(file.string()))) return true;
  }
  return OpenAddress(ImageLibraryLicencePageAddress());
}

bool OpenImageLibrarySite() { return OpenAddress(ImageLibrarySiteAddress()); }

bool OpenDeveloperSite() { return OpenAddress(DeveloperSiteAddress()); }

}  // namespace quintrel
