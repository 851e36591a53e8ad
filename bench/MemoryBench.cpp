// The program's resident memory over time: the design tool on an offscreen
// surface, as the main window holds it, through 500 regenerations (the
// width moved as its slider moves it, the lists rebuilt and a frame drawn)
// and 50 photo cycles (a photo chosen in the dialog, loaded with its
// texture and shown, then "Remove" pressed on the matching menu). A short
// warm-up first fills the pools every run needs once. Reports the resident
// set before and after and the growth, in megabytes; it should stay within
// a few. Beside it the bytes the program holds allocated (live heap, without
// the allocator's free lists or the address sanitizer's quarantine): the
// resident set alone cannot tell real growth from freed memory kept.
#include <benchmark/benchmark.h>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC does not ship the sanitizers' allocator header; its run-time library
// has the call all the same.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "designtool/Application.h"
#include "designtool/DesignTool.h"
#include "designtool/DesignToolHost.h"
#include "i18n/Localisation.h"
#include "imaging/ImageExt.h"
#include "render/Graphics.h"
#include "ui/GLLayout.h"
#include "ui/SyntheticInput.h"

namespace quintrel {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr int kRegenerations = 500;
constexpr int kPhotoCycles = 50;

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

// The bytes allocated and not yet freed, in megabytes (0 where the
// allocator cannot tell).
double HeapInUseMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#elif defined(__GLIBC__)
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
#else
  return 0;
#endif
}

// The resident set once the allocator has handed its free pages back.
double TrimmedResidentMegabytes() {
#if !defined(__SANITIZE_ADDRESS__) && defined(__GLIBC__)
  malloc_trim(0);
#endif
  return ResidentMegabytes();
}

// The photo dialog always hands out the same picture: a site photo of a
// common camera size with detail everywhere.
class TPhotoDialogHost final : public TDesignToolHost {
 public:
  TPhotoDialogHost() {
    path_ = (std::filesystem::temp_directory_path() / ("quintrel-memory-" + std::to_string(getpid()) + ".jpg")).string();
    std::vector<std::uint8_t> pixels(std::size_t{2000} * 1500 * 3);
    std::uint32_t noise = 7;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      noise = noise * 1664525u + 1013904223u;
      pixels[i] = static_cast<std::uint8_t>(i / 3 % 2000 / 8 + (noise >> 27));
    }
    TImageExt picture;
    picture.AdoptPixels(2000, 1500, 3, std::move(pixels));
    picture.SaveImage(path_, 90);
  }
  ~TPhotoDialogHost() override { std::filesystem::remove(path_); }
  bool ChoosePhotoFile(const std::string&, const std::string&, std::string& path) override {
    path = path_;
    return true;
  }

 private:
  std::string path_;
};

struct TProgram {
  TPhotoDialogHost host;
  std::unique_ptr<TApplication> application;

  bool Start(std::string& error) {
    InitLanguage("");
    application = TApplication::CreateHeadless(kWidth, kHeight, "PL", error, &host);
    if (!application) return false;
    DesignTool->SetFullScreen(true);
    DesignTool->Resize(kWidth, kHeight);
    DesignTool->AcceptStart();
    return true;
  }

  // The width slider let go at another width: the carport regenerates, its
  // lists are compiled again and a frame is drawn.
  void Regenerate(int n) {
    TBTLShed& shed = DesignTool->document.Shed();
    shed.Width = n % 2 == 0 ? 4.5 : 3.4;
    DesignTool->ApplyChange(TChange::MainStructure);
    RenderFrame(Lists::Rebuild);
  }

  // F2, the photo chosen, shown; then "Remove" on the matching menu.
  bool PhotoCycle() {
    DesignTool->AddPhoto();
    RenderFrame();
    if (DesignTool->document.Photos.Count() != 1) return false;
    const TGLLayout* menu = DesignTool->FindLayout("PhotoMatchingMenu");
    int x = 0, y = 0;
    if (!menu || !ElementCentre(*menu, "Remove", x, y)) return false;
    DesignTool->PointerDown(x, y, kLeftButton);
    DesignTool->PointerUp(x, y, 0);
    RenderFrame();
    return DesignTool->document.Photos.Count() == 0;
  }
};

void BM_ResidentMemoryOverTime(benchmark::State& state) {
  TProgram program;
  std::string error;
  if (!program.Start(error)) {
    state.SkipWithError(("no OpenGL context: " + error).c_str());
    return;
  }
  double before = 0, afterRegenerations = 0, after = 0;
  double heapBefore = 0, heapAfterRegenerations = 0, heapAfter = 0, trimmedBefore = 0, trimmedAfter = 0;
  std::vector<double> heapSteps;
  for (auto _ : state) {
    for (int n = 0; n < 20; ++n) program.Regenerate(n);
    for (int n = 0; n < 3; ++n) program.PhotoCycle();
    before = ResidentMegabytes();
    heapBefore = HeapInUseMegabytes();
    trimmedBefore = TrimmedResidentMegabytes();
    // The allocated bytes every 100 regenerations: a one-off rise (a pool
    // or a list growing once) flattens, a leak keeps climbing.
    heapSteps.clear();
    for (int n = 0; n < kRegenerations; ++n) {
      program.Regenerate(n);
      if ((n + 1) % 100 == 0) heapSteps.push_back(HeapInUseMegabytes());
    }
    afterRegenerations = ResidentMegabytes();
    heapAfterRegenerations = HeapInUseMegabytes();
    for (int n = 0; n < kPhotoCycles; ++n) {
      if (!program.PhotoCycle()) {
        state.SkipWithError("a photo was not added and removed");
        return;
      }
    }
    after = ResidentMegabytes();
    heapAfter = HeapInUseMegabytes();
    trimmedAfter = TrimmedResidentMegabytes();
  }
  state.counters["start_MB"] = before;
  state.counters["after_regenerations_MB"] = afterRegenerations;
  state.counters["end_MB"] = after;
  state.counters["growth_MB"] = after - before;
  state.counters["heap_start_MB"] = heapBefore;
  state.counters["heap_end_MB"] = heapAfter;
  state.counters["heap_growth_MB"] = heapAfter - heapBefore;
  state.counters["trimmed_growth_MB"] = trimmedAfter - trimmedBefore;
  std::printf("resident: %.1f MB at the start, %.1f MB after %d regenerations, %.1f MB after %d photo cycles\n",
              before, afterRegenerations, kRegenerations, after, kPhotoCycles);
  std::printf("allocated: %.1f MB at the start, %.1f MB after the regenerations, %.1f MB after the photo cycles\n",
              heapBefore, heapAfterRegenerations, heapAfter);
  std::printf("allocated every 100 regenerations:");
  for (double megabytes : heapSteps) std::printf(" %.2f", megabytes);
  std::printf(" MB\n");
  std::printf("resident with the free pages handed back: %.1f MB at the start, %.1f MB at the end\n", trimmedBefore,
              trimmedAfter);
}
BENCHMARK(BM_ResidentMemoryOverTime)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quintrel

BENCHMARK_MAIN();
