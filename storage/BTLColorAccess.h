// The model's colour catalogue as the container file sees it. Colours are
// stored under their Polish names, so a file written while the interface
// spoke another language keeps its colours when read in any language.
#pragma once

#include <string>
#include <string_view>

#include "model/Colors.h"
#include "storage/ColorCatalogAccess.h"

namespace quintrel {

class TBTLColorAccess final : public TColorCatalogAccess<TBTLColor> {
 public:
  explicit TBTLColorAccess(const TBTLColorCatalog& catalog) : catalog_(catalog) {}

  TBTLColor* FindColor(std::string_view name) const override { return catalog_.FindColor(name); }
  // A colour added without a Polish name is stored under its display name.
  std::string ColorName(const TBTLColor& color) const override { return StoredColorName(color); }
  TColorRgb ColorRgb(const TBTLColor& color) const override {
    return {color.Rgba.r, color.Rgba.g, color.Rgba.b};
  }

 private:
  const TBTLColorCatalog& catalog_;
};

}  // namespace quintrel
