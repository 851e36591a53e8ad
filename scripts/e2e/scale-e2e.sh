#!/usr/bin/env bash
# End-to-end check of the desktop program on a high-density display and
# under Wayland: the window comes up filled to its far corner, a click on
# the start panel's "Accept" and one on the main menu's "Dimensions" button
# (at their places in interface pixels, times the display scale) do what
# they should, and Escape ends the program cleanly.
#
#   scripts/e2e/scale-e2e.sh path/to/quintrel x11 SCALE [work-folder]
#       on a private 2560 x 1600 X server (Xvfb), with QT_SCALE_FACTOR=SCALE
#   scripts/e2e/scale-e2e.sh path/to/quintrel wayland [1] [work-folder]
#       natively under Weston, a Wayland compositor without a desktop. Its
#       headless back end has no input devices, so Weston draws its output
#       into a window of the private X server instead, and xdotool's
#       pointer and keys reach the program through Weston's Wayland seat.
#
# The screenshots (scale-PLATFORM-SCALE*.png) and the program's output stay
# in the work folder (a new temporary folder by default).
set -euo pipefail

program=${1:?usage: scale-e2e.sh path/to/quintrel x11|wayland [SCALE] [work-folder]}
platform=${2:?usage: scale-e2e.sh path/to/quintrel x11|wayland [SCALE] [work-folder]}
scale=${3:-1}
program=$(readlink -f "$program")
case "$platform" in x11 | wayland) ;; *) echo "unknown platform '$platform'" >&2; exit 2 ;; esac

screen_width=2560
screen_height=1600
if [ -z "${QUINTREL_E2E_DISPLAY_READY:-}" ]; then
  exec env QUINTREL_E2E_DISPLAY_READY=1 xvfb-run -a -s "-screen 0 ${screen_width}x${screen_height}x24 -br -nolisten tcp" \
    "$0" "$@"
fi

work=${4:-$(mktemp -d -t quintrel-scale-e2e.XXXXXX)}
mkdir -p "$work"
shots="$work/scale-$platform-$scale"
source "$(dirname "$0")/common.sh"

export HOME="$work/home"
mkdir -p "$HOME"
export QUINTREL_SETTINGS="$work/no-settings.ini"

pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
}
trap cleanup EXIT

# Weston's output (Wayland) and the desktop shell's panel above the window.
output_width=1280
output_height=1024
panel_height=32

if [ "$platform" = wayland ]; then
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  socket=quintrel-e2e
  weston --backend=x11-backend.so --use-pixman --width=$output_width --height=$output_height \
    --socket=$socket >"$work/weston.out" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
  done
  [ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "FAIL: Weston did not start" >&2; cat "$work/weston.out" >&2; exit 1; }
  # The program sees no X server at all: Qt must take its Wayland plugin.
  env -u DISPLAY WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland LD_PRELOAD="${QUINTREL_E2E_PRELOAD:-}" \
    "$program" >"$work/quintrel.out" 2>&1 &
  pid=$!
else
  QT_SCALE_FACTOR=$scale LD_PRELOAD="${QUINTREL_E2E_PRELOAD:-}" "$program" >"$work/quintrel.out" 2>&1 &
  pid=$!
fi
pids+=($pid)

# The X window that shows the program: its own under X11, Weston's output
# under Wayland.
# (xdotool's search does not see the name of Weston's window; xwininfo does.)
find_window() {
  if [ "$platform" = wayland ]; then
    xwininfo -root -tree 2>/dev/null | awk '/"Weston Compositor/ { print $1; exit }'
  else
    xdotool search --onlyvisible --name '^Quintrel' 2>/dev/null | head -n 1
  fi
}
window=""
for _ in $(seq 1 300); do
  window=$(find_window || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window appeared" >&2; cat "$work/quintrel.out" >&2; exit 1; }
if [ "$platform" = wayland ] && xdotool search --name '^Quintrel' >/dev/null 2>&1; then
  fail "the program opened an X window under Wayland"
fi

# The program's client area once it is in the full-window layout: corner
# in screen pixels, size in interface pixels.
if [ "$platform" = wayland ]; then
  origin_x=0
  origin_y=$panel_height
  client_width=$output_width
  client_height=$((output_height - panel_height))
  area="${output_width}x$((output_height - panel_height))+0+$panel_height"
else
  origin_x=0
  origin_y=0
  client_width=$(awk -v w=$screen_width -v s="$scale" 'BEGIN { printf "%d", w / s }')
  client_height=$(awk -v h=$screen_height -v s="$scale" 'BEGIN { printf "%d", h / s }')
  area="${screen_width}x${screen_height}+0+0"
fi
ratio=$([ "$platform" = wayland ] && echo 1 || echo "$scale")

# Screen pixel of an interface pixel of the client area.
screen_x() { awk -v o=$origin_x -v x="$1" -v r="$ratio" 'BEGIN { printf "%d", o + (x + 0.5) * r }'; }
screen_y() { awk -v o=$origin_y -v y="$1" -v r="$ratio" 'BEGIN { printf "%d", o + (y + 0.5) * r }'; }
# A region "WxH+X+Y" in screen pixels from one in interface pixels.
region() {
  awk -v x="$1" -v y="$2" -v w="$3" -v h="$4" -v ox=$origin_x -v oy=$origin_y -v r="$ratio" \
    'BEGIN { printf "%dx%d+%d+%d", w * r, h * r, ox + x * r, oy + y * r }'
}

colours_in() { convert "$1" -crop "$2" +repage -format "%k" info:; }
black_share() { convert "$1" -crop "$2" +repage -fill white +opaque black -negate -format "%[fx:mean]" info:; }
# The share (0 to 1) of a region's pixels that differ between two shots.
changed_share() {
  local a b
  a=$(mktemp --suffix=.png)
  b=$(mktemp --suffix=.png)
  convert "$1" -crop "$3" +repage "$a"
  convert "$2" -crop "$3" +repage "$b"
  compare -metric AE -fuzz 3% "$a" "$b" null: 2>&1 |
    awk -v g="$3" '{ split(g, s, /[x+]/); printf "%f", $1 / (s[1] * s[2]) }' || true
  rm -f "$a" "$b"
}

# Takes screenshots until the region is drawn and stays as it is (the
# program draws slowly under a sanitizer), keeping the last as NAME.png.
shoot_settled() {
  local name=$1 previous="" share=1
  for _ in $(seq 1 120); do
    import -window root "$shots-$name.png"
    share=$(black_share "$shots-$name.png" "$area")
    if awk -v s="$share" 'BEGIN { exit !(s < 0.05) }'; then
      if [ -n "$previous" ] && awk -v c="$(changed_share "$previous" "$shots-$name.png" "$area")" 'BEGIN { exit !(c < 0.002) }'; then
        rm -f "$previous"
        return 0
      fi
      [ -n "$previous" ] && rm -f "$previous"
      previous="$shots-$name.previous.png"
      cp "$shots-$name.png" "$previous"
    fi
    sleep 1
  done
  rm -f "$previous"
  fail "$name: the window was not drawn and settled ($share of it black)"
  return 1
}

click() {
  xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")"
  sleep 0.3
  xdotool click 1
}

# 1. Up in the full-window layout, drawn to its far corner.
if [ "$platform" = x11 ]; then
  # At a fractional scale the screen is a fractional number of interface
  # pixels: Qt rounds it, and the window may reach one pixel past the edge.
  covers() { [ "$WIDTH" -ge $screen_width ] && [ "$WIDTH" -le $((screen_width + 1)) ] &&
    [ "$HEIGHT" -ge $screen_height ] && [ "$HEIGHT" -le $((screen_height + 1)) ]; }
  for _ in $(seq 1 300); do
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    covers && break
    sleep 0.1
  done
  covers || fail "the full window is ${WIDTH}x$HEIGHT, not the screen's ${screen_width}x$screen_height"
fi
xdotool mousemove "$(screen_x $((client_width / 2)))" "$(screen_y $((client_height / 2)))"
xdotool windowfocus --sync "$window" 2>/dev/null || true
shoot_settled start || true
top_right=$(region $((client_width * 3 / 4)) 80 $((client_width / 4 - 200)) 120)
colours=$(colours_in "$shots-start.png" "$top_right")
[ "$colours" -gt 200 ] || fail "the view's top right shows only $colours colours (not drawn there?)"

# 2. "Accept" on the start panel (centred in the window) closes it.
click $((client_width / 2 + 240)) $((client_height / 2 + 221))
shoot_settled accepted || true
middle=$(region $((client_width / 2 - 200)) $((client_height / 2 - 150)) 400 300)
share=$(changed_share "$shots-start.png" "$shots-accepted.png" "$middle")
awk -v s="$share" 'BEGIN { exit !(s > 0.2) }' || fail "Accept did not close the start panel ($share of it changed)"

# 3. The main menu's "Dimensions" button (right column) opens its page
#    below the view's middle.
click $((client_width - 70)) 193
shoot_settled dimensions || true
page=$(region $((client_width / 2)) $((client_height - 200)) $((client_width / 2 - 200)) 150)
share=$(changed_share "$shots-accepted.png" "$shots-dimensions.png" "$page")
awk -v s="$share" 'BEGIN { exit !(s > 0.2) }' || fail "Dimensions opened no page ($share of its place changed)"

# 4. Escape ends the program, cleanly.
xdotool key Escape
expect_clean_exit
finish "scale end-to-end checks passed ($platform, scale $scale)"
