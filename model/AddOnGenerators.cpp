// The regeneration's calls into the add-on manager: the carport holds the
// manager without its header, and the structure declares slots through these.
#include "model/Generators.h"
#include "model/RailingManager.h"
#include "model/Shed.h"
#include "model/SlotLayout.h"

namespace quintrel {

TBTLRailingManager* CreateAddOnManager(TBTLShed& shed) { return new TBTLRailingManager(shed); }

void TAddOnManagerDeleter::operator()(TBTLRailingManager* manager) const { delete manager; }

void ResetAddOns(TBTLShed& shed) {
  if (shed.AddOns) shed.AddOns->Reset();
}

void BeginAddOnRegeneration(TBTLShed& shed) {
  if (shed.AddOns) shed.AddOns->BeginRegeneration();
}

void DeclarePostSlots(TBTLShed& shed) {
  if (shed.AddOns) DeclarePostSlots(*shed.AddOns, SlotLayoutInputs(shed));
}

void DeclareMainBeamSlots(TBTLShed& shed) {
  if (!shed.AddOns) return;
  std::vector<double> beams;
  for (int i = 0; i < shed.MainBeams.Count(); ++i) beams.push_back(shed.MainBeams.Get(i)->Position);
  DeclareMainBeamSlots(*shed.AddOns, SlotLayoutInputs(shed), beams);
}

void EndAddOnDeclaration(TBTLShed& shed) {
  if (shed.AddOns) shed.AddOns->EndDeclaration();
}

bool HasActiveAddOn(const TBTLShed& shed, std::string_view name) {
  return shed.AddOns && shed.AddOns->FindActiveSlot(name) != nullptr;
}

std::vector<TTrianglePlace> ActiveTrianglePlaces(const TBTLShed& shed) {
  std::vector<TTrianglePlace> places;
  if (!shed.AddOns) return places;
  for (int i = 0; i < shed.AddOns->Count(); ++i) {
    const TBTLRailing* slot = shed.AddOns->Slot(i);
    if (slot->Kind != TSlotKind::Triangle || !slot->Active || slot->Code != TAddOnCode::Triangle || slot->Duplicate)
      continue;
    places.push_back({slot->X, slot->Z, slot->AlongX()});
  }
  return places;
}

std::vector<double> ActiveWingEdges(const TBTLShed& shed) {
  std::vector<double> edges;
  if (!shed.AddOns) return edges;
  // Only a wing across the width has an outer edge across; one along the
  // length lies on a line that is marked already.
  const double g = shed.WingWidth;
  for (int i = 0; i < shed.AddOns->Count(); ++i) {
    const TBTLRailing* slot = shed.AddOns->Slot(i);
    if (slot->Kind != TSlotKind::Wing || !slot->Active || slot->AlongX()) continue;
    edges.push_back(slot->Side ? slot->Z + g / 2 : slot->Z - g / 2);
  }
  return edges;
}

}  // namespace quintrel
