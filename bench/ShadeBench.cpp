// The shade report of the largest design beside one regeneration of it: the
// solids taken from the carport and prepared (after every regeneration),
// one shaded share (every move of the time slider) and a whole day at
// 15-minute steps (a change of date, place or orientation). The Time page
// follows its slider live when a day costs less than a regeneration and a
// frame (quintrel_bench_render's BM_LargestDesignFrame).
#include <benchmark/benchmark.h>

#include "bench/LargestDesign.h"
#include "shade/CarportShade.h"
#include "document/DesignDocument.h"

namespace quintrel {
namespace {

// Gdańsk at midsummer: the longest day, the most samples with the sun up.
constexpr TLocalTime kMidsummerAfternoon{2015, 6, 21, 16, 30, 0};

void Counters(benchmark::State& state, const TCarportShade& shade) {
  const TCasterCounts counts = shade.Caster().Counts();
  state.counters["convex"] = static_cast<double>(counts.Convex);
  state.counters["closed"] = static_cast<double>(counts.Closed);
  state.counters["open"] = static_cast<double>(counts.Open);
  state.counters["faces"] = static_cast<double>(counts.Faces);
}

void BM_RegenerateLargestForShade(benchmark::State& state) {
  TDesignDocument design;
  MakeLargestDesign(design);
  for (auto _ : state) design.Shed().Regenerate(0);
}
BENCHMARK(BM_RegenerateLargestForShade)->Unit(benchmark::kMillisecond);

void BM_ShadePrepareLargest(benchmark::State& state) {
  TDesignDocument design;
  MakeLargestDesign(design);
  for (auto _ : state) {
    TCarportShade shade(design.Shed());
    benchmark::DoNotOptimize(shade);
  }
  Counters(state, TCarportShade(design.Shed()));
}
BENCHMARK(BM_ShadePrepareLargest)->Unit(benchmark::kMillisecond);

void BM_ShadeFigureLargest(benchmark::State& state) {
  TDesignDocument design;
  MakeLargestDesign(design);
  const TCarportShade shade(design.Shed());
  const TShadePlace place = ShadePlaceOf(design.Site);
  double shaded = 0;
  for (auto _ : state) shaded = shade.At(place, kMidsummerAfternoon).Shaded.value_or(-1);
  state.counters["shaded"] = shaded;
}
BENCHMARK(BM_ShadeFigureLargest)->Unit(benchmark::kMillisecond);

// A day of the start-up design or of the largest one.
void ShadeDay(benchmark::State& state, bool largest) {
  TDesignDocument design;
  if (largest) MakeLargestDesign(design);
  const TCarportShade shade(design.Shed());
  const TShadePlace place = ShadePlaceOf(design.Site);
  std::size_t daylight = 0;
  for (auto _ : state) {
    const std::vector<TShadeSample> day = shade.Day(place, 2015, 6, 21, 15);
    daylight = 0;
    for (const TShadeSample& s : day) daylight += s.Shaded.has_value();
  }
  state.counters["samplesWithSun"] = static_cast<double>(daylight);
}
void BM_ShadeDayDefault(benchmark::State& state) { ShadeDay(state, false); }
BENCHMARK(BM_ShadeDayDefault)->Unit(benchmark::kMillisecond);
void BM_ShadeDayLargest(benchmark::State& state) { ShadeDay(state, true); }
BENCHMARK(BM_ShadeDayLargest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quintrel

BENCHMARK_MAIN();
