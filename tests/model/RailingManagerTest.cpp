// Tests of the add-on manager: picking, switching with each page, choices
// kept by name across regenerations, the stored record and the lookups.
#include "model/RailingManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ShedChecks.h"
#include "model/AddOnGeometry.h"
#include "model/AddOnShapes.h"
#include "model/ColorSlots.h"
#include "model/Shed.h"

namespace quintrel {
namespace {

using testing::TestColors;

// Slots keep their centre as X and Z, so this ground point lies at the middle of the slot's pick
// area.
TPoint2D Centre(const TBTLRailing& slot) { return {slot.X, slot.Z}; }

// A freestanding carport of the first model with three posts.
void Freestanding(TBTLShed& shed, int posts = 3) {
  // Each change is followed by Regenerate(1), so the slots the tests look up exist for the entered
  // post count.
  shed.Model2 = 0;
  shed.SetType("T2", true, false);
  shed.Regenerate(1);
  shed.EnterPostCount(posts);
  shed.Regenerate(1);
}

// Collects every slot with the given name in index order, since a name can occur more than once
// (see the twin test).
std::vector<const TBTLRailing*> AllNamed(const TBTLRailingManager& m, const std::string& name) {
  std::vector<const TBTLRailing*> out;
  for (int i = 0; i < m.Count(); ++i)
    if (m.Slot(i)->Name == name) out.push_back(m.Slot(i));
  return out;
}

// Records, in call order, the name of each slot reported for a rear-beam choice, with "-" when the
// slot passed is null, so a miss shows up as its own entry.
struct RecordingObserver : TBuildingObserver {
  void RearBeamSlotChosen(const TBTLBuilding&, const TBTLRailing* slot) override {
    chosen.push_back(slot != nullptr ? slot->Name : std::string("-"));
  }
  std::vector<std::string> chosen;
};

// With Length 3 at (1, -2) and post section w = 0.10, the pick area along the length reaches 3/2 +
// w/2 = 1.55 from the centre. Across, it reaches 2w = 0.20 each way. The -1.55/-0.2 case shows
// both bounds are included.
TEST(RailingSlotTest, PickAreaReachesHalfAPostPastTheEndsAndTwoPostsAcross) {
  TBTLRailing slot;
  slot.Length = 3;
  slot.Orientation = 1;
  slot.X = 1;
  slot.Z = -2;
  const double w = 0.10;
  struct Case {
    double dx, dz;
    bool in;
  } cases[] = {{1.549, 0, true}, {1.551, 0, false}, {-1.549, 0.199, true}, {0, 0.201, false}, {-1.55, -0.2, true}};
  for (const Case& c : cases) EXPECT_EQ(slot.Picks({1 + c.dx, -2 + c.dz}, w), c.in) << c.dx << " " << c.dz;
  // Across the width the two extents swap.
  slot.Orientation = 0;
  EXPECT_TRUE(slot.Picks({1 + 0.199, -2 + 1.549}, w));
  EXPECT_FALSE(slot.Picks({1 + 0.201, -2}, w));
}

// The steps act in order on one slot, each starting from the state the previous one left. A page
// whose add-on differs from the slot's code replaces it and leaves the slot on. The page matching
// the current code toggles Active.
TEST(RailingManagerTest, PagesSwitchTheirOwnAddOnOnAndOff) {
  TBTLShed shed("Wiata", &TestColors());
  Freestanding(shed);
  TBTLRailingManager& m = *shed.AddOns;
  // Every step clicks this same centre, so every step picks FH0_0.
  const TPoint2D at = Centre(*m.FindSlot("FH0_0"));
  struct Step {
    TAddOnPanel panel;
    bool active;
    TAddOnCode code;
  } steps[] = {
      {TAddOnPanel::Railings, true, TAddOnCode::Railing},
      // Another page replaces the add-on and leaves it on...
      {TAddOnPanel::Sides, true, TAddOnCode::SideWall},
      // ...and its own page switches it off and on.
      {TAddOnPanel::Sides, false, TAddOnCode::SideWall},
      {TAddOnPanel::Sides, true, TAddOnCode::SideWall},
      {TAddOnPanel::Blinds, true, TAddOnCode::Blinds},
      {TAddOnPanel::Blinds, false, TAddOnCode::Blinds},
      // A switched-off slot takes the new page's add-on switched on.
      {TAddOnPanel::Railings, true, TAddOnCode::Railing},
  };
  for (const Step& s : steps) {
    ASSERT_TRUE(m.Click(at, s.panel)) << PanelName(s.panel);
    const TBTLRailing* slot = m.FindSlot("FH0_0");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Active != 0, s.active) << PanelName(s.panel);
    EXPECT_EQ(slot->Code, s.code) << PanelName(s.panel);
    // Solids exist exactly while the slot is active, so switching off also drops its geometry.
    EXPECT_EQ(slot->Geometry.Elements.Count() > 0, s.active);
    // Railings do not count as closing the gap.
    EXPECT_EQ(m.FindActiveSlot("FH0_0") != nullptr, s.active && s.code != TAddOnCode::Railing);
  }
}

// With no page, Hover and Click fail on the gap. The listed pages act on other slot kinds lying
// over it, so a click may switch one of those. The gap stays off, and anything hovered has the
// kind PanelKind gives for the page.
TEST(RailingManagerTest, PageOffersOnlyItsKindAndNothingWithoutAPage) {
  TBTLShed shed("Wiata", &TestColors());
  Freestanding(shed);
  TBTLRailingManager& m = *shed.AddOns;
  const TPoint2D gap = Centre(*m.FindSlot("FH0_0"));
  EXPECT_FALSE(m.Hover(gap, TAddOnPanel::None));
  EXPECT_FALSE(m.Click(gap, TAddOnPanel::None));
  // Wings, frames and pillars reach over the gap; their pages may switch
  // them there, but never the gap itself.
  for (TAddOnPanel p : {TAddOnPanel::SidesParts, TAddOnPanel::TopBeam, TAddOnPanel::Pillar,
                        TAddOnPanel::Triangles, TAddOnPanel::RearBeamsDim}) {
    // The return value is left unchecked, since a click here may switch an overlapping slot or
    // nothing.
    m.Click(gap, p);
    EXPECT_FALSE(m.FindSlot("FH0_0")->Active) << PanelName(p);
    if (TBTLRailing* hit = m.HoveredSlot(p)) {
      EXPECT_EQ(hit->Kind, PanelKind(p));
    }
  }
  // SwitchNamed refuses a page whose kind does not fit the named slot, and SwitchAt refuses index
  // -1. A click far from every pick area returns false. None of these turn the gap on.
  EXPECT_FALSE(m.SwitchNamed("FH0_0", TAddOnPanel::TopBeam));
  EXPECT_FALSE(m.SwitchAt(-1, TAddOnPanel::Railings));
  EXPECT_FALSE(m.FindSlot("FH0_0")->Active);
  EXPECT_FALSE(m.Click({100, 100}, TAddOnPanel::Railings));
}

// Two slots are switched on with different pages. Widening to 4.2 and regenerating builds new
// slots, and the choices must be carried over to them by name.
TEST(RailingManagerTest, RailingStaysOnAcrossAWidthChange) {
  TBTLShed shed("Wiata", &TestColors());
  Freestanding(shed);
  TBTLRailingManager& m = *shed.AddOns;
  ASSERT_TRUE(m.SwitchNamed("FH1_0", TAddOnPanel::Railings));
  ASSERT_TRUE(m.SwitchNamed("FH0_1", TAddOnPanel::Sides));
  // Z is recorded to show that the slot really moved: on the wider carport the railing's slot lies
  // further along Z.
  const double zBefore = m.FindSlot("FH1_0")->Z;
  shed.Width = 4.2;
  shed.Regenerate(1);
  const TBTLRailing* railing = m.FindSlot("FH1_0");
  const TBTLRailing* wall = m.FindSlot("FH0_1");
  ASSERT_NE(railing, nullptr);
  ASSERT_NE(wall, nullptr);
  EXPECT_TRUE(railing->Active);
  EXPECT_EQ(railing->Code, TAddOnCode::Railing);
  EXPECT_EQ(wall->Code, TAddOnCode::SideWall);
  EXPECT_GT(railing->Z, zBefore);
  // The solids follow the slot to its new place.
  TPoint3D lo, hi;
  ASSERT_TRUE(SolidBounds(railing->Geometry, lo, hi));
  // The middle of the solids' Z bounds must equal the slot's new Z within 1e-9, so the geometry
  // was rebuilt at the new place.
  EXPECT_NEAR((lo.z + hi.z) / 2, railing->Z, 1e-9);
  // Nothing else was switched on.
  int active = 0;
  // Active is summed as a number; only the two chosen slots may count.
  for (int i = 0; i < m.Count(); ++i) active += m.Slot(i)->Active;
  EXPECT_EQ(active, 2);
}

TEST(RailingManagerTest, ChoiceOfAVanishedSlotIsDropped) {
  TBTLShed shed("Wiata", &TestColors());
  Freestanding(shed, 3);
  TBTLRailingManager& m = *shed.AddOns;
  ASSERT_TRUE(m.SwitchNamed("FH0_1", TAddOnPanel::Blinds));
  // With two posts FH0_1 no longer exists, so its Blinds choice is dropped; back at three posts
  // the slot returns switched off.
  shed.EnterPostCount(2);
  shed.Regenerate(1);
  EXPECT_EQ(m.FindSlot("FH0_1"), nullptr);
  shed.EnterPostCount(3);
  shed.Regenerate(1);
  ASSERT_NE(m.FindSlot("FH0_1"), nullptr);
  EXPECT_FALSE(m.FindSlot("FH0_1")->Active);
}

TEST(RailingManagerTest, ClickOnTheLongerTwinOfANameSticks) {
  // The freestanding type declares "FV"k twice, the second a post section
  // longer; a click just past the first one's end picks the second.
  TBTLShed shed("Wiata", &TestColors());
  Freestanding(shed, 2);
  TBTLRailingManager& m = *shed.AddOns;
  const auto twins = AllNamed(m, "FV0");
  ASSERT_EQ(twins.size(), 2u);
  // w is the post section. The point lies at the second twin's centre, shifted along Z by the
  // first twin's half length plus w/2 plus 0.03, which is 3 cm past the first twin's pick reach.
  // The two asserts confirm that only the second twin picks it.
  const double w = m.PostSection();
  const TPoint2D at{twins[1]->X, twins[1]->Z + twins[0]->Length / 2 + w / 2 + 0.03};
  ASSERT_FALSE(twins[0]->Picks(at, w));
  ASSERT_TRUE(twins[1]->Picks(at, w));
  ASSERT_TRUE(m.Click(at, TAddOnPanel::Sides));
  // After the click every slot named FV0 is on with a side wall, so the choice applies to the name
  // and not only to the slot hit.
  for (const TBTLRailing* s : AllNamed(m, "FV0")) {
    EXPECT_TRUE(s->Active);
    EXPECT_EQ(s->Code, TAddOnCode::SideWall);
  }
}

TEST(RailingManagerTest, HoverAndMarkers) {
  TBTLShed shed("Wiata", &TestColors());
  Freestanding(shed);
  TBTLRailingManager& m = *shed.AddOns;
  // FH0_1 is switched on first, so the markers include an active slot besides the hovered one.
  ASSERT_TRUE(m.SwitchNamed("FH0_1", TAddOnPanel::Railings));
  const TBTLRailing* target = m.FindSlot("FH0_0");
  ASSERT_TRUE(m.Hover(Centre(*target), TAddOnPanel::Railings));
  EXPECT_EQ(m.HoveredSlot(TAddOnPanel::Railings), target);
  const auto markers = m.Markers(TAddOnPanel::Railings);
  int gaps = 0;
  // The railings page gives one marker per gap slot, and each marker belongs to a gap.
  for (int i = 0; i < m.Count(); ++i) gaps += m.Slot(i)->Kind == TSlotKind::Gap;
  ASSERT_EQ(static_cast<int>(markers.size()), gaps);
  for (const TSlotMarker& mk : markers) {
    EXPECT_EQ(mk.Slot->Kind, TSlotKind::Gap);
    EXPECT_EQ(mk.CrossLines, 0);
    // The hovered slot's marker has blue 1, ExtraWidth 2 and UpperEdges 1.1. The active FH0_1 has
    // ExtraWidth 1.875 and alpha 0.5. Other gaps are not checked for these values.
    if (mk.Slot == target) {
      EXPECT_EQ(mk.Color.B, 1);
      EXPECT_EQ(mk.ExtraWidth, 2);
      EXPECT_EQ(mk.UpperEdges, 1.1);
    } else if (mk.Slot->Name == "FH0_1") {
      EXPECT_EQ(mk.ExtraWidth, 1.875);
      EXPECT_EQ(mk.Color.A, 0.5);
    }
    // Each marker's ground rectangle contains its own slot's centre.
    EXPECT_TRUE(InRect(mk.Ground, Centre(*mk.Slot)));
  }
  // On the top-beam page CrossLines equals the shed height, where the railings page gave 0; with
  // no page there are no markers.
  for (const TSlotMarker& mk : m.Markers(TAddOnPanel::TopBeam)) EXPECT_EQ(mk.CrossLines, shed.Height);
  EXPECT_TRUE(m.Markers(TAddOnPanel::None).empty());
}

TEST(RailingManagerTest, WingTakesTheWingWidthAndMarksItsOuterEdge) {
  TBTLShed shed("Wiata", &TestColors());
  Freestanding(shed);
  TBTLRailingManager& m = *shed.AddOns;
  // WingWidth is set before regenerating, so the wing slot is built with 1.4.
  shed.WingWidth = 1.4;
  shed.Regenerate(1);
  ASSERT_TRUE(m.SwitchNamed("F2VA0", TAddOnPanel::SidesParts));
  const TBTLRailing* wing = m.FindSlot("F2VA0");
  EXPECT_EQ(wing->Code, TAddOnCode::Blinds);
  EXPECT_DOUBLE_EQ(wing->WingWidth, 1.4);
  EXPECT_TRUE(m.HasActiveCode(TAddOnCode::Blinds));
  const auto edges = ActiveWingEdges(shed);
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_NEAR(edges[0], shed.PostLineZ(1) - 0.03 - 1.4, 1e-9);
  // The wing keeps the width it was placed with.
  shed.WingWidth = 2.0;
  shed.Regenerate(1);
  EXPECT_DOUBLE_EQ(m.FindSlot("F2VA0")->WingWidth, 1.4);
}

TEST(RailingManagerTest, RearBeamClickTellsTheHandles) {
  TBTLShed shed("Wiata", &TestColors());
  RecordingObserver observer;
  // The observer is cleared at the end of the test, so the shed holds no pointer to this local
  // once the test ends.
  shed.SetObserver(&observer);
  shed.Model2 = 0;
  shed.SetType("T1", true, false);
  shed.Regenerate(1);
  TBTLRailingManager& m = *shed.AddOns;
  const TBTLRailing* prr = m.FindRearBeamSlot("PRR1");
  ASSERT_NE(prr, nullptr);
  ASSERT_TRUE(m.Click(Centre(*prr), TAddOnPanel::RearBeamsDim));
  // One click on PRR1 reports PRR1 exactly once.
  EXPECT_EQ(observer.chosen, std::vector<std::string>{"PRR1"});
  ASSERT_NE(m.LastSlot(), nullptr);
  EXPECT_EQ(m.LastSlot()->Name, "PRR1");
  TRect2D square;
  double height = 0;
  // For the rear-beam page, LastSlotPosts gives a post square 0.10 wide and Height2 as height. For
  // the railings page it returns false.
  ASSERT_TRUE(m.LastSlotPosts(TAddOnPanel::RearBeamsDim, square, height));
  EXPECT_DOUBLE_EQ(height, shed.Height2);
  EXPECT_NEAR(square.x1 - square.x0, 0.10, 1e-12);
  EXPECT_FALSE(m.LastSlotPosts(TAddOnPanel::Railings, square, height));
  // A click on empty ground fails, yet the observer is still told, with a null slot that is
  // recorded as "-".
  EXPECT_FALSE(m.Click({50, 50}, TAddOnPanel::RearBeamsDim));
  EXPECT_EQ(observer.chosen, (std::vector<std::string>{"PRR1", "-"}));
  shed.SetObserver(nullptr);
}

TEST(RailingManagerTest, LastSlotIsFoundAgainByName) {
  TBTLShed shed("Wiata", &TestColors());
  Freestanding(shed);
  TBTLRailingManager& m = *shed.AddOns;
  ASSERT_TRUE(m.SwitchNamed("FH1_1", TAddOnPanel::Blinds));
  // SwitchNamed also sets the last slot. Its name is kept, so after regenerating at a new length
  // LastSlot resolves to the new slot of that name.
  EXPECT_EQ(m.LastSlotName(), "FH1_1");
  shed.Length = 6.0;
  shed.Regenerate(1);
  EXPECT_EQ(m.LastSlot(), m.FindSlot("FH1_1"));
  // SetType empties the manager at once, before any Regenerate: no slots, no previous slots and no
  // last slot. After regenerating, the earlier Blinds choice is gone.
  shed.SetType("T2", false, false);
  EXPECT_EQ(m.LastSlot(), nullptr);
  EXPECT_EQ(m.Count(), 0);
  EXPECT_EQ(m.PreviousCount(), 0);
  shed.Regenerate(1);
  EXPECT_FALSE(m.HasActiveCode(TAddOnCode::Blinds));
}

TEST(RailingManagerTest, RestoredChoicesReachTheSlotsOfTheirNames) {
  struct Case {
    const char* name;
    std::vector<TRailingRecord> records;
    bool blinds, triangles, topBeam;
  } cases[] = {
      {"TwoBlinds",
       {{TAddOnCode::Blinds, 0, "FH0_0", 0, 0, 1, 1, 1}, {TAddOnCode::Blinds, 0, "FH1_1", 0, 0, 1, 1, 1}},
       true,
       false,
       false},
      {"OnlyRailings",
       {{TAddOnCode::Railing, 0, "FH0_0", 0, 0, 1, 1, 1}, {TAddOnCode::Railing, 0, "FV1", 0, 0, 1, 0, 1}},
       false,
       false,
       false},
      // An old file without codes: every slot a railing, still switched on.
      {"OldFile",
       {{TAddOnCode::Railing, 0, "TV0", 0, 0, 1, 0, 1}, {TAddOnCode::Railing, 0, "TBV1", 0, 0, 1, 0, 1}},
       false,
       false,
       false},
      {"TrianglesAndBeam",
       {{TAddOnCode::Triangle, 0, "TV0", 0, 0, 1, 0, 1}, {TAddOnCode::TopBeam, 0, "TBV1", 0, 0, 1, 0, 1},
        {TAddOnCode::SideWall, 0, "NoSuchSlot", 0, 0, 1, 1, 1}},
       false,
       true,
       true},
  };
  // Each case restores records into a fresh carport and then regenerates. Records reach slots by
  // Name, and a record whose name no slot has is ignored.
  for (const Case& c : cases) {
    TBTLShed shed("Wiata", &TestColors());
    Freestanding(shed);
    TBTLRailingManager& m = *shed.AddOns;
    m.Restore(kRailingLouvre, c.records);
    // The style can be read right after Restore; the slot states are checked only after
    // Regenerate.
    EXPECT_EQ(m.RailingStyle(), kRailingLouvre);
    shed.Regenerate(1);
    for (const TRailingRecord& r : c.records) {
      const TBTLRailing* slot = m.FindSlot(r.Name);
      if (r.Name == "NoSuchSlot") {
        EXPECT_EQ(slot, nullptr);
        continue;
      }
      ASSERT_NE(slot, nullptr) << c.name << " " << r.Name;
      EXPECT_EQ(slot->Active, r.Active) << c.name << " " << r.Name;
      EXPECT_EQ(slot->Code, r.Code) << c.name << " " << r.Name;
    }
    // The expected flags follow from the codes of the active records in each case; a railing alone
    // sets none of them.
    EXPECT_EQ(m.HasActiveCode(TAddOnCode::Blinds), c.blinds) << c.name;
    EXPECT_EQ(m.HasActiveCode(TAddOnCode::Triangle), c.triangles) << c.name;
    EXPECT_EQ(m.HasActiveCode(TAddOnCode::TopBeam), c.topBeam) << c.name;
  }
}

TEST(RailingManagerTest, RecordRoundTrip) {
  TBTLShed shed("Wiata", &TestColors());
  Freestanding(shed);
  TBTLRailingManager& m = *shed.AddOns;
  ASSERT_TRUE(m.SwitchNamed("F2HB1", TAddOnPanel::SidesParts));
  std::vector<TRailingRecord> stored;
  // Record captures each slot's stored form. Restoring the records with the current style keeps
  // the count even before regenerating. Afterwards each index holds the same name, state, code and
  // wing width, so slot order is stable.
  for (int i = 0; i < m.Count(); ++i) stored.push_back(TBTLRailingManager::Record(*m.Slot(i)));
  const int count = m.Count();
  m.Restore(m.RailingStyle(), stored);
  EXPECT_EQ(m.Count(), count);
  shed.Regenerate(1);
  ASSERT_EQ(m.Count(), count);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(m.Slot(i)->Name, stored[static_cast<std::size_t>(i)].Name);
    EXPECT_EQ(m.Slot(i)->Active, stored[static_cast<std::size_t>(i)].Active);
    EXPECT_EQ(m.Slot(i)->Code, stored[static_cast<std::size_t>(i)].Code);
    EXPECT_EQ(m.Slot(i)->WingWidth, stored[static_cast<std::size_t>(i)].WingWidth);
  }
}

TEST(RailingManagerTest, RailingDesignIsOneToThreeAndRebuildsTheRailings) {
  TBTLShed shed("Wiata", &TestColors());
  Freestanding(shed);
  TBTLRailingManager& m = *shed.AddOns;
  ASSERT_TRUE(m.SwitchNamed("FH0_0", TAddOnPanel::Railings));
  // The default boards style builds no CR1 solids for a railing.
  EXPECT_EQ(testing::CountNamed(m.FindSlot("FH0_0")->Geometry, "CR1"), 0);
  // Only styles 1 to 3 are accepted: 0 and 4 are refused and leave kRailingBoards.
  EXPECT_FALSE(m.SetRailingStyle(0));
  EXPECT_FALSE(m.SetRailingStyle(4));
  EXPECT_EQ(m.RailingStyle(), kRailingBoards);
  EXPECT_TRUE(m.SetRailingStyle(kRailingCross));
  // CR1 solids appear straight after SetRailingStyle, so the call rebuilds the active railings
  // itself.
  EXPECT_GT(testing::CountNamed(m.FindSlot("FH0_0")->Geometry, "CR1"), 0);
  // An out-of-range style in Restore falls back to kRailingBoards, not to the cross style set
  // before.
  m.Restore(9, {});
  EXPECT_EQ(m.RailingStyle(), kRailingBoards);
}

TEST(RailingManagerTest, AddOnsDrawWithTheCarportsColourSlots) {
  TBTLShed shed("Wiata", &TestColors());
  Freestanding(shed);
  TBTLRailingManager& m = *shed.AddOns;
  ASSERT_TRUE(m.SwitchNamed("FH1_0", TAddOnPanel::Sides));
  const TBTLGeometry& g = m.FindSlot("FH1_0")->Geometry;
  int frame = 0, infill = 0;
  // ColorRef is compared with the slot pointers of the shared colour table. A side wall has two
  // solids in the beams slot and all the others in the sides slot.
  for (int i = 0; i < g.Elements.Count(); ++i) {
    const auto* s = dynamic_cast<const TBTLLoft3D*>(g.Elements.Get(i));
    ASSERT_NE(s, nullptr);
    frame += s->ColorRef == TestColors().Slot(kBeamsSlot);
    infill += s->ColorRef == TestColors().Slot(kSidesSlot);
  }
  EXPECT_EQ(frame, 2);
  EXPECT_EQ(infill, g.Elements.Count() - 2);
  // Every switched-off slot has no solids.
  for (int i = 0; i < m.Count(); ++i) {
    if (!m.Slot(i)->Active) {
      EXPECT_EQ(m.Slot(i)->Geometry.Elements.Count(), 0);
    }
  }
}

// The top beam along the house wall gets a pair of braces at every wall
// post it passes over, and none where no post stands under it.
TEST(RailingManagerTest, WallTopBeamIsBracedAtItsWallPosts) {
  for (const bool wallPosts : {false, true}) {
    // Each setting runs on a fresh shed, and SCOPED_TRACE tags any failure with the setting that
    // caused it.
    SCOPED_TRACE(wallPosts);
    TBTLShed shed("Wiata", &TestColors());
    shed.Model2 = 1;
    shed.SetType("T1", true, false);
    shed.SetPostsByWall(wallPosts);
    shed.Regenerate(1);
    TBTLRailingManager& m = *shed.AddOns;
    ASSERT_TRUE(m.SwitchNamed("TBVR", TAddOnPanel::TopBeam));
    const TBTLRailing* beam = m.FindActiveSlot("TBVR");
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(testing::CountNamed(beam->Geometry, "CL1"), wallPosts ? 2 * shed.EffectivePosts : 0);
  }
}

TEST(RailingManagerTest, PillarStopsAtHeightUnderItsTopBeam) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Model2 = 0;
  shed.SetType("T1", true, false);
  shed.Regenerate(1);
  if (shed.MainBeams.Count() == 0) {
    // Without a roof builder nothing fills the cross frames: stand one at
    // every post, as the first model's roof does.
    for (double p : shed.PostPositions) shed.MainBeams.Add(new TBTLMainBeamInfo{p});
    shed.Regenerate(1);
  }
  TBTLRailingManager& m = *shed.AddOns;
  // The pillar is switched on first. Switching TBV0 on with the top-beam page then puts the
  // pillar's top at shed.Height.
  ASSERT_TRUE(m.SwitchNamed("TPVA0", TAddOnPanel::Pillar));
  ASSERT_TRUE(m.FindSlot("TPVA0")->Active);
  ASSERT_TRUE(m.SwitchNamed("TBV0", TAddOnPanel::TopBeam));
  TPoint3D lo, hi;
  ASSERT_TRUE(SolidBounds(m.FindSlot("TPVA0")->Geometry, lo, hi));
  EXPECT_DOUBLE_EQ(hi.y, shed.Height);
  // After a second switch of TBV0 on the same page, the pillar ends at the height PillarTop gives
  // for its slot.
  ASSERT_TRUE(m.SwitchNamed("TBV0", TAddOnPanel::TopBeam));
  ASSERT_TRUE(SolidBounds(m.FindSlot("TPVA0")->Geometry, lo, hi));
  EXPECT_DOUBLE_EQ(hi.y, m.PillarTop(*m.FindSlot("TPVA0")));
}

// Two sets of add-on solids, field by field and numbers exactly.
void ExpectSameSolids(const TBTLGeometry& actual, const TBTLGeometry& expected, const std::string& what) {
  // The counts are asserted first so the index loops compare matching positions. Every field,
  // doubles included, is compared with ==, so a value reached by a different calculation fails.
  ASSERT_EQ(actual.Elements.Count(), expected.Elements.Count()) << what;
  ASSERT_EQ(actual.Objects.Count(), expected.Objects.Count()) << what;
  // Frames match when the origin, the three axes and D are all equal.
  auto sameFrame = [](const TFrame& a, const TFrame& b) {
    return a.Origin == b.Origin && a.V == b.V && a.U == b.U && a.N == b.N && a.D == b.D;
  };
  // Polygons match by name, vertex and texture coordinates at each index, plane coordinates, frame
  // and both extents.
  auto samePolygon = [&](const TBTLPolygon& a, const TBTLPolygon& b) {
    if (a.Name != b.Name || a.Count() != b.Count() || a.PlaneCoords.Count() != b.PlaneCoords.Count()) return false;
    for (int k = 0; k < a.Count(); ++k)
      if (a.Vertex(k) != b.Vertex(k) || a.TexCoord(k) != b.TexCoord(k)) return false;
    for (int k = 0; k < a.PlaneCoords.Count(); ++k)
      if (*a.PlaneCoords.Get(k) != *b.PlaneCoords.Get(k)) return false;
    return sameFrame(a.Frame, b.Frame) && a.ExtentA == b.ExtentA && a.ExtentB == b.ExtentB;
  };
  for (int i = 0; i < actual.Elements.Count(); ++i) {
    const auto* a = dynamic_cast<const TBTLLoft3D*>(actual.Elements.Get(i));
    const auto* b = dynamic_cast<const TBTLLoft3D*>(expected.Elements.Get(i));
    ASSERT_NE(a, nullptr) << what;
    ASSERT_NE(b, nullptr) << what;
    EXPECT_TRUE(a->Name == b->Name && a->Depth == b->Depth && a->Texture == b->Texture &&
                a->AltTexture == b->AltTexture && a->ColorRef == b->ColorRef && a->Alpha == b->Alpha &&
                a->RepeatS == b->RepeatS && a->RepeatT == b->RepeatT && a->Closed == b->Closed &&
                a->AlphaFromColor == b->AlphaFromColor && a->Angle == b->Angle && a->Axis == b->Axis &&
                a->Transformed == b->Transformed && a->Offset == b->Offset && sameFrame(a->Frame, b->Frame) &&
                samePolygon(a->Profile, b->Profile))
        << what << ", solid " << i;
  }
  for (int i = 0; i < actual.Objects.Count(); ++i) {
    const auto* a = dynamic_cast<const TBTLPolygon*>(actual.Objects.Get(i));
    const auto* b = dynamic_cast<const TBTLPolygon*>(expected.Objects.Get(i));
    ASSERT_NE(a, nullptr) << what;
    ASSERT_NE(b, nullptr) << what;
    EXPECT_TRUE(samePolygon(*a, *b)) << what << ", profile " << i;
  }
}

TEST(RailingManagerTest, SolidsKeptAcrossRegenerationsAreThoseAFreshBuildGives) {
  TBTLShed shed("Wiata", &TestColors());
  // Four posts give enough slots of each kind for the pages below.
  Freestanding(shed, 4);
  TBTLRailingManager& m = *shed.AddOns;
  // The first slot of every kind with its own add-on, and a second page on
  // another gap.
  const std::pair<TSlotKind, TAddOnPanel> pages[] = {
      {TSlotKind::Gap, TAddOnPanel::Sides},         {TSlotKind::Wing, TAddOnPanel::SidesParts},
      {TSlotKind::TopBeam, TAddOnPanel::TopBeam},   {TSlotKind::Pillar, TAddOnPanel::Pillar},
      {TSlotKind::Triangle, TAddOnPanel::Triangles},
  };
  // For each kind, the first slot of that kind not yet active is switched with its page.
  for (const auto& [kind, panel] : pages) {
    for (int i = 0; i < m.Count(); ++i) {
      if (m.Slot(i)->Kind != kind || m.Slot(i)->Active) continue;
      ASSERT_TRUE(m.SwitchAt(i, panel)) << PanelName(panel);
      break;
    }
  }
  // Searching from the end picks the last inactive gap, so the blinds go on a different gap than
  // the side wall.
  for (int i = m.Count() - 1; i >= 0; --i) {
    if (m.Slot(i)->Kind != TSlotKind::Gap || m.Slot(i)->Active) continue;
    ASSERT_TRUE(m.SwitchAt(i, TAddOnPanel::Blinds));
    break;
  }

  // Every slot, on or off, is compared with a fresh BuildAddOnGeometry call that uses the
  // manager's current Context for that slot.
  auto expectFresh = [&](const std::string& step) {
    int active = 0;
    for (int i = 0; i < m.Count(); ++i) {
      const TBTLRailing& slot = *m.Slot(i);
      active += slot.Active;
      TBTLGeometry fresh;
      // A slot that repeats an earlier one of its name at its place builds
      // nothing: the earlier one stands there.
      if (!slot.Duplicate) BuildAddOnGeometry(fresh, slot, m.Context(slot));
      ExpectSameSolids(slot.Geometry, fresh, step + ", slot " + slot.Name);
    }
    // At least six slots are on: one for each of the five pages plus the blinds.
    EXPECT_GE(active, 6) << step;
  };
  expectFresh("switched on");

  const TBTLRailing* sides = nullptr;
  for (int i = 0; i < m.Count() && sides == nullptr; ++i)
    if (m.Slot(i)->Code == TAddOnCode::SideWall && m.Slot(i)->Active) sides = m.Slot(i);
  ASSERT_NE(sides, nullptr);
  const std::string sidesName = sides->Name;
  // The address of the first solid is kept. The same address after an unchanged Regenerate shows
  // that the solids were kept rather than rebuilt.
  const TBTLElement3D* first = sides->Geometry.Elements.Get(0);
  shed.Regenerate(1);
  expectFresh("regenerated unchanged");
  EXPECT_EQ(m.FindSlot(sidesName)->Geometry.Elements.Get(0), first) << "nothing it depends on changed";

  // Height, length, railing style and blinds angle each change what the solids are built from.
  // After each change, the kept solids must still equal a fresh build.
  shed.Height += 0.25;
  shed.Regenerate(1);
  expectFresh("higher");
  shed.Length += 0.6;
  shed.Regenerate(1);
  expectFresh("longer");
  ASSERT_TRUE(m.SetRailingStyle(kRailingLouvre));
  // BlindsAngle is a plain field, so RebuildGeometry is called to apply it; regenerating
  // afterwards must give the same solids.
  m.BlindsAngle = 30;
  m.RebuildGeometry();
  expectFresh("blinds turned");
  shed.Regenerate(1);
  expectFresh("blinds turned, regenerated");
}

}  // namespace
}  // namespace quintrel
