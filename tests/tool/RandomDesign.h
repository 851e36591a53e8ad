// Random designs for the property tests: a model, every field the pages
// offer for it within its range (written as the pages write it, ties kept),
// add-on slots switched on and chosen at random, colours from the groups
// their menus offer, the customer's data, the site, the view and photos.
// The same seed always gives the same design.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "imaging/ImageExt.h"
#include "model/AddOnPanel.h"
#include "model/BuildingParams.h"
#include "model/RailingManager.h"
#include "document/DesignDocument.h"
#include "document/RoofTints.h"
#include "storage/Project.h"

namespace quintrel::testing {

class TRandomDesign {
 public:
  explicit TRandomDesign(std::uint32_t seed) : rng_(seed) {}

  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }
  bool Chance(int percent) { return Int(0, 99) < percent; }

  // Texts a customer may type, in the program's code page (Windows-1250),
  // line breaks and markup among them.
  std::string Text() {
    static const char* const kTexts[] = {
        "", "Jan Kowalski", "Zofia \xA3\xEA" "cka", "biuro@example.com", "+48 600 100 200", "ul. D\xB3uga 1/3",
        "\x8C" "wi\xEAtokrzyskie", "Uwagi\r\ndwie linie", "<b>&amp;</b> %s %n", "PL: Polska", "DE: Deutschland",
        "x",
    };
    std::string text = kTexts[Int(0, std::size(kTexts) - 1)];
    if (Chance(10)) text += std::string(Int(1, 300), static_cast<char>(Int(32, 255)));
    return text;
  }

  void Fill(TDesignDocument& d, int photoCount) {
    TBTLShed& shed = d.Shed();
    const TBuildingType type = static_cast<TBuildingType>(Int(1, 3));
    const int variant = Int(1, 3);
    shed.Model2 = variant == 2;
    shed.SetType(TypeCodeOf(type), true, variant == 3);

    // Every field the pages offer, in a random order, through the writers
    // the pages use; counts and lengths on their controls' grid.
    std::vector<const TBuildingParam*> params;
    for (const TBuildingParam& param : BuildingParams()) {
      const std::string_view name = param.Name;
      if (param.Derived || IsTextParam(param) || name == "Model2" || name == "Model3" || name == "ShowSections" ||
          name == "DenseRafters" || name == "TwoPostDefault" || name == "WallPostShift")
        continue;
      if (!ParamOffered(param, type)) continue;
      params.push_back(&param);
    }
    // Ranges that follow other fields (the wall offset follows the width)
    // are taken last, so every field ends within its range.
    std::shuffle(params.begin(), params.end(), rng_);
    std::stable_partition(params.begin(), params.end(), [](const TBuildingParam* p) { return !p->DynamicRange; });
    for (const TBuildingParam* param : params) {
      for (int i = 0; i < ParamSize(*param); ++i) {
        if (ParamSize(*param) > 1 && !Chance(40)) continue;
        if (!param->Choices.empty()) {
          WriteParam(shed, *param, param->Choices[Int(0, param->Choices.size() - 1)].Value, i);
          continue;
        }
        if (!HasParamRange(*param)) continue;
        const TParamRange range = ParamRange(*param, shed);
        const double step = param->Step > 0 ? param->Step : 0.01;
        const int steps = static_cast<int>(std::floor((range.Max - range.Min) / step + 1e-9));
        if (steps < 0) continue;
        const double value = std::round((range.Min + step * Int(0, steps)) * 100) / 100;
        WriteParam(shed, *param, value, i);
      }
    }
    if (TBTLRailingManager* addOns = shed.AddOns.get()) {
      addOns->SetRailingStyle(Int(1, 3));
      addOns->BlindsAngle = Int(0, 11) * 90.0 / 11;
    }
    shed.Regenerate(1);

    // Colours from the groups their menus offer; the roof's among the tints
    // the covering allows.
    AlignRoofTints(d.Catalog(), d.Colors(), shed.Covering);
    for (const TColorMenu& menu : kColorMenus) {
      if (menu.Slot < 0) continue;
      const TBTLColorGroup* group = d.Catalog().FindGroup(menu.Group);
      std::vector<TBTLColor*> enabled;
      for (int n = 0; TBTLColor* color = NthEnabled(group, n); ++n) enabled.push_back(color);
      if (!enabled.empty()) d.Colors().Slot(menu.Slot)->Current = enabled[Int(0, enabled.size() - 1)];
    }

    // Add-on slots: a few switched at random by the pages that offer them.
    if (TBTLRailingManager* addOns = shed.AddOns.get()) {
      const TAddOnPanel pages[] = {TAddOnPanel::Railings, TAddOnPanel::Sides,     TAddOnPanel::Blinds,
                                   TAddOnPanel::SidesParts, TAddOnPanel::Pillar, TAddOnPanel::Triangles,
                                   TAddOnPanel::TopBeam};
      for (int switches = Int(0, 4); switches > 0 && addOns->Count() > 0; --switches) {
        const int index = Int(0, addOns->Count() - 1);
        std::vector<TAddOnPanel> offered;
        for (TAddOnPanel page : pages)
          if (PanelKind(page) == addOns->Slot(index)->Kind) offered.push_back(page);
        if (!offered.empty()) addOns->SwitchAt(index, offered[Int(0, offered.size() - 1)]);
      }
    }

    d.QuoteForm = {Text(), Text(), Text(), Text(), Text(), Text(), Text(), Text(), Text(),
                   static_cast<std::uint8_t>(Int(0, 1))};
    d.Site.SetDateTime(std::floor(Real(36526, 47482)) + Int(0, 1439) / 1440.0);
    d.Site.azimuth = Int(0, 359);
    d.Site.latitude = std::round(Real(-89, 89) * 1e4) / 1e4;
    d.Site.longitude = std::round(Real(-179, 179) * 1e4) / 1e4;
    d.Site.timeZone = Int(-12, 14);
    d.Site.cityName = Text();
    d.Site.shadow = Int(0, 1);
    d.View.PanoramaMode = Int(0, 1);
    d.View.GroundKind = Int(0, 2);
    d.View.ShowPavement = Int(0, 1);
    d.View.dimensionsShown = Int(0, 1);
    d.View.RigAngle = Real(-360, 360);
    d.View.EyeHeight = Real(0.5, 20);
    d.View.Distance = Real(2, 40);
    d.View.PanX = Real(-10, 10);
    d.View.PanY = Real(-5, 5);

    for (int n = 0; n < photoCount; ++n) {
      auto photo = std::make_unique<TBTLPhoto>();
      photo->Picture->Path = "/home/klient/zdj\xEA" "cie-" + std::to_string(n) + ".jpg";
      TImageExt source, picture;
      source.AllocateFilled(Int(1, 64), Int(1, 64), static_cast<std::uint32_t>(Int(0, 0xFFFFFF)), Int(3, 4));
      photo->MakePicture(source, picture);
      photo->Angle = Real(-360, 360);
      photo->Distance = Real(2, 40);
      photo->EyeHeight = Real(0.5, 20);
      photo->PanX = Real(-10, 10);
      photo->PanY = Real(-5, 5);
      d.Photos.Add(std::move(photo));
    }
    // As after choosing a photo: the first is shown and the camera takes
    // its pose, which is what opening the design gives again.
    if (d.Photos.Count() > 0) {
      d.Photos.photoShown = 1;
      d.Photos.SelectPhoto(d.Photos.Get(0), d.View);
    }
  }

 private:
  std::mt19937 rng_;
};

}  // namespace quintrel::testing
