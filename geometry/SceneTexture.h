// Indices of the scene texture table that generated geometry refers to; the
// renderer owns the textures, solids only name them.
#pragma once

namespace quintrel {

enum class SceneTexture : int {
  None = -1,
  SkyCaptions = 0,
  Wood = 1,
  Adv4De = 2,
  Grass = 3,
  Panorama = 4,
  Concrete = 5,
  Colors = 6,
  LanguageButtons = 7,
  Adv2En = 8,
  Adv2De = 9,
  Adv4En = 10,
  Glass = 11,
  Polycarbon = 12,
  Adv1 = 13,
  Adv2 = 14,
  Adv3 = 15,
  Adv4 = 16,
  Adv2Fr = 17,
  Adv4Fr = 18,
  Brick = 19,
  Railings = 20,
  ArrowLeft = 21,
  ArrowRight = 22,
};

constexpr int kSceneTextureCount = 23;

// Glass and polycarbonate panes are drawn after everything opaque and cast a
// lighter shadow.
constexpr bool IsTranslucent(SceneTexture texture) {
  return texture == SceneTexture::Glass || texture == SceneTexture::Polycarbon;
}

}  // namespace quintrel
