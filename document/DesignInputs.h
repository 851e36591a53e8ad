// What a design is made of: every value the customer chooses (the building's
// fields and add-on choices, the colours, the site, the photos with their
// poses, the customer's data and the view) as plain values. Everything else
// a design holds (the generated geometry, the colour slots the solids read)
// is regenerated from these, so copying them is a cheap snapshot of a design
// and comparing them compares designs. Photos' pictures are shared, never
// copied (see TPhotoPicture).
#pragma once

#include <string>
#include <vector>

#include "core/ViewState.h"
#include "model/Building.h"
#include "model/RailingManager.h"
#include "quote/QuoteForm.h"
#include "site/Photo.h"
#include "site/SiteValues.h"

namespace quintrel {

// The colours of the five colour menus' slots, each by the name it is
// stored under (the Polish name); empty: the slot has no colour.
struct TColorChoices {
  std::string RoofTop;    // kRoofTopSlot
  std::string Beams;      // kBeamsSlot
  std::string Flashing;   // kFlashingSlot
  std::string Guttering;  // kGutteringSlot
  std::string Sides;      // kSidesSlot

  bool operator==(const TColorChoices&) const = default;
};

struct TDesignInputs {
  TBuildingFields Building;
  TColorChoices Colors;
  TAddOnChoices AddOns;
  TBTLQuoteForm QuoteForm;
  TSiteValues Site;
  TViewState View;
  std::vector<TPhotoInput> Photos;

  bool operator==(const TDesignInputs&) const = default;
};

}  // namespace quintrel
