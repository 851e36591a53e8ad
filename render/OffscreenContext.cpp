// The offscreen context: every EGL call of the program is in this file.
// Mesa's surfaceless platform needs no display server; the context draws
// into a framebuffer object, so the surface can have any size the driver
// allows and can be resized without losing textures or display lists.
#include "render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>
#include <string_view>

namespace quintrel {

// Holds the EGL handles, the framebuffer object's names and the loaded framebuffer functions; its
// destructor releases them in reverse order of creation.
struct TOffscreenContext::TPlatform {
  EGLDisplay Display = EGL_NO_DISPLAY;
  EGLContext Context = EGL_NO_CONTEXT;
  // A 1 x 1 pbuffer only when the driver cannot bind a context without one.
  EGLSurface Surface = EGL_NO_SURFACE;
  GLuint Framebuffer = 0;
  GLuint ColourBuffer = 0;
  GLuint DepthBuffer = 0;

  // Framebuffer objects are core since OpenGL 3.0, beyond what the GL 1.x
  // headers declare, so they are looked up.
  PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
  // All nine are filled by LoadFunctions before any framebuffer work.
  PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC FramebufferRenderbuffer = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;
  PFNGLGENRENDERBUFFERSPROC GenRenderbuffers = nullptr;
  PFNGLDELETERENDERBUFFERSPROC DeleteRenderbuffers = nullptr;
  PFNGLBINDRENDERBUFFERPROC BindRenderbuffer = nullptr;
  PFNGLRENDERBUFFERSTORAGEPROC RenderbufferStorage = nullptr;

  // Surface stays EGL_NO_SURFACE when the display allows surfaceless contexts, so the context is
  // bound with no draw or read surface.
  bool Bind() const { return eglMakeCurrent(Display, Surface, Surface, Context) == EGL_TRUE; }

  bool LoadFunctions() {
    auto load = [](auto& fn, const char* name) {
      // The generic lambda casts to each pointer's own type, so one helper serves all nine.
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(eglGetProcAddress(name));
      return fn != nullptr;
    };
    // The && chain stops at the first missing function, leaving the later pointers null; Create
    // then fails.
    return load(GenFramebuffers, "glGenFramebuffers") && load(DeleteFramebuffers, "glDeleteFramebuffers") &&
           load(BindFramebuffer, "glBindFramebuffer") &&
           load(FramebufferRenderbuffer, "glFramebufferRenderbuffer") &&
           load(CheckFramebufferStatus, "glCheckFramebufferStatus") &&
           load(GenRenderbuffers, "glGenRenderbuffers") && load(DeleteRenderbuffers, "glDeleteRenderbuffers") &&
           load(BindRenderbuffer, "glBindRenderbuffer") && load(RenderbufferStorage, "glRenderbufferStorage");
  }

  // (Re)allocates the colour and depth storage; the context is current.
  bool AllocateFramebuffer(int width, int height) {
    // Names are made once; later calls reuse them and only reallocate storage, so a resize keeps
    // the same framebuffer.
    if (Framebuffer == 0) {
      GenFramebuffers(1, &Framebuffer);
      GenRenderbuffers(1, &ColourBuffer);
      GenRenderbuffers(1, &DepthBuffer);
    }
    // Errors left from earlier calls are drained so the check at the end reports only this
    // allocation's.
    while (glGetError() != GL_NO_ERROR) {
    }
    BindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    BindRenderbuffer(GL_RENDERBUFFER, ColourBuffer);
    // 8 bits per colour channel and a 24-bit depth buffer, matching the configuration Create
    // chooses.
    RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    BindRenderbuffer(GL_RENDERBUFFER, DepthBuffer);
    RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    BindRenderbuffer(GL_RENDERBUFFER, 0);
    FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, ColourBuffer);
    FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, DepthBuffer);
    // Drawing and reading go to the framebuffer object's colour attachment, not to any surface.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // Both a clean error state and a complete framebuffer are required.
    return glGetError() == GL_NO_ERROR && CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }

  ~TPlatform() {
    // Create sets Display back to EGL_NO_DISPLAY when initialisation fails, so nothing is released
    // then.
    if (Display == EGL_NO_DISPLAY) return;
    // Deleting the framebuffer objects needs the context current; if it cannot be bound they are
    // left and only the EGL objects go.
    if (Context != EGL_NO_CONTEXT && Framebuffer != 0 && Bind()) {
      BindFramebuffer(GL_FRAMEBUFFER, 0);
      DeleteFramebuffers(1, &Framebuffer);
      DeleteRenderbuffers(1, &ColourBuffer);
      DeleteRenderbuffers(1, &DepthBuffer);
    }
    // The context is released from the thread before its surface and the context itself are
    // destroyed.
    eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (Surface != EGL_NO_SURFACE) eglDestroySurface(Display, Surface);
    if (Context != EGL_NO_CONTEXT) eglDestroyContext(Display, Context);
    // The display is shared by every context of the process; EGL keeps it
    // initialised, and terminating it here would pull it from under others.
  }
};

namespace {

std::string EglError(const char* what) {
  char code[16];
  // eglGetError reports the calling thread's latest EGL error, printed as four hex digits, e.g.
  // 12291 as 0x3003.
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
  return std::string(what) + " failed (EGL error " + code + ")";
}

// The list is space-separated and matched token by token, so a name that is a prefix of another
// extension does not count.
bool HasExtension(const char* list, std::string_view name) {
  if (list == nullptr) return false;
  std::string_view all(list);
  for (std::size_t start = 0; start < all.size();) {
    std::size_t end = all.find(' ', start);
    if (end == std::string_view::npos) end = all.size();
    if (all.substr(start, end - start) == name) return true;
    // Past the last token end equals the size, so start becomes size + 1 and the loop stops.
    start = end + 1;
  }
  return false;
}

}  // namespace

TOffscreenContext::TOffscreenContext(std::unique_ptr<TPlatform> platform) : platform_(std::move(platform)) {}

TOffscreenContext::~TOffscreenContext() = default;

std::unique_ptr<TOffscreenContext> TOffscreenContext::Create(int width, int height, std::string& error) {
  // Refused before any EGL call is made.
  if (width < 1 || height < 1) {
    error = "the drawing surface must be at least 1 x 1 pixels";
    return nullptr;
  }
  // Queried with no display, EGL returns client extensions; a null result makes HasExtension
  // false.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    error = "EGL has no surfaceless platform (Mesa's EGL_MESA_platform_surfaceless is needed)";
    return nullptr;
  }
  // An extension entry point, so it is looked up at run time.
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay == nullptr) {
    error = "EGL lacks eglGetPlatformDisplayEXT";
    return nullptr;
  }

  auto platform = std::make_unique<TPlatform>();
  platform->Display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (platform->Display == EGL_NO_DISPLAY || !eglInitialize(platform->Display, &major, &minor)) {
    // Reset so that ~TPlatform does nothing for a display that was never initialised.
    platform->Display = EGL_NO_DISPLAY;
    error = EglError("opening the surfaceless EGL display");
    return nullptr;
  }
  // Desktop OpenGL, not OpenGL ES: the renderer relies on display lists and the fixed-function
  // calls.
  if (!eglBindAPI(EGL_OPENGL_API)) {
    error = EglError("choosing desktop OpenGL");
    return nullptr;
  }
  // The pbuffer bit lets the fallback 1 x 1 pbuffer below use this same configuration; the first
  // match is taken.
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                     EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                                     EGL_BLUE_SIZE,    8,               EGL_DEPTH_SIZE,      24,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configCount = 0;
  // The call can succeed with no match, so the count is checked too.
  if (!eglChooseConfig(platform->Display, configAttributes, &config, 1, &configCount) || configCount < 1) {
    error = "no EGL configuration offers desktop OpenGL with 8-bit colour and a 24-bit depth buffer";
    return nullptr;
  }
  // The compatibility profile keeps display lists and fixed-function state, which a core profile
  // drops.
  const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                      EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
  platform->Context = eglCreateContext(platform->Display, config, EGL_NO_CONTEXT, contextAttributes);
  if (platform->Context == EGL_NO_CONTEXT) {
    error = EglError("creating a compatibility-profile OpenGL context");
    return nullptr;
  }
  const char* displayExtensions = eglQueryString(platform->Display, EGL_EXTENSIONS);
  // Without surfaceless contexts a surface must be bound; 1 x 1 is enough since drawing goes to
  // the framebuffer object.
  if (!HasExtension(displayExtensions, "EGL_KHR_surfaceless_context")) {
    const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    platform->Surface = eglCreatePbufferSurface(platform->Display, config, pbufferAttributes);
    if (platform->Surface == EGL_NO_SURFACE) {
      error = EglError("creating a pbuffer");
      return nullptr;
    }
  }
  if (!platform->Bind()) {
    error = EglError("making the OpenGL context current");
    return nullptr;
  }
  // Done after binding, and each failure above returns with platform still owned, so ~TPlatform
  // frees what was made.
  if (!platform->LoadFunctions()) {
    error = "the OpenGL driver has no framebuffer objects";
    return nullptr;
  }
  std::unique_ptr<TOffscreenContext> context(new TOffscreenContext(std::move(platform)));
  // Resize makes the framebuffer storage and attachments for the first time.
  if (!context->Resize(width, height)) {
    error = "the OpenGL driver refuses a " + std::to_string(width) + " x " + std::to_string(height) +
            " framebuffer";
    return nullptr;
  }
  return context;
}

bool TOffscreenContext::MakeCurrent() {
  if (!platform_->Bind()) return false;
  // Drawing is steered to the framebuffer object rather than the pbuffer or no surface.
  platform_->BindFramebuffer(GL_FRAMEBUFFER, platform_->Framebuffer);
  return true;
}

// No window to swap with: glFinish waits until every drawing command has finished, so a following
// read sees the complete frame.
void TOffscreenContext::Present() { glFinish(); }

bool TOffscreenContext::Resize(int width, int height) {
  if (width < 1 || height < 1) return false;
  // An unchanged size needs no OpenGL work.
  if (width == width_ && height == height_) return true;
  if (!platform_->Bind()) return false;
  GLint largest = 0;
  // The driver's largest renderbuffer side: with 16384, a 20000 x 100 request fails before any
  // allocation.
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
  if (width > largest || height > largest) return false;
  if (!platform_->AllocateFramebuffer(width, height)) {
    // Back to the size that worked, if there was one.
    if (width_ > 0) platform_->AllocateFramebuffer(width_, height_);
    return false;
  }
  // Recorded only after the allocation succeeds.
  width_ = width;
  height_ = height;
  return true;
}

}  // namespace quintrel
