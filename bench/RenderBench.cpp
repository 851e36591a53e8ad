// Frame times offscreen: the start-up design and the largest design (also
// with its noon shadow), each beside two floors measured in the same run at
// the same size (an empty frame: clear and read-back; a background-only
// frame: sky, panorama, ground and pavement without the carport), and the
// cost of compiling the largest design's display lists: a rebuild that
// finds its solids unchanged, and one from scratch. llvmpipe is fill-bound,
// so the frames are judged as ratios to the floors: "xEmpty" to the empty
// frame's benchmark, "xBackground" to background-only frames of the same
// design drawn in turn with its own frames ("xBackgroundCpu" compares
// processor time, which a busy machine disturbs less than wall time).
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench/LargestDesign.h"
#include "geometry/Loft3D.h"
#include "geometry/Tessellator.h"
#include "render/BuildingFrameClient.h"
#include "render/Capture.h"
#include "render/HeadlessRenderer.h"
#include "render/Renderer.h"
#include "site/SiteValues.h"
#include "document/DesignDocument.h"

namespace quintrel {
namespace {

struct TSize {
  int Width, Height;
};
constexpr TSize kSizes[] = {{850, 500}, {1920, 1080}};

using Clock = std::chrono::steady_clock;

// The renderer's singletons for the whole run, at the size of each benchmark.
bool PrepareSurface(benchmark::State& state, const TSize& size) {
  static std::unique_ptr<THeadlessRenderer> headless;
  static std::string error;
  if (!headless && error.empty()) {
    headless = THeadlessRenderer::Create(size.Width, size.Height, error);
    if (!headless && error.empty()) error = "unknown failure";
  }
  if (!headless) {
    state.SkipWithError(("no OpenGL context: " + error).c_str());
    return false;
  }
  if (!headless->Resize(size.Width, size.Height)) {
    state.SkipWithError("the surface cannot take this size");
    return false;
  }
  Graphics->MakeCurrent();
  return true;
}

// What one frame took: wall time, and processor time of the whole process
// (llvmpipe's worker threads included), which a busy machine disturbs less.
struct TFrameTime {
  double Wall = 0;
  double Processor = 0;
  // Processor time of the calling thread alone: the calls, and the vertex
  // work and binning llvmpipe does on that thread before its rasteriser
  // threads fill the pixels.
  double Submit = 0;

  TFrameTime& operator+=(const TFrameTime& other) {
    Wall += other.Wall;
    Processor += other.Processor;
    Submit += other.Submit;
    return *this;
  }
};

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

// The empty frame's time by size index, for the frames measured after it.
std::map<int, TFrameTime> emptyTimes;

// Runs `frame` and a read-back of the surface per iteration; returns the
// mean times of one.
template <typename Frame>
TFrameTime TimeFrames(benchmark::State& state, const TSize& size, Frame frame) {
  TImageExt image;
  const Clock::time_point start = Clock::now();
  const std::clock_t processorStart = std::clock();
  for (auto _ : state) {
    frame();
    ReadFramePixels(size.Width, size.Height, image);
    benchmark::DoNotOptimize(image.Pixels());
  }
  TFrameTime time;
  if (state.iterations() == 0) return time;
  const double n = static_cast<double>(state.iterations());
  time.Wall = std::chrono::duration<double>(Clock::now() - start).count() / n;
  time.Processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC / n;
  return time;
}

// The frame's time as a multiple of the empty frame's at the same size.
void AddEmptyRatio(benchmark::State& state, int sizeIndex, double wallSeconds) {
  const auto empty = emptyTimes.find(sizeIndex);
  if (empty != emptyTimes.end() && empty->second.Wall > 0) state.counters["xEmpty"] = wallSeconds / empty->second.Wall;
}

// The scenery of the start-up design's site and pavement, without the carport.
class TBackgroundClient : public TFrameClient {
 public:
  explicit TBackgroundClient(const TBTLShed& shed) : shed_(shed) {}
  bool BuildingSize(double& width, double& length) const override {
    width = shed_.Width;
    length = shed_.Length;
    return true;
  }

 private:
  const TBTLShed& shed_;
};

void BM_EmptyFrame(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  const TSize size = kSizes[index];
  if (!PrepareSurface(state, size)) return;
  emptyTimes[index] = TimeFrames(state, size, [] {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  });
}

void BM_BackgroundFrame(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  const TSize size = kSizes[index];
  if (!PrepareSurface(state, size)) return;
  TDesignDocument design;
  TBackgroundClient client(design.Shed());
  TBuildingFrameClient(design).ApplyDesign(*Graphics);
  Renderer->SetFrameClient(&client);
  Renderer->RenderFrame(*Graphics);  // compiles the lists
  AddEmptyRatio(state, index, TimeFrames(state, size, [] { Renderer->RenderFrame(*Graphics); }).Wall);
  Renderer->SetFrameClient(nullptr);
}

// One frame and its read-back.
TFrameTime TimeFrame(const TSize& size, TImageExt& image) {
  const Clock::time_point start = Clock::now();
  const std::clock_t processorStart = std::clock();
  const double threadStart = ThreadSeconds();
  Renderer->RenderFrame(*Graphics);
  ReadFramePixels(size.Width, size.Height, image);
  benchmark::DoNotOptimize(image.Pixels());
  TFrameTime time;
  time.Submit = ThreadSeconds() - threadStart;
  time.Wall = std::chrono::duration<double>(Clock::now() - start).count();
  time.Processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
  return time;
}

// The frame's two lists and the client they were compiled for.
struct TListSet {
  unsigned Scene = 0;
  unsigned Background = 0;
  TFrameClient* Client = nullptr;

  void Use() const {
    Graphics->SceneList = Scene;
    Graphics->BackgroundList = Background;
    Renderer->SetFrameClient(Client);
  }
};

// What a display-list rebuild costs beyond the frame around it: the time
// spent in the calls that compile the two lists (building the faces that
// changed and filling their buffers included).
class TTimedListClient : public TBuildingFrameClient {
 public:
  using TBuildingFrameClient::TBuildingFrameClient;
  void DrawPickGeometry(TGraphics& g) override { Timed([&] { TBuildingFrameClient::DrawPickGeometry(g); }); }
  void DrawScene(TGraphics& g) override { Timed([&] { TBuildingFrameClient::DrawScene(g); }); }
  void DrawRailings(TGraphics& g) override { Timed([&] { TBuildingFrameClient::DrawRailings(g); }); }
  void DrawSecondGeometry(TGraphics& g) override { Timed([&] { TBuildingFrameClient::DrawSecondGeometry(g); }); }

  double Seconds = 0;
  // Compiling runs on this thread alone: its processor time.
  double ProcessorSeconds = 0;

 private:
  template <typename Call>
  void Timed(Call call) {
    const Clock::time_point start = Clock::now();
    const double processorStart = ThreadSeconds();
    call();
    Seconds += std::chrono::duration<double>(Clock::now() - start).count();
    ProcessorSeconds += ThreadSeconds() - processorStart;
  }
};

// A design's lists beside a background-only pair of the same view, site
// and pavement, each compiled once here; Carport() and Background() swap
// them in, so that each iteration can draw its own floor at the moment
// it measures (see DesignFrames).
class TDesignAndFloor {
 public:
  TDesignAndFloor(TDesignDocument& design, const TSize& size)
      : size_(size), client_(design), backgroundClient_(design.Shed()) {
    client_.ApplyDesign(*Graphics);
    background_ = {Graphics->SceneList, Graphics->BackgroundList, &backgroundClient_};
    background_.Use();
    Renderer->RenderFrame(*Graphics);  // compiles the background's lists
    carport_ = {glGenLists(1), glGenLists(1), &client_};
    carport_.Use();
    Graphics->RebuildLists = 1;
    Renderer->RenderFrame(*Graphics);  // compiles the design's lists
    Renderer->RenderFrame(*Graphics);  // and draws one under its own sun
  }
  ~TDesignAndFloor() {
    Graphics->Lists.DeleteList(carport_.Scene);
    Graphics->Lists.DeleteList(carport_.Background);
    background_.Use();
    Graphics->RebuildLists = 1;
    Renderer->SetFrameClient(nullptr);
  }

  TTimedListClient& Client() { return client_; }
  void Carport() const { carport_.Use(); }
  // A background-only frame with its read-back.
  TFrameTime FloorFrame() {
    background_.Use();
    return TimeFrame(size_, image_);
  }
  TImageExt& Image() { return image_; }

 private:
  TSize size_;
  TTimedListClient client_;
  TBackgroundClient backgroundClient_;
  TListSet background_, carport_;
  TImageExt image_;
};

// The design's frames, each followed by a background-only frame of the same
// view, site and pavement (both from lists compiled once, swapped in
// between): the two are timed at the same moment, so their ratio does not
// follow the machine's load from one benchmark to the next.
void DesignFrames(benchmark::State& state, TDesignDocument& design) {
  const int index = static_cast<int>(state.range(0));
  const TSize size = kSizes[index];
  if (!PrepareSurface(state, size)) return;
  TDesignAndFloor bench(design, size);
  TFrameTime designTime, backgroundTime;
  for (auto _ : state) {
    bench.Carport();
    const TFrameTime frame = TimeFrame(size, bench.Image());
    state.SetIterationTime(frame.Wall);
    designTime += frame;
    backgroundTime += bench.FloorFrame();
  }
  if (state.iterations() > 0 && backgroundTime.Wall > 0 && backgroundTime.Processor > 0) {
    const double n = static_cast<double>(state.iterations());
    state.counters["backgroundMs"] = 1000 * backgroundTime.Wall / n;
    state.counters["xBackground"] = designTime.Wall / backgroundTime.Wall;
    state.counters["xBackgroundCpu"] = designTime.Processor / backgroundTime.Processor;
    // What the carport adds on the calling thread; the rest of what it adds
    // is the rasteriser threads' fill.
    state.counters["submitMs"] = 1000 * (designTime.Submit - backgroundTime.Submit) / n;
    AddEmptyRatio(state, index, designTime.Wall / n);
  }
  state.counters["solids"] = design.Shed().Geometry.Elements.Count();
}

void BM_DefaultDesignFrame(benchmark::State& state) {
  TDesignDocument design;
  DesignFrames(state, design);
}

void BM_LargestDesignFrame(benchmark::State& state) {
  TDesignDocument design;
  MakeLargestDesign(design);
  DesignFrames(state, design);
}

// The largest design under the noon sun of a summer's day with its shadow
// on: every solid that casts one is drawn a second time, flattened.
void BM_LargestDesignShadowFrame(benchmark::State& state) {
  TDesignDocument design;
  MakeLargestDesign(design);
  design.Site.shadow = 1;
  design.Site.SetDateTime(DayNumber(2015, 7, 1) + 12.0 / 24);
  DesignFrames(state, design);
}

// The faces kept for the lists are dropped before every rebuild
// (`fromScratch`), as after a regeneration that changed every solid, and
// with `coldCaps` the caps' triangulations too, as when a design's shapes
// are seen the first time. xBackground compares the rebuild with a
// background-only frame drawn in the same iteration.
void RebuildLargestLists(benchmark::State& state, bool fromScratch, bool coldCaps) {
  const TSize size = kSizes[0];
  if (!PrepareSurface(state, size)) return;
  TDesignDocument design;
  MakeLargestDesign(design);
  TDesignAndFloor bench(design, size);
  TTimedListClient& client = bench.Client();
  double processor = 0, rebuild = 0, floor = 0;
  for (auto _ : state) {
    bench.Carport();
    if (fromScratch) Graphics->Lists.Clear();
    if (coldCaps) {
      ClearCapCache();
      ClearShapeCache();
    }
    client.Seconds = 0;
    client.ProcessorSeconds = 0;
    Graphics->RebuildLists = 1;
    Renderer->RenderFrame(*Graphics);
    glFinish();
    state.SetIterationTime(client.Seconds);
    rebuild += client.Seconds;
    processor += client.ProcessorSeconds;
    floor += bench.FloorFrame().Wall;
  }
  if (state.iterations() > 0) {
    const double n = static_cast<double>(state.iterations());
    state.counters["cpuMs"] = 1000 * processor / n;
    state.counters["backgroundMs"] = 1000 * floor / n;
    state.counters["xBackground"] = rebuild / floor;
  }
  state.counters["solids"] = design.Shed().Geometry.Elements.Count();
}

void BM_RebuildLargestLists(benchmark::State& state) { RebuildLargestLists(state, false, false); }

void BM_RebuildLargestListsFromScratch(benchmark::State& state) { RebuildLargestLists(state, true, false); }

void BM_RebuildLargestListsFirstSight(benchmark::State& state) { RebuildLargestLists(state, true, true); }

// What the customer waits for after releasing the height slider: the
// carport regenerated for the new height, its lists rebuilt and one frame
// drawn and read back, against a background-only frame of the same view
// drawn in the same iteration. Each step moves the height by 5 cm, back
// and forth.
void SliderStep(benchmark::State& state, TDesignDocument& design) {
  const TSize size = kSizes[0];
  if (!PrepareSurface(state, size)) return;
  TDesignAndFloor bench(design, size);
  TTimedListClient& client = bench.Client();
  TBTLShed& shed = design.Shed();
  const double heights[] = {shed.Height, shed.Height + 0.05};
  double regenerate = 0, rebuild = 0, step = 0, floor = 0;
  int i = 0;
  for (auto _ : state) {
    bench.Carport();
    client.Seconds = 0;
    const Clock::time_point start = Clock::now();
    shed.Height = heights[++i % 2];
    shed.Regenerate(0);
    const double regenerated = std::chrono::duration<double>(Clock::now() - start).count();
    Graphics->RebuildLists = 1;
    TimeFrame(size, bench.Image());
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    step += seconds;
    regenerate += regenerated;
    rebuild += client.Seconds;
    floor += bench.FloorFrame().Wall;
  }
  if (state.iterations() > 0) {
    const double n = static_cast<double>(state.iterations());
    state.counters["regenerateMs"] = 1000 * regenerate / n;
    state.counters["rebuildMs"] = 1000 * rebuild / n;
    state.counters["backgroundMs"] = 1000 * floor / n;
    state.counters["xBackground"] = step / floor;
  }
  state.counters["solids"] = shed.Geometry.Elements.Count();
}

void BM_DefaultDesignSliderStep(benchmark::State& state) {
  TDesignDocument design;
  SliderStep(state, design);
}

void BM_LargestDesignSliderStep(benchmark::State& state) {
  TDesignDocument design;
  MakeLargestDesign(design);
  SliderStep(state, design);
}

void SizeArgs(benchmark::internal::Benchmark* b) {
  b->ArgName("size");
  for (int i = 0; i < static_cast<int>(std::size(kSizes)); ++i) b->Arg(i);
  b->Unit(benchmark::kMillisecond);
}

void Sizes(benchmark::internal::Benchmark* b) {
  SizeArgs(b);
  // llvmpipe draws on threads of its own: wall time and the whole
  // process's processor time count them.
  b->UseRealTime();
  b->MeasureProcessCPUTime();
}

// The design frames time themselves: each iteration also draws a floor.
void DesignSizes(benchmark::internal::Benchmark* b) {
  SizeArgs(b);
  b->UseManualTime();
}

// The empty frame first: the frames after it are compared with it.
BENCHMARK(BM_EmptyFrame)->Apply(Sizes);
BENCHMARK(BM_BackgroundFrame)->Apply(Sizes);
BENCHMARK(BM_DefaultDesignFrame)->Apply(DesignSizes);
BENCHMARK(BM_LargestDesignFrame)->Apply(DesignSizes);
BENCHMARK(BM_LargestDesignShadowFrame)->Apply(DesignSizes);
BENCHMARK(BM_RebuildLargestLists)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildLargestListsFromScratch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildLargestListsFirstSight)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultDesignSliderStep)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestDesignSliderStep)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quintrel

BENCHMARK_MAIN();
