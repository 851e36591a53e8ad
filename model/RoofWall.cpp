// The roof of a semi-detached carport, falling from the house wall to the
// front posts.
#include "model/Generators.h"
#include "model/RoofBuilder.h"

namespace quintrel {

void BuildWallRoof(TBTLShed& shed, const TRoofInputs& in) { TRoofBuilder(shed, in, TRoofBuilder::TRoof::Wall).Build(); }

}  // namespace quintrel
