// An OpenGL context without any window: Mesa's surfaceless EGL platform with
// a legacy (compatibility profile) context drawing into a framebuffer object
// of any size. Used by the command-line tool, the tests and the benchmarks.
#pragma once

#include <memory>
#include <string>

#include "render/RenderContext.h"

namespace quintrel {

class TOffscreenContext : public TRenderContext {
 public:
  // A context drawing into a width x height colour (RGBA, 8 bits each) and
  // depth (24 bits) framebuffer, made current. Null, with the reason in
  // `error`, when EGL or the driver cannot provide one.
  static std::unique_ptr<TOffscreenContext> Create(int width, int height, std::string& error);

  ~TOffscreenContext() override;
  TOffscreenContext(const TOffscreenContext&) = delete;
  TOffscreenContext& operator=(const TOffscreenContext&) = delete;

  bool MakeCurrent() override;
  // Finishes the drawing so that the pixels can be read back.
  void Present() override;
  int SurfaceWidth() const override { return width_; }
  int SurfaceHeight() const override { return height_; }
  double PixelRatio() const override { return ratio_; }

  // The display scale the framebuffer stands for (see TRenderContext); the
  // caller sizes the framebuffer to match.
  void SetPixelRatio(double ratio) { ratio_ = ratio; }

  // Gives the framebuffer a new size; the context, and with it every
  // texture and display list, stays. False (size unchanged) when the
  // driver refuses the size.
  bool Resize(int width, int height);

 private:
  struct TPlatform;
  explicit TOffscreenContext(std::unique_ptr<TPlatform> platform);

  std::unique_ptr<TPlatform> platform_;
  int width_ = 0;
  int height_ = 0;
  double ratio_ = 1.0;
};

}  // namespace quintrel
