// What every picture family of the asset generator shares: the fonts, the
// translation tables, and the output that writes resource files (and keeps
// the pictures for the contact sheets).
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AtlasLayout.h"
#include "tools/assetgen/raster/Canvas.h"
#include "tools/assetgen/raster/Font.h"

namespace quintrel::assetgen {

using raster::Canvas;
using raster::Image8;
using raster::Rgba;

// Translations of the program's Polish texts, read from the shipped tables.
class Translations {
 public:
  // Reads LANGEN.txt, LANGDE.txt and LANGFR.txt from `folder`.
  explicit Translations(const std::string& folder);
  // `polish` (UTF-8) in `language` ("PL", "EN", "DE", "FR"), as UTF-8. Polish
  // is the key itself. Throws std::runtime_error when a table lacks the key
  // or leaves it empty, so a picture never shows "???".
  std::string Text(std::string_view polish, std::string_view language) const;

 private:
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables_;
};

struct Context {
  raster::Font& regular;
  raster::Font& bold;
  const Translations& translations;
  std::string licenceFolder;  // assets/licences

  std::string Text(std::string_view polish, std::string_view language) const {
    return translations.Text(polish, language);
  }
};

// A labelled rectangle shown on the contact sheet.
struct SheetMark {
  std::string label;
  assets::Rect rect;
};

// One written picture as the program will see it (opacity halves already
// joined into RGBA), for the contact sheets.
struct SheetPicture {
  std::string name;
  std::string language;  // "" when the picture is the same in every language
  Image8 image;
  std::vector<SheetMark> marks;
  bool repeats = false;  // a wrapping texture: the sheet shows it tiled 2 x 2
};

class Output {
 public:
  // Files go to `folder` (nothing is written when it is empty); pictures are
  // also kept for the contact sheets when `keepPictures`.
  Output(std::string folder, bool keepPictures);

  // PNG with 3 or 4 channels as the image has them.
  void Png(const std::string& name, const Image8& image, std::vector<SheetMark> marks = {},
           const std::string& language = "");
  // A 24-bit PNG twice the canvas's height: colour above, opacity (grey) below.
  void OpacityHalfPng(const std::string& name, const Canvas& canvas, std::vector<SheetMark> marks = {});
  // Baseline colour JPEG of an opaque picture.
  void Jpeg(const std::string& name, const Image8& rgb, int quality, const std::string& language = "");
  // Marks the last picture as a wrapping texture for the sheets.
  void MarkRepeating();
  void Binary(const std::string& name, std::string_view bytes);
  // A vector picture, written as NAME.svg.
  void Svg(const std::string& name, std::string_view text);

  const std::vector<SheetPicture>& Pictures() const { return pictures_; }
  // A kept picture by resource name (nullptr when not kept).
  const SheetPicture* Picture(const std::string& name) const;
  // A kept binary resource by name (empty when not kept).
  std::string BinaryData(const std::string& name) const;
  const std::vector<std::string>& Written() const { return written_; }

 private:
  void Write(const std::string& file, std::span<const std::uint8_t> bytes);
  void Keep(const std::string& name, const std::string& language, Image8 image, std::vector<SheetMark> marks);

  std::string folder_;
  bool keep_;
  std::vector<SheetPicture> pictures_;
  std::map<std::string, std::string> binaries_;
  std::vector<std::string> written_;
};

// File name of a resource: pictures by their kind, everything else ".bin".
std::string PngFile(const std::string& name);
std::string JpegFile(const std::string& name);

// Marks for every part of a layout.
std::vector<SheetMark> MarksOf(std::span<const assets::AtlasPart> parts);

// Windows-1250 and UTF-8.
std::string ToWindows1250(std::string_view utf8);

// The picture families, one file each.
void MakeInterfaceAtlases(const Context& context, Output& output);  // atlas 1 and the second atlas
void MakeIconAtlas(const Context& context, Output& output);
void MakeWindowFrames(const Context& context, Output& output);  // TITLE, FULLTITLE
void MakePanel(const Context& context, Output& output);         // PNLA
void MakeLanguageButtons(const Context& context, Output& output);
void MakePlaceFlags(const Context& context, Output& output);
void MakeRoofSamples(const Context& context, Output& output);  // COLORS
void MakeRailings(const Context& context, Output& output);
void MakeFooterCaptions(const Context& context, Output& output);  // SKYCAPTIONS
void MakeMaterials(const Context& context, Output& output);       // WOOD, GRASS, CONCRETE, BRICK, GLASS, POLYCARBON
void MakePanorama(const Context& context, Output& output);        // BGNDA
void MakeArrows(const Context& context, Output& output);
void MakeBillboards(const Context& context, Output& output);
void MakeLogo(const Context& context, Output& output);
void MakeSplash(const Context& context, Output& output);
void MakeBitmapFont(const Context& context, Output& output);    // FONTA, FONTAD
void MakeTextResources(const Context& context, Output& output);  // quote templates, licences
// The desktop's icons of the program and its project files (not embedded:
// the install rules put them into the icon theme).
void MakeDesktopIcons(const Context& context, Output& output);

// Review sheets of everything kept by `output`, written to `folder`.
void WriteContactSheets(const Context& context, const Output& output, const std::string& folder);
// Scenes put together from the kept pictures as the program draws them
// (tints, stretching, nine-slicing, the bitmap font), per language.
void WritePreviews(const Context& context, const Output& output, const std::string& folder);

}  // namespace quintrel::assetgen
