// The quote document's shade block: the figures of a carport at the site,
// its labels in the document's language (with the Polish originals for the
// firm), night cells, and its place in the composed page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quote/QuoteDocument.h"
#include "quote/ShadeBlock.h"
#include "shade/CarportShade.h"
#include "tests/quote/QuoteTestSupport.h"

namespace quintrel {
namespace {

using testing::LoadTranslationTables;
using testing::ScopedLanguage;

// Only tests that the piece appears somewhere; order is checked separately with find.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The seasonal figures must equal TCarportShade's per-hour answers at the site's place on 21 June
// and 21 December of the site's year.
TEST(ShadeBlock, FiguresOfTheCarportAtTheSite) {
  TDesignDocument design;
  // Half a day after the day number of 5 March 2021; the year carries through to shade.Year.
  design.Site.SetDateTime(DayNumber(2021, 3, 5) + 0.5);
  const TSeasonalShade shade = SeasonalShade(design.Shed(), design.Site);
  EXPECT_EQ(shade.Year, 2021);
  EXPECT_EQ(shade.TimeZone, -1);
  const TCarportShade carport(design.Shed());
  const TShadePlace place = ShadePlaceOf(design.Site);
  // Index i pairs kHours[i] with the i-th June and December cell. Comparing optionals means a
  // night cell must be empty on both sides.
  for (std::size_t i = 0; i < TSeasonalShade::kHours.size(); ++i) {
    const int hour = TSeasonalShade::kHours[i];
    EXPECT_EQ(shade.June[i], carport.At(place, {2021, 6, 21, hour, 0, 0}).Shaded) << hour;
    EXPECT_EQ(shade.December[i], carport.At(place, {2021, 12, 21, hour, 0, 0}).Shaded) << hour;
  }
  // Gdańsk: 18:00 in December is night, every June hour has sun.
  EXPECT_FALSE(shade.December[3].has_value());
  for (const auto& june : shade.June) EXPECT_TRUE(june.has_value());
}

TEST(ShadeBlock, LabelsInTheDocumentsLanguageAndNightCells) {
  LoadTranslationTables();
  TSeasonalShade shade;
  shade.Year = 2015;
  shade.TimeZone = -1;
  // Fractions print as rounded whole percentages: 0.674 shows as 67 %, 0.07 as 7 % and 0.005 as 1
  // %.
  shade.June = {0.4, 0.674, 0.07, 0.005};
  // An empty cell is night, shown as "noc" in Polish or "night" in English.
  shade.December = {0.06, 0.04, 0.01, std::nullopt};
  // The "<&>" in the site name checks HTML escaping to "&lt;&amp;&gt;". TimeZone -1 is printed as
  // "UTC+1", so the sign is reversed.
  const std::string polish = BuildShadeBlock(shade, "Gda\xF1sk <&>", false);
  EXPECT_TRUE(Contains(polish, "<legend><b>Cie\xF1 na miejscu parkingowym</b></legend>")) << polish;
  EXPECT_TRUE(Contains(polish, "<b>Lokacja</b>: Gda\xF1sk &lt;&amp;&gt; (UTC+1)"));
  EXPECT_TRUE(Contains(polish, "<td><b>2015</b></td><td align=\"right\"><b>9:00</b></td>"));
  EXPECT_TRUE(Contains(polish, "<td><b>21 czerwca</b></td><td align=\"right\">40&nbsp;&#37;</td>"
                               "<td align=\"right\">67&nbsp;&#37;</td><td align=\"right\">7&nbsp;&#37;</td>"
                               "<td align=\"right\">1&nbsp;&#37;</td></tr>"));
  EXPECT_TRUE(Contains(polish, "<td align=\"right\">noc</td></tr></table></fieldset>"));

  // English holds until the end of the test; the destructor then restores Polish.
  ScopedLanguage english("EN");
  // The firm's copy (true) puts the Polish original in brackets after each English label.
  const std::string firm = BuildShadeBlock(shade, "Gda\xF1sk", true);
  EXPECT_TRUE(Contains(firm, "Shade on the parking area (Cie\xF1 na miejscu parkingowym)")) << firm;
  EXPECT_TRUE(Contains(firm, "<b>21 December (21 grudnia)</b>"));
  EXPECT_TRUE(Contains(firm, "night (noc)"));
  // The customer's copy (false) has English labels only, with no Polish text left.
  const std::string customer = BuildShadeBlock(shade, "Gda\xF1sk", false);
  EXPECT_TRUE(Contains(customer, "<b>21 June</b>"));
  EXPECT_FALSE(Contains(customer, "czerwca"));
}

// An optional last argument places the shade block between the construction details' fieldset and
// the first "cid:consprev" in the page. Without that argument the page has no shade block at all.
TEST(ShadeBlock, StandsAfterTheConstructionDetailsOrNowhere) {
  LoadTranslationTables();
  std::vector<std::string> lines;
  ASSERT_TRUE(LoadQuoteTemplate("PL", lines));
  const std::string with = ComposeQuoteDocument(lines, "CUSTOMER", "DETAILS", "Name", false, "SHADE");
  EXPECT_LT(with.find("DETAILS</fieldset>"), with.find("SHADE"));
  EXPECT_LT(with.find("SHADE"), with.find("cid:consprev"));
  const std::string without = ComposeQuoteDocument(lines, "CUSTOMER", "DETAILS", "Name", false);
  EXPECT_FALSE(Contains(without, "SHADE"));
}

}  // namespace
}  // namespace quintrel
