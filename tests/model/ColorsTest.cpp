// Tests of the colour catalogue, its groups and the colour slots.
#include "model/ColorSlots.h"
#include "model/Colors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Messages.h"
#include "core/Text.h"

namespace quintrel {
namespace {

// Each test starts from a freshly filled standard catalogue, so changed enabled flags, names or
// groups do not carry over.
class ColorsTest : public ::testing::Test {
 protected:
  void SetUp() override { FillStandardCatalog(catalog); }

  // 1-based catalogue numbers of a group's members.
  std::vector<int> Members(const char* group) const {
    std::vector<int> numbers;
    const TBTLColorGroup* g = catalog.FindGroup(group);
    // An unknown group gives an empty list rather than failing.
    if (!g) return numbers;
    // Members are mapped back to catalogue positions by pointer identity, so a group holding a
    // copy of a colour instead of the catalogue's own object would yield no number for it.
    for (int i = 0; i < g->Colors.Count(); ++i)
      for (int j = 0; j < catalog.Count(); ++j)
        if (catalog.Get(j) == g->Colors.Get(i)) numbers.push_back(j + 1);
    return numbers;
  }

  // Returns the 1-based catalogue number of a colour found by pointer, or 0 for null or for a
  // colour the catalogue does not hold.
  int Number(const TBTLColor* c) const {
    for (int j = 0; j < catalog.Count(); ++j)
      if (catalog.Get(j) == c) return j + 1;
    return 0;
  }

  TBTLColorCatalog catalog;
};

// The names are written as Windows-1250 escapes in the catalogue; this list
// holds them as Polish text, so a wrong escape shows.
TEST_F(ColorsTest, CatalogueNamesCodesAndValues) {
  // The rows describe catalogue entries 24 to 43 in order. Several names share a code or a colour,
  // and the last five have alpha below 255.
  struct Row {
    const char* utf8Name;
    const char* code;
    TRgba rgba;
  } rows[] = {
      {"TM 1834", "TM 1834", {30, 45, 60, 255}},
      {"TM WHITE", "TM WHITE", {255, 255, 255, 255}},
      {"Biel", "BIALY", {255, 255, 255, 255}},
      {"Biały", "BIALY", {255, 255, 255, 255}},
      {"Brąz", "BRAZOWY", {122, 67, 0, 255}},
      {"Ciemnobrązowy", "CIEMNOBRAZOWY", {122, 67, 0, 255}},
      {"Grafitowy", "GRAFITOWY", {67, 67, 67, 255}},
      {"Czerń", "CZARNY", {0, 0, 0, 255}},
      {"Czarny", "CZARNY2", {0, 0, 0, 255}},
      {"Czerwień", "CZERWONY", {249, 5, 1, 255}},
      {"Ceglisto-czerwony", "CCZERWONY", {215, 73, 1, 255}},
      {"Miedź", "MIEDZANY", {170, 121, 65, 255}},
      {"Miedziany", "MIEDZANY", {170, 121, 65, 255}},
      {"Cegła", "CEGLA", {181, 80, 50, 255}},
      {"Zieleń", "ZIELEN", {100, 160, 100, 255}},
      {"Opal-biały", "Opal-biały", {255, 255, 255, 153}},
      {"Brak/bezbarwny", "Brak/bezbarwny", {160, 160, 160, 51}},
      {"Bursztynowy", "Bursztynowy", {255, 80, 0, 102}},
      {"Dymiony", "Dymiony", {100, 70, 60, 153}},
      {"Dymny brąz", "Dymny brąz", {100, 70, 60, 153}},
  };
  ASSERT_EQ(catalog.Count(), 43);
  // Entries at indices 23 to 42 must each have a label equal to the name, the converted code, the
  // listed colour and the enabled flag set.
  for (int i = 0; i < 20; ++i) {
    const TBTLColor* c = catalog.Get(23 + i);
    const Row& r = rows[i];
    EXPECT_EQ(c->Name, FromUtf8(r.utf8Name)) << i;
    EXPECT_EQ(c->Label, c->Name);
    EXPECT_EQ(c->Code, FromUtf8(r.code)) << r.utf8Name;
    EXPECT_EQ(c->Rgba, r.rgba) << r.utf8Name;
    EXPECT_EQ(c->Enabled, 1);
  }
  // The first entry anchors the other end of the list.
  EXPECT_EQ(catalog.Get(0)->Name, "TM 1813");
  EXPECT_EQ(catalog.Get(0)->Rgba, (TRgba{233, 208, 180, 255}));
}

// The four standard groups appear in this order. TopSide lists 39, 40, 43, 41, 42 in its own order
// rather than the catalogue's, and PostFrame holds the first 25 entries. The groups refer to
// catalogue colours without owning them.
TEST_F(ColorsTest, StandardGroups) {
  ASSERT_EQ(catalog.GroupCount(), 4);
  EXPECT_EQ(catalog.Group(0)->Name, "TopSide");
  EXPECT_EQ(catalog.Group(1)->Name, "PostFrame");
  EXPECT_EQ(catalog.Group(2)->Name, "Flashing");
  EXPECT_EQ(catalog.Group(3)->Name, "Guttering");
  EXPECT_EQ(Members("TopSide"), (std::vector<int>{39, 40, 43, 41, 42}));
  std::vector<int> wood;
  for (int i = 1; i <= 25; ++i) wood.push_back(i);
  EXPECT_EQ(Members("PostFrame"), wood);
  // The list's trailing comma ends it: six members.
  EXPECT_EQ(Members("Flashing"), (std::vector<int>{27, 30, 36, 34, 29, 32}));
  EXPECT_EQ(Members("Guttering"), (std::vector<int>{26, 30, 33, 28, 31, 35, 37, 38}));
  EXPECT_EQ(catalog.FindGroup("Sides"), nullptr);
  EXPECT_FALSE(catalog.Group(0)->Colors.OwnsItems());
}

// FindColor walks the catalogue once and, at each colour, tests the name and then the code,
// exactly and with case. "CZARNY" therefore stops at entry 31, whose code it is, before reaching
// entry 32, named "Czarny". Lower-case, empty and partial texts find nothing.
TEST_F(ColorsTest, FindColorTriesNameThenCodeAtEachColour) {
  struct Case {
    const char* text;
    int number;  // 0: none
  } cases[] = {
      {"CZARNY", 31},  // the code of "Czerń" comes before the name "Czarny"
      {"Czarny", 32},     {"CZARNY2", 32}, {"BIALY", 26}, {"MIEDZANY", 35}, {"TM 1835", 23},
      {"Dymiony", 42},    {"czarny", 0},   {"", 0},       {"Brak", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Number(catalog.FindColor(c.text)), c.number) << c.text;
}

// Items are trimmed of spaces and tabs. An unknown name is skipped and added as a reason to the
// caller's list instead of being sent as a message. So " Biel ,Nieznany, Grafitowy\t,Czarny"
// yields entries 26, 30 and 32 and one reason.
TEST_F(ColorsTest, GroupFromListReportsAndSkipsUnknownNames) {
  MessageCapture messages;
  std::vector<TReason> missing;
  TBTLColorGroup* g = catalog.MakeGroupFromList("Test", " Biel ,Nieznany, Grafitowy\t,Czarny", &missing);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Members("Test"), (std::vector<int>{26, 30, 32}));
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].Text(), "No color! Nieznany");
  EXPECT_TRUE(messages.Messages().empty()) << "the catalogue tells nobody; its caller does";

  // A list with no known name, or an empty list, creates no group, so only "Test" has joined the
  // four standard groups.
  missing.clear();
  EXPECT_EQ(catalog.MakeGroupFromList("Empty", "Foo,Bar", &missing), nullptr);
  EXPECT_EQ(catalog.FindGroup("Empty"), nullptr);
  EXPECT_EQ(missing.size(), 2u);
  EXPECT_EQ(catalog.MakeGroupFromList("Blank", ""), nullptr);
  EXPECT_EQ(catalog.GroupCount(), 5);

  // The two spaces are empty once trimmed, so only Biel is taken and Grafitowy is never reached.
  catalog.MakeGroupFromList("Stop", "Biel,  ,Grafitowy");  // an empty item ends the list
  EXPECT_EQ(Members("Stop"), std::vector<int>{26});

  // 101 items give 100 members, so a list fills a group with at most 100 colours.
  std::string many;
  for (int i = 0; i < 101; ++i) many += "Biel,";
  catalog.MakeGroupFromList("Many", many);
  EXPECT_EQ(catalog.FindGroup("Many")->Colors.Count(), 100);
}

// A range runs inclusively from the first name to the last. When the last name lies before the
// first, as entry 1 does before entry 42, the range runs to the catalogue's end. An unknown first
// name, or codes given instead of names, give no group.
TEST_F(ColorsTest, GroupFromRange) {
  catalog.MakeGroupFromRange("One", "Grafitowy", "Grafitowy");
  EXPECT_EQ(Members("One"), std::vector<int>{30});
  catalog.MakeGroupFromRange("ToEnd", "Dymiony", "TM 1813");  // the last name never follows
  EXPECT_EQ(Members("ToEnd"), (std::vector<int>{42, 43}));
  EXPECT_EQ(catalog.MakeGroupFromRange("None", "Nieznany", "TM WHITE"), nullptr);
  EXPECT_EQ(catalog.MakeGroupFromRange("ByCode", "BIALY", "CZARNY"), nullptr);  // names only
  EXPECT_EQ(catalog.FindGroup("None"), nullptr);
}

// NthEnabled counts in the group's own order and skips disabled colours. With 39 and 43 off, the
// order 39, 40, 43, 41, 42 leaves 40, 41, 42. An index past the enabled colours, a negative index
// or a null group gives null.
TEST_F(ColorsTest, NthEnabledCountsOnlyEnabledColours) {
  TBTLColorGroup* roof = catalog.FindGroup("TopSide");
  EXPECT_EQ(Number(NthEnabled(roof, 0)), 39);
  EXPECT_EQ(Number(NthEnabled(roof, 4)), 42);
  EXPECT_EQ(NthEnabled(roof, 5), nullptr);
  catalog.Get(38)->Enabled = 0;  // "Opal-biały"
  catalog.Get(42)->Enabled = 0;  // "Dymny brąz"
  EXPECT_EQ(Number(NthEnabled(roof, 0)), 40);
  EXPECT_EQ(Number(NthEnabled(roof, 1)), 41);
  EXPECT_EQ(Number(NthEnabled(roof, 2)), 42);
  EXPECT_EQ(NthEnabled(roof, 3), nullptr);
  EXPECT_EQ(NthEnabled(roof, -1), nullptr);
  EXPECT_EQ(NthEnabled(nullptr, 0), nullptr);
}

// The translator replaces the displayed names, but Label keeps the original, and FindColor matches
// the original, the translation and the code alike. Two entries become "Black"; a search for it
// stops at the first, 31, while "Czarny" still reaches 32 through its label.
TEST_F(ColorsTest, TranslatedNamesKeepPolishLookups) {
  catalog.TranslateNames([](const std::string& polish) {
    if (polish == "Czarny" || polish == "Czer\xF1") return std::string("Black");
    if (polish == "Brak/bezbarwny") return std::string("Colourless");
    return polish;
  });
  EXPECT_EQ(catalog.Get(31)->Name, "Black");
  EXPECT_EQ(catalog.Get(31)->Label, "Czarny");
  EXPECT_EQ(Number(catalog.FindColor("Czarny")), 32);
  EXPECT_EQ(Number(catalog.FindColor("Brak/bezbarwny")), 40);
  EXPECT_EQ(Number(catalog.FindColor("Colourless")), 40);
  EXPECT_EQ(Number(catalog.FindColor("Black")), 31);
  EXPECT_EQ(Number(catalog.FindColor("CZARNY")), 31);
}

// TBTLObject builds its slots from the catalogue. The menu slots 0 and 7 to 10 start on catalogue
// colours found by name. Slots 1 to 6 hold fixed colours in unnamed colour objects owned by the
// slots. Slot gives null outside 0..10.
TEST_F(ColorsTest, SlotsStartWithTheirColours) {
  TBTLObject slots(catalog);
  struct Case {
    const char* key;
    int slot;
    const char* utf8Name;
  } cases[] = {
      {"RoofTop", 0, "Brak/bezbarwny"}, {"Flashing", 7, "Czarny"}, {"Beams", 8, "TM 1835"},
      {"Sides", 9, "TM 1806"},          {"Guttering", 10, "Brąz"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(slots.GetSlot(c.key), nullptr) << c.key;
    EXPECT_EQ(slots.GetSlot(c.key)->Name, FromUtf8(c.utf8Name));
    EXPECT_EQ(slots.Slot(c.slot)->Current, slots.GetSlot(c.key));
  }
  EXPECT_EQ(Number(slots.GetSlot("Flashing")), 32);

  const TRgba fixed[] = {{255, 255, 255, 85}, {140, 140, 225, 55}, {255, 140, 255, 100},
                         {0, 255, 0, 100},    {255, 0, 0, 128},    {120, 120, 140, 255}};
  for (int i = 1; i <= 6; ++i) {
    const TColorSlot* s = slots.Slot(i);
    ASSERT_TRUE(s->HasColor());
    EXPECT_EQ(s->Color(), fixed[i - 1]) << i;
    EXPECT_EQ(slots.Slot(i)->Current->Name, "");
    EXPECT_EQ(Number(slots.Slot(i)->Current), 0);  // owned by the slots, not the catalogue
  }
  EXPECT_EQ(slots.Slot(-1), nullptr);
  EXPECT_EQ(slots.Slot(11), nullptr);
}

// SetSlot writes only keys that have a menu with a slot, matched with case, and a solid holding
// the slot sees the new colour at once. A null colour empties the slot, and SetDefaults restores
// the catalogue defaults, entries 40 and 23 here.
TEST_F(ColorsTest, SetSlotWritesOnlyMenuSlots) {
  TBTLObject slots(catalog);
  const TColorSlot* beams = slots.Slot(kBeamsSlot);
  TBTLColor* stain = catalog.FindColor("TM 1813");
  EXPECT_TRUE(slots.SetSlot("Beams", stain));
  EXPECT_EQ(beams->Color(), stain->Rgba);  // solids see the change through their slot

  EXPECT_EQ(slots.GetSlot("DownPipes"), nullptr);
  EXPECT_FALSE(slots.SetSlot("DownPipes", stain));
  EXPECT_FALSE(slots.SetSlot("roofTop", stain));
  EXPECT_EQ(slots.GetSlot(""), nullptr);
  EXPECT_NE(slots.GetSlot("Guttering"), stain);

  EXPECT_TRUE(slots.SetSlot("RoofTop", nullptr));
  EXPECT_FALSE(slots.Slot(kRoofTopSlot)->HasColor());
  slots.SetDefaults(catalog);
  EXPECT_EQ(Number(slots.GetSlot("RoofTop")), 40);
  EXPECT_EQ(Number(slots.GetSlot("Beams")), 23);
}

// With no catalogue colours the menu slots stay empty, and an empty slot reports opaque white. The
// fixed slots keep their colours.
TEST(ColorSlotsTest, EmptyCatalogueLeavesMenuSlotsEmpty) {
  TBTLColorCatalog empty;
  TBTLObject slots(empty);
  EXPECT_FALSE(slots.Slot(kRoofTopSlot)->HasColor());
  EXPECT_EQ(slots.Slot(kGutteringSlot)->Color(), (TRgba{255, 255, 255, 255}));
  EXPECT_TRUE(slots.Slot(1)->HasColor());
}

// Each menu names the group it offers and the slot it writes. DownPipes offers the guttering
// colours but has no slot, which SlotOfKey reports as -1.
TEST(ColorSlotsTest, MenusOfferGroupsAndWriteSlots) {
  struct Case {
    const char* key;
    const char* group;
    int slot;
  } cases[] = {
      {"RoofTop", "TopSide", 0},     {"Beams", "PostFrame", 8},       {"Sides", "PostFrame", 9},
      {"Flashing", "Flashing", 7},   {"Guttering", "Guttering", 10},  {"DownPipes", "Guttering", -1},
  };
  for (const Case& c : cases) {
    const TColorMenu* m = FindColorMenu(c.key);
    ASSERT_NE(m, nullptr) << c.key;
    EXPECT_STREQ(m->Group, c.group);
    EXPECT_EQ(m->Slot, c.slot);
    EXPECT_EQ(TBTLObject::SlotOfKey(c.key), c.slot);
  }
  EXPECT_EQ(FindColorMenu("Coloring"), nullptr);
}

}  // namespace
}  // namespace quintrel
