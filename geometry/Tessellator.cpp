// Cap triangulation on top of the GLU tessellator. The tessellator needs no
// GL context; its callbacks collect plain triangles instead of drawing.
#include "geometry/Tessellator.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

namespace quintrel {
namespace {

// A triangle whose area is below this fraction of its longest side squared
// counts as a sliver.
constexpr double kSliverRatio = 1e-12;

struct TTessVertex {
  GLdouble Coords[3];
  TCapVertex Vertex;
};

struct TTessState {
  // A deque keeps addresses stable: the tessellator holds on to them until
  // the polygon ends.
  std::deque<TTessVertex> Vertices;
  std::vector<TCapTriangle> Triangles;
  TCapTriangle Pending{};
  int PendingCount = 0;
};

void GLAPIENTRY OnBegin(GLenum, void* polygonData) { static_cast<TTessState*>(polygonData)->PendingCount = 0; }

// Registering an edge-flag callback makes the tessellator emit independent
// triangles only, never strips or fans.
void GLAPIENTRY OnEdgeFlag(GLboolean, void*) {}

void GLAPIENTRY OnVertex(void* vertexData, void* polygonData) {
  auto* state = static_cast<TTessState*>(polygonData);
  state->Pending[static_cast<std::size_t>(state->PendingCount++)] = static_cast<TTessVertex*>(vertexData)->Vertex;
  if (state->PendingCount == 3) {
    state->PendingCount = 0;
    // Collinear corners can give slivers without area; they would only
    // clutter an export.
    const TCapTriangle& t = state->Pending;
    TPoint3D a = t[1].Position - t[0].Position;
    TPoint3D b = t[2].Position - t[0].Position;
    double scale = std::max(Dot(a, a), Dot(b, b));
    if (Length(Cross(a, b)) <= kSliverRatio * scale) return;
    state->Triangles.push_back(t);
  }
}

void GLAPIENTRY OnEnd(void* polygonData) { static_cast<TTessState*>(polygonData)->PendingCount = 0; }

void GLAPIENTRY OnCombine(GLdouble coords[3], void* vertexData[4], GLfloat weight[4], void** outData,
                          void* polygonData) {
  auto* state = static_cast<TTessState*>(polygonData);
  TTessVertex& v = state->Vertices.emplace_back();
  for (int i = 0; i < 3; ++i) v.Coords[i] = coords[i];
  v.Vertex.Position = {coords[0], coords[1], coords[2]};
  for (int i = 0; i < 4; ++i) {
    if (vertexData[i] == nullptr) continue;
    const TPoint2D& t = static_cast<TTessVertex*>(vertexData[i])->Vertex.TexCoord;
    v.Vertex.TexCoord = v.Vertex.TexCoord + t * weight[i];
  }
  *outData = &v;
}

// A cap that cannot be tessellated is simply left out.
void GLAPIENTRY OnError(GLenum, void*) {}

template <typename F>
_GLUfuncptr Callback(F* f) {
  return reinterpret_cast<_GLUfuncptr>(f);
}

bool IsFinite(const TPoint3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

struct TessDeleter {
  void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};

}  // namespace

std::vector<TCapTriangle> TessellateCap(const std::vector<TCapContour>& contours, const TPoint3D& normal) {
  // Non-finite coordinates can send the tessellator's sweep astray.
  for (const TCapContour& contour : contours)
    for (const TCapVertex& v : contour)
      if (!IsFinite(v.Position)) return {};

  std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
  if (!tess) return {};
  TTessState state;
  gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, Callback(&OnBegin));
  gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, Callback(&OnEdgeFlag));
  gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, Callback(&OnVertex));
  gluTessCallback(tess.get(), GLU_TESS_END_DATA, Callback(&OnEnd));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, Callback(&OnCombine));
  gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, Callback(&OnError));
  gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
  gluTessNormal(tess.get(), normal.x, normal.y, normal.z);

  gluTessBeginPolygon(tess.get(), &state);
  for (const TCapContour& contour : contours) {
    gluTessBeginContour(tess.get());
    for (const TCapVertex& cv : contour) {
      TTessVertex& v = state.Vertices.emplace_back();
      v.Coords[0] = cv.Position.x;
      v.Coords[1] = cv.Position.y;
      v.Coords[2] = cv.Position.z;
      v.Vertex = cv;
      gluTessVertex(tess.get(), v.Coords, &v);
    }
    gluTessEndContour(tess.get());
  }
  gluTessEndPolygon(tess.get());
  return std::move(state.Triangles);
}

}  // namespace quintrel
