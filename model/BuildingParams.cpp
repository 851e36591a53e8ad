// The parameter table of the building and the generic access to its fields.
#include "model/BuildingParams.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "model/Units.h"

namespace quintrel {
namespace {

using B = TBTLBuilding;
using Fields = TBuildingFields;

// The wall-offset slider spans from 120 cm to 15 cm inside the width, which
// counts in whole centimetres.
TParamRange WallOffsetRange(const TBTLBuilding& b) {
  // The width is first rounded to whole centimetres, and both ends are counted in whole
  // centimetres from it. For a width of 3.4 m, w is 340, so the slider runs from 220 cm to 325 cm,
  // that is 2.20 m to 3.25 m.
  std::int64_t w = RoundedCentimetres(b.Width);
  return {FromMicrometres((w - 120) * kCentimetre), FromMicrometres((w - 15) * kCentimetre)};
}

// The upper end comes from MaxPostCount(), which is MaxPosts + 2 and never below 2, so the range
// never turns upside down. With MaxPosts at 4 the range is 2 to 6; with MaxPosts at 0 or below it
// shrinks to 2 to 2.
TParamRange PostCountRange(const TBTLBuilding& b) { return {2, static_cast<double>(b.MaxPostCount())}; }

std::int32_t ToInt32(double v) {
  if (std::isnan(v)) return 0;
  v = std::clamp(std::trunc(v), double(std::numeric_limits<std::int32_t>::min()),
                 double(std::numeric_limits<std::int32_t>::max()));
  return static_cast<std::int32_t>(v);
}

// Reads a stored double as a byte: NaN gives 0, the value is cut toward zero, then clamped to
// 0..255. So -2 gives 0, 300 gives 255, and 0.9 gives 0, which means a flag written as 0.9 reads
// as off.
std::uint8_t ToByte(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<std::uint8_t>(std::clamp(std::trunc(v), 0.0, 255.0));
}

// These adapters give the table's Write hooks one signature. Any nonzero value counts as on, and
// the building's own writers then keep the ties between fields. Here that means guttering on the
// front also sets both side gutters.
void WriteGuttering(B& b, double v, int) { b.SetGuttering(v != 0); }
void WriteGutterLeft(B& b, double v, int) { b.SetGutterLeft(v != 0); }
void WriteGutterRight(B& b, double v, int) { b.SetGutterRight(v != 0); }
void WritePostsByWall(B& b, double v, int) { b.SetPostsByWall(v != 0); }
// Only the wall post writer uses the index. WriteParam has already checked it against ParamSize,
// and SetWallPost also ignores any index outside the array.
void WriteWallPost(B& b, double v, int i) { b.SetWallPost(i, v != 0); }
void WriteAddBeams(B& b, double v, int) { b.SetAddBeams(v != 0); }
void WriteAutoPosts(B& b, double v, int) { b.SetAutoPosts(v != 0); }
// The count is cut toward zero first, so 2.9 enters as 2. EnterPostCount then clamps it to 2 ..
// MaxPostCount(), switches off the automatic count and the two-post default, and clears the post
// shifts.
void WritePostCount(B& b, double v, int) { b.EnterPostCount(ToInt32(v)); }
void WriteModuleCount(B& b, double v, int) { b.EnterModuleCount(ToInt32(v)); }

// Each choice pairs a code, the value stored in the field and a caption. Two codes here store the
// same value 1, so reading Arched back cannot tell "K1" from "K3".
constexpr TParamChoice kArchedChoices[] = {
    {"K1", 1, "\xB3ukowa"},  // łukowa
    {"K2", 0, "prosta"},
    {"K3", 1, "falista"},
};
constexpr TParamChoice kWavyChoices[] = {{"K3", 1, "falista"}, {"K1", 0, "\xB3ukowa"}, {"K2", 0, "prosta"}};
constexpr TParamChoice kCoveringChoices[] = {
    {"M1", 0, "Panel z poliw\xEAglanu litego Quick Click"},   // Panel z poliwęglanu litego Quick Click
    {"M2", 1, "P\xB3yta z poliw\xEAglanu komorowego 10mm"},  // Płyta z poliwęglanu komorowego 10mm
    {"M3", 2, "Poliw\xEAglan lity"},                         // Poliwęglan lity
    {"M4", 4, "P\xB3yta z poliw\xEAglanu litego 8mm"},       // Płyta z poliwęglanu litego 8mm
};
constexpr TParamChoice kTriangleFillChoices[] = {
    {"TM1", 1, "Panel z poliw\xEAglanu"},  // Panel z poliwęglanu
    {"TM2", 0, "Drewno"},
};

// A short alias that keeps the table rows below within their width.
constexpr TParamUnit M = TParamUnit::Metre;

// clang-format off
constexpr TBuildingParam kParams[] = {
    {.Name = "Width", .Field = &B::Width, .Unit = M, .Default = 3.4,
     .HasRange = true, .Min = 2.0, .Max = 9.8, .Step = 0.1, .SliderScale = 1000, .EntryScale = 100,
     .Panel = "Dimensions", .Slider = "Width", .Label = "WLabel", .Entry = "BWidth",
     .Caption = "Szeroko\x9C\xE6"},  // Szerokość
    {.Name = "Length", .Field = &B::Length, .Unit = M, .Default = 5.32,
     .HasRange = true, .Min = 3.0, .Max = 18.0, .Step = 0.1, .SliderScale = 1000, .EntryScale = 100,
     .Panel = "Dimensions", .Slider = "Length", .Label = "LLabel", .Entry = "BLength",
     .Caption = "D\xB3ugo\x9C\xE6"},  // Długość
    {.Name = "Height", .Field = &B::Height, .Unit = M, .Default = 2.05,
     .HasRange = true, .Min = 1.8, .Max = 3.0, .Step = 0.1, .SliderScale = 1000, .EntryScale = 100,
     .Panel = "Dimensions", .Slider = "Height", .Label = "HLabel", .Entry = "BHeight",
     .Caption = "Wysoko\x9C\xE6"},  // Wysokość
    {.Name = "Height2", .Field = &B::Height2, .Unit = M, .Default = 3.0,
     .HasRange = true, .Min = 2.5, .Max = 3.5, .Step = 0.1, .SliderScale = 1000, .EntryScale = 100,
     .Panel = "Dimensions", .Slider = "Height2", .Label = "HLabel2", .Entry = "BHeight2",
     .Caption = "Wysoko\x9C\xE6 (od \x9C" "ciany)",  // Wysokość (od ściany)
     .Types = kForT1},
    {.Name = "TotalWidth", .Field = &B::TotalWidth, .Unit = M, .Derived = true},
    {.Name = "Name", .Field = &B::Name},
    {.Name = "TypeCode", .Field = &B::TypeCode, .DefaultText = "T2"},  // radios: kModels
    {.Name = "ShowSections", .Field = &B::ShowSections, .Default = 1, .HasRange = true, .Max = 1, .Step = 1},
    {.Name = "Model3", .Field = &B::Model3, .HasRange = true, .Max = 1, .Step = 1},
    {.Name = "Model2", .Field = &B::Model2, .Default = 1, .HasRange = true, .Max = 1, .Step = 1},
    {.Name = "Arched", .Field = &B::Arched, .Default = 1, .Panel = "Roof", .Choices = kArchedChoices},
    {.Name = "Wavy", .Field = &B::Wavy, .Panel = "Roof", .Choices = kWavyChoices, .Types = kForT1},
    {.Name = "Covering", .Field = &B::Covering, .Panel = "Roof", .Choices = kCoveringChoices},
    {.Name = "TriangleFill", .Field = &B::TriangleFill, .Panel = "Triangles", .Choices = kTriangleFillChoices},
    {.Name = "Reserved", .Field = &B::Reserved},
    {.Name = "PostsByWall", .Field = &B::PostsByWall, .HasRange = true, .Max = 1, .Step = 1,
     .Panel = "Addons", .Control = "D1",
     .Caption = "S\xB3upki od strony \x9C" "ciany",  // Słupki od strony ściany
     .Types = kForT1, .Write = WritePostsByWall},
    {.Name = "Guttering", .Field = &B::Guttering, .HasRange = true, .Max = 1, .Step = 1,
     .Panel = "Addons", .Control = "D2", .Caption = "Orynnowanie", .Types = kForT1, .Write = WriteGuttering},
    {.Name = "GutterLeft", .Field = &B::GutterLeft, .HasRange = true, .Max = 1, .Step = 1,
     .Panel = "Addons", .Control = "D4", .Caption = "Orynnowanie - lewa strona",
     .Types = kForT2 | kForT3, .Write = WriteGutterLeft},
    {.Name = "GutterRight", .Field = &B::GutterRight, .HasRange = true, .Max = 1, .Step = 1,
     .Panel = "Addons", .Control = "D5", .Caption = "Orynnowanie - prawa strona",
     .Types = kForT2 | kForT3, .Write = WriteGutterRight},
    {.Name = "WallFlashing", .Field = &B::WallFlashing, .HasRange = true, .Max = 1, .Step = 1,
     .Panel = "Addons", .Control = "D3",
     .Caption = "Obr\xF3" "bka blacharska (od \x9C" "ciany)",  // Obróbka blacharska (od ściany)
     .Types = kForT1},
    {.Name = "MobileBlinds", .Field = &B::MobileBlinds, .Default = 1, .HasRange = true, .Max = 1, .Step = 1,
     .Control = "MobileBlinds"},
    {.Name = "WallOffset", .Field = &B::WallOffset, .Unit = M,
     .HasRange = true, .Step = 0.01, .DynamicRange = WallOffsetRange, .SliderScale = 100, .EntryScale = 100,
     .Panel = "Beams", .Slider = "Movement2", .Label = "MVLabel2", .Entry = "BMovement2",
     .Caption = "Przesuni\xEA" "cie (od \x9C" "ciany)",  // Przesunięcie (od ściany)
     .Types = kForT1},
    {.Name = "RearOffset", .Field = &B::RearOffset, .Unit = M,
     .HasRange = true, .Min = 0, .Max = 2.0, .Step = 0.01, .SliderScale = 100, .EntryScale = 100,
     .Panel = "RearBeams", .Slider = "Movement3", .Label = "MVLabel3", .Entry = "BMovement3",
     .Caption = "Przesuni\xEA" "cie (od \x9C" "ciany)", .Types = kForT1},
    {.Name = "WingWidth", .Field = &B::WingWidth, .Unit = M, .Default = 1.1,
     .HasRange = true, .Min = 0.6, .Max = 5.0, .Step = 0.01, .SliderScale = 100, .EntryScale = 100,
     .Panel = "SidesParts", .Slider = "WingWidth", .Label = "WingWidthLabel", .Entry = "BWingWidth",
     .Caption = "Szeroko\x9C\xE6"},
    {.Name = "EqualWings", .Field = &B::EqualWings, .Default = 1, .HasRange = true, .Max = 1, .Step = 1,
     .Panel = "SidesParts", .Control = "EqWidth",
     .Caption = "Sta\xB3" "a szeroko\x9C\xE6 (dla wszystkich)"},  // Stała szerokość (dla wszystkich)
    {.Name = "DenseRafters", .Field = &B::DenseRafters, .HasRange = true, .Max = 1, .Step = 1},
    // The post radios of "LColumn" choose the entry.
    {.Name = "PostShift", .Field = &B::PostShift, .Unit = M,
     .HasRange = true, .Min = -1.3, .Max = 1.3, .Step = 0.01, .SliderScale = 100, .EntryScale = 100,
     .Panel = "Beams", .Slider = "Movement", .Label = "MVLabel", .Entry = "BMovement",
     .Caption = "Przesuni\xEA" "cie"},  // Przesunięcie
    {.Name = "WallPostShift", .Field = &B::WallPostShift, .Unit = M},  // moved by handles
    {.Name = "PostCount", .Field = &B::PostCount, .Default = 3,
     .HasRange = true, .Step = 1, .DynamicRange = PostCountRange, .EntryScale = 1,
     .Panel = "Beams", .Entry = "CntColumnValue",
     .Caption = "Ilo\x9C\xE6 s\xB3upk\xF3w",  // Ilość słupków
     .Write = WritePostCount},
    {.Name = "AutoPosts", .Field = &B::AutoPosts, .Default = 1, .HasRange = true, .Max = 1, .Step = 1,
     .Panel = "Beams", .Control = "CntColumnAuto", .Caption = "Domy\x9Clnie",  // Domyślnie
     .Write = WriteAutoPosts},
    {.Name = "ModuleCount", .Field = &B::ModuleCount, .Default = 2,
     .HasRange = true, .Min = TBTLBuilding::MinModules, .Max = TBTLBuilding::MaxModules, .Step = 1,
     .EntryScale = 1, .Panel = "Type", .Entry = "NMods",
     .Caption = "Ilo\x9C\xE6 modu\xB3\xF3w",  // Ilość modułów
     .Write = WriteModuleCount},
    {.Name = "AddBeams", .Field = &B::AddBeams, .HasRange = true, .Max = 1, .Step = 1,
     .Panel = "Beams", .Control = "AddBeams", .Caption = "Dodatkowe el. no\x9Cne",  // Dodatkowe el. nośne
     .Write = WriteAddBeams},
    // One check box per entry, named "1".."10", and "All" for every entry.
    {.Name = "WallPost", .Field = &B::WallPost, .HasRange = true, .Max = 1, .Step = 1,
     .Panel = "RearBeams", .Control = "All",
     .Caption = "W\xB3\xB9" "cz/wy\xB3\xB9" "cz wszystkie",  // Włącz/wyłącz wszystkie
     .Write = WriteWallPost},
    {.Name = "TwoPostDefault", .Field = &B::TwoPostDefault, .Default = 1, .HasRange = true, .Max = 1, .Step = 1},
    {.Name = "SideOverhang", .Field = &B::SideOverhang, .Unit = TParamUnit::Millimetre, .Default = 250,
     .Derived = true},
    {.Name = "PostSpacing", .Field = &B::PostSpacing, .Unit = M, .Derived = true},
    {.Name = "MaxPosts", .Field = &B::MaxPosts, .Derived = true},
};
// clang-format on

}  // namespace

// The span views the static table, so it stays valid for the whole run and lists the parameters in
// declaration order.
std::span<const TBuildingParam> BuildingParams() { return kParams; }

// A linear, exact and case-sensitive match on Name that returns the first hit. It returns nullptr
// for an unknown name, so callers must check the result before using it.
const TBuildingParam* FindParam(std::string_view name) {
  for (const TBuildingParam& p : kParams)
    if (name == p.Name) return &p;
  return nullptr;
}

// Per-post fields have ArrayCount entries (10); every other field, text included, counts as one
// entry, so only index 0 is valid for it.
int ParamSize(const TBuildingParam& param) {
  const bool perPost = std::holds_alternative<TPostDoubles Fields::*>(param.Field) ||
                       std::holds_alternative<TPostBytes Fields::*>(param.Field);
  return perPost ? TBTLBuilding::ArrayCount : 1;
}

bool IsTextParam(const TBuildingParam& param) { return std::holds_alternative<std::string Fields::*>(param.Field); }

// An index outside 0 .. ParamSize-1 reads 0. Text fields also read 0, because their value comes
// only through ParamText. Integer and byte fields widen to double, and scalar fields ignore the
// index once it has been checked.
double ParamValue(const TBuildingFields& b, const TBuildingParam& param, int index) {
  if (index < 0 || index >= ParamSize(param)) return 0;
  return std::visit(
      [&](auto field) -> double {
        using F = decltype(field);
        if constexpr (std::is_same_v<F, std::string Fields::*>)
          return 0;
        else if constexpr (std::is_same_v<F, TPostDoubles Fields::*> || std::is_same_v<F, TPostBytes Fields::*>)
          return (b.*field)[index];
        else
          return b.*field;
      },
      param.Field);
}

// This is the raw store: it applies no writer and no range. Doubles are stored unchanged, integers
// and bytes go through ToInt32 and ToByte, and text fields and out-of-range indices are ignored
// without notice.
void SetParamValue(TBuildingFields& b, const TBuildingParam& param, double value, int index) {
  if (index < 0 || index >= ParamSize(param)) return;
  std::visit(
      [&](auto field) {
        using F = decltype(field);
        if constexpr (std::is_same_v<F, double Fields::*>)
          b.*field = value;
        else if constexpr (std::is_same_v<F, std::int32_t Fields::*>)
          b.*field = ToInt32(value);
        else if constexpr (std::is_same_v<F, std::uint8_t Fields::*>)
          b.*field = ToByte(value);
        else if constexpr (std::is_same_v<F, TPostDoubles Fields::*>)
          (b.*field)[index] = value;
        else if constexpr (std::is_same_v<F, TPostBytes Fields::*>)
          (b.*field)[index] = ToByte(value);
      },
      param.Field);
}

// Parameters with a Write hook go through the building's writers so the tied fields follow;
// writing 1 to Guttering also turns on GutterLeft and GutterRight. The index is checked here
// because the hooks receive it unchecked. Without a hook the value is stored raw.
void WriteParam(TBTLBuilding& b, const TBuildingParam& param, double value, int index) {
  if (param.Write) {
    if (index < 0 || index >= ParamSize(param)) return;
    param.Write(b, value, index);
  } else {
    SetParamValue(b, param, value, index);
  }
}

// Non-text parameters give an empty string rather than a formatted number.
std::string ParamText(const TBuildingFields& b, const TBuildingParam& param) {
  if (auto* field = std::get_if<std::string Fields::*>(&param.Field)) return b.**field;
  return {};
}

// The text is moved into the field; for a non-text parameter it is dropped.
void SetParamText(TBuildingFields& b, const TBuildingParam& param, std::string text) {
  if (auto* field = std::get_if<std::string Fields::*>(&param.Field)) b.**field = std::move(text);
}

// A choice list counts as a range even when HasRange is false, as for Covering.
bool HasParamRange(const TBuildingParam& param) { return param.HasRange || !param.Choices.empty(); }

// The sources are tried in a fixed order: a dynamic range that follows the building, then the
// lowest and highest choice values, then the static Min and Max, and finally a default-constructed
// range. A parameter with both DynamicRange and Min/Max therefore ignores Min/Max.
TParamRange ParamRange(const TBuildingParam& param, const TBTLBuilding& b) {
  if (param.DynamicRange) return param.DynamicRange(b);
  if (!param.Choices.empty()) {
    auto [lo, hi] = std::minmax_element(param.Choices.begin(), param.Choices.end(),
                                        [](const TParamChoice& x, const TParamChoice& y) { return x.Value < y.Value; });
    return {double(lo->Value), double(hi->Value)};
  }
  if (param.HasRange) return {param.Min, param.Max};
  return {};
}

// The scale must be positive and divide 1000000 exactly, otherwise the result is 0; for example,
// 300 fails. Scale 100 passes a unit of 10000 to RoundedUnits, and scale 1000 passes 1000.
std::int64_t ToControlUnits(double value, int scale) {
  if (scale <= 0 || 1000000 % scale != 0) return 0;
  return RoundedUnits(value, 1000000 / scale);
}

// Both ends are converted with the slider's own scale. A parameter whose SliderScale is 0 gets
// 0..0, which holds for the post count, since it has only an entry.
TControlRange SliderRange(const TBuildingParam& param, const TBTLBuilding& b) {
  TParamRange r = ParamRange(param, b);
  return {ToControlUnits(r.Min, param.SliderScale), ToControlUnits(r.Max, param.SliderScale)};
}

// Bit (type - 1) of Types says whether the type is offered: SemiDetached tests bit 0 (value 1),
// Freestanding bit 1 (value 2), and Modular bit 2 (value 4).
bool ParamOffered(const TBuildingParam& param, TBuildingType type) {
  return (param.Types & (1u << (static_cast<unsigned>(type) - 1))) != 0;
}

// Defaults go through SetParamValue, not the writers, so every field takes exactly the table's
// value and no ties are applied; AutoPosts at 1, for example, does not clear the shifts. Every
// entry of a per-post array gets the same default, derived fields get theirs too (SideOverhang
// 250), and text fields without DefaultText, such as Name, keep their value.
void SetParamDefaults(TBuildingFields& b) {
  for (const TBuildingParam& p : kParams) {
    if (IsTextParam(p)) {
      if (p.DefaultText) SetParamText(b, p, p.DefaultText);
      continue;
    }
    for (int i = 0; i < ParamSize(p); ++i) SetParamValue(b, p, p.Default, i);
  }
  // BeamMarks has no entry in the table, so it is emptied here separately.
  b.BeamMarks.clear();
}

}  // namespace quintrel
