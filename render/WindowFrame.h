// The window frame pictures drawn around the 3D view: the whole "TITLE"
// picture in the framed layout, and in the full-window layout the pieces of
// "FULLTITLE" with filler tiles repeated to the surface's width. One
// computation serves the drawing and the tests.
#pragma once

#include <vector>

namespace quintrel {

struct TFramePiece {
  // Source rectangle in picture pixels (rows from the top).
  double SourceX = 0, SourceY = 0, SourceWidth = 0, SourceHeight = 0;
  // Destination in surface pixels (y down).
  double X = 0, Y = 0, Width = 0, Height = 0;
};

// The pieces in drawing order for a surface of width x height.
std::vector<TFramePiece> WindowFramePieces(bool fullWindow, int width, int height);

}  // namespace quintrel
