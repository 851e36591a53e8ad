// The site photo's backdrop rectangle.
#include "designtool/PhotoBackdrop.h"

namespace quintrel {

TPhotoBackdrop PhotoBackdrop(int photoWidth, int photoHeight, const TSurface& surface) {
  // A zero or negative side makes the ratio 1, as for a square photo.
  const double r = photoWidth > 0 && photoHeight > 0 ? static_cast<double>(photoWidth) / photoHeight : 1.0;
  TPhotoBackdrop b;
  if (surface.FullWindow) {
    b.CentreX = surface.Width / 2.0;
    b.CentreY = surface.Height / 2.0 - 40;
    const double tall = surface.ViewHeight - 20;
    // For a full window with ViewHeight 620 and r = 1.5, the height is 600 and the width 900. In
    // the framed window the same photo gets 500 × 333.
    b.Width = r <= 1 ? r * 390 : r * tall;
    b.Height = r <= 1 ? 390 : tall;
  } else {
    b.CentreX = 400;
    b.CentreY = 205;
    b.Width = r <= 1 ? r * 390 : 500;
    b.Height = r <= 1 ? 390 : 500 / r;
  }
  return b;
}

}  // namespace quintrel
