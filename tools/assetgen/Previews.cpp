// Preview sheets: the generated pictures put together the way the program
// draws them, so a reviewer sees the window frame with its menus, tints and
// footer, the colour page and text in the bitmap font, in every language.
#include <filesystem>
#include <stdexcept>

#include "core/Text.h"
#include "imaging/ImageExt.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen {
namespace {

using raster::Paint;
using raster::Path;

// The previews read only pictures that Output kept in memory. A missing one, because keeping was
// off or the picture was never generated, throws with its name.
const Image8& Picture(const Output& output, const std::string& name) {
  const SheetPicture* picture = output.Picture(name);
  if (picture == nullptr) throw std::runtime_error("preview needs " + name);
  return picture->image;
}

// Only the RGB channels are saved, so the canvas alpha is dropped; 92 is handed to SaveImage as
// the quality.
void Save(const Canvas& canvas, const std::string& path) {
  const Image8 image = canvas.ToRgb8();
  TImageExt out;
  out.CopyFrom(image.width, image.height, image.bytes.data(), 3);
  out.SaveImage(path, 92);
}

// A sprite blit: the source rectangle drawn into the destination, tinted.
void Blit(Canvas& c, const Image8& atlas, const assets::Rect& src, double dx, double dy, Rgba tint = {1, 1, 1, 1},
          double dw = 0, double dh = 0) {
  // A zero or negative destination size falls back to the source size, so a call without dw and dh
  // copies at 1:1.
  c.DrawScaled(atlas, src.x, src.y, src.w, src.h, dx, dy, dw > 0 ? dw : src.w, dh > 0 ? dh : src.h, tint);
}

// Returns the first part with that name and throws when none matches.
const assets::AtlasPart& Part(std::span<const assets::AtlasPart> parts, std::string_view name) {
  for (const assets::AtlasPart& part : parts)
    if (part.name == name) return part;
  throw std::runtime_error("no part " + std::string(name));
}

// The bitmap font as the program prints: cell by cell, sampled from one
// column in to one column short, at scale x 0.5, with a black copy 2 pixels
// off first.
class BitmapText {
 public:
  // Reads FONTAD as 16-byte records, each holding four 32-bit integers assembled with the lowest
  // byte first and stored in order as x, y, w and h of one cell. Record 0 belongs to code 32. A
  // trailing record shorter than 16 bytes is ignored.
  BitmapText(const Output& output) : atlas_(Picture(output, "FONTA")) {
    const std::string table = output.BinaryData("FONTAD");
    for (std::size_t i = 0; i + 16 <= table.size(); i += 16) {
      int v[4];
      for (int k = 0; k < 4; ++k) {
        std::uint32_t u = 0;
        for (int b = 3; b >= 0; --b) u = (u << 8) | static_cast<unsigned char>(table[i + k * 4 + b]);
        v[k] = static_cast<int>(u);
      }
      cells_.push_back({v[0], v[1], v[2], v[3]});
    }
  }
  // The text is first converted to the single-byte code page, so each character is one byte that
  // indexes a cell. The shadow takes the colour's alpha and is drawn before the text, so the text
  // lands on top of it.
  void Print(Canvas& c, const std::string& utf8, double scale, double x, double y, Rgba colour) const {
    const std::string text = FromUtf8(utf8);
    Draw(c, text, scale, x + 2, y + 2, Rgba{0, 0, 0, colour.a});
    Draw(c, text, scale, x, y, colour);
  }

 private:
  // Codes below 32 are skipped. Each glyph is sampled one column in from each side but drawn at,
  // and advanced by, the full cell width times scale x 0.5. For example, at scale 1.5 a 20-pixel
  // cell is drawn 15 pixels wide and the pen moves 15.
  void Draw(Canvas& c, const std::string& text, double scale, double x, double y, Rgba colour) const {
    const double k = scale * 0.5;
    for (unsigned char code : text) {
      if (code < 32) continue;
      const assets::Rect& cell = cells_[code - 32];
      c.DrawScaled(atlas_, cell.x + 1, cell.y, cell.w - 2, cell.h, x, y, cell.w * k, cell.h * k, colour);
      x += cell.w * k;
    }
  }
  // This is a reference into the Output's kept picture, so a BitmapText must not outlive the
  // Output it was built from.
  const Image8& atlas_;
  std::vector<assets::Rect> cells_;
};

// The nine-slice panel of the toolkit, tinted.
void PanelPlate(Canvas& c, const Image8& plate, double x, double y, double w, double h, Rgba tint) {
  // Nine-slice split: the source is cut at 0, k, n-k and n, and the destination at x, x+k, x+w-k
  // and x+w. The corners keep their k x k size, the edges stretch in one direction and the centre
  // stretches in both.
  const double n = assets::kPanelSize, k = assets::kPanelCorner;
  const double sx[4] = {0, k, n - k, n}, dx[4] = {x, x + k, x + w - k, x + w};
  const double sy[4] = {0, k, n - k, n}, dy[4] = {y, y + k, y + h - k, y + h};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      c.DrawScaled(plate, sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j], dx[i], dy[j], dx[i + 1] - dx[i],
                   dy[j + 1] - dy[j], tint);
}

// A stand-in for the 3D view: sky, the panorama strip and the lawn.
void Scene(Canvas& c, const Output& output, double x, double y, double w, double h) {
  // The sky reaches its end colour 55% of the way down. The panorama's left half-width is drawn
  // from 0.1h with a height of 0.63h. Grass tiles begin at 0.73h in 128-pixel steps; tiles at the
  // right and bottom edges are squeezed rather than cropped, because the whole 512 source is
  // always used.
  Path sky;
  sky.AddRect(x, y, w, h);
  c.Fill(sky, Paint::Linear({0, y}, {0, y + h * 0.55}, {{0, Rgba::Hex(0x8098E8)}, {1, Rgba::Hex(0xD6DEE8)}}));
  const Image8& panorama = Picture(output, "BGNDA");
  c.DrawScaled(panorama, 0, 0, panorama.width * 0.5, panorama.height, x, y + h * 0.55 - h * 0.45, w, h * 0.45 * 1.4);
  const Image8& grass = Picture(output, "GRASS");
  for (double gy = y + h * 0.55 + h * 0.45 * 0.4 * 1.0; gy < y + h; gy += 128)
    for (double gx = x; gx < x + w; gx += 128)
      c.DrawScaled(grass, 0, 0, 512, 512, gx, gy, std::min(128.0, x + w - gx), std::min(128.0, y + h - gy));
}

// Builds an 850x500 window per language: the TITLE frame scaled down, the scene in the view, menu
// buttons in their states, a help card, captions and the footer.
void WindowPreview(const Context& context, const Output& output, const std::string& language,
                   const std::string& folder) {
  const int W = 850, H = 500;
  Canvas c(W, H, Rgba::Hex(0x202020));
  c.DrawScaled(Picture(output, "TITLE"), 0, 0, 1024, 512, 0, 0, W, H);
  const double vx = 26, vy = 71, vw = 796, vh = 408;
  Scene(c, output, vx, vy, vw, vh);
  const Image8& atlas = Picture(output, "TEXTURES" + language);
  const Image8& second = Picture(output, "TEXTURES2" + language);
  const auto& parts = assets::kMainAtlasParts;
  const Rgba normal{1, 1, 1, 0.8f}, hover{1, 0.5f, 0, 1}, selected{1, 1, 0, 1}, selection{1, 0.4f, 0, 1};
  // The state selects the tint: 0 is normal, 1 is hover and 2 is selected. A selected button first
  // gets SelectionBackground stretched to its own size underneath. The x and y values are relative
  // to the view's origin.
  auto button = [&](const Image8& from, std::span<const assets::AtlasPart> list, std::string_view name, double x,
                    double y, int state) {
    const assets::AtlasPart& p = Part(list, name);
    if (state == 2) Blit(c, atlas, Part(parts, "SelectionBackground").rect, vx + x, vy + y, selection, p.rect.w, p.rect.h);
    Blit(c, from, p.rect, vx + x, vy + y, state == 0 ? normal : state == 1 ? hover : selected);
  };
  // M is the view's width, so the right-hand column sits 137 pixels in from the view's right edge.
  const double M = vw;
  button(atlas, parts, "Type", M - 137, 5, 0);
  button(atlas, parts, "Dimensions", M - 137, 87, 0);
  button(atlas, parts, "Roof", M - 137, 169, 1);
  button(atlas, parts, "Colors", M - 137, 251, 2);
  button(atlas, parts, "Addons", M - 137, 333, 0);
  button(atlas, parts, "Quote", M - 137, 367, 0);
  button(atlas, parts, "AddPhoto", 94, 5, 0);
  button(atlas, parts, "Options", 2, 5, 0);
  button(atlas, parts, "Measure", M - 205, 5, 0);
  // The colouring menu with its first page chosen.
  button(atlas, parts, "RoofTop", 2, 45, 2);
  button(atlas, parts, "Beams", 2, 127, 0);
  button(atlas, parts, "Guttering", 2, 209, 1);
  button(atlas, parts, "Flashing", 2, 291, 0);
  button(second, assets::kSecondAtlasParts, "Sides", 2, 373, 0);
  // Help card, first page, hanging from the top of the view.
  const assets::AtlasPart& card = Part(parts, "HelpCardMouse");
  {
    // Drawing the card into a canvas the size of the view clips it to the view. The dark copy goes
    // down first at the card's place, and the light copy is drawn 1 pixel right and down over it.
    Canvas clip(static_cast<int>(vw), static_cast<int>(vh));
    const double cx = W - 50 - 451 - vx, cy = -1;
    clip.DrawScaled(atlas, card.rect.x, card.rect.y, card.rect.w, card.rect.h, cx, cy, card.rect.w, card.rect.h,
                    Rgba{0, 0, 0, 0.7f});
    clip.DrawScaled(atlas, card.rect.x, card.rect.y, card.rect.w, card.rect.h, cx + 1, cy + 1, card.rect.w,
                    card.rect.h, Rgba{1, 1, 1, 0.7f});
    c.Draw(clip, static_cast<int>(vx), static_cast<int>(vy));
  }
  // Captions in the bitmap font.
  const BitmapText font(output);
  // The Polish phrase is the key that Context::Text translates into the preview's language.
  font.Print(c, context.Text("Kolor pokr. dachu", language), 1.5, vx + 150, vy + 240, {1, 1, 1, 1});
  font.Print(c, context.Text("Panel z poliwęglanu litego Quick Click", language) + " 0° [N] ~25", 0.7, vx + 150,
             vy + 290, {1, 1, 1, 1});
  // This line is printed untranslated, to show how the font's cells render accented letters.
  font.Print(c, "Żółć gęślą jaźń ÁČĎÉĚ äöüß âçéëîô", 0.7, vx + 150, vy + 312, {1, 1, 0.6f, 1});
  // Footer, flags and information icon (surface height 500).
  const int row = Part(assets::kFooterParts, language).rect.y;
  c.DrawScaled(Picture(output, "SKYCAPTIONS"), 0, row, 512, 20, 30, H - 15, 512, 20, {1, 1, 1, 0.65f});
  const Image8& flags = Picture(output, "LANGBUTTONS");
  const char* order[] = {"PL", "DE", "EN", "FR"};
  const int at[] = {255, 200, 145, 90};
  // Flags are 23 rows apart in the order PL, DE, EN, FR. The current language is read from the
  // column at 53, every other language from column 0.
  for (int i = 0; i < 4; ++i) {
    const bool current = language == order[i];
    Blit(c, flags, {current ? 53 : 0, 23 * i, 53, 23}, W - at[i], H - 22);
  }
  Blit(c, flags, Part(assets::kLanguageButtonParts, "Info").rect, W - 350, H - 19, {1, 1, 1, 0.5f});
  // The close button hovered.
  Blit(c, atlas, Part(parts, "CloseHover").rect, W - 68, 0);
  Save(c, folder + "/preview-window-" + language + ".png");
}

void ColourPagePreview(const Context& context, const Output& output, const std::string& language,
                       const std::string& folder) {
  // The scene fills the whole 560x250 canvas as the background, and the plate is tinted dark grey
  // at opacity 128/255 over it.
  Canvas c(560, 250);
  Scene(c, output, 0, 0, 560, 250);
  const Image8& atlas = Picture(output, "TEXTURESPL");  // the page's sprites keep the Polish copy
  const double px = 20, py = 12;
  PanelPlate(c, Picture(output, "PNLA"), px, py, 515, 226, Rgba{50 / 255.f, 50 / 255.f, 50 / 255.f, 128 / 255.f});
  // The turned frame: screen pixel (i, j) from atlas (x + j, y + 487 - i).
  const assets::Rect frame = Part(assets::kMainAtlasParts, "ColorFrame").rect;
  for (int j = 0; j < assets::kColorFrameScreenHeight; ++j)
    for (int i = 0; i < assets::kColorFrameScreenWidth; ++i) {
      // Each pixel is blended with its source alpha over what is already on the canvas, and the
      // result is set to fully opaque.
      const std::uint8_t* p = atlas.At(frame.x + j, frame.y + assets::kColorFrameScreenWidth - 1 - i);
      const float a = p[3] / 255.f;
      raster::Pixel& d = c.At(static_cast<int>(px) + 11 + i, static_cast<int>(py) + 14 + j);
      d = {p[0] / 255.f * a + d.r * (1 - a), p[1] / 255.f * a + d.g * (1 - a), p[2] / 255.f * a + d.b * (1 - a), 1};
    }
  const Rgba oak = Rgba::Hex(0xB07A45);
  Blit(c, atlas, Part(assets::kMainAtlasParts, "ColorSample").rect, px + 40, py + 17, oak);
  const BitmapText font(output);
  font.Print(c, context.Text("Kolor konstrukcji", language), 1.5, px + 115, py + 5, {1, 1, 1, 1});
  font.Print(c, context.Text("Dąb", language), 0.9, px + 120, py + 59, {1, 1, 1, 1});
  font.Print(c, context.Text("Kliknij na próbce aby zmienić kolor elementu", language), 0.7, px + 35, py + 190,
             {1, 1, 0, 100 / 255.f});
  const Rgba stains[] = {Rgba::Hex(0xE8D2B0), Rgba::Hex(0xB07A45), Rgba::Hex(0x8A5A2E), Rgba::Hex(0x5E3B22),
                         Rgba::Hex(0x3B2416), Rgba::Hex(0x6F7A4B), Rgba::Hex(0xC8B28A), Rgba::Hex(0x9A4E2E),
                         Rgba::Hex(0xF4F1EA), Rgba::Hex(0x7F7F7F), Rgba::Hex(0x2B2B2B), Rgba::Hex(0x4F6B3A),
                         Rgba::Hex(0xA0522D)};
  const assets::Rect swatch = Part(assets::kMainAtlasParts, "ColorSwatch").rect;
  // Twenty-five swatches are laid out 13 to a row, 39 pixels apart, each stretched to 29x35, with
  // the colours cycling through the 13 stains. For example, k = 13 starts the second row at px +
  // 41 with stains[0].
  for (int k = 0; k < 25; ++k) {
    const double x = px + 41 + (k % 13) * 39, y = py + 103 + (k / 13) * 39;
    Blit(c, atlas, swatch, x, y, stains[k % 13], 29, 35);
  }
  // The picker is placed over the second swatch (k = 1), whose left edge is px + 80.
  Blit(c, atlas, Part(assets::kMainAtlasParts, "ColorPicker").rect, px + 41 + 39 + (29 - 28) / 2, py + 103);
  // The roof samples of the first covering, stretched to their swatches.
  const Image8& samples = Picture(output, "COLORS");
  // Three roof samples, starting at index 4, are drawn at their own size 110 pixels apart at py +
  // 30.
  for (int k = 0; k < 3; ++k)
    Blit(c, samples, assets::kRoofSampleParts[4 + k].rect, px + 41 + k * 110, py + 180 - 150 + 0, {1, 1, 1, 1}, 0, 0);
  Save(c, folder + "/preview-colours-" + language + ".png");
}

// The full-window frame as the renderer pieces it together for a surface
// W x H: left head, filler tiles, right head; bottom filler tiles and left part.
void FullWindowPreview(const Context&, const Output& output, const std::string& folder) {
  const int W = 1100, H = 420;
  Canvas c(W, H, Rgba::Hex(0x202020));
  Scene(c, output, 0, 66, W, H - 66 - 19);
  const Image8& frame = Picture(output, "FULLTITLE");
  const auto& parts = assets::kFullTitleParts;
  const assets::Rect left = parts[0].rect, filler = parts[1].rect, right = parts[2].rect, bottomLeft = parts[3].rect,
                     bottomFiller = parts[4].rect;
  // The fillers are drawn first and the heads afterwards, so the heads cover any filler overlap.
  // The last top filler, starting at x 1059, runs past the 1100-pixel edge and sits under the
  // right head at x 996.
  for (int x = 695; x < W; x += 52) Blit(c, frame, filler, x, 0, {1, 1, 1, 1}, 52, 66);
  for (int x = 451; x < W; x += 52) Blit(c, frame, bottomFiller, x, H - 19, {1, 1, 1, 1}, 52, 18);
  Blit(c, frame, bottomLeft, 0, H - 19, {1, 1, 1, 1}, 451, 18);
  Blit(c, frame, left, 0, 0, {1, 1, 1, 1}, 695, 66);
  Blit(c, frame, right, W - 104, 0, {1, 1, 1, 1}, 104, 66);
  const Image8& atlas = Picture(output, "TEXTURESPL");
  Blit(c, atlas, Part(assets::kMainAtlasParts, "FullScreenHover").rect, W - 72, 27);
  // Here the caption strip is read from the fixed row 60.
  c.DrawScaled(Picture(output, "SKYCAPTIONS"), 0, 60, 512, 20, 30, H - 15, 512, 20, {1, 1, 1, 1});
  const Image8& flags = Picture(output, "LANGBUTTONS");
  const int at[] = {255, 200, 145, 90};
  // The first flag, PL, is shown as the current language.
  for (int i = 0; i < 4; ++i) Blit(c, flags, {i == 0 ? 53 : 0, 23 * i, 53, 23}, W - at[i], H - 22);
  Blit(c, flags, Part(assets::kLanguageButtonParts, "InfoHover").rect, W - 350, H - 19);
  Save(c, folder + "/preview-fullwindow.png");
}

}  // namespace

// The full-window preview is drawn once, then two previews per language. Every one of them reads
// kept pictures, so this must run after generation with keeping on.
void WritePreviews(const Context& context, const Output& output, const std::string& folder) {
  std::filesystem::create_directories(folder);
  FullWindowPreview(context, output, folder);
  for (std::string_view language : assets::kLanguages) {
    WindowPreview(context, output, std::string(language), folder);
    ColourPagePreview(context, output, std::string(language), folder);
  }
}

}  // namespace quintrel::assetgen
