// Roof shape, covering flags, pane look and the rib and rafter counts.
#include "model/RoofRules.h"

#include <algorithm>

#include "model/Building.h"
#include "model/Units.h"

namespace quintrel {

TRoofShape RoofKind(const TBTLBuilding& building) {
  if (!building.Arched && !building.Wavy) return TRoofShape::Straight;
  if (building.Arched && building.Wavy) return TRoofShape::SCurve;
  return TRoofShape::Arched;
}

TCoveringRules CoveringRules(std::int32_t covering, int variant) {
  TCoveringRules rules;
  rules.Sheet = covering == 1 || covering == 4;
  // Covering 0 never gets FlagB, even in variant 3; covering 1 with variant 3 sets both Sheet and
  // FlagB, so FlagA stays off.
  rules.FlagB = (covering == 2 || variant == 3) && covering != 0;
  rules.FlagA = rules.Sheet && !rules.FlagB;
  return rules;
}

TPaneLook PaneLook(std::int32_t covering, double length) {
  switch (covering) {
    case 1:
      // Covering 1's texture repeats once per metre of length; every other covering repeats once
      // per four metres.
      return {SceneTexture::Polycarbon, length, 0};
    case 2:
      return {SceneTexture::Glass, length / 4, 2};
    case 4:
      return {SceneTexture::Glass, length / 4, 0};
    default:
      return {SceneTexture::Polycarbon, length / 4, 0};
  }
}

int CeilSteps(double length, double step) {
  const std::int64_t um = Micrometres(length);
  const std::int64_t st = Micrometres(step);
  if (um <= 0 || st <= 0) return 0;
  // Integer ceiling: length 2.1 and step 1.05 give (2100000 + 1049999) / 1050000 = 2 steps.
  return static_cast<int>((um + st - 1) / st);
}

// For length 5.32, ceil(5.22 / 1.05) = 5 spans; a short roof still gets 2 spans, so three ribs.
int RibSpans(double length) { return std::max(2, CeilSteps(length - 0.1, 1.05)); }

std::vector<double> RibPositions(double length) {
  const int n = RibSpans(length);
  const double run = DecimalMetres(length - 0.1);
  std::vector<double> positions;
  positions.reserve(static_cast<std::size_t>(n) + 1);
  // The ribs are evenly spaced from 0.05 to length - 0.05; for 5.32 each step is 5.22 / 5 = 1.044.
  for (int i = 0; i <= n; ++i) positions.push_back(0.05 + i * run / n);
  return positions;
}

double RafterSpacing(const TBTLBuilding& building) {
  // Dense rafters or covering 0 halve the spacing.
  return building.DenseRafters || building.Covering == 0 ? 0.6 : 1.2;
}

}  // namespace quintrel
