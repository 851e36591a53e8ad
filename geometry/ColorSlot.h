// A colour slot: the variable through which solids reach the current colour
// of a colour group. Solids hold a pointer to a slot and read it each time
// they are drawn or exported, so recolouring needs no regeneration.
#pragma once

#include <cstdint>

namespace quintrel {

struct TRgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const TRgba&, const TRgba&) = default;
};

class TColorSlot {
 public:
  virtual ~TColorSlot() = default;
  // False when the slot holds no colour (the solid then counts as white).
  virtual bool HasColor() const = 0;
  // The colour held; only meaningful when HasColor().
  virtual TRgba Color() const = 0;
};

// A slot with a fixed colour, for tests and tools.
class TFixedColorSlot : public TColorSlot {
 public:
  TFixedColorSlot() = default;
  explicit TFixedColorSlot(TRgba color) : color_(color), has_(true) {}
  bool HasColor() const override { return has_; }
  TRgba Color() const override { return color_; }
  void Set(TRgba color) { color_ = color, has_ = true; }
  void Reset() { has_ = false; }

 private:
  TRgba color_{};
  bool has_ = false;
};

}  // namespace quintrel
