// Tests of the firm's price list (every kind of entry, damaged, oversized,
// unreachable) and of the estimate made with it.
#include "bill/PriceList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "bill/Estimate.h"
#include "bill/PriceListLoader.h"
#include "bill/PriceSource.h"
#include "model/AddOnPanel.h"
#include "model/RailingManager.h"
#include "model/Shed.h"
#include "tests/model/ShedChecks.h"

namespace quintrel {
namespace {

using nlohmann::json;

// A semi-detached carport with a line of every kind: timber, profiles,
// covering, flashing, gutter, downpipe and each add-on.
void EveryKindOfPart(TBTLShed& shed) {
  // All option setters run before the single Regenerate, and the add-ons are switched only after
  // it, through the manager the regenerated shed exposes.
  testing::SelectModel(shed, ModelInfo(TBuildingType::SemiDetached, 3));
  shed.Covering = 1;
  shed.WallFlashing = 1;
  shed.SetGuttering(true);
  shed.EnterPostCount(3);
  shed.Regenerate();
  TBTLRailingManager& addOns = *shed.AddOns;
  // Each pair names an add-on and the panel kind it is switched on as. Because this is a helper, a
  // failing ASSERT_TRUE reports the name and returns from the helper rather than ending the
  // calling test.
  for (const auto& [name, panel] : {std::pair{"FH1_0", TAddOnPanel::Sides}, {"FH2_0", TAddOnPanel::Railings},
                                    {"FH1_1", TAddOnPanel::Blinds}, {"F2VA0", TAddOnPanel::SidesParts},
                                    {"TPVA0", TAddOnPanel::Pillar}, {"TBV0", TAddOnPanel::TopBeam},
                                    {"TV1", TAddOnPanel::Triangles}})
    ASSERT_TRUE(addOns.SwitchNamed(name, panel)) << name;
}

// A list pricing every line of `bill`: each key at its own price.
json ListFor(const TBill& bill) {
  // The tax rate is a whole percentage; the estimate check below multiplies the net by 0.23 for
  // it.
  json list = {{"currency", "PLN"}, {"taxRate", 23}};
  list["coverings"] = {{"quick-click", 185}, {"multiwall-10", 120}, {"solid", 160}, {"solid-8", 210}};
  list["fittings"] = {{"profile", 28.5}, {"gutter", 42}, {"flashing", 55}, {"downpipe", 95}};
  list["addOns"] = {{"railing", 210},  {"side-wall", 320}, {"blinds", 480}, {"wing", 470},
                    {"top-beam", 150}, {"pillar", 420},    {"triangle", 260}};
  list["mounting"] = {{"own", 0}, {"firm", 1800}};
  // An empty object rather than null, so a bill with no section lines still gives a "sections"
  // object in the dumped text.
  list["sections"] = json::object();
  // Every section line gets a distinct price, because price is raised by 1.25 before each
  // assignment: 11.25, 12.5, 13.75 and so on. A section name seen twice is overwritten with the
  // later price.
  double price = 10;
  for (const TBillItem& item : bill.Items)
    if (item.Group == TPriceGroup::Sections) list["sections"][item.Section] = price += 1.25;
  return list;
}

TEST(PriceList, EveryKindOfEntryPricesEveryLine) {
  TBTLShed shed("Wiata", &testing::TestColors());
  EveryKindOfPart(shed);
  const TBill bill = MakeBill(shed);
  // The list goes through its JSON text, so parsing is exercised as well as pricing.
  const TPriceListResult read = ParsePriceList(ListFor(bill).dump());
  ASSERT_TRUE(read.List) << read.Detail;
  ASSERT_EQ(read.Problem, TPriceListProblem::None);

  // Firm mounting is requested, so the mounting line must carry the 1800 from the list.
  const TEstimate estimate = MakeEstimate(bill, TMounting::Firm, &*read.List);
  EXPECT_TRUE(estimate.Missing.empty());
  // One flag per price group, indexed by the group's enum value. All five slots must be set by the
  // end of the loop.
  bool groups[5] = {};
  double net = 0;
  for (const TEstimateLine& line : estimate.Lines) {
    SCOPED_TRACE(line.Item.PriceKey);
    ASSERT_TRUE(line.UnitPrice && line.Price);
    // A line's price is its unit price times its quantity, rounded with RoundedMoney. For example,
    // 42 × 2.5 gives 105.
    EXPECT_DOUBLE_EQ(*line.Price, RoundedMoney(*line.UnitPrice * line.Item.Quantity));
    groups[static_cast<int>(line.Item.Group)] = true;
    net += *line.Price;
  }
  for (bool used : groups) EXPECT_TRUE(used);
  // The mounting line is expected to be the last line.
  EXPECT_EQ(estimate.Lines.back().Item.PriceKey, "firm");
  EXPECT_DOUBLE_EQ(*estimate.Lines.back().Price, 1800);
  ASSERT_TRUE(estimate.Net && estimate.Tax && estimate.Gross);
  // The sums are compared within 0.005, half of one hundredth. Tax is expected to be rounded from
  // the summed net, not summed from per-line taxes.
  EXPECT_NEAR(*estimate.Net, net, 0.005);
  EXPECT_NEAR(*estimate.Tax, RoundedMoney(net * 0.23), 0.005);
  EXPECT_NEAR(*estimate.Gross, *estimate.Net + *estimate.Tax, 0.005);
  EXPECT_EQ(estimate.Currency, "PLN");

  // One key missing: its line and the sums stay unpriced, and it is named.
  json partial = ListFor(bill);
  // Dropping one fitting still leaves a valid list; only the estimate notices the gap.
  partial["fittings"].erase("downpipe");
  const TPriceListResult some = ParsePriceList(partial.dump());
  ASSERT_TRUE(some.List);
  // Own mounting is priced 0 in the list, so downpipe is the only key left without a price.
  const TEstimate incomplete = MakeEstimate(bill, TMounting::Own, &*some.List);
  EXPECT_FALSE(incomplete.Net || incomplete.Tax || incomplete.Gross);
  EXPECT_EQ(incomplete.Missing, std::vector<std::string>{"downpipe"});
}

TEST(PriceList, WithoutAListQuantitiesOnly) {
  TBTLShed shed("Wiata", &testing::TestColors());
  testing::SelectModel(shed, ModelInfo(TBuildingType::Freestanding, 1));
  // With a null list the lines still come out with quantities, but HasList is false and nothing is
  // reported missing.
  const TEstimate estimate = MakeEstimate(MakeBill(shed), TMounting::Own, nullptr);
  EXPECT_FALSE(estimate.HasList || estimate.Net);
  EXPECT_TRUE(estimate.Missing.empty());
  for (const TEstimateLine& line : estimate.Lines) EXPECT_FALSE(line.Price);
  // Own mounting still adds its line, and it comes last.
  EXPECT_EQ(estimate.Lines.back().Item.PriceKey, "own");
}

// Detail names where parsing failed: a JSON byte position, a wrong top-level shape, or a dotted
// path to the offending key. It is compared exactly, so rewording any parser message breaks these
// cases.
TEST(PriceList, DamagedListsSayWhere) {
  // These are valid required fields without braces, spliced into the cases that test later keys.
  const std::string good = R"("currency": "EUR", "taxRate": 19)";
  struct Case {
    std::string text;
    const char* detail;
  } cases[] = {
      {"", "JSON, byte 1"},
      {"{\"currency\": \"EUR\", \"taxRate\": 19", "JSON, byte 34"},
      {"[1, 2]", "JSON, {}"},
      {R"({"currency": "EUR", "taxRate": 1e400})", "JSON, number"},
      {"{" + good + R"(, "sections": {"12.0 x 12.0 cm": -1e999}})", "JSON, number"},
      {R"({"taxRate": 19})", "currency"},
      {R"({"currency": "EUR"})", "taxRate"},
      {R"({"currency": "", "taxRate": 19})", "currency"},
      {R"({"currency": "EURO-DOLLAR", "taxRate": 19})", "currency"},
      {R"({"currency": "EUR", "taxRate": 123})", "taxRate"},
      {R"({"currency": "EUR", "taxRate": "23"})", "taxRate"},
      {"{" + good + R"(, "prices": {}})", "prices"},
      {"{" + good + R"(, "sections": [1]})", "sections"},
      {"{" + good + R"(, "sections": {"12.0 x 12.0 cm": -5}})", "sections.12.0 x 12.0 cm"},
      {"{" + good + R"(, "sections": {"": 5}})", "sections."},
      {R"({"": "PLN", "taxRate": 23})", "\"\""},
      {"{" + good + R"(, "": {}})", "\"\""},
      {"{" + good + R"(, "fittings": {"gutter": "42"}})", "fittings.gutter"},
      {"{" + good + R"(, "addOns": {"railings": 210}})", "addOns.railings"},
      {"{" + good + R"(, "mounting": {"firm": 1e12}})", "mounting.firm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TPriceListResult result = ParsePriceList(c.text);
    EXPECT_FALSE(result.List);
    EXPECT_EQ(result.Problem, TPriceListProblem::Damaged);
    EXPECT_EQ(result.Detail, c.detail);
  }
  // The user-facing text is checked literally.
  EXPECT_EQ(PriceListProblemText(TPriceListProblem::Damaged), "Cennik jest uszkodzony");
}

// Each fixture instance gets a temporary file name made unique by the steady clock's tick count.
// TearDown deletes the file; if it was never written, remove just returns false.
class PriceListFile : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(path_); }
  std::string Write(const std::string& bytes) {
    // The temporary ofstream is flushed and closed at the end of this statement, so the file is
    // complete before the path is returned.
    std::ofstream(path_, std::ios::binary) << bytes;
    return path_.string();
  }
  std::filesystem::path path_ =
      std::filesystem::temp_directory_path() /
      ("quintrel-prices-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".json");
};

TEST_F(PriceListFile, OversizedUnreadableAndUnreachableListsGiveNoPrices) {
  // A tax rate and one fitting make the small list that must load when read from a file.
  const std::string list = R"({"currency": "PLN", "taxRate": 8, "fittings": {"gutter": 40}})";
  // Blanks are valid JSON: only the size refuses it.
  const std::string oversized = list + std::string(kPriceListMaxBytes, ' ');
  EXPECT_TRUE(LoadPriceList(Write(list)).List);
  struct Case {
    std::string location;
    TPriceListProblem problem;
  } cases[] = {
      {Write(oversized), TPriceListProblem::TooLarge},
      {path_.string() + ".missing", TPriceListProblem::Unreadable},
      {std::filesystem::temp_directory_path().string(), TPriceListProblem::Unreadable},
      {"http://127.0.0.1:9/prices.json", TPriceListProblem::Unreachable},
      {"file:///etc/hostname", TPriceListProblem::Unreachable},
      // Nothing listens on port 9: refused at once.
      {"https://127.0.0.1:9/prices.json", TPriceListProblem::Unreachable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    // Every failing location must give no list, its own problem kind, a non-empty detail and a
    // non-empty user text.
    const TPriceListResult result = LoadPriceList(c.location, {2, 4});
    EXPECT_FALSE(result.List);
    EXPECT_EQ(result.Problem, c.problem);
    EXPECT_FALSE(result.Detail.empty());
    EXPECT_FALSE(PriceListProblemText(result.Problem).empty());
  }
  // The size limit is applied by the parser itself, not only when reading a file.
  EXPECT_EQ(ParsePriceList(oversized).Problem, TPriceListProblem::TooLarge);
  // No setting, no list and nothing to say.
  const TPriceListResult none = LoadPriceList("");
  EXPECT_FALSE(none.List);
  EXPECT_EQ(none.Problem, TPriceListProblem::None);
}

TEST_F(PriceListFile, TheLoaderReadsBesideTheCallerAndTellsOnce) {
  // Start hands the read off to another thread. Poll turns true once the result is ready and is
  // false on every later call, so this loop waits for that single report.
  TPriceListLoader loader;
  loader.Start(Write(R"({"currency": "PLN", "taxRate": 8})"));
  loader.Start(path_.string() + ".other");  // only the first start counts
  while (!loader.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_FALSE(loader.Loading());
  EXPECT_FALSE(loader.Poll());
  ASSERT_NE(loader.List(), nullptr);
  // The tax rate 8 read from the file shows that the first location, not the second, was loaded.
  EXPECT_EQ(loader.List()->TaxRate, 8);

  // An empty location starts nothing: it is not loading, Poll never reports, there is no list and
  // no problem.
  TPriceListLoader none;
  none.Start("");
  EXPECT_FALSE(none.Loading());
  EXPECT_FALSE(none.Poll());
  EXPECT_EQ(none.List(), nullptr);
  EXPECT_EQ(none.Result().Problem, TPriceListProblem::None);
}

}  // namespace
}  // namespace quintrel
