// Gutters and downpipes of the switched-on sides of the carport.
#include "model/Gutter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/Guttering.h"
#include "geometry/Polygon.h"
#include "model/ColorSlots.h"
#include "model/Shed.h"

namespace quintrel {
namespace {

// How far a gutter lies outside its post line; the second model hangs its
// gutters on the roof frames instead, a fixed 0.2 out.
double GutterOffset(int variant) { return variant == 1 ? 0.26 : variant == 3 ? 0.23 : 0.2; }

// The pipe rises beside the post (zPost), bends out under the roof edge and
// enters the gutter from below (zGutter).
void AddDownpipe(TBTLShed& shed, double x, double zPost, double zGutter) {
  const double h = shed.Height;
  auto* pipe = shed.Geometry.AddElement(new TBTLGuttering());
  pipe->Radius = kDownpipeRadius;
  pipe->AddPathPoint(x, 0.1, zPost);
  pipe->AddPathPoint(x, h - 0.35, zPost);
  pipe->AddPathPoint(x, h - 0.1, zGutter);
  pipe->AddPathPoint(x, h + 0.08, zGutter);
  pipe->AddPathPoint(x, h + 0.16, zGutter);
  pipe->ColorRef = shed.ColorSlot(kGutteringSlot);
}

}  // namespace

TBTLLoft3D* AddGutterPiece(TBTLGeometry& geometry, const TColorSlot* color, double length, double radius, double x0,
                           double y0, double z0) {
  // From 2π back to π, so the profile's normal points along +x and a
  // negative depth extrudes the gutter over its length with outward caps.
  auto* profile = new TBTLPolygon("", "", 0, 1, 0);
  constexpr int kSteps = 8;
  for (int i = 0; i <= kSteps; ++i) {
    const double phi = 2 * std::numbers::pi - i * std::numbers::pi / kSteps;
    profile->AddVertex(x0, y0 + radius * std::sin(phi), z0 + radius * std::cos(phi), std::cos(phi), std::sin(phi));
  }
  // The chord closes the outline.
  profile->AddVertex(x0, y0, z0 + radius, 1, 0);
  profile->Project();
  geometry.AddObject(profile);
  auto* solid = geometry.AddElement(new TBTLLoft3D("", *profile, -length));
  solid->ColorRef = color;
  return solid;
}

void GenerateGutters(TBTLShed& shed) {
  const int v = shed.Variant();
  const double L = shed.Length, H = shed.Height;
  const TColorSlot* color = shed.ColorSlot(kGutteringSlot);
  auto gutter = [&](double y, double z) { AddGutterPiece(shed.Geometry, color, L, kGutterRadius, -L / 2, y, z); };

  const int post = std::min(shed.EffectivePosts - 1, TBTLBuilding::ArrayCount - 1);
  if (post < 0) return;
  const double x = shed.PostX(post);
  const double g = GutterOffset(v);
  constexpr double kIn = 0.08;  // the pipe's lower part, nearer the post

  if (shed.Type() == TBuildingType::SemiDetached) {
    if (shed.Guttering) gutter(H + 0.18, shed.Width / 2 + shed.Origin.Across);
    if (shed.GutterRight) {
      // The top stays under the front gutter; the second model's wider
      // overhang takes only the top further out. The lower run keeps to the
      // front posts wherever "Movement2" has moved them.
      const double top = shed.PostLineZ(1) + g + (v == 2 ? 0.16 : 0.0);
      AddDownpipe(shed, x, shed.FrontLineZ() + g - kIn, top);
    }
    return;
  }

  if (shed.GutterLeft) {
    const double z = shed.PostLineZ(0) - g;
    gutter(H + 0.16, z);
    AddDownpipe(shed, x, z + kIn, z);
  }
  if (shed.GutterRight) {
    const double z = shed.LastPostLineZ() + g;
    gutter(H + 0.16, z);
    AddDownpipe(shed, x, z - kIn, z);
  }
  // Between two modules the water of both roofs meets on the inner line,
  // whichever side gutters are on; the pipe keeps clear of the post standing
  // on it.
  if (shed.Type() == TBuildingType::Modular && (shed.Guttering || shed.GutterLeft || shed.GutterRight)) {
    for (int m = 1; m < shed.Modules(); ++m) {
      const double z = shed.PostLineZ(m);
      gutter(H + 0.16, z);
      AddDownpipe(shed, x, z - (TBTLShed::kPost / 2 + kDownpipeRadius), z);
    }
  }
}

}  // namespace quintrel
