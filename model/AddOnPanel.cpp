// Page names and the slot kind and add-on code each add-on page stands for.
#include "model/AddOnPanel.h"

namespace quintrel {
namespace {

// One row per add-on page. The Sides Parts page offers wing slots yet places the Blinds code, so a
// side part at a post is built as blinds.
struct TPanelInfo {
  TAddOnPanel Panel;
  const char* Name;
  TSlotKind Kind;
  TAddOnCode Code;
};

// The table has no row for None, so Find returns null for it and the lookups below fall back.
constexpr TPanelInfo kPanels[] = {
    {TAddOnPanel::Railings, "AddonsRailings", TSlotKind::Gap, TAddOnCode::Railing},
    {TAddOnPanel::Sides, "AddonsSides", TSlotKind::Gap, TAddOnCode::SideWall},
    {TAddOnPanel::Blinds, "AddonsBlinds", TSlotKind::Gap, TAddOnCode::Blinds},
    {TAddOnPanel::SidesParts, "AddonsSidesParts", TSlotKind::Wing, TAddOnCode::Blinds},
    {TAddOnPanel::Pillar, "AddonsPillar", TSlotKind::Pillar, TAddOnCode::Pillar},
    {TAddOnPanel::Triangles, "AddonsTriangles", TSlotKind::Triangle, TAddOnCode::Triangle},
    {TAddOnPanel::TopBeam, "AddonsTopBeam", TSlotKind::TopBeam, TAddOnCode::TopBeam},
    {TAddOnPanel::RearBeamsDim, "RearBeamsDim", TSlotKind::RearBeam, TAddOnCode::RearBeam},
};

const TPanelInfo* Find(TAddOnPanel panel) {
  for (const TPanelInfo& p : kPanels)
    if (p.Panel == panel) return &p;
  return nullptr;
}

}  // namespace

const char* PanelName(TAddOnPanel panel) {
  const TPanelInfo* p = Find(panel);
  return p != nullptr ? p->Name : "";
}

// Exact, case-sensitive match against the table's names; any other string, including "", gives
// None.
TAddOnPanel PanelFromName(std::string_view name) {
  for (const TPanelInfo& p : kPanels)
    if (name == p.Name) return p.Panel;
  return TAddOnPanel::None;
}

// None falls back to Gap here and to Railing in PanelCode, the same as the Railings page's row, so
// these two cannot tell None from Railings.
TSlotKind PanelKind(TAddOnPanel panel) {
  const TPanelInfo* p = Find(panel);
  return p != nullptr ? p->Kind : TSlotKind::Gap;
}

TAddOnCode PanelCode(TAddOnPanel panel) {
  const TPanelInfo* p = Find(panel);
  return p != nullptr ? p->Code : TAddOnCode::Railing;
}

}  // namespace quintrel
