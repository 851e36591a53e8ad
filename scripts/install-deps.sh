#!/usr/bin/env bash
# Installs the Debian 12 packages Quintrel needs to build, test and run.
# Idempotent: packages already present are left alone; nothing is downloaded
# from anywhere but the system's package sources.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6opengl6-dev libgl-dev libglu1-mesa-dev libegl-dev libgl1-mesa-dri
  libfreeimage-dev libjpeg62-turbo-dev libcurl4-openssl-dev
  # libtiff, which FreeImage reads TIFF photos with: its messages are routed
  # away from standard error
  libtiff-dev
  nlohmann-json3-dev libcli11-dev libtinygltf-dev libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core libfreetype-dev
  xvfb xauth
  xdotool xclip imagemagick
  # the window under Wayland: Qt's platform plugin, and a compositor for
  # the end-to-end check
  qt6-wayland weston
  libcpp-httplib-dev
  # packaging and its validators: CPack's Debian package with dpkg-shlibdeps,
  # lintian, the desktop entry, AppStream data, MIME database, manuals and
  # the scalable icons (rsvg-convert draws them to compare with the PNGs)
  dpkg-dev file lintian desktop-file-utils appstream shared-mime-info libfile-mimeinfo-perl xdg-utils man-db
  librsvg2-bin
  # the shade report's polygon clipping
  libpolyclipping-dev
  libeigen3-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
