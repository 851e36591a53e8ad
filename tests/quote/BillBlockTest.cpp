// The bill of materials in the quote documents: quantities always, prices,
// sums and the estimate's note only with a complete list, labels bilingual
// in the firm's copy, the list's own texts escaped.
#include "quote/BillBlock.h"

#include <gtest/gtest.h>

#include <string>

#include "bill/BillText.h"
#include "core/Text.h"
#include "quote/QuoteDocument.h"
#include "tests/quote/QuoteTestSupport.h"

namespace quintrel {
namespace {

using testing::ScopedLanguage;

// A plain substring search: each block is checked for the fragments that matter instead of being
// compared whole.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Prices for every line of the start-up design, in `currency`.
TPriceList ListFor(const TBTLShed& shed, const std::string& currency) {
  TPriceList list;
  list.Currency = currency;
  list.TaxRate = 19;
  // Every item that MakeBill gives for this shed gets a price of 10 under its own group and key,
  // so no line is left without a price and the block shows prices and sums.
  for (const TBillItem& item : MakeBill(shed).Items)
    list.Prices[static_cast<std::size_t>(item.Group)][item.PriceKey] = 10;
  // Both mounting choices are priced. The 500 is the figure the estimate test looks for as "500.00
  // EUR".
  list.Prices[static_cast<std::size_t>(TPriceGroup::Mounting)]["firm"] = 500;
  list.Prices[static_cast<std::size_t>(TPriceGroup::Mounting)]["own"] = 0;
  return list;
}

class BillBlockTest : public ::testing::Test {
 protected:
  // Labels and the estimate note are checked through Translate, so the tables have to be loaded
  // before each test.
  void SetUp() override { testing::LoadTranslationTables(); }
  TDesignDocument design;
  TBTLQuoteForm form = testing::SampleCustomer();
};

// With a null price list the block still lists items with their sizes, but it has no price column
// and no estimate note.
TEST_F(BillBlockTest, QuantitiesWithoutPrices) {
  const std::string block = BuildBillBlock(design.Shed(), form, nullptr, true);
  EXPECT_TRUE(Contains(block, "<b>" + FromUtf8("Zestawienie materiałów") + "</b>"));
  EXPECT_TRUE(Contains(block, "<td>" + FromUtf8("Słupki") + "</td><td>12.0 x 12.0 cm</td>")) << block;
  EXPECT_TRUE(Contains(block, "<td>" + FromUtf8("Montaż Velmora") + "</td>"));
  EXPECT_FALSE(Contains(block, "<th>Cena</th>"));
  EXPECT_FALSE(Contains(block, FromUtf8(EstimateNote())));
}

// In German the firm's copy (true) puts the original Polish text in parentheses after each
// translated label and the note. The customer's copy (false) shows only the translation. Both keep
// the sizes.
TEST_F(BillBlockTest, EstimateInBothCopiesWithBilingualLabelsInTheFirms) {
  ScopedLanguage german("DE");
  const TPriceList list = ListFor(design.Shed(), "EUR");
  const std::string firm = BuildBillBlock(design.Shed(), form, &list, true);
  const std::string customer = BuildBillBlock(design.Shed(), form, &list, false);
  const std::string note = Translate(EstimateNote());
  ASSERT_NE(note, "???");
  EXPECT_TRUE(Contains(firm, "<i>" + note + " (" + EstimateNote() + ")</i>")) << firm;
  EXPECT_TRUE(Contains(customer, "<i>" + note + "</i>"));
  EXPECT_TRUE(Contains(firm, "<th>" + Translate("Cena") + " (Cena)</th>"));
  EXPECT_TRUE(Contains(customer, "500.00 EUR"));
  EXPECT_TRUE(Contains(customer, Translate("Brutto") + " "));
  for (const std::string* copy : {&firm, &customer}) EXPECT_TRUE(Contains(*copy, "12.0 x 12.0 cm"));
}

// The currency text comes out as entities. Its angle brackets cannot open a tag, and its percent
// signs cannot form a %...% placeholder.
TEST_F(BillBlockTest, TheListsCurrencyCannotAddMarkup) {
  const TPriceList list = ListFor(design.Shed(), "<b>%X%");
  const std::string block = BuildBillBlock(design.Shed(), form, &list, false);
  EXPECT_FALSE(Contains(block, "<b>%X%"));
  EXPECT_TRUE(Contains(block, "&lt;b&gt;&#37;X&#37;"));
}

}  // namespace
}  // namespace quintrel
