// The client firm's emblem and logo, and the window buttons of the frame, as
// drawn by the frame pictures, their hover sprites, the e-mail logo, the
// billboards and the splash.
#pragma once

#include "tools/assetgen/Generator.h"

namespace quintrel::assetgen {

// The emblem (an arched carport roof over two posts) in the square (x, y, size).
void DrawEmblem(Canvas& canvas, double x, double y, double size, Rgba roof, Rgba posts);
// Its two parts in a 48 x 48 square: the arched roof band, and the posts with
// the ground line (for drawings that fill them with more than a colour).
raster::Path EmblemRoof();
raster::Path EmblemFrame();

enum class LogoStyle { OnDark, OnDarkHighlighted, OnLight };

// Emblem, the firm's name and (when `withProduct`) the product's name after a
// divider, fitted into the box (x, y, w, h) and centred vertically in it.
void DrawClientLogo(Canvas& canvas, const Context& context, double x, double y, double w, double h, LogoStyle style,
                    bool withProduct);

enum class ChromeButton { Minimise, Close, FullScreen };

// A window control filling the box (x, y, w, h): calm on the frame, lit in
// the accent when hovered.
void DrawChromeButton(Canvas& canvas, ChromeButton button, double x, double y, double w, double h, bool hovered);

inline constexpr const char* kFirmName = "VELMORA";
inline constexpr const char* kProductName = "Quintrel";
inline constexpr const char* kDeveloperName = "Brondel";

}  // namespace quintrel::assetgen
