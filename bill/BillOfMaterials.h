// The bill of materials of a regenerated carport: what is built, read from
// the solids the view draws and the export writes (tagged with their kind
// where the generators make them) and from the switched-on add-on slots.
#pragma once

#include <string>
#include <vector>

namespace quintrel {

class TBTLShed;

enum class TBillUnit { Metre, SquareMetre, Piece };

// Which table of a price list prices a line (see PriceList.h).
enum class TPriceGroup { Sections, Coverings, Fittings, AddOns, Mounting };

// One line: one kind of part with one section and one length.
struct TBillItem {
  // The part's Polish name (Windows-1250): the translation key.
  std::string Part;
  // "12.0 x 12.0 cm" (width x height, as the timber legend prints them), a
  // tube's diameter, or a Polish name (a tint, a material) when
  // SectionIsName; empty when the part has none.
  std::string Section;
  bool SectionIsName = false;
  // Metres per piece (a sheet: across the roof); 0 where pieces have none.
  double Length = 0;
  int Count = 0;
  TBillUnit Unit = TBillUnit::Piece;
  // In Unit: running metres, square metres or pieces.
  double Quantity = 0;
  TPriceGroup Group = TPriceGroup::Fittings;
  std::string PriceKey;
  // Glued-laminated timber lines: their volume in cubic metres.
  double TimberVolume = 0;
};

struct TBill {
  std::vector<TBillItem> Items;
  double TimberM3 = 0;
  double CoveringM2 = 0;
  double GutterM = 0;
};

// The parts of the shed as last regenerated. Lengths and quantities are
// rounded to 0.001 (m or m2), the timber volume to 0.0001 m3; members of the
// same section and rounded length share a line.
TBill MakeBill(const TBTLShed& shed);

}  // namespace quintrel
