// The value entry: which texts each requesting button gives the dialog, and
// what acceptance of a typed number writes into the carport.
#include "designtool/ValueEntry.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "core/Messages.h"
#include "core/Rounding.h"
#include "designtool/DesignTool.h"
#include "designtool/ToolPages.h"
#include "i18n/Localisation.h"
#include "i18n/ReasonText.h"
#include "model/BuildingParams.h"
#include "ui/GLLayout.h"

namespace quintrel {
namespace {

// How a requester's number is typed and kept.
enum class TEntryKind : std::uint8_t {
  Millimetres,  // centimetres typed, a millimetre slider, metres stored
  Centimetres,  // centimetres typed, a centimetre slider, metres stored
  PostCount,
  ModuleCount,
};

struct TRequester {
  const char* Button;
  const char* Param;  // the field, with its page, slider and label
  const char* Word;   // the dialog's label before the unit or range (Polish)
  TEntryKind Kind;
  bool NeedsPost;  // works on the post selected on the "Beams" page
};

// clang-format off
constexpr TRequester kRequesters[] = {
    {"BWidth", "Width", "Szeroko\x9C\xE6", TEntryKind::Millimetres, false},  // Szerokość
    {"BLength", "Length", "D\xB3ugo\x9C\xE6", TEntryKind::Millimetres, false},  // Długość
    {"BHeight", "Height", "Wysoko\x9C\xE6", TEntryKind::Millimetres, false},  // Wysokość
    {"BHeight2", "Height2", "Wysoko\x9C\xE6 (od \x9C" "ciany)", TEntryKind::Millimetres, false},  // Wysokość (od ściany)
    {"BMovement", "PostShift", "Przesuni\xEA" "cie", TEntryKind::Centimetres, true},  // Przesunięcie
    {"BMovement2", "WallOffset", "Przesuni\xEA" "cie", TEntryKind::Centimetres, true},
    {"BMovement3", "RearOffset", "Przesuni\xEA" "cie", TEntryKind::Centimetres, true},
    {"BWingWidth", "WingWidth", "Szeroko\x9C\xE6", TEntryKind::Centimetres, false},
    {"CntColumnValue", "PostCount", "Ilo\x9C\xE6", TEntryKind::PostCount, true},  // Ilość
    {"NMods", "ModuleCount", "Ilo\x9C\xE6 modu\xB3\xF3w", TEntryKind::ModuleCount, false},  // Ilość modułów
};
// clang-format on

constexpr std::string_view kValueCaption = "Wprowad\x9F warto\x9C\xE6";  // Wprowadź wartość
constexpr std::string_view kCountCaption = "Wprowad\x9F ilo\x9C\xE6";    // Wprowadź ilość
constexpr int kMinimumCount = 2;

const TRequester* FindRequester(std::string_view button) {
  for (const TRequester& r : kRequesters)
    if (button == r.Button) return &r;
  return nullptr;
}

// Millimetres per centimetre typed.
int TypedScale(TEntryKind kind) { return kind == TEntryKind::Millimetres ? 10 : 1; }

// Control units per metre of the field.
int SliderScale(TEntryKind kind) { return kind == TEntryKind::Millimetres ? 1000 : 100; }

}  // namespace

bool ParseTypedInteger(const std::string& text, int& value) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  // from_chars takes a minus but no plus.
  if (begin < end && text[begin] == '+' && (end - begin < 2 || text[begin + 1] != '-')) ++begin;
  if (begin == end) return false;
  int parsed = 0;
  const auto [stop, error] = std::from_chars(text.data() + begin, text.data() + end, parsed);
  if (error != std::errc() || stop != text.data() + end) return false;
  value = parsed;
  return true;
}

std::string InvalidIntegerMessage(const std::string& text) { return "'" + text + "' is not a valid integer value"; }

void TValueEntry::Open(const TGLButton& button) {
  if (button.Name == "CntColumnValue")
    OpenPostCountDialog(button);
  else if (button.Name == "NMods")
    OpenModuleCountDialog(button);
  else if (!button.Name.empty() && button.Name[0] == 'B')
    OpenValueDialog(button);
}

bool TValueEntry::OpenValueDialog(const TGLButton& button) {
  TBTLShed& building = tool_.document.Shed();
  // Typed dimensions and shifts go without the additional beams, whether or
  // not the typed value is then accepted.
  building.SetAddBeams(false);
  SetCheckedIn(tool_.FindLayout("Beams"), "AddBeams", false);

  const TRequester* requester = FindRequester(button.Name);
  if (!requester || requester->Kind == TEntryKind::PostCount || requester->Kind == TEntryKind::ModuleCount)
    return false;
  if (requester->NeedsPost && tool_.selectedPost < 0) return false;
  const TBuildingParam* param = FindParam(requester->Param);
  if (!param) return false;
  const double metres = ParamValue(building, *param, FieldIndex(*param));
  Show(button.Name, {Translate(kValueCaption), Translate(requester->Word) + " [cm]",
                     std::to_string(ToControlUnits(metres, 100)), Translate("Akceptuj"), Translate("Anuluj")});
  return true;
}

void TValueEntry::OpenPostCountDialog(const TGLButton& button) {
  const TBTLShed& building = tool_.document.Shed();
  const std::string range =
      " [min:  " + std::to_string(kMinimumCount) + ", max: " + std::to_string(building.MaxPostCount()) + "]";
  Show(button.Name, {Translate(kCountCaption), Translate("Ilo\x9C\xE6") + range,  // Ilość
                     std::to_string(building.PostCount), Translate("Akceptuj"), Translate("Anuluj")});
}

void TValueEntry::OpenModuleCountDialog(const TGLButton& button) {
  Show(button.Name, {Translate(kCountCaption), Translate("Ilo\x9C\xE6 modu\xB3\xF3w"),  // Ilość modułów
                     std::to_string(tool_.document.Shed().ModuleCount), Translate("Akceptuj"), Translate("Anuluj")});
}

int TValueEntry::FieldIndex(const TBuildingParam& param) const {
  // The per-post shifts are the selected post's; a post beyond the arrays
  // has no entry, and the field then neither shows nor takes a value.
  return ParamSize(param) > 1 ? tool_.selectedPost : 0;
}

void TValueEntry::Show(const std::string& button, TValueEntryTexts texts) {
  requester_ = button;
  texts_ = std::move(texts);
  // The dialog does not wait: an accepted value is a step of its own.
  tool_.Host()->ShowValueEntry(texts_, [this](const std::string& typed) {
    const bool taken = AcceptValue(typed);
    if (taken) tool_.NoteStep();
    return taken;
  });
}

bool TValueEntry::AcceptValue(const std::string& typed) {
  int t = 0;
  if (!ParseTypedInteger(typed, t)) {
    ShowMessage(TranslateReason(InvalidIntegerMessage(typed), TextEncoding::Windows1250));
    return false;
  }
  const TRequester* requester = FindRequester(requester_);
  if (!requester) return false;
  if (requester->NeedsPost && tool_.selectedPost < 0) return false;
  TBTLShed& b = tool_.document.Shed();

  switch (requester->Kind) {
    case TEntryKind::Millimetres:
    case TEntryKind::Centimetres: {
      const TBuildingParam* param = FindParam(requester->Param);
      if (!param) return false;
      TGLLayout* page = tool_.FindLayout(param->Panel);
      TGLSlider* slider = page ? page->FindSlider(param->Slider) : nullptr;
      // The slider's limits as they are now (the wall offset's follow the
      // width); the parameter table's without a slider.
      const TControlRange table = SliderRange(*param, b);
      const std::int64_t low = slider ? slider->Min : table.Min;
      const std::int64_t high = slider ? slider->Max : table.Max;
      const std::int64_t v = std::clamp<std::int64_t>(static_cast<std::int64_t>(t) * TypedScale(requester->Kind), low,
                                                      std::max(low, high));
      const int scale = SliderScale(requester->Kind);
      SetParamValue(b, *param, RoundDecimals(static_cast<double>(v) / scale, 2), FieldIndex(*param));
      const std::string label = requester->Kind == TEntryKind::Millimetres ? DimensionLabel(v / 10)
                                                                           : ShiftLabel(v, requester_ == "BMovement");
      if (page) page->SetCaption(param->Label, label);
      if (slider) slider->SetValue(static_cast<int>(v), Notify::No);
      if (requester_ == "BWidth") {
        // A new width starts the wall offset, rear offset and wings again.
        b.RefreshSliders(true);
      } else if (requester_ == "BLength") {
        b.TwoPostDefault = 0;
        b.AutoPosts = 1;
      }
      break;
    }
    case TEntryKind::PostCount:
      b.EnterPostCount(t);
      tool_.ShowPostCount();
      break;
    case TEntryKind::ModuleCount:
      b.EnterModuleCount(t);
      break;
  }
  tool_.ApplyChange(TChange::MainStructure);
  if (requester_ == "BMovement") tool_.SelectPost(tool_.selectedPost);
  return true;
}

}  // namespace quintrel
