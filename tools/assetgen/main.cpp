// assetgen: draws the program's pictures, atlases and bitmap font and writes
// its text resources into a folder at build time; with --sheet it also draws
// review sheets of everything, rectangles outlined and named.
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "imaging/ImageLibrary.h"
#include "tools/assetgen/Generator.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: assetgen --lang DIR --regular FONT.ttf --bold FONT.ttf --licences DIR [--out DIR] "
               "[--sheet DIR] [--only FAMILY] [--verbose 1]\n");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quintrel::assetgen;
  std::string lang, regular, bold, licences, out, sheet, only;
  bool verbose = false;
  // Options are read as option/value pairs. A last word without a value stops the loop and is then
  // rejected by the even-argc check below. Any unknown option prints usage at once and returns 2.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--lang") lang = value;
    else if (option == "--regular") regular = value;
    else if (option == "--bold") bold = value;
    else if (option == "--licences") licences = value;
    else if (option == "--out") out = value;
    else if (option == "--sheet") sheet = value;
    else if (option == "--only") only = value;
    else if (option == "--verbose") verbose = value != "0";
    else {
      Usage();
      return 2;
    }
  }
  // An even argc leaves one unpaired word. For example, "assetgen --lang" has argc 2. The tool
  // also needs the language folder, both fonts and the licences folder, plus at least one of --out
  // or --sheet.
  if (argc % 2 == 0 || lang.empty() || regular.empty() || bold.empty() || licences.empty() ||
      (out.empty() && sheet.empty())) {
    Usage();
    return 2;
  }
  try {
    quintrel::StartImageLibrary();
    quintrel::raster::Font regularFont(regular), boldFont(bold);
    const Translations translations(lang);
    const Context context{regularFont, boldFont, translations, licences};
    Output output(out, !sheet.empty());

    struct Family {
      const char* name;
      std::function<void(const Context&, Output&)> make;
    };
    // Families run in this order. With --only, just the family whose name matches exactly runs, so
    // an unknown name runs none and the sheets step still follows.
    const std::vector<Family> families = {
        {"atlases", MakeInterfaceAtlases}, {"icons", MakeIconAtlas},     {"frames", MakeWindowFrames},
        {"panel", MakePanel},              {"languages", MakeLanguageButtons}, {"placeflags", MakePlaceFlags},
        {"samples", MakeRoofSamples},      {"railings", MakeRailings}, {"footer", MakeFooterCaptions},
        {"materials", MakeMaterials},      {"panorama", MakePanorama}, {"arrows", MakeArrows},
        {"billboards", MakeBillboards},    {"logo", MakeLogo},         {"splash", MakeSplash},
        {"font", MakeBitmapFont},          {"texts", MakeTextResources}, {"desktopicons", MakeDesktopIcons},
    };
    for (const Family& family : families) {
      if (!only.empty() && only != family.name) continue;
      const auto start = std::chrono::steady_clock::now();
      family.make(context, output);
      // Each family is timed separately, and the time is printed only with --verbose.
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (verbose) std::printf("assetgen: %-10s %.2f s\n", family.name, seconds);
    }
    if (!sheet.empty()) {
      WriteContactSheets(context, output, sheet);
      // Previews are written only when no --only filter was given, that is, when every family ran.
      if (only.empty()) WritePreviews(context, output, sheet);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "assetgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
