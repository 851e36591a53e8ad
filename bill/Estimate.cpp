// Pricing the bill line by line.
#include "bill/Estimate.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"

namespace quintrel {

// std::round takes halves away from zero, in hundredths.
double RoundedMoney(double amount) { return std::round(amount * 100) / 100; }

TBillItem MountingItem(TMounting mounting) {
  TBillItem item;
  item.Part = FromUtf8(mounting == TMounting::Own ? "Montaż własny" : "Montaż Velmora");
  item.Count = 1;
  item.Unit = TBillUnit::Piece;
  item.Quantity = 1;
  item.Group = TPriceGroup::Mounting;
  item.PriceKey = mounting == TMounting::Own ? "own" : "firm";
  return item;
}

// The lines are the bill's items followed by the mounting even without a list, so quantities can
// be shown unpriced.
TEstimate MakeEstimate(const TBill& bill, TMounting mounting, const TPriceList* list) {
  TEstimate estimate;
  estimate.TimberM3 = bill.TimberM3;
  estimate.CoveringM2 = bill.CoveringM2;
  estimate.GutterM = bill.GutterM;
  estimate.HasList = list != nullptr;
  for (const TBillItem& item : bill.Items) estimate.Lines.push_back({item, std::nullopt, std::nullopt});
  estimate.Lines.push_back({MountingItem(mounting), std::nullopt, std::nullopt});
  if (list == nullptr) return estimate;

  estimate.Currency = list->Currency;
  estimate.TaxRate = list->TaxRate;
  double net = 0;
  for (TEstimateLine& line : estimate.Lines) {
    line.UnitPrice = list->Find(line.Item.Group, line.Item.PriceKey);
    if (!line.UnitPrice) {
      // Each missing key is recorded once, in line order; the line keeps no unit price or amount.
      if (std::find(estimate.Missing.begin(), estimate.Missing.end(), line.Item.PriceKey) == estimate.Missing.end())
        estimate.Missing.push_back(line.Item.PriceKey);
      continue;
    }
    // For example 12.5 per metre times 6.213 m is 77.6625, stored as 77.66.
    line.Price = RoundedMoney(*line.UnitPrice * line.Item.Quantity);
    net += *line.Price;
  }
  // A sum without some of its lines would look like a price and be none.
  if (!estimate.Missing.empty()) return estimate;
  // Net sums the rounded line amounts; tax is taken from that sum at the list's rate (1000 at 23
  // gives 230) and gross adds the two rounded values, 1230.
  estimate.Net = RoundedMoney(net);
  estimate.Tax = RoundedMoney(net * list->TaxRate / 100);
  estimate.Gross = RoundedMoney(*estimate.Net + *estimate.Tax);
  return estimate;
}

}  // namespace quintrel
