// Where convex shadow outlines cover a ground rectangle through the whole
// width of narrow bands: a part of the shadow known without any polygon
// operation, so that every outline lying inside it can be left out of the
// union Clipper takes, and only the rest of the rectangle goes to Clipper.
#pragma once

#include <span>
#include <vector>

#include "core/Vector.h"
#include "shade/ShadowCaster.h"

namespace quintrel {

// Which way the bands run. A roof is made of long panes; bands across the
// panes' length let neighbouring panes join into one covered stretch.
enum class TBandAxis : unsigned char {
  NarrowInX,  // bands are columns x0 .. x0 + width, running along z
  NarrowInZ,  // bands are rows, running along x
};

class TBandCoverage {
 public:
  TBandCoverage(const TGroundArea& area, TBandAxis axis, int bands);

  // The band width in metres.
  double BandWidth() const { return width_; }
  // The extent of a rectangle across the bands.
  double Across(double x0, double z0, double x1, double z1) const;

  // Records where a convex outline (x, z points, either winding) covers
  // whole bands. Call Finish once every outline is in.
  void AddConvex(std::span<const TPoint2D> outline);
  void Finish();

  // The part of the rectangle inside the area lies in the covered part.
  bool Covers(double x0, double z0, double x1, double z1) const;
  // The area less the covered part, as rectangles that do not overlap, band
  // after band.
  struct TPiece {
    int Band;
    TGroundArea Area;
  };
  std::vector<TPiece> Uncovered() const;
  // The bands a rectangle's extent across them meets, clamped to the area.
  void BandsOf(double x0, double z0, double x1, double z1, int& first, int& last) const;
  int BandCount() const { return static_cast<int>(covered_.size()); }

 private:
  struct TInterval {
    double From, To;
  };
  // Rectangle corners in band coordinates: u across the bands, v along.
  void ToBand(double x0, double z0, double x1, double z1, double& u0, double& v0, double& u1, double& v1) const;

  TGroundArea area_;
  TBandAxis axis_;
  double u0_ = 0, v0_ = 0, v1_ = 0, width_ = 0;
  std::vector<std::vector<TInterval>> covered_;  // per band, merged after Finish
};

}  // namespace quintrel
