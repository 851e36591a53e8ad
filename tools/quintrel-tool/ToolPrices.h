// The --prices option of the subcommands that price a design (bom, quote).
#pragma once

#include <optional>
#include <string>

#include "bill/PriceSource.h"
#include "core/Text.h"
#include "i18n/Localisation.h"
#include "tools/quintrel-tool/ToolCommands.h"

namespace quintrel {

// The list at `location` (a file or an https address), none when it is
// empty. False, with the reason (UTF-8) in the tool's language when one was
// chosen, else in the interface language the subcommand set, when the
// list gives no prices.
inline bool LoadToolPrices(const std::string& location, std::optional<TPriceList>& prices, std::string& error) {
  prices.reset();
  if (location.empty()) return true;
  TPriceListResult read = LoadPriceList(location);
  if (!read.List) {
    const std::string problem = PriceListProblemText(read.Problem);
    const std::string translated =
        ToolLanguageChosen() ? TranslateIn(ToolLanguage(), problem).value_or(problem) : Translate(problem);
    error = ToUtf8(translated) + " (" + read.Detail + ")";
    return false;
  }
  prices = std::move(read.List);
  return true;
}

}  // namespace quintrel
