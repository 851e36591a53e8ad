// Tests of the slot layout: the declaration order and counts of each
// construction type, and the worked lengths and centres.
#include "model/SlotLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ShedChecks.h"
#include "model/RailingManager.h"
#include "model/Shed.h"

namespace quintrel {
namespace {

using testing::TestColors;

// Collects slot names in declaration order, indices 0 to Count() - 1, so the tests below can
// compare whole runs of the order against fixed lists.
std::vector<std::string> Names(const TBTLRailingManager& m) {
  std::vector<std::string> out;
  for (int i = 0; i < m.Count(); ++i) out.push_back(m.Slot(i)->Name);
  return out;
}

// The slots declared before the first main-beam slot.
std::vector<std::string> PostAndGapNames(const TBTLRailingManager& m) {
  std::vector<std::string> out;
  for (const std::string& n : Names(m)) {
    // rfind with position 0 can only match at the start, so this is a starts-with test. "TPVA"
    // opens the main-beam slots of every type, and "TBVR" is matched exactly for the semi-detached
    // wall beam.
    if (n.rfind("TPVA", 0) == 0 || n == "TBVR") break;
    out.push_back(n);
  }
  return out;
}

// Counts the names that start with the prefix. For example, "FV" matches both "FV0" and "FV1_0".
int CountPrefix(const std::vector<std::string>& names, const std::string& prefix) {
  int n = 0;
  for (const std::string& s : names)
    if (s.rfind(prefix, 0) == 0) ++n;
  return n;
}

// Sets the variant bytes and resets the type, then regenerates so that its defaults are in place.
// It then enters the post count and regenerates again so that the count takes effect. The
// ASSERT_EQ ends only this helper on failure, and the calling test carries on.
void Regenerate(TBTLShed& shed, const char* type, int variant, int posts) {
  shed.Model2 = variant == 2;
  shed.SetType(type, {.Fields = TypeFields::Reset, .Model3 = variant == 3});
  shed.Regenerate();
  shed.EnterPostCount(posts);
  shed.Regenerate();
  ASSERT_EQ(shed.EffectivePosts, posts);
}

TEST(SlotLayoutTest, SemiDetachedThreePosts) {
  TBTLShed shed("Wiata", &TestColors());
  Regenerate(shed, "T1", 1, 3);
  const auto names = PostAndGapNames(*shed.AddOns);
  // 3 rear-beam slots, 13 per post, 4 per gap.
  ASSERT_EQ(names.size(), 3u + 3 * 13 + 2 * 4);
  // The 3 rear-beam slots come first, then post 0's 13 slots from FV0 to F2HB0-OFL, then the 4 gap
  // slots from FH1_0 to FH2_ZD1_0. FV1 opens post 1.
  const std::vector<std::string> first{"PRR0",     "PRR1",       "PRR2",        "FV0",         "F2VA0",
                                       "F2VB0",    "F2VD0",      "F2VC0",       "F2HA0",       "F2HB0",
                                       "F2HBE0",   "F2HBF0",     "F2HBF0-OFR",  "F2HBE0-OFR",  "F2HA0-OFL",
                                       "F2HB0-OFL", "FH1_0",     "FH2_0",       "FH2_ZD2_0",   "FH2_ZD1_0",
                                       "FV1"};
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + first.size()), first);
  // With 3 posts and 2 gaps, the count is 3 + 13 + 4 + 13 + 4 + 13 = 50. The last post has no gap,
  // so its thirteenth slot ends the list.
  EXPECT_EQ(names.back(), "F2HB2-OFL");
  for (int j = 0; j < 3; ++j) {
    const TBTLRailing* prr = shed.AddOns->Slot(j);
    EXPECT_EQ(prr->Kind, TSlotKind::RearBeam);
    EXPECT_EQ(prr->Code, TAddOnCode::RearBeam);
    EXPECT_EQ(prr->PostIndex, j);
    EXPECT_DOUBLE_EQ(prr->Length, 0.36);
  }
}

TEST(SlotLayoutTest, FreestandingTwoPosts) {
  TBTLShed shed("Wiata", &TestColors());
  Regenerate(shed, "T2", 2, 2);
  const auto names = PostAndGapNames(*shed.AddOns);
  // Each of the 2 posts declares 20 slots. The single gap between them adds 4, so 44 in all.
  ASSERT_EQ(names.size(), 2u * 20 + 4);
  // The gap slots sit at indices 20 to 23, straight after post 0's 20 slots.
  const std::vector<std::string> gaps(names.begin() + 20, names.begin() + 24);
  EXPECT_EQ(gaps, (std::vector<std::string>{"FH0_0", "FH0_ZD_0", "FH1_0", "FH1_ZD_0"}));
  // "FV"k twice per post, the second a post section longer.
  EXPECT_EQ(names[0], "FV0");
  EXPECT_EQ(names[3], "FV0");
  // Compared within 1e-12 because the difference of two lengths carries floating rounding. The
  // 0.12 is one post section.
  EXPECT_NEAR(shed.AddOns->Slot(3)->Length - shed.AddOns->Slot(0)->Length, 0.12, 1e-12);
}

TEST(SlotLayoutTest, ModularOrderPutsLineFirstInCrossAndGapNames) {
  TBTLShed shed("Wiata", &TestColors());
  shed.ModuleCount = 2;
  Regenerate(shed, "T3", 1, 3);
  const auto names = Names(*shed.AddOns);
  const std::vector<std::string> post0{
      "FV0_0",   "TV0_0",   "TBV0_0",  "F2VA0M0", "F2VB0M0", "F2VD0M0", "F2HD0M0",  "F2HE0M0",   "F0_0",
      "FH0_ZD2_0", "FV1_0", "TV1_0",   "TBV1_0",  "F2VA0M1", "F2VB0M1", "F2VD0M1", "F2HD0M1",  "F2HE0M1",
      "F1_0",    "FH1_ZD_0", "FH1_ZD2_0", "F2HD0M2", "F2HE0M2", "F2_0",  "FH2_ZD_0"};
  ASSERT_GE(names.size(), post0.size());
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + post0.size()), post0);
  // Post 1 follows with its own gap; the last post has no gap slots.
  EXPECT_EQ(names[post0.size()], "FV0_1");
  const auto all = PostAndGapNames(*shed.AddOns);
  EXPECT_EQ(CountPrefix(all, "F2_"), 2);
  EXPECT_EQ(CountPrefix(all, "FV"), 6);
}

TEST(SlotLayoutTest, FreestandingWorkedLengthsAndCentres) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Model2 = 1;
  shed.SetType("T2", {.Fields = TypeFields::Reset});
  shed.Width = 3.4;
  shed.Regenerate();
  ASSERT_EQ(shed.SideOverhang, 250);
  // Asserted first because the wing slots' lengths below are expected to equal this 1.1.
  ASSERT_DOUBLE_EQ(shed.WingWidth, 1.1);
  const TBTLRailingManager& m = *shed.AddOns;
  struct Expect {
    int index;
    const char* name;
    double length, z;
  } expected[] = {{0, "FV0", 2.9, 0.0},    {1, "TV0", 3.02, 0.0},   {2, "TBV0", 3.02, 0.0},
                  {3, "FV0", 3.02, 0.0},   {4, "F2VA0", 1.1, 0.87}, {5, "F2VB0", 1.1, -0.88},
                  {8, "F2HA0", 1.1, 1.45}, {10, "F2HA20", 1.1, -1.43}};
  for (const Expect& e : expected) {
    const TBTLRailing* s = m.Slot(e.index);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name, e.name);
    EXPECT_DOUBLE_EQ(s->Length, e.length) << e.name;
    EXPECT_DOUBLE_EQ(s->Z, e.z) << e.name;
  }
  // Wings along the length stand half a wing before or after their post.
  EXPECT_DOUBLE_EQ(m.Slot(8)->X, m.Slot(0)->X - 0.55);
  EXPECT_DOUBLE_EQ(m.Slot(9)->X, m.Slot(0)->X + 0.55);
}

TEST(SlotLayoutTest, GapSpansTheShiftedPosts) {
  TBTLShed shed("Wiata", &TestColors());
  Regenerate(shed, "T2", 1, 3);
  // Shifting post 1 by 0.2 makes the gap on one side longer and the other shorter. Both gaps must
  // follow the shifted position.
  shed.PostShift[1] = 0.2;
  shed.Regenerate();
  const TBTLRailing* gap0 = shed.AddOns->FindSlot("FH0_0");
  const TBTLRailing* gap1 = shed.AddOns->FindSlot("FH0_1");
  ASSERT_NE(gap0, nullptr);
  ASSERT_NE(gap1, nullptr);
  EXPECT_NEAR(gap0->Length, shed.PostPosition(1) - shed.PostPosition(0), 1e-12);
  EXPECT_NEAR(gap1->Length, shed.PostPosition(2) - shed.PostPosition(1), 1e-12);
  // X is the gap's centre. Gap 0's centre plus half its length, and gap 1's centre minus half its
  // length, both land on post 1.
  EXPECT_NEAR(gap0->X + gap0->Length / 2, shed.PostX(1), 1e-12);
  EXPECT_NEAR(gap1->X - gap1->Length / 2, shed.PostX(1), 1e-12);
}

TEST(SlotLayoutTest, MainBeamSlotsAtEveryCrossFrame) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Model2 = 0;
  shed.SetType("T2", {.Fields = TypeFields::Reset, .Model3 = true});
  shed.Regenerate();
  // A variant-3 roof of length 5.32 has its ribs at 0.05 + i * 5.22 / 5.
  std::vector<double> ribs;
  // Steps of 1.044: 0.05, 1.094, and so on up to 5.27, six ribs in all.
  for (int i = 0; i <= 5; ++i) ribs.push_back(0.05 + i * 5.22 / 5);
  TSlotLayoutInputs in = SlotLayoutInputs(shed);
  TBTLRailingManager& m = *shed.AddOns;
  // Declaring between BeginRegeneration and EndDeclaration fills the manager with the main-beam
  // slots alone, so indices start at 0.
  m.BeginRegeneration();
  DeclareMainBeamSlots(m, in, ribs);
  m.EndDeclaration();
  const auto names = Names(m);
  // Six ribs, each with four slots (two pillars, a top beam and a triangle), give 24.
  ASSERT_EQ(names.size(), 24u);
  for (const char* p : {"TPVA", "TPVB", "TBV", "TV"}) EXPECT_EQ(CountPrefix(names, p), 6) << p;
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"TPVA0", "TPVB0", "TBV0", "TV0"}));
  const double g = shed.WingWidth, a = 0.12;
  // zF is the front line, found from the post line through the wall offset less the overhang. zW
  // is the rear line.
  const double zF = shed.PostLineZ(0) + shed.WallOffset - shed.Overhang();
  const double zW = shed.PostLineZ(0) + shed.RearOffset;
  for (int n = 0; n <= 5; ++n) {
    const TBTLRailing* pa = m.Slot(4 * n);
    const TBTLRailing* pb = m.Slot(4 * n + 1);
    const TBTLRailing* beam = m.Slot(4 * n + 2);
    const TBTLRailing* tri = m.Slot(4 * n + 3);
    // Rib positions run from the carport's end, and slot X from its middle, hence the half length
    // subtracted.
    EXPECT_NEAR(pa->X, ribs[n] - shed.Length / 2, 1e-9);
    EXPECT_NEAR(pa->Z, zF - g, 1e-9);
    EXPECT_NEAR(pb->Z, zW + g, 1e-9);
    EXPECT_EQ(pa->Kind, TSlotKind::Pillar);
    EXPECT_EQ(beam->Kind, TSlotKind::TopBeam);
    EXPECT_EQ(tri->Kind, TSlotKind::Triangle);
    // The beam spans both lines plus a 0.12 section at each end. The triangle adds 0.0125 and a
    // single section.
    EXPECT_NEAR(beam->Length, std::abs(zW - zF) + 2 * a, 1e-9);
    EXPECT_NEAR(tri->Length, std::abs(zW - zF) + 0.0125 + a, 1e-9);
  }
}

TEST(SlotLayoutTest, SemiDetachedAddsTheWallBeamAndTriangle) {
  TBTLShed shed("Wiata", &TestColors());
  Regenerate(shed, "T1", 2, 2);
  TBTLRailingManager& m = *shed.AddOns;
  m.BeginRegeneration();
  DeclareMainBeamSlots(m, SlotLayoutInputs(shed), {1.0});
  m.EndDeclaration();
  // The one rib's 4 slots plus TBVR and TVR.
  ASSERT_EQ(m.Count(), 6);
  EXPECT_EQ(m.Slot(4)->Name, "TBVR");
  EXPECT_EQ(m.Slot(5)->Name, "TVR");
  for (int i : {4, 5}) {
    EXPECT_EQ(m.Slot(i)->Orientation, 1);
    EXPECT_DOUBLE_EQ(m.Slot(i)->Length, shed.Length);
    // Both run along the whole length, 0.06 (half a 0.12 section) in from the -Width/2 edge.
    EXPECT_DOUBLE_EQ(m.Slot(i)->Z, -shed.Width / 2 + 0.06);
  }
  // The second model's triangles are half of 35 mm off the frame line.
  EXPECT_NEAR(m.Slot(3)->Length - m.Slot(2)->Length, 0.0175 - 0.12, 1e-9);
}

}  // namespace
}  // namespace quintrel
