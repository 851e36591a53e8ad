// The --prices option of the subcommands that price a design (bom, quote).
#pragma once

#include <optional>
#include <string>

#include "bill/PriceSource.h"
#include "core/Text.h"
#include "i18n/Localisation.h"

namespace quintrel {

// The list at `location` (a file or an https address), none when it is
// empty. False, with the reason in the interface language (UTF-8), when the
// list gives no prices.
inline bool LoadToolPrices(const std::string& location, std::optional<TPriceList>& prices, std::string& error) {
  prices.reset();
  if (location.empty()) return true;
  TPriceListResult read = LoadPriceList(location);
  if (!read.List) {
    error = ToUtf8(Translate(PriceListProblemText(read.Problem))) + " (" + read.Detail + ")";
    return false;
  }
  prices = std::move(read.List);
  return true;
}

}  // namespace quintrel
