// The shadow that a set of solids casts on the ground (y = 0) in parallel
// sun rays, and the part of a ground rectangle it covers, computed exactly
// as polygons. Plain inputs only: faces in metres, a sun direction.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/Vector.h"

namespace quintrel {

// One solid as its faces, each a planar polygon of three or more corners.
// Whether the faces close around an inside is found out from the faces.
struct TShadeSolid {
  std::vector<std::vector<TPoint3D>> Faces;
};

// The sun seen from the solids' frame: the direction towards it is
// (cos e cos a, sin e, cos e sin a) for the azimuth a and elevation e in
// degrees; the view's light stands in the same direction. For a carport a
// is the sun's azimuth less the site's azimuth.
struct TSunDirection {
  double Azimuth = 0;
  double Elevation = 0;
};

// A rectangle on the ground, x and z in metres.
struct TGroundArea {
  double X0 = 0, Z0 = 0, X1 = 0, Z1 = 0;

  double Area() const { return (X1 - X0) * (Z1 - Z0); }
};

// A shadow outline on the ground as (x, z) points; outer outlines run
// counter-clockwise in (x, z), holes clockwise.
using TShadowOutline = std::vector<TPoint2D>;

// How the prepared solids will be projected, for the benchmark's counters.
struct TCasterCounts {
  std::size_t Convex = 0;  // one outline per solid: the hull of its corners
  std::size_t Closed = 0;  // only the faces turned to the sun
  std::size_t Open = 0;    // every face
  std::size_t Faces = 0;   // faces kept over all solids
};

struct TPreparedShadeSolid;

// Whether the shaded share takes the shortcuts of a large carport: leaving
// out what lies in bands of the area that long outlines cover whole, and
// uniting neighbouring outlines first. Off is one plain union, kept as the
// reference the shortcuts must equal.
enum class TCoverageCulling { On, Off };

class TShadowCaster {
 public:
  // Prepares the solids once; every sun direction after that only projects.
  explicit TShadowCaster(std::span<const TShadeSolid> solids);
  ~TShadowCaster();
  TShadowCaster(TShadowCaster&&) noexcept;
  TShadowCaster& operator=(TShadowCaster&&) noexcept;

  // The shadow's outlines; empty when the sun stands on or below the
  // horizon or nothing casts one.
  std::vector<TShadowOutline> Shadow(const TSunDirection& sun) const;
  // The part of `area` in the shadow, 0 to 1; none when the sun stands on
  // or below the horizon or the area is empty.
  std::optional<double> ShadedShare(const TSunDirection& sun, const TGroundArea& area,
                                    TCoverageCulling culling = TCoverageCulling::On) const;

  TCasterCounts Counts() const;

 private:
  std::vector<TPreparedShadeSolid> solids_;
  unsigned char bandAxis_ = 0;  // TBandAxis
};

// The part of `area` in the shadow of every face of every solid, projected
// one by one and united at once: no hull, no sorting out of faces turned
// away, no shortcut. Slow on a large carport; the reference the caster's
// figure is checked against.
std::optional<double> FaceByFaceShadedShare(std::span<const TShadeSolid> solids, const TSunDirection& sun,
                                            const TGroundArea& area);

}  // namespace quintrel
