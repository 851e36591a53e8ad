// The add-on manager: slot declaration, choices carried by name, switching
// with the pointer, markers, the add-on solids and the stored record.
#include "model/RailingManager.h"

#include <cmath>
#include <utility>

#include "model/ColorSlots.h"
#include "model/Generators.h"
#include "model/Shed.h"
#include "model/SlotPlaces.h"

namespace quintrel {
namespace {

// Gap, Wing and any kind not listed start as a railing, and the four frame kinds start with their
// own add-on. Switch later replaces the code with the page's add-on, and a remembered choice
// replaces it in EndDeclaration.
TAddOnCode StartingCode(TSlotKind kind) {
  switch (kind) {
    case TSlotKind::Triangle:
      return TAddOnCode::Triangle;
    case TSlotKind::TopBeam:
      return TAddOnCode::TopBeam;
    case TSlotKind::Pillar:
      return TAddOnCode::Pillar;
    case TSlotKind::RearBeam:
      return TAddOnCode::RearBeam;
    case TSlotKind::Gap:
    case TSlotKind::Wing:
    default:
      return TAddOnCode::Railing;
  }
}

// Accepts kRailingBoards through kRailingLouvre inclusive. SetRailingStyle refuses anything else,
// and Restore falls back to boards instead.
bool ValidStyle(int style) { return style >= kRailingBoards && style <= kRailingLouvre; }

// Colours as R, G, B, A in 0 to 1. In Markers the hovered colour overrides the kind colour, and
// the gap colour is the only one drawn half transparent.
constexpr TMarkerColor kHoveredMarker{0, 0, 1, 1};
constexpr TMarkerColor kGapMarker{1, 1, 0, 0.5};
constexpr TMarkerColor kWingMarker{1, 0.5, 0, 1};
constexpr TMarkerColor kFrameMarker{1, 0, 1, 1};

}  // namespace

TBTLRailingManager::TBTLRailingManager(TBTLShed& shed) : shed_(shed) {}

// The previous slots move to retired_ with their solids, so that BuildSlotGeometry can take them
// over until EndDeclaration clears them. The cursor restarts because the new slots come back in
// the same order. lastSlot_ is dropped because it points at a retired slot, but lastSlotName_
// stays so that EndDeclaration can find the slot again.
void TBTLRailingManager::BeginRegeneration() {
  lastSlot_ = nullptr;
  retired_ = std::move(slots_);
  retiredCursor_ = 0;
}

TBTLRailing* TBTLRailingManager::Add(TSlotKind kind, std::string name, double x, double z, double length,
                                     std::uint8_t orientation, std::uint8_t side, std::int32_t post) {
  auto* slot = new TBTLRailing;
  slot->Name = std::move(name);
  slot->Kind = kind;
  // StartX and StartZ record where the slot was declared, and they stay put while X and Z may move
  // later.
  slot->X = slot->StartX = x;
  slot->Z = slot->StartZ = z;
  slot->Length = length;
  slot->Orientation = orientation;
  slot->Side = side;
  slot->PostIndex = post;
  slot->Code = StartingCode(kind);
  // Its choice and solids come once every slot is declared: which
  // remembered choice is its own may depend on the slots of its name that
  // follow.
  slots_.Add(slot);
  return slot;
}

TBTLRailing* TBTLRailingManager::AddGapSlot(std::string name, double x, double z, double length,
                                            std::uint8_t orientation) {
  // The factories differ only in kind. Side is 0 for everything but wings, and the post is -1 for
  // everything but rear beams.
  return Add(TSlotKind::Gap, std::move(name), x, z, length, orientation, 0, -1);
}

TBTLRailing* TBTLRailingManager::AddWingSlot(std::string name, double x, double z, double length,
                                             std::uint8_t orientation, std::uint8_t side) {
  return Add(TSlotKind::Wing, std::move(name), x, z, length, orientation, side, -1);
}

TBTLRailing* TBTLRailingManager::AddTriangleSlot(std::string name, double x, double z, double length,
                                                 std::uint8_t orientation) {
  return Add(TSlotKind::Triangle, std::move(name), x, z, length, orientation, 0, -1);
}

TBTLRailing* TBTLRailingManager::AddTopBeamSlot(std::string name, double x, double z, double length,
                                                std::uint8_t orientation) {
  return Add(TSlotKind::TopBeam, std::move(name), x, z, length, orientation, 0, -1);
}

TBTLRailing* TBTLRailingManager::AddPillarSlot(std::string name, double x, double z, double length,
                                               std::uint8_t orientation) {
  return Add(TSlotKind::Pillar, std::move(name), x, z, length, orientation, 0, -1);
}

TBTLRailing* TBTLRailingManager::AddRearBeamSlot(std::string name, double x, double z, double length,
                                                 std::uint8_t orientation, std::int32_t post) {
  return Add(TSlotKind::RearBeam, std::move(name), x, z, length, orientation, 0, post);
}

// previous_ always ends up mirroring the current slots one for one, as bare copies without solids.
// It is called after EndDeclaration, Switch and Restore, so a regeneration at any time inherits
// the latest choices.
void TBTLRailingManager::TakeCopies() {
  previous_.Clear();
  for (int i = 0; i < slots_.Count(); ++i) previous_.Add(slots_.Get(i)->CopyChoice());
}

void TBTLRailingManager::EndDeclaration() {
  // Every slot takes the remembered choice of its name at its place; one
  // that repeats an earlier slot of its name at its place goes with it.
  const std::vector<int> leaders = PlaceLeaders(slots_);
  // remembered[i] is the index of slot i's choice in previous_, or negative when it has none.
  // leaders[i] is the first slot standing at slot i's place, and it equals i for the slot itself.
  const std::vector<int> remembered = MatchRememberedChoices(slots_, previous_);
  for (int i = 0; i < slots_.Count(); ++i) {
    TBTLRailing* slot = slots_.Get(i);
    slot->Duplicate = leaders[static_cast<std::size_t>(i)] != i;
    // A gap slot takes only the on/off state and the code. Every other kind also takes the stored
    // wing width.
    if (const int from = remembered[static_cast<std::size_t>(i)]; from >= 0)
      slot->TakeChoice(*previous_.Get(from), slot->Kind != TSlotKind::Gap);
  }
  // Solids only now, with every choice known (a pillar stops under the top
  // beam of its frame, declared after it).
  for (int i = 0; i < slots_.Count(); ++i) BuildSlotGeometry(*slots_.Get(i));
  // The copies are taken after the build, so the next regeneration remembers the choices as they
  // were applied here.
  TakeCopies();
  // The first slot carrying the remembered name, or null when this regeneration declared none with
  // that name.
  lastSlot_ = lastSlotName_.empty() ? nullptr : FindSlot(lastSlotName_);
  // Solids no slot took over go now.
  retired_.Clear();
}

// Drops the retired solids too, so nothing from the old type can be reused.
void TBTLRailingManager::Reset() {
  lastSlot_ = nullptr;
  lastSlotName_.clear();
  slots_.Clear();
  previous_.Clear();
  retired_.Clear();
}

// Slots that are on but still hold a railing are skipped, as are slots that are off.
TBTLRailing* TBTLRailingManager::FindActiveSlot(std::string_view name) const {
  for (int i = 0; i < slots_.Count(); ++i) {
    TBTLRailing* slot = slots_.Get(i);
    if (slot->Active && slot->Code != TAddOnCode::Railing && slot->Name == name) return slot;
  }
  return nullptr;
}

TBTLRailing* TBTLRailingManager::FindRearBeamSlot(std::string_view name) const {
  for (int i = 0; i < slots_.Count(); ++i) {
    TBTLRailing* slot = slots_.Get(i);
    if (slot->Code == TAddOnCode::RearBeam && slot->Name == name) return slot;
  }
  return nullptr;
}

TBTLRailing* TBTLRailingManager::FindSlot(std::string_view name) const {
  for (int i = 0; i < slots_.Count(); ++i)
    if (slots_.Get(i)->Name == name) return slots_.Get(i);
  return nullptr;
}

bool TBTLRailingManager::HasActiveCode(TAddOnCode code) const {
  for (int i = 0; i < slots_.Count(); ++i)
    if (slots_.Get(i)->Active && slots_.Get(i)->Code == code) return true;
  return false;
}

// Rewrites the hover flag of every slot, whatever its kind, so a slot the point has left is
// cleared. Filtering by kind happens later in HoveredSlot and Markers. With post section 0.10, a
// slot 3 long along x picks within 1.55 along x and 0.2 across.
bool TBTLRailingManager::Hover(const TPoint2D& ground, TAddOnPanel panel) {
  if (panel == TAddOnPanel::None) return false;
  const double w = PostSection();
  for (int i = 0; i < slots_.Count(); ++i) {
    TBTLRailing* slot = slots_.Get(i);
    slot->Hovered = slot->Picks(ground, w) ? 1 : 0;
  }
  return true;
}

TBTLRailing* TBTLRailingManager::HoveredSlot(TAddOnPanel panel) const {
  if (panel == TAddOnPanel::None) return nullptr;
  const TSlotKind kind = PanelKind(panel);
  for (int i = 0; i < slots_.Count(); ++i) {
    TBTLRailing* slot = slots_.Get(i);
    if (slot->Kind == kind && slot->Hovered) return slot;
  }
  return nullptr;
}

// A click on empty ground with the rear-beam page open tells the observer that no slot is chosen,
// and the call still returns false.
bool TBTLRailingManager::Click(const TPoint2D& ground, TAddOnPanel panel) {
  if (!Hover(ground, panel)) return false;
  if (TBTLRailing* slot = HoveredSlot(panel)) return Switch(slot, panel);
  if (PanelKind(panel) == TSlotKind::RearBeam) shed_.Observer().RearBeamSlotChosen(shed_, nullptr);
  return false;
}

bool TBTLRailingManager::Switch(TBTLRailing* slot, TAddOnPanel panel) {
  if (slot == nullptr || panel == TAddOnPanel::None || slot->Kind != PanelKind(panel)) return false;
  // The observer hears about the slot before its state changes.
  if (panel == TAddOnPanel::RearBeamsDim) shed_.Observer().RearBeamSlotChosen(shed_, slot);
  lastSlot_ = slot;
  lastSlotName_ = slot->Name;
  // Example: a railing slot that is on, switched from a triangle page, is first toggled off. The
  // code then differs, so it becomes a triangle and is turned on. Switched from a railing page, it
  // simply goes off.
  slot->Active = slot->Active ? 0 : 1;
  const TAddOnCode code = PanelCode(panel);
  if (slot->Code != code) {
    slot->Code = code;
    slot->Active = 1;
  }
  // Only the sides page stamps the carport's current wing width on the slot.
  if (panel == TAddOnPanel::SidesParts) slot->WingWidth = shed_.WingWidth;
  // Slots of this name at this place are one slot to the customer; one of
  // the name elsewhere (a frame slot that repeats a post slot's name over
  // another cross frame) keeps its own choice.
  if (!slot->Name.empty()) {
    for (int i = 0; i < slots_.Count(); ++i) {
      TBTLRailing* other = slots_.Get(i);
      // Only slots of the same name at the same place (SamePlace) follow. They take the wing width
      // whatever their kind.
      if (other == slot || other->Name != slot->Name || !SamePlace(*other, *slot)) continue;
      other->TakeChoice(*slot, true);
      BuildSlotGeometry(*other);
    }
  }
  // The remembered choices are refreshed before the regeneration, so the slots it declares anew
  // keep this switch.
  TakeCopies();
  BuildSlotGeometry(*slot);
  shed_.Regenerate(1);
  return true;
}

bool TBTLRailingManager::SwitchNamed(std::string_view name, TAddOnPanel panel) {
  if (panel == TAddOnPanel::None) return false;
  const TSlotKind kind = PanelKind(panel);
  for (int i = 0; i < slots_.Count(); ++i) {
    TBTLRailing* slot = slots_.Get(i);
    if (slot->Kind == kind && slot->Name == name) return Switch(slot, panel);
  }
  return false;
}

// The half sizes are narrower than the pick area. Example with Length 3 and w 0.1: along x, hx is
// 1.5 and hz is 0.1; along z, hx is 0.1 and hz is 1.45. A slot that is hovered and active gets
// 3.875 extra pixels.
std::vector<TSlotMarker> TBTLRailingManager::Markers(TAddOnPanel panel) const {
  std::vector<TSlotMarker> markers;
  if (panel == TAddOnPanel::None) return markers;
  const TSlotKind kind = PanelKind(panel);
  const double w = PostSection();
  for (int i = 0; i < slots_.Count(); ++i) {
    const TBTLRailing* slot = slots_.Get(i);
    if (slot->Kind != kind) continue;
    TSlotMarker m;
    m.Slot = slot;
    if (slot->Hovered)
      m.Color = kHoveredMarker;
    else if (kind == TSlotKind::Gap)
      m.Color = kGapMarker;
    else if (kind == TSlotKind::Wing)
      m.Color = kWingMarker;
    else
      m.Color = kFrameMarker;
    m.ExtraWidth = (slot->Hovered ? 2.0 : 0.0) + (slot->Active ? 1.875 : 0.0);
    const double hx = slot->AlongX() ? slot->Length / 2 : w;
    const double hz = slot->AlongX() ? w : slot->Length / 2 - w / 2;
    m.Ground = {slot->X - hx, slot->Z - hz, slot->X + hx, slot->Z + hz};
    if (slot->Hovered) m.UpperEdges = MarkerHeight;
    if (kind == TSlotKind::Triangle || kind == TSlotKind::TopBeam || kind == TSlotKind::Pillar)
      m.CrossLines = shed_.Height;
    if (kind == TSlotKind::RearBeam) m.Vertical = shed_.Height;
    markers.push_back(m);
  }
  return markers;
}

// The square is one post section wide and centred on the slot, so h is half a section.
bool TBTLRailingManager::LastSlotPosts(TAddOnPanel panel, TRect2D& square, double& height) const {
  if (panel != TAddOnPanel::RearBeamsDim || lastSlot_ == nullptr || lastSlot_->Kind != TSlotKind::RearBeam)
    return false;
  const double h = PostSection() / 2;
  square = {lastSlot_->X - h, lastSlot_->Z - h, lastSlot_->X + h, lastSlot_->Z + h};
  height = shed_.WallHeight();
  return true;
}

double TBTLRailingManager::PostSection() const { return shed_.Model2 || shed_.Model3 ? 0.12 : 0.10; }

// Example: the pillar "TPVA3" looks for "TBV3". Names of four characters or fewer cannot match.
// The beam must also stand within kPost of the pillar along x, so a same-named beam over another
// frame does not count.
bool TBTLRailingManager::TopBeamOverPillar(const TBTLRailing& pillar) const {
  constexpr std::size_t kPrefix = 4;  // "TPVA", "TPVB"
  if (pillar.Name.size() <= kPrefix) return false;
  const std::string name = "TBV" + pillar.Name.substr(kPrefix);
  // The beam of the pillar's own cross frame: a post slot of the same name
  // may stand over another frame.
  for (int i = 0; i < slots_.Count(); ++i) {
    const TBTLRailing* beam = slots_.Get(i);
    if (beam->Active && beam->Code == TAddOnCode::TopBeam && beam->Name == name &&
        std::abs(beam->X - pillar.X) <= TBTLShed::kPost + 1e-9)
      return true;
  }
  return false;
}

double TBTLRailingManager::PillarTop(const TBTLRailing& slot) const {
  if (TopBeamOverPillar(slot)) return shed_.Height;
  const double width = shed_.Width;
  const bool semiDetached = shed_.Type() == TBuildingType::SemiDetached;
  // The radius grows by 1.52 for the first model and doubles for semi-detached buildings.
  double radius = shed_.Model2 || shed_.Model3 ? width * 1.05 : width * 1.05 * 1.52;
  if (semiDetached) radius *= 2;
  constexpr double kPitch = 0.174;
  const int boards = BoardCount(slot.Length, kPitch);
  // Example: one board gives a span of 0.08, and three boards give 0.08 + 2 × 0.174 = 0.428. The
  // roof height is read at the middle of that span, measured from the building's side.
  const double span = boards <= 1 ? 0.08 : 0.08 + (boards - 1) * kPitch;
  double h = RoofHeightAt(shed_, width / 2 + slot.Z + span / 2, shed_.WallHeight(), radius) - 0.04;
  const bool straight = !shed_.Arched && !shed_.Wavy;
  const bool sCurve = shed_.Arched && shed_.Wavy;
  // Straight and S-curved roofs add 0.1 and other roofs add 0.04. Third-model roofs that are
  // curved and not second-model get 0.05 more.
  h += straight || sCurve ? 0.1 : 0.04;
  if (!straight && shed_.Model3 && !shed_.Model2) h += 0.05;
  return h;
}

TAddOnContext TBTLRailingManager::Context(const TBTLRailing& slot) const {
  TAddOnContext c;
  c.PostSection = PostSection();
  c.Height = shed_.Height;
  c.RailHeight = MarkerHeight;
  c.RailingStyle = railingStyle_;
  c.BlindsAngle = BlindsAngle;
  c.SemiDetached = shed_.Type() == TBuildingType::SemiDetached;
  for (int k = 0; k < shed_.EffectivePosts; ++k) c.PostXs.push_back(shed_.PostX(k));
  // Post centres are filled only for an active top beam running along x, and the pillar top only
  // for an active pillar. Other slots leave these at their defaults.
  if (slot.Active && slot.Code == TAddOnCode::TopBeam && slot.AlongX()) c.PostCentres = shed_.PostCentres();
  if (slot.Active && slot.Code == TAddOnCode::Pillar) c.PillarTop = PillarTop(slot);
  c.Frame = shed_.ColorSlot(kBeamsSlot);
  c.Infill = shed_.ColorSlot(kSidesSlot);
  return c;
}

void TBTLRailingManager::BuildSlotGeometry(TBTLRailing& slot) {
  // Off and duplicate slots hold no solids and no inputs, so the next time they are switched on
  // they always get a build.
  if (!slot.Active || slot.Duplicate) {
    slot.Geometry.Clear();
    slot.GeometryInputs.reset();
    return;
  }
  TAddOnInputs inputs = AddOnInputs(slot, Context(slot));
  // Solids built from the same inputs are the same solids.
  if (slot.GeometryInputs && SameInputs(*slot.GeometryInputs, inputs)) return;
  // Retired solids with equal inputs are taken over first, and the add-on is built fresh only when
  // there are none. In both cases the new inputs are recorded.
  if (!TakeRetiredGeometry(slot, inputs)) BuildAddOnGeometry(slot.Geometry, inputs);
  slot.GeometryInputs = std::move(inputs);
}

bool TBTLRailingManager::TakeRetiredGeometry(TBTLRailing& slot, const TAddOnInputs& inputs) {
  const int count = retired_.Count();
  for (int k = 0; k < count; ++k) {
    // The search wraps around from the cursor: with 5 retired slots and the cursor at 3, it visits
    // 3, 4, 0, 1, 2.
    const int i = (retiredCursor_ + k) % count;
    TBTLRailing* retired = retired_.Get(i);
    if (!retired->GeometryInputs || !SameInputs(*retired->GeometryInputs, inputs)) continue;
    // Only the solids and their profiles: the geometry's own settings stay
    // those of the new slot, as after a fresh build.
    slot.Geometry.Elements = std::move(retired->Geometry.Elements);
    slot.Geometry.Objects = std::move(retired->Geometry.Objects);
    // Clearing the retired inputs keeps the same solids from being handed to a second slot.
    retired->GeometryInputs.reset();
    retiredCursor_ = (i + 1) % count;
    return true;
  }
  // The slot's own predecessor, when it stands at the cursor, had other
  // inputs: its solids go now rather than at the end of the declaration, so
  // that the new ones are built in memory still warm from them.
  if (TBTLRailing* before = retired_.Get(retiredCursor_); before != nullptr && before->Name == slot.Name) {
    before->Geometry.Clear();
    before->GeometryInputs.reset();
    retiredCursor_ = (retiredCursor_ + 1) % count;
  }
  return false;
}

// Slots whose inputs have not changed keep their solids, so only the affected add-ons are built
// again.
void TBTLRailingManager::RebuildGeometry() {
  for (int i = 0; i < slots_.Count(); ++i) BuildSlotGeometry(*slots_.Get(i));
}

bool TBTLRailingManager::SetRailingStyle(int style) {
  if (!ValidStyle(style)) return false;
  railingStyle_ = style;
  RebuildGeometry();
  return true;
}

// Kind, side, post index, start place and duplicate mark are not kept. A restored slot gets them
// only when a regeneration declares it again.
TRailingRecord TBTLRailingManager::Record(const TBTLRailing& slot) {
  return {slot.Code, slot.WingWidth, slot.Name, slot.X, slot.Z, slot.Length, slot.Orientation, slot.Active};
}

void TBTLRailingManager::Restore(int railingStyle, const std::vector<TRailingRecord>& records) {
  Reset();
  // The slots restored here stand as gap slots and build no solids. TakeCopies turns them into the
  // remembered choices, and the next regeneration retires them and hands their choices to the
  // declared slots by name and place.
  railingStyle_ = ValidStyle(railingStyle) ? railingStyle : kRailingBoards;
  for (const TRailingRecord& r : records) {
    auto* slot = new TBTLRailing;
    slot->Name = r.Name;
    slot->Kind = TSlotKind::Gap;
    slot->X = slot->StartX = r.X;
    slot->Z = slot->StartZ = r.Z;
    slot->Length = r.Length;
    slot->Orientation = r.Orientation;
    slot->Active = r.Active;
    slot->Code = r.Code;
    slot->WingWidth = r.WingWidth;
    slots_.Add(slot);
  }
  TakeCopies();
}

TAddOnChoices TBTLRailingManager::Choices() const {
  TAddOnChoices choices;
  choices.RailingStyle = railingStyle_;
  for (int i = 0; i < slots_.Count(); ++i) choices.Slots.push_back(Record(*slots_.Get(i)));
  choices.BlindsAngle = BlindsAngle;
  return choices;
}

void TBTLRailingManager::Restore(const TAddOnChoices& choices) {
  // The angle is set first. The inner Restore resets the slots only, so the angle survives it.
  BlindsAngle = choices.BlindsAngle;
  Restore(choices.RailingStyle, choices.Slots);
}

}  // namespace quintrel
