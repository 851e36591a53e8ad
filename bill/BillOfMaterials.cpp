// The bill of materials, read from the tagged solids of the main and roof
// geometry (the solids the view draws and the export writes) and from the
// switched-on add-on slots.
//
// How a solid is measured depends on how its kind is made:
// - along the length (beams, battens, rafters, edge profiles, gutters,
//   capital blocks): the outline is the section, the extrusion the length;
// - upright or across (posts, braces, and the boards that frames, ribs,
//   closing boards and rib profiles are chained from): the outline's first
//   side runs along the member, the extrusion is its width;
// - chained members are the consecutive solids of one kind on one plane
//   across the length; their pieces' first sides add up to their length.
#include "bill/BillOfMaterials.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <tuple>

#include "core/Text.h"
#include "geometry/Guttering.h"
#include "geometry/Loft3D.h"
#include "model/AddOnGeometry.h"
#include "model/ColorSlots.h"
#include "model/PartKind.h"
#include "model/RailingManager.h"
#include "model/RoofRules.h"
#include "model/Shed.h"
#include "model/Units.h"

namespace quintrel {
namespace {

// Two chain pieces lie on the same plane across the length when their
// outlines' x and their depths agree to this.
constexpr double kSamePlane = 1e-9;

enum class TMeasureMode { Along, Single, Chain, Row, Strip, Tube };

// How a line names its section.
enum class TSectionStyle {
  Dimensions,  // "12.0 x 12.0 cm"
  Diameter,    // "10.0 cm"
  Tint,        // the covering's colour
  Fill,        // the triangles' infill material
};

struct TKindRow {
  TPartKind Kind;
  const char* Part;  // UTF-8; the item carries it in Windows-1250
  TMeasureMode Mode;
  bool Timber;
  TSectionStyle Section;
  TBillUnit Unit;
  TPriceGroup Group;
  const char* PriceKey;  // null: the section (timber, priced by its metre)
};

// The kinds in the order the bill lists them. The covering's part name and
// price key follow the covering chosen (kCoverings).
using M = TMeasureMode;
using S = TSectionStyle;
using U = TBillUnit;
using G = TPriceGroup;
constexpr TKindRow kKinds[] = {
    {TPartKind::Post, "Słupki", M::Single, true, S::Dimensions, U::Metre, G::Sections, nullptr},
    {TPartKind::Capital, "Głowice słupów", M::Along, true, S::Dimensions, U::Metre, G::Sections, nullptr},
    {TPartKind::Beam, "Belka na słupkach", M::Along, true, S::Dimensions, U::Metre, G::Sections, nullptr},
    {TPartKind::WallBeam, "Belka przyścienna", M::Along, true, S::Dimensions, U::Metre, G::Sections, nullptr},
    {TPartKind::Brace, "Zastrzały", M::Single, true, S::Dimensions, U::Metre, G::Sections, nullptr},
    {TPartKind::Frame, "Element nośny", M::Chain, true, S::Dimensions, U::Metre, G::Sections, nullptr},
    {TPartKind::Rib, "Element nośny", M::Chain, true, S::Dimensions, U::Metre, G::Sections, nullptr},
    {TPartKind::Batten, "Łata górna", M::Along, true, S::Dimensions, U::Metre, G::Sections, nullptr},
    {TPartKind::Rafter, "Krokwie", M::Along, true, S::Dimensions, U::Metre, G::Sections, nullptr},
    {TPartKind::ClosingBoard, "Deski czołowe", M::Chain, true, S::Dimensions, U::Metre, G::Sections, nullptr},
    {TPartKind::ProfileAcross, "Profile aluminiowe", M::Chain, false, S::Dimensions, U::Metre, G::Fittings, "profile"},
    {TPartKind::ProfileAlong, "Profile aluminiowe", M::Along, false, S::Dimensions, U::Metre, G::Fittings, "profile"},
    {TPartKind::Covering, "", M::Chain, false, S::Tint, U::SquareMetre, G::Coverings, ""},
    {TPartKind::Gutter, "Rynny", M::Along, false, S::Diameter, U::Metre, G::Fittings, "gutter"},
    {TPartKind::Downpipe, "Rury spustowe", M::Tube, false, S::Diameter, U::Piece, G::Fittings, "downpipe"},
    {TPartKind::TriangleRow, "Zabudowa trójkątna", M::Row, false, S::Fill, U::Piece, G::AddOns, "triangle"},
    {TPartKind::WallTriangle, "Zabudowa trójkątna", M::Strip, false, S::Fill, U::Piece, G::AddOns, "triangle"},
};

const TKindRow* KindRow(TPartKind kind) {
  for (const TKindRow& row : kKinds)
    if (row.Kind == kind) return &row;
  return nullptr;
}

// The covering's Polish caption and its key in a price list.
struct TCoveringName {
  std::int32_t Code;
  const char* Caption;
  const char* PriceKey;
};
constexpr TCoveringName kCoverings[] = {
    {0, "Panel z poliwęglanu litego Quick Click", "quick-click"},
    {1, "Płyta z poliwęglanu komorowego 10mm", "multiwall-10"},
    {2, "Poliwęglan lity", "solid"},
    {4, "Płyta z poliwęglanu litego 8mm", "solid-8"},
};

const TCoveringName& CoveringName(std::int32_t code) {
  for (const TCoveringName& c : kCoverings)
    if (c.Code == code) return c;
  return kCoverings[0];  // an unknown covering is drawn as the first
}

// To `decimals` places: the nearest double to the decimal, as a typed number
// would be.
double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// "12.0 x 12.0 cm" from whole millimetres.
std::string SectionText(std::int64_t widthMm, std::int64_t heightMm) {
  const auto cm = [](std::int64_t mm) { return std::to_string(mm / 10) + "." + std::to_string(mm % 10); };
  return cm(widthMm) + " x " + cm(heightMm) + " cm";
}

std::string DiameterText(double metres) {
  const std::int64_t mm = RoundedMillimetres(metres);
  return std::to_string(mm / 10) + "." + std::to_string(mm % 10) + " cm";
}

// What one solid's outline and extrusion give.
struct TSolidMeasure {
  double First = 0;  // the outline's first side
  double Area = 0;   // the outline's area
  double Depth = 0;  // the extrusion, unsigned
  double Width = 0;  // the outline's extent across the width (z)
  double Height = 0; // and upwards (y)
  double PlaneX = 0; // x of the outline's first corner
};

TSolidMeasure Measure(const TBTLLoft3D& solid) {
  TSolidMeasure m;
  const TBTLPolygon& p = solid.Profile;
  const int corners = p.Count() - 1;  // closed by repeating the first
  m.Depth = std::fabs(solid.Depth);
  if (corners < 3) return m;
  TPoint3D sum;
  double zLo = p.Vertex(0).z, zHi = zLo, yLo = p.Vertex(0).y, yHi = yLo;
  for (int i = 0; i < corners; ++i) {
    const TPoint3D a = p.Vertex(i), b = p.Vertex((i + 1) % corners);
    sum = sum + Cross(a, b);
    zLo = std::min(zLo, a.z), zHi = std::max(zHi, a.z);
    yLo = std::min(yLo, a.y), yHi = std::max(yHi, a.y);
  }
  m.Area = Length(sum) / 2;
  m.First = Length(p.Vertex(1) - p.Vertex(0));
  m.Width = zHi - zLo;
  m.Height = yHi - yLo;
  m.PlaneX = p.Vertex(0).x;
  return m;
}

// A colour's name in Polish, the translation key: the interface translates
// the catalogue's names in place and keeps the Polish one as the label.
std::string PolishName(const TBTLColor* color) {
  if (color == nullptr) return {};
  return color->Label.empty() ? color->Name : color->Label;
}

double PathLength(const TBTLGuttering& pipe) {
  double length = 0;
  for (int i = 0; i + 1 < pipe.Path.Count(); ++i) length += Length(*pipe.Path.Get(i + 1) - *pipe.Path.Get(i));
  return length;
}

// One built member: a post, a frame of fifty boards, a gutter.
struct TMember {
  TPartKind Kind = TPartKind::None;
  double Length = 0;
  double SectionWidth = 0;
  double SectionHeight = 0;
  double Volume = 0;
  double Area = 0;
  std::string Name;  // a section given by name (a tint)
  // Chains: where the next piece must be to continue it.
  const TBTLGeometry* Geometry = nullptr;
  int LastElement = -1;
  double PlaneX = 0;
  double Depth = 0;
};

// Lines in the making, keyed by part, section and rounded length, in the
// order they first occur.
class TLines {
 public:
  TBillItem& Line(const TBillItem& key) {
    for (TBillItem& item : items_)
      if (item.Part == key.Part && item.Section == key.Section && item.Unit == key.Unit &&
          Rounded(item.Length, 3) == Rounded(key.Length, 3))
        return item;
    items_.push_back(key);
    return items_.back();
  }
  std::vector<TBillItem>& Items() { return items_; }

 private:
  std::vector<TBillItem> items_;
};

class TBillMaker {
 public:
  explicit TBillMaker(const TBTLShed& shed) : shed_(shed) {}

  TBill Make() {
    ReadGeometry(shed_.Geometry);
    ReadGeometry(shed_.RoofGeometry);
    for (const TKindRow& row : kKinds) ListKind(row);
    ListFlashing();
    ListAddOns();
    TBill bill;
    bill.Items = std::move(lines_.Items());
    for (TBillItem& item : bill.Items) {
      item.Length = Rounded(item.Length, 3);
      item.Quantity = item.Unit == TBillUnit::Piece ? item.Count : Rounded(item.Quantity, 3);
    }
    bill.TimberM3 = Rounded(timberM3_, 4);
    bill.CoveringM2 = Rounded(coveringM2_, 3);
    bill.GutterM = Rounded(gutterM_, 3);
    return bill;
  }

 private:
  void ReadGeometry(const TBTLGeometry& geometry) {
    for (int i = 0; i < geometry.Elements.Count(); ++i) {
      const TBTLElement3D& element = *geometry.Elements.Get(i);
      const TKindRow* row = KindRow(PartKindOf(element));
      if (row == nullptr) continue;
      if (row->Mode == TMeasureMode::Tube) {
        if (const auto* pipe = dynamic_cast<const TBTLGuttering*>(&element)) {
          TMember m;
          m.Kind = row->Kind;
          m.Length = PathLength(*pipe);
          m.SectionWidth = 2 * pipe->Radius;
          members_.push_back(m);
        }
        continue;
      }
      const auto* solid = dynamic_cast<const TBTLLoft3D*>(&element);
      if (solid == nullptr) continue;
      AddSolid(*row, *solid, geometry, i);
    }
  }

  // Whether the solid at `index` of `geometry` continues the last member:
  // the pieces of one chain follow each other in their geometry, on one
  // plane across the length (a strip along the wall on any).
  bool Continues(const TKindRow& row, const TSolidMeasure& s, const TBTLGeometry& geometry, int index) const {
    if (row.Mode != TMeasureMode::Chain && row.Mode != TMeasureMode::Row && row.Mode != TMeasureMode::Strip)
      return false;
    if (members_.empty()) return false;
    const TMember& last = members_.back();
    if (last.Kind != row.Kind || last.Geometry != &geometry || last.LastElement != index - 1) return false;
    return row.Mode == TMeasureMode::Strip ||
           (std::fabs(last.PlaneX - s.PlaneX) < kSamePlane && std::fabs(last.Depth - s.Depth) < kSamePlane);
  }

  void AddSolid(const TKindRow& row, const TBTLLoft3D& solid, const TBTLGeometry& geometry, int index) {
    const TSolidMeasure s = Measure(solid);
    const double volume = s.Area * s.Depth;
    if (Continues(row, s, geometry, index)) {
      TMember* last = &members_.back();
      last->Length += s.First;
      last->Volume += volume;
      last->Area += s.Area;
      last->LastElement = index;
      return;
    }
    TMember m;
    m.Kind = row.Kind;
    m.Volume = volume;
    m.Area = s.Area;
    m.Geometry = &geometry;
    m.LastElement = index;
    m.PlaneX = s.PlaneX;
    m.Depth = s.Depth;
    if (row.Mode == TMeasureMode::Along) {
      m.Length = s.Depth;
      m.SectionWidth = s.Width;
      m.SectionHeight = s.Height;
    } else {
      m.Length = s.First;
      m.SectionWidth = s.Depth;
      m.SectionHeight = s.First > 0 ? s.Area / s.First : 0;
    }
    if (row.Kind == TPartKind::Covering) m.Name = TintName(solid);
    members_.push_back(m);
  }

  // The Polish name of the colour the pane is tinted with; empty for a
  // fixed tint.
  std::string TintName(const TBTLLoft3D& pane) const {
    const TBTLObject* colors = shed_.Colors();
    if (colors == nullptr || pane.ColorRef == nullptr) return {};
    for (int s = 0; s < TBTLObject::kSlotCount; ++s) {
      const TBTLColorSlot* slot = colors->Slot(s);
      if (slot == pane.ColorRef) return PolishName(slot->Current);
    }
    return {};
  }

  void ListKind(const TKindRow& row) {
    const TCoveringName& covering = CoveringName(shed_.Covering);
    for (const TMember& m : members_) {
      if (m.Kind != row.Kind) continue;
      TBillItem key;
      key.Part = FromUtf8(row.Kind == TPartKind::Covering ? covering.Caption : row.Part);
      key.Length = m.Length;
      key.Unit = row.Unit;
      key.Group = row.Group;
      switch (row.Section) {
        case TSectionStyle::Dimensions:
          key.Section = SectionText(RoundedMillimetres(m.SectionWidth), RoundedMillimetres(m.SectionHeight));
          break;
        case TSectionStyle::Diameter:
          key.Section = DiameterText(m.SectionWidth);
          break;
        case TSectionStyle::Tint:
          key.Section = m.Name;
          key.SectionIsName = true;
          break;
        case TSectionStyle::Fill:
          key.Section = shed_.TriangleFill == 1 ? FromUtf8("Panel z poliwęglanu") : "Drewno";
          key.SectionIsName = true;
          key.Length = 0;  // a triangle, whatever its members
          break;
      }
      key.PriceKey = row.Kind == TPartKind::Covering ? covering.PriceKey : row.PriceKey ? row.PriceKey : key.Section;
      TBillItem& line = lines_.Line(key);
      switch (row.Unit) {
        case TBillUnit::Metre:
          line.Quantity += m.Length;
          break;
        case TBillUnit::SquareMetre:
          line.Quantity += m.Area;
          break;
        case TBillUnit::Piece:
          line.Quantity += 1;
          break;
      }
      // The sheets lie side by side between the ribs, each across its
      // module's whole roof.
      line.Count += row.Kind == TPartKind::Covering ? RibSpans(shed_.Length) : 1;
      if (row.Kind == TPartKind::Covering) coveringM2_ += m.Area;
      if (row.Kind == TPartKind::Gutter) gutterM_ += m.Length;
      if (row.Timber) {
        line.TimberVolume += m.Volume;
        timberM3_ += m.Volume;
      }
    }
  }

  // The flashing strip along the house wall has no solid: the view does not
  // draw it, but it is built the whole length.
  void ListFlashing() {
    if (shed_.Type() != TBuildingType::SemiDetached || !shed_.WallFlashing) return;
    TBillItem key;
    key.Part = FromUtf8("Obróbka blacharska (od ściany)");
    const TBTLObject* colors = shed_.Colors();
    const TBTLColorSlot* slot = colors != nullptr ? colors->Slot(kFlashingSlot) : nullptr;
    key.Section = PolishName(slot != nullptr ? slot->Current : nullptr);
    key.SectionIsName = true;
    key.Length = shed_.Length;
    key.Unit = TBillUnit::Metre;
    key.Group = TPriceGroup::Fittings;
    key.PriceKey = "flashing";
    TBillItem& line = lines_.Line(key);
    line.Count += 1;
    line.Quantity += shed_.Length;
  }

  void ListAddOns() {
    const TBTLRailingManager* addOns = shed_.AddOns.get();
    if (addOns == nullptr) return;
    // A name may be declared twice at one place (the manager keeps both and
    // both draw); it is one add-on on the site.
    std::set<std::tuple<int, int, std::int64_t, std::int64_t>> seen;
    struct TAddOnRow {
      TAddOnCode Code;
      TSlotKind Kind;  // Gap for any kind but Wing
      const char* Part;
      TBillUnit Unit;
      const char* PriceKey;
    };
    static constexpr TAddOnRow kRows[] = {
        {TAddOnCode::Railing, TSlotKind::Gap, "Balustrady", TBillUnit::Metre, "railing"},
        {TAddOnCode::SideWall, TSlotKind::Gap, "Zabudowa", TBillUnit::SquareMetre, "side-wall"},
        {TAddOnCode::Blinds, TSlotKind::Gap, "Zabudowa żaluzjowa", TBillUnit::SquareMetre, "blinds"},
        {TAddOnCode::Blinds, TSlotKind::Wing, "Zabudowa skrzydłowa", TBillUnit::SquareMetre, "wing"},
        {TAddOnCode::TopBeam, TSlotKind::Gap, "Belka poprzeczna", TBillUnit::Metre, "top-beam"},
        {TAddOnCode::Pillar, TSlotKind::Gap, "Słupy", TBillUnit::Piece, "pillar"},
    };
    for (const TAddOnRow& row : kRows) {
      for (int i = 0; i < addOns->Count(); ++i) {
        const TBTLRailing& slot = *addOns->Slot(i);
        const bool wing = slot.Kind == TSlotKind::Wing;
        if (!slot.Active || slot.Code != row.Code || wing != (row.Kind == TSlotKind::Wing)) continue;
        // Only what was built: triangles and rear beams have no solids here.
        if (slot.Geometry.Elements.Count() == 0) continue;
        if (!seen.insert({static_cast<int>(slot.Code), slot.Orientation, RoundedMillimetres(slot.X),
                          RoundedMillimetres(slot.Z)})
                 .second)
          continue;
        const TAddOnContext context = addOns->Context(slot);
        TBillItem key;
        key.Part = FromUtf8(row.Part);
        key.Length = slot.Length;
        key.Unit = row.Unit;
        key.Group = TPriceGroup::AddOns;
        key.PriceKey = row.PriceKey;
        const std::int64_t w = RoundedMillimetres(context.PostSection);
        double quantity = slot.Length;
        switch (row.Code) {
          case TAddOnCode::SideWall:
          case TAddOnCode::Blinds:
            quantity = slot.Length * InfillHeight(context);
            if (row.Code == TAddOnCode::Blinds) {
              key.Section = FromUtf8(shed_.MobileBlinds ? "Zabudowa ruchoma" : "Zabudowa nieruchoma");
              key.SectionIsName = true;
            }
            break;
          case TAddOnCode::TopBeam:
            key.Section = SectionText(w, w);
            break;
          case TAddOnCode::Pillar:
            // Always one post section along the length and 0.16 across.
            key.Section = SectionText(w, 160);
            key.Length = context.PillarTop;
            quantity = 1;
            break;
          default:
            break;
        }
        TBillItem& line = lines_.Line(key);
        line.Count += 1;
        line.Quantity += quantity;
      }
    }
  }

  const TBTLShed& shed_;
  std::vector<TMember> members_;
  TLines lines_;
  double timberM3_ = 0;
  double coveringM2_ = 0;
  double gutterM_ = 0;
};

}  // namespace

TBill MakeBill(const TBTLShed& shed) { return TBillMaker(shed).Make(); }

}  // namespace quintrel
