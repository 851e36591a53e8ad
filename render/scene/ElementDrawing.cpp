// Drawing of solids and geometries from the drawing records the kernel
// builds, so the view and the 3D export show the same faces: single solids
// in immediate mode, whole geometries as per-material vertex arrays.
#include "render/scene/ElementDrawing.h"

#include <GL/gl.h>

#include "render/Renderer.h"
#include "render/scene/FaceBatches.h"

namespace quintrel {
namespace {

void SendVertex(const TMeshVertex& v, bool withNormal) {
  glTexCoord2d(v.TexCoord.x, v.TexCoord.y);
  if (withNormal) glNormal3d(v.Normal.x, v.Normal.y, v.Normal.z);
  glVertex3d(v.Position.x, v.Position.y, v.Position.z);
}

// Runs of triangles or quads go into one begin/end pair each.
void SendFaces(const TMesh& mesh) {
  int open = 0;
  for (const TMeshFace& face : mesh.Faces) {
    if (face.Count != 3 && face.Count != 4) continue;
    if (face.Count != open) {
      if (open != 0) glEnd();
      glBegin(face.Count == 3 ? GL_TRIANGLES : GL_QUADS);
      open = face.Count;
    }
    for (int k = 0; k < face.Count; ++k) {
      const TMeshVertex& v = face.Corners[static_cast<std::size_t>(k)];
      // Plain quads of the element base carry no normal: they keep
      // whatever normal is current rather than go black under the light.
      SendVertex(v, v.Normal != TPoint3D{});
    }
  }
  if (open != 0) glEnd();
}

void SendStrip(const std::vector<TPoint3D>& points) {
  glBegin(GL_LINE_STRIP);
  for (const TPoint3D& p : points) glVertex3d(p.x, p.y, p.z);
  glEnd();
}

}  // namespace

void BindSceneTextureOrNone(SceneTexture texture) {
  if (Renderer != nullptr && texture != SceneTexture::None)
    Renderer->BindSceneTexture(texture);
  else
    glDisable(GL_TEXTURE_2D);
}

void DrawElementDrawing(const TElementDrawing& drawing) { DrawElementDrawing(drawing, drawing.Material); }

void DrawElementDrawing(const TElementDrawing& drawing, const TMaterial& material) {
  if (!drawing.Visible) return;
  BindSceneTextureOrNone(material.Texture);
  glColor4d(material.R, material.G, material.B, material.A);
  if (drawing.Transformed) {
    glPushMatrix();
    glMultMatrixd(drawing.Transform.M.data());
  }
  SendFaces(drawing.Mesh);
  if (drawing.Transformed) glPopMatrix();
}

void DrawElement(TBTLElement3D& element, bool shadowPass) {
  DrawElementDrawing(element.BuildDrawing(shadowPass));
}

void DrawGeometry(TBTLGeometry& geometry, bool shadowPass) {
  if (!geometry.DepthManaged) glEnable(GL_DEPTH_TEST);
  TFaceBatches faces;
  for (TBTLElement3D* element : geometry.ElementsInDrawOrder())
    if (element->DrawnIn(shadowPass)) faces.Add(*element, element->ResolveMaterial(shadowPass));
  faces.Draw();
  if (!geometry.DepthManaged) glDisable(GL_DEPTH_TEST);
}

void DrawGeometries(const std::vector<TBTLGeometry*>& geometries) {
  TFaceBatches faces;
  bool depthTested = false;
  for (TBTLGeometry* geometry : geometries) {
    if (geometry->DepthManaged) continue;
    depthTested = true;
    faces.AddVisible(geometry->ElementsInDrawOrder());
  }
  if (depthTested) {
    glEnable(GL_DEPTH_TEST);
    faces.Draw();
    glDisable(GL_DEPTH_TEST);
  }
  for (TBTLGeometry* geometry : geometries)
    if (geometry->DepthManaged) DrawGeometry(*geometry, false);
}

void DrawHaloStrip(const std::vector<TPoint3D>& points, double r, double g, double b, const TOutlineStyle& style) {
  if (points.size() < 2) return;
  glDisable(GL_TEXTURE_2D);
  glLineWidth(static_cast<GLfloat>(style.HaloWidth));
  glColor4d(r, g, b, style.HaloAlpha);
  SendStrip(points);
  glLineWidth(static_cast<GLfloat>(style.LineWidth));
  glColor4d(r, g, b, 1);
  SendStrip(points);
}

void DrawObjectOutline(const TBTLObject3D& object, double r, double g, double b) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  DrawHaloStrip(object.OutlinePoints(), r, g, b, kHighlightOutline);
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace quintrel
