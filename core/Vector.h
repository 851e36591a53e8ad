// Double-precision points and vectors, plane frames and the small 2D routines
// (distances, bearings, rectangles) shared by the scene, the kernel and the tool.
#pragma once

namespace quintrel {

// A point or a direction in the scene (metres, right-handed, y up).
struct TPoint3D {
  double x = 0;
  double y = 0;
  double z = 0;

  friend bool operator==(const TPoint3D&, const TPoint3D&) = default;
};

struct TPoint2D {
  double x = 0;
  double y = 0;

  friend bool operator==(const TPoint2D&, const TPoint2D&) = default;
};

inline TPoint3D operator+(const TPoint3D& a, const TPoint3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline TPoint3D operator-(const TPoint3D& a, const TPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline TPoint3D operator-(const TPoint3D& a) { return {-a.x, -a.y, -a.z}; }
inline TPoint3D operator*(const TPoint3D& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline TPoint3D operator*(double s, const TPoint3D& a) { return a * s; }

inline TPoint2D operator+(const TPoint2D& a, const TPoint2D& b) { return {a.x + b.x, a.y + b.y}; }
inline TPoint2D operator-(const TPoint2D& a, const TPoint2D& b) { return {a.x - b.x, a.y - b.y}; }
inline TPoint2D operator*(const TPoint2D& a, double s) { return {a.x * s, a.y * s}; }

// Angles are kept in degrees; these factors are the program's own, so the
// conversion is not exactly pi/180 and round trips stay bit-identical.
inline constexpr double kRadToDeg = 57.29577951;
inline constexpr double kDegToRad = 0.0174532925208822236;

// Components below this magnitude are snapped to 0 after normalising, so
// axis-aligned planes get exact axes.
inline constexpr double kVectorEpsilon = 1e-8;
// A line whose direction components are all below this has no direction.
inline constexpr double kLineEpsilon = 1e-5;
// The distance reported when there is no line to measure from.
inline constexpr double kNoLineDistance = 1e10;

inline double DegToRad(double degrees) { return degrees * kDegToRad; }
inline double RadToDeg(double radians) { return radians * kRadToDeg; }
inline double Square(double x) { return x * x; }

TPoint3D Cross(const TPoint3D& a, const TPoint3D& b);
double Dot(const TPoint3D& a, const TPoint3D& b);
double Length(const TPoint3D& v);

// Scales `v` to unit length in place. A zero vector stays as it is; a
// component below 1e-8 after scaling becomes exactly 0.
void Normalize(TPoint3D& v);

// The plane frame of a planar outline: its origin, the reference axis V it
// was built with, the in-plane axis U = V x N, the unit normal N and the
// offset D, so that Dot(N, p) + D == 0 for every point p of the plane.
struct TFrame {
  TPoint3D Origin;
  TPoint3D V;
  TPoint3D U;
  TPoint3D N;
  double D = 0;
};
static_assert(sizeof(TFrame) == 13 * sizeof(double), "a frame is 13 packed doubles");

// Zeroes origin, normal and offset; the axes keep their values.
void ClearPlaneFrame(TFrame& f);

// The frame of the plane through p1, p2, p3 (counter-clockwise seen from the
// side N points to), with V = refAxis and the origin at `origin`. U and N are
// unit length, or zero when they degenerate (collinear points, or refAxis
// parallel to the normal for U).
void BuildPlaneFrame(TFrame& f, const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3,
                     const TPoint3D& refAxis, const TPoint3D& origin);
// As above with the origin at p1.
void BuildPlaneFrame(TFrame& f, const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3,
                     const TPoint3D& refAxis);

// Where the line through a and b meets the plane through the frame's origin
// with normal N. False when the line is parallel to the plane or a == b.
bool IntersectLinePlane(const TPoint3D& a, const TPoint3D& b, const TFrame& frame, TPoint3D& out);

// Signed distance of (px, py) from the line through (x1, y1) and (x2, y2);
// kNoLineDistance when the two line points (nearly) coincide.
double LineDistance(double x1, double y1, double x2, double y2, double px, double py);

// An axis-aligned rectangle by its corners, x0 <= x1 and y0 <= y1.
struct TRect2D {
  double x0 = 0;
  double y0 = 0;
  double x1 = 0;
  double y1 = 0;
};

// True when p lies in the rectangle, edges included.
bool InRect(const TRect2D& rect, const TPoint2D& p);

// Direction and distance from (x2, y2) towards (x1, y1). The angle is in
// radians, measured from +y towards +x, in [0, 2 pi).
void Bearing(double x1, double y1, double x2, double y2, double& angle, double& length);

// The bearing angle from a towards b.
double BearingAngle(const TPoint2D& a, const TPoint2D& b);

}  // namespace quintrel
