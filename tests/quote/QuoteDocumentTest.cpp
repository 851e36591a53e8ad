// The quote document: the construction block's entries, their order and
// conditions, the colour swatches, the customer block, escaping of what the
// customer typed, and the composed page in Polish and in English.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "quote/QuoteDocument.h"
#include "tests/quote/QuoteTestSupport.h"

namespace quintrel {
namespace {

using testing::LoadTranslationTables;
using testing::SampleCustomer;
using testing::ScopedLanguage;
using testing::SwitchFirstSlot;

// A substring helper: blocks and pages are checked for fragments, not compared whole.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class QuoteDocumentTest : public ::testing::Test {
 protected:
  // Compose, ColorSwatch and the label checks go through Translate, so the tables are loaded
  // before each test.
  void SetUp() override { LoadTranslationTables(); }

  // Builds the construction block from the design's shed and colours. With bilingual set, it
  // builds the firm's copy, which adds the originals beside the translations.
  std::string Block(bool bilingual = false) {
    return BuildConstructionBlock(design.Shed(), design.Colors(), form, bilingual);
  }
  // Resets the type's fields and regenerates, so the shed's parts match the new type before a
  // block is built.
  void MakeType(const char* code) {
    design.Shed().SetType(code, {.Fields = TypeFields::Reset});
    design.Shed().Regenerate();
  }
  // Loads the template of the current interface language and fills in both blocks. The %...%
  // labels that Block leaves in place are replaced only here, as the English test's placeholder
  // check shows.
  std::string Compose(bool bilingual) {
    std::vector<std::string> lines;
    EXPECT_TRUE(LoadQuoteTemplate(InterfaceLanguage(), lines));
    return ComposeQuoteDocument(lines, BuildCustomerBlock(form), Block(bilingual), form.Name, bilingual);
  }

  TDesignDocument design;
  TBTLQuoteForm form = SampleCustomer();
};

// Metres are shown rounded to whole centimetres: 3.4 gives 340 and 5.32 gives 532. 2.995 gives
// 300, so the value is rounded, not cut off at 299.
TEST_F(QuoteDocumentTest, DimensionsInWholeCentimetres) {
  design.Shed().Width = 3.4;
  design.Shed().Length = 5.32;
  design.Shed().Height2 = 2.995;
  const std::string block = Block();
  EXPECT_TRUE(Contains(block, "<b>%CARPORT_WIDTH%</b>: 340 cm<br><br>")) << block;
  EXPECT_TRUE(Contains(block, "<b>%CARPORT_LENGTH%</b>: 532 cm<br><br>"));
  EXPECT_TRUE(Contains(block, "<b>%CARPORT_HEIGHT2%</b>: 300 cm<br><br>"));
}

// With flashing and guttering on, all fourteen labels must appear in this order. Each is searched
// as "<b>label</b>: ", so a label that only appears inside another entry's text does not count.
TEST_F(QuoteDocumentTest, EntriesInOrderAndWallHeightOnlyForWallMounted) {
  design.Shed().WallFlashing = 1;
  design.Shed().SetGuttering(true);
  const std::vector<std::string> order = {
      "%CONS_TYPE%",  "%CARPORT_NAME%",    "%CARPORT_WIDTH%",   "%CARPORT_LENGTH%",
      "%CARPORT_HEIGHT%", "%CARPORT_HEIGHT2%", "%CARPORT_ROOFMAT%", "%CARPORT_ROOFCOL%",
      "%CARPORT_CONSCOL%", "%CARPORT_SIDECOL%", "%CARPORT_FLASHINGSCOL%", "%CARPORT_GUTTERINGCOL%",
      "%CARPORT_AO%", "%CARPORT_MONTAGE%"};
  const std::string block = Block();
  size_t last = 0;
  for (const std::string& label : order) {
    const size_t at = block.find("<b>" + label + "</b>: ");
    ASSERT_NE(at, std::string::npos) << label;
    // A missing label stops the loop at the ASSERT above, while a label out of order fails here.
    EXPECT_GE(at, last) << label;
    last = at;
  }
  // After switching to T2, the second height entry disappears.
  MakeType("T2");
  EXPECT_FALSE(Contains(Block(), "%CARPORT_HEIGHT2%"));
}

// TypeCode is set without regenerating, so only the mapping from code to entry is tested. An
// unknown code such as T9 gives an empty value. Coverings 2 and 3 share one material entry.
TEST_F(QuoteDocumentTest, TypeAndRoofMaterial) {
  struct TTypeCase {
    const char* code;
    const char* entry;
  };
  for (const TTypeCase& c : {TTypeCase{"T1", "%PRZYSCIENNY%"}, TTypeCase{"T2", "%WOLNOSTOJACY%"},
                             TTypeCase{"T3", "%MODULOWY%"}, TTypeCase{"T9", ""}}) {
    design.Shed().TypeCode = c.code;
    EXPECT_TRUE(Contains(Block(), std::string("<b>%CONS_TYPE%</b>: ") + c.entry + "<br><br>")) << c.code;
  }
  struct TRoofCase {
    int covering;
    const char* material;
  };
  for (const TRoofCase& c : {TRoofCase{0, "%CARPORT_ROOFMAT_LIT%"}, TRoofCase{1, "%CARPORT_ROOFMAT_KOMOR%"},
                             TRoofCase{2, "%CARPORT_ROOFMAT_GLASS%"}, TRoofCase{3, "%CARPORT_ROOFMAT_GLASS%"},
                             TRoofCase{4, "%CARPORT_ROOFMAT_LIT8%"}}) {
    design.Shed().Covering = c.covering;
    EXPECT_TRUE(Contains(Block(), std::string("<b>%CARPORT_ROOFMAT%</b>: ") + c.material + "<br><br>"))
        << c.covering;
  }
}

// With no add-ons the entry reads %CNONE%, and there is no guttering colour line and no blinds
// line. In the English page this becomes "None".
TEST_F(QuoteDocumentTest, FreestandingWithoutAddOnsShowsNone) {
  MakeType("T2");
  design.Shed().SetGuttering(false);
  const std::string block = Block();
  EXPECT_TRUE(Contains(block, "<b>%CARPORT_AO%</b>: %CNONE%<br><br>")) << block;
  EXPECT_FALSE(Contains(block, "%CARPORT_GUTTERINGCOL%"));
  EXPECT_FALSE(Contains(block, "%CARPORT_BLINDS%"));
  ScopedLanguage english("EN");
  EXPECT_TRUE(Contains(Compose(false), "<b>Add-ons</b>: None<br><br>"));
}

// Posts by the wall, guttering and wall flashing are listed in that fixed order. The flashing and
// guttering colour lines appear only while those are on, and vanish once all three are off.
TEST_F(QuoteDocumentTest, WallMountedItemsInOrderWithTheirColours) {
  TBTLShed& shed = design.Shed();
  shed.SetPostsByWall(true);
  shed.SetGuttering(true);
  shed.WallFlashing = 1;
  const std::string block = Block();
  EXPECT_TRUE(Contains(block, "<b>%CARPORT_AO%</b>: <ul><li>%CARPORT_AO_POST%<li>%CARPORT_GUTTERING%"
                              "<li>%CARPORT_AO_FLASHBYWALL%</ul><br><br>"))
      << block;
  EXPECT_TRUE(Contains(block, "<b>%CARPORT_FLASHINGSCOL%</b>: "));
  EXPECT_TRUE(Contains(block, "<b>%CARPORT_GUTTERINGCOL%</b>: "));

  shed.SetPostsByWall(false);
  shed.SetGuttering(false);
  shed.WallFlashing = 0;
  EXPECT_FALSE(Contains(Block(), "%CARPORT_FLASHINGSCOL%"));
  EXPECT_FALSE(Contains(Block(), "%CARPORT_GUTTERINGCOL%"));
}

// On T3 a right side gutter alone is listed, and it brings the guttering colour line even though
// the main guttering is off.
TEST_F(QuoteDocumentTest, SideGutteringOfFreestandingTypes) {
  MakeType("T3");
  design.Shed().SetGuttering(false);
  design.Shed().SetGutterRight(true);
  const std::string block = Block();
  EXPECT_TRUE(Contains(block, "<ul><li>%CARPORT_AO_GUTT_RIGHT%</ul>")) << block;
  EXPECT_TRUE(Contains(block, "<b>%CARPORT_GUTTERINGCOL%</b>: "));
}

// Each panel is switched on in the first slot in turn and stays on, so by the end all three are on
// at once. Blinds get an entry of their own instead of a list item.
TEST_F(QuoteDocumentTest, SwitchedOnAddOnsAndBlinds) {
  MakeType("T2");
  design.Shed().SetGuttering(false);
  struct TCase {
    TAddOnPanel panel;
    const char* entry;
  };
  for (const TCase& c : {TCase{TAddOnPanel::Triangles, "<li>%CARPORT_AO_TRIANGLES%"},
                         TCase{TAddOnPanel::TopBeam, "<li>%CARPORT_AO_TOPBEAMS%"},
                         TCase{TAddOnPanel::Blinds, "<b>%CARPORT_BLINDS%</b>: %CARPORT_BLINDS_MOBILE%<br><br>"}}) {
    ASSERT_TRUE(SwitchFirstSlot(design.Shed(), c.panel)) << c.entry;
    EXPECT_TRUE(Contains(Block(), c.entry)) << c.entry;
  }
  // Triangles come before top beams in the list.
  EXPECT_TRUE(Contains(Block(), "<ul><li>%CARPORT_AO_TRIANGLES%<li>%CARPORT_AO_TOPBEAMS%</ul>"));
  // With MobileBlinds at 0, the blinds entry changes to the fixed variant.
  design.Shed().MobileBlinds = 0;
  EXPECT_TRUE(Contains(Block(), "<b>%CARPORT_BLINDS%</b>: %CARPORT_BLINDS_FIXED%<br><br>"));
}

// The mounting entry follows the form: 1 means own mounting, 0 means the firm's.
TEST_F(QuoteDocumentTest, MountingFollowsTheCustomersChoice) {
  form.OwnMounting = 1;
  EXPECT_TRUE(Contains(Block(), "<b>%CARPORT_MONTAGE%</b>: %CARPORT_MONTAGE_OWN%<br><br>"));
  form.OwnMounting = 0;
  EXPECT_TRUE(Contains(Block(), "<b>%CARPORT_MONTAGE%</b>: %CARPORT_MONTAGE_VELMORA%<br><br>"));
}

// A swatch is the colour's label, a space, and a span with a double border and the colour as an
// rgb background. The alpha value is not written.
TEST_F(QuoteDocumentTest, ColourSwatch) {
  TBTLColor color;
  color.Rgba = {200, 30, 0, 255};
  color.Name = color.Label = "Testowy";
  EXPECT_EQ(ColorSwatch(false, color),
            "Testowy <span style='border:3px double black;background-color:rgb(200,30,0);width:32px;'>"
            "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</span>");
  TBTLColor white;
  white.Name = white.Label = FromUtf8("Biały");
  // In English the label is translated, and the bilingual swatch adds the original label in
  // parentheses.
  ScopedLanguage english("EN");
  EXPECT_EQ(ColorSwatch(false, white).substr(0, 7), "White <");
  EXPECT_EQ(ColorSwatch(true, white).substr(0, 15), FromUtf8("White (Biały) <"));
}

// The block opens with the name in bold, and the mail address is written as a mailto link. All
// fields follow in a fixed order, and the remarks line appears only when there are remarks.
TEST_F(QuoteDocumentTest, CustomerBlockWithAndWithoutRemarks) {
  const std::string block = BuildCustomerBlock(form);
  EXPECT_EQ(block.find("<b>%CLIENT_FULLNAME%</b> : <b>" + form.Name + "</b><br><br>"), 0u) << block;
  EXPECT_TRUE(Contains(block, "<b>%CLIENT_MAIL%</b> : <a href='mailto:zofia@example.com'>zofia@example.com</a>"
                              "</b><br><br>"));
  const std::vector<std::string> order = {"%CLIENT_FULLNAME%", "%CLIENT_MAIL%", "%CLIENT_PHONE%",
                                          "%CLIENT_ADDRESS%", "%CLIENT_CITY%", "%CLIENT_CODE%",
                                          "%CLIENT_STATE%", "%CLIENT_COUNTRY%", "%CLIENT_REMARKS%"};
  size_t last = 0;
  for (const std::string& label : order) {
    const size_t at = block.find(label);
    ASSERT_NE(at, std::string::npos) << label;
    EXPECT_GE(at, last) << label;
    last = at;
  }
  form.Remarks.clear();
  EXPECT_FALSE(Contains(BuildCustomerBlock(form), "%CLIENT_REMARKS%"));
}

// Text the customer typed is escaped: angle brackets, ampersand and both quote marks become
// entities, and '%' becomes &#37;. So no tag is created and no %...% text gets filled in when the
// page is composed.
TEST_F(QuoteDocumentTest, TypedTextsCannotAddMarkupOrPlaceholders) {
  form.Name = "<script>x</script> & %DETAILS%";
  form.Remarks = "'\"%CLIENT_MAIL%";
  const std::string page = Compose(false);
  EXPECT_FALSE(Contains(page, "<script>"));
  EXPECT_TRUE(Contains(page, "&lt;script&gt;x&lt;/script&gt; &amp; &#37;DETAILS&#37;"));
  EXPECT_TRUE(Contains(page, "&#39;&quot;&#37;CLIENT_MAIL&#37;"));
  // The construction block went in once, where the template wants it.
  const std::string type = "<b>Projekt konstrukcji</b>";
  // find equals rfind only when the heading occurs exactly once, or not at all. So the %DETAILS%
  // typed in the name did not pull in a second copy of the block.
  EXPECT_EQ(page.find(type), page.rfind(type));
}

// In Polish there are no originals to add, so the firm's and the customer's pages are identical.
TEST_F(QuoteDocumentTest, PolishDocumentsOfARequestAreIdentical) {
  const std::string bilingual = Compose(true);
  EXPECT_EQ(bilingual, Compose(false));
  // Expected texts go through FromUtf8 and back, so they compare against the page in its UTF-8
  // form.
  EXPECT_TRUE(Contains(bilingual, ToUtf8(FromUtf8("ZAPYTANIE O WYCENĘ"))));
  EXPECT_TRUE(Contains(bilingual, ToUtf8(FromUtf8("<b>Szerokość</b>: "))));
}

// In English the firm's copy shows "Width" followed by the Polish original in parentheses, while
// the customer's copy shows only "Width".
TEST_F(QuoteDocumentTest, EnglishDocumentsCarryTranslationsAndOriginals) {
  ScopedLanguage english("EN");
  const std::string firm = Compose(true);
  const std::string customer = Compose(false);
  EXPECT_TRUE(Contains(firm, ToUtf8(FromUtf8("<b>Width (Szerokość)</b>: "))));
  EXPECT_TRUE(Contains(customer, "<b>Width</b>: "));
  EXPECT_TRUE(Contains(customer, "ASK FOR QUOTE"));
  for (const std::string& page : {firm, customer}) {
    EXPECT_TRUE(Contains(page, "charset=utf-8"));
    EXPECT_FALSE(Contains(page, "iso-8859-2"));
    EXPECT_FALSE(std::regex_search(page, std::regex("%[A-Z0-9_]+%"))) << "a placeholder is left";
    EXPECT_FALSE(Contains(page, "???")) << "a label without a translation";
    EXPECT_EQ(ToUtf8(FromUtf8(page)), page) << "not UTF-8";
  }
}

// Each language has its own template resource, and an empty language falls back to the Polish one.
// The loaded lines carry no CR or LF.
TEST_F(QuoteDocumentTest, TemplateOfEachLanguage) {
  struct TCase {
    const char* language;
    const char* resource;
    const char* title;
  };
  for (const TCase& c : {TCase{"PL", "SHOP_TEMPLATE", "ZAPYTANIE"}, TCase{"EN", "SHOP_TEMPLATEEN", "ASK FOR QUOTE"},
                         TCase{"DE", "SHOP_TEMPLATEDE", "ANGEBOT ANFORDERN"},
                         TCase{"FR", "SHOP_TEMPLATEFR", "Demande d'"}, TCase{"", "SHOP_TEMPLATE", "ZAPYTANIE"}}) {
    EXPECT_STREQ(QuoteTemplateResource(c.language), c.resource);
    std::vector<std::string> lines;
    ASSERT_TRUE(LoadQuoteTemplate(c.language, lines)) << c.resource;
    std::string text;
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
      text += line;
    }
    // Every template must hold both block placeholders, the two cid: image references and its own
    // title.
    for (const char* part : {"%CLIENT_INFO%", "%DETAILS%", "cid:logo", "cid:consprev", c.title})
      EXPECT_TRUE(Contains(text, part)) << c.resource << ": " << part;
  }
}

}  // namespace
}  // namespace quintrel
