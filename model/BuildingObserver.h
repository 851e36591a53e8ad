// What the building tells the interface when a change of its fields should
// show: the design tool implements it; headless, the default does nothing.
#pragma once

namespace quintrel {

class TBTLBuilding;
class TBTLRailing;

class TBuildingObserver {
 public:
  virtual ~TBuildingObserver() = default;

  // A type change with reset: the post selectors go back to post 1.
  virtual void PostSelectorsReset(const TBTLBuilding& building) {}
  // A type change with reset moved the camera pivot sideways (metres).
  virtual void CameraPivotChanged(const TBTLBuilding& building, double across) {}
  // The shift and wing sliders should take their ranges and positions.
  virtual void SlidersRefreshed(const TBTLBuilding& building) {}
  // The type, model or their defaults changed: bring the menus in line.
  virtual void TypeChanged(const TBTLBuilding& building) {}
  // A regeneration finished: rebuild the display lists, draw a frame,
  // project the structure and bring the post selectors and pages in line.
  virtual void Regenerated(const TBTLBuilding& building) {}
  // A click with the rear-beam page open chose this rear-beam slot, before
  // its choice changes: the post handles follow it. Null when the click hit
  // no rear-beam slot: the handles' selection goes.
  virtual void RearBeamSlotChosen(const TBTLBuilding& building, const TBTLRailing* slot) {}
};

}  // namespace quintrel
