// Tests of the building's parameter table: its order, ranges in control
// units, texts, and writing through it with and without the ties.
#include "model/BuildingParams.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "core/Text.h"

namespace quintrel {
namespace {

// The table must list each building field exactly once and in the order the fields are declared.
// FindParam must return each entry by its exact name and return null for ArrayCount, which is a
// building constant rather than a field. The array-valued WallPost entry must report one value per
// array slot.
TEST(BuildingParamsTest, EveryFieldOnceInDeclarationOrder) {
  const std::vector<std::string> expected = {
      "Width",        "Length",     "Height",      "Height2",      "TotalWidth",   "Name",
      "TypeCode",     "ShowSections", "Model3",    "Model2",       "Arched",       "Wavy",
      "Covering",     "TriangleFill", "Reserved",  "PostsByWall",  "Guttering",    "GutterLeft",
      "GutterRight",  "WallFlashing", "MobileBlinds", "WallOffset", "RearOffset",  "WingWidth",
      "EqualWings",   "DenseRafters", "PostShift", "WallPostShift", "PostCount",   "AutoPosts",
      "ModuleCount",  "AddBeams",   "WallPost",    "TwoPostDefault", "SideOverhang", "PostSpacing",
      "MaxPosts"};
  std::vector<std::string> names;
  // Collecting the names in table order lets one comparison catch a missing, doubled or reordered
  // entry.
  for (const TBuildingParam& p : BuildingParams()) names.push_back(p.Name);
  EXPECT_EQ(names, expected);
  for (const std::string& n : expected) EXPECT_EQ(FindParam(n)->Name, n);
  EXPECT_EQ(FindParam("ArrayCount"), nullptr);
  EXPECT_EQ(ParamSize(*FindParam("WallPost")), TBTLBuilding::ArrayCount);
}

TEST(BuildingParamsTest, ControlRanges) {
  struct Case {
    const char* name;
    double width;
    std::int32_t maxPosts;
    std::int64_t min, max;
  } cases[] = {
      {"Width", 3.4, 0, 2000, 9800},     {"Length", 3.4, 0, 3000, 18000},  {"Height", 3.4, 0, 1800, 3000},
      {"Height2", 3.4, 0, 2500, 3500},   {"RearOffset", 3.4, 0, 0, 200},   {"WingWidth", 3.4, 0, 60, 500},
      {"PostShift", 3.4, 0, -130, 130},
      {"WallOffset", 3.4, 0, 220, 325},  // follows the width, in whole centimetres
      {"WallOffset", 2.05, 0, 85, 190},
      {"WallOffset", 4.355, 0, 316, 421},  // a width between centimetres rounds half up
  };
  for (const Case& c : cases) {
    // A fresh building for each case keeps the width and MaxPosts of one row out of the next.
    TBTLBuilding b("");
    b.Width = c.width;
    b.MaxPosts = c.maxPosts;
    TControlRange r = SliderRange(*FindParam(c.name), b);
    EXPECT_EQ(r.Min, c.min) << c.name << " " << c.width;
    EXPECT_EQ(r.Max, c.max) << c.name << " " << c.width;
  }
  // With MaxPosts 5 the post count may run from 2 up to MaxPosts + 2, that is 7. The module count
  // (2..8) and covering (0..4) ranges are checked against the same building.
  TBTLBuilding b("");
  b.MaxPosts = 5;
  TParamRange posts = ParamRange(*FindParam("PostCount"), b);
  EXPECT_EQ(posts.Min, 2);
  EXPECT_EQ(posts.Max, 7);
  TParamRange modules = ParamRange(*FindParam("ModuleCount"), b);
  EXPECT_EQ(modules.Min, 2);
  EXPECT_EQ(modules.Max, 8);
  TParamRange covering = ParamRange(*FindParam("Covering"), b);
  EXPECT_EQ(covering.Min, 0);
  EXPECT_EQ(covering.Max, 4);
  // These two parameters carry no range at all.
  EXPECT_FALSE(HasParamRange(*FindParam("Reserved")));
  EXPECT_FALSE(HasParamRange(*FindParam("WallPostShift")));
}

// Conversion rounds to the nearest unit instead of truncating. In binary floating point 2.05 * 100
// is 204.99999999999997 and 0.29 * 100 is 28.999999999999996, yet 205 and 29 are expected.
// Negative values round the same way, and a scale of 0 yields 0.
TEST(BuildingParamsTest, ControlUnitsAreDecimal) {
  EXPECT_EQ(ToControlUnits(2.05, 100), 205);
  EXPECT_EQ(ToControlUnits(0.29, 100), 29);
  EXPECT_EQ(ToControlUnits(-1.15, 100), -115);
  EXPECT_EQ(ToControlUnits(5.32, 1000), 5320);
  EXPECT_EQ(ToControlUnits(4.0, 1), 4);
  EXPECT_EQ(ToControlUnits(4.0, 0), 0);
}

// Columns t1, t2 and t3 are the semi-detached, freestanding and modular types. The wall-side
// controls appear only for the semi-detached type, the separate gutter sides only for the other
// two, and Width and Arched for all three.
TEST(BuildingParamsTest, ControlsOfferedPerType) {
  struct Case {
    const char* name;
    bool t1, t2, t3;
  } cases[] = {
      {"Height2", true, false, false},    {"Wavy", true, false, false},       {"PostsByWall", true, false, false},
      {"Guttering", true, false, false},  {"WallFlashing", true, false, false}, {"WallOffset", true, false, false},
      {"RearOffset", true, false, false}, {"GutterLeft", false, true, true},  {"GutterRight", false, true, true},
      {"Width", true, true, true},        {"Arched", true, true, true},
  };
  for (const Case& c : cases) {
    const TBuildingParam& p = *FindParam(c.name);
    EXPECT_EQ(ParamOffered(p, TBuildingType::SemiDetached), c.t1) << c.name;
    EXPECT_EQ(ParamOffered(p, TBuildingType::Freestanding), c.t2) << c.name;
    EXPECT_EQ(ParamOffered(p, TBuildingType::Modular), c.t3) << c.name;
  }
}

// The captions are stored in Windows-1250; each must be the code page's form
// of the Polish text.
TEST(BuildingParamsTest, CaptionsAndChoicesInWindows1250) {
  struct Case {
    const char* name;
    const char* utf8;
  } captions[] = {
      {"Height", "Wysokość"},
      {"Height2", "Wysokość (od ściany)"},
      {"PostsByWall", "Słupki od strony ściany"},
      {"WallFlashing", "Obróbka blacharska (od ściany)"},
      {"WallOffset", "Przesunięcie (od ściany)"},
      {"EqualWings", "Stała szerokość (dla wszystkich)"},
      {"PostCount", "Ilość słupków"},
      {"AutoPosts", "Domyślnie"},
      {"ModuleCount", "Ilość modułów"},
      {"AddBeams", "Dodatkowe el. nośne"},
      {"WallPost", "Włącz/wyłącz wszystkie"},
      {"GutterLeft", "Orynnowanie - lewa strona"},
  };
  // Captions are held in Windows-1250, so each expected UTF-8 text goes through FromUtf8 before
  // the byte comparison.
  for (const Case& c : captions) EXPECT_EQ(FindParam(c.name)->Caption, FromUtf8(c.utf8)) << c.name;

  struct Choice {
    const char* name;
    const char* control;
    std::int32_t value;
    const char* utf8;
  } choices[] = {
      {"Arched", "K1", 1, "łukowa"},
      {"Arched", "K2", 0, "prosta"},
      {"Arched", "K3", 1, "falista"},
      {"Wavy", "K3", 1, "falista"},
      {"Covering", "M1", 0, "Panel z poliwęglanu litego Quick Click"},
      {"Covering", "M2", 1, "Płyta z poliwęglanu komorowego 10mm"},
      {"Covering", "M3", 2, "Poliwęglan lity"},
      {"Covering", "M4", 4, "Płyta z poliwęglanu litego 8mm"},
      {"TriangleFill", "TM1", 1, "Panel z poliwęglanu"},
      {"TriangleFill", "TM2", 0, "Drewno"},
  };
  // Each expected choice is looked up by its control name in the parameter's choice list. The flag
  // catches a control that is absent, and the inner checks compare the stored value and the
  // converted caption. Arched K1 and K3 both store 1.
  for (const Choice& c : choices) {
    bool found = false;
    for (const TParamChoice& ch : FindParam(c.name)->Choices) {
      if (std::string(ch.Control) != c.control) continue;
      found = true;
      EXPECT_EQ(ch.Value, c.value) << c.name << " " << c.control;
      EXPECT_EQ(ch.Caption, FromUtf8(c.utf8)) << c.name << " " << c.control;
    }
    EXPECT_TRUE(found) << c.name << " " << c.control;
  }
}

// WriteParam applies the building's ties. Guttering switches both sides on, and PostsByWall fills
// the wall posts up to the last entry. A post count of 40 is clamped to MaxPosts + 2 and clears
// AutoPosts. A module count of 9 is clamped to 8.
TEST(BuildingParamsTest, WriteKeepsTheTiesAndSetDoesNot) {
  TBTLBuilding b("");
  WriteParam(b, *FindParam("Guttering"), 1);
  EXPECT_TRUE(b.GutterLeft && b.GutterRight);
  WriteParam(b, *FindParam("PostsByWall"), 1);
  EXPECT_EQ(b.WallPost[9], 1);
  WriteParam(b, *FindParam("PostCount"), 40);
  EXPECT_EQ(b.PostCount, 2);  // MaxPosts 0 before any regeneration
  EXPECT_EQ(b.AutoPosts, 0);
  WriteParam(b, *FindParam("ModuleCount"), 9);
  EXPECT_EQ(b.ModuleCount, 8);
  WriteParam(b, *FindParam("Width"), 4.2);
  EXPECT_EQ(b.Width, 4.2);

  // SetParamValue stores the raw number only. The gutter sides stay off, 40 posts are kept
  // unclamped, and AutoPosts keeps its default of 1.
  TBTLBuilding raw("");
  SetParamValue(raw, *FindParam("Guttering"), 1);
  EXPECT_EQ(raw.Guttering, 1);
  EXPECT_EQ(raw.GutterLeft, 0);
  SetParamValue(raw, *FindParam("PostCount"), 40);
  EXPECT_EQ(raw.PostCount, 40);
  EXPECT_EQ(raw.AutoPosts, 1);
}

// Raw values are truncated toward zero (3.9 to 3, -3.9 to -3) and saturate at the limits of the
// field's type (1e12 to INT_MAX; for the byte flag, 300 to 255 and -1 to 0). A NaN stores 0.
TEST(BuildingParamsTest, RawValuesSaturateAndStayInTheField) {
  TBTLBuilding b("");
  const TBuildingParam& posts = *FindParam("PostCount");
  const TBuildingParam& flag = *FindParam("Arched");
  const TBuildingParam& shift = *FindParam("PostShift");
  struct Case {
    const TBuildingParam* param;
    double value;
    double stored;
  } cases[] = {
      {&posts, 3.9, 3},       {&posts, -3.9, -3},   {&posts, 1e12, INT_MAX}, {&posts, -1e12, INT_MIN},
      {&posts, NAN, 0},       {&flag, 300, 255},    {&flag, -1, 0},          {&flag, NAN, 0},
  };
  for (const Case& c : cases) {
    SetParamValue(b, *c.param, c.value);
    EXPECT_EQ(ParamValue(b, *c.param), c.stored) << c.param->Name << " " << c.value;
  }
  // Array entries are addressed by index, and entry 9 is the last. Writes at 10 or -1, through
  // either setter, are dropped, and a read at 10 returns 0.
  SetParamValue(b, shift, 0.25, 9);
  EXPECT_EQ(b.PostShift[9], 0.25);
  SetParamValue(b, shift, 0.5, 10);  // no entry 10: nothing happens
  SetParamValue(b, shift, 0.5, -1);
  WriteParam(b, *FindParam("WallPost"), 1, 10);
  EXPECT_EQ(ParamValue(b, shift, 10), 0);
  EXPECT_EQ(ParamValue(b, shift, 9), 0.25);

  // Text parameters are read and written only through the text accessors. A numeric write leaves
  // the text as it was, and asking a numeric parameter for its text gives an empty string.
  const TBuildingParam& type = *FindParam("TypeCode");
  EXPECT_TRUE(IsTextParam(type));
  SetParamText(b, type, "T3");
  EXPECT_EQ(ParamText(b, type), "T3");
  SetParamValue(b, type, 1);  // a number does not reach a text
  EXPECT_EQ(b.TypeCode, "T3");
  EXPECT_EQ(ParamText(b, posts), "");
}

}  // namespace
}  // namespace quintrel
