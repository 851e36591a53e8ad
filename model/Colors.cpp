// The colour catalogue, its groups and the program's standard colours.
#include "model/Colors.h"

#include <utility>

namespace quintrel {
namespace {

// One catalogue row. A becomes the colour's opacity, and a null Code reaches AddColor as an empty
// string, so the name serves as the code.
struct TCatalogEntry {
  const char* Name;
  const char* Code;  // null: the name is the code
  std::uint8_t R, G, B, A;
};

// Catalogue order matters: the construction group is a range of it, and a
// lookup by code finds the first of two colours sharing one.
constexpr TCatalogEntry kStandardColors[] = {
    // Wood stains for the timber construction.
    {"TM 1813", "TM 1813", 233, 208, 180, 255},
    {"TM 1802", "TM 1802", 236, 191, 105, 255},
    {"TM 1803", "TM 1803", 231, 169, 5, 255},
    {"TM 1808", "TM 1808", 226, 150, 44, 255},
    {"TM 1807", "TM 1807", 236, 164, 17, 255},
    {"TM 1814", "TM 1814", 200, 85, 21, 255},
    {"TM 1815", "TM 1815", 157, 60, 16, 255},
    {"TM 1816", "TM 1816", 167, 48, 25, 255},
    {"TM 1805", "TM 1805", 190, 115, 44, 255},
    {"TM 1806", "TM 1806", 127, 64, 24, 255},
    {"TM 1809", "TM 1809", 131, 51, 28, 255},
    {"TM 1810", "TM 1810", 142, 48, 18, 255},
    {"TM 1818", "TM 1818", 64, 25, 10, 255},
    {"TM 1812", "TM 1812", 62, 19, 7, 255},
    {"TM 1830", "TM 1830", 57, 24, 9, 255},
    {"TM 1836", "TM 1836", 41, 41, 41, 255},
    {"TM 1829", "TM 1829", 147, 115, 85, 255},
    {"TM 1821", "TM 1821", 100, 75, 30, 255},
    {"TM 1822", "TM 1822", 80, 72, 33, 255},
    {"TM 1823", "TM 1823", 24, 43, 20, 255},
    {"TM 1832", "TM 1832", 125, 147, 161, 255},
    {"TM 1826", "TM 1826", 112, 106, 105, 255},
    {"TM 1835", "TM 1835", 78, 71, 69, 255},
    {"TM 1834", "TM 1834", 30, 45, 60, 255},
    {"TM WHITE", "TM WHITE", 255, 255, 255, 255},
    // Sheet-metal colours; some appear under two spellings so that each
    // menu shows the word it uses.
    {"Biel", "BIALY", 255, 255, 255, 255},
    {"Bia\xB3y", "BIALY", 255, 255, 255, 255},               // Biały
    {"Br\xB9z", "BRAZOWY", 122, 67, 0, 255},                 // Brąz
    {"Ciemnobr\xB9zowy", "CIEMNOBRAZOWY", 122, 67, 0, 255},  // Ciemnobrązowy
    {"Grafitowy", "GRAFITOWY", 67, 67, 67, 255},
    {"Czer\xF1", "CZARNY", 0, 0, 0, 255},  // Czerń
    {"Czarny", "CZARNY2", 0, 0, 0, 255},
    {"Czerwie\xF1", "CZERWONY", 249, 5, 1, 255},  // Czerwień
    {"Ceglisto-czerwony", "CCZERWONY", 215, 73, 1, 255},
    {"Mied\x9F", "MIEDZANY", 170, 121, 65, 255},  // Miedź
    {"Miedziany", "MIEDZANY", 170, 121, 65, 255},
    {"Ceg\xB3" "a", "CEGLA", 181, 80, 50, 255},  // Cegła
    {"Ziele\xF1", "ZIELEN", 100, 160, 100, 255},  // Zieleń
    // Roof tints: A becomes the opacity of the panes.
    {"Opal-bia\xB3y", nullptr, 255, 255, 255, 153},  // Opal-biały
    {"Brak/bezbarwny", nullptr, 160, 160, 160, 51},
    {"Bursztynowy", nullptr, 255, 80, 0, 102},
    {"Dymiony", nullptr, 100, 70, 60, 153},
    {"Dymny br\xB9z", nullptr, 100, 70, 60, 153},  // Dymny brąz
};

// "Opal-biały,Brak/bezbarwny,Dymny brąz,Bursztynowy,Dymiony"
constexpr const char* kTopSideList = "Opal-bia\xB3y,Brak/bezbarwny,Dymny br\xB9z,Bursztynowy,Dymiony";
// "Biały,Grafitowy,Miedziany,Ceglisto-czerwony,Ciemnobrązowy,Czarny," - the
// trailing comma ends the list at its empty item.
constexpr const char* kFlashingList = "Bia\xB3y,Grafitowy,Miedziany,Ceglisto-czerwony,Ciemnobr\xB9zowy,Czarny,";
// "Biel,Grafitowy,Czerwień,Brąz,Czerń,Miedź,Cegła,Zieleń"
constexpr const char* kGutteringList =
    "Biel,Grafitowy,Czerwie\xF1,Br\xB9z,Czer\xF1,Mied\x9F,Ceg\xB3" "a,Ziele\xF1";

// Caps MakeGroupFromList's loop: items after the hundredth are ignored, and no reason is recorded
// for them.
constexpr int kMaxListItems = 100;

// Trims blanks and control characters, as typed lists may carry them.
std::string_view Trimmed(std::string_view s) {
  // The cast makes bytes above 127, such as the Polish letters, compare as large values rather
  // than negative ones, so they are never trimmed.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

TBTLColor* TBTLColorCatalog::AddColor(std::string name, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                      std::uint8_t a, std::string code) {
  auto* color = new TBTLColor;
  color->Rgba = {r, g, b, a};
  color->Code = code.empty() ? name : std::move(code);
  // Label must copy `name` before the next line moves from it; the reverse order would leave Label
  // holding a moved-from string.
  color->Label = name;
  color->Name = std::move(name);
  colors_.Add(color);
  return color;
}

TBTLColor* TBTLColorCatalog::FindColor(std::string_view name) const {
  for (int i = 0; i < colors_.Count(); ++i) {
    TBTLColor* c = colors_.Get(i);
    // A code shared by two rows, such as "BIALY", finds only the earlier row, "Biel"; the later
    // row is still found by its own name.
    if (c->Name == name || c->Code == name || c->Label == name) return c;
  }
  return nullptr;
}

TBTLColorGroup* TBTLColorCatalog::MakeGroupFromList(std::string groupName, std::string_view names,
                                                    std::vector<TReason>* missing) {
  auto* group = new TBTLColorGroup;
  group->Name = std::move(groupName);
  for (int item = 0; item < kMaxListItems; ++item) {
    // With no comma left, substr takes the rest of the text and the loop ends after this item.
    // Example: "A,,B" yields A, then the empty second item stops the list, so B is never read.
    std::size_t comma = names.find(',');
    std::string_view name = Trimmed(names.substr(0, comma));
    if (name.empty()) break;
    if (TBTLColor* color = FindColor(name))
      group->Colors.Add(color);
    else if (missing)
      missing->emplace_back("No color! %1", std::vector<std::string>{std::string(name)});
    if (comma == std::string_view::npos) break;
    names.remove_prefix(comma + 1);
  }
  // An empty group is deleted rather than kept, so FindGroup never returns it.
  if (group->Colors.Count() == 0) {
    delete group;
    return nullptr;
  }
  groups_.Add(group);
  return group;
}

TBTLColorGroup* TBTLColorCatalog::MakeGroupFromRange(std::string groupName, std::string_view first,
                                                     std::string_view last) {
  auto* group = new TBTLColorGroup;
  group->Name = std::move(groupName);
  bool adding = false;
  for (int i = 0; i < colors_.Count(); ++i) {
    TBTLColor* c = colors_.Get(i);
    // Only Name is compared, unlike FindColor, so after TranslateNames a Polish first or last name
    // may no longer match. With no row named `first` the group stays empty; with `last` absent or
    // earlier in the catalogue, adding runs to the end.
    if (!adding && c->Name == first) adding = true;
    if (!adding) continue;
    group->Colors.Add(c);
    if (c->Name == last) break;
  }
  if (group->Colors.Count() == 0) {
    delete group;
    return nullptr;
  }
  groups_.Add(group);
  return group;
}

TBTLColorGroup* TBTLColorCatalog::FindGroup(std::string_view name) const {
  for (int i = 0; i < groups_.Count(); ++i)
    if (groups_.Get(i)->Name == name) return groups_.Get(i);
  return nullptr;
}

void TBTLColorCatalog::TranslateNames(const std::function<std::string(const std::string&)>& translate) {
  for (int i = 0; i < colors_.Count(); ++i) {
    TBTLColor* c = colors_.Get(i);
    // Reads Label, which this never changes, so each switch translates from the Polish original
    // and not from the previous translation.
    c->Name = translate(c->Label);
  }
}

TBTLColor* TBTLColorCatalog::FindStoredColor(std::string_view name) const {
  for (int i = 0; i < colors_.Count(); ++i)
    if (StoredColorName(*colors_.Get(i)) == name) return colors_.Get(i);
  return nullptr;
}

// AddColor copies the name into Label, so for the colours it adds, the fallback to Name is taken
// only when that name was empty.
const std::string& StoredColorName(const TBTLColor& color) { return color.Label.empty() ? color.Name : color.Label; }

TBTLColor* NthEnabled(const TBTLColorGroup* group, int n) {
  if (!group || n < 0) return nullptr;
  for (int i = 0; i < group->Colors.Count(); ++i) {
    TBTLColor* c = group->Colors.Get(i);
    if (!c->Enabled) continue;
    // n counts down at each enabled colour, and a colour is returned when n was 0 before the
    // decrement. Example: enabled A, disabled B, enabled C with n = 1: A takes n to 0, B is
    // skipped, C is returned. An n past the enabled colours returns null.
    if (n-- == 0) return c;
  }
  return nullptr;
}

void FillStandardCatalog(TBTLColorCatalog& catalog) {
  // The colours go in before any group is built, because every group finds its members by name.
  for (const TCatalogEntry& e : kStandardColors)
    catalog.AddColor(e.Name, e.R, e.G, e.B, e.A, e.Code ? e.Code : "");
  // No `missing` list is passed, so a list name the catalogue lacks is skipped without a reason.
  catalog.MakeGroupFromList(kTopSideGroup, kTopSideList);
  // "TM 1813" and "TM WHITE" are the first and last wood stains in kStandardColors, so this group
  // holds exactly those 25 rows, in catalogue order.
  catalog.MakeGroupFromRange(kPostFrameGroup, "TM 1813", "TM WHITE");
  catalog.MakeGroupFromList(kFlashingGroup, kFlashingList);
  catalog.MakeGroupFromList(kGutteringGroup, kGutteringList);
}

}  // namespace quintrel
