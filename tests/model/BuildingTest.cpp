// Tests of the building's fields: defaults, model codes, the ties between
// fields and the defaults a type change loads.
#include "model/Building.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace quintrel {
namespace {

// True when every entry of a shift array is zero, which is what a reset of the post shifts must
// leave.
bool AllZero(const double (&a)[TBTLBuilding::ArrayCount]) {
  return std::all_of(std::begin(a), std::end(a), [](double v) { return v == 0; });
}

// True when every wall-post flag equals v.
bool AllEqual(const std::uint8_t (&a)[TBTLBuilding::ArrayCount], std::uint8_t v) {
  return std::all_of(std::begin(a), std::end(a), [v](std::uint8_t x) { return x == v; });
}

// Gives every shift entry a distinct non-zero value (0.1 for the first, 0.2 for the second and so
// on), so a test can tell a cleared array from a kept one.
void FillShifts(TBTLBuilding& b) {
  for (int i = 0; i < TBTLBuilding::ArrayCount; ++i) b.PostShift[i] = b.WallPostShift[i] = 0.1 * (i + 1);
}

// The constructor keeps the given name and fills every other field with the defaults listed below.
// These include the T2 type, zeroed shift and wall-post arrays, no beam marks and an empty store.
TEST(BuildingTest, ConstructionDefaults) {
  TBTLBuilding b("Wiata");
  EXPECT_EQ(b.Name, "Wiata");
  EXPECT_EQ(b.TypeCode, "T2");
  struct Case {
    const char* name;
    double actual, expected;
  } cases[] = {
      {"Width", b.Width, 3.4},           {"Length", b.Length, 5.32},          {"Height", b.Height, 2.05},
      {"Height2", b.Height2, 3.0},       {"TotalWidth", b.TotalWidth, 0},     {"ShowSections", double(b.ShowSections), 1},
      {"Model3", double(b.Model3), 0},           {"Model2", double(b.Model2), 1},             {"Arched", double(b.Arched), 1},
      {"Wavy", double(b.Wavy), 0},       {"Covering", double(b.Covering), 0}, {"TriangleFill", double(b.TriangleFill), 0},
      {"Reserved", double(b.Reserved), 0}, {"PostsByWall", double(b.PostsByWall), 0}, {"Guttering", double(b.Guttering), 0},
      {"GutterLeft", double(b.GutterLeft), 0},   {"GutterRight", double(b.GutterRight), 0},   {"WallFlashing", double(b.WallFlashing), 0},
      {"MobileBlinds", double(b.MobileBlinds), 1}, {"WallOffset", b.WallOffset, 0},   {"RearOffset", b.RearOffset, 0},
      {"WingWidth", b.WingWidth, 1.1},   {"EqualWings", double(b.EqualWings), 1},     {"DenseRafters", double(b.DenseRafters), 0},
      {"PostCount", double(b.PostCount), 3}, {"AutoPosts", double(b.AutoPosts), 1},   {"ModuleCount", double(b.ModuleCount), 2},
      {"AddBeams", double(b.AddBeams), 0},       {"TwoPostDefault", double(b.TwoPostDefault), 1},
      {"SideOverhang", b.SideOverhang, 250}, {"PostSpacing", b.PostSpacing, 0}, {"MaxPosts", double(b.MaxPosts), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
  EXPECT_TRUE(AllZero(b.PostShift));
  EXPECT_TRUE(AllZero(b.WallPostShift));
  EXPECT_TRUE(AllEqual(b.WallPost, 0));
  EXPECT_TRUE(b.BeamMarks.empty());
  EXPECT_EQ(b.Store.Count(), 0);
}

// The variant is 1 by default, 2 when Model2 is set and 3 when Model3 is set. The model code joins
// a type letter with a number that starts at 1, 3 or 5 for T1, T2 and T3, so T2 in variant 2 is
// W4. UpdateName puts "Carport " in front of the code.
TEST(BuildingTest, VariantModelCodeAndName) {
  struct Case {
    const char* type;
    std::uint8_t model2, model3;
    int variant;
    const char* code;
  } cases[] = {
      {"T1", 0, 0, 1, "P1"}, {"T1", 1, 0, 2, "P2"}, {"T1", 0, 1, 3, "P3"},
      {"T2", 0, 0, 1, "W3"}, {"T2", 1, 0, 2, "W4"}, {"T2", 0, 1, 3, "W5"},
      {"T3", 0, 0, 1, "M5"}, {"T3", 1, 0, 2, "M6"}, {"T3", 0, 1, 3, "M7"},
      {"T3", 1, 1, 3, "M7"},  // the third variant wins over the second
      {"XX", 1, 0, 2, "W4"},  // an unknown type counts as freestanding
  };
  for (const Case& c : cases) {
    TBTLBuilding b("");
    b.TypeCode = c.type;
    b.Model2 = c.model2;
    b.Model3 = c.model3;
    EXPECT_EQ(b.Variant(), c.variant) << c.type << c.code;
    EXPECT_EQ(b.ModelCode(), c.code);
    b.UpdateName();
    EXPECT_EQ(b.Name, std::string("Carport ") + c.code);
  }
}

// The type captions are compared as raw Windows-1250 bytes. ModelInfo maps a type and a variant to
// the radio control that shows them.
TEST(BuildingTest, TypeCaptionsAndRadios) {
  EXPECT_STREQ(TypeCaption(TBuildingType::SemiDetached), "Przy\x9C" "cienne");
  EXPECT_STREQ(TypeCaption(TBuildingType::Freestanding), "Wolnostoj\xB9" "ce");
  EXPECT_STREQ(TypeCaption(TBuildingType::Modular), "Modu\xB3owe");
  EXPECT_STREQ(ModelInfo(TBuildingType::SemiDetached, 3).Radio, "TP7");
  EXPECT_STREQ(ModelInfo(TBuildingType::Modular, 2).Radio, "TP6");
}

// Switching the front gutter sets both sides. Switching a single side sets the front flag to that
// side's new state. So turning the left side off while the right is on clears Guttering, and
// turning the left side on alone sets it again.
TEST(BuildingTest, GutterFlagsAreTied) {
  TBTLBuilding b("");
  b.SetGuttering(true);
  EXPECT_TRUE(b.Guttering && b.GutterLeft && b.GutterRight);
  b.SetGutterLeft(false);  // one side off switches the front flag off, the other side stays
  EXPECT_FALSE(b.Guttering);
  EXPECT_FALSE(b.GutterLeft);
  EXPECT_TRUE(b.GutterRight);
  b.SetGutterRight(true);
  EXPECT_TRUE(b.Guttering);
  b.SetGuttering(false);
  EXPECT_FALSE(b.Guttering || b.GutterLeft || b.GutterRight);
  b.SetGutterLeft(true);
  EXPECT_TRUE(b.Guttering && b.GutterLeft);
  EXPECT_FALSE(b.GutterRight);
}

// PostsByWall is copied to every wall-post flag, and each single flag change recomputes it from
// the flags of the posts in use. With PostCount 4 the flag at 2 decides. The flag at 6 is stored
// but ignored, and indices -1 and ArrayCount change nothing.
TEST(BuildingTest, WallPostsFollowPostsByWallAndBack) {
  TBTLBuilding b("");
  b.SetPostsByWall(true);
  EXPECT_TRUE(AllEqual(b.WallPost, 1));
  b.SetPostsByWall(false);
  EXPECT_TRUE(AllEqual(b.WallPost, 0));

  b.PostCount = 4;
  b.SetWallPost(2, true);
  EXPECT_TRUE(b.PostsByWall);
  b.SetWallPost(2, false);
  EXPECT_FALSE(b.PostsByWall);
  b.SetWallPost(6, true);  // beyond the posts in use: does not count
  EXPECT_EQ(b.WallPost[6], 1);
  EXPECT_FALSE(b.PostsByWall);
  b.SetWallPost(-1, true);
  b.SetWallPost(TBTLBuilding::ArrayCount, true);
  EXPECT_FALSE(b.PostsByWall);
  // Raising the count past the array brings the earlier flag at 6 into use, so PostsByWall turns
  // on even though this call cleared a flag.
  b.PostCount = 40;  // more posts than array entries
  b.SetWallPost(0, false);
  EXPECT_TRUE(b.PostsByWall);
}

// Entering a count clamps it to 2..MaxPosts + 2 and saturates instead of overflowing at INT_MAX.
// AddBeams is 1 in the cases that store 2 with Model2 at 0, and 0 otherwise. The entry also
// switches off AutoPosts and TwoPostDefault and zeroes the post shifts but not the wall-post
// shifts.
TEST(BuildingTest, PostCountEntry) {
  struct Case {
    std::int32_t maxPosts;
    std::uint8_t model2;
    std::int32_t entered, stored;
    std::uint8_t addBeams;
  } cases[] = {
      {3, 0, 1, 2, 1},  // below 2 is 2; two posts of the first variant get the extra beams
      {3, 1, 1, 2, 0},  // ... not so for the second
      {3, 0, 6, 5, 0},  // above MaxPosts + 2 is MaxPosts + 2
      {3, 0, 5, 5, 0},
      {3, 0, INT_MIN, 2, 1},
      {0, 0, 4, 2, 1},  // before any regeneration only 2 can be entered
      {INT_MAX, 0, INT_MAX, INT_MAX, 0},
  };
  for (const Case& c : cases) {
    TBTLBuilding b("");
    b.MaxPosts = c.maxPosts;
    b.Model2 = c.model2;
    b.AutoPosts = 1;
    b.TwoPostDefault = 1;
    FillShifts(b);
    b.EnterPostCount(c.entered);
    EXPECT_EQ(b.PostCount, c.stored) << c.entered;
    EXPECT_EQ(b.AddBeams, c.addBeams) << c.entered;
    EXPECT_EQ(b.DenseRafters, 0);  // the count writes AddBeams alone
    EXPECT_EQ(b.AutoPosts, 0);
    EXPECT_EQ(b.TwoPostDefault, 0);
    EXPECT_TRUE(AllZero(b.PostShift));
    EXPECT_FALSE(AllZero(b.WallPostShift));
  }
}

// In both directions the switch stores the new state, sets TwoPostDefault to its opposite and
// clears both shift arrays.
TEST(BuildingTest, AutoPostsSwitch) {
  for (bool on : {true, false}) {
    TBTLBuilding b("");
    b.AutoPosts = !on;
    FillShifts(b);
    b.SetAutoPosts(on);
    EXPECT_EQ(b.AutoPosts, on);
    EXPECT_EQ(b.TwoPostDefault, on ? 0 : 1);
    EXPECT_TRUE(AllZero(b.PostShift));
    EXPECT_TRUE(AllZero(b.WallPostShift));
  }
}

// Module counts are clamped to 2..8, so 9 gives 8, and 0 or -3 give 2. SetAddBeams drives
// DenseRafters along with AddBeams.
TEST(BuildingTest, ModuleCountEntryAndAddBeams) {
  std::pair<std::int32_t, std::int32_t> cases[] = {{9, 8}, {0, 2}, {5, 5}, {-3, 2}, {2, 2}, {8, 8}};
  for (auto [entered, stored] : cases) {
    TBTLBuilding b("");
    b.EnterModuleCount(entered);
    EXPECT_EQ(b.ModuleCount, stored) << entered;
  }
  TBTLBuilding b("");
  b.SetAddBeams(true);
  EXPECT_TRUE(b.AddBeams && b.DenseRafters);
  b.SetAddBeams(false);
  EXPECT_FALSE(b.AddBeams || b.DenseRafters);
}

// Records what the building told the interface.
class RecordingObserver : public TBuildingObserver {
 public:
  void PostSelectorsReset(const TBTLBuilding&) override { calls.push_back("posts"); }
  // Keeps the across value of the last pivot call; -1 means no call came.
  void CameraPivotChanged(const TBTLBuilding&, double across) override {
    calls.push_back("pivot");
    pivot = across;
  }
  // Keeps the WallOffset the building holds at the moment the sliders refresh, which can differ
  // from its value once the type change has finished.
  void SlidersRefreshed(const TBTLBuilding& b) override {
    calls.push_back("sliders");
    wallOffsetAtSliders = b.WallOffset;
  }
  void TypeChanged(const TBTLBuilding&) override { calls.push_back("type"); }

  // Names of the notifications, in the order they arrived.
  std::vector<std::string> calls;
  double pivot = -1;
  double wallOffsetAtSliders = -1;
};

// A building whose every field a type change may touch holds a value no
// default has.
void Disturb(TBTLBuilding& b) {
  b.Width = 7.7;
  b.Length = 11.1;
  b.Height = 2.8;
  b.Height2 = 3.4;
  b.AddBeams = b.DenseRafters = 1;
  b.TwoPostDefault = 1;
  b.AutoPosts = 0;
  b.Covering = 2;  // "Poliwęglan lity"
  // One value for all three offsets, matching no type default, so both a reset and a kept value
  // show.
  b.WallOffset = b.RearOffset = b.WingWidth = 0.77;
  FillShifts(b);
  // Turns every wall-post flag on through the tie, which the kept-design test later expects to
  // survive.
  b.SetPostsByWall(true);
  // One stored entry, so Store.Count shows whether the type change emptied the store.
  b.Store.Set(kRailingHandle, 1, 0.5);
}

struct ModelCase {
  const char* type;
  std::uint8_t model2;
  bool model3;
  double width, length;
  int addBeams;  // -1: unchanged
  std::uint8_t twoPostDefault;
  std::int32_t covering;
  double height2, wallOffset;
};

const ModelCase kModelCases[] = {
    {"T1", 0, false, 3.45, 5.32, 1, 1, 1, 2.9, 3.2},  {"T1", 1, false, 3.4, 5.62, 0, 0, 0, 3.0, 3.05},
    {"T1", 0, true, 3.4, 5.32, 0, 0, 1, 2.9, 3.15},   {"T2", 0, false, 3.45, 5.32, 1, 1, 1, 2.9, 3.2},
    {"T2", 1, false, 3.3, 5.62, -1, 0, 0, 3.0, 2.95}, {"T2", 0, true, 3.3, 5.32, 0, 0, 1, 2.9, 3.05},
    {"T3", 0, false, 3.48, 5.32, 1, 1, 1, 2.9, 3.23}, {"T3", 1, false, 3.3, 5.62, 0, 0, 0, 3.0, 2.95},
    {"T3", 0, true, 3.3, 5.32, 0, 0, 1, 2.9, 3.05},
};

// A reset type change loads the model's dimensions, Height 2.05, and the model's beams, covering
// and offset. It switches AutoPosts on, sets RearOffset to 0 and WingWidth to 1.1, and empties the
// store, both shift arrays and the wall-post flags.
TEST(BuildingTest, TypeChangeWithResetLoadsTheModelDefaults) {
  for (const ModelCase& c : kModelCases) {
    SCOPED_TRACE(std::string(c.type) + " model2=" + std::to_string(c.model2) + " model3=" + std::to_string(c.model3));
    TBTLBuilding b("");
    Disturb(b);
    b.Model2 = c.model2;
    b.ApplyTypeDefaults(c.type, true, c.model3);
    EXPECT_EQ(b.TypeCode, c.type);
    EXPECT_EQ(b.Model3, c.model3);
    EXPECT_EQ(b.Width, c.width);
    EXPECT_EQ(b.Length, c.length);
    EXPECT_EQ(b.Height, 2.05);
    EXPECT_EQ(b.Height2, c.height2);
    // Where the model leaves AddBeams alone, the 1 set by Disturb remains, and DenseRafters must
    // match it.
    int beams = c.addBeams < 0 ? 1 : c.addBeams;  // Disturb left them on
    EXPECT_EQ(b.AddBeams, beams);
    EXPECT_EQ(b.DenseRafters, beams);
    EXPECT_EQ(b.TwoPostDefault, c.twoPostDefault);
    EXPECT_EQ(b.AutoPosts, 1);  // as the "Domyślnie" box shows
    EXPECT_EQ(b.Covering, c.covering);
    EXPECT_EQ(b.WallOffset, c.wallOffset);  // exactly the decimal value
    EXPECT_EQ(b.RearOffset, 0);
    EXPECT_EQ(b.WingWidth, 1.1);
    EXPECT_EQ(b.Store.Count(), 0);
    EXPECT_TRUE(AllZero(b.PostShift));
    EXPECT_TRUE(AllZero(b.WallPostShift));
    EXPECT_TRUE(AllEqual(b.WallPost, 0));
    EXPECT_EQ(b.PostsByWall, 0);
  }
}

// Without a reset the dimensions, AddBeams, AutoPosts, the store, the post shifts and the
// wall-post flags survive. TwoPostDefault is still cleared, the covering is still the model's, and
// RearOffset and WingWidth are still reset.
TEST(BuildingTest, TypeChangeWithoutResetKeepsTheDesign) {
  for (const ModelCase& c : kModelCases) {
    SCOPED_TRACE(std::string(c.type) + " model2=" + std::to_string(c.model2) + " model3=" + std::to_string(c.model3));
    TBTLBuilding b("");
    Disturb(b);
    b.Model2 = c.model2;
    b.ApplyTypeDefaults(c.type, false, c.model3);
    EXPECT_EQ(b.Width, 7.7);
    EXPECT_EQ(b.Length, 11.1);
    EXPECT_EQ(b.Height, 2.8);
    EXPECT_EQ(b.Height2, 3.4);
    EXPECT_EQ(b.AddBeams, 1);
    EXPECT_EQ(b.TwoPostDefault, 0);  // even where the model's default is 1
    EXPECT_EQ(b.AutoPosts, 0);       // a project's own post count stays
    EXPECT_EQ(b.Covering, c.covering);
    // The offset follows the kept width of 7.7: less 0.35 gives 7.35 for the second variant, and
    // less 0.25 gives 7.45 otherwise.
    EXPECT_EQ(b.WallOffset, c.model2 && !c.model3 ? 7.35 : 7.45);
    EXPECT_EQ(b.RearOffset, 0);
    EXPECT_EQ(b.WingWidth, 1.1);
    EXPECT_EQ(b.Store.Count(), 1);
    EXPECT_FALSE(AllZero(b.PostShift));
    EXPECT_TRUE(AllEqual(b.WallPost, 1));
  }
}

// An unknown code is stored as T2 and loads the freestanding first-variant width of 3.45.
TEST(BuildingTest, UnknownTypeCodeBecomesFreestanding) {
  TBTLBuilding b("");
  b.Model2 = 0;
  b.ApplyTypeDefaults("T7", true, false);
  EXPECT_EQ(b.TypeCode, "T2");
  EXPECT_EQ(b.Width, 3.45);
}

// A reset reports the post selectors first, then the sliders for T1 only, then the camera pivot
// and the type. Without a reset only the type is reported. The T3 pivot is half of its 3.3 width
// plus 0.05; the others are 0.
TEST(BuildingTest, TypeChangeTellsTheInterface) {
  struct Case {
    const char* type;
    bool reset;
    std::vector<std::string> calls;
    double pivot;
  } cases[] = {
      {"T1", true, {"posts", "sliders", "pivot", "type"}, 0},
      {"T2", true, {"posts", "pivot", "type"}, 0},
      {"T3", true, {"posts", "pivot", "type"}, 3.3 / 2 + 0.05},
      {"T3", false, {"type"}, -1},
  };
  for (const Case& c : cases) {
    TBTLBuilding b("");
    RecordingObserver observer;
    b.SetObserver(&observer);
    b.ApplyTypeDefaults(c.type, c.reset, false);  // Model2 is set at construction
    EXPECT_EQ(observer.calls, c.calls) << c.type;
    EXPECT_DOUBLE_EQ(observer.pivot, c.pivot) << c.type;
    // The 3.2 is the 3.4 width less the 0.2 of a slider reset, and 3.05 is the second variant's
    // 3.4 width less 0.35.
    if (std::string(c.type) == "T1") {
      // The sliders saw the typed-width offset; the type change then put its own.
      EXPECT_EQ(observer.wallOffsetAtSliders, 3.2);
      EXPECT_EQ(b.WallOffset, 3.05);
    }
    // Once the observer is detached, refreshing the sliders must not add to its record.
    b.SetObserver(nullptr);
    b.RefreshSliders(false);
    EXPECT_EQ(observer.calls.size(), c.calls.size());
  }
}

// Without a reset the offsets stay. With a reset WallOffset becomes the width less 0.2, rounded so
// that 3.4 gives exactly 3.2; RearOffset becomes 0 and WingWidth 1.1.
TEST(BuildingTest, RefreshSlidersWithResetRestartsTheOffsets) {
  TBTLBuilding b("");
  b.Width = 3.4;
  b.WallOffset = b.RearOffset = b.WingWidth = 0.5;
  b.RefreshSliders(false);
  EXPECT_EQ(b.WallOffset, 0.5);
  b.RefreshSliders(true);
  EXPECT_EQ(b.WallOffset, 3.2);  // not 3.1999999999999997
  EXPECT_EQ(b.RearOffset, 0);
  EXPECT_EQ(b.WingWidth, 1.1);
}

}  // namespace
}  // namespace quintrel
