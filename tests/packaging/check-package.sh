#!/usr/bin/env bash
# Makes the Debian package of a build with its own CPack configuration and
# runs lintian on it: any error fails, warnings and notes are shown. The test
# suite packs its own (sanitizer, debug) build, compressed with gzip instead
# of xz, which is many times faster and changes nothing lintian looks at;
# scripts/package.sh runs the same check on the release package.
#
#   check-package.sh BUILD_DIR WORK_DIR [DEB]   (DEB: check that package instead)
set -euo pipefail
build=$1 work=$2 deb=${3:-}

for command in cpack lintian dpkg-shlibdeps; do
  if ! command -v "$command" >/dev/null 2>&1; then
    echo "$command is not installed: run scripts/install-deps.sh" >&2
    exit 1
  fi
done

if [ -z "$deb" ]; then
  rm -rf "$work"
  mkdir -p "$work"
  if ! cpack --config "$build/CPackConfig.cmake" -B "$work" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
    >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "cpack failed" >&2
    exit 1
  fi
  deb=$(find "$work" -maxdepth 1 -name '*.deb' | head -n 1)
  [ -n "$deb" ] || { echo "cpack made no package" >&2; exit 1; }
fi

echo "package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
status=0
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" || status=$?
if [ "$status" -ne 0 ]; then
  echo "lintian reports errors (exit status $status)" >&2
  exit 1
fi
echo "lintian: no errors"
