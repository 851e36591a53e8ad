// Writing a design as a link: the items older readers know, then the exact
// values in items they skip as unknown.
#include "document/DesignLinkText.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "document/LinkValues.h"
#include "model/BuildingParams.h"
#include "model/ColorSlots.h"
#include "model/RailingManager.h"

namespace quintrel {
namespace {

// A place name is cut to this many bytes in a link.
constexpr std::size_t kMaxCityBytes = 100;

class TItems {
 public:
  void Add(std::string_view key, std::string_view value) {
    text_ += ',';
    text_ += key;
    text_ += '=';
    text_ += value;
    ++count_;
  }
  int Count() const { return count_; }
  std::string& Text() { return text_; }

 private:
  std::string text_;
  int count_ = 0;
};

// Whole centimetres, as the "W", "L", "H" and "H2" items take them.
std::string Centimetres(double metres) { return std::to_string(ToControlUnits(metres, 100)); }

// A colour an older reader finds by code: a code of letters, digits and
// dashes that the catalogue resolves to this very colour.
std::string ColorCode(const TDesignDocument& design, int slot) {
  const TBTLColor* color = design.Colors().Slot(slot)->Current;
  if (!color || color->Code.empty()) return {};
  for (const char ch : color->Code)
    if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-')) return {};
  return design.Catalog().FindColor(color->Code) == color ? color->Code : std::string();
}

// The roof tint's word for "KD".
std::string RoofTintWord(const TDesignDocument& design) {
  const TBTLColor* color = design.Colors().Slot(kRoofTopSlot)->Current;
  if (!color) return {};
  struct TTint {
    const char* Name;
    const char* Word;
  };
  static constexpr TTint kTints[] = {
      {"Opal-bia\xB3y", "OPAL"},     {"Brak/bezbarwny", "BEZBARWNY"}, {"Dymny br\xB9z", "DYMNY"},
      {"Dymiony", "DYMIONY"},        {"Bursztynowy", "BURSZTYN"},
  };
  for (const TTint& tint : kTints)
    if (StoredColorName(*color) == tint.Name) return tint.Word;
  return {};
}

// "NAME:value" for every field the customer sets (not the type, which the
// model item carries, nor what the regeneration derives); per-post arrays
// as values joined by '/', without their trailing zeros.
std::string BuildingFieldsValue(const TBTLShed& shed) {
  std::string out;
  for (const TBuildingParam& param : BuildingParams()) {
    if (param.Derived || IsTextParam(param)) continue;
    int size = ParamSize(param);
    while (size > 1 && ParamValue(shed, param, size - 1) == 0) --size;
    if (!out.empty()) out += ';';
    out += param.Name;
    out += ':';
    for (int i = 0; i < size; ++i) {
      if (i > 0) out += '/';
      out += ExactNumber(ParamValue(shed, param, i));
    }
  }
  return out;
}

// Railing design, slat angle, then one character per slot in declaration
// order: the add-on code as a digit when the slot is off, as a letter ('A'
// for code 0) when it is on.
std::string AddOnsValue(const TBTLShed& shed) {
  if (!shed.AddOns) return {};
  const TAddOnChoices choices = shed.AddOns->Choices();
  std::string out = std::to_string(choices.RailingStyle) + ';' + ExactNumber(choices.BlindsAngle) + ';';
  for (const TRailingRecord& slot : choices.Slots) {
    const int code = static_cast<int>(slot.Code);
    out += static_cast<char>(slot.Active ? 'A' + code : '0' + code);
  }
  return out;
}

}  // namespace

std::string DesignLinkText(const TDesignDocument& design) {
  const TBTLShed& shed = design.Shed();
  const TViewState& view = design.View;
  const TSiteValues& site = design.Site;
  TItems items;

  // What older readers know.
  items.Add("W", Centimetres(shed.Width));
  items.Add("L", Centimetres(shed.Length));
  items.Add("H", Centimetres(shed.Height));
  items.Add("H2", Centimetres(shed.Height2));
  if (shed.Covering >= 0 && shed.Covering <= 2) items.Add("D", std::to_string(shed.Covering + 1));
  if (!shed.Arched && !shed.Wavy) items.Add("PROSTA", "1");
  if (shed.Arched && shed.Wavy) items.Add("KSZTALTS", "1");
  items.Add("R", shed.Guttering ? "1" : "0");
  items.Add("RL", shed.GutterLeft ? "1" : "0");
  items.Add("RP", shed.GutterRight ? "1" : "0");
  items.Add("SLUPKI", shed.PostsByWall ? "1" : "0");
  if (const std::string code = ColorCode(design, kBeamsSlot); !code.empty()) items.Add("KK", code);
  if (const std::string code = ColorCode(design, kGutteringSlot); !code.empty()) items.Add("KR", code);
  if (const std::string word = RoofTintWord(design); !word.empty()) items.Add("KD", word);
  items.Add("WYMIARY", view.dimensionsShown ? "1" : "0");
  items.Add("CIEN", site.shadow ? "1" : "0");
  if (view.PanoramaMode == 0 || view.PanoramaMode == 1) items.Add("TLO", std::to_string(view.PanoramaMode));
  if (view.GroundKind >= 0 && view.GroundKind <= 2) items.Add("ZIEMIA", std::to_string(view.GroundKind));
  items.Add("CAM.X", ExactNumber(view.PanX));
  items.Add("CAM.Y", ExactNumber(view.PanY));
  items.Add("CAM.ZOOM", ExactNumber(view.Distance));
  items.Add("CAM.ANGLE", ExactNumber(view.RigAngle));
  items.Add("CAM.CZ", ExactNumber(view.EyeHeight));

  // Post shifts for older readers, as far as the items leave room for the
  // exact values (which follow and override them).
  const int exactItems = shed.AddOns ? 4 : 3;
  for (int post = 0; post < TBuildingFields::ArrayCount && items.Count() + exactItems < kMaxLinkItems; ++post) {
    const std::int64_t hundredths = ToControlUnits(shed.PostShift[post], 100);
    if (hundredths != 0 && hundredths >= -100 && hundredths <= 100)
      items.Add("S" + std::to_string(post + 1), std::to_string(hundredths));
  }

  // Exact values, which older readers skip.
  items.Add("P", BuildingFieldsValue(shed));
  const TDesignInputs inputs = design.Inputs();
  const TColorChoices& colors = inputs.Colors;
  items.Add("C", PercentEncoded(colors.RoofTop) + ';' + PercentEncoded(colors.Beams) + ';' +
                     PercentEncoded(colors.Flashing) + ';' + PercentEncoded(colors.Guttering) + ';' +
                     PercentEncoded(colors.Sides));
  if (shed.AddOns) items.Add("A", AddOnsValue(shed));
  items.Add("SITE", ExactNumber(site.latitude) + ';' + ExactNumber(site.longitude) + ';' +
                        std::to_string(site.timeZone) + ';' + ExactNumber(site.dateTime) + ';' +
                        ExactNumber(site.azimuth) + ';' + std::to_string(view.ShowPavement) + ';' +
                        PercentEncoded(std::string_view(site.cityName).substr(0, kMaxCityBytes)));

  std::string link = "quintrel:" + shed.ModelCode() + items.Text();
  // Every design fits: the items are counted above, and the longest values
  // (the building fields, a city name of at most kMaxCityBytes) stay below
  // the length limit.
  if (items.Count() > kMaxLinkItems || link.size() > kMaxLinkLength) {
    std::fprintf(stderr, "design link out of bounds: %d items, %zu characters\n", items.Count(), link.size());
    std::abort();
  }
  return link;
}

}  // namespace quintrel
