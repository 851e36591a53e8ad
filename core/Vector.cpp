// Vector, plane-frame and 2D routines.
#include "core/Vector.h"

#include <cmath>
#include <numbers>

namespace quintrel {
namespace {

double ZeroTiny(double v) { return std::fabs(v) < kVectorEpsilon ? 0.0 : v; }

}  // namespace

TPoint3D Cross(const TPoint3D& a, const TPoint3D& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(const TPoint3D& a, const TPoint3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double Length(const TPoint3D& v) { return std::sqrt(Dot(v, v)); }

void Normalize(TPoint3D& v) {
  double length = Length(v);
  if (length == 0) return;
  v.x = ZeroTiny(v.x / length);
  v.y = ZeroTiny(v.y / length);
  v.z = ZeroTiny(v.z / length);
}

void ClearPlaneFrame(TFrame& f) {
  f.Origin = {};
  f.N = {};
  f.D = 0;
}

void BuildPlaneFrame(TFrame& f, const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3,
                     const TPoint3D& refAxis, const TPoint3D& origin) {
  // The three-point determinant form: (A, B, C) = (p2 - p1) x (p3 - p1) and
  // D = -det[p1; p2; p3], without the cancellation of differencing first.
  double a = p1.y * (p2.z - p3.z) + p2.y * (p3.z - p1.z) + p3.y * (p1.z - p2.z);
  double b = p1.z * (p2.x - p3.x) + p2.z * (p3.x - p1.x) + p3.z * (p1.x - p2.x);
  double c = p1.x * (p2.y - p3.y) + p2.x * (p3.y - p1.y) + p3.x * (p1.y - p2.y);
  double d = -(p1.x * (p2.y * p3.z - p3.y * p2.z) + p2.x * (p3.y * p1.z - p1.y * p3.z) +
               p3.x * (p1.y * p2.z - p2.y * p1.z));
  TPoint3D normal{ZeroTiny(a), ZeroTiny(b), ZeroTiny(c)};
  d = ZeroTiny(d);

  f.Origin = origin;
  f.V = refAxis;
  f.U = Cross(refAxis, normal);
  Normalize(f.U);
  // The offset is scaled with the normal so that (N, D) stays one plane
  // equation; left unscaled it would only hold for unit-area triangles.
  double length = Length(normal);
  f.N = normal;
  Normalize(f.N);
  f.D = length == 0 ? d : ZeroTiny(d / length);
}

void BuildPlaneFrame(TFrame& f, const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3,
                     const TPoint3D& refAxis) {
  BuildPlaneFrame(f, p1, p2, p3, refAxis, p1);
}

bool IntersectLinePlane(const TPoint3D& a, const TPoint3D& b, const TFrame& frame, TPoint3D& out) {
  TPoint3D d = b - a;
  Normalize(d);
  double denominator = Dot(frame.N, d);
  if (denominator == 0) return false;
  double t = (Dot(frame.N, frame.Origin) - Dot(frame.N, a)) / denominator;
  out = a + d * t;
  return true;
}

double LineDistance(double x1, double y1, double x2, double y2, double px, double py) {
  double h = y1 - y2;
  double l = x2 - x1;
  if (std::fabs(h) < kLineEpsilon && std::fabs(l) < kLineEpsilon) return kNoLineDistance;
  return (h * px + l * py - x1 * h - y1 * l) / std::sqrt(h * h + l * l);
}

bool InRect(const TRect2D& rect, const TPoint2D& p) {
  return rect.x0 <= p.x && p.x <= rect.x1 && rect.y0 <= p.y && p.y <= rect.y1;
}

void Bearing(double x1, double y1, double x2, double y2, double& angle, double& length) {
  double dx = x1 - x2;
  double dy = y1 - y2;
  length = std::sqrt(dx * dx + dy * dy);
  // A tiny stand-in keeps due east and due west on the atan branch.
  if (dy == 0) dy = 1e-15;
  angle = std::atan(dx / dy);
  if (dy < 0) {
    angle += std::numbers::pi;
  } else if (dx < 0) {
    angle += 2 * std::numbers::pi;
  }
}

double BearingAngle(const TPoint2D& a, const TPoint2D& b) {
  double angle = 0;
  double length = 0;
  Bearing(b.x, b.y, a.x, a.y, angle, length);
  return angle;
}

}  // namespace quintrel
