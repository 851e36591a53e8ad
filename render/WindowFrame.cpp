// Where the window frame's pieces go; the picture rectangles are the asset
// generator's own, so picture and drawing cannot drift apart.
#include "render/WindowFrame.h"

#include <string_view>

#include "assets/AtlasLayout.h"

namespace quintrel {
namespace {

// Linear search of the full-window atlas parts by name; an unknown name gives a
// default-constructed rectangle.
constexpr assets::Rect Part(std::string_view name) {
  for (const assets::AtlasPart& part : assets::kFullTitleParts)
    if (part.name == name) return part.rect;
  return {};
}

TFramePiece Piece(const assets::Rect& source, double x, double y, double width, double height) {
  return {static_cast<double>(source.x), static_cast<double>(source.y), static_cast<double>(source.w),
          static_cast<double>(source.h), x, y, width, height};
}

}  // namespace

std::vector<TFramePiece> WindowFramePieces(bool fullWindow, int width, int height) {
  std::vector<TFramePiece> pieces;
  if (!fullWindow) {
    // The framed layout draws the first title part once, at the origin and at the title window's
    // size, whatever the surface size.
    pieces.push_back(Piece(assets::kTitleParts[0].rect, 0, 0, assets::kTitleWindow.w, assets::kTitleWindow.h));
    return pieces;
  }
  const assets::Rect headLeft = assets::kFullHeaderLeftOnScreen;
  const assets::Rect bottomLeft = assets::kFullBottomLeftOnScreen;
  // The bottom left's y counts from the surface height: with height 600 and y -40 the bottom row
  // starts at 560.
  const double bottomY = height + bottomLeft.y;
  pieces.push_back(Piece(Part("HeaderLeft"), headLeft.x, headLeft.y, headLeft.w, headLeft.h));
  // Tiles start at the header left's right edge and step on while x is below width, so the last
  // may overrun: from 300 in steps of 100 on a surface 650 wide they start at 300, 400, 500 and
  // 600.
  for (int x = headLeft.Right(); x < width; x += assets::kFullHeaderFillerScreenWidth)
    pieces.push_back(Piece(Part("HeaderFiller"), x, 0, assets::kFullHeaderFillerScreenWidth, headLeft.h));
  for (int x = bottomLeft.Right(); x < width; x += assets::kFullBottomFillerScreenWidth)
    pieces.push_back(Piece(Part("BottomFiller"), x, bottomY, assets::kFullBottomFillerScreenWidth, bottomLeft.h));
  pieces.push_back(Piece(Part("BottomLeft"), bottomLeft.x, bottomY, bottomLeft.w, bottomLeft.h));
  // Drawn last, the right header end covers whatever the fillers put at the right edge.
  pieces.push_back(Piece(Part("HeaderRight"), width - assets::kFullHeaderRightScreenWidth, 0,
                         assets::kFullHeaderRightScreenWidth, headLeft.h));
  return pieces;
}

}  // namespace quintrel
