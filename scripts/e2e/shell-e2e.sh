#!/usr/bin/env bash
# End-to-end check of the desktop program's shell, as a user meets it:
# starts `quintrel` on a private X server (Xvfb, no window manager), presses
# keys with xdotool and checks the window's geometry, screenshots and the
# clipboard. The program starts in the full-window layout; F10 gives the
# 850 x 500 rounded window and F10 again the full window; Ctrl+K copies the
# camera line; Escape ends the program.
#
#   scripts/e2e/shell-e2e.sh path/to/quintrel [work-folder]
#
# Screenshots and the program's output stay in the work folder (a new
# temporary folder by default) for a look after a failure.
set -euo pipefail

program=${1:?usage: shell-e2e.sh path/to/quintrel [work-folder]}
program=$(readlink -f "$program")

# Run again inside a private X server on a free display number (black root
# window, so that what the program leaves undrawn reads as black).
if [ -z "${QUINTREL_E2E_DISPLAY_READY:-}" ]; then
  exec env QUINTREL_E2E_DISPLAY_READY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -br -nolisten tcp" "$0" "$@"
fi

work=${2:-$(mktemp -d -t quintrel-e2e.XXXXXX)}
mkdir -p "$work"
screen_width=1280
screen_height=1024
source "$(dirname "$0")/common.sh"

# The program writes its per-user files under the documents folder: keep
# them in the work folder.
export HOME="$work/home"
mkdir -p "$HOME"
export QUINTREL_SETTINGS="$work/no-settings.ini"

# QUINTREL_E2E_PRELOAD: libraries to preload into the program only (the test
# suite keeps Mesa's driver mapped for the leak check at exit).
LD_PRELOAD="${QUINTREL_E2E_PRELOAD:-}" "$program" >"$work/quintrel.out" 2>&1 &
pid=$!
cleanup() {
  if kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# The window, once visible. Start-up under a sanitizer build can take a while.
window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --onlyvisible --name '^Quintrel' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "FAIL: no Quintrel window appeared" >&2
  cat "$work/quintrel.out" >&2
  exit 1
fi

# geometry WINDOW -> "x y width height"
geometry() {
  local x y w h
  eval "$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/\1=/p')"
  echo "$X $Y $WIDTH $HEIGHT"
}

# Waits until the window has the size; gives up after about 30 s.
wait_for_size() {
  local want_w=$1 want_h=$2 g
  for _ in $(seq 1 300); do
    read -r _ _ gw gh <<<"$(geometry "$window")"
    [ "$gw" = "$want_w" ] && [ "$gh" = "$want_h" ] && return 0
    sleep 0.1
  done
  return 1
}

# Keys reach the window that has the X input focus, and only with the
# pointer over it (there is no window manager to give it the focus).
press() {
  read -r wx wy ww wh <<<"$(geometry "$window")"
  xdotool mousemove $((wx + ww / 2)) $((wy + wh / 2))
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers "$1"
}

# The colour of one screen pixel as "r,g,b" (0 to 255).
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# How many different colours a region shows (a drawn scene has thousands,
# an empty or single-colour window a handful).
colours_in() {
  convert "$1" -crop "$2" +repage -format "%k" info:
}

# The share (0 to 1) of a region's pixels that are pure black: what the
# program has not drawn yet on the black root window.
black_share() {
  convert "$1" -crop "$2" +repage -fill white +opaque black -negate -format "%[fx:mean]" info:
}

# Takes screenshots until the region is drawn (almost no black left), then
# keeps the last one as NAME.png; gives up after about 60 s (a sanitizer
# build draws slowly).
shoot_when_drawn() {
  local name=$1 region=$2 share=1
  for _ in $(seq 1 120); do
    import -window root "$work/$name.png"
    share=$(black_share "$work/$name.png" "$region")
    awk -v s="$share" 'BEGIN { exit !(s < 0.05) }' && return 0
    sleep 0.5
  done
  fail "$name: the window was not drawn ($share of it still black)"
  return 1
}

# 1. Start-up ends in the full-window layout, covering the screen, drawn.
if ! wait_for_size $screen_width $screen_height; then
  fail "the window did not start full-window: $(geometry "$window")"
fi
if shoot_when_drawn full-start "${screen_width}x${screen_height}+0+0"; then
  colours=$(colours_in "$work/full-start.png" "${screen_width}x${screen_height}+0+0")
  [ "$colours" -gt 200 ] || fail "the full window shows only $colours colours (no scene drawn?)"
fi

# 2. F10: the framed 850 x 500 window, centred, with rounded corners.
press F10
if wait_for_size 850 500; then
  read -r fx fy _ _ <<<"$(geometry "$window")"
  [ "$fx" = $(((screen_width - 850) / 2)) ] && [ "$fy" = $(((screen_height - 500) / 2)) ] ||
    fail "the framed window is not centred: at $fx,$fy"
  # The rounded outline: the window's own corner pixel is cut away, so the
  # (black) root window shows there once the server has applied the shape.
  corner=""
  for _ in $(seq 1 60); do
    import -window root "$work/framed.png"
    corner=$(pixel "$work/framed.png" $((fx + 1)) $((fy + 1)))
    [ "$corner" = "0,0,0" ] && break
    sleep 0.5
  done
  [ "$corner" = "0,0,0" ] || fail "the framed window's corner is not cut away (pixel $corner)"
  # The view in the middle is drawn, and the full window's picture is gone
  # around the framed one.
  if shoot_when_drawn framed "796x408+$((fx + 26))+$((fy + 71))"; then
    colours=$(colours_in "$work/framed.png" "796x408+$((fx + 26))+$((fy + 71))")
    [ "$colours" -gt 200 ] || fail "the framed window's view shows only $colours colours"
    outside=$(black_share "$work/framed.png" "${screen_width}x$((fy - 1))+0+0")
    awk -v s="$outside" 'BEGIN { exit !(s > 0.99) }' || fail "the screen above the framed window is not empty"
  fi
else
  fail "F10 did not give the 850 x 500 window: $(geometry "$window")"
fi

# 3. F10 again: back to the full window.
press F10
if wait_for_size $screen_width $screen_height; then
  shoot_when_drawn full-again "${screen_width}x${screen_height}+0+0" || true
else
  fail "the second F10 did not restore the full window"
fi

# 4. Ctrl+K: the camera line, as it reads right after start-up.
press ctrl+k
expected="CAM.X=0.000,CAM.Y=0.000,CAM.ZOOM=7.890,CAM.ANGLE=-48.697,CAM.CZ=4.600"
clipboard=""
for _ in $(seq 1 50); do
  clipboard=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ -n "$clipboard" ] && break
  sleep 0.1
done
[ "$clipboard" = "$expected" ] || fail "Ctrl+K copied '$clipboard', expected '$expected'"

# 5. Escape ends the program, cleanly.
press Escape
expect_clean_exit
finish "shell end-to-end checks passed"
