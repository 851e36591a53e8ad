// Design links written for any design: applied to the start-up design they
// give the same design again (every key of the design JSON, and every value
// the link carries), for each model, for designs built from links, and for
// random designs with every field in its range and add-on slots switched at
// random. Also the form of the link itself.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "document/DesignLink.h"
#include "document/DesignLinkText.h"
#include "document/LinkValues.h"
#include "document/RoofTints.h"
#include "model/BuildingParams.h"
#include "model/ColorSlots.h"
#include "model/RailingManager.h"
#include "tools/quintrel-tool/DesignJson.h"

namespace quintrel {
namespace {

// What a link carries: the building (without the handle store, which no
// generator reads), colours, add-ons, site and view (without the window
// mode).
TDesignInputs LinkPart(const TDesignDocument& design) {
  TDesignInputs inputs = design.Inputs();
  inputs.Building.Store = TBTLParameters();
  inputs.View.FullWindow = 0;
  inputs.QuoteForm = TBTLQuoteForm();
  inputs.Photos.clear();
  return inputs;
}

// The link's form: one line of ASCII without blanks, at most 2000
// characters, "quintrel:" and the model, at most 29 items after it.
void ExpectWellFormed(const std::string& link) {
  EXPECT_EQ(link.rfind("quintrel:", 0), 0u) << link;
  EXPECT_LE(link.size(), kMaxLinkLength);
  int commas = 0;
  for (const char ch : link) {
    EXPECT_GT(static_cast<unsigned char>(ch), ' ') << link;
    EXPECT_LT(static_cast<unsigned char>(ch), 127) << link;
    commas += ch == ',';
  }
  EXPECT_LE(commas, kMaxLinkItems);
}

void ExpectRoundTrip(const TDesignDocument& source, const std::string& what) {
  SCOPED_TRACE(what);
  const std::string link = DesignLinkText(source);
  ExpectWellFormed(link);
  TDesignDocument copy;
  ApplyDesignLink(std::string_view(link).substr(9), copy);
  TDesignDocument& writable = const_cast<TDesignDocument&>(source);
  EXPECT_EQ(DesignJson(writable.Shed()).dump(), DesignJson(copy.Shed()).dump()) << link;
  const TDesignInputs a = LinkPart(source);
  const TDesignInputs b = LinkPart(copy);
  EXPECT_TRUE(a.Building == b.Building) << link;
  EXPECT_TRUE(a.Colors == b.Colors) << link;
  EXPECT_TRUE(a.AddOns == b.AddOns) << link;
  EXPECT_TRUE(a.Site == b.Site) << link;
  EXPECT_TRUE(a.View == b.View) << link;
  // The link of the copy is the same link.
  EXPECT_EQ(DesignLinkText(copy), link);
}

TEST(DesignLinkRoundTrip, StartUpDesignAndEveryModel) {
  ExpectRoundTrip(TDesignDocument(), "start-up design");
  for (const TModelInfo& model : kModels) {
    TDesignDocument design;
    design.Shed().Model2 = model.Variant == 2;
    design.Shed().SetType(TypeCodeOf(model.Type), {.Fields = TypeFields::Reset, .Model3 = model.Variant == 3});
    design.Shed().Regenerate();
    ExpectRoundTrip(design, model.Code);
  }
}

TEST(DesignLinkRoundTrip, DesignsMadeFromLinks) {
  const char* const links[] = {
      "W4,W=450,L=600,D=2",
      "P1,W=380,L=700,H=230,H2=310,R=1,RL=0,S2=-40,S3=25,CIEN=1,TLO=0,ZIEMIA=2,KD=OPAL",
      "M6,W=400,L=620,KSZTALTS=1,SLUPKI=1,WYMIARY=0,CAM.X=1.5,CAM.ANGLE=12.25",
      "P3,PROSTA=1,D=3,KD=3,R=1",
  };
  for (const char* text : links) {
    TDesignDocument design;
    ApplyDesignLink(text, design);
    ExpectRoundTrip(design, text);
  }
}

double Uniform(std::mt19937& rng, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(rng);
}
int Whole(std::mt19937& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

// Every field the customer sets, within the range its controls allow (radio
// fields take one of their radios' values), then the add-on slots switched
// at random, then colours, site and view.
void Randomise(TDesignDocument& design, std::mt19937& rng) {
  TBTLShed& shed = design.Shed();
  const TModelInfo& model = kModels[static_cast<std::size_t>(Whole(rng, 0, std::size(kModels) - 1))];
  shed.Model2 = model.Variant == 2;
  shed.SetType(TypeCodeOf(model.Type), {.Fields = TypeFields::Reset, .Model3 = model.Variant == 3});
  for (const TBuildingParam& param : BuildingParams()) {
    const std::string name = param.Name;
    if (param.Derived || IsTextParam(param) || name == "Model2" || name == "Model3") continue;
    for (int i = 0; i < ParamSize(param); ++i) {
      double value = 0;
      if (!param.Choices.empty()) {
        value = param.Choices[static_cast<std::size_t>(Whole(rng, 0, static_cast<int>(param.Choices.size()) - 1))].Value;
      } else if (HasParamRange(param)) {
        const TParamRange range = ParamRange(param, shed);
        value = Uniform(rng, range.Min, range.Max);
        if (param.Step > 0) value = range.Min + std::round((value - range.Min) / param.Step) * param.Step;
        value = std::clamp(value, range.Min, range.Max);
      } else if (param.Unit == TParamUnit::Metre) {
        value = Uniform(rng, -0.4, 0.4);
      } else {
        continue;
      }
      SetParamValue(shed, param, value, i);
    }
  }
  shed.Regenerate();
  if (shed.AddOns) {
    TAddOnChoices choices = shed.AddOns->Choices();
    choices.RailingStyle = Whole(rng, 0, 2);
    choices.BlindsAngle = Whole(rng, 0, 11) * 90.0 / 11;
    for (TRailingRecord& slot : choices.Slots) {
      slot.Active = Whole(rng, 0, 2) == 0;
      slot.Code = static_cast<TAddOnCode>(Whole(rng, 0, static_cast<int>(TAddOnCode::RearBeam)));
    }
    shed.AddOns->Restore(choices);
  }
  for (const int slot : {kRoofTopSlot, kBeamsSlot, kFlashingSlot, kGutteringSlot, kSidesSlot})
    design.Colors().Slot(slot)->Current = design.Catalog().Get(Whole(rng, 0, design.Catalog().Count() - 1));
  AlignRoofTints(design.Catalog(), design.Colors(), shed.Covering);
  shed.Regenerate();

  TSiteValues& site = design.Site;
  site.latitude = Uniform(rng, -90, 90);
  site.longitude = Uniform(rng, -180, 180);
  site.timeZone = Whole(rng, -12, 14);
  site.SetDateTime(Whole(rng, 0, 80000) + Whole(rng, 0, 1439) / 1440.0);
  site.azimuth = Whole(rng, 0, 360);
  site.shadow = Whole(rng, 0, 1);
  const char* const cities[] = {"Zielona G\xF3ra", "K\xF6ln; am Rhein", "a,b=c%d", "", "Gda\xF1sk"};
  site.cityName = cities[Whole(rng, 0, 4)];
  TViewState& view = design.View;
  view.PanoramaMode = Whole(rng, 0, 1);
  view.GroundKind = Whole(rng, 0, 2);
  view.ShowPavement = Whole(rng, 0, 1);
  view.dimensionsShown = Whole(rng, 0, 1);
  view.PanX = Uniform(rng, -5, 5);
  view.PanY = Uniform(rng, -5, 5);
  view.Distance = Uniform(rng, 2, 30);
  view.RigAngle = Uniform(rng, -180, 180);
  view.EyeHeight = Uniform(rng, 0.5, 10);
}

TEST(DesignLinkRoundTrip, RandomDesigns) {
  std::mt19937 rng(20261214);
  for (int n = 0; n < 24; ++n) {
    TDesignDocument design;
    Randomise(design, rng);
    ExpectRoundTrip(design, "random design " + std::to_string(n));
  }
}

TEST(DesignLinkRoundTrip, OlderReadersKnowTheFirstItems) {
  // The known keys come first, so a reader that stops at its last item
  // still gets the model, sizes, roof and gutters.
  TDesignDocument design;
  ApplyDesignLink("W4,W=450,L=600,D=2,R=1", design);
  const std::string link = DesignLinkText(design);
  EXPECT_EQ(link.rfind("quintrel:W4,W=450,L=600,H=", 0), 0u) << link;
  EXPECT_NE(link.find(",D=2,"), std::string::npos) << link;
  EXPECT_NE(link.find(",R=1,"), std::string::npos) << link;
}

TEST(DesignLinkRoundTrip, DamagedExactItemsChangeNothingTheyCannotRead) {
  TDesignDocument design;
  const TDesignInputs before = LinkPart(design);
  // Unknown fields, bad numbers, too many values, undecodable names, wrong
  // part counts and out-of-range site values.
  ApplyDesignLink("P2,P=Nonsense:1;Width:abc;PostShift:1/2/3/4/5/6/7/8/9/10/11;Height:1e999,"
                  "C=%ZZ;;;,A=0;999;Q,SITE=91;181;99;1e12;400;7;%G",
                  design);
  EXPECT_TRUE(before.Building == LinkPart(design).Building);
  EXPECT_TRUE(before.Site == LinkPart(design).Site);
  EXPECT_TRUE(before.AddOns == LinkPart(design).AddOns);
}

TEST(DesignLinkRoundTrip, TypedExactFieldsAreHeldWithinTheirRange) {
  TDesignDocument design;
  ApplyDesignLink("P2,P=Width:250;Height:-3;ModuleCount:1000;PostCount:500;AutoPosts:0;WallOffset:1e6", design);
  const TBuildingParam& width = *FindParam("Width");
  EXPECT_LE(design.Shed().Width, ParamRange(width, design.Shed()).Max);
  EXPECT_GE(design.Shed().Height, ParamRange(*FindParam("Height"), design.Shed()).Min);
  EXPECT_LE(design.Shed().ModuleCount, TBTLBuilding::MaxModules);
  EXPECT_LE(design.Shed().PostCount, TBuildingFields::ArrayCount);
  EXPECT_LE(design.Shed().WallOffset, 20.0);
}

TEST(LinkValues, NumbersAndTextsComeBackExactly) {
  for (const double value : {0.0, -0.2, 3.455, 1e-7, 42186.50069444445, -48.697, 1.0 / 3}) {
    double back = 0;
    ASSERT_TRUE(ParseExactNumber(ExactNumber(value), back)) << value;
    EXPECT_EQ(back, value);
  }
  const std::string bytes = "Gda\xF1sk, 50%; a=b/c d";
  std::string back;
  const std::string encoded = PercentEncoded(bytes);
  EXPECT_EQ(encoded.find_first_of(" ,;=/"), std::string::npos) << encoded;
  ASSERT_TRUE(PercentDecoded(encoded, back));
  EXPECT_EQ(back, bytes);
  EXPECT_FALSE(PercentDecoded("%4", back));
  EXPECT_FALSE(PercentDecoded("%G0", back));
}

}  // namespace
}  // namespace quintrel
