// The firm's price list: a small JSON document (docs/price-list.md) read
// with the care of any outside input, and the reasons a list is not used.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "bill/BillOfMaterials.h"

namespace quintrel {

// A list larger than this is refused without being read further.
inline constexpr std::size_t kPriceListMaxBytes = 256 * 1024;

struct TPriceList {
  std::string Currency;  // UTF-8, as the list gives it
  double TaxRate = 0;    // percent
  // Prices by group (TPriceGroup order) and key: per metre of a section,
  // per square metre of a covering, per unit of a fitting (metre or piece,
  // as the bill lists it), per unit of an add-on, per mounting option.
  std::array<std::map<std::string, double, std::less<>>, 5> Prices;

  // The price of `key` in `group`, or none.
  std::optional<double> Find(TPriceGroup group, std::string_view key) const;
};

// Why no prices are shown.
enum class TPriceListProblem {
  None,         // a list was read, or none is set
  Unreadable,   // the file cannot be opened or read
  TooLarge,     // larger than kPriceListMaxBytes
  Damaged,      // not JSON, or not the format
  Unreachable,  // the address gave no list (no answer, an error status, not https)
};

struct TPriceListResult {
  std::optional<TPriceList> List;
  TPriceListProblem Problem = TPriceListProblem::None;
  // Where exactly, in no particular language: a path, a field, a position,
  // the transfer's error.
  std::string Detail;
};

// Parses and checks a list. Any fault makes the whole list unusable: a
// partly read list would price some parts and silently not others.
TPriceListResult ParsePriceList(std::string_view bytes);

// The Polish sentence (Windows-1250, a translation key) for a problem;
// empty for None.
std::string PriceListProblemText(TPriceListProblem problem);

// The group's name in the list: "sections", "coverings", "fittings",
// "addOns", "mounting".
std::string_view PriceGroupName(TPriceGroup group);

}  // namespace quintrel
