// The view from four clicked corners: outline checks in pixels, a closed-form
// start from the rectangle's homography, then Levenberg-Marquardt on the
// camera's five values with the program's own projection.
#include "site/ViewMatch.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/OrbitCamera.h"

namespace quintrel {
namespace {

using TVector5 = Eigen::Matrix<double, 5, 1>;
using TVector8 = Eigen::Matrix<double, 2 * kCornerCount, 1>;
using TJacobian = Eigen::Matrix<double, 2 * kCornerCount, 5>;

// A corner this close to the eye's plane (metres) counts as behind it: the
// renderer's near plane.
constexpr double kMinDepth = 0.2;
// The point the camera turns about must lie at least this far in front of
// the eye, horizontally, or the pose cannot hold the view.
constexpr double kMinStartDistance = 0.05;
constexpr int kMaxIterations = 100;
// A fit whose worst corner misses by more than this (view pixels) is tried
// again from the searched starts: clicking alone misses by about half.
constexpr double kGoodFitPx = 1.0;
// The coarse search: headings all round, pitches from a little upwards to
// nearly straight down (degrees), and how many of its best turns are refined.
constexpr int kSearchHeadings = 36;
constexpr int kSearchPitches = 26;
constexpr double kSearchPitchLow = -10;
constexpr double kSearchPitchHigh = 85;
constexpr int kSearchStarts = 3;
constexpr double kDistinctHeadingDegrees = 25;
constexpr double kPi = 3.14159265358979323846;

// Twice the signed area of the triangle a, b, c; positive when it turns
// clockwise on screen (view pixels have y down).
double Turn(const TPoint2D& a, const TPoint2D& b, const TPoint2D& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double Distance2D(const TPoint2D& a, const TPoint2D& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The segments a-b and c-d cross each other (touching ends do not count;
// clicks in a line are refused before this is asked).
bool SegmentsCross(const TPoint2D& a, const TPoint2D& b, const TPoint2D& c, const TPoint2D& d) {
  const double abc = Turn(a, b, c), abd = Turn(a, b, d), cda = Turn(c, d, a), cdb = Turn(c, d, b);
  return ((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0));
}

TVector5 ToVector(const TViewPose& pose) { return {pose.Angle, pose.EyeHeight, pose.Distance, pose.PanX, pose.PanY}; }
TViewPose ToPose(const TVector5& v) { return {v(0), v(1), v(2), v(3), v(4)}; }

// Click minus projected corner for every corner; false when a corner lies
// at or behind the eye or the turning point behind it, where the
// projection says nothing, and below the eye's floor, where the camera no
// longer follows the eye height and a search would lose its way.
bool Residuals(const TVector5& p, const TGroundCorners& corners, const TCornerClicks& clicks,
               const TViewFrame& frame, TVector8& r) {
  if (!(p(2) > 0) || !(p(1) >= kMinEyeHeight - frame.TargetY) || !p.allFinite()) return false;
  const TViewCamera camera = ViewCamera(ToPose(p), frame);
  for (int i = 0; i < kCornerCount; ++i) {
    if (!(camera.Depth(corners[i]) > kMinDepth)) return false;
    const TPoint2D shown = camera.Project(corners[i]);
    r(2 * i) = shown.x - clicks[i].x;
    r(2 * i + 1) = shown.y - clicks[i].y;
  }
  return r.allFinite();
}

// Central differences; a value whose step leaves the valid region gets a
// one-sided difference, or none.
void NumericJacobian(const TVector5& p, const TVector8& r, const TGroundCorners& corners, const TCornerClicks& clicks,
                     const TViewFrame& frame, TJacobian& j) {
  for (int k = 0; k < 5; ++k) {
    const double step = 1e-6 * std::max(1.0, std::abs(p(k)));
    TVector5 plus = p, minus = p;
    plus(k) += step;
    minus(k) -= step;
    TVector8 rPlus, rMinus;
    const bool hasPlus = Residuals(plus, corners, clicks, frame, rPlus);
    const bool hasMinus = Residuals(minus, corners, clicks, frame, rMinus);
    if (hasPlus && hasMinus)
      j.col(k) = (rPlus - rMinus) / (2 * step);
    else if (hasPlus)
      j.col(k) = (rPlus - r) / step;
    else if (hasMinus)
      j.col(k) = (r - rMinus) / step;
    else
      j.col(k).setZero();
  }
}

// The pose of the camera that shows the rectangle exactly as the clicks
// outline it, for a camera free to roll: the homography of the rectangle
// taken apart into turn and eye, then read as the rig's values. The eye
// height is kept above its floor; the refinement settles the rest.
std::optional<TViewPose> StartPose(const TCornerClicks& clicks, double length, double width,
                                   const TViewFrame& frame, TMatchProblem& problem) {
  problem = TMatchProblem::NoView;
  const double focal = frame.ViewHeight * 0.5 / std::tan(DegToRad(kFieldOfView * 0.5));
  // Corners as the unit square (-1 .. 1), clicks as directions in the
  // camera (right and up over depth).
  static constexpr double kUnit[kCornerCount][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  Eigen::Matrix<double, 8, 8> a;
  TVector8 b;
  for (int i = 0; i < kCornerCount; ++i) {
    const double s = kUnit[i][0], t = kUnit[i][1];
    const double u = (clicks[i].x - frame.ViewWidth * 0.5) / focal;
    const double v = (frame.ViewHeight * 0.5 - clicks[i].y) / focal;
    a.row(2 * i) << s, t, 1, 0, 0, 0, -u * s, -u * t;
    a.row(2 * i + 1) << 0, 0, 0, s, t, 1, -v * s, -v * t;
    b(2 * i) = u;
    b(2 * i + 1) = v;
  }
  const Eigen::FullPivLU<Eigen::Matrix<double, 8, 8>> lu(a);
  if (!lu.isInvertible()) return std::nullopt;
  const TVector8 h = lu.solve(b);
  Eigen::Matrix3d g;
  g << h(0), h(1), h(2), h(3), h(4), h(5), h(6), h(7), 1;
  // Every corner in front of the eye (the centre is, by the scale chosen).
  for (const auto& corner : kUnit)
    if (!(g.row(2).dot(Eigen::Vector3d(corner[0], corner[1], 1)) > 0)) return std::nullopt;

  // The columns are the turned x and z axes, scaled by the half sides and
  // by one common factor, and the eye's offset in the camera.
  const Eigen::Vector3d xAxis = g.col(0) / (length / 2);
  const Eigen::Vector3d zAxis = g.col(1) / (width / 2);
  const double scale = std::sqrt(xAxis.norm() * zAxis.norm());
  if (!(scale > 0) || !std::isfinite(scale)) return std::nullopt;
  Eigen::Matrix<double, 3, 2> axes;
  axes << xAxis / scale, zAxis / scale;
  // The nearest pair of perpendicular unit axes.
  const Eigen::JacobiSVD<Eigen::Matrix<double, 3, 2>> svd(axes, Eigen::ComputeFullU | Eigen::ComputeFullV);
  const Eigen::Matrix<double, 3, 2> unit = svd.matrixU().leftCols<2>() * svd.matrixV().transpose();
  // World to camera (rows: right, up, forward in world terms). The camera's
  // axes are a mirror of the world's, so y maps to x' times z'.
  Eigen::Matrix3d toCamera;
  toCamera.col(0) = unit.col(0);
  toCamera.col(2) = unit.col(1);
  toCamera.col(1) = unit.col(0).cross(unit.col(1));
  const Eigen::Vector3d eye = -toCamera.transpose() * (g.col(2) / scale);
  if (!(eye.y() > 0)) {
    problem = TMatchProblem::SeenFromBelow;
    return std::nullopt;
  }
  const Eigen::Vector3d up = toCamera.row(1).transpose();
  const Eigen::Vector3d forward = toCamera.row(2).transpose();

  // The rig looks along -(cos t, sin t) horizontally. Forward leans that
  // way unless the view looks nearly straight down; up leans that way the
  // more, the steeper the view (but sideways when the view is rolled, which
  // the rig cannot do), so it only helps out there.
  const double steep = std::hypot(forward.x(), forward.z()) < 0.2 ? 1.0 : 0.0;
  Eigen::Vector2d heading(-(forward.x() + steep * up.x()), -(forward.z() + steep * up.z()));
  if (!(heading.norm() > 1e-9)) return std::nullopt;
  heading.normalize();
  const double theta = std::atan2(heading.y(), heading.x());
  const double pitch = std::asin(std::clamp(-forward.y(), -1.0, 1.0));
  const double dx = eye.x(), dy = eye.y() - frame.TargetY, dz = eye.z() - frame.TargetZ;

  TViewPose pose;
  pose.Distance = dx * heading.x() + dz * heading.y();
  if (!(pose.Distance > kMinStartDistance)) return std::nullopt;
  pose.PanX = dx * heading.y() - dz * heading.x();
  pose.EyeHeight = std::max(pose.Distance * std::tan(pitch), kMinEyeHeight - frame.TargetY);
  pose.PanY = dy - pose.EyeHeight;
  pose.Angle = 90 - frame.GroundAngle - RadToDeg(theta);
  problem = TMatchProblem::None;
  return pose;
}

struct TFit {
  TVector5 Pose;
  TVector8 Residuals;
  double Cost = 0;
  int Iterations = 0;
};

double LargestMiss(const TVector8& r) {
  double miss = 0;
  for (int i = 0; i < kCornerCount; ++i) miss = std::max(miss, std::hypot(r(2 * i), r(2 * i + 1)));
  return miss;
}

// Levenberg-Marquardt on the five values from `start`; nothing when the
// start shows the corners nowhere.
std::optional<TFit> Refine(const TVector5& start, const TGroundCorners& corners, const TCornerClicks& clicks,
                           const TViewFrame& frame) {
  TFit fit;
  fit.Pose = start;
  if (!Residuals(fit.Pose, corners, clicks, frame, fit.Residuals)) return std::nullopt;
  fit.Cost = fit.Residuals.squaredNorm();
  double damping = 1e-3;
  for (; fit.Iterations < kMaxIterations; ++fit.Iterations) {
    TJacobian j;
    NumericJacobian(fit.Pose, fit.Residuals, corners, clicks, frame, j);
    const Eigen::Matrix<double, 5, 5> normal = j.transpose() * j;
    const TVector5 gradient = j.transpose() * fit.Residuals;
    if (gradient.lpNorm<Eigen::Infinity>() < 1e-12) break;
    bool improved = false;
    TVector5 step = TVector5::Zero();
    for (int attempt = 0; attempt < 12 && !improved; ++attempt) {
      Eigen::Matrix<double, 5, 5> damped = normal;
      damped.diagonal() += damping * (normal.diagonal().array() + 1e-9).matrix();
      step = damped.ldlt().solve(-gradient);
      const TVector5 trial = fit.Pose + step;
      TVector8 trialResiduals;
      if (Residuals(trial, corners, clicks, frame, trialResiduals) && trialResiduals.squaredNorm() < fit.Cost) {
        fit.Pose = trial;
        fit.Residuals = trialResiduals;
        fit.Cost = trialResiduals.squaredNorm();
        damping = std::max(damping / 3, 1e-12);
        improved = true;
      } else {
        damping *= 4;
      }
    }
    if (!improved || step.norm() < 1e-12 * (fit.Pose.norm() + 1e-12)) break;
  }
  return fit;
}

// Starts from a coarse search over the rig's heading and pitch: for each
// turn the eye that best shows the corners at the clicks follows from a
// linear least-squares problem (a ground point P at click (u, v) gives
// (R - u F) . (P - E) = 0 and (U - v F) . (P - E) = 0); the turns whose
// eye shows them best, in distinct headings, are kept.
std::vector<TViewPose> SearchedStarts(const TGroundCorners& corners, const TCornerClicks& clicks,
                                      const TViewFrame& frame) {
  const double focal = frame.ViewHeight * 0.5 / std::tan(DegToRad(kFieldOfView * 0.5));
  struct TCandidate {
    double Cost;
    TViewPose Pose;
  };
  std::vector<TCandidate> candidates;
  for (int h = 0; h < kSearchHeadings; ++h) {
    const double theta = 2 * kPi * h / kSearchHeadings;
    for (int v = 0; v < kSearchPitches; ++v) {
      const double pitch = DegToRad(kSearchPitchLow + (kSearchPitchHigh - kSearchPitchLow) * v / (kSearchPitches - 1));
      const Eigen::Vector3d forward(-std::cos(theta) * std::cos(pitch), -std::sin(pitch),
                                    -std::sin(theta) * std::cos(pitch));
      const Eigen::Vector3d right(std::sin(theta), 0, -std::cos(theta));
      const Eigen::Vector3d up = right.cross(forward);
      Eigen::Matrix<double, 2 * kCornerCount, 3> a;
      TVector8 b;
      for (int i = 0; i < kCornerCount; ++i) {
        const Eigen::Vector3d p(corners[i].x, corners[i].y, corners[i].z);
        const double u = (clicks[i].x - frame.ViewWidth * 0.5) / focal;
        const double w = (frame.ViewHeight * 0.5 - clicks[i].y) / focal;
        a.row(2 * i) = (right - u * forward).transpose();
        a.row(2 * i + 1) = (up - w * forward).transpose();
        b(2 * i) = a.row(2 * i).dot(p);
        b(2 * i + 1) = a.row(2 * i + 1).dot(p);
      }
      const Eigen::Vector3d eye = (a.transpose() * a).ldlt().solve(a.transpose() * b);
      const double dx = eye.x(), dz = eye.z() - frame.TargetZ;
      TViewPose pose;
      pose.Distance = dx * std::cos(theta) + dz * std::sin(theta);
      if (!(pose.Distance > kMinStartDistance)) continue;
      pose.EyeHeight = pose.Distance * std::tan(pitch);
      if (pose.EyeHeight < kMinEyeHeight - frame.TargetY) continue;
      pose.PanX = dx * std::sin(theta) - dz * std::cos(theta);
      pose.PanY = eye.y() - frame.TargetY - pose.EyeHeight;
      pose.Angle = 90 - frame.GroundAngle - RadToDeg(theta);
      TVector8 r;
      if (Residuals(ToVector(pose), corners, clicks, frame, r)) candidates.push_back({r.squaredNorm(), pose});
    }
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const TCandidate& x, const TCandidate& y) { return x.Cost < y.Cost; });
  std::vector<TViewPose> starts;
  for (const TCandidate& c : candidates) {
    bool distinct = true;
    for (const TViewPose& kept : starts)
      distinct = distinct && std::abs(std::remainder(kept.Angle - c.Pose.Angle, 360.0)) > kDistinctHeadingDegrees;
    if (distinct) starts.push_back(c.Pose);
    if (static_cast<int>(starts.size()) == kSearchStarts) break;
  }
  return starts;
}

}  // namespace

TPoint2D TViewCamera::Project(const TPoint3D& p) const {
  const TPoint3D d = p - Eye;
  const double depth = Dot(d, Forward);
  return {Dot(d, Right) * FocalLength / depth + ViewportWidth * 0.5,
          ViewportHeight * 0.5 - Dot(d, Up) * FocalLength / depth};
}

double TViewCamera::Depth(const TPoint3D& p) const { return Dot(p - Eye, Forward); }

TViewCamera ViewCamera(const TViewPose& pose, const TViewFrame& frame) {
  TViewCamera c;
  const double yaw = 90 - pose.Angle;
  double eyeHeight = pose.EyeHeight;
  if (pose.EyeHeight + frame.TargetY < kMinEyeHeight) eyeHeight = kMinEyeHeight - frame.TargetY;
  c.ViewportWidth = frame.ViewWidth;
  c.ViewportHeight = frame.ViewHeight;
  c.FocalLength = c.ViewportHeight * 0.5 / std::tan(DegToRad(kFieldOfView * 0.5));
  const double theta = DegToRad(yaw - frame.GroundAngle);
  c.Eye = {pose.Distance * std::cos(theta), eyeHeight + frame.TargetY,
           pose.Distance * std::sin(theta) + frame.TargetZ};
  c.Target = {0, frame.TargetY, frame.TargetZ};
  const TPoint3D upHint{0, 1, 0};
  c.Forward = c.Target - c.Eye;
  Normalize(c.Forward);
  c.Up = upHint;
  Normalize(c.Up);
  c.Right = Cross(c.Forward, c.Up);
  Normalize(c.Right);
  c.Up = Cross(c.Right, c.Forward);
  Normalize(c.Up);
  // The shift moves eye and target and leaves the axes as they are.
  const TPoint3D shift = upHint * pose.PanY + c.Right * pose.PanX;
  c.Eye = c.Eye + shift;
  c.Target = c.Target + shift;
  return c;
}

TGroundCorners GroundCorners(double length, double width) {
  const double x = length / 2, z = width / 2;
  return {{{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}}};
}

const char* MatchProblemText(TMatchProblem problem) {
  switch (problem) {
    case TMatchProblem::None:
      return "";
    case TMatchProblem::CornersInLine:
      return "Naro\xBFniki le\xBF\xB9 na jednej linii"; // Narożniki leżą na jednej linii
    case TMatchProblem::SidesCross:
      return "Boki prostok\xB9ta krzy\xBFuj\xB9 si\xEA"; // Boki prostokąta krzyżują się
    case TMatchProblem::NotConvex:
      return "Naro\xBFnik le\xBFy wewn\xB9trz obrysu pozosta\xB3ych"; // Narożnik leży wewnątrz obrysu pozostałych
    case TMatchProblem::SeenFromBelow:
      return "Prostok\xB9t by\xB3" "by widziany spod ziemi"; // Prostokąt byłby widziany spod ziemi
    case TMatchProblem::NoView:
      return "Tego widoku nie da si\xEA ustawi\xE6"; // Tego widoku nie da się ustawić
  }
  return "";
}

TMatchProblem CornerOutlineProblem(const TCornerClicks& clicks) {
  for (int skip = 0; skip < kCornerCount; ++skip) {
    TPoint2D p[3];
    for (int i = 0, n = 0; i < kCornerCount; ++i)
      if (i != skip) p[n++] = clicks[i];
    const double longest = std::max({Distance2D(p[0], p[1]), Distance2D(p[1], p[2]), Distance2D(p[2], p[0])});
    // The triangle's lowest height: twice its area over its longest side.
    if (!(longest > 0) || std::abs(Turn(p[0], p[1], p[2])) / longest < kMinCornerSpreadPx)
      return TMatchProblem::CornersInLine;
  }
  if (SegmentsCross(clicks[0], clicks[1], clicks[2], clicks[3]) ||
      SegmentsCross(clicks[1], clicks[2], clicks[3], clicks[0]))
    return TMatchProblem::SidesCross;
  int clockwise = 0;
  for (int i = 0; i < kCornerCount; ++i)
    if (Turn(clicks[i], clicks[(i + 1) % kCornerCount], clicks[(i + 2) % kCornerCount]) > 0) ++clockwise;
  if (clockwise != 0 && clockwise != kCornerCount) return TMatchProblem::NotConvex;
  // Seen from above, front left, front right, rear right, rear left run
  // clockwise on screen.
  return clockwise == kCornerCount ? TMatchProblem::None : TMatchProblem::SeenFromBelow;
}

TViewMatch MatchView(const TCornerClicks& clicks, double length, double width, const TViewFrame& frame) {
  TViewMatch result;
  const auto refuse = [&result](TMatchProblem problem) {
    result = TViewMatch{};
    result.Problem = problem;
    return result;
  };
  bool finite = std::isfinite(length) && std::isfinite(width) && std::isfinite(frame.TargetY) &&
                std::isfinite(frame.TargetZ) && std::isfinite(frame.GroundAngle);
  for (const TPoint2D& click : clicks) finite = finite && std::isfinite(click.x) && std::isfinite(click.y);
  if (!finite || !(length > 0) || !(width > 0) || frame.ViewWidth < 1 || frame.ViewHeight < 1)
    return refuse(TMatchProblem::NoView);
  if (const TMatchProblem problem = CornerOutlineProblem(clicks); problem != TMatchProblem::None)
    return refuse(problem);

  const TGroundCorners corners = GroundCorners(length, width);
  std::optional<TFit> best;
  const auto refine = [&](const TViewPose& start) {
    const std::optional<TFit> fit = Refine(ToVector(start), corners, clicks, frame);
    if (fit && (!best || fit->Cost < best->Cost)) best = fit;
  };
  TMatchProblem startProblem = TMatchProblem::None;
  if (const std::optional<TViewPose> start = StartPose(clicks, length, width, frame, startProblem)) refine(*start);
  if (startProblem == TMatchProblem::SeenFromBelow) return refuse(startProblem);
  // Few pixels between the clicks say little about the perspective, and the
  // homography's start may then lie in another valley: search the turns.
  if (!best || LargestMiss(best->Residuals) > kGoodFitPx)
    for (const TViewPose& start : SearchedStarts(corners, clicks, frame)) refine(start);
  if (!best) return refuse(TMatchProblem::NoView);

  result.Pose = ToPose(best->Pose);
  result.Pose.Angle = std::remainder(result.Pose.Angle, 360.0);
  result.ResidualPx = LargestMiss(best->Residuals);
  result.Iterations = best->Iterations;
  return result;
}

}  // namespace quintrel
