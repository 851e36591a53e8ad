// The carport: the one concrete building. It owns the generated geometry and
// the quantities every generator shares (posts, overhang, modules, origin).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/MKList.h"
#include "core/Vector.h"
#include "geometry/ColorSlot.h"
#include "geometry/Geometry.h"
#include "model/Building.h"
#include "model/Generators.h"
#include "model/TapeRuler.h"

namespace quintrel {

class TBTLObject;

// One cross frame of the roof: its position along the length, from the
// front end.
struct TBTLMainBeamInfo {
  double Position = 0;
};

// Added to every generated coordinate. Only the modular type moves, and only
// across, so that its row of modules is centred on the scene.
struct TBuildingOrigin {
  double Across = 0;
  double Up = 0;
  double Along = 0;
};

// The module between `edges` (as TBTLShed::ModuleEdges gives them) that
// holds the across position z; the first or the last one beyond them.
int ModuleAt(const std::vector<double>& edges, double z);

class TBTLShed : public TBTLBuilding {
 public:
  // The post section every generator uses: a square post 0.12 wide.
  static constexpr double kPost = 0.12;
  // No post comes nearer than this to either end of the length.
  static constexpr double kPostEndClearance = 0.1;
  // Billboards stand on this circle around the carport.
  static constexpr double kBillboardRadius = 45.0;

  // `colors` (not owned, may be null: everything then draws white) is the
  // design tool's slot record; solids keep pointers into it. Starts as a
  // freestanding carport and regenerates once.
  explicit TBTLShed(std::string name, const TBTLObject* colors = nullptr);
  ~TBTLShed() override;

  // The add-on manager is reset, then the model defaults are loaded. The
  // caller regenerates afterwards, as after every other change.
  void SetType(std::string_view code, bool reset, bool model3) override;
  // Rebuilds every solid, slot, mark and billboard from the fields.
  void Regenerate(std::uint8_t flag) override;
  // Wall time of the last regeneration's generators (the observer's work
  // after them not included), for the diagnostics overlay.
  double RegenerationSeconds = 0;
  // Rebuilds the pickable billboards for the current camera heading
  // (BillboardYaw) and interface language (BillboardLanguage).
  void PlaceBillboards();

  // --- Generated geometry.
  TBTLStructure Structure;
  TBTLObject3D* Hovered = nullptr;  // the picked object under the pointer
  TBTLGeometry Geometry;            // every solid of the carport
  TBTLGeometry PickGeometry;        // billboards, the only pickable objects
  TBTLGeometry RoofGeometry;        // covering panes, drawn last, no shadow
  // [0]: across the width (filled here); [1]: along the length; [2]: short
  // ticks along the length.
  std::array<TTapeRuler, 3> Tapes;
  // Filled by the cross-frame builder during each regeneration.
  TMKList<TBTLMainBeamInfo> MainBeams;
  // Base position of each post from the front end, before its PostShift.
  std::vector<double> PostPositions;
  TBuildingOrigin Origin;
  // The post count the last regeneration used.
  std::int32_t EffectivePosts = 0;
  // The add-on slots and their choices; null only while the add-on manager
  // is not built into the program.
  std::unique_ptr<TBTLRailingManager, TAddOnManagerDeleter> AddOns;
  // The interactive handles belong to the design tool's layer and are
  // attached there.

  // --- Inputs from outside the model, set by the design tool.
  double BillboardYaw = 0;                // camera heading, radians
  std::string BillboardLanguage = "PL";   // "PL", "EN", "DE", "FR"
  std::string BillboardLink;              // the client firm's web address

  // --- Derived quantities the generators share. All lengths in metres, in
  // the building frame: x along the length (0 in the middle), y up, z across.
  // The colour slot with that number, which must be 0..10; null without a
  // slot record.
  const TColorSlot* ColorSlot(int number) const;
  const TBTLObject* Colors() const { return colors_; }

  // o: SideOverhang in metres.
  double Overhang() const { return SideOverhang / 1000.0; }
  // Height of the roof end at the wall: Height2 for "T1", Height otherwise.
  double WallHeight() const;
  // Radius of the curved roof's arc, doubled for "T1".
  double ArcRadius() const;
  // Modules side by side: ModuleCount for "T3", else 1.
  int Modules() const;
  // Distance between neighbouring post lines.
  double ModulePitch() const;
  // Post lines across the width: Modules() + 1.
  int PostLineCount() const { return Modules() + 1; }
  // z(k): the k-th long post line across the width.
  double PostLineZ(int k) const;
  // The last post line, z(Modules()).
  double LastPostLineZ() const { return PostLineZ(Modules()); }
  // Module i: Width wide at either end of the row, the pitch inside it.
  double ModuleWidth(int i) const;
  // Across position of module i's near and far edges, and its middle.
  double ModuleStart(int i) const;
  double ModuleCentre(int i) const { return ModuleStart(i) + ModuleWidth(i) / 2; }
  // Where the modules begin and end across, from the first roof edge to the
  // last: Modules() + 1 values.
  std::vector<double> ModuleEdges() const;
  // The first roof edge across: -Width/2 + Origin.Across.
  double RoofEdgeZ() const { return -Width / 2 + Origin.Across; }
  // "T1": the front post line and the wall-post line.
  double FrontLineZ() const;
  double WallPostLineZ() const;

  // p(k): post k's position from the front end, its shift included and
  // clamped (the clamp already rewrote the shift). 0 outside the posts.
  double PostPosition(int k) const;
  // x(k): p(k) in the building frame.
  double PostX(int k) const { return PostPosition(k) - Length / 2; }
  // The centre of every post that stands, on the ground plan (x along the
  // length, z across as y): for "T1" the front posts and the wall posts
  // switched on, otherwise every post of every post line.
  std::vector<TPoint2D> PostCentres() const;

  // --- Steps of a regeneration, public so the generators and the tests can
  // run them on their own.
  // SideOverhang for the type and variant.
  void UpdateSideOverhang();
  // TotalWidth and Origin for the type.
  void UpdateLayout();
  // PostSpacing, MaxPosts, PostCount, EffectivePosts, PostPositions and the
  // clamp of the shifted posts.
  void UpdatePosts();
  // The marks of the first tape, across the width from the first roof edge.
  void UpdateDimensionMarks();

 private:
  const TBTLObject* colors_;
};

}  // namespace quintrel
