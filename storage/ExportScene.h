// The carport's generated solids flattened into plain triangle meshes with
// resolved colours: what the OBJ and glTF writers put into their files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Vector.h"

namespace quintrel {

class TBTLShed;

struct TExportMaterial {
  std::string Name;  // UTF-8, unique within the scene
  double R = 1;
  double G = 1;
  double B = 1;
  double A = 1;
  // Glass and polycarbonate panes, and anything drawn with an opacity below
  // 1, are blended in the view; viewers must blend them too.
  bool Blend = false;
};

// One solid: its own vertices (flat-shaded, so never shared between faces)
// and triangles indexing them.
struct TExportPart {
  std::string Name;  // UTF-8
  int Group = 0;     // index into TExportScene::Groups
  int Material = 0;  // index into TExportScene::Materials
  std::vector<TPoint3D> Positions;
  std::vector<TPoint3D> Normals;  // unit length, one per position
  std::vector<std::uint32_t> Triangles;
};

struct TExportScene {
  std::string Name;  // UTF-8
  // Where the parts come from, in this order.
  std::vector<std::string> Groups = {"Structure", "Roof", "AddOns"};
  std::vector<TExportMaterial> Materials;
  std::vector<TExportPart> Parts;

  // [minX, minY, minZ, maxX, maxY, maxZ] over all positions; zeros when empty.
  std::array<double, 6> Bounds() const;
  std::size_t TriangleCount() const;
};

// Every solid the view draws of the carport: the main geometry (posts,
// beams, gutters, downpipes), the roof panes and the solids of every
// switched-on add-on slot. Solids without faces are left out. Takes the
// shed non-const because resolving a solid's colour may store the opacity
// the colour carries, exactly as drawing it would.
TExportScene CollectExportScene(TBTLShed& shed);

}  // namespace quintrel
