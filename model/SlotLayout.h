// Where each construction type offers add-ons: the names, kinds, lengths and
// centres of the slots a regeneration declares, in declaration order.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Building.h"

namespace quintrel {

class TBTLRailingManager;
class TBTLShed;

// The carport's quantities the layout is computed from (metres, building
// frame: x along the length with 0 in the middle, z across).
struct TSlotLayoutInputs {
  TBuildingType Type = TBuildingType::Freestanding;
  bool Model2 = false;
  double Width = 0;
  double Length = 0;
  double Overhang = 0;  // o
  double WingWidth = 0; // g
  double WallOffset = 0;
  double RearOffset = 0;
  // p(k): each post from the front end, its shift included.
  std::vector<double> Posts;
  // The wall-side posts' own shifts, one per post (0 where there is none).
  std::vector<double> WallPostShifts;
  // z(m): the long post lines across the width.
  std::vector<double> Lines;
  // Where the modules begin and end across (TBTLShed::ModuleEdges), and for
  // each module whether a triangle fits under its roof; empty: everywhere.
  std::vector<double> ModuleEdges;
  std::vector<std::uint8_t> TrianglesFit;
  // "T1": whether the strip along the house wall fits.
  bool WallTriangleFits = true;
};

TSlotLayoutInputs SlotLayoutInputs(const TBTLShed& shed);

// The "PRR" slots of the semi-detached type, then post by post the post
// slots and the slots of the gap after the post.
void DeclarePostSlots(TBTLRailingManager& manager, const TSlotLayoutInputs& in);
// The slots at every cross frame (`beams`: positions from the front end),
// and along the wall for the semi-detached type.
void DeclareMainBeamSlots(TBTLRailingManager& manager, const TSlotLayoutInputs& in,
                          const std::vector<double>& beams);

}  // namespace quintrel
