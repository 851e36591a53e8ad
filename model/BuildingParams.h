// The one table of building parameters: name, unit, default, range and the
// interface keys of every field. The pages, the project file and the quote
// all work from it, so a field's facts are stated once.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "model/Building.h"

namespace quintrel {

enum class TParamUnit : std::uint8_t {
  None,        // flags, counts, codes, texts
  Metre,
  Millimetre,
};

// Which construction types show a parameter's controls.
inline constexpr std::uint8_t kForT1 = 1;
inline constexpr std::uint8_t kForT2 = 2;
inline constexpr std::uint8_t kForT3 = 4;
inline constexpr std::uint8_t kForAllTypes = kForT1 | kForT2 | kForT3;

// One radio button of a field chosen by radios.
struct TParamChoice {
  const char* Control;
  std::int32_t Value;
  const char* Caption;  // null when the radio carries a picture only
};

struct TParamRange {
  double Min = 0;
  double Max = 0;
};

// Slider or entry limits in the control's own whole units.
struct TControlRange {
  std::int64_t Min = 0;
  std::int64_t Max = 0;
};

using TPostDoubles = double[TBuildingFields::ArrayCount];
using TPostBytes = std::uint8_t[TBuildingFields::ArrayCount];

using TParamField =
    std::variant<double TBuildingFields::*, std::int32_t TBuildingFields::*, std::uint8_t TBuildingFields::*,
                 std::string TBuildingFields::*, TPostDoubles TBuildingFields::*, TPostBytes TBuildingFields::*>;

struct TBuildingParam {
  const char* Name;  // the field's name, as the project file and quote know it
  TParamField Field;
  TParamUnit Unit = TParamUnit::None;
  double Default = 0;                 // numeric fields; every entry of an array
  const char* DefaultText = nullptr;  // text fields; null: given to the constructor
  bool Derived = false;               // set by the regeneration, never by the user

  // Range in model units; HasRange false: unbounded. A dynamic range, when
  // given, replaces Min and Max; radios give their values instead.
  bool HasRange = false;
  double Min = 0;
  double Max = 0;
  double Step = 0;
  TParamRange (*DynamicRange)(const TBTLBuilding&) = nullptr;

  // Control units per model unit: 1000 for millimetre sliders, 100 for
  // centimetre sliders and entries, 1 for counts; 0 without that control.
  int SliderScale = 0;
  int EntryScale = 0;

  // Interface keys; null where the field has no such control.
  const char* Panel = nullptr;
  const char* Slider = nullptr;
  const char* Label = nullptr;
  const char* Entry = nullptr;
  const char* Control = nullptr;  // check box
  const char* Caption = nullptr;  // Polish, through the translation table
  std::span<const TParamChoice> Choices{};
  std::uint8_t Types = kForAllTypes;

  // The writer that keeps the ties with other fields, where there are any.
  void (*Write)(TBTLBuilding& building, double value, int index) = nullptr;
};

// Every parameter, in the order the building declares its fields.
std::span<const TBuildingParam> BuildingParams();

// The parameter of that name, or null.
const TBuildingParam* FindParam(std::string_view name);

// Number of values: ArrayCount for the per-post arrays, else 1.
int ParamSize(const TBuildingParam& param);
bool IsTextParam(const TBuildingParam& param);

// A numeric field's value (entry `index` of an array); 0 for texts and for an
// index outside the field.
double ParamValue(const TBuildingFields& building, const TBuildingParam& param, int index = 0);
// Writes a numeric field as it is, keeping no ties: for readers that restore
// a whole design. Integers truncate toward zero and saturate; bytes keep 0 ..
// 255; an index outside the field or a text field changes nothing.
void SetParamValue(TBuildingFields& building, const TBuildingParam& param, double value, int index = 0);
// Writes as the interface does: through the tie-keeping writer if the field
// has one, else as SetParamValue.
void WriteParam(TBTLBuilding& building, const TBuildingParam& param, double value, int index = 0);

std::string ParamText(const TBuildingFields& building, const TBuildingParam& param);
void SetParamText(TBuildingFields& building, const TBuildingParam& param, std::string text);

// The range the field's controls allow now, in model units (radios: their
// smallest and largest value); {0, 0} for an unbounded field.
TParamRange ParamRange(const TBuildingParam& param, const TBTLBuilding& building);
bool HasParamRange(const TBuildingParam& param);

// A model value in control units (scale as in SliderScale), rounded to the
// nearest whole unit after whole micrometres, so 2.05 m is 205 cm exactly.
std::int64_t ToControlUnits(double value, int scale);
// The slider's limits, in its units.
TControlRange SliderRange(const TBuildingParam& param, const TBTLBuilding& building);

// True when the parameter's controls are shown for that type.
bool ParamOffered(const TBuildingParam& param, TBuildingType type);

// Every field to its default (the name only when the table gives one).
void SetParamDefaults(TBuildingFields& building);

}  // namespace quintrel
