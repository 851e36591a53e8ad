// Where the price list comes from: the setting "price_list", a local file or
// an https address, read with a size cap (and fetched with a time limit and
// the server's certificate checked).
#pragma once

#include <atomic>
#include <string>

#include "bill/PriceList.h"

namespace quintrel {

// The setting "price_list"; empty when none is set.
std::string PriceListLocation();

struct TFetchLimits {
  long ConnectSeconds = 10;
  // The whole transfer, answer included.
  long TotalSeconds = 20;
};

// Reads the list at `location`: an address beginning with "https://" is
// fetched (redirects only to https, at most 3), anything else with "://" is
// refused as unreachable, any other text is a file path. An empty location
// gives no list and no problem. `cancel`, when given and set, ends a fetch
// early (the program closing while it runs).
TPriceListResult LoadPriceList(const std::string& location, const TFetchLimits& limits = {},
                               const std::atomic<bool>* cancel = nullptr);

}  // namespace quintrel
