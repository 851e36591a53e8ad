// The solids of each add-on a slot can carry: railings in three designs,
// side walls, louvre blinds, top beams with their braces, and pillars.
#pragma once

#include "geometry/Geometry.h"
#include "model/AddOnInputs.h"
#include "model/Railing.h"

namespace quintrel {

// The inputs of the slot's solids in this context.
TAddOnInputs AddOnInputs(const TBTLRailing& slot, const TAddOnContext& context);

// Clears `out` and fills it with the solids of the slot's add-on; nothing
// for a switched-off slot, for triangles (the roof builds them) and for
// rear-beam slots (they only carry the post handles).
void BuildAddOnGeometry(TBTLGeometry& out, const TAddOnInputs& inputs);
void BuildAddOnGeometry(TBTLGeometry& out, const TBTLRailing& slot, const TAddOnContext& context);

// Counting rules, in whole micrometres so that a length like 3.28 m gives
// exactly 20 boards of 0.164.
// Boards of a series of pitch `pitch` on `length`.
int BoardCount(double length, double pitch);
// Sections of a louvre series on `length`: one per started metre, at least 1.
int LouvreSections(double length);
// Slats per louvre section filling `span` at the slat pitch of 0.11.
int LouvreSlats(double span);
// How high the infill of a side wall or of blinds reaches above its lower
// rail: the area they close is this times the slot's length.
double InfillHeight(const TAddOnContext& context);

}  // namespace quintrel
