// One add-on slot: a place on the carport's ground plan where the customer can
// switch an add-on on, with the choice made there and the add-on's solids.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Vector.h"
#include "geometry/Geometry.h"
#include "model/AddOnInputs.h"
#include "model/AddOnPanel.h"

namespace quintrel {

class TBTLRailing {
 public:
  TBTLRailing() = default;
  TBTLRailing(const TBTLRailing&) = delete;
  TBTLRailing& operator=(const TBTLRailing&) = delete;

  // A bare record of this slot for the next regeneration: name, kind,
  // placement and choices, not hovered, no solids.
  TBTLRailing* CopyChoice() const;

  // Takes over what the customer chose for a slot of the same name.
  void TakeChoice(const TBTLRailing& from, bool withWingWidth);

  // Runs along the length (x)?
  bool AlongX() const { return Orientation == 1; }

  // The rectangle on the ground (x, z as x, y) in which the pointer picks
  // the slot: half the length plus half a post to either side along the
  // slot, two posts to either side across.
  TRect2D PickArea(double postSection) const;
  bool Picks(const TPoint2D& ground, double postSection) const;

  // The key that carries the choice over regenerations; empty names carry
  // nothing.
  std::string Name;
  TSlotKind Kind = TSlotKind::Gap;
  // Centre on the ground plan, metres, and where it was when declared.
  double X = 0;
  double Z = 0;
  double StartX = 0;
  double StartZ = 0;
  double Length = 0;
  // Wing blinds: the building's wing width when they were placed.
  double WingWidth = 0;
  // 1 along x, 0 along z.
  std::uint8_t Orientation = 0;
  std::uint8_t Hovered = 0;
  std::uint8_t Active = 0;
  TAddOnCode Code = TAddOnCode::Railing;
  // Wings: which face of the edge (which end the louvre end post takes).
  std::uint8_t Side = 0;
  // Rear-beam slots: the wall-side post they belong to.
  std::int32_t PostIndex = -1;
  // Repeats an earlier slot of its name at its place (the freestanding cross
  // wall is declared twice over each post): it follows that slot's choice
  // and builds no solids of its own.
  std::uint8_t Duplicate = 0;

  // The add-on's solids; empty while the slot is switched off.
  TBTLGeometry Geometry;
  // What Geometry was built from; none while it holds nothing built.
  std::optional<TAddOnInputs> GeometryInputs;
};

}  // namespace quintrel
