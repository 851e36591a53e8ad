// Design links: the items of a link and what each sets.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Text.h"
#include "document/DesignLink.h"
#include "document/LinkValues.h"
#include "document/RoofTints.h"
#include "model/BuildingParams.h"
#include "model/ColorSlots.h"
#include "model/RailingManager.h"

namespace quintrel {
namespace {

// The model codes a link's first item may carry, tried in this order.
struct TLinkModel {
  const char* Code;
  TBuildingType Type;
  std::uint8_t Model2;
  std::uint8_t Model3;
  bool Arched;
};
constexpr TLinkModel kLinkModels[] = {
    {"P1", TBuildingType::SemiDetached, 0, 0, false}, {"P2", TBuildingType::SemiDetached, 1, 0, false},
    {"P3", TBuildingType::SemiDetached, 0, 1, false}, {"W3", TBuildingType::Freestanding, 0, 0, true},
    {"W4", TBuildingType::Freestanding, 1, 0, true},  {"M5", TBuildingType::Modular, 0, 0, true},
    {"M6", TBuildingType::Modular, 1, 0, true},
    // The third variants of the other two types, which the first links
    // could not name.
    {"W5", TBuildingType::Freestanding, 0, 1, true},  {"M7", TBuildingType::Modular, 0, 1, true},
};

// Items after the first that a link may carry.
constexpr int kLastItem = 30;

// Links are typed by hand: only ASCII letters change case.
std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& ch : out)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return out;
}

// Spaces and control characters go from both ends.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

// A whole number with an optional sign and nothing else, within 32 bits.
bool ParseWhole(std::string_view text, std::int64_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  std::int64_t result = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    result = result * 10 + (text[i] - '0');
    if (result > std::numeric_limits<std::int32_t>::max() + std::int64_t{1}) return false;
  }
  value = negative ? -result : result;
  return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// A length in centimetres: only values above 0 count, and the carport takes
// it within the range its pages allow, so that a typed link can't ask the
// generators for a carport they were never made for. False when the value
// is not taken.
bool SetLength(TBTLShed& shed, const char* field, std::string_view value) {
  std::int64_t centimetres = 0;
  if (!ParseWhole(value, centimetres) || centimetres <= 0) return false;
  const TBuildingParam* param = FindParam(field);
  if (!param) return false;
  double metres = static_cast<double>(centimetres) / 100.0;
  if (HasParamRange(*param)) {
    const TParamRange range = ParamRange(*param, shed);
    metres = std::clamp(metres, range.Min, range.Max);
  }
  SetParamValue(shed, *param, metres);
  return true;
}

// "S1" .. "S10": the post's number, else 0.
int PostShiftKey(std::string_view key) {
  for (int post = 1; post <= TBTLBuilding::ArrayCount; ++post)
    if (key.size() > 1 && key[0] == 'S' && key.substr(1) == std::to_string(post)) return post;
  return 0;
}

void SetColor(TDesignDocument& design, std::string_view slotKey, std::string_view name) {
  // A name the catalogue lacks leaves the part's colour as it is.
  if (TBTLColor* color = design.Catalog().FindColor(name)) design.Colors().SetSlot(slotKey, color);
}

// The roof tint by its name or number. Later matches override earlier ones;
// the number 3 means the darker tint of the current covering.
void SetRoofTint(TDesignDocument& design, const std::string& value) {
  TBTLShed& shed = design.Shed();
  const char* tint = nullptr;
  if (value == "OPAL" || value == "BIALY" || value == "1") tint = "Opal-bia\xB3y";  // Opal-biały
  if (value == "BEZBARWNY" || value == "2") tint = "Brak/bezbarwny";
  if (value == "DYMNY" || (value == "3" && shed.Covering == 1)) tint = "Dymny br\xB9z";  // Dymny brąz
  if (value == "DYMIONY" || (value == "3" && shed.Covering == 0)) tint = "Dymiony";
  if (value == "BURSZTYN" || (value == "3" && shed.Covering == 0)) {
    shed.Covering = 0;
    tint = "Bursztynowy";
  }
  if (tint) SetColor(design, "RoofTop", tint);
}

// A camera value within what the camera can reach: a typed link must not
// take the eye where no frame shows the carport.
void SetCamera(double& field, std::string_view value, double lowest, double highest) {
  const double number = ParseNumber(value, std::numeric_limits<double>::quiet_NaN());
  if (std::isfinite(number)) field = std::clamp(number, lowest, highest);
}

// Any heading can be reached by turning; whole turns are left out.
void SetCameraAngle(double& field, std::string_view value) {
  const double number = ParseNumber(value, std::numeric_limits<double>::quiet_NaN());
  if (std::isfinite(number)) field = std::fmod(number, 360.0);
}


// --- Items that carry a design exactly ("P", "C", "A", "SITE"); a reader
// without them skips them as unknown keys.

// The parameter of that name in any letter case, or null.
const TBuildingParam* FindParamAnyCase(std::string_view name) {
  for (const TBuildingParam& param : BuildingParams())
    if (Upper(param.Name) == name) return &param;
  return nullptr;
}

// Fields whose controls' range follows other fields may lie outside it in a
// sound design (a link that set only the width keeps the wall offset the
// model had), so a link holds them only within what the generators take.
struct TLooseRange {
  const char* Name;
  double Min, Max;
};
constexpr TLooseRange kLooseRanges[] = {
    {"WallOffset", -20.0, 20.0},
    {"PostCount", 2, TBuildingFields::ArrayCount},
};

const TLooseRange* FindLooseRange(std::string_view name) {
  for (const TLooseRange& range : kLooseRanges)
    if (name == range.Name) return &range;
  return nullptr;
}

// "NAME:value;NAME:v1/v2/..": fields as they are, without ties; an entry
// that does not read changes nothing. Afterwards every bounded field is
// held within the range of the parameter table (see kLooseRanges for the
// ranges that follow other fields), so a typed link can't ask the
// generators for a carport they were never made for.
void SetBuildingFields(TBTLShed& shed, std::string_view value) {
  for (const std::string_view entry : SplitAt(value, ';')) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) continue;
    const TBuildingParam* param = FindParamAnyCase(entry.substr(0, colon));
    if (!param || param->Derived || IsTextParam(*param)) continue;
    const std::vector<std::string_view> numbers = SplitAt(entry.substr(colon + 1), '/');
    if (static_cast<int>(numbers.size()) > ParamSize(*param)) continue;
    std::vector<double> values(static_cast<std::size_t>(ParamSize(*param)), 0.0);
    bool read = true;
    for (std::size_t i = 0; i < numbers.size(); ++i) read = read && ParseExactNumber(numbers[i], values[i]);
    if (!read) continue;
    for (std::size_t i = 0; i < values.size(); ++i) SetParamValue(shed, *param, values[i], static_cast<int>(i));
  }
  for (const TBuildingParam& param : BuildingParams()) {
    if (param.Derived || IsTextParam(param) || !HasParamRange(param)) continue;
    TParamRange range = ParamRange(param, shed);
    if (param.DynamicRange) {
      const TLooseRange* loose = FindLooseRange(param.Name);
      if (!loose) continue;
      range = {loose->Min, loose->Max};
    }
    for (int i = 0; i < ParamSize(param); ++i) {
      const double v = ParamValue(shed, param, i);
      const double held = std::clamp(v, range.Min, range.Max);
      if (held != v) SetParamValue(shed, param, held, i);
    }
  }
}

// "roof;beams;flashing;guttering;sides", each the stored name percent-encoded
// (empty: no colour). A name the catalogue lacks leaves that colour.
void SetColorChoices(TDesignDocument& design, std::string_view raw) {
  const std::vector<std::string_view> names = SplitAt(raw, ';');
  static constexpr int kSlots[] = {kRoofTopSlot, kBeamsSlot, kFlashingSlot, kGutteringSlot, kSidesSlot};
  if (names.size() != std::size(kSlots)) return;
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string name;
    if (!PercentDecoded(names[i], name)) continue;
    if (name.empty()) {
      design.Colors().Slot(kSlots[i])->Current = nullptr;
    } else if (TBTLColor* color = design.Catalog().FindStoredColor(name)) {
      design.Colors().Slot(kSlots[i])->Current = color;
    }
  }
}

// "style;angle;slots": applied after the regeneration has declared the
// slots, one character per slot in declaration order (a digit: that add-on,
// off; a letter from 'A': that add-on, on). Slots beyond the text keep their
// choice; a text that does not read changes nothing.
void ApplyAddOns(TBTLShed& shed, std::string_view value) {
  if (!shed.AddOns) return;
  const std::vector<std::string_view> parts = SplitAt(value, ';');
  if (parts.size() != 3) return;
  std::int64_t style = 0;
  double angle = 0;
  if (!ParseWhole(parts[0], style) || !ParseExactNumber(parts[1], angle) || angle < 0 || angle > 90) return;
  TAddOnChoices choices = shed.AddOns->Choices();
  choices.RailingStyle = static_cast<int>(style);
  choices.BlindsAngle = angle;
  const std::string_view codes = parts[2];
  constexpr int kLastCode = static_cast<int>(TAddOnCode::RearBeam);
  for (std::size_t i = 0; i < codes.size() && i < choices.Slots.size(); ++i) {
    const char ch = codes[i];
    TRailingRecord& slot = choices.Slots[i];
    if (ch >= '0' && ch <= '0' + kLastCode) {
      slot.Code = static_cast<TAddOnCode>(ch - '0');
      slot.Active = 0;
    } else if (ch >= 'A' && ch <= 'A' + kLastCode) {
      slot.Code = static_cast<TAddOnCode>(ch - 'A');
      slot.Active = 1;
    }
  }
  shed.AddOns->Restore(choices);
}

// "latitude;longitude;timeZone;dateTime;azimuth;pavement;city": each value
// that reads and lies within its range is taken.
void SetSite(TDesignDocument& design, std::string_view raw) {
  const std::vector<std::string_view> parts = SplitAt(raw, ';');
  if (parts.size() != 7) return;
  TSiteValues& site = design.Site;
  double number = 0;
  std::int64_t whole = 0;
  if (ParseExactNumber(parts[0], number) && number >= -90 && number <= 90) site.latitude = number;
  if (ParseExactNumber(parts[1], number) && number >= -180 && number <= 180) site.longitude = number;
  if (ParseWhole(parts[2], whole) && whole >= -14 && whole <= 14) site.timeZone = static_cast<std::int32_t>(whole);
  if (ParseExactNumber(parts[3], number) && number >= kFirstDayNumber && number < kLastDayNumber + 1)
    site.SetDateTime(number);
  if (ParseExactNumber(parts[4], number) && number >= kAzimuthSliderMin && number <= kAzimuthSliderMax)
    site.azimuth = number;
  if (parts[5] == "0" || parts[5] == "1") design.View.ShowPavement = parts[5] == "1";
  std::string city;
  if (PercentDecoded(parts[6], city) && city.size() <= 200) site.cityName = city;
}

void ApplyItem(TDesignDocument& design, const std::string& key, const std::string& value, std::string_view raw,
               std::optional<std::string>& addOns) {
  TBTLShed& shed = design.Shed();
  TViewState& view = design.View;
  if (key == "W") return (void)SetLength(shed, "Width", value);
  if (key == "L") {
    // As the length slider does: the post count follows the new length.
    if (SetLength(shed, "Length", value)) {
      shed.TwoPostDefault = 0;
      shed.AutoPosts = 1;
    }
    return;
  }
  if (key == "H") return (void)SetLength(shed, "Height", value);
  if (key == "H2") return (void)SetLength(shed, "Height2", value);
  if (key == "D") {
    if (value == "1") shed.Covering = 0;
    if (value == "2") shed.Covering = 1;
    if (value == "3") shed.Covering = 2;
    return;
  }
  if (key == "PROSTA") {
    if (value == "1") shed.Arched = shed.Wavy = 0;
    return;
  }
  if (key == "KSZTALTS") {
    if (value == "1") shed.Arched = shed.Wavy = 1;
    return;
  }
  const bool on = value == "1";
  // The gutter and wall-post switches keep their ties as on the pages: the
  // front gutter carries the side gutters with it, a side gutter the front
  // one, and the wall-post switch every wall post.
  if (key == "R") return shed.SetGuttering(on);
  if (key == "RL") return shed.SetGutterLeft(on);
  if (key == "RP") return shed.SetGutterRight(on);
  if (key == "SLUPKI") return shed.SetPostsByWall(on);
  if (const int post = PostShiftKey(key)) {
    std::int64_t hundredths = 0;
    if (ParseWhole(value, hundredths) && hundredths >= -100 && hundredths <= 100)
      shed.PostShift[post - 1] = static_cast<double>(hundredths) / 100.0;
    return;
  }
  if (key == "WYMIARY") {
    view.dimensionsShown = on;
    return;
  }
  if (key == "CIEN") {
    design.Site.shadow = on;
    return;
  }
  if (key == "TLO") {
    if (value == "0" || value == "1") view.PanoramaMode = value[0] - '0';
    return;
  }
  if (key == "ZIEMIA") {
    if (value == "0" || value == "1" || value == "2") view.GroundKind = value[0] - '0';
    return;
  }
  if (key == "FULLSCREEN") {
    view.FullWindow = 1;
    return;
  }
  if (key == "KK") return SetColor(design, "Beams", value);
  if (key == "KR") return SetColor(design, "Guttering", value);
  if (key == "KD") return SetRoofTint(design, value);
  if (key == "P") return SetBuildingFields(shed, value);
  if (key == "C") return SetColorChoices(design, raw);
  if (key == "SITE") return SetSite(design, raw);
  if (key == "A") {
    addOns = value;
    return;
  }
  // The eye stays between the wheel's nearest and farthest distance from
  // the point looked at, and no farther than that from it on any axis.
  constexpr double kFar = kMaxViewDistance;
  if (key == "CAM.X") return SetCamera(view.PanX, value, -kFar, kFar);
  if (key == "CAM.Y") return SetCamera(view.PanY, value, -kFar, kFar);
  if (key == "CAM.ZOOM") return SetCamera(view.Distance, value, kMinViewDistance, kFar);
  if (key == "CAM.ANGLE") return SetCameraAngle(view.RigAngle, value);
  if (key == "CAM.CZ") return SetCamera(view.EyeHeight, value, -kFar, kFar);
}

}  // namespace

std::optional<std::string> ApplyDesignLinkFields(std::string_view text, TDesignDocument& design) {
  TBTLShed& shed = design.Shed();

  // The model is chosen as on the type page: the variant bytes first, then
  // the type change with reset, so the defaults are the chosen model's.
  const std::string first = Upper(Field(text, ',', 0));
  for (const TLinkModel& model : kLinkModels) {
    if (first.find(model.Code) == std::string::npos) continue;
    shed.Model2 = model.Model2;
    shed.Model3 = model.Model3;
    if (model.Arched) shed.Arched = 1;
    shed.SetType(TypeCodeOf(model.Type), {.Fields = TypeFields::Reset, .Model3 = model.Model3 != 0});
    break;
  }

  std::optional<std::string> addOns;
  for (int n = 1; n < kLastItem; ++n) {
    // Keys and most values are read in capitals; names keep their letters.
    const std::string field = Field(text, ',', n);
    const std::string_view raw = Trim(field);
    const std::string item = Upper(raw);
    if (item.empty()) break;
    const std::size_t equals = item.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == item.size()) continue;
    ApplyItem(design, item.substr(0, equals), item.substr(equals + 1), raw.substr(equals + 1), addOns);
  }
  return addOns;
}

void ApplyDesignLink(std::string_view text, TDesignDocument& design) {
  const std::optional<std::string> addOns = ApplyDesignLinkFields(text, design);
  TBTLShed& shed = design.Shed();
  AlignRoofTints(design.Catalog(), design.Colors(), shed.Covering);
  shed.Regenerate();
  // The add-on slots exist once the carport has been regenerated with its
  // final fields; their choices then need one more regeneration.
  if (addOns && shed.AddOns) {
    ApplyAddOns(shed, *addOns);
    shed.Regenerate();
  }
}

}  // namespace quintrel
