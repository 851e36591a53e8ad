// Regeneration of the carport (every slider step runs one), the bill of
// materials beside it, and project save plus open with seven photos.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/LargestDesign.h"
#include "bill/BillOfMaterials.h"
#include "bill/Estimate.h"
#include "imaging/ImageExt.h"
#include "storage/Project.h"
#include "document/DesignDocument.h"

namespace quintrel {
namespace {

void BM_RegenerateDefault(benchmark::State& state) {
  TDesignDocument design;
  for (auto _ : state) design.Shed().Regenerate(0);
  state.counters["solids"] = design.Shed().Geometry.Elements.Count();
}
BENCHMARK(BM_RegenerateDefault)->Unit(benchmark::kMicrosecond);

void BM_RegenerateLargest(benchmark::State& state) {
  TDesignDocument design;
  MakeLargestDesign(design);
  int active = 0;
  for (int i = 0; i < design.Shed().AddOns->Count(); ++i) active += design.Shed().AddOns->Slot(i)->Active;
  for (auto _ : state) design.Shed().Regenerate(0);
  state.counters["solids"] = design.Shed().Geometry.Elements.Count();
  state.counters["activeSlots"] = active;
}
BENCHMARK(BM_RegenerateLargest)->Unit(benchmark::kMillisecond);

// What the estimate panel does after each regeneration of the largest
// design: the bill read from its solids and slots, priced. Meant to stay
// well under one regeneration (BM_RegenerateLargest), so the panel follows
// every slider step.
void BM_BillLargest(benchmark::State& state) {
  TDesignDocument design;
  MakeLargestDesign(design);
  TPriceList prices;
  prices.Currency = "PLN";
  prices.TaxRate = 23;
  std::size_t lines = 0;
  for (auto _ : state) {
    const TEstimate estimate = MakeEstimate(MakeBill(design.Shed()), TMounting::Firm, &prices);
    lines = estimate.Lines.size();
    benchmark::DoNotOptimize(estimate.TimberM3);
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["solids"] = design.Shed().Geometry.Elements.Count() + design.Shed().RoofGeometry.Elements.Count();
}
BENCHMARK(BM_BillLargest)->Unit(benchmark::kMillisecond);

void BM_ProjectSaveOpenSevenPhotos(benchmark::State& state) {
  TDesignDocument source;
  TImageExt photo;
  for (int i = 0; i < TBTLPhotoList::kMaxPhotos; ++i) {
    // A photo-sized picture with some detail, so the JPEG copies have a
    // realistic size.
    photo.AllocateFilled(1600, 1200, 0x406080u + static_cast<unsigned>(i) * 0x101010u, 3);
    for (int y = 0; y < photo.Height(); ++y)
      for (int x = 0; x < photo.Width(); ++x) photo.Pixels()[(y * photo.Width() + x) * 3] = static_cast<unsigned char>((x * 7 + y * 13 + i) & 0xFF);
    auto record = std::make_unique<TBTLPhoto>();
    TImageExt picture;
    record->MakePicture(photo, picture);
    source.Photos.Add(std::move(record));
  }
  std::string path = (std::filesystem::temp_directory_path() / "quintrel-bench.quintrel").string();
  TDesignDocument target;
  std::size_t bytes = 0;
  for (auto _ : state) {
    if (!SaveProject(path, source)) state.SkipWithError("save failed");
    if (!OpenProject(path, target)) state.SkipWithError("open failed");
    bytes = std::filesystem::file_size(path);
  }
  state.counters["fileBytes"] = static_cast<double>(bytes);
  std::remove(path.c_str());
}
BENCHMARK(BM_ProjectSaveOpenSevenPhotos)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quintrel

BENCHMARK_MAIN();
