// The largest carport the program can be asked for, which the model and the
// render benchmarks measure beside the start-up design.
#pragma once

#include "model/AddOnPanel.h"
#include "model/RailingManager.h"
#include "document/DesignDocument.h"

namespace quintrel {

// The page that switches slots of the given kind on with its own add-on.
inline TAddOnPanel PanelFor(TSlotKind kind) {
  switch (kind) {
    case TSlotKind::Gap: return TAddOnPanel::Sides;
    case TSlotKind::Wing: return TAddOnPanel::SidesParts;
    case TSlotKind::Triangle: return TAddOnPanel::Triangles;
    case TSlotKind::TopBeam: return TAddOnPanel::TopBeam;
    case TSlotKind::Pillar: return TAddOnPanel::Pillar;
    case TSlotKind::RearBeam: return TAddOnPanel::None;
  }
  return TAddOnPanel::None;
}

// Modular, eight modules, widest and longest, arched, guttered, with every
// add-on slot switched on.
inline void MakeLargestDesign(TDesignDocument& design) {
  TBTLShed& shed = design.Shed();
  shed.SetType("T3", {.Fields = TypeFields::Reset});
  shed.EnterModuleCount(8);
  shed.Width = 9.8;
  shed.Length = 18.0;
  shed.Arched = 1;
  shed.SetGutterLeft(1);
  shed.SetGutterRight(1);
  shed.Regenerate();
  TBTLRailingManager& addOns = *shed.AddOns;
  for (int i = 0; i < addOns.Count(); ++i) {
    TBTLRailing* slot = addOns.Slot(i);
    TAddOnPanel panel = PanelFor(slot->Kind);
    if (!slot->Active && panel != TAddOnPanel::None) addOns.Switch(slot, panel);
  }
}

}  // namespace quintrel
