// The look shared by every picture: a calm navy and slate scheme with one
// warm accent, and the plate the interface faces sit on.
#pragma once

#include "tools/assetgen/raster/Canvas.h"

namespace quintrel::assetgen::theme {

using raster::Rgba;

// The client firm's navy, from the window frame to the quote e-mail.
inline constexpr Rgba kNavy = Rgba::Hex(0x1E3A57);
inline constexpr Rgba kNavyLight = Rgba::Hex(0x2D5378);
inline constexpr Rgba kNavyDark = Rgba::Hex(0x132638);
// The single accent (the toolkit's hover tint is the same warm orange).
inline constexpr Rgba kAccent = Rgba::Hex(0xF28A1E);
inline constexpr Rgba kAccentLight = Rgba::Hex(0xFFB45C);
inline constexpr Rgba kAccentDark = Rgba::Hex(0xC8640A);
inline constexpr Rgba kWhite = Rgba::Hex(0xFFFFFF);
inline constexpr Rgba kPaper = Rgba::Hex(0xF3F5F7);
inline constexpr Rgba kInk = Rgba::Hex(0x1C2733);
inline constexpr Rgba kMutedInk = Rgba::Hex(0x5B6976);

// Interface plates: dark slate under white words, so the toolkit's white,
// orange and yellow tints keep the words readable over any scene.
inline constexpr Rgba kPlateTop = Rgba::Hex(0x3A4D62, 0.86f);
inline constexpr Rgba kPlateBottom = Rgba::Hex(0x1D2A38, 0.90f);
inline constexpr Rgba kPlateBorder = Rgba::Hex(0xFFFFFF, 0.30f);
inline constexpr Rgba kPlateSheen = Rgba::Hex(0xFFFFFF, 0.10f);

// Timber of the illustrations (glued laminated spruce, as built).
inline constexpr Rgba kTimber = Rgba::Hex(0xD9A86C);
inline constexpr Rgba kTimberDark = Rgba::Hex(0x9C6A38);
inline constexpr Rgba kTimberLight = Rgba::Hex(0xF0CC98);

// A rounded dark plate with a fine light border, in the canvas's drawing
// units: the background of buttons and icons.
void DrawPlate(raster::Canvas& canvas, double x, double y, double w, double h, double radius);

}  // namespace quintrel::assetgen::theme
