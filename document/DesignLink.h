// Design links: a short comma-separated description of a design, given on
// the command line behind "quintrel:", applied to a design.
#pragma once

#include <string_view>

#include "document/DesignDocument.h"

namespace quintrel {

// Applies the text behind "quintrel:": the first item names the model and
// the further items set fields. The carport regenerates and the roof colour
// follows the covering afterwards.
void ApplyDesignLink(std::string_view text, TDesignDocument& design);
// Its first part: the model and the items written into the design's fields,
// before the roof tints follow and the carport regenerates.
void ApplyDesignLinkFields(std::string_view text, TDesignDocument& design);

}  // namespace quintrel
