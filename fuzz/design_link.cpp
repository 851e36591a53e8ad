// Fuzz target: any text applied as a design link to the start-up design.
// Only the link's own work is fuzzed: the model and items written into the
// design's fields and the roof tints that follow. The regeneration after it
// is the generators' (open_project reaches it); leaving it out makes a run
// thousands of times faster. Every run starts from the same design: the
// fields, colours, tints, view and site are put back before each input.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Messages.h"
#include "document/DesignLink.h"
#include "document/RoofTints.h"
#include "model/BuildingParams.h"

namespace {

using namespace quintrel;

// What a link may change, as the start-up design has it.
struct TStartState {
  explicit TStartState(TDesignDocument& d) : document(d) {
    for (const TBuildingParam& param : BuildingParams()) {
      texts.push_back(ParamText(d.Shed(), param));
      for (int i = 0; i < ParamSize(param); ++i) values.push_back(ParamValue(d.Shed(), param, i));
    }
    for (int slot = 0; slot < TBTLObject::kSlotCount; ++slot) slots.push_back(d.Colors().Slot(slot)->Current);
    for (int i = 0; i < d.Catalog().Count(); ++i) enabled.push_back(d.Catalog().Get(i)->Enabled);
    view = d.View;
    site = d.Site;
  }

  void Restore() {
    TBTLShed& shed = document.Shed();
    std::size_t text = 0, value = 0;
    for (const TBuildingParam& param : BuildingParams()) {
      if (IsTextParam(param)) SetParamText(shed, param, texts[text]);
      ++text;
      for (int i = 0; i < ParamSize(param); ++i) SetParamValue(shed, param, values[value++], i);
    }
    for (int slot = 0; slot < TBTLObject::kSlotCount; ++slot) document.Colors().Slot(slot)->Current = slots[slot];
    for (int i = 0; i < document.Catalog().Count(); ++i) document.Catalog().Get(i)->Enabled = enabled[i];
    document.View = view;
    document.Site = site;
  }

  TDesignDocument& document;
  std::vector<std::string> texts;
  std::vector<double> values;
  std::vector<TBTLColor*> slots;
  std::vector<std::uint8_t> enabled;
  TViewState view;
  TSiteValues site;
};

bool Within(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (SetMessageSink([](const std::string&) {}), true);
  (void)quiet;
  static TDesignDocument& document = *new TDesignDocument;
  static TStartState& start = *new TStartState(document);
  start.Restore();

  ApplyDesignLinkFields(std::string_view(reinterpret_cast<const char*>(data), size), document);
  AlignRoofTints(document.Catalog(), document.Colors(), document.Shed().Covering);

  // What a link writes stays within what the pages allow.
  const TBTLShed& shed = document.Shed();
  if (!Within(shed.Width, 2.0, 9.8) || !Within(shed.Length, 3.0, 18.0)) __builtin_trap();
  if (!Within(shed.Height, 1.8, 3.0) || !Within(shed.Height2, 2.5, 3.5)) __builtin_trap();
  if (!Within(shed.Covering, 0, 4)) __builtin_trap();
  for (double shift : shed.PostShift)
    if (!Within(shift, -1.0, 1.0)) __builtin_trap();
  const TViewState& view = document.View;
  for (double camera : {view.PanX, view.PanY, view.Distance, view.RigAngle, view.EyeHeight})
    if (!std::isfinite(camera)) __builtin_trap();
  if (!Within(view.PanoramaMode, 0, 1) || !Within(view.GroundKind, 0, 2)) __builtin_trap();
  // The roof always has a colour it may take.
  const TBTLColor* roof = document.Colors().GetSlot("RoofTop");
  if (roof == nullptr || !roof->Enabled) __builtin_trap();
  return 0;
}
