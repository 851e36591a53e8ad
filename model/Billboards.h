// The four advertising boards around the carport: the only pickable objects
// of the scene, each opening the client firm's web page when clicked.
#pragma once

#include <string>
#include <string_view>

#include "geometry/ColorSlot.h"
#include "geometry/Geometry.h"
#include "geometry/SceneTexture.h"

namespace quintrel {

inline constexpr int kBillboardCount = 4;

// Board n's picture in the interface language ("PL", "EN", "DE", "FR"; any
// other language shows the Polish boards).
SceneTexture BillboardTexture(int n, std::string_view language);

// Board n's size: width along the board, height of the board itself.
struct TBillboardSize {
  double Width;
  double Height;
};
TBillboardSize BillboardSize(int n);

// Clears `geometry` and places the boards on their circle, turned against
// the camera heading `yaw` (radians) so that they keep their place in the
// view, each facing the carport on a pole coloured by `poleColor`.
void PlaceBillboards(TBTLGeometry& geometry, double yaw, std::string_view language, const std::string& link,
                     const TColorSlot* poleColor);

}  // namespace quintrel
