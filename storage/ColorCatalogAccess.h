// What the container file needs from a colour catalogue to store colour
// references by name: the catalogue plugs in by implementing this interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quintrel {

struct TColorRgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// `Color` is the catalogue's colour record; references are pointers to it.
template <class Color>
class TColorCatalogAccess {
 public:
  virtual ~TColorCatalogAccess() = default;

  // The first colour in catalogue order whose name or code equals `name`, or
  // nullptr.
  virtual Color* FindColor(std::string_view name) const = 0;

  // The name a reference to `color` is stored under (its first name field).
  virtual std::string ColorName(const Color& color) const = 0;

  // The colour's components. They are written with the name but skipped when
  // reading: the catalogue, not the file, decides what a name looks like.
  virtual TColorRgb ColorRgb(const Color& color) const = 0;
};

}  // namespace quintrel
