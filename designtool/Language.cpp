// The interface language: switching the translation table and the button
// atlases (the button faces carry their words), setting every caption again
// from its Polish source, the few positions and scales that differ for
// German and French, and the colour names.
#include <algorithm>
#include <string>
#include <vector>

#include "designtool/DesignTool.h"
#include "designtool/DesignToolHost.h"
#include "designtool/ToolPages.h"
#include "i18n/Localisation.h"
#include "ui/Panels.h"

namespace quintrel {
namespace {

constexpr int kPolish = 1;
constexpr int kEnglish = 2;
constexpr int kGerman = 3;
constexpr int kFrench = 4;

// Where the pages put the numbers that longer translations of their
// captions must keep clear of, and the space left before them.
constexpr int kModuleCountX = 410;       // "NModsCaption" on "Type"
constexpr int kPostCountX = 240;          // "CntColumnValueLabel" on "Beams"
constexpr int kCaptionGap = 10;

// One caption: `Translate(source)` followed by `suffix`.
struct TCaption {
  const char* Layout;
  const char* Widget;
  const char* Source;
  const char* Suffix;
};

constexpr TCaption kCaptions[] = {
    {"Type", "PK", "Projekt konstrukcji", ""},
    {"Type", "P1", "Przy\x9C" "cienne", ":"}, // Przyścienne
    {"Type", "P2", "Wolnostoj\xB9" "ce", ":"}, // Wolnostojące
    {"Type", "P3", "Modu\xB3owe", ":"}, // Modułowe
    {"Type", "P4", "Ilo\x9C\xE6 modu\xB3\xF3w", ""}, // Ilość modułów
    {"Type", "TP1", "Model", " P1"},
    {"Type", "TP3", "Model", " W3"},
    {"Type", "TP5", "Model", " M5"},
    {"Type", "TP2", "Model", " P2"},
    {"Type", "TP4", "Model", " W4"},
    {"Type", "TP6", "Model", " M6"},
    {"Type", "TP7", "Model", " P3"},
    {"Type", "TP8", "Model", " W5"},
    {"Type", "TP9", "Model", " M7"},
    {"Dimensions", "DimWidth", "Szeroko\x9C\xE6", ""}, // Szerokość
    {"Dimensions", "DimLength", "D\xB3ugo\x9C\xE6", ""}, // Długość
    {"Dimensions", "DimHeight", "\x8Cwiat\xB3o przej\x9C" "cia", ""}, // Światło przejścia
    {"Dimensions", "DimHeight2", "Koniec dachu", ""},
    {"RearBeams", "All", "W\xB3\xB9" "cz/wy\xB3\xB9" "cz wszystkie", ""}, // Włącz/wyłącz wszystkie
    {"RearBeams", "RLColumn", "Kolumna", ""},
    {"RearBeams", "DimWidth", "S\xB3upki od strony \x9C" "ciany", ""}, // Słupki od strony ściany
    {"Beams", "CntColumn", "Ilo\x9C\xE6 s\xB3upk\xF3w", ""}, // Ilość słupków
    {"Beams", "CntColumnAuto", "Domy\x9Clnie", ""}, // Domyślnie
    {"Beams", "AddBeams", "Dodatkowe el. no\x9Cne", ""}, // Dodatkowe el. nośne
    {"Beams", "DimWidth", "Przesuni\xEA" "cie s\xB3upk\xF3w", ""}, // Przesunięcie słupków
    {"Beams", "LColumn", "Kolumna", ""},
    {"Beams", "LMov", "Przesuni\xEA" "cie", ""}, // Przesunięcie
    {"Beams", "LMov2", "Przesuni\xEA" "cie (od \x9C" "ciany)", ""}, // Przesunięcie (od ściany)
    {"RearBeams", "LMov3", "Przesuni\xEA" "cie (od \x9C" "ciany)", ""}, // Przesunięcie (od ściany)
    {"Addons", "LDod", "Dodatki", ""},
    {"Addons", "D1", "S\xB3upki od strony \x9C" "ciany", ""}, // Słupki od strony ściany
    {"Addons", "D2", "Orynnowanie", ""},
    {"Addons", "D3", "Obr\xF3" "bka blacharska (od \x9C" "ciany)", ""}, // Obróbka blacharska (od ściany)
    {"Addons", "D4", "Orynnowanie - lewa strona", ""},
    {"Addons", "D5", "Orynnowanie - prawa strona", ""},
    {"Sides", "DimWidth", "Zabudowa", ""},
    {"Railings", "DimWidth", "Balustrady", ""},
    {"Blinds", "DimWidth", "Zabudowa \xBF" "aluzjowa", ""}, // Zabudowa żaluzjowa
    {"Blinds", "MobileBlinds", "Zabudowa ruchoma", ""},
    {"SidesParts", "DimWidth", "Zabudowa skrzyd\xB3owa", ""}, // Zabudowa skrzydłowa
    {"SidesParts", "EqWidth", "Sta\xB3" "a szeroko\x9C\xE6 (dla wszystkich)", ""}, // Stała szerokość (dla wszystkich)
    {"SidesParts", "WingWidthText", "Szeroko\x9C\xE6", ""}, // Szerokość
    {"TopBeam", "DimWidth", "Belka poprzeczna", ""},
    {"Pillar", "DimWidth", "S\xB3upy", ""}, // Słupy
    {"Triangles", "DimWidth", "Zabudowa tr\xF3jk\xB9tna", ""}, // Zabudowa trójkątna
    {"Triangles", "Triang1", "Materia\xB3 zabudowy", ""}, // Materiał zabudowy
    {"Triangles", "TM1", "Panel z poliw\xEAglanu", ""}, // Panel z poliwęglanu
    {"Triangles", "TM2", "Drewno", ""},
    {"Roof", "RPitch", "Konstrukcja dachu", ""},
    {"Roof", "K1", "\xB3ukowa", ""}, // łukowa
    {"Roof", "K2", "prosta", ""},
    {"Roof", "K3", "kszta\xB3t S", ""}, // kształt S
    {"Roof", "RPitch2", "Materia\xB3 pokrycia", ""}, // Materiał pokrycia
    {"Roof", "M1", "Panel z poliw\xEAglanu litego Quick Click", ""}, // Panel z poliwęglanu litego Quick Click
    {"Roof", "M2", "P\xB3yta z poliw\xEAglanu komorowego 10mm", ""}, // Płyta z poliwęglanu komorowego 10mm
    {"Roof", "M3", "Poliw\xEAglan lity", ""}, // Poliwęglan lity
    {"Roof", "M4", "P\xB3yta z poliw\xEAglanu litego 8mm", ""}, // Płyta z poliwęglanu litego 8mm
    {"Background", "LBack", "T\xB3o", ""}, // Tło
    {"Background", "Pano1", "Panorama 360\xB0 (\xB3\xB9ka)", ""}, // Panorama 360° (łąka)
    {"Background", "Pano0", "Brak (gradient)", ""},
    {"Background", "LBack2", "Ziemia", ""},
    {"Background", "Ground1", "Trawa", ""},
    {"Background", "Ground2", "Beton", ""},
    {"Background", "Ground0", "Brak", ""},
    {"Background", "Pavement", "Posadzka", ""},
    {"Time", "LSunPos", "Pozycja S\xB3o\xF1" "ca", ""}, // Pozycja Słońca
    {"Time", "L1", "Czas", ""},
    {"Time", "L2", "Data", ""},
    {"Time", "L3", "Lokacja", ":"},
    {"Time", "L4", "Azymut", ":"},
    {"Time", "L5", "[wybierz]", ""},
    {"Time", "Shadow", "Cie\xF1", ""}, // Cień
    {"Time", "P1", "Pozycja S\xB3o\xF1" "ca jest automatycznie wyznaczana", ""}, // Pozycja Słońca jest automatycznie wyznaczana
    {"Time", "P2", "na podstawie po\xB3o\xBF" "enia, kierunku oraz daty/czasu", ""}, // na podstawie położenia, kierunku oraz daty/czasu
    {"Quote", "SendMail", "Potwierdzenie na maila", ""},
    {"Quote", "AFQ", "Zapytanie o wycen\xEA", ""}, // Zapytanie o wycenę
    {"Info", "L1", "Obs\xB3uga obraz\xF3w", ":"}, // Obsługa obrazów
    {"Info", "L13", "Wi\xEA" "cej informacji o FreeImage na stronie", ":"}, // Więcej informacji o FreeImage na stronie
    {"Info", "L2", "Silnik aplikacji", ":"},
    {"Info", "L6", "Wykorzystane technologie", ":"},
    {"Info", "L11", "Ten program korzysta z biblioteki graficznej DLL FreeImage.", ""},
    {"Info", "L12", "Licencja FreeImage w wersji FIPL znajduje si\xEA tutaj.", ""}, // Licencja FreeImage w wersji FIPL znajduje się tutaj.
    {"Info", "L22", "Aplikacja korzysta z renderera 3D OpenGL w wersji 1.2.", ""},
    {"Start", "L10", "Uwagi licencyjne", ""},
    {"Start", "L14", "Kliknij aby rozpocz\xB9\xE6 prac\xEA z programem", ""}, // Kliknij aby rozpocząć pracę z programem
};

// The layouts whose buttons take the interface atlas of the language.
constexpr const char* kReskinnedLayouts[] = {"MainMenu", "PhotoMatchingMenu", "DimensionsMenu",
                                             "ColoringMenu", "Quote", "Start"};

// By language: Polish, English, German, French.
double ByLanguage(int language, double pl, double en, double de, double fr) {
  switch (language) {
    case kEnglish:
      return en;
    case kGerman:
      return de;
    case kFrench:
      return fr;
    default:
      return pl;
  }
}

// The information panel's web address stands after its caption ("L13")
// on the same line, further right when a translation reaches past its
// place, and keeps inside the 655-pixel panel, however long the caption or
// the configured address.
constexpr int kInfoAddressX = 425;
constexpr int kInfoPanelWidth = 655;
constexpr int kInfoPanelMargin = 12;
constexpr double kInfoAddressScale = 0.6;

void FitInfoAddress(TGLLayout* info) {
  const TGLText* caption = info ? info->FindText("L13") : nullptr;
  TGLText* address = info ? info->FindText("L14") : nullptr;
  if (!caption || !address) return;
  address->X = std::max(kInfoAddressX, caption->X + static_cast<int>(PrintedWidth(caption->Caption, caption->Scale)) + 8);
  address->Scale = ScaleToFit(address->Caption, kInfoAddressScale, kInfoPanelWidth - kInfoPanelMargin - address->X);
}

void MoveCheckBoxIn(TGLLayout* layout, const char* name, int x) {
  if (!layout) return;
  if (TGLCheckBox* box = layout->FindCheckBox(name)) box->X = x;
}

}  // namespace

void TBuildingToolLayout::ApplyLanguage(int code) {
  language = code;
  if (code >= kPolish && code <= kFrench) {
    SetInterfaceLanguage(LanguageCode(code));
    if (Panels) Panels->SelectLanguage(code);
    document.Shed().BillboardLanguage = LanguageCode(code);
  }
  const int lang = language;

  // Button faces carry their words.
  for (const char* name : kReskinnedLayouts)
    if (TGLLayout* layout = FindLayout(name)) layout->SetTexture(InterfaceAtlas());
  if (TGLLayout* addons = FindLayout("AddonsMenu")) addons->SetTexture(IconAtlas());
  if (TGLLayout* menu = FindLayout("DimensionsMenu"))
    if (TGLButton* rear = menu->FindButton("RearBeamsDim")) rear->SetTexture(SecondAtlas());
  if (TGLLayout* menu = FindLayout("ColoringMenu"))
    if (TGLButton* sides = menu->FindButton("Sides")) sides->SetTexture(SecondAtlas());

  for (const TCaption& caption : kCaptions)
    SetCaptionIn(FindLayout(caption.Layout), caption.Widget, Translate(caption.Source) + caption.Suffix);
  SetCaptionIn(FindLayout("Info"), "L21", Translate(kEngineCredit));
  FitInfoAddress(FindLayout("Info"));
  TGLLayout* start = FindLayout("Start");
  for (int i = 0; i < 13; ++i) {
    if (i == 9) continue;  // "L10" has its own source text, without the colon
    // Appended: "L" + std::to_string(…) draws a false -Wrestrict from gcc 12 at -O2.
    SetCaptionIn(start, std::string("L").append(std::to_string(i + 1)), Translate(kStartLines[i]));
  }
  SetCaptionIn(start, "L135", lang == kGerman ? Translate("wiz2") : std::string());
  // German and French split the colour page's instruction over two lines.
  TGLLayout* coloring = FindLayout("Coloring");
  const bool twoLines = lang == kGerman || lang == kFrench;
  SetCaptionIn(coloring, "DESC", twoLines ? std::string() : Translate("Kliknij na pr\xF3" "bce aby zmieni\xE6 kolor elementu")); // Kliknij na próbce aby zmienić kolor elementu
  SetCaptionIn(coloring, "DESC1", twoLines ? Translate("KliknijKolor1") : std::string());
  SetCaptionIn(coloring, "DESC2", twoLines ? Translate("KliknijKolor2") : std::string());

  // Positions and scales that differ by language.
  if (TGLLayout* type = FindLayout("Type")) {
    for (const char* name : {"TP1", "TP2", "TP3", "TP4", "TP5", "TP6", "TP7", "TP8", "TP9"})
      if (TGLRadioButton* radio = type->FindRadioButton(name)) radio->Scale = ByLanguage(lang, 0.8, 0.8, 0.75, 0.75);
    // The module count stands at 410; a caption longer than the Polish one
    // starts further left so that it ends before the number.
    if (TGLText* caption = type->FindText("P4"))
      caption->X = std::min(230, kModuleCountX - kCaptionGap - static_cast<int>(PrintedWidth(caption->Caption, caption->Scale)));
  }
  SetTextScaleIn(FindLayout("Dimensions"), "DimHeight2", 1.0);
  ScaleFrontHeightCaption();
  TGLLayout* beams = FindLayout("Beams");
  const bool french = lang == kFrench;
  // The post count stands after its caption; where the caption reaches it
  // (French, German), count and default box move right.
  const TGLText* countCaption = beams ? beams->FindText("CntColumn") : nullptr;
  const bool longCount =
      french || (countCaption && countCaption->X + PrintedWidth(countCaption->Caption, countCaption->Scale) >
                                     kPostCountX - kCaptionGap);
  MoveCheckBoxIn(beams, "CntColumnAuto", longCount ? 478 : 398);
  if (beams) {
    if (TGLText* label = beams->FindText("CntColumnValueLabel")) label->X = longCount ? 360 : kPostCountX;
    if (TGLButton* count = beams->FindButton("CntColumnValue")) count->X = longCount ? 350 : 230;
  }
  MoveCheckBoxIn(beams, "AddBeams", 648);
  if (TGLLayout* roof = FindLayout("Roof")) {
    if (TGLRadioButton* straight = roof->FindRadioButton("K2")) straight->X = lang == kGerman ? 220 : 190;
    roof->SetScaleByLanguage("RPitch2", 1.4, 1.5, 1.5, 1.5, lang);
  }
  if (TGLLayout* time = FindLayout("Time")) {
    for (const char* name : {"L3", "L4"}) time->SetScaleByLanguage(name, 0.6, 1.0, 1.0, 1.0, lang);
    for (const char* name : {"P1", "P2"}) time->SetScaleByLanguage(name, 0.6, 0.7, 0.7, 0.7, lang);
  }
  SetTextScaleIn(FindLayout("Quote"), "A1", lang == kGerman ? 0.8 : 1.0);
  if (start) {
    const bool small = lang == kGerman || lang == kFrench;
    if (TGLText* wish = start->FindText("L9")) {
      wish->X = small ? 50 : 120;
      wish->Scale = small ? 0.6 : 0.7;
    }
    for (const char* name : {"L11", "L12", "L13", "L135"}) SetTextScaleIn(start, name, small ? 0.6 : 0.7);
    if (TGLText* hint = start->FindText("L14")) {
      // Other languages get the construction's place and size back.
      hint->X = french ? 20 : 55;
      hint->Y = lang == kGerman ? 350 : 340;
      hint->Scale = french ? 0.6 : 0.7;
    }
  }

  if (TGLLayout* time = FindLayout("Time")) {
    const std::string text = DateTimeText(document.Site.dateTime);
    time->SetCaption("TimeValue", text.size() >= 16 ? text.substr(11, 5) : std::string());
    time->SetCaption("DateValue", text.substr(0, 10));
  }
  document.Catalog().TranslateNames([](const std::string& label) { return Translate(label); });
  host_->TranslateCustomerForm();

  // A refresh may rebuild the visible list: work from a copy.
  std::vector<TGLLayout*> visible;
  for (int i = 0; i < visibleLayouts.Count(); ++i) visible.push_back(visibleLayouts.Get(i));
  for (TGLLayout* layout : visible)
    if (layout->OnRefresh) layout->OnRefresh(layout);
  ApplyChange(TChange::MainStructure);
}

}  // namespace quintrel
