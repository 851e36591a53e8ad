// Texts of the bill and the estimate.
#include "bill/BillText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/Text.h"

namespace quintrel {

// Works in whole units so no locale-aware formatter is involved: the value is scaled by
// 10^decimals and rounded to the nearest integer, e.g. -3.456 with 2 decimals gives
// llround(-345.6) = -346, then whole 3 and part 46, so "-3.46".
std::string FixedText(double value, int decimals) {
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const std::int64_t units = std::llround(value * static_cast<double>(scale));
  // Whole and part come from the absolute value and the sign from units, so -0.05 (units -5, whole
  // 0, part 5) still prints as "-0.05".
  const std::int64_t whole = std::llabs(units) / scale, part = std::llabs(units) % scale;
  std::string text = (units < 0 ? "-" : "") + std::to_string(whole);
  if (decimals > 0) {
    std::string digits = std::to_string(part);
    // Pads the part with leading zeros to exactly `decimals` digits: part 5 with 2 decimals
    // becomes "05", giving "0.05".
    text += "." + std::string(static_cast<std::size_t>(decimals) - digits.size(), '0') + digits;
  }
  return text;
}

std::string PartText(const TBillItem& item, const TLabelFn& label) { return label(item.Part); }

std::string SectionLabel(const TBillItem& item, const TLabelFn& label) {
  if (item.Section.empty()) return {};
  // Only a section that is a name (a tint, a material) goes through `label`; dimensions such as
  // "12.0 x 12.0 cm" are printed as they are.
  return item.SectionIsName ? label(item.Section) : item.Section;
}

std::string PiecesText(const TBillItem& item, const TLabelFn& label) {
  // A line with no length of its own (triangles, mounting, where the bill sets 0) shows only its
  // count.
  if (item.Length <= 0) return std::to_string(item.Count) + " x";
  return FixedText(item.Length, 2) + " m x " + std::to_string(item.Count);
}

std::string QuantityText(const TBillItem& item, const TLabelFn& label, TTextStyle style) {
  switch (item.Unit) {
    case TBillUnit::Metre:
      return FixedText(item.Quantity, 2) + " m";
    case TBillUnit::SquareMetre:
      return FixedText(item.Quantity, 2) + (style == TTextStyle::Html ? " m&sup2;" : " m2");
    case TBillUnit::Piece:
      break;
  }
  // Piece lines print Count rather than Quantity.
  return std::to_string(item.Count) + " " + label("szt.");
}

std::string MoneyText(double amount, const std::string& currencyUtf8) {
  return FixedText(amount, 2) + " " + FromUtf8(currencyUtf8);
}

std::string TotalsText(const TEstimate& estimate, const TLabelFn& label, TTextStyle style) {
  const bool html = style == TTextStyle::Html;
  // Timber is shown to three decimals, the covering and gutters to two.
  std::string text = label("Drewno klejone") + " " + FixedText(estimate.TimberM3, 3) + (html ? " m&sup3;" : " m3");
  text += ", " + label("Pokrycie dachu") + " " + FixedText(estimate.CoveringM2, 2) + (html ? " m&sup2;" : " m2");
  // The gutter part is left out when the carport has none.
  if (estimate.GutterM > 0) text += ", " + label("Rynny") + " " + FixedText(estimate.GutterM, 2) + " m";
  return text;
}

std::string SumText(const TEstimate& estimate, const TLabelFn& label) {
  // MakeEstimate sets net, tax and gross together, only when the list priced every line.
  if (!estimate.Net || !estimate.Tax || !estimate.Gross) return {};
  // The rate is shown whole when it is integral: 23 gives "23%", 8.5 gives "8.50%".
  return label("Netto") + " " + MoneyText(*estimate.Net, estimate.Currency) + ", " + label("Podatek") + " " +
         FixedText(estimate.TaxRate, estimate.TaxRate == std::floor(estimate.TaxRate) ? 0 : 2) + "% " +
         MoneyText(*estimate.Tax, estimate.Currency) + ", " + label("Brutto") + " " +
         MoneyText(*estimate.Gross, estimate.Currency);
}

std::string MissingText(const TEstimate& estimate, const TLabelFn& label) {
  // Without a list the text stays empty, so it only explains a list that lacks some keys.
  if (!estimate.HasList || estimate.Missing.empty()) return {};
  std::string text = label("Brak ceny") + ": ";
  for (std::size_t i = 0; i < estimate.Missing.size(); ++i) text += (i > 0 ? ", " : "") + FromUtf8(estimate.Missing[i]);
  return text;
}

std::string EstimateNote() { return FromUtf8("Wycena szacunkowa, decyduje oferta firmy"); }

}  // namespace quintrel
