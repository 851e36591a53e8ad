// The carport's add-on slots: declared afresh by every regeneration, switched
// by the customer page by page, and keeping each choice by the slot's name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/MKList.h"
#include "core/Vector.h"
#include "model/AddOnGeometry.h"
#include "model/AddOnPanel.h"
#include "model/Railing.h"

namespace quintrel {

class TBTLShed;

// What a project file keeps of one slot.
struct TRailingRecord {
  TAddOnCode Code = TAddOnCode::Railing;
  double WingWidth = 0;
  std::string Name;
  double X = 0;
  double Z = 0;
  double Length = 0;
  std::uint8_t Orientation = 0;
  std::uint8_t Active = 0;

  bool operator==(const TRailingRecord&) const = default;
};

// What a design keeps of the add-ons: the railing design, each slot's
// choice (in slot order) and the louvre slats' angle.
struct TAddOnChoices {
  int RailingStyle = kRailingBoards;
  std::vector<TRailingRecord> Slots;
  double BlindsAngle = 0;

  bool operator==(const TAddOnChoices&) const = default;
};

struct TMarkerColor {
  double R = 1, G = 1, B = 1, A = 1;
};

// How one slot is marked on the ground while its page is open. Heights of
// 0 mean the line is not drawn.
struct TSlotMarker {
  const TBTLRailing* Slot = nullptr;
  TMarkerColor Color;
  // Pixels added to the base line width: hovered and active slots stand out.
  double ExtraWidth = 0;
  // The outline on the ground (x, z as x, y).
  TRect2D Ground;
  // Hovered: the two long edges again at this height.
  double UpperEdges = 0;
  // Triangles, top beams and pillars: the two cross lines at this height.
  double CrossLines = 0;
  // Rear beams: a vertical line at the slot's centre up to this height.
  double Vertical = 0;
};

class TBTLRailingManager {
 public:
  static constexpr double kMarkerHeight = 1.1;

  // The manager reads the carport's fields and calls its regeneration; the
  // carport owns it and outlives it.
  explicit TBTLRailingManager(TBTLShed& shed);
  TBTLRailingManager(const TBTLRailingManager&) = delete;
  TBTLRailingManager& operator=(const TBTLRailingManager&) = delete;

  // --- Declaration, once per regeneration.
  // No last slot; the slots go, their remembered choices stay.
  void BeginRegeneration();
  // One factory per kind. Each appends a slot with its kind's starting
  // choice; the remembered choices and the solids follow at the end of the
  // declaration.
  TBTLRailing* AddGapSlot(std::string name, double x, double z, double length, std::uint8_t orientation);
  TBTLRailing* AddWingSlot(std::string name, double x, double z, double length, std::uint8_t orientation,
                           std::uint8_t side);
  TBTLRailing* AddTriangleSlot(std::string name, double x, double z, double length, std::uint8_t orientation);
  TBTLRailing* AddTopBeamSlot(std::string name, double x, double z, double length, std::uint8_t orientation);
  TBTLRailing* AddPillarSlot(std::string name, double x, double z, double length, std::uint8_t orientation);
  TBTLRailing* AddRearBeamSlot(std::string name, double x, double z, double length, std::uint8_t orientation,
                               std::int32_t post);
  // After the last slot: every slot takes the remembered choice of its name
  // at its place (SlotPlaces.h) and builds its solids, the choices are
  // remembered for the next regeneration and the last slot is found again
  // by its name.
  void EndDeclaration();
  // A type change: no slots, no remembered choices, no last slot.
  void Reset();
  // A menu change: no slot is the chosen one any more (the slots and their
  // choices stay).
  void ClearLastSlot() {
    lastSlot_ = nullptr;
    lastSlotName_.clear();
  }

  // --- Lookups.
  // The first slot of that name that is on with an add-on other than a
  // railing; null when there is none (also for an unknown name).
  TBTLRailing* FindActiveSlot(std::string_view name) const;
  // The first rear-beam slot (code 6) of that name.
  TBTLRailing* FindRearBeamSlot(std::string_view name) const;
  // The first slot of that name, whatever its state.
  TBTLRailing* FindSlot(std::string_view name) const;
  // Is any slot on with that add-on?
  bool HasActiveCode(TAddOnCode code) const;

  // --- The customer's pointer, as a point on the ground (x, z as x, y),
  // with the add-on page that is open. Nothing happens without a page.
  // Marks every slot whose pick area holds the point; true when the page
  // offers slots.
  bool Hover(const TPoint2D& ground, TAddOnPanel panel);
  // Hovers and switches the first hovered slot of the page's kind; true
  // when a slot was switched.
  bool Click(const TPoint2D& ground, TAddOnPanel panel);
  // Switches `slot` for the page: off and on again for the page's own
  // add-on, otherwise the page's add-on replaces what was there and is on;
  // slots of its name at its place go with it. Then the choices are
  // remembered and the carport regenerates. False (and
  // nothing changed) for a slot of another kind than the page offers.
  bool Switch(TBTLRailing* slot, TAddOnPanel panel);
  bool SwitchAt(int index, TAddOnPanel panel) { return Switch(slots_.Get(index), panel); }
  // The first slot of that name and of the page's kind.
  bool SwitchNamed(std::string_view name, TAddOnPanel panel);
  // The first hovered slot of the page's kind, or null.
  TBTLRailing* HoveredSlot(TAddOnPanel panel) const;

  // --- What the view marks while a page is open.
  std::vector<TSlotMarker> Markers(TAddOnPanel panel) const;
  // With the rear-beam page open and a rear-beam slot last clicked: the
  // square (one post section) whose corners get vertical lines up to
  // `height` (the wall height). False otherwise.
  bool LastSlotPosts(TAddOnPanel panel, TRect2D& square, double& height) const;

  // --- Solids.
  // Rebuilds one slot's add-on from the carport's current fields.
  void BuildSlotGeometry(TBTLRailing& slot);
  // Rebuilds every slot (after the railing design or slat angle changed).
  void RebuildGeometry();
  // What the add-on solids read from the carport, for this slot.
  TAddOnContext Context(const TBTLRailing& slot) const;
  // w: 0.12 for the second and third models, 0.10 for the first.
  double PostSection() const;
  // Where a pillar stops: under the roof line, or at Height when the top
  // beam of its frame is on.
  double PillarTop(const TBTLRailing& slot) const;
  // Is the top beam of the pillar's cross frame ("TBV" and the pillar's
  // number, over the pillar) on?
  bool TopBeamOverPillar(const TBTLRailing& pillar) const;

  // --- The railing design, 1 to 3; other values are refused.
  int RailingStyle() const { return railingStyle_; }
  bool SetRailingStyle(int style);

  // --- Project file: the slots and their fields in list order, and the
  // restore of a stored list, which only remembers the choices; the next
  // regeneration gives them to the slots of the same names, those of a name
  // stored at several places each to the slot at its place. A stored design
  // outside 1 to 3 reads as 1.
  int Count() const { return slots_.Count(); }
  TBTLRailing* Slot(int index) const { return slots_.Get(index); }
  static TRailingRecord Record(const TBTLRailing& slot);
  void Restore(int railingStyle, const std::vector<TRailingRecord>& records);
  // All of it at once: the railing design, the current slots' records and
  // the slat angle; and back (the slots' choices again after the next
  // regeneration).
  TAddOnChoices Choices() const;
  void Restore(const TAddOnChoices& choices);

  // The remembered choices, in declaration order.
  int PreviousCount() const { return previous_.Count(); }
  const TBTLRailing* Previous(int index) const { return previous_.Get(index); }

  TBTLRailing* LastSlot() const { return lastSlot_; }
  const std::string& LastSlotName() const { return lastSlotName_; }

  // Marker lines of a hovered slot and the railings' rails: 1.1 above the
  // ground.
  double MarkerHeight = kMarkerHeight;
  // Louvre slats turn by this (degrees, 0 to 90; whole degrees are used).
  double BlindsAngle = 0;

 private:
  TBTLRailing* Add(TSlotKind kind, std::string name, double x, double z, double length, std::uint8_t orientation,
                   std::uint8_t side, std::int32_t post);
  // Refills the remembered choices from the current slots.
  void TakeCopies();
  // Moves the solids of a slot of the previous regeneration that were built
  // from `inputs` over to `slot`; false when there are none.
  bool TakeRetiredGeometry(TBTLRailing& slot, const TAddOnInputs& inputs);

  TBTLShed& shed_;
  TMKList<TBTLRailing> slots_;
  TMKList<TBTLRailing> previous_;
  // The slots of the previous regeneration, kept from its start to the end
  // of the declaration: most slots come back with the same inputs, and
  // their solids are taken over instead of built again.
  TMKList<TBTLRailing> retired_;
  // Where the search in retired_ goes on: slots come back in their order.
  int retiredCursor_ = 0;
  TBTLRailing* lastSlot_ = nullptr;
  std::string lastSlotName_;
  int railingStyle_ = kRailingBoards;
};

}  // namespace quintrel
