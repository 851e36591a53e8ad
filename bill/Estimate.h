// The estimate: the bill's lines and the mounting priced from the firm's
// list, with net, tax and gross when every line has its price.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bill/BillOfMaterials.h"
#include "bill/PriceList.h"

namespace quintrel {

struct TEstimateLine {
  TBillItem Item;
  // Per unit of Item.Unit, and the line's amount (rounded to 0.01); none
  // without a list or without this line's key in it.
  std::optional<double> UnitPrice;
  std::optional<double> Price;
};

enum class TMounting { Own, Firm };

struct TEstimate {
  // The bill's lines, then the mounting (one piece).
  std::vector<TEstimateLine> Lines;
  double TimberM3 = 0;
  double CoveringM2 = 0;
  double GutterM = 0;
  // Only when a list was given and it prices every line.
  std::optional<double> Net;
  std::optional<double> Tax;
  std::optional<double> Gross;
  // The list's currency and tax rate; empty and 0 without a list.
  std::string Currency;
  double TaxRate = 0;
  // The price keys the list lacks, in line order, each once.
  std::vector<std::string> Missing;
  bool HasList = false;
};

// The mounting line: "Montaż własny" or "Montaż Velmora", priced as "own"
// or "firm".
TBillItem MountingItem(TMounting mounting);

// Prices the bill; `list` may be null (quantities only).
TEstimate MakeEstimate(const TBill& bill, TMounting mounting, const TPriceList* list);

// An amount rounded to whole hundredths.
double RoundedMoney(double amount);

}  // namespace quintrel
