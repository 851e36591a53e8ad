// The design JSON of quintrel-tool and the design sources: the start-up
// design, design links and project files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/Project.h"
#include "tests/storage/TempDir.h"
#include "tools/quintrel-tool/DesignJson.h"
#include "tools/quintrel-tool/ToolDesign.h"

namespace quintrel {
namespace {

using Json = nlohmann::ordered_json;

// A failed load is recorded as a test failure with its error text, but the JSON of whatever the
// design then holds is still returned, so callers go on checking.
Json DesignFrom(const TDesignSource& source) {
  TDesignDocument design;
  std::string error;
  EXPECT_TRUE(LoadDesign(source, design, error)) << error;
  return DesignJson(design.Shed());
}

TDesignSource Link(const std::string& text) { return TDesignSource::FromLink(text); }

// `ordered_json` keeps keys in insertion order, so this checks the exact order in which DesignJson
// emits them, not just the set of keys.
TEST(DesignJson, KeysInContractOrder) {
  // A default-constructed source yields the start-up design.
  const Json d = DesignFrom({});
  std::vector<std::string> keys;
  for (const auto& item : d.items()) keys.push_back(item.key());
  const std::vector<std::string> expected = {
      "TypeCode",     "Name",          "Model2",       "Model3",         "Width",        "Length",
      "Height",       "Height2",       "TotalWidth",   "Arched",         "Wavy",         "Covering",
      "TriangleFill", "PostsByWall",   "Guttering",    "GutterLeft",     "GutterRight",  "WallFlashing",
      "MobileBlinds", "WallOffset",    "RearOffset",   "WingWidth",      "EqualWings",   "DenseRafters",
      "PostShift",    "WallPostShift", "WallPost",     "PostCount",      "AutoPosts",    "ModuleCount",
      "AddBeams",     "TwoPostDefault", "SideOverhang", "PostSpacing",   "MaxPosts",     "EffectivePosts",
      "PostPositions", "MainBeams",    "Origin",       "colors",         "slots",        "solids",
      "bounds"};
  EXPECT_EQ(keys, expected);
}

TEST(DesignJson, StartUpDesignIsTheSemiDetachedType) {
  const Json d = DesignFrom({});
  EXPECT_EQ(d["TypeCode"], "T1");
  EXPECT_EQ(d["Name"], "Carport P2");  // the carport's constructor leaves Model2 set
  EXPECT_EQ(d["PostShift"].size(), 10u);
  EXPECT_EQ(d["WallPost"].size(), 10u);
  // One entry in PostPositions for each effective post.
  EXPECT_EQ(d["PostPositions"].size(), d["EffectivePosts"].get<std::size_t>());
  EXPECT_EQ(d["Origin"].size(), 3u);
  for (const char* key : {"RoofTop", "Beams", "Sides", "Flashing", "Guttering"})
    EXPECT_TRUE(d["colors"][key].is_string()) << key;
  EXPECT_EQ(d["colors"]["RoofTop"], "Brak/bezbarwny");

  const Json& slot = d["slots"].at(0);
  EXPECT_EQ(slot["name"], "PRR0");  // the semi-detached type declares its rear beams first
  EXPECT_EQ(slot["kind"], 6);

  const Json& solids = d["solids"];
  int named = 0;
  // Summing the per-name counts and matching the total means every solid is counted under exactly
  // one name.
  for (const auto& item : solids["byName"].items()) named += item.value().get<int>();
  EXPECT_EQ(named, solids["count"].get<int>());
  EXPECT_GT(solids["roofPanes"].get<int>(), 0);

  // The carport stands on the ground within its footprint, below 4 m.
  const Json& b = d["bounds"];
  // Bounds are read as minimum x, y, z followed by maximum x, y, z: b[1] is the lowest height, and
  // b[3] - b[0] is the extent along the length.
  EXPECT_DOUBLE_EQ(b[1].get<double>(), 0.0);
  EXPECT_NEAR(b[3].get<double>() - b[0].get<double>(), d["Length"].get<double>(), 0.5);
  EXPECT_LT(b[4].get<double>(), 4.0);
  EXPECT_LT(b[2].get<double>(), b[5].get<double>());
}

// One link and the field values expected after loading it.
struct LinkCase {
  const char* link;
  const char* type;
  int model2;
  double width;
  double length;
  int covering;
};

TEST(DesignJson, LinksSetTheFieldsTheyName) {
  // Link sizes are in centimetres and JSON sizes in metres: W=450 becomes 4.5 and L=600 becomes
  // 6.0. In the third case "w=300" is read despite its lower case and spaces, while Length 5.32 is
  // the type's own value. In the fourth case W=500 comes after the empty item, so it is ignored
  // and Width keeps the type's 3.3.
  const LinkCase cases[] = {
      {"quintrel:W4,W=450,L=600,D=2", "T2", 1, 4.5, 6.0, 1},
      {"W4,W=450,L=600,D=2", "T2", 1, 4.5, 6.0, 1},  // the scheme is optional
      {"QUINTREL:p1, w=300 ,D=3", "T1", 0, 3.0, 5.32, 2},
      {"quintrel:M6,L=700,,W=500", "T3", 1, 3.3, 7.0, 0},  // an empty item ends the list
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.link);
    const Json d = DesignFrom(Link(c.link));
    EXPECT_EQ(d["TypeCode"], c.type);
    EXPECT_EQ(d["Model2"], c.model2);
    EXPECT_DOUBLE_EQ(d["Width"].get<double>(), c.width);
    EXPECT_DOUBLE_EQ(d["Length"].get<double>(), c.length);
    EXPECT_EQ(d["Covering"], c.covering);
  }
}

// The scheme is matched without regard to case and removed with its colon; "quintrel" without a
// colon is not a scheme and comes back whole.
TEST(DesignJson, LinkBody) {
  EXPECT_EQ(LinkBody("quintrel:W4,W=450"), "W4,W=450");
  EXPECT_EQ(LinkBody("Quintrel:W4"), "W4");
  EXPECT_EQ(LinkBody("W4,W=450"), "W4,W=450");
  EXPECT_EQ(LinkBody("quintrel"), "quintrel");
}

// Only the listed keys are compared, covering model, sizes, roof, gutters, posts, colours and
// overall extent.
TEST(DesignJson, ProjectFileGivesBackTheDesignItWasWrittenFrom) {
  testing::TempDir dir;
  const std::string path = dir.File("link.quintrel");
  TDesignDocument written;
  std::string error;
  ASSERT_TRUE(LoadDesign(Link("W4,W=450,L=600,D=2,R=1"), written, error));
  ASSERT_TRUE(SaveProject(path, written));

  const Json expected = DesignJson(written.Shed());
  const Json read = DesignFrom(TDesignSource::FromProject(path));
  for (const char* key : {"TypeCode", "Width", "Length", "Covering", "GutterLeft", "PostPositions", "colors", "bounds"})
    EXPECT_EQ(read[key], expected[key]) << key;
}

TEST(DesignJson, UnreadableProjectFileFailsWithAReason) {
  testing::TempDir dir;
  TDesignDocument design;
  std::string error;
  // A missing file must fail with a single-line error that names the file and gives "no such file"
  // as the reason.
  EXPECT_FALSE(LoadDesign(TDesignSource::FromProject(dir.File("missing.quintrel")), design, error));
  EXPECT_NE(error.find("missing.quintrel"), std::string::npos) << error;
  EXPECT_NE(error.find("no such file"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  // The design stays the start-up one.
  EXPECT_EQ(DesignJson(design.Shed())["TypeCode"], "T1");
}

}  // namespace
}  // namespace quintrel
