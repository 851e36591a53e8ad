// Decimal steps on model lengths: metres are doubles, but labels, sliders and
// the post rules count whole centimetres and millimetres, so every such step
// goes through whole micrometres and binary noise never moves a digit.
#pragma once

#include <cmath>
#include <cstdint>

namespace quintrel {

// Whole micrometres in `metres`, nearest (halves away from zero). Model
// lengths never come near the range of a 64-bit count.
inline std::int64_t Micrometres(double metres) { return std::llround(metres * 1e6); }

// The double nearest a whole number of micrometres.
inline double FromMicrometres(std::int64_t micrometres) { return static_cast<double>(micrometres) / 1e6; }

// `metres` with the noise below a micrometre removed: 3.4 - 0.25 gives
// exactly the double a typed "3.15" would.
inline double DecimalMetres(double metres) { return FromMicrometres(Micrometres(metres)); }

// Whole units of `step` micrometres, truncated toward zero (the program's
// conversion of a length to a whole number): 0.29 m is 29 cm, not 28.
inline std::int64_t TruncatedUnits(double metres, std::int64_t step) { return Micrometres(metres) / step; }

// Whole units of `step` micrometres, nearest, halves up.
inline std::int64_t RoundedUnits(double metres, std::int64_t step) {
  std::int64_t um = Micrometres(metres);
  std::int64_t q = um / step, r = um % step;
  if (r < 0) --q, r += step;  // floor division, so halves go up on both sides of 0
  return 2 * r >= step ? q + 1 : q;
}

inline constexpr std::int64_t kCentimetre = 10000;  // micrometres
inline constexpr std::int64_t kMillimetre = 1000;   // micrometres

inline std::int64_t WholeCentimetres(double metres) { return TruncatedUnits(metres, kCentimetre); }
inline std::int64_t RoundedCentimetres(double metres) { return RoundedUnits(metres, kCentimetre); }
inline std::int64_t RoundedMillimetres(double metres) { return RoundedUnits(metres, kMillimetre); }

}  // namespace quintrel
