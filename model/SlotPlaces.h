// Slots that share a name told apart by where they stand: a regeneration
// gives each slot the remembered choice of the slot of its name at its place,
// and slots of one name at one place act as one.
#pragma once

#include <vector>

#include "core/MKList.h"
#include "model/Railing.h"

namespace quintrel {

// Two slots stand at the same place when they run the same way on lines at
// most a post section apart and overlap along them: the freestanding cross
// wall declared twice over a post, or a post's triangle slot and that of the
// cross frame over the same post.
bool SamePlace(const TBTLRailing& a, const TBTLRailing& b);

// For every slot, the index of the first slot of its name at its place: its
// own index unless it repeats an earlier slot. Unnamed slots lead themselves.
std::vector<int> PlaceLeaders(const TMKList<TBTLRailing>& slots);

// For every slot, the index of the remembered slot in `previous` whose
// choice it takes, or -1. A name with one place on either side keeps its
// choice wherever that place moved to (a wider carport, a shifted post).
// Where a name stands at several places, the places are paired in their
// order when both sides have as many, otherwise each with the nearest
// remembered place not taken by a nearer one; a place left without a partner
// takes nothing.
std::vector<int> MatchRememberedChoices(const TMKList<TBTLRailing>& slots, const TMKList<TBTLRailing>& previous);

}  // namespace quintrel
