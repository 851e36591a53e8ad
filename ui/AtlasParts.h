// The toolkit's own pictures in the interface atlas, read from the asset
// tables by name so that the drawing and the generated pictures share one
// source of rectangles.
#pragma once

#include <span>
#include <string_view>

#include "assets/AtlasLayout.h"

namespace quintrel {

// The rectangle of part `name` in `parts`; a failed lookup is a programming
// error and stops compilation where it is evaluated at compile time.
constexpr assets::Rect AtlasPartRect(std::span<const assets::AtlasPart> parts, std::string_view name) {
  for (const assets::AtlasPart& part : parts)
    if (part.name == name) return part.rect;
  throw "no such atlas part";  // not constant: names the mistake at compile time
}

inline constexpr assets::Rect kCheckBoxPicture = AtlasPartRect(assets::kMainAtlasParts, "CheckBox");
inline constexpr assets::Rect kCheckBoxCheckedPicture = AtlasPartRect(assets::kMainAtlasParts, "CheckBoxChecked");
inline constexpr assets::Rect kRadioButtonPicture = AtlasPartRect(assets::kMainAtlasParts, "RadioButton");
inline constexpr assets::Rect kRadioButtonCheckedPicture = AtlasPartRect(assets::kMainAtlasParts, "RadioButtonChecked");
inline constexpr assets::Rect kSelectionBackgroundPicture =
    AtlasPartRect(assets::kMainAtlasParts, "SelectionBackground");
inline constexpr assets::Rect kEditMarkerPicture = AtlasPartRect(assets::kMainAtlasParts, "EditMarker");
inline constexpr assets::Rect kSliderKnobPicture = AtlasPartRect(assets::kMainAtlasParts, "SliderKnob");

}  // namespace quintrel
