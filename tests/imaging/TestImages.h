// Helpers for the imaging tests: a scratch folder and generated pictures.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "imaging/ImageExt.h"

namespace quintrel::testing {

// A fresh folder per test, removed with everything in it afterwards.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() / ("quintrel-imaging-" + std::to_string(random()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

// A picture in which every pixel differs from its neighbours and every row
// from the others, so flipped rows or swapped channels show.
inline TImageExt GradientImage(int width, int height, int bytesPerPixel) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.push_back(static_cast<std::uint8_t>(x * 255 / std::max(1, width - 1)));
      pixels.push_back(static_cast<std::uint8_t>(y * 255 / std::max(1, height - 1)));
      pixels.push_back(static_cast<std::uint8_t>(64 + (x + y) % 7));
      if (bytesPerPixel == 4) pixels.push_back(static_cast<std::uint8_t>(255 - x - 2 * y));
    }
  }
  TImageExt image;
  image.CopyFrom(width, height, pixels.data(), bytesPerPixel);
  return image;
}

inline std::vector<std::uint8_t> PixelsOf(const TImageExt& image) {
  if (image.Empty()) return {};
  return {image.Pixels(), image.Pixels() + image.ByteCount()};
}

inline std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  ReadFileBytes(path, bytes);
  return bytes;
}

}  // namespace quintrel::testing
