// The add-on pages under which the customer switches add-ons place by place:
// which slots each page offers and which add-on a click there places.
#pragma once

#include <cstdint>
#include <string_view>

namespace quintrel {

// What a slot stands for in the carport (see TBTLRailing::Kind).
enum class TSlotKind : std::uint8_t {
  Gap = 1,       // between two posts, or across a module at a post
  Wing = 2,      // a side part at a post
  Triangle = 3,  // under the roof end of a cross frame
  TopBeam = 4,
  Pillar = 5,
  RearBeam = 6,  // one per wall-side post; carries the post handles only
};

// What is placed in a slot (see TBTLRailing::Code).
enum class TAddOnCode : std::uint8_t {
  Railing = 0,
  SideWall = 1,
  Blinds = 2,
  TopBeam = 3,
  Triangle = 4,
  Pillar = 5,
  RearBeam = 6,
};

// None: no page that switches slots is open, so pointer events on the model
// are not the add-on manager's.
enum class TAddOnPanel : std::uint8_t {
  None,
  Railings,      // "AddonsRailings"
  Sides,         // "AddonsSides"
  Blinds,        // "AddonsBlinds"
  SidesParts,    // "AddonsSidesParts"
  Pillar,        // "AddonsPillar"
  Triangles,     // "AddonsTriangles"
  TopBeam,       // "AddonsTopBeam"
  RearBeamsDim,  // "RearBeamsDim" of the "Dimensions" menu
};

// The page's name as the design tool knows it; "" for None.
const char* PanelName(TAddOnPanel panel);
// The page with that name; None for any name that switches no slots.
TAddOnPanel PanelFromName(std::string_view name);
// The kind of slot the page offers.
TSlotKind PanelKind(TAddOnPanel panel);
// The add-on a click with the page open places.
TAddOnCode PanelCode(TAddOnPanel panel);

}  // namespace quintrel
