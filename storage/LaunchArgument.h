// The start-up argument as a desktop hands it over: a clicked design link or
// project file arrives as a URL, which the program turns back into the link
// or path it opens.
#pragma once

#include <string>
#include <string_view>

namespace quintrel {

// `argument` ready to open. A "quintrel:" link (any letter case) comes back
// as "quintrel:" and its percent-decoded text ("quintrel:W3%2CW%3D600" gives
// "quintrel:W3,W=600"); a local file URL ("file:///…", "file://localhost/…")
// comes back as its decoded path. Anything else, a path as typed above all,
// is returned unchanged: file names may contain '%' themselves. A "%00" is
// never decoded (a link keeps it as written; a file URL carrying one is
// returned unchanged, so opening it names the URL instead of a cut path).
std::string DecodeLaunchArgument(std::string_view argument);

}  // namespace quintrel
