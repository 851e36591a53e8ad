#!/usr/bin/env bash
# Builds the release configuration, makes the Debian package with CPack (its
# library dependencies found by dpkg-shlibdeps), checks it with lintian and
# prints the package's path as the last line:
#
#   scripts/package.sh    ->  /…/build/package/quintrel_<version>_amd64.deb
#
# Everything else goes to standard error, so `deb=$(scripts/package.sh)` works.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/package

scripts/install-deps.sh >&2
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# Debian's hardening flags (fortified functions, relro and bind-now, stack
# protector), without -g: the package carries no debugging information.
flag() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1" | sed -E 's/(^| )-g( |$)/ /'; }
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTREL_TESTS=OFF -DQUINTREL_BENCH=OFF \
  "-DCMAKE_C_FLAGS=$(flag CPPFLAGS) $(flag CFLAGS)" "-DCMAKE_CXX_FLAGS=$(flag CPPFLAGS) $(flag CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(flag LDFLAGS)" "${launcher[@]}" >&2
cmake --build "$build" >&2

rm -f "$build"/quintrel_*.deb
(cd "$build" && cpack -G DEB) >&2
deb=$(find "$build" -maxdepth 1 -name 'quintrel_*.deb' | head -n 1)
if [ -z "$deb" ]; then
  echo "package.sh: cpack made no package" >&2
  exit 1
fi
tests/packaging/check-package.sh "$build" "$build/lintian" "$deb" >&2
echo "$(pwd)/$deb"
