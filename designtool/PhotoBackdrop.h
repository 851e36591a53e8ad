// Where the current site photo is drawn behind the model, in view pixels:
// one computation for the drawing and for the click that enters matching.
#pragma once

#include "designtool/WindowChrome.h"

namespace quintrel {

// The width of the white frame around the picture.
inline constexpr double kPhotoFrameWidth = 5;

struct TPhotoBackdrop {
  // The picture's centre and size.
  double CentreX = 0;
  double CentreY = 0;
  double Width = 0;
  double Height = 0;

  double Left() const { return CentreX - Width / 2; }
  double Top() const { return CentreY - Height / 2; }
  // The frame: the picture grown by the frame width on every side.
  double FrameLeft() const { return Left() - kPhotoFrameWidth; }
  double FrameTop() const { return Top() - kPhotoFrameWidth; }
  double FrameWidth() const { return Width + 2 * kPhotoFrameWidth; }
  double FrameHeight() const { return Height + 2 * kPhotoFrameWidth; }
};

// The backdrop of a photo of photoWidth x photoHeight pixels. Framed window:
// centred at (400, 205), 390 high for an upright or square photo, 500 wide
// for a landscape one. Full window: centred at (W / 2, H / 2 - 40), as high
// as the view less 20 pixels for a landscape photo, 390 for the others. A
// photo without a size counts as square.
TPhotoBackdrop PhotoBackdrop(int photoWidth, int photoHeight, const TSurface& surface);

}  // namespace quintrel
