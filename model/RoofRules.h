// The numbers every roof builder shares: roof shape, member height, covering
// flags and pane material, rib and rafter counts.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/SceneTexture.h"

namespace quintrel {

class TBTLBuilding;

// The roof line across the width. The numbers are the shape codes the
// building's fields encode.
enum class TRoofShape : int {
  Arched = 1,
  Straight = 2,
  SCurve = 3,  // "falista": the semi-detached type only
};

// Straight without Arched and Wavy, the S-curve with both, arched otherwise.
TRoofShape RoofKind(const TBTLBuilding& building);

// J: the section of the roof's timber members.
inline double MemberHeight(int variant) { return variant == 1 ? 0.1 : 0.12; }
// F: the second model sits its roof frames lower, on the posts themselves.
inline double FrameDrop(int variant) { return variant == 2 ? -0.08 : 0.0; }

// What the covering asks of the metal profiles.
struct TCoveringRules {
  bool Sheet = false;  // a sheet (chambered or 8 mm solid polycarbonate)
  bool FlagB = false;  // a profile on the ribs' own level
  bool FlagA = false;  // a sheet laid on its own profile above the battens
};
TCoveringRules CoveringRules(std::int32_t covering, int variant);

// The covering panes' look. An unknown covering looks like covering 0.
struct TPaneLook {
  SceneTexture Texture = SceneTexture::Polycarbon;
  double Repeats = 1;  // texture repeats along the length
  int Slot = 0;        // colour slot
};
TPaneLook PaneLook(std::int32_t covering, double length);

// Whole steps of `step` that cover `length`: ceil(length / step), counted on
// micrometres so that an exact multiple never gains a step from binary noise.
int CeilSteps(double length, double step);

// Ribs across the roof: n = max(2, ceil((L - 0.1) / 1.05)) spans, so n + 1
// ribs, the first and last 0.05 in from the ends.
int RibSpans(double length);
// The n + 1 rib positions along the length, measured from the front end.
std::vector<double> RibPositions(double length);

// Rafters of the third model lie at most this far apart.
double RafterSpacing(const TBTLBuilding& building);

}  // namespace quintrel
