// Billboard placement: four boards on poles on a circle around the carport,
// held as pickable profiles in the pick geometry.
#include "model/Billboards.h"

#include <cmath>
#include <numbers>

#include "geometry/Loft3D.h"
#include "geometry/Polygon.h"

namespace quintrel {
namespace {

constexpr double kRadius = 45.0;
constexpr double kBoardBottom = 2.0;
constexpr double kPoleRadius = 0.15;
constexpr int kPoleSides = 10;
// The board is drawn as its face only; the depth just gives it a frame.
constexpr double kBoardDepth = 0.05;

}  // namespace

SceneTexture BillboardTexture(int n, std::string_view language) {
  switch (n) {
    case 0:
      return SceneTexture::Adv1;
    case 2:
      return SceneTexture::Adv3;
    case 1:
      if (language == "EN") return SceneTexture::Adv2En;
      if (language == "DE") return SceneTexture::Adv2De;
      if (language == "FR") return SceneTexture::Adv2Fr;
      return SceneTexture::Adv2;
    case 3:
      if (language == "EN") return SceneTexture::Adv4En;
      if (language == "DE") return SceneTexture::Adv4De;
      if (language == "FR") return SceneTexture::Adv4Fr;
      return SceneTexture::Adv4;
    default:
      return SceneTexture::None;
  }
}

TBillboardSize BillboardSize(int n) {
  switch (n) {
    case 0:
      return {19, 19};
    case 1:
    case 2:
      return {16.9, 13};
    default:
      return {14, 7};
  }
}

void PlaceBillboards(TBTLGeometry& geometry, double yaw, std::string_view language, const std::string& link,
                     const TColorSlot* poleColor) {
  geometry.Clear();
  for (int n = 0; n < kBillboardCount; ++n) {
    const double theta = n * std::numbers::pi / 2 + std::numbers::pi / 10 - yaw;
    const TPoint3D out{std::cos(theta), 0, std::sin(theta)};
    // To the right of someone at the carport looking out at the board.
    const TPoint3D right{-out.z, 0, out.x};
    const TPoint3D foot = out * kRadius;
    const TBillboardSize size = BillboardSize(n);

    // Wound so that the normal points outwards: the drawn face (-N) looks at
    // the carport.
    const TPoint3D r = foot + right * (size.Width / 2), l = foot - right * (size.Width / 2);
    const double y0 = kBoardBottom, y1 = kBoardBottom + size.Height;
    auto* board = new TBTLPolygon("x", "x", 0, 1, 0);
    board->AddVertex(r.x, y0, r.z, 1, 0);
    board->AddVertex(l.x, y0, l.z, 0, 0);
    board->AddVertex(l.x, y1, l.z, 0, 1);
    board->AddVertex(r.x, y1, r.z, 1, 1);
    board->AddVertex(r.x, y0, r.z, 1, 0);
    board->Link = link;
    board->Key = std::to_string(n);
    board->Project();
    geometry.AddObject(board);
    auto* face = geometry.AddElement(new TBTLLoft3D("x", *board, -kBoardDepth));
    face->Texture = BillboardTexture(n, language);
    face->Closed = 0;

    // Pole: wound clockwise seen from above so that the normal points up and
    // a negative depth raises it to the board.
    auto* ring = new TBTLPolygon("", "", 1, 0, 0);
    for (int k = 0; k <= kPoleSides; ++k) {
      const double phi = -2 * std::numbers::pi * (k % kPoleSides) / kPoleSides;
      ring->AddVertex(foot.x + kPoleRadius * std::cos(phi), 0, foot.z + kPoleRadius * std::sin(phi),
                      static_cast<double>(k) / kPoleSides, 0);
    }
    ring->Project();
    geometry.AddObject(ring);
    auto* pole = geometry.AddElement(new TBTLLoft3D("", *ring, -kBoardBottom));
    pole->ColorRef = poleColor;
  }
}

}  // namespace quintrel
