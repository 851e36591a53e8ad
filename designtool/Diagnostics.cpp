// The diagnostics overlay's texts: Polish captions through Translate,
// numbers with a decimal point whatever the locale says.
#include "designtool/Diagnostics.h"

#include <cstdio>

#include "i18n/Localisation.h"
#include "render/FrameStats.h"

namespace quintrel {
namespace {

std::string Milliseconds(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", ms);
  for (char& c : text)
    if (c == ',') c = '.';
  return text;
}

std::string Caption(const char* polish) { return Translate(polish) + ": "; }

}  // namespace

std::vector<std::string> DiagnosticsLines(const TFrameStats& stats, double regenerationSeconds) {
  return {
      Caption("Klatki na sekund\xEA") + std::to_string(stats.FramesPerSecond()), // Klatki na sekundę
      Caption("Czas klatki") + Milliseconds(stats.LastFrameMs()) + ", " + Translate("\x9Crednio") + " " + // średnio
          Milliseconds(stats.MeanFrameMs()),
      Caption("Regeneracja") + Milliseconds(regenerationSeconds * 1000),
      Caption("Przebudowa list") + Milliseconds(stats.LastRebuildMs()),
      Caption("Bry\xB3y") + std::to_string(stats.Solids()) + ", " + Caption("\x8C" "ciany") + // Bryły, Ściany
          std::to_string(stats.Faces()),
      "OpenGL: " + stats.GLRenderer,
      "OpenGL " + stats.GLVersion,
  };
}

}  // namespace quintrel
