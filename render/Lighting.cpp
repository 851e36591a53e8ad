// Light 0 and the material state every frame loads before the model.
#include "render/Lighting.h"

#include <GL/gl.h>

namespace quintrel {

void SetUpLighting() {
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  // Grey levels from the constants, alpha 1.
  const GLfloat ambient[] = {kLightAmbient, kLightAmbient, kLightAmbient, 1};
  const GLfloat diffuse[] = {kLightDiffuse, kLightDiffuse, kLightDiffuse, 1};
  const GLfloat specular[] = {kLightSpecular, kLightSpecular, kLightSpecular, 1};
  // With w = 1 the light is positional; OpenGL transforms the position by the model-view current
  // at this call.
  const GLfloat position[] = {kLightPosition.x, kLightPosition.y, kLightPosition.z, kLightPosition.w};
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, 1);
  glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, 0);
  // Attenuation is 1 / (1 + 1e-9 d^2), practically 1 across the scene: at d = 100 the divisor is
  // 1.00001.
  glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, 1e-9f);
  const GLfloat materialSpecular[] = {1, 1, 1, 1};
  glMaterialfv(GL_FRONT, GL_SPECULAR, materialSpecular);
  glMaterialf(GL_FRONT, GL_SHININESS, 128);
  // Set before enabling, so glColor calls feed front-face ambient and diffuse from then on.
  glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);
  // Texture colours are multiplied by the lit vertex colour.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void SetLight(const TVector4f& position, float ambient) {
  const GLfloat level[] = {ambient, ambient, ambient, 1};
  const GLfloat where[] = {position.x, position.y, position.z, position.w};
  // Only ambient and position change; diffuse and specular keep the levels SetUpLighting gave.
  glLightfv(GL_LIGHT0, GL_AMBIENT, level);
  glLightfv(GL_LIGHT0, GL_POSITION, where);
}

}  // namespace quintrel
