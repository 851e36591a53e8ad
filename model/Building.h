// The building's parameter fields, the rules that tie them together and the
// model defaults a type change loads. The carport that regenerates its
// geometry from these fields derives from TBTLBuilding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/BuildingObserver.h"
#include "model/Parameters.h"

namespace quintrel {

// Construction types; the numbers are those of the type codes "T1".."T3".
enum class TBuildingType : std::uint8_t {
  SemiDetached = 1,  // "T1": one long side against a house wall
  Freestanding = 2,  // "T2"
  Modular = 3,       // "T3": 2 to 8 modules side by side
};

// The type's code, "T1".."T3".
const char* TypeCodeOf(TBuildingType type);
// The type's caption ("Przyścienne", "Wolnostojące", "Modułowe").
const char* TypeCaption(TBuildingType type);
// The type of a code; false for anything but "T1", "T2", "T3".
bool ParseTypeCode(std::string_view code, TBuildingType& type);

// One of the nine models: a type in one of its three variants.
struct TModelInfo {
  TBuildingType Type;
  int Variant;        // 1..3
  const char* Code;   // "P1".."M7", also in the building's name and file names
  const char* Radio;  // the type page's radio button
};
inline constexpr TModelInfo kModels[] = {
    {TBuildingType::SemiDetached, 1, "P1", "TP1"}, {TBuildingType::SemiDetached, 2, "P2", "TP2"},
    {TBuildingType::SemiDetached, 3, "P3", "TP7"}, {TBuildingType::Freestanding, 1, "W3", "TP3"},
    {TBuildingType::Freestanding, 2, "W4", "TP4"}, {TBuildingType::Freestanding, 3, "W5", "TP8"},
    {TBuildingType::Modular, 1, "M5", "TP5"},      {TBuildingType::Modular, 2, "M6", "TP6"},
    {TBuildingType::Modular, 3, "M7", "TP9"},
};
const TModelInfo& ModelInfo(TBuildingType type, int variant);

// What a type change with reset loads for one model.
struct TModelDefaults {
  TBuildingType Type;
  int Variant;
  double Width;
  double Length;
  int AddBeams;  // also DenseRafters; -1 keeps both as they are
  std::uint8_t TwoPostDefault;
  std::int32_t Covering;  // loaded by every type change, reset or not
};
inline constexpr TModelDefaults kModelDefaults[] = {
    {TBuildingType::SemiDetached, 1, 3.45, 5.32, 1, 1, 1},
    {TBuildingType::SemiDetached, 2, 3.4, 5.62, 0, 0, 0},
    {TBuildingType::SemiDetached, 3, 3.4, 5.32, 0, 0, 1},
    {TBuildingType::Freestanding, 1, 3.45, 5.32, 1, 1, 1},
    {TBuildingType::Freestanding, 2, 3.3, 5.62, -1, 0, 0},
    {TBuildingType::Freestanding, 3, 3.3, 5.32, 0, 0, 1},
    {TBuildingType::Modular, 1, 3.48, 5.32, 1, 1, 1},
    {TBuildingType::Modular, 2, 3.3, 5.62, 0, 0, 0},
    {TBuildingType::Modular, 3, 3.3, 5.32, 0, 0, 1},
};
const TModelDefaults& ModelDefaults(TBuildingType type, int variant);

// The building's parameter fields as plain values: what a design keeps of
// the building. Copies are independent and compare equal field by field; the
// carport that regenerates its geometry from them derives from TBTLBuilding.
struct TBuildingFields {
  // Entries of the per-post arrays: the largest post count with its own
  // shift, wall post and radio button.
  static constexpr int ArrayCount = 10;

  // In the order the building declares them. Their
  // defaults, units and ranges live in the parameter table
  // (model/BuildingParams.h); lengths are metres unless said otherwise.
  double Width = 0;
  double Length = 0;
  double Height = 0;
  double Height2 = 0;     // roof end at the house wall; "T1" only
  double TotalWidth = 0;  // derived: all modules of "T3"
  std::string Name;
  std::string TypeCode;
  std::uint8_t ShowSections = 0;
  std::uint8_t Model3 = 0;
  std::uint8_t Model2 = 0;
  std::uint8_t Arched = 0;
  std::int32_t Wavy = 0;
  std::int32_t Covering = 0;
  std::int32_t TriangleFill = 0;
  std::int32_t Reserved = 0;
  std::uint8_t PostsByWall = 0;
  std::uint8_t Guttering = 0;
  std::uint8_t GutterLeft = 0;
  std::uint8_t GutterRight = 0;
  std::uint8_t WallFlashing = 0;
  std::uint8_t MobileBlinds = 0;
  double WallOffset = 0;
  double RearOffset = 0;
  double WingWidth = 0;
  std::uint8_t EqualWings = 0;
  std::uint8_t DenseRafters = 0;
  double PostShift[ArrayCount] = {};
  double WallPostShift[ArrayCount] = {};
  std::int32_t PostCount = 0;
  std::uint8_t AutoPosts = 0;
  std::int32_t ModuleCount = 0;
  std::uint8_t AddBeams = 0;
  std::uint8_t WallPost[ArrayCount] = {};
  std::uint8_t TwoPostDefault = 0;
  std::vector<double> BeamMarks;  // derived
  double SideOverhang = 0;        // derived, millimetres
  double PostSpacing = 0;         // derived
  std::int32_t MaxPosts = 0;      // derived

  // Handle values kept across regenerations.
  TBTLParameters Store;

  bool operator==(const TBuildingFields&) const = default;
};

class TBTLBuilding : public TBuildingFields {
 public:
  static constexpr int MinModules = 2;
  static constexpr int MaxModules = 8;

  // Sets every parameter to its default from the parameter table.
  explicit TBTLBuilding(std::string name);
  virtual ~TBTLBuilding() = default;
  TBTLBuilding(const TBTLBuilding&) = delete;
  TBTLBuilding& operator=(const TBTLBuilding&) = delete;

  // The type change and the regeneration belong to the concrete carport; the
  // generic building has neither.
  virtual void SetType(std::string_view code, bool reset, bool model3) {}
  virtual void Regenerate(std::uint8_t flag) {}

  // The fields alone, to copy out of or into the building.
  TBuildingFields& Fields() { return *this; }
  const TBuildingFields& Fields() const { return *this; }

  // --- Derived from the fields. A type code other than "T1".."T3" counts as
  // the default type "T2", so no reader ever meets a fourth type.
  TBuildingType Type() const;
  // 3 with Model3, else 2 with Model2, else 1.
  int Variant() const;
  // "P1".."M7".
  std::string ModelCode() const;
  // "Carport " followed by the model code; each regeneration renames.
  std::string CarportName() const;
  void UpdateName() { Name = CarportName(); }
  // The largest post count that may be entered: MaxPosts + 2, at least 2.
  std::int32_t MaxPostCount() const;

  // --- Writers that keep the ties between fields.
  // Guttering on the front writes both side flags too.
  void SetGuttering(bool on);
  // A side gutter writes Guttering with its own value.
  void SetGutterLeft(bool on);
  void SetGutterRight(bool on);
  // Switches every wall post with it.
  void SetPostsByWall(bool on);
  // One wall post; PostsByWall then says whether any of the first PostCount
  // wall posts is on. An index without an array entry changes nothing.
  void SetWallPost(int index, bool on);
  // Writes AddBeams and DenseRafters together, as the check box does.
  void SetAddBeams(bool on);
  // A typed post count: clamped to 2 .. MaxPostCount(); the count is then
  // the user's (no automatic count, no two-post default), a two-post first
  // variant gets its additional beams, and the post shifts start again.
  void EnterPostCount(std::int32_t count);
  // Either way the shifts of all posts start again.
  void SetAutoPosts(bool on);
  // A typed module count, clamped to 2 .. 8.
  void EnterModuleCount(std::int32_t count);

  // --- Type change, field part. The carport's SetType resets its add-ons,
  // calls this and regenerates. Sets Model3, the type (an unknown code gives
  // "T2") and the defaults of the model; with `reset` also clears the store,
  // the per-post arrays and the wall posts, loads the model's dimensions
  // and switches the automatic post count on. Ends by telling the observer
  // that the type changed.
  void ApplyTypeDefaults(std::string_view code, bool reset, bool model3);

  // The shift and wing sliders' ranges follow Width; with `reset` the wall
  // offset, rear offset and wing width also start again.
  void RefreshSliders(bool reset);

  // The observer is not owned; null restores the silent default.
  void SetObserver(TBuildingObserver* observer);
  TBuildingObserver& Observer() const { return *observer_; }

 private:
  TBuildingObserver* observer_;
};

}  // namespace quintrel
