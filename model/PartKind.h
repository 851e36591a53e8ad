// What each generated solid is made as, for the list of parts: the
// generators tag their solids with these (TBTLElement3D::PartKind), and the
// bill of materials measures and counts the tagged solids by them.
#pragma once

#include <cstdint>

#include "geometry/Element3D.h"

namespace quintrel {

enum class TPartKind : std::uint8_t {
  None = 0,        // not listed: the second face of a pane, billboards
  Post,            // upright timber, from the ground
  Capital,         // the stepped blocks on an inner post of a modular carport
  Beam,            // timber along the length on the posts (or the front line)
  WallBeam,        // timber along the house wall ("T1", third model)
  Brace,           // knee brace between a post and what it carries
  Frame,           // roof frame across the width (a chain of boards on curves)
  Rib,             // timber rib across the width (third model)
  Batten,          // timber along the length on the frames
  Rafter,          // timber along the length (third model)
  ClosingBoard,    // board closing a roof end
  ProfileAcross,   // aluminium profile across the width, at a rib
  ProfileAlong,    // aluminium edge profile along the length
  Covering,        // covering pane (one face of the sheet; the other is None)
  Gutter,          // half-round gutter along the length
  Downpipe,        // pipe from a gutter down a post
  TriangleRow,     // triangle infill under one cross frame
  WallTriangle,    // triangle infill along the house wall
};

inline void TagPart(TBTLElement3D* solid, TPartKind kind) {
  if (solid != nullptr) solid->PartKind = static_cast<std::uint8_t>(kind);
}

inline TPartKind PartKindOf(const TBTLElement3D& solid) { return static_cast<TPartKind>(solid.PartKind); }

}  // namespace quintrel
