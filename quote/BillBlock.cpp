// The bill of materials and the estimate as a table of the quote documents.
#include "quote/BillBlock.h"

#include "bill/BillOfMaterials.h"
#include "bill/BillText.h"
#include "core/Text.h"
#include "quote/QuoteDocument.h"

namespace quintrel {
namespace {

// The text goes into the cell exactly as given. With right set, the cell is right-aligned, which
// is used for the numeric columns.
std::string Cell(const std::string& text, bool right = false) {
  return std::string(right ? "<td align='right'>" : "<td>") + text + "</td>";
}

}  // namespace

// Only a set OwnMounting gives Own; any other form gives Firm.
TMounting MountingOf(const TBTLQuoteForm& form) { return form.OwnMounting ? TMounting::Own : TMounting::Firm; }

std::string BuildBillBlock(const TEstimate& estimate, bool bilingual) {
  const TLabelFn label = [bilingual](std::string_view polish) { return QuoteLabel(polish, bilingual); };
  // The same flag adds the price heading and the price cell of every row, so the columns stay
  // aligned.
  const bool priced = estimate.HasList;
  std::string block = "<b>" + label(FromUtf8("Zestawienie materiałów")) + "</b>:<br>";
  block +=
      "<table border='1' cellspacing='0' cellpadding='3' style='border-collapse:collapse;font-size:11px'><tr>";
  for (const char* heading : {"Element", "Przekrój", "Długość", "Ilość", "Razem"})
    block += "<th>" + label(FromUtf8(heading)) + "</th>";
  if (priced) block += "<th>" + label("Cena") + "</th>";
  block += "</tr>";
  for (const TEstimateLine& line : estimate.Lines) {
    const TBillItem& item = line.Item;
    block += "<tr>" + Cell(PartText(item, label)) + Cell(SectionLabel(item, label)) +
             Cell(item.Length > 0 ? FixedText(item.Length, 2) + " m" : "", true) +
             Cell(std::to_string(item.Count), true) + Cell(QuantityText(item, label, TTextStyle::Html), true);
    // A line with no price shows "-", so a partly priced list keeps its column.
    if (priced) block += Cell(line.Price ? EscapeHtml(MoneyText(*line.Price, estimate.Currency)) : "-", true);
    block += "</tr>";
  }
  block += "</table><br>" + TotalsText(estimate, label, TTextStyle::Html) + "<br><br>";
  // The sum and the estimate note appear together, and only when SumText returns something.
  if (const std::string sum = SumText(estimate, label); !sum.empty())
    block += "<b>" + EscapeHtml(sum) + "</b><br><i>" + label(EstimateNote()) + "</i><br><br>";
  if (const std::string missing = MissingText(estimate, label); !missing.empty())
    block += EscapeHtml(missing) + "<br><br>";
  return block;
}

// The bill is rebuilt from the shed on every call. The estimate then uses the form's mounting and
// `prices`, which is passed on even when it is null.
std::string BuildBillBlock(const TBTLShed& shed, const TBTLQuoteForm& form, const TPriceList* prices,
                           bool bilingual) {
  return BuildBillBlock(MakeEstimate(MakeBill(shed), MountingOf(form), prices), bilingual);
}

}  // namespace quintrel
