// The solids a roof is made of: boards and metal profiles laid on a line of
// the cross-section, boxes along the length, and the covering panes.
#pragma once

#include <string>
#include <vector>

#include "geometry/ColorSlot.h"
#include "geometry/Geometry.h"
#include "geometry/Loft3D.h"
#include "geometry/SceneTexture.h"
#include "model/PartKind.h"

namespace quintrel {

class TBTLShed;

// A point of the cross-section: across the width (z) and up (y).
struct TCrossPoint {
  double z = 0;
  double y = 0;
};

// How a member is drawn.
struct TMemberLook {
  SceneTexture Texture = SceneTexture::None;
  SceneTexture AltTexture = SceneTexture::None;
  const TColorSlot* Color = nullptr;
  double Alpha = 1.0;
  double RepeatS = 1.0;
  double RepeatT = 1.0;
  bool AlphaFromColor = false;
  bool Closed = true;
  // What the list of parts counts the solids as.
  TPartKind Part = TPartKind::None;
};

// The same look for solids listed as `part`.
inline TMemberLook Tagged(TMemberLook look, TPartKind part) {
  look.Part = part;
  return look;
}

// Timber: WOOD in the construction's colour (slot 8).
TMemberLook WoodLook(const TBTLShed& shed);
// Aluminium profiles: untextured grey metal (slot 6).
TMemberLook MetalLook(const TBTLShed& shed);
// The covering panes of the shed's covering: one face only, opacity from the
// tint's A byte, texture repeated along the length.
TMemberLook PaneMemberLook(const TBTLShed& shed);

// A solid whose cross-section (at least three corners, not closed) runs
// along the length from x1 to x2 (x1 < x2). The profile lies in the plane
// x = x1 with its normal along +x, so the caps and walls face outwards.
TBTLLoft3D* AddSection(TBTLGeometry& geometry, const std::string& name, const TMemberLook& look,
                       const std::vector<TCrossPoint>& section, double x1, double x2);

// A board lying on the segment a-b of the cross-section, `thickness` thick
// on its upper side, from x1 to x2 along the length. Its outline's first
// side is as long as a-b (the list of parts measures the board there).
TBTLLoft3D* AddBoard(TBTLGeometry& geometry, const TMemberLook& look, double thickness, double x1, double x2,
                     TCrossPoint a, TCrossPoint b);
// A board on every piece of a chain of points.
void AddBoardChain(TBTLGeometry& geometry, const TMemberLook& look, double thickness, double x1, double x2,
                   const std::vector<TCrossPoint>& chain);

// A box along the length: `width` across centred on z, `height` up from y.
TBTLLoft3D* AddLengthBox(TBTLGeometry& geometry, const std::string& name, const TMemberLook& look, double x1,
                         double x2, double z, double width, double y, double height);

// One covering pane between the long edges a and b from x1 to x2, its face
// turned upwards; the texture runs once across and `repeats` times along.
TBTLLoft3D* AddPane(TBTLGeometry& geometry, const TMemberLook& look, double repeats, TCrossPoint a, TCrossPoint b,
                    double x1, double x2);
// A pane on every piece of a chain.
void AddPaneChain(TBTLGeometry& geometry, const TMemberLook& look, double repeats,
                  const std::vector<TCrossPoint>& chain, double x1, double x2);

}  // namespace quintrel
