// The building's fields: derived values, the writers that keep the ties, and
// the field part of a type change.
#include "model/Building.h"

#include <algorithm>

#include "model/BuildingParams.h"
#include "model/Units.h"

namespace quintrel {
namespace {

TBuildingObserver& SilentObserver() {
  static TBuildingObserver silent;
  return silent;
}

constexpr double kDefaultHeight = 2.05;
constexpr double kWingWidth = 1.1;
// The front posts stand this far in from the roof edge opposite the wall
// (wider for the second variant, whose roof overhangs more).
constexpr double kWallOffsetInset = 0.25;
constexpr double kWallOffsetInsetVariant2 = 0.35;
// What the wall-offset slider starts from when the width was typed.
constexpr double kSliderWallOffsetInset = 0.2;

}  // namespace

const char* TypeCodeOf(TBuildingType type) {
  switch (type) {
    case TBuildingType::SemiDetached: return "T1";
    case TBuildingType::Modular: return "T3";
    case TBuildingType::Freestanding: break;
  }
  return "T2";
}

const char* TypeCaption(TBuildingType type) {
  switch (type) {
    case TBuildingType::SemiDetached: return "Przy\x9C" "cienne";  // Przyścienne
    case TBuildingType::Modular: return "Modu\xB3owe";              // Modułowe
    case TBuildingType::Freestanding: break;
  }
  return "Wolnostoj\xB9" "ce";  // Wolnostojące
}

bool ParseTypeCode(std::string_view code, TBuildingType& type) {
  if (code == "T1")
    type = TBuildingType::SemiDetached;
  else if (code == "T2")
    type = TBuildingType::Freestanding;
  else if (code == "T3")
    type = TBuildingType::Modular;
  else
    return false;
  return true;
}

const TModelInfo& ModelInfo(TBuildingType type, int variant) {
  for (const TModelInfo& m : kModels)
    if (m.Type == type && m.Variant == variant) return m;
  return kModels[3];  // "W3": the default type's first variant
}

const TModelDefaults& ModelDefaults(TBuildingType type, int variant) {
  for (const TModelDefaults& d : kModelDefaults)
    if (d.Type == type && d.Variant == variant) return d;
  return kModelDefaults[3];
}

TBTLBuilding::TBTLBuilding(std::string name) : observer_(&SilentObserver()) {
  SetParamDefaults(*this);
  Name = std::move(name);
}

void TBTLBuilding::SetObserver(TBuildingObserver* observer) {
  observer_ = observer ? observer : &SilentObserver();
}

TBuildingType TBTLBuilding::Type() const {
  TBuildingType type = TBuildingType::Freestanding;
  ParseTypeCode(TypeCode, type);
  return type;
}

int TBTLBuilding::Variant() const { return Model3 ? 3 : Model2 ? 2 : 1; }

std::string TBTLBuilding::ModelCode() const { return ModelInfo(Type(), Variant()).Code; }

std::string TBTLBuilding::CarportName() const { return "Carport " + ModelCode(); }

std::int32_t TBTLBuilding::MaxPostCount() const {
  // MaxPosts may come from a file; + 2 must not overflow.
  std::int64_t most = static_cast<std::int64_t>(MaxPosts) + 2;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(most, 2, INT32_MAX));
}

void TBTLBuilding::SetGuttering(bool on) { Guttering = GutterLeft = GutterRight = on; }

void TBTLBuilding::SetGutterLeft(bool on) { GutterLeft = Guttering = on; }

void TBTLBuilding::SetGutterRight(bool on) { GutterRight = Guttering = on; }

void TBTLBuilding::SetPostsByWall(bool on) {
  PostsByWall = on;
  std::fill(std::begin(WallPost), std::end(WallPost), std::uint8_t(on));
}

void TBTLBuilding::SetWallPost(int index, bool on) {
  if (index < 0 || index >= ArrayCount) return;
  WallPost[index] = on;
  int posts = std::clamp(PostCount, 0, ArrayCount);
  PostsByWall = std::any_of(WallPost, WallPost + posts, [](std::uint8_t p) { return p != 0; });
}

void TBTLBuilding::SetAddBeams(bool on) { AddBeams = DenseRafters = on; }

void TBTLBuilding::EnterPostCount(std::int32_t count) {
  PostCount = std::clamp(count, 2, MaxPostCount());
  TwoPostDefault = 0;
  AutoPosts = 0;
  // Two posts of the first variant span too far without the extra frames.
  if (PostCount == 2 && Variant() == 1) AddBeams = 1;
  std::fill(std::begin(PostShift), std::end(PostShift), 0.0);
}

void TBTLBuilding::SetAutoPosts(bool on) {
  AutoPosts = on;
  if (on) TwoPostDefault = 0;
  // Shifts chosen for one post layout mean nothing in another.
  std::fill(std::begin(PostShift), std::end(PostShift), 0.0);
  std::fill(std::begin(WallPostShift), std::end(WallPostShift), 0.0);
}

void TBTLBuilding::EnterModuleCount(std::int32_t count) { ModuleCount = std::clamp(count, MinModules, MaxModules); }

void TBTLBuilding::ApplyTypeDefaults(std::string_view code, bool reset, bool model3) {
  TBuildingType type = TBuildingType::Freestanding;
  ParseTypeCode(code, type);
  Model3 = model3;
  TypeCode = TypeCodeOf(type);
  TwoPostDefault = 0;
  const int variant = Variant();
  const TModelDefaults& defaults = ModelDefaults(type, variant);

  if (reset) {
    Store.Clear();
    std::fill(std::begin(PostShift), std::end(PostShift), 0.0);
    std::fill(std::begin(WallPostShift), std::end(WallPostShift), 0.0);
    // With every wall post gone the "posts by the wall" switch would be on
    // with nothing to show.
    SetPostsByWall(false);
    Observer().PostSelectorsReset(*this);
    Height = kDefaultHeight;
    Height2 = variant == 2 ? 3.0 : 2.9;
    Width = defaults.Width;
    Length = defaults.Length;
    if (defaults.AddBeams >= 0) SetAddBeams(defaults.AddBeams != 0);
    // A new model starts with the automatic post count its "Domyślnie" box
    // shows; a model with the two-post default still gets its two posts at
    // the next regeneration, which switches the count off again.
    AutoPosts = 1;
    TwoPostDefault = defaults.TwoPostDefault;
    if (type == TBuildingType::SemiDetached) RefreshSliders(true);
    Observer().CameraPivotChanged(*this, type == TBuildingType::Modular ? Width / 2 + 0.05 : 0.0);
  }

  WallOffset = DecimalMetres(Width - (variant == 2 ? kWallOffsetInsetVariant2 : kWallOffsetInset));
  RearOffset = 0;
  WingWidth = kWingWidth;
  Covering = defaults.Covering;
  Observer().TypeChanged(*this);
}

void TBTLBuilding::RefreshSliders(bool reset) {
  if (reset) {
    WallOffset = DecimalMetres(Width - kSliderWallOffsetInset);
    RearOffset = 0;
    WingWidth = kWingWidth;
  }
  Observer().SlidersRefreshed(*this);
}

}  // namespace quintrel
