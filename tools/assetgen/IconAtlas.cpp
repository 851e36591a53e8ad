// "TEXTURESNEWICONS": the eight add-on buttons, 70 x 70, the same in every
// language. Plates leave a margin so the orange selection plate behind the
// chosen add-on shows around it.
#include <stdexcept>

#include "tools/assetgen/Faces.h"
#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen {
namespace {

Icon IconOf(std::string_view part) {
  if (part == "AddonsCommon") return Icon::Gutter;
  if (part == "AddonsRailings") return Icon::Balustrade;
  if (part == "AddonsSides") return Icon::SideWall;
  if (part == "AddonsBlinds") return Icon::Louvres;
  if (part == "AddonsSidesParts") return Icon::WingPanel;
  if (part == "AddonsTopBeam") return Icon::TopBeam;
  if (part == "AddonsPillar") return Icon::Pillar;
  if (part == "AddonsTriangles") return Icon::Triangle;
  throw std::logic_error("no icon for " + std::string(part));
}

}  // namespace

void MakeIconAtlas(const Context& context, Output& output) {
  AtlasComposer atlas(assets::kIconAtlas.width, assets::kIconAtlas.height);
  for (const assets::AtlasPart& part : assets::kIconAtlasParts) {
    Canvas face(part.rect.w, part.rect.h);
    const double inset = 4;
    theme::DrawPlate(face, inset, inset, part.rect.w - 2 * inset, part.rect.h - 2 * inset, 10);
    const double size = 44;
    DrawIcon(face, IconOf(part.name), (part.rect.w - size) / 2, (part.rect.h - size) / 2, size, theme::kWhite);
    atlas.Put(part.rect, face);
  }
  output.Png(std::string(assets::kIconAtlas.family), atlas.Image(), MarksOf(assets::kIconAtlasParts));
}

}  // namespace quintrel::assetgen
