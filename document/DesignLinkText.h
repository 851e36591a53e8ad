// The design link of a design: the text that gives the same design again
// when applied to the start-up design (see ApplyDesignLink).
#pragma once

#include <string>

#include "document/DesignDocument.h"

namespace quintrel {

// The longest link a design gives, and the most items after the model.
inline constexpr std::size_t kMaxLinkLength = 2000;
inline constexpr int kMaxLinkItems = 29;

// "quintrel:" and comma-separated items, ASCII without blanks. The items an
// older reader knows come first (model, sizes in centimetres, roof, gutters,
// colours by code, scenery, camera), the exact values after them.
std::string DesignLinkText(const TDesignDocument& design);

}  // namespace quintrel
