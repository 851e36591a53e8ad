// Reading and checking the firm's price list.
#include "bill/PriceList.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/Text.h"

namespace quintrel {
namespace {

using nlohmann::json;

// No price in any currency comes near this; larger numbers are typing errors.
constexpr double kLargestPrice = 1e9;
constexpr std::size_t kLongestKey = 64;
constexpr std::size_t kLongestCurrency = 8;

struct TGroupRow {
  TPriceGroup Group;
  const char* Name;
  // The keys the bill asks for; empty: any key (the sections).
  std::initializer_list<const char*> Keys;
};

const TGroupRow kGroups[] = {
    {TPriceGroup::Sections, "sections", {}},
    {TPriceGroup::Coverings, "coverings", {"quick-click", "multiwall-10", "solid", "solid-8"}},
    {TPriceGroup::Fittings, "fittings", {"profile", "gutter", "flashing", "downpipe"}},
    {TPriceGroup::AddOns, "addOns", {"railing", "side-wall", "blinds", "wing", "top-beam", "pillar", "triangle"}},
    {TPriceGroup::Mounting, "mounting", {"own", "firm"}},
};

TPriceListResult Damaged(std::string detail) {
  TPriceListResult result;
  result.Problem = TPriceListProblem::Damaged;
  result.Detail = std::move(detail);
  return result;
}

bool PriceValue(const json& value, double& out) {
  if (!value.is_number()) return false;
  out = value.get<double>();
  return std::isfinite(out) && out >= 0 && out <= kLargestPrice;
}

// Printable, and shown the same after the trip through the interface's
// code page.
bool DisplayableText(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return false;
  return ToUtf8(FromUtf8(text)) == text;
}

}  // namespace

std::optional<double> TPriceList::Find(TPriceGroup group, std::string_view key) const {
  const auto& prices = Prices[static_cast<std::size_t>(group)];
  const auto found = prices.find(key);
  if (found == prices.end()) return std::nullopt;
  return found->second;
}

std::string_view PriceGroupName(TPriceGroup group) {
  for (const TGroupRow& row : kGroups)
    if (row.Group == group) return row.Name;
  return {};
}

TPriceListResult ParsePriceList(std::string_view bytes) {
  if (bytes.size() > kPriceListMaxBytes) {
    TPriceListResult result;
    result.Problem = TPriceListProblem::TooLarge;
    result.Detail = std::to_string(bytes.size()) + " > " + std::to_string(kPriceListMaxBytes) + " B";
    return result;
  }
  json document;
  try {
    document = json::parse(bytes.begin(), bytes.end());
  } catch (const json::parse_error& e) {
    return Damaged("JSON, byte " + std::to_string(e.byte));
  } catch (const json::out_of_range&) {
    // A number past what a double holds (1e400) is no parse error to the
    // library but must not end the program either.
    return Damaged("JSON, number");
  } catch (const json::exception&) {
    return Damaged("JSON");
  }
  if (!document.is_object()) return Damaged("JSON, {}");

  TPriceList list;
  bool hasCurrency = false, hasTax = false;
  for (const auto& [name, value] : document.items()) {
    if (name == "currency") {
      if (!value.is_string()) return Damaged("currency");
      list.Currency = value.get<std::string>();
      if (list.Currency.size() > kLongestCurrency || !DisplayableText(list.Currency)) return Damaged("currency");
      hasCurrency = true;
      continue;
    }
    if (name == "taxRate") {
      if (!value.is_number()) return Damaged("taxRate");
      list.TaxRate = value.get<double>();
      if (!std::isfinite(list.TaxRate) || list.TaxRate < 0 || list.TaxRate > 100) return Damaged("taxRate");
      hasTax = true;
      continue;
    }
    const TGroupRow* group = nullptr;
    for (const TGroupRow& row : kGroups)
      if (name == row.Name) group = &row;
    // The detail names the key; an empty one is shown as "" (an empty
    // detail would leave the customer without a reason).
    if (group == nullptr)
      return Damaged(name.empty() ? "\"\"" : name.size() > kLongestKey ? name.substr(0, kLongestKey) + "..." : name);
    if (!value.is_object()) return Damaged(name);
    auto& prices = list.Prices[static_cast<std::size_t>(group->Group)];
    for (const auto& [entryKey, price] : value.items()) {
      // A named copy: clang 14 cannot capture a structured binding.
      const std::string& key = entryKey;
      const std::string where = name + "." + (key.size() > kLongestKey ? key.substr(0, kLongestKey) + "..." : key);
      const bool known = group->Keys.size() == 0
                             ? !key.empty() && key.size() <= kLongestKey
                             : std::any_of(group->Keys.begin(), group->Keys.end(),
                                           [&key](const char* k) { return key == k; });
      double amount = 0;
      if (!known || !PriceValue(price, amount)) return Damaged(where);
      prices[key] = amount;
    }
  }
  if (!hasCurrency) return Damaged("currency");
  if (!hasTax) return Damaged("taxRate");
  TPriceListResult result;
  result.List = std::move(list);
  return result;
}

std::string PriceListProblemText(TPriceListProblem problem) {
  switch (problem) {
    case TPriceListProblem::None:
      return {};
    case TPriceListProblem::Unreadable:
      return FromUtf8("Nie można odczytać cennika");
    case TPriceListProblem::TooLarge:
      return FromUtf8("Cennik jest za duży");
    case TPriceListProblem::Damaged:
      return FromUtf8("Cennik jest uszkodzony");
    case TPriceListProblem::Unreachable:
      return FromUtf8("Cennik jest niedostępny");
  }
  return {};
}

}  // namespace quintrel
