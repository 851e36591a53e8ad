// Fuzz target: FreeImage's decoding of BMP, as a photo loader taking
// every kind FreeImage reads would use it (see FreeImagePicture.h).
#include "fuzz/FreeImagePicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quintrel::fuzzing::DecodeWithFreeImage(data, size, FIF_BMP);
  return 0;
}
