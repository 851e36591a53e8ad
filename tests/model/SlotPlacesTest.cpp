// Tests of slots that share a name: the freestanding carport's post slots and
// cross-frame slots are told apart by where they stand, through clicks,
// regenerations and stored records; slots of one name at one place are one.
#include "model/SlotPlaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ShedChecks.h"
#include "model/RailingManager.h"
#include "model/Shed.h"

namespace quintrel {
namespace {

using testing::SelectModel;
using testing::TestColors;

constexpr double kTol = 1e-9;

// W5: two posts at x = -1.6 and 1.6, its ribs at -2.61, -1.566, -0.522,
// 0.522, 1.566 and 2.61; the post slots TV0/TV1 and TBV0/TBV1 share their
// names with the slots over the first two ribs.
void W5(TBTLShed& shed) {
  SelectModel(shed, ModelInfo(TBuildingType::Freestanding, 3));
  ASSERT_EQ(shed.EffectivePosts, 2);
  ASSERT_NEAR(shed.PostX(1), 1.6, kTol);
  ASSERT_EQ(shed.MainBeams.Count(), 6);
}

// The index of the slot of that name standing at x.
int SlotAt(const TBTLRailingManager& m, const std::string& name, double x) {
  for (int i = 0; i < m.Count(); ++i)
    if (m.Slot(i)->Name == name && std::abs(m.Slot(i)->X - x) < 1e-6) return i;
  return -1;
}

int AllOf(const TBTLRailingManager& m, const std::string& name) {
  int n = 0;
  for (int i = 0; i < m.Count(); ++i) n += m.Slot(i)->Name == name;
  return n;
}

// The places along the length of the switched-on slots of a kind.
std::vector<double> ActiveAt(const TBTLRailingManager& m, TSlotKind kind) {
  std::vector<double> xs;
  for (int i = 0; i < m.Count(); ++i)
    if (m.Slot(i)->Kind == kind && m.Slot(i)->Active) xs.push_back(m.Slot(i)->X);
  return xs;
}

// Top-beam solids of every switched-on slot, beams and braces.
int TopBeamSolids(const TBTLRailingManager& m) {
  int n = 0;
  for (int i = 0; i < m.Count(); ++i)
    if (m.Slot(i)->Code == TAddOnCode::TopBeam) n += m.Slot(i)->Geometry.Elements.Count();
  return n;
}

void ExpectAt(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << i;
}

std::vector<TRailingRecord> Records(const TBTLRailingManager& m) {
  std::vector<TRailingRecord> out;
  for (int i = 0; i < m.Count(); ++i) out.push_back(TBTLRailingManager::Record(*m.Slot(i)));
  return out;
}

TEST(SlotPlacesTest, AClickSwitchesOnlyTheSlotClicked) {
  struct Case {
    const char* name;
    double x;
    TAddOnPanel panel;
  } cases[] = {{"TBV1", 1.6, TAddOnPanel::TopBeam},
               {"TBV1", -1.566, TAddOnPanel::TopBeam},
               {"TV1", 1.6, TAddOnPanel::Triangles},
               {"TV0", -2.61, TAddOnPanel::Triangles}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.x));
    TBTLShed shed("Wiata", &TestColors());
    W5(shed);
    TBTLRailingManager& m = *shed.AddOns;
    const int index = SlotAt(m, c.name, c.x);
    ASSERT_GE(index, 0);
    ASSERT_TRUE(m.SwitchAt(index, c.panel));
    ExpectAt(ActiveAt(m, PanelKind(c.panel)), std::vector<double>{c.x});
    // And it stays so, regenerated.
    shed.Regenerate(1);
    ExpectAt(ActiveAt(m, PanelKind(c.panel)), std::vector<double>{c.x});
  }
}

TEST(SlotPlacesTest, APointerClickOverThePostTakesThePostsBeamOnly) {
  TBTLShed shed("Wiata", &TestColors());
  W5(shed);
  TBTLRailingManager& m = *shed.AddOns;
  ASSERT_TRUE(m.Click({1.6, 0.0}, TAddOnPanel::TopBeam));
  ExpectAt(ActiveAt(m, TSlotKind::TopBeam), std::vector<double>{1.6});
  // One beam with its two braces over the post.
  EXPECT_EQ(TopBeamSolids(m), 3);
}

// A stored choice returns to the slot at the place it was stored at, also
// when the carport has changed since (the places paired in their order), and
// a record of a name stored at one place only finds the nearest slot of it.
TEST(SlotPlacesTest, StoredChoicesReturnToTheirPlaces) {
  struct Case {
    const char* name;
    double storedX;  // the slot switched on before storing
    double longer;   // metres added to the length after reading
  } cases[] = {{"TBV1", 1.6, 0}, {"TBV1", -1.566, 0}, {"TBV1", 1.6, 0.6}, {"TBV1", -1.566, 0.6},
               {"TV1", 1.6, 0},  {"TV1", -1.566, 0.6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.storedX) + " +" + std::to_string(c.longer));
    TBTLShed shed("Wiata", &TestColors());
    W5(shed);
    TBTLRailingManager& m = *shed.AddOns;
    const TAddOnPanel panel = c.name[1] == 'B' ? TAddOnPanel::TopBeam : TAddOnPanel::Triangles;
    ASSERT_TRUE(m.SwitchAt(SlotAt(m, c.name, c.storedX), panel));
    const bool atPost = c.storedX > 0;
    const std::vector<TRailingRecord> stored = Records(m);

    TBTLShed other("Wiata", &TestColors());
    W5(other);
    other.Length += c.longer;
    other.AddOns->Restore(kRailingBoards, stored);
    other.Regenerate(1);
    const std::vector<double> on = ActiveAt(*other.AddOns, PanelKind(panel));
    ASSERT_EQ(on.size(), 1u);
    // After the length change the post and the rib have moved apart further.
    EXPECT_NEAR(on[0], atPost ? other.PostX(1) : other.MainBeams.Get(1)->Position - other.Length / 2, kTol);

    // Only that one record: it finds the slot of its name nearest to it.
    std::vector<TRailingRecord> single;
    for (const TRailingRecord& r : stored)
      if (r.Name == c.name && r.Active) single.push_back(r);
    ASSERT_EQ(single.size(), 1u);
    TBTLShed third("Wiata", &TestColors());
    W5(third);
    third.AddOns->Restore(kRailingBoards, single);
    third.Regenerate(1);
    ExpectAt(ActiveAt(*third.AddOns, PanelKind(panel)), std::vector<double>{c.storedX});
  }
}

// Files written before the places were told apart hold the same choice for
// every slot of a name: they still switch all of them on.
TEST(SlotPlacesTest, OlderRecordsWithOneChoicePerNameStillReachEverySlotOfIt) {
  TBTLShed shed("Wiata", &TestColors());
  W5(shed);
  const TBTLRailing* post = shed.AddOns->Slot(SlotAt(*shed.AddOns, "TBV1", 1.6));
  const TBTLRailing* rib = shed.AddOns->Slot(SlotAt(*shed.AddOns, "TBV1", -1.566));
  const std::vector<TRailingRecord> stored = {
      {TAddOnCode::TopBeam, 0, "TBV1", post->X, post->Z, post->Length, 0, 1},
      {TAddOnCode::TopBeam, 0, "TBV1", rib->X, rib->Z, rib->Length, 0, 1}};
  shed.AddOns->Restore(kRailingBoards, stored);
  shed.Regenerate(1);
  ExpectAt(ActiveAt(*shed.AddOns, TSlotKind::TopBeam), std::vector<double>{1.6, -1.566});
}

// A post that comes or goes leaves the slot of its name over a rib alone.
TEST(SlotPlacesTest, ANewPostSlotDoesNotTakeTheChoiceOfTheRibSlotOfItsName) {
  TBTLShed shed("Wiata", &TestColors());
  W5(shed);
  TBTLRailingManager& m = *shed.AddOns;
  const double rib2 = shed.MainBeams.Get(2)->Position - shed.Length / 2;
  ASSERT_TRUE(m.SwitchAt(SlotAt(m, "TBV2", rib2), TAddOnPanel::TopBeam));
  shed.EnterPostCount(3);
  shed.Regenerate(1);
  ASSERT_EQ(AllOf(m, "TBV2"), 2);
  ExpectAt(ActiveAt(m, TSlotKind::TopBeam), std::vector<double>{rib2});
  shed.EnterPostCount(2);
  shed.Regenerate(1);
  ExpectAt(ActiveAt(m, TSlotKind::TopBeam), std::vector<double>{rib2});
}

// The freestanding cross wall is declared twice over each post, the second a
// post section longer: one slot to the customer, built once.
TEST(SlotPlacesTest, SlotsOfOneNameAtOnePlaceAreOne) {
  struct Case {
    const char* model;
    const char* name;
    TAddOnPanel panel;
    int solids;
  } cases[] = {{"W3", "FV1", TAddOnPanel::Sides, 18},  // 16 boards of 0.174 in 2.9 m and two rails
               {"W3", "TBV0", TAddOnPanel::TopBeam, 3},
               {"W4", "TBV0", TAddOnPanel::TopBeam, 3},
               {"W5", "FV0", TAddOnPanel::Sides, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.name);
    TBTLShed shed("Wiata", &TestColors());
    const int variant = c.model[1] - '2';
    SelectModel(shed, ModelInfo(TBuildingType::Freestanding, variant));
    TBTLRailingManager& m = *shed.AddOns;
    ASSERT_TRUE(m.SwitchNamed(c.name, c.panel));
    int slots = 0, solids = 0;
    for (int i = 0; i < m.Count(); ++i) {
      const TBTLRailing& s = *m.Slot(i);
      if (s.Name != c.name || std::abs(s.X - m.FindSlot(c.name)->X) > 1e-6) continue;
      ++slots;
      EXPECT_TRUE(s.Active);
      solids += s.Geometry.Elements.Count();
    }
    EXPECT_EQ(slots, 2);
    EXPECT_EQ(solids, c.solids);
    // A second click switches the place off as a whole.
    ASSERT_TRUE(m.SwitchNamed(c.name, c.panel));
    EXPECT_TRUE(ActiveAt(m, PanelKind(c.panel)).empty());
  }
}

// A triangle chosen at a post stands at that post; one chosen at a rib of
// the same name stands at the rib.
TEST(SlotPlacesTest, ATriangleStandsWhereItsSlotDoes) {
  for (const double x : {1.6, -1.566}) {
    SCOPED_TRACE(x);
    TBTLShed shed("Wiata", &TestColors());
    W5(shed);
    ASSERT_TRUE(shed.AddOns->SwitchAt(SlotAt(*shed.AddOns, "TV1", x), TAddOnPanel::Triangles));
    int members = 0;
    for (TBTLElement3D* e : testing::Named(shed.Geometry, "CLX")) {
      const testing::TBox b = testing::Extent(*e);
      if (std::abs(b.SizeX() - 0.03) > 1e-6) continue;  // an infill member, 0.03 thick
      ++members;
      EXPECT_NEAR(b.hi.x, x - 0.06, 1e-6);  // just in front of the 0.12 frame
    }
    EXPECT_GT(members, 10);
  }
}

TEST(SlotPlacesTest, APillarStopsUnderTheTopBeamOfItsOwnFrame) {
  TBTLShed shed("Wiata", &TestColors());
  W5(shed);
  TBTLRailingManager& m = *shed.AddOns;
  ASSERT_TRUE(m.SwitchNamed("TPVA1", TAddOnPanel::Pillar));
  const double free = m.PillarTop(*m.FindSlot("TPVA1"));
  ASSERT_GT(free, shed.Height);
  // The post's beam of that name stands over another frame.
  ASSERT_TRUE(m.SwitchAt(SlotAt(m, "TBV1", 1.6), TAddOnPanel::TopBeam));
  EXPECT_DOUBLE_EQ(m.PillarTop(*m.FindSlot("TPVA1")), free);
  ASSERT_TRUE(m.SwitchAt(SlotAt(m, "TBV1", -1.566), TAddOnPanel::TopBeam));
  EXPECT_DOUBLE_EQ(m.PillarTop(*m.FindSlot("TPVA1")), shed.Height);
}

TEST(SlotPlacesTest, SamePlaceMeansOneLineAndOverlapping) {
  auto slot = [](double x, double z, double length, std::uint8_t orientation) {
    auto* s = new TBTLRailing;
    s->Name = "S";
    s->X = x;
    s->Z = z;
    s->Length = length;
    s->Orientation = orientation;
    return s;
  };
  struct Case {
    double x, z, length;
    std::uint8_t orientation;
    bool same;
  } cases[] = {{0, 0, 2.9, 0, true},       // the cross wall declared twice
               {0, -0.12, 3.0, 0, true},   // a frame slot a post section off
               {0.12, 0, 3.0, 0, true},    // a post section along
               {0.13, 0, 3.0, 0, false},   // another cross frame
               {0, 3.0, 2.9, 0, false},    // the same frame, no overlap
               {0, 0, 2.9, 1, false}};     // the other way
  for (const Case& c : cases) {
    TMKList<TBTLRailing> list;
    list.Add(slot(0, 0, 3.0, 0));
    list.Add(slot(c.x, c.z, c.length, c.orientation));
    EXPECT_EQ(SamePlace(*list.Get(0), *list.Get(1)), c.same) << c.x << " " << c.z << " " << int(c.orientation);
    EXPECT_EQ(PlaceLeaders(list)[1], c.same ? 0 : 1);
  }
}

}  // namespace
}  // namespace quintrel
