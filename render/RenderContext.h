// The drawing surface the renderer draws into: the desktop window's context
// or an offscreen one. The frame routine only asks it to become current, to
// present the finished frame and for its size; everything else about the
// platform stays behind this interface.
#pragma once

namespace quintrel {

class TRenderContext {
 public:
  virtual ~TRenderContext() = default;

  // Makes the context (and its framebuffer) current on this thread. A
  // context that is already current, as inside a Qt widget's paintGL, just
  // returns true. False when the context is gone or cannot be bound.
  virtual bool MakeCurrent() = 0;

  // Shows the frame just drawn: a buffer swap for a window of our own,
  // nothing for an offscreen surface or a widget that swaps by itself.
  virtual void Present() = 0;

  // The size of the framebuffer in pixels.
  virtual int SurfaceWidth() const = 0;
  virtual int SurfaceHeight() const = 0;

  // Framebuffer pixels per interface pixel: 1 on a plain screen, the
  // display's scale (1.25, 1.5, 2, ...) on a high-density one. The program
  // lays out, draws and hit-tests in interface pixels; only the viewports
  // and the read-back of the frame are in framebuffer pixels.
  virtual double PixelRatio() const { return 1.0; }
};

// Framebuffer pixels for a length or position in interface pixels, rounded
// as Qt sizes a widget's framebuffer.
inline int DevicePixels(int interfacePixels, double ratio) {
  const double device = interfacePixels * ratio;
  return static_cast<int>(device < 0 ? device - 0.5 : device + 0.5);
}

}  // namespace quintrel
