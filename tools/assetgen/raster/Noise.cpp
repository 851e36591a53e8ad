// Noise functions: hashed gradients on a wrapping lattice.
#include "tools/assetgen/raster/Noise.h"

#include <cmath>

namespace quintrel::raster {
namespace {

// The three integers are mixed by unsigned multiply, xor and shift steps, so overflow wraps by
// definition and the same inputs give the same value on every platform.
std::uint32_t Hash3(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                    static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

// The result is always in 0..period-1, even for negative v. For example, Wrap(-1, 4) is 3, because
// C++ % keeps the dividend's sign. `period` must be nonzero.
int Wrap(int v, int period) { return ((v % period) + period) % period; }

// This curve goes from 0 at t = 0 to 1 at t = 1 with zero first and second derivatives at both
// ends, so blends across cell borders stay smooth.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double Gradient(int ix, int iy, int seed, double dx, double dy) {
  // The 32-bit hash maps to an angle in [0, 2π). The corner's contribution is the unit gradient at
  // that angle dotted with the offset from the corner.
  const double angle = Hash3(ix, iy, seed) * (6.283185307179586 / 4294967296.0);
  return std::cos(angle) * dx + std::sin(angle) * dy;
}

}  // namespace

std::uint64_t Random::Next() {
  // The state advances by a fixed step and the mixed copy is returned, so the output depends only
  // on the seed and the number of calls.
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// The top 53 bits of Next() are scaled into 0 <= x < 1.
double Random::Uniform() { return (Next() >> 11) * (1.0 / 9007199254740992.0); }

// The 32-bit hash is divided by 2^32, so the result is 0 <= x < 1.
double LatticeValue(int x, int y, int seed) { return Hash3(x, y, seed) / 4294967296.0; }

double PeriodicNoise(double x, double y, int periodX, int periodY, int seed) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  // Only the lattice corners are wrapped. Cell periodX then reuses cell 0's gradients, which makes
  // the noise repeat, while the offsets fx and fy stay local.
  const int ax = Wrap(x0, periodX), bx = Wrap(x0 + 1, periodX);
  const int ay = Wrap(y0, periodY), by = Wrap(y0 + 1, periodY);
  const double n00 = Gradient(ax, ay, seed, fx, fy), n10 = Gradient(bx, ay, seed, fx - 1, fy);
  const double n01 = Gradient(ax, by, seed, fx, fy - 1), n11 = Gradient(bx, by, seed, fx - 1, fy - 1);
  const double u = Fade(fx), v = Fade(fy);
  // Bilinear blend of the four corner values using the faded weights.
  const double top = n00 + (n10 - n00) * u, bottom = n01 + (n11 - n01) * u;
  return (top + (bottom - top) * v) * 1.414;
}

double TileableFbm(double x, double y, int width, int height, int cellsX, int cellsY, int octaves, double gain,
                   int seed) {
  double sum = 0, amplitude = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    // Each octave doubles the cells per side, so its period still divides the picture exactly and
    // the sum tiles. A seed offset per octave gives each octave its own gradients.
    const int cx = cellsX << o, cy = cellsY << o;
    sum += amplitude * PeriodicNoise(x * cx / width, y * cy / height, cx, cy, seed + o * 131);
    norm += amplitude;
    amplitude *= gain;
  }
  // Divides by the sum of amplitudes; for example, three octaves at gain 0.5 divide by 1.75.
  return sum / norm;
}

void TileableCells(double x, double y, int width, int height, int cellsX, int cellsY, int seed, double& nearest,
                   double& second, double& id) {
  const double gx = x * cellsX / width, gy = y * cellsY / height;
  const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
  nearest = second = 1e9;
  id = 0;
  // The 3 x 3 neighbourhood of cells is searched. Each feature point comes from the wrapped cell,
  // so cells across the seam share points, but it is placed at the unwrapped cell, so distances
  // across the seam stay correct.
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const int cx = ix + i, cy = iy + j;
      const int wx = Wrap(cx, cellsX), wy = Wrap(cy, cellsY);
      const double px = cx + LatticeValue(wx, wy, seed), py = cy + LatticeValue(wx, wy, seed + 7);
      const double d = std::hypot(px - gx, py - gy);
      // Keeps the two smallest distances. The id comes from a third seed of the nearest cell.
      if (d < nearest) {
        second = nearest;
        nearest = d;
        id = LatticeValue(wx, wy, seed + 13);
      } else if (d < second) {
        second = d;
      }
    }
}

}  // namespace quintrel::raster
