// Fuzz target: the firm's price list (a file or an answer from the web) on
// any bytes: it is used whole or refused with a reason, never half read.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "bill/PriceList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const quintrel::TPriceListResult result = quintrel::ParsePriceList(bytes);
  // A list without a problem, a problem without a list, always with its reason.
  if (result.List.has_value() == (result.Problem != quintrel::TPriceListProblem::None)) __builtin_trap();
  if (!result.List && result.Detail.empty()) __builtin_trap();
  if (result.List) {
    if (!(result.List->TaxRate >= 0 && result.List->TaxRate <= 100) || result.List->Currency.empty()) __builtin_trap();
    for (const auto& group : result.List->Prices)
      for (const auto& [key, price] : group)
        if (!std::isfinite(price) || price < 0) __builtin_trap();
  }
  return 0;
}
