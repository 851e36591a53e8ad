// The estimate panel of the quote menu: shown with the quote panel, it
// follows design changes at once, shows the sums and the note with a
// complete price list, says why with a broken one, and keeps clear of the
// quote panel in the small window.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bill/BillOfMaterials.h"
#include "core/Text.h"
#include "model/RailingManager.h"
#include "document/DesignDocument.h"
#include "tests/designtool/ToolTestSupport.h"

namespace quintrel::testing {
namespace {

namespace fs = std::filesystem;

// The price list setting for one test.
class ScopedPriceList {
 public:
  explicit ScopedPriceList(const std::string& json)
      // Named after the test: tests run side by side in their own processes,
      // where an unseeded rand() gives each the same number.
      : path_(fs::temp_directory_path() /
              (std::string("quintrel-estimate-") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json")) {
    std::ofstream(path_, std::ios::binary) << json;
    setenv("QUINTREL_PRICE_LIST", path_.string().c_str(), 1);
  }
  ~ScopedPriceList() {
    unsetenv("QUINTREL_PRICE_LIST");
    fs::remove(path_);
  }

 private:
  fs::path path_;
};

class EstimatePanelTest : public DesignToolTest {
 protected:
  void Open(bool fullScreen = true) {
    Build("design.quintrel", fullScreen);
    tool_->priceList.Wait();
    tool_->OpenMenu("Quote");
  }
  std::string Caption(const std::string& name) { return Layout("Estimate").FindText(name)->Caption; }
  // The row whose part is `partUtf8`, or -1.
  int Row(const char* partUtf8) {
    for (int row = 0; row < 40; ++row)
      if (Caption("R" + std::to_string(row) + "P") == FromUtf8(partUtf8)) return row;
    return -1;
  }
  std::string Cell(int row, const char* column) { return Caption("R" + std::to_string(row) + column); }
};

TEST_F(EstimatePanelTest, ShownWithTheQuotePanelAndFollowingTheDesign) {
  Open();
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu", "Quote", "Estimate"}));
  EXPECT_EQ(Caption("ET"), FromUtf8("Zestawienie materiałów"));
  const int posts = Row("Słupki");
  ASSERT_GE(posts, 0);
  EXPECT_EQ(Cell(posts, "S"), "12.0 x 12.0 cm");
  EXPECT_NE(Cell(posts, "L").find(" x 2"), std::string::npos) << Cell(posts, "L");
  EXPECT_EQ(Cell(posts, "C"), "");  // no list, no prices
  EXPECT_EQ(Caption("EN"), "");

  tool_->document.Shed().EnterPostCount(3);
  tool_->ApplyChange(TChange::MainStructure);
  EXPECT_NE(Cell(Row("Słupki"), "L").find(" x 3"), std::string::npos);
  ASSERT_TRUE(tool_->document.Shed().AddOns->SwitchNamed("FH1_0", TAddOnPanel::Sides));
  EXPECT_GE(Row("Zabudowa"), 0);
}

TEST_F(EstimatePanelTest, ACompleteListGivesTheSumsAndTheNoteInTheLanguage) {
  std::string sections;
  {
    TDesignDocument probe;  // the same start-up design
    for (const TBillItem& item : MakeBill(probe.Shed()).Items)
      if (item.Group == TPriceGroup::Sections)
        sections += std::string(sections.empty() ? "" : ", ") + "\"" + item.Section + "\": 90";
  }
  ScopedPriceList prices(R"({"currency": "PLN", "taxRate": 23, "sections": {)" + sections +
                         R"(}, "coverings": {"quick-click": 180, "multiwall-10": 120, "solid": 150, "solid-8": 200},
      "fittings": {"profile": 20, "gutter": 40, "flashing": 50, "downpipe": 90},
      "addOns": {"railing": 1, "side-wall": 1, "blinds": 1, "wing": 1, "top-beam": 1, "pillar": 1, "triangle": 1},
      "mounting": {"own": 0, "firm": 1500}})");
  LoadTranslationTables();
  Open();
  ASSERT_NE(tool_->priceList.List(), nullptr) << tool_->priceList.Result().Detail;
  EXPECT_EQ(Caption("EP").rfind("Netto ", 0), 0u) << Caption("EP");
  EXPECT_EQ(Caption("EN"), FromUtf8("Wycena szacunkowa, decyduje oferta firmy"));
  EXPECT_NE(Cell(Row("Słupki"), "C").find(" PLN"), std::string::npos);

  tool_->ApplyLanguage(3);
  EXPECT_EQ(Caption("EN"), FromUtf8("Schätzung, maßgeblich ist das Angebot der Firma"));
  EXPECT_EQ(Caption("EP").rfind("Netto ", 0), 0u);
  // Every part and name has its translation (the tint's too, although the
  // catalogue's names are translated in place).
  for (int row = 0; row < 40; ++row)
    for (const char* column : {"P", "S", "Q"}) EXPECT_EQ(Cell(row, column).find("???"), std::string::npos) << row;
}

TEST_F(EstimatePanelTest, ABrokenListSaysWhyAndShowsNoPrices) {
  ScopedPriceList prices(R"({"currency": "PLN", "taxRate": 230})");
  Open();
  EXPECT_EQ(tool_->priceList.List(), nullptr);
  EXPECT_EQ(Caption("EP"), FromUtf8("Cennik jest uszkodzony (taxRate)"));
  EXPECT_EQ(Cell(Row("Słupki"), "C"), "");
}

TEST_F(EstimatePanelTest, TheSmallWindowShowsWhatFitsAboveTheQuotePanel) {
  // The framed window and a low full window: the panel keeps between the
  // menu bar and the quote panel, clear of the menu column.
  Open(false);
  const TGLLayout& estimate = Layout("Estimate");
  const TGLLayout& quote = Layout("Quote");
  const auto keepsClear = [&] {
    EXPECT_LE(estimate.Y + estimate.H, quote.Y);
    EXPECT_GE(estimate.Y, 45);
    EXPECT_LE(estimate.X + estimate.W, graphics_.ViewWidth - 137);
  };
  keepsClear();
  // In the framed window the quote panel stands high enough to stay inside
  // the view: only the headings fit above it.
  EXPECT_EQ(Cell(0, "P"), "");
  host_.ClientWidth = 1024;
  host_.ClientHeight = 560;
  tool_->SetFullScreen(true);
  tool_->RefreshEstimate();
  keepsClear();
  // The rest of the list (the bill and the mounting) is counted on its last
  // row.
  const int lines = static_cast<int>(MakeBill(tool_->document.Shed()).Items.size()) + 1;
  int shown = 0;
  for (int row = 0; row < 40; ++row) shown += Cell(row, "P").empty() ? 0 : 1;
  ASSERT_GT(shown, 0);
  ASSERT_LT(shown, lines);
  EXPECT_EQ(Cell(shown - 1, "P"), "... +" + std::to_string(lines - shown + 1));
}

}  // namespace
}  // namespace quintrel::testing
