// The colour catalogue: every colour a part of the carport can take, and the
// named groups that say which of them each colour menu offers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MKList.h"
#include "core/Result.h"
#include "geometry/ColorSlot.h"

namespace quintrel {

struct TBTLColor {
  TRgba Rgba;         // A is the opacity; 255 is opaque
  std::string Name;   // display name; the language switch replaces it
  std::string Code;   // upper-case identifier; the name when none is given
  std::string Label;  // the Polish name, kept through language switches
  std::uint8_t Enabled = 1;  // only enabled colours count in a group's numbering
};

// A selection of catalogue colours; the catalogue owns them.
struct TBTLColorGroup {
  TMKList<TBTLColor> Colors{false};
  std::string Name;
};

// The group names, as the colour pages ask for them.
inline constexpr const char* kTopSideGroup = "TopSide";
inline constexpr const char* kPostFrameGroup = "PostFrame";
inline constexpr const char* kFlashingGroup = "Flashing";
inline constexpr const char* kGutteringGroup = "Guttering";

class TBTLColorCatalog {
 public:
  TBTLColorCatalog() = default;
  TBTLColorCatalog(const TBTLColorCatalog&) = delete;
  TBTLColorCatalog& operator=(const TBTLColorCatalog&) = delete;

  // Appends a colour; an empty code makes the name its code.
  TBTLColor* AddColor(std::string name, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                      std::string code = {});

  // The first colour, in catalogue order, whose name, code or Polish name
  // equals `name` (tried in that order at each colour); null if none. The
  // Polish name is tried too so that lookups by the Polish original keep
  // working after the names were translated.
  TBTLColor* FindColor(std::string_view name) const;

  // A group from a comma-separated list of colour names (at most 100 items,
  // each trimmed; the first empty item ends the list). A name the catalogue
  // lacks is skipped; its reason, "No color! <name>", goes into `missing`
  // when given. An empty result is discarded and null returned; otherwise
  // the group is kept and returned.
  TBTLColorGroup* MakeGroupFromList(std::string groupName, std::string_view names,
                                    std::vector<TReason>* missing = nullptr);

  // A group of the catalogue colours from the one named `first` up to and
  // including the one named `last`, in catalogue order (to the end when
  // `last` does not follow). An empty result is discarded (null).
  TBTLColorGroup* MakeGroupFromRange(std::string groupName, std::string_view first, std::string_view last);

  // The first colour, in catalogue order, stored under `name` (see
  // StoredColorName); null if none. Unlike FindColor it never matches a
  // translated name or a code, so a stored choice finds its own colour.
  TBTLColor* FindStoredColor(std::string_view name) const;

  // The first group with that name, or null.
  TBTLColorGroup* FindGroup(std::string_view name) const;

  // Gives every colour the translation of its Polish name as display name.
  void TranslateNames(const std::function<std::string(const std::string&)>& translate);

  int Count() const { return colors_.Count(); }
  TBTLColor* Get(int i) const { return colors_.Get(i); }
  int GroupCount() const { return groups_.Count(); }
  TBTLColorGroup* Group(int i) const { return groups_.Get(i); }

 private:
  TMKList<TBTLColor> colors_;
  TMKList<TBTLColorGroup> groups_;
};

// The name a choice of `color` is stored under: its Polish name, or its
// display name when it was added without one. Kept through language
// switches, so a stored design keeps its colours in any language.
const std::string& StoredColorName(const TBTLColor& color);

// The n-th colour of the group (from 0), counting only enabled colours;
// null when there is none or no group.
TBTLColor* NthEnabled(const TBTLColorGroup* group, int n);

// Fills an empty catalogue with the program's colours and builds the four
// groups "TopSide", "PostFrame", "Flashing" and "Guttering". Their lists name
// colours of the catalogue only (the catalogue's tests walk them).
void FillStandardCatalog(TBTLColorCatalog& catalog);

}  // namespace quintrel
