// One solve of the "4 corners" photo matching: the view found from four
// clicks, as it runs at every pointer move while a click is dragged; it
// should take well under one frame. Three views: the start-up view of the
// default carport, a far, low view of a wide modular row, and a steep view
// from close by; each with clicks half a pixel off. A fourth takes the
// start-up view's corners shrunk by 8 % towards the view's centre, as on a
// photo shown smaller than the view: no pose fits it within a pixel, so the
// solver also searches the rig's turns (the slowest path).
#include <benchmark/benchmark.h>

#include "site/ViewMatch.h"

namespace quintrel {
namespace {

struct TBenchView {
  TViewPose Pose;
  double Length, Width;
};

constexpr TBenchView kViews[] = {
    {{-48.697, 4.6, 7.89, 0, 0}, 5.32, 3.45},
    {{-20, 0.8, 35, 1.5, -0.4}, 16.0, 10.5},
    {{150, 8, 4, -0.5, 0.5}, 5.0, 2.5},
    {{-48.697, 4.6, 7.89, 0, 0}, 5.32, 3.45},
};
constexpr int kShrunkView = 3;

void BM_MatchViewFromFourClicks(benchmark::State& state) {
  const TBenchView& view = kViews[state.range(0)];
  const TViewFrame frame;  // the window's 796 x 408 view
  const TViewCamera camera = ViewCamera(view.Pose, frame);
  const TGroundCorners corners = GroundCorners(view.Length, view.Width);
  TCornerClicks clicks;
  static constexpr double kOff[kCornerCount][2] = {{0.5, -0.3}, {-0.4, 0.5}, {0.2, 0.4}, {-0.5, -0.5}};
  const bool shrunk = state.range(0) == kShrunkView;
  const double cx = frame.ViewWidth * 0.5, cy = frame.ViewHeight * 0.5;
  for (int i = 0; i < kCornerCount; ++i) {
    const TPoint2D p = camera.Project(corners[i]);
    clicks[i] = shrunk ? TPoint2D{cx + (p.x - cx) * 0.92, cy + (p.y - cy) * 0.92}
                       : TPoint2D{p.x + kOff[i][0], p.y + kOff[i][1]};
  }
  TViewMatch match;
  for (auto _ : state) {
    match = MatchView(clicks, view.Length, view.Width, frame);
    benchmark::DoNotOptimize(match);
  }
  if (match.Problem != TMatchProblem::None) state.SkipWithError("the view was refused");
  state.counters["residualPx"] = match.ResidualPx;
  state.counters["iterations"] = match.Iterations;
}
BENCHMARK(BM_MatchViewFromFourClicks)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quintrel

BENCHMARK_MAIN();
