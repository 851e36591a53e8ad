// Deterministic random numbers and tileable noise for procedural materials:
// everything repeats with the picture's size, so textures wrap seamlessly.
#pragma once

#include <cstdint>

namespace quintrel::raster {

// A small, portable generator (SplitMix64): the same numbers on every
// platform and standard library, so the pictures do not change with them.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  double Uniform();  // 0 <= x < 1
  double Range(double low, double high) { return low + (high - low) * Uniform(); }
  int Below(int n) { return static_cast<int>(Uniform() * n); }

 private:
  std::uint64_t state_;
};

// A hash of a lattice point, 0..1.
double LatticeValue(int x, int y, int seed);

// Gradient noise over a lattice that repeats every periodX x periodY cells;
// (x, y) in cells. Roughly -1..1.
double PeriodicNoise(double x, double y, int periodX, int periodY, int seed);

// Octaves of PeriodicNoise over a picture of width x height pixels: the first
// octave has cellsX x cellsY cells across the picture, each next one twice as
// many at `gain` times the amplitude. (x, y) in pixels. Roughly -1..1.
double TileableFbm(double x, double y, int width, int height, int cellsX, int cellsY, int octaves, double gain,
                   int seed);

// Distance to the nearest of the feature points of a repeating cell grid
// (cellsX x cellsY cells over width x height pixels), in cell units, and the
// second-nearest; `id` gets a value 0..1 naming the nearest point.
void TileableCells(double x, double y, int width, int height, int cellsX, int cellsY, int seed, double& nearest,
                   double& second, double& id);

}  // namespace quintrel::raster
