// Building of the design JSON of `quintrel-tool design`.
#include "tools/quintrel-tool/DesignJson.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <variant>

#include "core/Text.h"
#include "geometry/Guttering.h"
#include "model/BuildingParams.h"
#include "model/ColorSlots.h"
#include "model/RailingManager.h"
#include "model/Shed.h"

namespace quintrel {
namespace {

using Json = nlohmann::ordered_json;

// The building fields the design prints, in the order it prints them.
constexpr const char* kFields[] = {
    "TypeCode",     "Name",        "Model2",        "Model3",        "Width",        "Length",
    "Height",       "Height2",     "TotalWidth",    "Arched",        "Wavy",         "Covering",
    "TriangleFill", "PostsByWall", "Guttering",     "GutterLeft",    "GutterRight",  "WallFlashing",
    "MobileBlinds", "WallOffset",  "RearOffset",    "WingWidth",     "EqualWings",   "DenseRafters",
    "PostShift",    "WallPostShift", "WallPost",    "PostCount",     "AutoPosts",    "ModuleCount",
    "AddBeams",     "TwoPostDefault", "SideOverhang", "PostSpacing", "MaxPosts",
};

// The slot names to look up; since ordered_json keeps insertion order, the "colors" object prints
// its keys in this order.
constexpr const char* kColorKeys[] = {"RoofTop", "Beams", "Sides", "Flashing", "Guttering"};

// Flags, counts and codes print as whole numbers, lengths as they are.
bool IsWholeNumber(const TBuildingParam& param) {
  // Visits the member pointer held by the parameter. Only pointers to double members or to
  // TPostDoubles members count as lengths; every other member type prints as an integer.
  return std::visit(
      [](auto member) {
        using T = decltype(member);
        return !std::is_same_v<T, double TBuildingFields::*> && !std::is_same_v<T, TPostDoubles TBuildingFields::*>;
      },
      param.Field);
}

// Text parameters become UTF-8 strings. A numeric parameter of size 1 prints as a bare value, and
// any other size as an array with one entry per index.
Json ParamJson(const TBTLShed& shed, const TBuildingParam& param) {
  if (IsTextParam(param)) return ToUtf8(ParamText(shed, param));
  auto value = [&](int i) {
    const double v = ParamValue(shed, param, i);
    // The cast truncates toward zero, so a stored 2.0 prints as 2 and a stored 2.7 would also
    // print as 2.
    return IsWholeNumber(param) ? Json(static_cast<std::int64_t>(v)) : Json(v);
  };
  if (ParamSize(param) == 1) return value(0);
  Json values = Json::array();
  for (int i = 0; i < ParamSize(param); ++i) values.push_back(value(i));
  return values;
}

// Tallies the main geometry's elements by name, and separately those whose kind is the guttering
// kind. Roof panes are only counted, not tallied by name.
Json SolidsJson(const TBTLShed& shed) {
  Json byName = Json::object();
  int downpipes = 0;
  for (int i = 0; i < shed.Geometry.Elements.Count(); ++i) {
    const TBTLElement3D& element = *shed.Geometry.Elements.Get(i);
    const std::string name = ToUtf8(element.Name);
    // value(name, 0) gives 0 on the first sight of a name, so three elements named the same end as
    // that name mapped to 3.
    byName[name] = byName.value(name, 0) + 1;
    if (element.GetKind() == TBTLGuttering::kKind) ++downpipes;
  }
  return {{"count", shed.Geometry.Elements.Count()},
          {"roofPanes", shed.RoofGeometry.Elements.Count()},
          {"byName", std::move(byName)},
          {"gutterings", downpipes}};
}

Json SlotsJson(const TBTLShed& shed) {
  Json slots = Json::array();
  // A shed without add-ons gives an empty array, not null, so the key is always an array.
  if (!shed.AddOns) return slots;
  for (int i = 0; i < shed.AddOns->Count(); ++i) {
    const TBTLRailing& s = *shed.AddOns->Slot(i);
    slots.push_back({{"name", ToUtf8(s.Name)},
                     {"kind", static_cast<int>(s.Kind)},
                     {"orientation", s.Orientation},
                     {"side", s.Side},
                     {"length", s.Length},
                     {"x", s.X},
                     {"z", s.Z},
                     {"code", static_cast<int>(s.Code)},
                     {"active", s.Active}});
  }
  return slots;
}

// Widens b, laid out as mins x, y, z then maxes x, y, z, over every corner of every visible
// element's mesh. The element's transform is applied first when its drawing says it is
// transformed. any becomes true once a single vertex is seen.
void AddBounds(TBTLGeometry& geometry, std::array<double, 6>& b, bool& any) {
  for (int i = 0; i < geometry.Elements.Count(); ++i) {
    TElementDrawing d = geometry.Elements.Get(i)->BuildDrawing(false);
    if (!d.Visible) continue;
    const TMesh mesh = d.Transformed ? TransformMesh(d.Mesh, d.Transform) : d.Mesh;
    for (const TMeshFace& face : mesh.Faces)
      for (int k = 0; k < face.Count; ++k) {
        const TPoint3D& p = face.Corners[static_cast<std::size_t>(k)].Position;
        any = true;
        b[0] = std::min(b[0], p.x), b[1] = std::min(b[1], p.y), b[2] = std::min(b[2], p.z);
        b[3] = std::max(b[3], p.x), b[4] = std::max(b[4], p.y), b[5] = std::max(b[5], p.z);
      }
  }
}

}  // namespace

std::array<double, 6> GeometryBounds(TBTLShed& shed) {
  constexpr double kMax = std::numeric_limits<double>::max();
  // The extremes are reversed so that the first vertex seen replaces both the minimum and the
  // maximum.
  std::array<double, 6> b{kMax, kMax, kMax, -kMax, -kMax, -kMax};
  bool any = false;
  AddBounds(shed.Geometry, b, any);
  AddBounds(shed.RoofGeometry, b, any);
  // With no visible vertex, b would still hold the extremes, so zeros are returned instead.
  return any ? b : std::array<double, 6>{};
}

// The building fields come first, in kFields order. A name FindParam does not know still gets a
// null entry, so the set of keys is the same for every design.
Json DesignJson(TBTLShed& shed) {
  Json out = Json::object();
  for (const char* name : kFields) {
    const TBuildingParam* param = FindParam(name);
    out[name] = param ? ParamJson(shed, *param) : Json(nullptr);
  }

  out["EffectivePosts"] = shed.EffectivePosts;
  Json posts = Json::array();
  // A negative EffectivePosts counts as 0, and the list is cut at the stored positions too. For
  // example, 4 effective posts with 6 positions prints 4, and with 3 positions prints 3.
  const auto count = static_cast<std::size_t>(std::max(shed.EffectivePosts, 0));
  for (std::size_t i = 0; i < std::min(count, shed.PostPositions.size()); ++i) posts.push_back(shed.PostPositions[i]);
  out["PostPositions"] = std::move(posts);
  Json beams = Json::array();
  for (int i = 0; i < shed.MainBeams.Count(); ++i) beams.push_back(shed.MainBeams.Get(i)->Position);
  out["MainBeams"] = std::move(beams);
  out["Origin"] = {shed.Origin.Across, shed.Origin.Up, shed.Origin.Along};

  Json colors = Json::object();
  for (const char* key : kColorKeys) {
    // When the shed has no colour set, every key prints null.
    const TBTLColor* color = shed.Colors() ? shed.Colors()->GetSlot(key) : nullptr;
    colors[key] = color ? Json(ToUtf8(color->Name)) : Json(nullptr);
  }
  out["colors"] = std::move(colors);
  out["slots"] = SlotsJson(shed);
  out["solids"] = SolidsJson(shed);
  // The bounds need drawings built, which is why this function takes a non-const shed.
  const std::array<double, 6> bounds = GeometryBounds(shed);
  out["bounds"] = Json(bounds);
  return out;
}

}  // namespace quintrel
