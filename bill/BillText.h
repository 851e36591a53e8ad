// The bill and the estimate as the customer reads them: the texts of a line
// and of the totals, shared by the quote menu's panel and the quote
// documents. Texts are Windows-1250; labels pass through `label` (the
// interface's translation, or the documents' bilingual form).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bill/Estimate.h"

namespace quintrel {

using TLabelFn = std::function<std::string(std::string_view polish)>;

// Where the text goes: the panel's bitmap font has no superscripts, HTML
// spells them as entities.
enum class TTextStyle { Plain, Html };

// A number with exactly `decimals` decimals and a point, whatever the locale.
std::string FixedText(double value, int decimals);

std::string PartText(const TBillItem& item, const TLabelFn& label);
// The section, a name translated; may be empty.
std::string SectionLabel(const TBillItem& item, const TLabelFn& label);
// "2.07 m x 3", or "3 x" alone where the pieces have no length of their own.
std::string PiecesText(const TBillItem& item, const TLabelFn& label);
// "6.21 m", "21.35 m2", "3 szt." (the unit translated).
std::string QuantityText(const TBillItem& item, const TLabelFn& label, TTextStyle style);
// "1234.56 PLN".
std::string MoneyText(double amount, const std::string& currencyUtf8);
// "Drewno klejone 1.234 m3, Pokrycie dachu 21.35 m2, Rynny 10.64 m".
std::string TotalsText(const TEstimate& estimate, const TLabelFn& label, TTextStyle style);
// Net, tax (with its rate) and gross; empty when the estimate has no sum.
std::string SumText(const TEstimate& estimate, const TLabelFn& label);
// Why the estimate shows no sum although a list was read ("Brak ceny: ..."),
// or empty.
std::string MissingText(const TEstimate& estimate, const TLabelFn& label);

// The note every shown estimate carries, in Polish (a translation key).
std::string EstimateNote();

}  // namespace quintrel
