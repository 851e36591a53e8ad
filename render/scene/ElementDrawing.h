// OpenGL drawing of generated geometry: one solid's drawing record as
// immediate-mode faces, a geometry in its two passes (opaque, then glass and
// polycarbonate) as a few vertex-array draws, and the haloed outlines of
// picked objects.
#pragma once

#include <vector>

#include "core/Vector.h"
#include "geometry/Element3D.h"
#include "geometry/Geometry.h"
#include "geometry/Polygon.h"

namespace quintrel {

// Binds scene texture `texture` from the renderer's table; untextured for
// None, for a picture that did not load and while there is no renderer.
void BindSceneTextureOrNone(SceneTexture texture);

// Emits a drawing record: binds its material's texture, sets its colour,
// multiplies its placement into the model-view matrix around the faces and
// sends each face with its normals and texture coordinates.
void DrawElementDrawing(const TElementDrawing& drawing);
// The same faces in another material (the shadow pass reuses the faces of
// the normal pass rather than tessellating every cap again).
void DrawElementDrawing(const TElementDrawing& drawing, const TMaterial& material);

// One element as it draws in the normal or the shadow pass; its colour slot
// is read now.
void DrawElement(TBTLElement3D& element, bool shadowPass);

// Every element of `geometry`, the opaque ones first and the translucent
// panes after them, so that blending shows the structure through the panes.
// Unless the geometry says it manages the depth state itself, depth testing
// is switched on for the passes and off afterwards. The faces are gathered
// by material (see TFaceBatches).
void DrawGeometry(TBTLGeometry& geometry, bool shadowPass);

// Several geometries as one in the normal pass: every opaque face of all of
// them before the first blended one, so each shows through the others'
// panes. A geometry that manages its depth state itself is drawn on its own
// afterwards.
void DrawGeometries(const std::vector<TBTLGeometry*>& geometries);

// A polyline as a wide, half-transparent halo strip under a narrow opaque
// one, untextured, in the current depth and lighting state.
void DrawHaloStrip(const std::vector<TPoint3D>& points, double r, double g, double b, const TOutlineStyle& style);

// An object's outline in (r, g, b) with the picked-object halo, drawn over
// everything: depth testing and lighting are off for it and on afterwards.
void DrawObjectOutline(const TBTLObject3D& object, double r, double g, double b);

}  // namespace quintrel
