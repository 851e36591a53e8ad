// Design links: a short comma-separated description of a design, given on
// the command line behind "quintrel:", applied to a design.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/DesignDocument.h"

namespace quintrel {

// Applies the text behind "quintrel:": the first item names the model and
// the further items set fields. The carport regenerates and the roof colour
// follows the covering afterwards.
void ApplyDesignLink(std::string_view text, TDesignDocument& design);
// Its first part: the model and the items written into the design's fields,
// before the roof tints follow and the carport regenerates. Returns the
// add-on choices ("A") when the link has them: they apply only once a
// regeneration has declared the slots.
std::optional<std::string> ApplyDesignLinkFields(std::string_view text, TDesignDocument& design);

}  // namespace quintrel
