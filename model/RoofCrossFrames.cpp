// Where the roof's cross frames stand along the length; the frames, the
// main-beam slots and the triangles are all placed from this list.
#include "model/Generators.h"
#include "model/RoofRules.h"
#include "model/Shed.h"

namespace quintrel {

void BuildCrossFrames(TBTLShed& shed, const TRoofInputs& in) {
  shed.MainBeams.Clear();
  const auto add = [&](double position) { shed.MainBeams.Add(new TBTLMainBeamInfo{position}); };

  // The third model carries its roof on ribs, not on frames over the posts.
  if (in.Variant == 3) {
    for (double position : RibPositions(shed.Length)) add(position);
    return;
  }
  const int posts = shed.EffectivePosts;
  for (int k = 0; k < posts; ++k) add(shed.PostPosition(k));
  if (in.Variant == 1 && shed.AddBeams)
    for (int k = 0; k + 1 < posts; ++k) add((shed.PostPosition(k) + shed.PostPosition(k + 1)) / 2);
}

}  // namespace quintrel
