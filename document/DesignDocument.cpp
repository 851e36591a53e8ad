// The start-up design, and a design's inputs taken out and put back.
#include "document/DesignDocument.h"

#include "document/RoofTints.h"

namespace quintrel {
namespace {

TBTLColorCatalog& Filled(TBTLColorCatalog& catalog) {
  FillStandardCatalog(catalog);
  return catalog;
}

// The five slots of the colour menus and where their choice is kept.
struct TChoiceSlot {
  int Slot;
  std::string TColorChoices::*Choice;
};
constexpr TChoiceSlot kChoiceSlots[] = {
    {kRoofTopSlot, &TColorChoices::RoofTop},     {kBeamsSlot, &TColorChoices::Beams},
    {kFlashingSlot, &TColorChoices::Flashing},   {kGutteringSlot, &TColorChoices::Guttering},
    {kSidesSlot, &TColorChoices::Sides},
};

}  // namespace

TDesignDocument::TDesignDocument() : colors_(Filled(catalog_)), shed_("Shed", &colors_) {
  // What the design tool does last in its construction: the semi-detached
  // type with reset, the model bytes as the carport's constructor left them.
  shed_.SetType("T1", {.Fields = TypeFields::Reset});
  shed_.Regenerate();
}

TDesignDocument::TDesignDocument(const TDesignDocument& other) : TDesignDocument() { Restore(other.Inputs()); }

TDesignDocument& TDesignDocument::operator=(const TDesignDocument& other) {
  if (this != &other) Restore(other.Inputs());
  return *this;
}

TDesignDocument::~TDesignDocument() = default;

TDesignInputs TDesignDocument::Inputs() const {
  TDesignInputs inputs;
  inputs.Building = shed_.Fields();
  for (const TChoiceSlot& slot : kChoiceSlots)
    if (const TBTLColor* color = colors_.Slot(slot.Slot)->Current) inputs.Colors.*slot.Choice = StoredColorName(*color);
  if (shed_.AddOns) inputs.AddOns = shed_.AddOns->Choices();
  inputs.QuoteForm = QuoteForm;
  inputs.Site = Site;
  inputs.View = View;
  inputs.Photos = Photos.Inputs();
  return inputs;
}

void TDesignDocument::Restore(const TDesignInputs& inputs) {
  // The type change resets the add-ons and loads the model's defaults; the
  // fields that follow overwrite them.
  shed_.SetType(inputs.Building.TypeCode, {.Fields = TypeFields::Keep});
  shed_.Fields() = inputs.Building;
  for (const TChoiceSlot& slot : kChoiceSlots) {
    const std::string& name = inputs.Colors.*slot.Choice;
    colors_.Slot(slot.Slot)->Current = name.empty() ? nullptr : catalog_.FindStoredColor(name);
  }
  if (shed_.AddOns) shed_.AddOns->Restore(inputs.AddOns);
  QuoteForm = inputs.QuoteForm;
  Site = inputs.Site;
  View = inputs.View;
  Photos.Restore(inputs.Photos);
  AlignRoofTints(catalog_, colors_, shed_.Covering);
  shed_.Regenerate();
}

}  // namespace quintrel
