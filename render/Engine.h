// TEngine: the small scene engine that holds the diagnostics switch and owns
// the renderer's lifetime. One instance, `Engine`, created early at start-up
// and destroyed last.
#pragma once

#include <cstdint>

namespace quintrel {

class TEngine {
 public:
  TEngine() = default;
  // Destroys `Renderer` (and with it the camera, textures and fonts).
  ~TEngine();
  TEngine(const TEngine&) = delete;
  TEngine& operator=(const TEngine&) = delete;

  // 1 while the design tool's overlay shows numeric diagnostics.
  std::uint8_t Diagnostics = 0;
};

extern TEngine* Engine;

}  // namespace quintrel
