// Resolution of a solid's colour slot into the colour and texture it is
// drawn with.
#include "geometry/Material.h"

namespace quintrel {

TMaterial ResolveMaterial(SceneTexture texture, SceneTexture altTexture, const TColorSlot* slot,
                          bool alphaFromColor, double& alpha, bool shadowPass) {
  TMaterial m;
  m.Texture = texture;
  if (slot != nullptr && slot->HasColor()) {
    TRgba c = slot->Color();
    if (alphaFromColor) alpha = c.a / 255.0;
    if (c.r != 0 || c.g != 0 || c.b != 0) {
      m.R = c.r / 255.0;
      m.G = c.g / 255.0;
      m.B = c.b / 255.0;
    } else if (altTexture != SceneTexture::None) {
      m.Texture = altTexture;
    } else {
      m.R = m.G = m.B = 0;
    }
  }
  m.A = alpha;
  if (shadowPass) {
    // The texture stays bound so that its own transparency still shapes the
    // shadow; only the colour is replaced.
    m.R = m.G = m.B = 0;
    m.A = IsTranslucent(texture) ? kTranslucentShadowAlpha : kShadowAlpha;
  }
  return m;
}

}  // namespace quintrel
