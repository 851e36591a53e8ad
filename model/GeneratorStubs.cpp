// TEMPORARY: empty generators so the model links while the roof builders and
// the add-on manager are being written. Each owner deletes its block (or the
// whole file, and its line in model/CMakeLists.txt) when the real ones land.
#include "model/Generators.h"

namespace quintrel {

#ifndef QUINTREL_HAVE_ROOF
void BuildCrossFrames(TBTLShed&, const TRoofInputs&) {}
void BuildRoofFrames(TBTLShed&, const TRoofInputs&) {}
void BuildWallRoof(TBTLShed&, const TRoofInputs&) {}
void BuildFreestandingRoof(TBTLShed&, const TRoofInputs&) {}
double RoofHeightAt(const TBTLShed&, double, double wallHeight, double) { return wallHeight; }
#endif

}  // namespace quintrel
