// Access to the embedded resources for the asset tests: raw bytes, the
// header facts of PNG and JPEG files, and decoded pixels.
#pragma once

#include <cstdint>
#include <string>

#include "imaging/ImageExt.h"

namespace quintrel::testing_assets {

std::string Resource(const std::string& name);

struct PngHeader {
  bool valid = false;
  int width = 0, height = 0, bitDepth = 0, colourType = 0;
};
PngHeader ReadPngHeader(const std::string& bytes);

struct JpegHeader {
  bool valid = false;
  bool baseline = false;
  int width = 0, height = 0, components = 0;
};
JpegHeader ReadJpegHeader(const std::string& bytes);

// The picture as RGBA, top row first; an opacity-half PNG as the program
// builds it (colour half with the blue byte of the mask half as alpha).
TImageExt DecodeAsProgram(const std::string& name);

}  // namespace quintrel::testing_assets
