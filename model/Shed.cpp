// The carport's regeneration and the derived quantities every generator
// reads: overhang, modules, origin, post count and post positions, marks.
#include "model/Shed.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/Verify.h"
#include "model/Billboards.h"
#include "model/ColorSlots.h"
#include "model/Units.h"

namespace quintrel {
namespace {

constexpr double kStartWidth = 3.4;
constexpr double kStartLength = 5.32;
constexpr double kStartHeight = 2.05;
constexpr double kStartHeight2 = 3.0;
constexpr double kStartOverhang = 250;

// Floor division for the whole-number steps of the post rule.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

TBTLShed::TBTLShed(std::string name, const TBTLObject* colors) : TBTLBuilding(std::move(name)), colors_(colors) {
  AddOns.reset(CreateAddOnManager(*this));
  TypeCode = "T2";
  Width = kStartWidth;
  Length = kStartLength;
  Height = kStartHeight;
  Height2 = kStartHeight2;
  SideOverhang = kStartOverhang;
  Structure.Clear();
  Regenerate(1);
}

TBTLShed::~TBTLShed() {
  // The slots' solids point into the colour record and the structure; let
  // them go before anything else does.
  AddOns.reset();
}

const TColorSlot* TBTLShed::ColorSlot(int number) const {
  if (colors_ == nullptr) return nullptr;
  // The generators name slots from fixed tables; a number outside the record
  // would leave a solid white without a word.
  QUINTREL_VERIFY(number >= 0 && number < TBTLObject::kSlotCount);
  return colors_->Slot(number);
}

void TBTLShed::SetType(std::string_view code, bool reset, bool model3) {
  ResetAddOns(*this);
  ApplyTypeDefaults(code, reset, model3);
  // The wall height and the wall offset follow the Model2 byte itself, also
  // when Model3 makes the variant 3; the field defaults go by the variant.
  if (Model2 && Model3) {
    if (reset) Height2 = 3.0;
    WallOffset = DecimalMetres(Width - 0.35);
    Observer().TypeChanged(*this);
  }
}

void TBTLShed::Regenerate(std::uint8_t) {
  const auto start = std::chrono::steady_clock::now();
  Geometry.Clear();
  RoofGeometry.Clear();
  UpdateSideOverhang();
  UpdateLayout();
  GenerateStructure(*this);
  UpdateDimensionMarks();
  Hovered = nullptr;
  PlaceBillboards();
  RegenerationSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Observer().Regenerated(*this);
}

void TBTLShed::PlaceBillboards() {
  Hovered = nullptr;
  quintrel::PlaceBillboards(PickGeometry, BillboardYaw, BillboardLanguage, BillboardLink, ColorSlot(1));
}

double TBTLShed::WallHeight() const { return Type() == TBuildingType::SemiDetached ? Height2 : Height; }

double TBTLShed::ArcRadius() const {
  double r = Variant() == 1 ? 1.05 * 1.52 * Width : 1.05 * Width;
  // The semi-detached roof is one half of an arch leaning on the wall.
  return Type() == TBuildingType::SemiDetached ? 2 * r : r;
}

int TBTLShed::Modules() const {
  if (Type() != TBuildingType::Modular) return 1;
  return std::clamp<int>(ModuleCount, MinModules, MaxModules);
}

double TBTLShed::ModulePitch() const {
  const double o = Overhang();
  return DecimalMetres(Type() == TBuildingType::Modular ? Width - o : Width - 2 * o);
}

double TBTLShed::PostLineZ(int k) const {
  return DecimalMetres(-Width / 2 + Origin.Across + Overhang() + k * ModulePitch());
}

double TBTLShed::ModuleWidth(int i) const {
  const int n = Modules();
  if (n <= 1 || i <= 0 || i >= n - 1) return Width;
  return ModulePitch();
}

double TBTLShed::ModuleStart(int i) const {
  double z = RoofEdgeZ();
  for (int k = 0; k < i; ++k) z += ModuleWidth(k);
  return DecimalMetres(z);
}

std::vector<double> TBTLShed::ModuleEdges() const {
  std::vector<double> edges{ModuleStart(0)};
  for (int i = 0; i < Modules(); ++i) edges.push_back(DecimalMetres(edges.back() + ModuleWidth(i)));
  return edges;
}

int ModuleAt(const std::vector<double>& edges, double z) {
  int module = 0;
  while (module + 2 < static_cast<int>(edges.size()) && z >= edges[static_cast<std::size_t>(module) + 1]) ++module;
  return module;
}

double TBTLShed::FrontLineZ() const { return DecimalMetres(PostLineZ(0) + WallOffset - Overhang()); }

double TBTLShed::WallPostLineZ() const {
  return DecimalMetres(PostLineZ(0) + RearOffset - Overhang() + kPost / 2);
}

double TBTLShed::PostPosition(int k) const {
  if (k < 0 || k >= static_cast<int>(PostPositions.size())) return 0;
  double p = PostPositions[k] + (k < ArrayCount ? PostShift[k] : 0.0);
  return DecimalMetres(std::clamp(p, kPostEndClearance, Length - kPostEndClearance));
}

std::vector<TPoint2D> TBTLShed::PostCentres() const {
  std::vector<TPoint2D> centres;
  const int count = EffectivePosts;
  if (Type() == TBuildingType::SemiDetached) {
    for (int k = 0; k < count; ++k) centres.push_back({PostX(k), FrontLineZ()});
    if (PostsByWall)
      for (int k = 0; k < count && k < ArrayCount; ++k)
        if (WallPost[k]) centres.push_back({PostX(k) + WallPostShift[k], WallPostLineZ()});
    return centres;
  }
  for (int m = 0; m < PostLineCount(); ++m)
    for (int k = 0; k < count; ++k) centres.push_back({PostX(k), PostLineZ(m)});
  return centres;
}

void TBTLShed::UpdateSideOverhang() {
  const int v = Variant();
  switch (Type()) {
    case TBuildingType::SemiDetached:
      SideOverhang = v == 2 ? 350 : 250;
      break;
    case TBuildingType::Freestanding:
      SideOverhang = 250;
      break;
    case TBuildingType::Modular:
      SideOverhang = v == 1 ? 250 : 220;
      break;
  }
}

void TBTLShed::UpdateLayout() {
  Origin = {};
  TotalWidth = Width;
  if (Type() != TBuildingType::Modular) return;
  double total = 0;
  for (int i = 0; i < Modules(); ++i) total += ModuleWidth(i);
  TotalWidth = DecimalMetres(total);
  Origin.Across = -DecimalMetres(TotalWidth / 2 - Width / 2);
}

void TBTLShed::UpdatePosts() {
  const int v = Variant();
  const double L = Length;

  // The automatic count from the roofed area, in whole square micrometres so
  // that an area of exactly 23 m² is not 22.999...
  const std::int64_t areaUm2 = Micrometres(Width) * Micrometres(L);
  constexpr std::int64_t kSquareMetre = 1000000LL * 1000000LL;
  std::int32_t c;
  if (areaUm2 < 23 * kSquareMetre) {
    c = 2;
  } else {
    std::int64_t whole = FloorDiv(areaUm2 - 3 * kSquareMetre, kSquareMetre);
    c = static_cast<std::int32_t>(3 + FloorDiv(std::min<std::int64_t>(whole, 170) - 20, 10));
  }
  if (v == 1) ++c;

  const double S = v == 1 ? 2.0 : 3.0;
  auto endRoom = [&](bool fixedAtTwo) { return v == 1 ? (fixedAtTwo ? 0.66 : 0.72) : 1.0; };
  // ⌊100F⌋ on F rounded to the micrometre first, so 1.0 is never 0.99.
  auto wholeCm = [](double f) { return static_cast<double>(WholeCentimetres(f)); };

  // Fewer posts until the clear spacing is at least 1.5 m.
  double H = 0;
  for (;;) {
    const double F = L / ((c - 1) * S + 2 * endRoom(false));
    H = (wholeCm(F) - 2) / 100;
    if (2 * H >= 1.5 || c <= 2) break;
    --c;
  }
  PostSpacing = DecimalMetres(2 * H);
  MaxPosts = c;

  if (TwoPostDefault) {
    AutoPosts = 0;
    PostCount = 2;
  }
  if (AutoPosts)
    PostCount = c;
  else
    PostCount = std::clamp<std::int32_t>(PostCount, 2, c + 2);
  const std::int32_t n = PostCount;
  EffectivePosts = n;

  const double F = L / ((n - 1) * S + 2 * endRoom(!AutoPosts && n == 2));
  // The third model's two posts keep its fixed 3.2 m frame pitch, but only
  // where the length holds it: on a shorter carport the fixed pitch would
  // put both posts beyond the ends, so the general rule applies there.
  constexpr double kThirdModelTwoPostH = 1.0666666666666682;
  if (v == 1)
    H = wholeCm(F) / 100;
  else if (v == 3 && n == 2 && L - S * kThirdModelTwoPostH >= 2 * kPostEndClearance)
    H = kThirdModelTwoPostH;
  else
    H = (wholeCm(F) - 2) / 100;

  const double step = S * H;
  const double first = static_cast<double>(RoundedCentimetres((L - (n - 1) * step) / 2)) / 100;
  const double oddExtra = WholeCentimetres(L) % 2 != 0 ? 0.01 : 0.0;
  PostPositions.assign(static_cast<std::size_t>(n), 0.0);
  for (int j = 0; j < n; ++j) PostPositions[j] = DecimalMetres(first + j * step + (j > 0 ? oddExtra : 0.0));

  // A shifted post stays 0.1 clear of either end; the shift is rewritten so
  // that the slider shows where the post really stands.
  for (int j = 0; j < n && j < ArrayCount; ++j) {
    const double wanted = PostPositions[j] + PostShift[j];
    const double kept = std::clamp(wanted, kPostEndClearance, L - kPostEndClearance);
    if (kept != wanted) PostShift[j] = DecimalMetres(kept - PostPositions[j]);
  }
}

void TBTLShed::UpdateDimensionMarks() {
  TTapeRuler& tape = Tapes[0];
  tape.Clear();
  const double o = Overhang();
  const TBuildingType type = Type();
  auto mark = [&](double m) { tape.AddMark(DecimalMetres(m)); };

  mark(0);
  if (type != TBuildingType::SemiDetached) mark(o);
  if (type == TBuildingType::Modular) {
    mark(TotalWidth);
    for (int k = 1; k < Modules(); ++k) mark(PostLineZ(k) - RoofEdgeZ());
  }
  switch (type) {
    case TBuildingType::SemiDetached:
      if (PostsByWall) mark(RearOffset);
      mark(TotalWidth - Width + WallOffset);
      break;
    case TBuildingType::Freestanding:
      mark(Width - o);
      break;
    case TBuildingType::Modular:
      mark(TotalWidth - o);
      break;
  }
  for (double z : ActiveWingEdges(*this)) mark(z - RoofEdgeZ());
  tape.SortMarks();
}

}  // namespace quintrel
