#!/usr/bin/env bash
# Draws the program's screenshots with `quintrel-tool render --ui` (the whole
# window as the program shows it, English interface):
#   - docs/screenshot.png, the README's, reduced to 256 colours to stay small;
#   - build/screenshots/start.png and design-link.png, AppStream's, to be
#     published at the addresses example.brondel.Quintrel.metainfo.xml names.
#
#   packaging/make-screenshots.sh [path/to/quintrel-tool]
#
# Without a path it builds the tool in the release configuration (build/release).
set -euo pipefail
cd "$(dirname "$0")/.."

tool=${1:-}
if [ -z "$tool" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTREL_TESTS=OFF -DQUINTREL_BENCH=OFF >/dev/null
  cmake --build build/release --target quintrel-tool
  tool=build/release/tools/quintrel-tool/quintrel-tool
fi
link=W4,W=600,L=550,CIEN=1

mkdir -p build/screenshots
"$tool" render --ui --language EN --size 1280x720 build/screenshots/start.png
"$tool" render --ui --language EN --size 1280x720 --link "$link" build/screenshots/design-link.png
"$tool" render --ui --language EN --size 960x540 --link "$link" build/screenshots/readme.png
convert build/screenshots/readme.png -dither FloydSteinberg -colors 256 PNG8:docs/screenshot.png
ls -l build/screenshots/start.png build/screenshots/design-link.png docs/screenshot.png
