// Fuzz target: FreeImage's decoding of any kind FreeImage recognises in the data, as a photo loader taking
// every kind FreeImage reads would use it (see FreeImagePicture.h).
#include "fuzz/FreeImagePicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quintrel::fuzzing::DecodeWithFreeImage(data, size, FIF_UNKNOWN);
  return 0;
}
