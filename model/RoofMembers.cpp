// Roof solids: every member is a flat extrusion along the length, so curved
// members are built as chains of these.
#include "model/RoofMembers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/RoofRules.h"
#include "model/Shed.h"

namespace quintrel {
namespace {

// Below this a section or a segment has no extent worth a solid.
constexpr double kDegenerate = 1e-12;

// A pane is a face, not a slab: the thickness only sets where the unseen
// far side would be.
constexpr double kPaneDepth = -0.03;

// Twice the signed area of a section seen from +x (Newell's sum): positive
// when the corners run counter-clockwise there, which makes the profile's
// normal +x.
double SectionWinding(const std::vector<TCrossPoint>& section) {
  double sum = 0;
  const std::size_t n = section.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TCrossPoint& p = section[i];
    const TCrossPoint& q = section[(i + 1) % n];
    sum += (p.y - q.y) * (p.z + q.z);
  }
  return sum;
}

TBTLLoft3D* Append(TBTLGeometry& geometry, TBTLPolygon* profile, const std::string& name, const TMemberLook& look,
                   double depth) {
  auto* solid = new TBTLLoft3D(name, *profile, depth);
  solid->Texture = look.Texture;
  solid->AltTexture = look.AltTexture;
  solid->Alpha = look.Alpha;
  solid->RepeatS = look.RepeatS;
  solid->RepeatT = look.RepeatT;
  solid->Closed = look.Closed ? 1 : 0;
  solid->AlphaFromColor = look.AlphaFromColor ? 1 : 0;
  geometry.AddObject(profile);
  geometry.AddElement(solid);
  TagPart(solid, look.Part);
  // Bound last: from here on the solid follows its colour group.
  solid->ColorRef = look.Color;
  return solid;
}

}  // namespace

TMemberLook WoodLook(const TBTLShed& shed) {
  TMemberLook look;
  look.Texture = SceneTexture::Wood;
  look.Color = shed.ColorSlot(8);
  return look;
}

TMemberLook MetalLook(const TBTLShed& shed) {
  TMemberLook look;
  look.Color = shed.ColorSlot(6);
  return look;
}

TMemberLook PaneMemberLook(const TBTLShed& shed) {
  const TPaneLook pane = PaneLook(shed.Covering, shed.Length);
  TMemberLook look;
  look.Texture = pane.Texture;
  look.AltTexture = pane.Texture;
  look.Color = shed.ColorSlot(pane.Slot);
  look.AlphaFromColor = true;
  look.Closed = false;
  return look;
}

TBTLLoft3D* AddSection(TBTLGeometry& geometry, const std::string& name, const TMemberLook& look,
                       const std::vector<TCrossPoint>& section, double x1, double x2) {
  if (section.size() < 3 || !(x2 - x1 > kDegenerate)) return nullptr;
  const double winding = SectionWinding(section);
  if (std::fabs(winding) < kDegenerate) return nullptr;

  std::vector<TCrossPoint> corners = section;
  if (winding < 0) std::reverse(corners.begin(), corners.end());

  // The cap's texture follows the box convention: (0, 0), (t, 0), (t, s),
  // (0, s) around the corners.
  const TPoint2D tex[4] = {{0, 0}, {look.RepeatT, 0}, {look.RepeatT, look.RepeatS}, {0, look.RepeatS}};
  auto* profile = new TBTLPolygon(name, "", 0, 0, 1);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const TPoint2D& t = tex[i % 4];
    profile->AddVertex(x1, corners[i].y, corners[i].z, t.x, t.y);
  }
  profile->AddVertex(x1, corners[0].y, corners[0].z, tex[0].x, tex[0].y);
  profile->Project();
  return Append(geometry, profile, name, look, -(x2 - x1));
}

TBTLLoft3D* AddBoard(TBTLGeometry& geometry, const TMemberLook& look, double thickness, double x1, double x2,
                     TCrossPoint a, TCrossPoint b) {
  const double dz = b.z - a.z;
  const double dy = b.y - a.y;
  const double length = std::hypot(dz, dy);
  if (length < kDegenerate || thickness <= 0) return nullptr;
  // The thickness goes to the upper side of the segment, so a board laid on
  // a roof line sits on it.
  double nz = -dy / length;
  double ny = dz / length;
  if (ny < 0) nz = -nz, ny = -ny;
  const std::vector<TCrossPoint> section = {
      a, b, {b.z + nz * thickness, b.y + ny * thickness}, {a.z + nz * thickness, a.y + ny * thickness}};
  return AddSection(geometry, "", look, section, x1, x2);
}

void AddBoardChain(TBTLGeometry& geometry, const TMemberLook& look, double thickness, double x1, double x2,
                   const std::vector<TCrossPoint>& chain) {
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) AddBoard(geometry, look, thickness, x1, x2, chain[i], chain[i + 1]);
}

TBTLLoft3D* AddLengthBox(TBTLGeometry& geometry, const std::string& name, const TMemberLook& look, double x1,
                         double x2, double z, double width, double y, double height) {
  const double e = width / 2;
  return AddSection(geometry, name, look, {{z - e, y}, {z + e, y}, {z + e, y + height}, {z - e, y + height}}, x1, x2);
}

TBTLLoft3D* AddPane(TBTLGeometry& geometry, const TMemberLook& look, double repeats, TCrossPoint a, TCrossPoint b,
                    double x1, double x2) {
  if (!(x2 - x1 > kDegenerate) || std::hypot(b.z - a.z, b.y - a.y) < kDegenerate) return nullptr;
  // Only the near cap is drawn and it faces away from the normal; with the
  // edges in this order the normal points down, so the face looks up.
  if (b.z > a.z || (b.z == a.z && b.y < a.y)) std::swap(a, b);
  auto* profile = new TBTLPolygon("", "", 0, 0, 1);
  profile->AddVertex(x1, a.y, a.z, 0, 0);
  profile->AddVertex(x1, b.y, b.z, 1, 0);
  profile->AddVertex(x2, b.y, b.z, 1, repeats);
  profile->AddVertex(x2, a.y, a.z, 0, repeats);
  profile->AddVertex(x1, a.y, a.z, 0, 0);
  profile->Project();
  return Append(geometry, profile, "", look, kPaneDepth);
}

void AddPaneChain(TBTLGeometry& geometry, const TMemberLook& look, double repeats,
                  const std::vector<TCrossPoint>& chain, double x1, double x2) {
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) AddPane(geometry, look, repeats, chain[i], chain[i + 1], x1, x2);
}

}  // namespace quintrel
