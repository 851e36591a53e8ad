// The roof of one module of a freestanding or modular carport.
#include "model/Generators.h"
#include "model/RoofBuilder.h"

namespace quintrel {

void BuildFreestandingRoof(TBTLShed& shed, const TRoofInputs& in) {
  TRoofBuilder(shed, in, TRoofBuilder::TRoof::Freestanding).Build();
}

}  // namespace quintrel
