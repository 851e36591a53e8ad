// Add-on solids by code and railing design, in the slot's own axes.
#include "model/AddOnGeometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "model/AddOnShapes.h"
#include "model/Units.h"

namespace quintrel {
namespace {

// Louvre series: stiles at the series' two outer ends and at the joints,
// the gap between sections, the slats.
constexpr double kOuterStile = 0.06;
constexpr double kJointStile = 0.03;
constexpr double kSectionGap = 0.002;
constexpr double kStileDepth = 0.1;
constexpr double kSlatDepth = 0.1;
constexpr double kSlatThickness = 0.015;
constexpr double kFirstSlat = 0.29;
constexpr double kSlatPitch = 0.11;

// Railing and side-wall boards stand on the lower rail.
constexpr double kRailBottom = 0.16;
constexpr double kBoardDepth = 0.08;

struct TBuilder {
  TBTLGeometry& Out;
  // Only the inputs: whatever the solids depend on must be among them.
  const TAddOnInputs& Slot;
  const TAddOnContext& Ctx;
  TSlotAxes Axes;
  double L;
  double W;

  TAddOnLook Frame(const char* name = "CL") const { return {name, SceneTexture::Wood, Ctx.Frame}; }
  TAddOnLook Infill(const char* name = "CL") const { return {name, SceneTexture::Wood, Ctx.Infill}; }

  // A member running the slot's length, centred on it, `depth` across.
  void Rail(double length, double bottom, double height, double depth) const {
    AddSlotBox(Out, Frame(), Axes, -length / 2, length / 2, bottom, bottom + height, -depth / 2, depth / 2);
  }

  // n = trunc(L / pitch) boards, centred on the slot at `pitch` apart.
  void Boards(double pitch, double width, double bottom, double top) const {
    const int n = BoardCount(L, pitch);
    for (int i = 0; i < n; ++i) {
      const double u = (n - 1) * pitch / 2 - pitch * i;
      AddSlotBox(Out, Infill(), Axes, u - width / 2, u + width / 2, bottom, top, -kBoardDepth / 2,
                 kBoardDepth / 2);
    }
  }

  // n sections of clear length c from `start` (the end with the larger
  // coordinate) towards the other end; each section has a stile at either
  // end, wide at the series' outer ends and narrow at the joints.
  void Louvres(double start, int n, double c, int m, double stileBottom, double stileTop) const {
    const double turn = std::trunc(Ctx.BlindsAngle);
    const double half = kStileDepth / 2;
    double u = start;
    for (int i = 0; i < n; ++i) {
      const double first = i == 0 ? kOuterStile : kJointStile;
      const double last = i == n - 1 ? kOuterStile : kJointStile;
      AddSlotBox(Out, Infill(), Axes, u - first, u, stileBottom, stileTop, -half, half);
      u -= first;
      if (c > 0) {
        for (int j = 0; j < m; ++j) {
          const double y = kFirstSlat + kSlatPitch * j;
          AddTurnedSlotBox(Out, Infill(""), Axes, u - c, u, y, y + kSlatThickness, -kSlatDepth / 2,
                           kSlatDepth / 2, turn);
        }
        u -= c;
      }
      AddSlotBox(Out, Infill(), Axes, u - last, u, stileBottom, stileTop, -half, half);
      u -= last + kSectionGap;
    }
  }

  void BoardRailing() const {
    const double r = Ctx.RailHeight;
    Rail(L, r + 0.1 - W, W, W);
    Rail(L, kRailBottom, W, W);
    Boards(0.164, 0.104, kRailBottom, r + 0.1 - W);
  }

  void CrossRailing() const {
    const double r = Ctx.RailHeight;
    const double depth = Axes.AlongX ? 0.12 : W;
    Rail(L, r + 0.1 - W, W, depth);
    Rail(L, kRailBottom, W, depth);
    constexpr double kPanel = 0.9, kPost = 0.1;
    const int n = BoardCount(L, kPanel);
    for (int i = 0; i < n; ++i) {
      const double hi = kPanel / 2 * n - kPanel * i, lo = hi - kPanel;
      // The panel's own posts sit inside it, so neighbouring panels stand
      // post to post.
      AddSlotBox(Out, Infill(), Axes, lo, lo + kPost, kRailBottom, r + 0.16 - W, -kPost / 2, kPost / 2);
      AddSlotBox(Out, Infill(), Axes, hi - kPost, hi, kRailBottom, r + 0.16 - W, -kPost / 2, kPost / 2);
      AddCrossPair(Out, Infill("CR1"), Axes, lo, hi, 0.24, 0.24 + 0.75, 0.12, 0.08);
    }
  }

  void LouvreRailing() const {
    const double r = Ctx.RailHeight;
    const double length = Axes.AlongX ? L - W : L - 0.12;
    Rail(length, r, 0.8 * W, W);
    Rail(length, kRailBottom, 0.8 * W, W);
    const int n = LouvreSections(L);
    const double c = (L - W - 2 * kOuterStile - 2 * kJointStile * (n - 1)) / n;
    Louvres(L / 2 - W / 2, n, c, LouvreSlats(r - 0.25), kRailBottom, r);
  }

  void SideWall() const {
    const double h = Ctx.Height;
    Rail(L, h, W, W);
    Rail(L, kRailBottom, W, W);
    Boards(0.174, 0.144, kRailBottom, h);
  }

  void Blinds() const {
    const double h = Ctx.Height;
    const bool side = Slot.Side != 0;
    const double length = Axes.AlongX ? L - 0.1 : L - 0.12;
    Rail(length, h + 0.06, 0.8 * W, W);
    Rail(length, kRailBottom, 0.8 * W, W);
    // The end post closes the free end of a wing: where the series ends, or
    // where it starts when the wing takes the other face of its edge.
    const double postU = side ? L / 2 : -L / 2;
    AddSlotBox(Out, Frame(), Axes, postU - 0.05, postU + 0.05, 0, h + 0.16, -0.05, 0.05);
    const int n = LouvreSections(L);
    const double d = Axes.AlongX ? 0 : side ? 0.1 : 0.06;
    const double c = (L - W - 2 * kOuterStile - 2 * kJointStile * (n - 1) + 0.01 - d) / n;
    const double inset = side ? (Axes.AlongX ? 0.06 : 0.12) : W / 2;
    Louvres(L / 2 - inset, n, c, LouvreSlats(h - 0.16), 0.22, h + 0.06);
  }

  // A knee brace under the top beam from its post end u0 towards the beam's
  // middle (`towards`): as long as it rises, 0.3 where there is room and
  // shorter where the beam is not long enough for that; none without room.
  void TopBeamBrace(double u0, int towards, double room) const {
    constexpr double kThick = 0.08, kDepth = 0.12, kRun = 0.3;
    const double run = std::min(kRun, room);
    if (run < kThick) return;
    AddKneeBrace(Out, Frame("CL1"), Axes, u0, towards, Ctx.Height - run - kDepth, kDepth, run, run, kThick);
  }

  void TopBeam() const {
    const double h = Ctx.Height;
    Rail(L, h, W, W);
    // A brace needs a post within this of the beam.
    constexpr double kNearPost = 0.1 + 1e-9;
    if (Axes.AlongX) {
      // Along the length (the wall top beam): a pair at every post the beam
      // passes over, one either way along it.
      for (const TPoint2D& post : Ctx.PostCentres) {
        const double u = post.x - Slot.X;
        if (std::abs(post.y - Slot.Z) > kNearPost || std::abs(u) > L / 2) continue;
        TopBeamBrace(u + W / 2, +1, L / 2 - (u + W / 2));
        TopBeamBrace(u - W / 2, -1, (u - W / 2) + L / 2);
      }
      return;
    }
    const bool overPost = std::any_of(Ctx.PostXs.begin(), Ctx.PostXs.end(),
                                      [&](double x) { return std::abs(Slot.X - x) <= kNearPost; });
    if (!overPost) return;
    // Across the width the beam rests on a post at either end and the
    // braces face its middle. The house wall is on the low side across, so
    // the semi-detached type braces only the far end, and its one brace may
    // use the whole beam.
    if (Ctx.SemiDetached) {
      TopBeamBrace(L / 2 - W, -1, L - 2 * W);
      return;
    }
    TopBeamBrace(-L / 2 + W, +1, L / 2 - W);
    TopBeamBrace(L / 2 - W, -1, L / 2 - W);
  }

  void Pillar() const {
    // Always W along x and 0.16 across, whichever way the slot runs.
    const TSlotAxes acrossWidth{Slot.X, Slot.Z, false};
    AddSlotBox(Out, Frame(), acrossWidth, -0.08, 0.08, 0, Ctx.PillarTop, -W / 2, W / 2);
  }
};

}  // namespace

int BoardCount(double length, double pitch) {
  const std::int64_t p = Micrometres(pitch);
  if (p <= 0) return 0;
  return static_cast<int>(std::max<std::int64_t>(0, Micrometres(length) / p));
}

int LouvreSections(double length) {
  const std::int64_t um = Micrometres(length);
  constexpr std::int64_t kMetre = 1000000;
  return static_cast<int>(std::max<std::int64_t>(1, (um + kMetre - 1) / kMetre));
}

int LouvreSlats(double span) {
  const std::int64_t um = Micrometres(span), pitch = Micrometres(kSlatPitch);
  if (um <= 0) return 0;
  return static_cast<int>((um + pitch - 1) / pitch);
}

// Boards of a side wall and the louvre stiles of blinds both stand on the
// lower rail and reach the building's height.
double InfillHeight(const TAddOnContext& context) { return std::max(0.0, context.Height - kRailBottom); }

bool SameInputs(const TAddOnInputs& a, const TAddOnInputs& b) {
  auto same = [](double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); };
  auto sameNumber = [&same](double x, double y) { return same(x, y) && !std::isnan(x); };
  const TAddOnContext& c = a.Context;
  const TAddOnContext& d = b.Context;
  if (a.Active != b.Active || a.Code != b.Code || a.AlongX != b.AlongX || a.Side != b.Side) return false;
  if (!sameNumber(a.X, b.X) || !sameNumber(a.Z, b.Z) || !sameNumber(a.Length, b.Length)) return false;
  if (c.RailingStyle != d.RailingStyle || c.SemiDetached != d.SemiDetached || c.Frame != d.Frame ||
      c.Infill != d.Infill || c.PostXs.size() != d.PostXs.size())
    return false;
  if (!sameNumber(c.PostSection, d.PostSection) || !sameNumber(c.Height, d.Height) ||
      !sameNumber(c.RailHeight, d.RailHeight) || !sameNumber(c.BlindsAngle, d.BlindsAngle) ||
      !sameNumber(c.PillarTop, d.PillarTop))
    return false;
  for (std::size_t i = 0; i < c.PostXs.size(); ++i)
    if (!sameNumber(c.PostXs[i], d.PostXs[i])) return false;
  if (c.PostCentres.size() != d.PostCentres.size()) return false;
  for (std::size_t i = 0; i < c.PostCentres.size(); ++i)
    if (!sameNumber(c.PostCentres[i].x, d.PostCentres[i].x) || !sameNumber(c.PostCentres[i].y, d.PostCentres[i].y))
      return false;
  return true;
}

TAddOnInputs AddOnInputs(const TBTLRailing& slot, const TAddOnContext& context) {
  TAddOnInputs inputs;
  inputs.Active = slot.Active != 0;
  inputs.Code = slot.Code;
  inputs.X = slot.X;
  inputs.Z = slot.Z;
  inputs.Length = slot.Length;
  inputs.AlongX = slot.AlongX();
  inputs.Side = slot.Side;
  inputs.Context = context;
  return inputs;
}

void BuildAddOnGeometry(TBTLGeometry& out, const TBTLRailing& slot, const TAddOnContext& context) {
  BuildAddOnGeometry(out, AddOnInputs(slot, context));
}

void BuildAddOnGeometry(TBTLGeometry& out, const TAddOnInputs& slot) {
  out.Clear();
  if (!slot.Active) return;
  const TAddOnContext& context = slot.Context;
  const TBuilder b{out, slot, context, {slot.X, slot.Z, slot.AlongX}, slot.Length, context.PostSection};
  switch (slot.Code) {
    case TAddOnCode::Railing:
      if (context.RailingStyle == kRailingCross)
        b.CrossRailing();
      else if (context.RailingStyle == kRailingLouvre)
        b.LouvreRailing();
      else
        b.BoardRailing();
      break;
    case TAddOnCode::SideWall:
      b.SideWall();
      break;
    case TAddOnCode::Blinds:
      b.Blinds();
      break;
    case TAddOnCode::TopBeam:
      b.TopBeam();
      break;
    case TAddOnCode::Pillar:
      b.Pillar();
      break;
    case TAddOnCode::Triangle:  // the roof fills the triangles
    case TAddOnCode::RearBeam:  // only the post handles
    default:
      break;
  }
}

}  // namespace quintrel
