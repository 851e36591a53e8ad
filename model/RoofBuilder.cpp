// The roof's members by shape and model. All offsets are measured from the
// eave height; the semi-detached roof takes the same offsets at its wall end
// from the wall height instead.
#include "model/RoofBuilder.h"

#include <algorithm>

#include "model/Shed.h"

namespace quintrel {
namespace {

// Battens of the frame models lie at most this far apart.
constexpr double kBattenSpacing = 0.7;
// Metal profiles: 0.03 wide along the length, 0.01 thick, on curved roofs
// 0.03 clear of their line.
constexpr double kProfileWidth = 0.03;
constexpr double kProfileThickness = 0.01;
constexpr double kProfileClearance = 0.03;
// Straight roofs: flat boards 0.1 deep.
constexpr double kBoardDepth = 0.1;

}  // namespace

TRoofBuilder::TRoofBuilder(TBTLShed& shed, const TRoofInputs& in, TRoof roof)
    : shed_(shed),
      in_(in),
      roof_(roof),
      shape_(RoofKind(shed)),
      variant_(in.Variant),
      j_(MemberHeight(in.Variant)),
      f_(FrameDrop(in.Variant)),
      covering_(CoveringRules(shed.Covering, in.Variant)),
      length_(shed.Length),
      z0_(in.Centre - in.Span / 2),
      z1_(in.Centre + in.Span / 2),
      wallY_(roof == TRoof::Wall ? in.WallHeight + 0.02 : in.EaveHeight),
      frontY_(in.EaveHeight),
      wood_(WoodLook(shed)),
      metal_(MetalLook(shed)),
      pane_(PaneMemberLook(shed)),
      paneRepeats_(PaneLook(shed.Covering, shed.Length).Repeats) {
  // Only the semi-detached roof is ever S-shaped.
  if (roof_ == TRoof::Freestanding && shape_ == TRoofShape::SCurve) shape_ = TRoofShape::Arched;
  for (int n = 0; n < shed.MainBeams.Count(); ++n) frameX_.push_back(shed.MainBeams.Get(n)->Position - length_ / 2);
  for (double position : RibPositions(length_)) ribX_.push_back(position - length_ / 2);
}

TRoofLine TRoofBuilder::Line(double wallOffset, double frontOffset) const {
  const TCrossPoint a{z0_, wallY_ + wallOffset};
  const TCrossPoint b{z1_, frontY_ + frontOffset};
  switch (shape_) {
    case TRoofShape::Straight:
      return TRoofLine::Straight(a, b);
    case TRoofShape::Arched:
      return TRoofLine::Arc(in_.Radius, a, b);
    case TRoofShape::SCurve:
      return TRoofLine::SCurve(in_.Radius, a, b, variant_ == 3);
  }
  return {};
}

void TRoofBuilder::Build() {
  if (in_.Span <= 0 || length_ <= 0) return;
  if (shape_ == TRoofShape::Arched)
    BuildArched();
  else
    BuildStraight();
}

std::vector<double> TRoofBuilder::LongitudinalPlaces(const TRoofLine& line, double spacing, bool nearEaves) const {
  std::vector<double> places;
  if (!line.Valid()) return places;
  if (roof_ == TRoof::Freestanding) {
    // From the apex down both halves in equal steps of arc length.
    const int count = std::max(1, CeilSteps(line.Length() / 2, spacing));
    places.push_back(0.5);
    for (int i = 1; i < count; ++i) {
      places.push_back(0.5 - 0.5 * i / count);
      places.push_back(0.5 + 0.5 * i / count);
    }
  } else {
    // A half arch has no apex: equal steps from the wall to the front.
    const int count = std::max(1, CeilSteps(line.Length(), spacing));
    for (int i = 1; i < count; ++i) places.push_back(static_cast<double>(i) / count);
  }
  if (nearEaves) {
    // At 0.99 of the half-angle: just inside each eave.
    places.push_back(0.005);
    places.push_back(0.995);
  }
  return places;
}

std::vector<double> TRoofBuilder::SpanDivision(double spacing, bool ends) const {
  const int count = std::max(1, CeilSteps(in_.Span, spacing));
  std::vector<double> positions;
  for (int i = ends ? 0 : 1; i <= (ends ? count : count - 1); ++i) positions.push_back(z0_ + in_.Span * i / count);
  return positions;
}

void TRoofBuilder::AddRibBoards(const TMemberLook& look, double thickness, double width, const TRoofLine& line) {
  if (!line.Valid()) return;
  const std::vector<TCrossPoint> chain = line.Chain();
  for (double x : ribX_)
    AddBoardChain(shed_.Geometry, look, thickness, std::max(-length_ / 2, x - width / 2),
                  std::min(length_ / 2, x + width / 2), chain);
}

void TRoofBuilder::AddPanes(const TRoofLine& line, double width, TPartKind part) {
  if (!line.Valid()) return;
  AddPaneChain(shed_.RoofGeometry, Tagged(pane_, part), paneRepeats_,
               line.Chain(in_.Centre - width / 2, in_.Centre + width / 2), -length_ / 2, length_ / 2);
}

void TRoofBuilder::AddClosingBoards(double thickness, const TRoofLine& line, double width) {
  if (!line.Valid()) return;
  const std::vector<TCrossPoint> chain = line.Chain(in_.Centre - width / 2, in_.Centre + width / 2);
  constexpr double kBoard = 0.02;  // along the length
  const TMemberLook board = Tagged(wood_, TPartKind::ClosingBoard);
  AddBoardChain(shed_.Geometry, board, thickness, -length_ / 2, -length_ / 2 + kBoard, chain);
  AddBoardChain(shed_.Geometry, board, thickness, length_ / 2 - kBoard, length_ / 2, chain);
}

void TRoofBuilder::AddEdgeProfiles(const TRoofLine& line, double x1, double x2) {
  if (!line.Valid()) return;
  for (double z : {z0_ + kProfileWidth / 2, z1_ - kProfileWidth / 2})
    AddLengthBox(shed_.Geometry, "", Tagged(metal_, TPartKind::ProfileAlong), x1, x2, z, kProfileWidth,
                 line.HeightAt(z), kProfileThickness);
}

void TRoofBuilder::BuildArched() {
  const double x0 = -length_ / 2;
  const double x1 = length_ / 2;
  const bool wall = roof_ == TRoof::Wall;

  if (variant_ != 3) {
    // Frames over the posts (and midway between them), battens across them.
    const TRoofLine frame = Line(f_);
    if (frame.Valid()) {
      const std::vector<TCrossPoint> chain = frame.Chain();
      const TMemberLook look = Tagged(wood_, TPartKind::Frame);
      for (double x : frameX_) AddBoardChain(shed_.Geometry, look, j_, x - j_ / 2, x + j_ / 2, chain);
    }
    const TRoofLine batten = Line(f_ + j_ - 0.04);
    const TMemberLook battenLook = Tagged(wood_, TPartKind::Batten);
    for (double f : LongitudinalPlaces(batten, kBattenSpacing, true)) {
      const TCrossPoint p = batten.At(f);
      AddLengthBox(shed_.Geometry, "CLX", battenLook, x0, x1, p.z, 0.05, p.y + 0.04, 0.08);
    }
  } else {
    const TRoofLine rafter = Line(-0.02);
    const TMemberLook rafterLook = Tagged(wood_, TPartKind::Rafter);
    for (double f : LongitudinalPlaces(rafter, RafterSpacing(shed_), false)) {
      const TCrossPoint p = rafter.At(f);
      AddLengthBox(shed_.Geometry, "CLX", rafterLook, x0, x1, p.z, 0.05, p.y + 0.04, 0.08);
    }
  }

  // Ribs: a profile under a sheet on its own level (A), the third model's
  // timber rib, and a profile on the rib level (B).
  const double c = variant_ == 1 ? 0.08 : 0.0;
  const double d = variant_ == 1 ? 0.08 : (variant_ == 3 ? -0.01 : 0.0);
  const double levelA = j_ + c + kProfileClearance;
  const double levelB = j_ + d + kProfileClearance;
  const TMemberLook profile = Tagged(metal_, TPartKind::ProfileAcross);
  if (covering_.FlagA) AddRibBoards(profile, kProfileThickness, kProfileWidth, Line(levelA));
  if (variant_ == 3) AddRibBoards(Tagged(wood_, TPartKind::Rib), j_, j_, Line(0));
  if (covering_.FlagB) AddRibBoards(profile, kProfileThickness, kProfileWidth, Line(levelB));

  // The first model's front pane eave sits a little higher on the wall roof,
  // over the front beam.
  const double e = variant_ == 1 ? 0.18 : 0.12;
  const double raise = wall && variant_ == 1 ? 0.02 : 0.0;
  // Two faces 0.01 apart make one sheet: the list of parts counts the first.
  AddPanes(Line(e, e + raise), 0, TPartKind::Covering);
  AddPanes(Line(e + 0.01, e + 0.01 + raise), 0, TPartKind::None);

  if (!wall) return;
  // Closing frames at both ends cover the frame and batten ends up to the
  // panes.
  if (variant_ != 3) AddClosingBoards(0.2, Line(f_), 0);
  if ((covering_.FlagA || (covering_.FlagB && covering_.Sheet)) && !ribX_.empty())
    AddEdgeProfiles(Line(covering_.FlagA ? levelA : levelB), ribX_.front() - kProfileWidth / 2,
                    ribX_.back() + kProfileWidth / 2);
}

void TRoofBuilder::BuildStraight() {
  const double x0 = -length_ / 2;
  const double x1 = length_ / 2;
  const double paneWidth = in_.Span + j_;

  if (variant_ != 3) {
    const TRoofLine frame = Line(-0.02 + j_ / 2);
    if (frame.Valid()) {
      const std::vector<TCrossPoint> chain = frame.Chain();
      const TMemberLook look = Tagged(wood_, TPartKind::Frame);
      for (double x : frameX_) AddBoardChain(shed_.Geometry, look, kBoardDepth, x - j_ / 2, x + j_ / 2, chain);
    }
    const TRoofLine batten = Line(j_ + 0.02);
    if (batten.Valid())
      for (double z : SpanDivision(kBattenSpacing, true))
        AddLengthBox(shed_.Geometry, "", Tagged(wood_, TPartKind::Batten), x0, x1, z, 0.05, batten.HeightAt(z), 0.07);
    const TRoofLine profile = Line(j_ + 0.115);
    if (covering_.FlagA || covering_.FlagB)
      AddRibBoards(Tagged(metal_, TPartKind::ProfileAcross), kProfileThickness, kProfileWidth, profile);
    AddPanes(Line(j_ + 0.10), paneWidth, TPartKind::Covering);
    AddPanes(Line(j_ + 0.11), paneWidth, TPartKind::None);
    AddClosingBoards(kBoardDepth, Line(0.11), in_.Span + 0.08);
    if (covering_.FlagA) AddEdgeProfiles(profile, x0 + 0.05, x1 - 0.05);
    return;
  }

  const TRoofLine rafter = Line(0.08);
  if (rafter.Valid())
    for (double z : SpanDivision(RafterSpacing(shed_), false))
      AddLengthBox(shed_.Geometry, "", Tagged(wood_, TPartKind::Rafter), x0, x1, z, 0.055, rafter.HeightAt(z), 0.06);
  AddRibBoards(Tagged(wood_, TPartKind::Rib), kBoardDepth, j_, Line(j_ / 2));
  AddRibBoards(Tagged(metal_, TPartKind::ProfileAcross), kProfileThickness, kProfileWidth, Line(j_ + 0.055));
  AddPanes(Line(j_ + 0.05), paneWidth, TPartKind::Covering);
  AddPanes(Line(j_ + 0.06), paneWidth, TPartKind::None);
}

}  // namespace quintrel
