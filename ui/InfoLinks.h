// The information panel's links: the image library's licence text and the
// web sites of the image library and of the developer. Addresses are opened
// by whatever the desktop program installs as the URL opener (its system's
// default handler); nothing here knows the windowing library.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quintrel {

// Opens an address (an http(s) or file URL) with the system's default
// handler; true when the handler accepted it.
using TUrlOpener = std::function<bool(const std::string& address)>;

// Installs the opener and returns the previous one; an empty opener leaves
// every address unopened (OpenAddress returns false).
TUrlOpener SetUrlOpener(TUrlOpener opener);

// Hands `address` to the opener; false for an empty address or without an
// opener. Used for every web address the program opens (logos, billboards,
// information links, linked objects).
bool OpenAddress(const std::string& address);

// The file URL of a local path ("file:///..."), with the bytes that a URL
// may not carry percent-encoded and '\' turned into '/'.
std::string FileAddress(std::string_view path);

// --- Addresses: settings with these names, else these defaults.
inline constexpr std::string_view kImageLibrarySiteSetting = "image_library_site";
inline constexpr std::string_view kImageLibrarySiteDefault = "https://freeimage.sourceforge.io/";
inline constexpr std::string_view kImageLibraryLicencePageSetting = "image_library_licence_page";
inline constexpr std::string_view kImageLibraryLicencePageDefault =
    "https://freeimage.sourceforge.io/freeimage-license.txt";
inline constexpr std::string_view kDeveloperSiteSetting = "developer_site";
inline constexpr std::string_view kDeveloperSiteDefault = "https://brondel.example/";

std::string ImageLibrarySiteAddress();
std::string ImageLibraryLicencePageAddress();
std::string DeveloperSiteAddress();

// --- The program's own folder, where the licence text is written. The
// desktop program sets it at start-up; until then it is the folder of the
// running executable where the system tells it, else empty.
void SetProgramFolder(std::string folder);
std::string ProgramFolder();

inline constexpr std::string_view kImageLibraryLicenceResource = "DLLLIC";
inline constexpr std::string_view kImageLibraryLicenceFileName = "FreeImage-License.txt";

// Writes the licence text (resource "DLLLIC") to "FreeImage-License.txt" in
// the program's folder, rewriting it every time, and opens that file. When
// any step fails, opens the licence page instead. True when something was
// opened.
bool ShowImageLibraryLicence();
bool OpenImageLibrarySite();
bool OpenDeveloperSite();

}  // namespace quintrel
