// The lines of the diagnostics overlay (Ctrl+Shift+K): frame rate and
// times, the last regeneration and display-list rebuild, what the scene's
// lists hold, and the OpenGL implementation, captions in the interface
// language.
#pragma once

#include <string>
#include <vector>

namespace quintrel {

class TFrameStats;

// `regenerationSeconds`: the building's last regeneration.
std::vector<std::string> DiagnosticsLines(const TFrameStats& stats, double regenerationSeconds);

}  // namespace quintrel
