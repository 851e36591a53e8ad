// Tests of the bill of materials against the regenerated carport: counts as
// designed and built, the timber volume of the geometry, the add-on lines.
#include "bill/BillOfMaterials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Text.h"
#include "geometry/Guttering.h"
#include "model/AddOnPanel.h"
#include "model/ColorSlots.h"
#include "model/RailingManager.h"
#include "model/Shed.h"
#include "tests/geometry/MeshChecks.h"
#include "tests/model/ShedChecks.h"

namespace quintrel {
namespace {

using testing::TestColors;

// Count and quantity of every line of a part (Polish name in UTF-8).
struct TPartSum {
  // Total of the matching lines' piece counts.
  int Count = 0;
  double Quantity = 0;
  // Number of lines that named the part.
  int Lines = 0;
};
// Compares each line's part with the UTF-8 name converted by FromUtf8 and adds up the counts and
// quantities, so a part split over several lines is summed as one.
TPartSum Sum(const TBill& bill, const char* partUtf8) {
  TPartSum sum;
  for (const TBillItem& item : bill.Items)
    if (item.Part == FromUtf8(partUtf8)) {
      sum.Count += item.Count;
      sum.Quantity += item.Quantity;
      ++sum.Lines;
    }
  return sum;
}

// The volume the view draws of the timber: every solid of the main geometry
// in the construction's colour, measured on its mesh.
double TimberVolumeOfGeometry(TBTLShed& shed) {
  // Only lofted solids in the beams slot's colour count; other elements and other colours are
  // skipped.
  const TColorSlot* timber = TestColors().Slot(kBeamsSlot);
  double volume = 0;
  for (int i = 0; i < shed.Geometry.Elements.Count(); ++i) {
    auto* solid = dynamic_cast<TBTLLoft3D*>(shed.Geometry.Elements.Get(i));
    if (solid == nullptr || solid->ColorRef != timber) continue;
    TElementDrawing d = solid->BuildDrawing(false);
    // The mesh is transformed first when the drawing carries a transform. The signed volume is
    // taken as an absolute value, so face orientation cannot flip its sign.
    volume += std::fabs(testing::SignedVolume(d.Transformed ? TransformMesh(d.Mesh, d.Transform) : d.Mesh));
  }
  return volume;
}

// With pipes true, counts the guttering elements. Otherwise counts the lofted solids in the
// guttering colour, which the bill's gutter line must match.
int BuiltCount(const TBTLShed& shed, bool pipes) {
  const TColorSlot* guttering = TestColors().Slot(kGutteringSlot);
  int count = 0;
  for (int i = 0; i < shed.Geometry.Elements.Count(); ++i) {
    const TBTLElement3D* e = shed.Geometry.Elements.Get(i);
    if (pipes ? e->GetKind() == TBTLGuttering::kKind
              : e->GetKind() == TBTLLoft3D::kKind && static_cast<const TBTLLoft3D*>(e)->ColorRef == guttering)
      ++count;
  }
  return count;
}

enum class TShape { Arched, Straight, SCurve };

struct TDesign {
  const TModelInfo* Model;
  TShape Shape;
};

std::string Describe(const TDesign& d) {
  const char* shape = d.Shape == TShape::Arched ? " arched" : d.Shape == TShape::Straight ? " straight" : " S";
  return std::string(d.Model->Code) + shape;
}

// Every model in every roof shape it offers, guttered on every side, with
// the wall posts of "T1", three modules of "T3", extra frames on the first
// model, and a post moved off its place.
std::vector<TDesign> AllDesigns() {
  std::vector<TDesign> designs;
  for (const TModelInfo& model : kModels)
    for (TShape shape : {TShape::Arched, TShape::Straight, TShape::SCurve})
      if (shape != TShape::SCurve || model.Type == TBuildingType::SemiDetached) designs.push_back({&model, shape});
  return designs;
}

void Build(TBTLShed& shed, const TDesign& d) {
  testing::SelectModel(shed, *d.Model);
  // Arched stays true for the S shape, which also sets Wavy.
  shed.Arched = d.Shape != TShape::Straight;
  shed.Wavy = d.Shape == TShape::SCurve;
  if (d.Model->Type == TBuildingType::SemiDetached) {
    shed.SetGuttering(true);
    // Semi-detached models get posts by the wall, with wall post 1 left off so the wall line is
    // incomplete.
    shed.SetPostsByWall(true);
    shed.SetWallPost(1, false);
  } else {
    shed.SetGutterLeft(true);
    shed.SetGutterRight(true);
  }
  if (d.Model->Type == TBuildingType::Modular) {
    // Three modules, with guttering switched on.
    shed.EnterModuleCount(3);
    shed.SetGuttering(true);
  }
  if (d.Model->Variant == 1) shed.SetAddBeams(true);
  shed.Length = 6.4;
  shed.PostShift[1] = 0.3;
  // Regenerate runs after every setting, so the geometry read by BuiltCount and
  // TimberVolumeOfGeometry reflects the whole design.
  shed.Regenerate(1);
}

TEST(BillOfMaterials, CountsFollowTheDesignAndWhatIsBuilt) {
  for (const TDesign& d : AllDesigns()) {
    SCOPED_TRACE(Describe(d));
    TBTLShed shed("Wiata", &TestColors());
    Build(shed, d);
    const TBill bill = MakeBill(shed);
    const int posts = shed.EffectivePosts;
    ASSERT_GE(posts, 2);

    // Posts per line times the number of lines; for example, 4 posts on 2 lines give 8.
    int expectedPosts = posts * shed.PostLineCount();
    int gutters = 2, pipes = 2;
    if (d.Model->Type == TBuildingType::SemiDetached) {
      expectedPosts = posts;  // the front line
      // The wall line adds one post per wall post still on. With 4 front posts and only wall post
      // 1 off, this gives 4 + 3 = 7.
      for (int k = 0; k < posts; ++k) expectedPosts += shed.WallPost[k] ? 1 : 0;
      gutters = pipes = 1;
    }
    // One gutter and one pipe per side, plus one per joint between modules: 3 modules give 2 + 2 =
    // 4.
    if (d.Model->Type == TBuildingType::Modular) gutters = pipes = 2 + (shed.Modules() - 1);
    EXPECT_EQ(Sum(bill, "Słupki").Count, expectedPosts);

    const TPartSum gutterSum = Sum(bill, "Rynny");
    EXPECT_EQ(gutterSum.Count, gutters);
    // The bill's count must equal what the geometry actually built.
    EXPECT_EQ(gutterSum.Count, BuiltCount(shed, false));
    // Each gutter runs the full length of 6.4 m, so 2 gutters give 12.8 m.
    EXPECT_NEAR(gutterSum.Quantity, gutters * shed.Length, 1e-3);
    EXPECT_NEAR(bill.GutterM, gutterSum.Quantity, 1e-3);
    EXPECT_EQ(Sum(bill, "Rury spustowe").Count, pipes);
    EXPECT_EQ(Sum(bill, "Rury spustowe").Count, BuiltCount(shed, true));

    // The covering lies once over every module, whatever its two faces.
    EXPECT_GT(bill.CoveringM2, shed.Length * shed.Width * 0.8 * shed.Modules());
    EXPECT_LT(bill.CoveringM2, shed.Length * shed.Width * 1.3 * shed.Modules());
  }
}

TEST(BillOfMaterials, TimberVolumeIsTheVolumeOfTheTimberSolids) {
  for (const TDesign& d : AllDesigns()) {
    SCOPED_TRACE(Describe(d));
    TBTLShed shed("Wiata", &TestColors());
    Build(shed, d);
    const TBill bill = MakeBill(shed);
    const double solids = TimberVolumeOfGeometry(shed);
    ASSERT_GT(solids, 0.1);
    // Must be within 1% of the solids' volume.
    EXPECT_NEAR(bill.TimberM3, solids, 0.01 * solids);
    // The lines carry it all, each priced by the metre of its section.
    double lines = 0;
    for (const TBillItem& item : bill.Items) {
      lines += item.TimberVolume;
      if (item.TimberVolume > 0) {
        EXPECT_EQ(item.Group, TPriceGroup::Sections) << item.Part;
        // A timber line is priced by its section. Its quantity is the piece length times the
        // count, with 2 mm of slack per piece.
        EXPECT_EQ(item.PriceKey, item.Section);
        EXPECT_NEAR(item.Quantity, item.Length * item.Count, 0.002 * item.Count) << item.Part;
      }
    }
    // The timber of all lines must add up to the bill's total.
    EXPECT_NEAR(lines, bill.TimberM3, 1e-4);
  }
}

TEST(BillOfMaterials, PostsAndBeamsAsTheLegendPrintsThem) {
  TBTLShed shed("Wiata", &TestColors());
  // The model as SelectModel leaves it: posts are 0.1 longer than the shed height, and the beam
  // runs the shed's length.
  testing::SelectModel(shed, ModelInfo(TBuildingType::Freestanding, 3));
  const TBill bill = MakeBill(shed);
  struct Row {
    const char* part;
    const char* section;
    double length;
  } rows[] = {{"Słupki", "12.0 x 12.0 cm", shed.Height + 0.1},
              {"Belka na słupkach", "12.0 x 18.0 cm", shed.Length}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.part);
    bool found = false;
    for (const TBillItem& item : bill.Items)
      if (item.Part == FromUtf8(row.part)) {
        found = true;
        EXPECT_EQ(item.Section, row.section);
        EXPECT_NEAR(item.Length, row.length, 1e-9);
        // Every line of the part must match, not just the first.
        EXPECT_EQ(item.Unit, TBillUnit::Metre);
      }
    EXPECT_TRUE(found);
  }
}

TEST(BillOfMaterials, SwitchedOnAddOnsAndTheFlashing) {
  TBTLShed shed("Wiata", &TestColors());
  testing::SelectModel(shed, ModelInfo(TBuildingType::SemiDetached, 1));
  shed.WallFlashing = 1;
  shed.Regenerate(1);
  TBTLRailingManager& addOns = *shed.AddOns;
  // Each named slot must exist and switch, and the test stops if one does not.
  ASSERT_TRUE(addOns.SwitchNamed("FH1_0", TAddOnPanel::Sides));
  ASSERT_TRUE(addOns.SwitchNamed("FH2_0", TAddOnPanel::Railings));
  ASSERT_TRUE(addOns.SwitchNamed("F2VA0", TAddOnPanel::SidesParts));
  ASSERT_TRUE(addOns.SwitchNamed("TPVA0", TAddOnPanel::Pillar));
  ASSERT_TRUE(addOns.SwitchNamed("TBV0", TAddOnPanel::TopBeam));
  ASSERT_TRUE(addOns.SwitchNamed("TV1", TAddOnPanel::Triangles));
  const TBill bill = MakeBill(shed);

  // Panel quantities are areas: the slot length times the height less 0.16.
  const double gap = addOns.FindSlot("FH1_0")->Length;
  const double wing = addOns.FindSlot("F2VA0")->Length;
  struct Row {
    const char* part;
    int count;
    double quantity;
  } rows[] = {
      {"Zabudowa", 1, gap * (shed.Height - 0.16)},
      {"Balustrady", 1, addOns.FindSlot("FH2_0")->Length},
      {"Zabudowa skrzydłowa", 1, wing * (shed.Height - 0.16)},
      {"Słupy", 1, 1},
      {"Belka poprzeczna", 1, addOns.FindSlot("TBV0")->Length},
      {"Zabudowa trójkątna", 1, 1},
      {"Obróbka blacharska (od ściany)", 1, shed.Length},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.part);
    const TPartSum sum = Sum(bill, row.part);
    EXPECT_EQ(sum.Count, row.count);
    EXPECT_NEAR(sum.Quantity, row.quantity, 1e-3);
  }
  // A panel kind that was never switched on gives no line.
  EXPECT_EQ(Sum(bill, "Zabudowa żaluzjowa").Count, 0);
}

TEST(BillOfMaterials, AnAddOnDeclaredTwiceAtOnePlaceIsOneAddOn) {
  // A freestanding carport declares "FV"k twice at post k, the second a
  // post section longer; switching one switches both, and only one of the
  // twins builds solids.
  TBTLShed shed("Wiata", &TestColors());
  testing::SelectModel(shed, ModelInfo(TBuildingType::Freestanding, 2));
  ASSERT_TRUE(shed.AddOns->SwitchNamed("FV1", TAddOnPanel::Sides));
  int active = 0;
  int drawn = 0;
  for (int i = 0; i < shed.AddOns->Count(); ++i) {
    const TBTLRailing* slot = shed.AddOns->Slot(i);
    // Counts the slots named FV1 that are on, and those of them that also built solids.
    active += slot->Name == "FV1" && slot->Active;
    drawn += slot->Name == "FV1" && slot->Active && slot->Geometry.Elements.Count() > 0;
  }
  ASSERT_EQ(active, 2);
  ASSERT_EQ(drawn, 1);
  EXPECT_EQ(Sum(MakeBill(shed), "Zabudowa").Count, 1);
}

}  // namespace
}  // namespace quintrel
