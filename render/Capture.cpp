// Capture of the drawn view and the quote preview file.
#include "render/Capture.h"

#include <GL/gl.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "render/Renderer.h"

namespace quintrel {

bool ReadFramePixels(int width, int height, TImageExt& image) {
  // A picture of the right size is reused as it is: every pixel is written.
  const bool reusable = image.Width() == width && image.Height() == height && image.BytesPerPixel() == 3;
  if (!reusable && !image.AllocateFilled(width, height, 0, 3)) return false;
  // Read-backs repeat at one size (a benchmark, a capture after a frame):
  // the buffer stays from one to the next.
  static thread_local std::vector<std::uint8_t> rgba;
  rgba.resize(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // The framebuffer's first row is the bottom one.
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* from = rgba.data() + static_cast<std::size_t>(height - 1 - row) * width * 4;
    std::uint8_t* to = image.Pixels() + static_cast<std::size_t>(row) * image.RowBytes();
    for (int x = 0; x < width; ++x) {
      to[3 * x] = from[4 * x];
      to[3 * x + 1] = from[4 * x + 1];
      to[3 * x + 2] = from[4 * x + 2];
    }
  }
  return true;
}

bool CapturePreview(TImageExt& image) {
  image.Clear();
  if (Graphics == nullptr || Renderer == nullptr || !Graphics->Created) return false;
  TGraphics& g = *Graphics;
  if (!image.AllocateFilled(g.Width, g.Height, 0, 3)) return false;
  TFrameClient* client = Renderer->FrameClient();
  if (client) client->ShowInterface(false);
  Renderer->RenderFrame(g);
  const bool read = g.MakeCurrent() && ReadFramePixels(g.Width, g.Height, image);
  if (client) client->ShowInterface(true);
  Renderer->RenderFrame(g);
  return read;
}

std::string MakePreview(const std::string& folder) {
  try {
    const std::string path = folder + kPreviewFileName;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    TImageExt image;
    if (!CapturePreview(image) || !image.SaveImage(path, 50)) return {};
    return std::filesystem::exists(path, ignored) ? path : std::string();
  } catch (...) {
    return {};
  }
}

}  // namespace quintrel
