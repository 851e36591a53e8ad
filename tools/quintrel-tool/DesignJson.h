// The regenerated design as one JSON object: the building fields by their
// parameter-table names, the derived post quantities, colours, add-on slots,
// solid counts and the extent of the geometry (docs/quintrel-tool.md).
#pragma once

#include <array>
#include <nlohmann/json.hpp>

namespace quintrel {

class TBTLShed;
class TBTLGeometry;

// Non-const: resolving a solid's drawing may store the opacity its colour
// carries, exactly as drawing it would.
nlohmann::ordered_json DesignJson(TBTLShed& shed);

// [minX, minY, minZ, maxX, maxY, maxZ] over every vertex of the main and the
// roof geometry, placements applied; zeros when there is none.
std::array<double, 6> GeometryBounds(TBTLShed& shed);

}  // namespace quintrel
