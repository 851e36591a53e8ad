// Cap triangulation on top of the GLU tessellator. The tessellator needs no
// GL context; its callbacks collect plain triangles instead of drawing.
// Shapes seen before are triangulated from a cache keyed by their outline
// relative to its first corner.
#include "geometry/Tessellator.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include "geometry/ShapeCache.h"

namespace quintrel {
namespace {

// A triangle whose area is below this fraction of its longest side squared
// counts as a sliver.
constexpr double kSliverRatio = 1e-12;

// How many shapes the cache holds before it starts afresh: a design has a
// few hundred; this bounds what endless slider steps could pile up.
constexpr std::size_t kCacheShapes = 20000;

struct TTessVertex {
  GLdouble Coords[3];
  TCapVertex Vertex;
  std::uint32_t Index = 0;
};

struct TTessState {
  // A deque keeps addresses stable: the tessellator holds on to them until
  // the polygon ends.
  std::deque<TTessVertex> Vertices;
  std::vector<TCapTriangle> Triangles;
  std::vector<TCapIndexTriangle> IndexTriangles;
  TCapTriangle Pending{};
  TCapIndexTriangle PendingIndex{};
  int PendingCount = 0;
  // Set when the tessellator made a vertex of its own.
  bool Combined = false;
};

void GLAPIENTRY OnBegin(GLenum, void* polygonData) { static_cast<TTessState*>(polygonData)->PendingCount = 0; }

// Registering an edge-flag callback makes the tessellator emit independent
// triangles only, never strips or fans.
void GLAPIENTRY OnEdgeFlag(GLboolean, void*) {}

void GLAPIENTRY OnVertex(void* vertexData, void* polygonData) {
  auto* state = static_cast<TTessState*>(polygonData);
  const auto* vertex = static_cast<TTessVertex*>(vertexData);
  const auto slot = static_cast<std::size_t>(state->PendingCount++);
  state->Pending[slot] = vertex->Vertex;
  state->PendingIndex[slot] = vertex->Index;
  if (state->PendingCount == 3) {
    state->PendingCount = 0;
    state->IndexTriangles.push_back(state->PendingIndex);
    const TCapTriangle& t = state->Pending;
    if (!IsSliver(t[0].Position, t[1].Position, t[2].Position)) state->Triangles.push_back(t);
  }
}

void GLAPIENTRY OnEnd(void* polygonData) { static_cast<TTessState*>(polygonData)->PendingCount = 0; }

void GLAPIENTRY OnCombine(GLdouble coords[3], void* vertexData[4], GLfloat weight[4], void** outData,
                          void* polygonData) {
  auto* state = static_cast<TTessState*>(polygonData);
  state->Combined = true;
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

bool AllFinite(const std::vector<TCapContour>& contours) {
  for (const TCapContour& contour : contours)
    for (const TCapVertex& v : contour)
      if (!IsFinite(v.Position)) return false;
  return true;
}

struct TessDeleter {
  void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};

// Runs the tessellator over the contours, each vertex moved by -`shift`
// (the triangles keep the contours' own positions).
void RunTessellator(const std::vector<TCapContour>& contours, const TPoint3D& normal, const TPoint3D& shift,
                    TTessState& state) {
  std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
  if (!tess) return;
  gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, Callback(&OnBegin));
  gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, Callback(&OnEdgeFlag));
  gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, Callback(&OnVertex));
  gluTessCallback(tess.get(), GLU_TESS_END_DATA, Callback(&OnEnd));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, Callback(&OnCombine));
  gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, Callback(&OnError));
  gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
  gluTessNormal(tess.get(), normal.x, normal.y, normal.z);

  gluTessBeginPolygon(tess.get(), &state);
  std::uint32_t index = 0;
  for (const TCapContour& contour : contours) {
    gluTessBeginContour(tess.get());
    for (const TCapVertex& cv : contour) {
      TTessVertex& v = state.Vertices.emplace_back();
      v.Coords[0] = cv.Position.x - shift.x;
      v.Coords[1] = cv.Position.y - shift.y;
      v.Coords[2] = cv.Position.z - shift.z;
      v.Vertex = cv;
      v.Index = index++;
      gluTessVertex(tess.get(), v.Coords, &v);
    }
    gluTessEndContour(tess.get());
  }
  gluTessEndPolygon(tess.get());
}

// The triangles of a shape; none and Usable false where the tessellator
// had to add vertices.
struct TShapeTriangles {
  bool Usable = false;
  std::vector<TCapIndexTriangle> Triangles;
};

TShapeCache<TShapeTriangles>& Cache() {
  static TShapeCache<TShapeTriangles> cache(kCacheShapes);
  return cache;
}

// Contour lengths, the normal and every vertex relative to `origin`.
void MakeShapeKey(const std::vector<TCapContour>& contours, const TPoint3D& normal, const TPoint3D& origin,
                  TShapeKey& key) {
  key.clear();
  key.push_back(static_cast<double>(contours.size()));
  key.push_back(normal.x);
  key.push_back(normal.y);
  key.push_back(normal.z);
  for (const TCapContour& contour : contours) {
    key.push_back(static_cast<double>(contour.size()));
    for (const TCapVertex& v : contour) {
      key.push_back(v.Position.x - origin.x);
      key.push_back(v.Position.y - origin.y);
      key.push_back(v.Position.z - origin.z);
    }
  }
}

}  // namespace

bool IsSliver(const TPoint3D& p0, const TPoint3D& p1, const TPoint3D& p2) {
  const TPoint3D a = p1 - p0;
  const TPoint3D b = p2 - p0;
  const double scale = std::max(Dot(a, a), Dot(b, b));
  return Length(Cross(a, b)) <= kSliverRatio * scale;
}

std::vector<TCapTriangle> TessellateCap(const std::vector<TCapContour>& contours, const TPoint3D& normal) {
  // Non-finite coordinates can send the tessellator's sweep astray.
  if (!AllFinite(contours)) return {};
  TTessState state;
  RunTessellator(contours, normal, {}, state);
  return std::move(state.Triangles);
}

bool TessellateCapIndexed(const std::vector<TCapContour>& contours, const TPoint3D& normal,
                          std::vector<TCapIndexTriangle>& triangles) {
  triangles.clear();
  if (contours.empty() || contours.front().empty() || !AllFinite(contours)) return false;
  const TPoint3D origin = contours.front().front().Position;
  thread_local TShapeKey key;
  MakeShapeKey(contours, normal, origin, key);
  std::shared_ptr<const TShapeTriangles> shape = Cache().Find(key);
  if (!shape) {
    TTessState state;
    RunTessellator(contours, normal, origin, state);
    TShapeTriangles made;
    made.Usable = !state.Combined;
    if (made.Usable) made.Triangles = std::move(state.IndexTriangles);
    shape = Cache().Keep(key, std::move(made));
  }
  if (!shape->Usable) return false;
  triangles = shape->Triangles;
  return true;
}

void ClearCapCache() { Cache().Clear(); }

}  // namespace quintrel
