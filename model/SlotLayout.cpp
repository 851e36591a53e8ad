// The slot layout of each construction type. Names are the keys that carry
// choices across regenerations and into project files, so they must never
// change: literal parts and decimal indices, no spaces, no leading zeros.
#include "model/SlotLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/Generators.h"
#include "model/RailingManager.h"
#include "model/RoofTriangles.h"
#include "model/Shed.h"
#include "model/Units.h"

namespace quintrel {
namespace {

// The post section; several slot lengths below add it once or twice to a span between lines.
constexpr double kPost = 0.12;          // a
constexpr double kPillarLength = 0.36;  // 3a

// std::to_string gives plain decimal digits with no padding, keeping the names free of leading
// zeros.
std::string Str(int i) { return std::to_string(i); }

// Slot lengths and centres without the binary noise of their sums, so that
// 3.4 - 0.5 gives the same double as a typed 2.9.
double M(double metres) { return DecimalMetres(metres); }

// Binds the manager and inputs for one declaration call; each method declares one type's slots in
// a fixed order.
struct TLayout {
  TBTLRailingManager& Mgr;
  const TSlotLayoutInputs& In;

  int Count() const { return static_cast<int>(In.Posts.size()); }
  double P(int k) const { return In.Posts[static_cast<std::size_t>(k)]; }
  // Length 6 and a post at 0.5 give x = 0.5 - 3 = -2.5.
  double X(int k) const { return M(P(k) - In.Length / 2); }
  // Needs k below Count() - 1, as every caller checks: posts at 0.5 and 3.4 in a length of 6 give
  // 1.95 - 3 = -1.05.
  double GapX(int k) const { return M((P(k) + P(k + 1)) / 2 - In.Length / 2); }
  double GapLength(int k) const { return M(std::abs(P(k + 1) - P(k))); }
  double Z(int m) const { return In.Lines[static_cast<std::size_t>(m)]; }
  double FrontZ() const { return M(Z(0) + In.WallOffset - In.Overhang); }
  double WallZ() const { return M(Z(0) + In.RearOffset); }
  // The overhang short of the wall line, plus 0.06; rear beam slots and wall-side wings stand on
  // it.
  double WallPostZ() const { return M(WallZ() - In.Overhang + 0.06); }

  // dx shifts the slot along the length from its post and is added before the single rounding of
  // the centre.
  void Wing(const std::string& name, int k, double dx, double z, double length, std::uint8_t orientation,
            std::uint8_t side) const {
    Mgr.AddWingSlot(name, M(X(k) + dx), M(z), M(length), orientation, side);
  }
  void Gap(const std::string& name, int k, double z) const { Mgr.AddGapSlot(name, GapX(k), M(z), GapLength(k), 1); }
  // A triangle slot is offered only where its triangle can be built.
  void Triangle(const std::string& name, double x, double z, double length) const {
    // Offered whenever either list is empty; otherwise the module holding z picks its entry,
    // clamped to the last, so a single entry decides for every z.
    if (In.TrianglesFit.empty() || In.ModuleEdges.empty() ||
        In.TrianglesFit[static_cast<std::size_t>(std::min<int>(ModuleAt(In.ModuleEdges, z),
                                                              static_cast<int>(In.TrianglesFit.size()) - 1))])
      Mgr.AddTriangleSlot(name, x, z, length, 0);
  }

  // All PRR slots come first, then post by post the cross slot, the wings and, except after the
  // last post, the four gap slots.
  void SemiDetached() const {
    const double g = In.WingWidth, o = In.Overhang, a = kPost;
    const double zF = FrontZ(), zW = WallZ(), zR = WallPostZ();
    for (int j = 0; j < Count(); ++j) {
      const double shift = j < static_cast<int>(In.WallPostShifts.size()) ? In.WallPostShifts[j] : 0.0;
      Mgr.AddRearBeamSlot("PRR" + Str(j), M(P(j) + shift - In.Length / 2), zR, kPillarLength, 0, j);
    }
    for (int k = 0; k < Count(); ++k) {
      const std::string n = Str(k);
      // zW = 1, zF = -2, o = 0.4 give centre -0.5 - 0.2 = -0.7 and length 3 + 0.2 + 0.12 = 3.32.
      Mgr.AddGapSlot("FV" + n, X(k), M((zW + zF) / 2 - o / 2), M(std::abs(zW - zF) + o / 2 + a), 0);
      Wing("F2VA" + n, k, 0, zF - g / 2, g + 0.1, 0, 0);
      Wing("F2VB" + n, k, 0, zR + g / 2, g, 0, 1);
      Wing("F2VD" + n, k, 0, zR - g / 2, g, 0, 0);
      Wing("F2VC" + n, k, 0, zF + g / 2, g, 0, 1);
      Wing("F2HA" + n, k, -g / 2, zF, g, 1, 0);
      Wing("F2HB" + n, k, g / 2, zF, g, 1, 1);
      Wing("F2HBE" + n, k, -g / 2, zR, g, 1, 0);
      Wing("F2HBF" + n, k, g / 2, zR, g, 1, 1);
      // Each -OFR and -OFL variant repeats a wing's stem with a suffix, moved out from its line by
      // about a wing width.
      Wing("F2HBF" + n + "-OFR", k, g / 2, zR + g - 0.06, g, 1, 1);
      Wing("F2HBE" + n + "-OFR", k, -g / 2, zR + g - 0.06, g, 1, 0);
      Wing("F2HA" + n + "-OFL", k, -g / 2, zF - g, g, 1, 0);
      Wing("F2HB" + n + "-OFL", k, g / 2, zF - g, g, 1, 1);
      // A single post declares no gap slots, and the last post never reads a post k+1.
      if (k < Count() - 1) {
        Gap("FH1_" + n, k, zF);
        Gap("FH2_" + n, k, zR);
        Gap("FH2_ZD2_" + n, k, zR + g - 0.06);
        Gap("FH2_ZD1_" + n, k, zF - g);
      }
    }
  }

  void Freestanding() const {
    const double g = In.WingWidth, a = kPost;
    const double z0 = Z(0), z1 = Z(1);
    const double span = std::abs(z1 - z0), mid = M((z0 + z1) / 2);
    for (int k = 0; k < Count(); ++k) {
      const std::string n = Str(k);
      // FV is declared again below with the same centre and a post section longer; by SamePlace's
      // rule both are one place of that name.
      Mgr.AddGapSlot("FV" + n, X(k), mid, M(span), 0);
      Triangle("TV" + n, X(k), mid, M(span + a));
      Mgr.AddTopBeamSlot("TBV" + n, X(k), mid, M(span + a), 0);
      Mgr.AddGapSlot("FV" + n, X(k), mid, M(span + a), 0);
      Wing("F2VA" + n, k, 0, z1 - g / 2 - 0.03, g, 0, 0);
      Wing("F2VB" + n, k, 0, z0 + g / 2 + 0.02, g, 0, 1);
      Wing("F2VD" + n, k, 0, z0 - g / 2 + 0.02, g, 0, 0);
      Wing("F2VA2" + n, k, 0, z1 + g / 2, g, 0, 1);
      Wing("F2HA" + n, k, -g / 2, z1, g, 1, 0);
      Wing("F2HB" + n, k, g / 2, z1, g, 1, 1);
      Wing("F2HA2" + n, k, -g / 2, z0 + 0.02, g, 1, 0);
      Wing("F2HB2" + n, k, g / 2, z0 + 0.02, g, 1, 1);
      Wing("F2HB2" + n + "-OFR", k, g / 2, z0 + g - 0.04, g, 1, 1);
      Wing("F2HBE" + n + "-OFR", k, -g / 2, z0 + g - 0.04, g, 1, 0);
      Wing("F2HB2" + n + "-OFL", k, g / 2, z0 - g + 0.08, g, 1, 1);
      Wing("F2HBE" + n + "-OFL", k, -g / 2, z0 - g + 0.08, g, 1, 0);
      Wing("F2HA" + n + "-OFR", k, -g / 2, z1 + g - 0.06, g, 1, 0);
      Wing("F2HB" + n + "-OFR", k, g / 2, z1 + g - 0.06, g, 1, 1);
      Wing("F2HA" + n + "-OFL", k, -g / 2, z1 - g + 0.06, g, 1, 0);
      Wing("F2HB" + n + "-OFL", k, g / 2, z1 - g + 0.06, g, 1, 1);
      if (k < Count() - 1) {
        Gap("FH0_" + n, k, z0);
        Gap("FH0_ZD_" + n, k, z0 + g - 0.02);
        Gap("FH1_" + n, k, z1);
        Gap("FH1_ZD_" + n, k, z1 - g + 0.02);
      }
    }
  }

  void Modular() const {
    const double g = In.WingWidth;
    const int last = static_cast<int>(In.Lines.size()) - 1;  // N
    for (int k = 0; k < Count(); ++k) {
      const std::string n = Str(k);
      for (int m = 0; m <= last; ++m) {
        const std::string l = Str(m);
        if (m < last) {
          const double span = M(std::abs(Z(m + 1) - Z(m))), mid = M((Z(m) + Z(m + 1)) / 2);
          Mgr.AddGapSlot("FV" + l + "_" + n, X(k), mid, span, 0);
          Triangle("TV" + l + "_" + n, X(k), mid, span);
          Mgr.AddTopBeamSlot("TBV" + l + "_" + n, X(k), mid, span, 0);
          Wing("F2VA" + n + "M" + l, k, 0, Z(m + 1) - g / 2 - 0.03, g, 0, 0);
          Wing("F2VB" + n + "M" + l, k, 0, Z(m) + g / 2 + 0.02, g, 0, 1);
          Wing("F2VD" + n + "M" + l, k, 0, Z(m) - g / 2 + 0.02, g, 0, 0);
        }
        Wing("F2HD" + n + "M" + l, k, -g / 2, Z(m) + 0.02, g, 1, 0);
        Wing("F2HE" + n + "M" + l, k, g / 2, Z(m) + 0.02, g, 1, 1);
        if (k < Count() - 1) {
          Gap("F" + l + "_" + n, k, Z(m));
          // The ZD slot below a line needs a line before it and ZD2 above needs one after, so the
          // outer lines get one each.
          if (m > 0) Gap("FH" + l + "_ZD_" + n, k, Z(m) - g + 0.02);
          if (m < last) Gap("FH" + l + "_ZD2_" + n, k, Z(m) + g - 0.02);
        }
      }
    }
  }

  // zF = -2, zW = 1, a = 0.12 give mid -0.5, so TBV is centred at -0.62 with length 3 + 0.24 =
  // 3.24.
  void MainBeams(const std::vector<double>& beams) const {
    const double g = In.WingWidth, a = kPost;
    const double t = In.Model2 ? 0.0175 : 0.0125;
    const double zF = FrontZ(), zW = WallZ();
    const double span = std::abs(zW - zF), mid = (zW + zF) / 2;
    for (std::size_t i = 0; i < beams.size(); ++i) {
      const std::string n = Str(static_cast<int>(i));
      const double x = M(beams[i] - In.Length / 2);
      Mgr.AddPillarSlot("TPVA" + n, x, M(zF - g), kPillarLength, 0);
      Mgr.AddPillarSlot("TPVB" + n, x, M(zW + g), kPillarLength, 0);
      Mgr.AddTopBeamSlot("TBV" + n, x, M(mid - a), M(span + 2 * a), 0);
      Triangle("TV" + n, x, M(mid - t), M(span + t + a));
    }
    // Width 3 puts the wall slots at -1.5 + 0.06 = -1.44, spanning the whole length about x = 0.
    if (In.Type == TBuildingType::SemiDetached) {
      const double z = M(-In.Width / 2 + a / 2);
      Mgr.AddTopBeamSlot("TBVR", 0, z, In.Length, 1);
      if (In.WallTriangleFits) Mgr.AddTriangleSlot("TVR", 0, z, In.Length, 1);
    }
  }
};

}  // namespace

TSlotLayoutInputs SlotLayoutInputs(const TBTLShed& shed) {
  TSlotLayoutInputs in;
  in.Type = shed.Type();
  in.Model2 = shed.Model2 != 0;
  in.Width = shed.Width;
  in.Length = shed.Length;
  in.Overhang = shed.Overhang();
  in.WingWidth = shed.WingWidth;
  in.WallOffset = shed.WallOffset;
  in.RearOffset = shed.RearOffset;
  for (int k = 0; k < shed.EffectivePosts; ++k) {
    in.Posts.push_back(shed.PostPosition(k));
    // The shift array holds ArrayCount entries, so later posts get 0 and WallPostShifts stays as
    // long as Posts.
    in.WallPostShifts.push_back(k < TBTLBuilding::ArrayCount ? shed.WallPostShift[k] : 0.0);
  }
  for (int m = 0; m < shed.PostLineCount(); ++m) in.Lines.push_back(shed.PostLineZ(m));
  in.ModuleEdges = shed.ModuleEdges();
  const bool modular = in.Type == TBuildingType::Modular;
  // Modular sheds get one entry per module, checked with that module's frame; other types get one
  // entry from the module -1 frame.
  for (int i = 0; i < (modular ? shed.Modules() : 1); ++i)
    in.TrianglesFit.push_back(TriangleFits(shed, FrameInputs(shed, modular ? i : -1)) ? 1 : 0);
  in.WallTriangleFits = in.Type == TBuildingType::SemiDetached && WallTriangleFits(shed, FrameInputs(shed, -1));
  return in;
}

void DeclarePostSlots(TBTLRailingManager& manager, const TSlotLayoutInputs& in) {
  const TLayout layout{manager, in};
  // Every layout reads Z(0), so without lines nothing is declared.
  if (in.Lines.empty()) return;
  switch (in.Type) {
    case TBuildingType::SemiDetached:
      layout.SemiDetached();
      break;
    case TBuildingType::Modular:
      layout.Modular();
      break;
    case TBuildingType::Freestanding:
    default:
      // Any other type falls back to this layout, which also reads Z(1).
      if (in.Lines.size() >= 2) layout.Freestanding();
      break;
  }
}

void DeclareMainBeamSlots(TBTLRailingManager& manager, const TSlotLayoutInputs& in,
                          const std::vector<double>& beams) {
  // FrontZ and WallZ read Z(0) even when beams is empty.
  if (in.Lines.empty()) return;
  TLayout{manager, in}.MainBeams(beams);
}

}  // namespace quintrel
