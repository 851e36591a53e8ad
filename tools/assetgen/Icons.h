// Pictograms of the interface: light line drawings on a 48 x 48 grid, drawn
// into any square so buttons, icons and help cards share one hand.
#pragma once

#include "tools/assetgen/raster/Canvas.h"

namespace quintrel::assetgen {

enum class Icon {
  Carport, Dimensions, Roof, Palette, Plus, PriceTag, Camera, Gear, Tape, Move, Rotate, Zoom, Tick, Back, Trash,
  Close, Envelope, MainDimensions, PostPositions, RoofCovering, TimberFrame, Gutter, Flashing, WallPosts, SideWall,
  Landscape, SunClock, MouseLeft, MouseRight, MouseWheel, MouseClick, Keyboard, Pencil, PhotoFit, Balustrade,
  Louvres, WingPanel, TopBeam, Pillar, Triangle, Minimise, Window, Info, Droplet, Undo, Redo,
};

// Draws `icon` into the square (x, y, size) of the canvas's drawing units in
// `ink`. Lines never get thinner than about 1.8 pixels, so small icons stay
// legible.
void DrawIcon(raster::Canvas& canvas, Icon icon, double x, double y, double size, raster::Rgba ink);

}  // namespace quintrel::assetgen
