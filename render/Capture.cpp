// Capture of the drawn view and the quote preview file.
#include "render/Capture.h"

#include <GL/gl.h>

#include <algorithm>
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

namespace {

// The frame of a display scale below 1 (smaller than the surface in
// interface pixels) stretched to width x height by taking the nearest pixel.
bool ReadStretched(const TGraphics& g, int width, int height, TImageExt& image) {
  const TRenderContext* context = g.Context();
  if (context == nullptr) return false;
  const int deviceWidth = std::min(context->SurfaceWidth(), DevicePixels(width, g.PixelRatio()));
  const int deviceHeight = std::min(context->SurfaceHeight(), DevicePixels(height, g.PixelRatio()));
  if (deviceWidth < 1 || deviceHeight < 1) return false;
  TImageExt device;
  if (!ReadFramePixels(deviceWidth, deviceHeight, device)) return false;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from = device.Pixels() + static_cast<std::size_t>(y) * deviceHeight / height * device.RowBytes();
    std::uint8_t* to = image.Pixels() + static_cast<std::size_t>(y) * image.RowBytes();
    for (int x = 0; x < width; ++x) std::memcpy(to + 3 * x, from + 3 * (static_cast<std::size_t>(x) * deviceWidth / width), 3);
  }
  return true;
}

}  // namespace

bool CapturePreview(TImageExt& image) {
  image.Clear();
  if (Graphics == nullptr || Renderer == nullptr || !Graphics->Created) return false;
  TGraphics& g = *Graphics;
  if (!image.AllocateFilled(g.Width, g.Height, 0, 3)) return false;
  TFrameClient* client = Renderer->FrameClient();
  if (client) client->ShowInterface(false);
  // The picture has the surface's size in interface pixels whatever the
  // display's scale: on a high-density display its frame is drawn at one
  // framebuffer pixel per interface pixel, into the framebuffer's corner.
  const bool scaledDown = g.PixelRatio() < 1.0;
  if (!scaledDown) g.OnePixelPerPixel = 1;
  Renderer->RenderFrame(g);
  const bool read = g.MakeCurrent() && (scaledDown ? ReadStretched(g, g.Width, g.Height, image)
                                                   : ReadFramePixels(g.Width, g.Height, image));
  g.OnePixelPerPixel = 0;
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
