// Entry points of the generators a regeneration runs: the carport's structure
// calls the roof builders and the add-on manager through these, so none of
// them needs another's headers.
#pragma once

#include <string_view>
#include <vector>

namespace quintrel {

class TBTLShed;
class TBTLRailingManager;

// --- Structure (model/Structure*.cpp), gutters (model/Gutter*.cpp).

// Posts, braces, gutters and beams, with the slot declarations and the roof
// calls in their places. Runs after Geometry was cleared and Origin set.
void GenerateStructure(TBTLShed& shed);
// Gutters and downpipes of the switched-on sides.
void GenerateGutters(TBTLShed& shed);

// --- Roof (model/Roof*.cpp).

// What a roof builder is given for one module. Lengths in metres.
struct TRoofInputs {
  int Variant = 1;          // 1..3
  int Module = -1;          // the module of "T3"; -1 for the single module of "T1" and "T2"
  double Radius = 0;        // arc radius, already doubled for "T1"
  double WallHeight = 0;    // roof end at the wall ("T1"); Height otherwise
  double EaveHeight = 0;    // Height + a/4 for frames and the wall roof, Height + a/2 for freestanding panes
  double Span = 0;          // module width - a
  double Centre = 0;        // module middle across (z, Origin included)
};

// The cross frames and the triangle infill of module `module` of "T3" (-1:
// the single module of "T1" and "T2"): eave height Height + a/4, span the
// module width less a post, centred on the module.
TRoofInputs FrameInputs(const TBTLShed& shed, int module);
// Empties and refills shed.MainBeams. It declares no slots: the structure
// generator declares the main-beam slots right after it.
void BuildCrossFrames(TBTLShed& shed, const TRoofInputs& in);
// The switched-on triangle infill of one module.
void BuildRoofFrames(TBTLShed& shed, const TRoofInputs& in);
// The whole roof of "T1".
void BuildWallRoof(TBTLShed& shed, const TRoofInputs& in);
// The whole roof of one module of "T2" or "T3".
void BuildFreestandingRoof(TBTLShed& shed, const TRoofInputs& in);
// Height of the wall roof's line at `across` from the wall edge (0 at the
// wall, Width at the front), for the given wall height and arc radius (the
// radius as the roof uses it, doubled for "T1").
double RoofHeightAt(const TBTLShed& shed, double across, double wallHeight, double radius);

// --- Add-on manager and slot layout (model/AddOn*.cpp, model/SlotLayout*.cpp).

// The shed's manager; the deleter lets the shed own it without its header.
TBTLRailingManager* CreateAddOnManager(TBTLShed& shed);
struct TAddOnManagerDeleter {
  void operator()(TBTLRailingManager* manager) const;
};
// A type change: no last slot, the slots and their remembered choices gone.
void ResetAddOns(TBTLShed& shed);
// Before the first slot of a regeneration.
void BeginAddOnRegeneration(TBTLShed& shed);
// The "PRR" slots of "T1", then post by post the post and gap slots.
void DeclarePostSlots(TBTLShed& shed);
// The slots at every shed.MainBeams entry (and along the wall for "T1").
void DeclareMainBeamSlots(TBTLShed& shed);
// After the last slot: the choices are remembered for the next regeneration.
void EndAddOnDeclaration(TBTLShed& shed);
// True when an active slot of that name holds an add-on other than a railing.
bool HasActiveAddOn(const TBTLShed& shed, std::string_view name);
// Where a switched-on triangle slot stands (building frame).
struct TTrianglePlace {
  double X = 0;
  double Z = 0;
  bool AlongX = false;  // the strip along the house wall
};
// The switched-on triangle slots, each place once.
std::vector<TTrianglePlace> ActiveTrianglePlaces(const TBTLShed& shed);
// Across positions (z, building frame) of the outer edges of the switched-on
// wing panels, for the dimension marks.
std::vector<double> ActiveWingEdges(const TBTLShed& shed);

}  // namespace quintrel
