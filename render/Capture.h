// Reading the drawn frame back: the view capture without the interface and
// the JPEG preview a quote request carries.
#pragma once

#include <string>

#include "imaging/ImageExt.h"

namespace quintrel {

class TGraphics;

// The current framebuffer's width x height pixels from (0, 0), turned so the
// top row comes first, as a 3-bytes-per-pixel RGB image (an image of that
// size and depth is reused). False for a size the image cannot hold.
bool ReadFramePixels(int width, int height, TImageExt& image);

// Draws a frame of `Graphics` with the interface hidden (through the frame
// client) and reads it into `image` (Width x Height, RGB); then shows the
// interface again and draws another frame. False when there is no bound
// context or no renderer; `image` is then black or empty.
bool CapturePreview(TImageExt& image);

// The name of the preview file in a quote request.
inline constexpr const char* kPreviewFileName = "konstrukcja.jpg";

// Writes the captured view as `folder` + "konstrukcja.jpg" (JPEG quality 50,
// any earlier file removed first) and returns that path, or an empty text
// when no file was written. `folder` ends with a separator (or is empty for
// the working directory). Never throws.
std::string MakePreview(const std::string& folder);

}  // namespace quintrel
