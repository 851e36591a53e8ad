#!/usr/bin/env bash
# Seeded GUI soak: drives the sanitizer build of `quintrel` on a private X
# server with random input like a restless user (clicks and drags anywhere
# but on the window's close and minimise controls, wheel turns, the window's
# shortcut keys, typing into the forms that open and closing them, photos
# and project files from a folder of our own test files in the file dialogs)
# and fails on a crash, a sanitizer report, or a program that no longer
# answers (Ctrl+K does not reach the clipboard within 5 s). A clean end
# (status 0) starts the program again and counts as a restart.
#
#   scripts/soak.sh SECONDS [SEED...]
#
# The time is shared out evenly between the seeds (one random seed when none
# is given); each seed drives a fresh program. On a failure the seed and the
# last actions are printed; the same seed replays the same choices (timing
# may make the program answer a little differently). Environment:
#   QUINTREL_SOAK_PROGRAM  the program (default build/test/app/quintrel)
#   QUINTREL_SOAK_WORK     the work folder (default a new temporary one; kept
#                          after a failure, removed after a clean run)
#   QUINTREL_SOAK_PACE     seconds between actions (default 0.05)
#   QUINTREL_SOAK_ANSWER   seconds the camera line may take to reach the
#                          clipboard after Ctrl+K (default 5; stretched by
#                          the load per processor on a busy machine)
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: soak.sh SECONDS [SEED...]}
shift
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=($(( $(date +%s%N) % 1000000 )))
program=$(readlink -f "${QUINTREL_SOAK_PROGRAM:-$root/build/test/app/quintrel}")
build=$(cd "$(dirname "$program")/.." && pwd)
tool=$build/tools/quintrel-tool/quintrel-tool
service=$build/tools/quote-service/quintrel-quote-service
pace=${QUINTREL_SOAK_PACE:-0.05}
answer_seconds=${QUINTREL_SOAK_ANSWER:-5}
work=${QUINTREL_SOAK_WORK:-$(mktemp -d -t quintrel-soak.XXXXXX)}
mkdir -p "$work"
screen_width=1280
screen_height=1024

for needed in Xvfb xdotool xclip convert; do
  command -v $needed >/dev/null || { echo "soak: $needed is missing (scripts/install-deps.sh)" >&2; exit 2; }
done
[ -x "$program" ] || { echo "soak: no program at $program" >&2; exit 2; }
if ! [[ "$(ldd "$program" 2>/dev/null)" == *libasan* ]]; then
  echo "soak: $program is not a sanitizer build (configure with -DQUINTREL_SANITIZE=ON)" >&2
  exit 2
fi

# --- The keys a user may press on the main window: shortcut and weight.
# One line each; a new action needs only a new line here.
read -r -d '' key_table <<'KEYS'
F10 3
ctrl+i 2
ctrl+Up 2
ctrl+d 1
F7 3
ctrl+comma 2
F8 3
ctrl+period 2
shift+F8 2
F5 5
F6 5
F2 4
ctrl+z 3
ctrl+b 3
ctrl+k 2
ctrl+shift+k 2
ctrl+w 3
ctrl+j 3
ctrl+shift+n 2
ctrl+o 2
ctrl+s 2
KEYS

# What a user types into the fields of a form.
texts=(
  "Zofia Łęcka" "jan@example.com" "+48 600 100 200" "ul. Ogrodowa 5" "90-001" "Łódź"
  "450" "600" "-5" "0" "1e308" "9999999999" "3,5" "2.75" "abc" ""
  "<b>&amp;%s%n</b>" "Żółć gęślą jaźń" "ÄÖÜ ß éèê" "'; DROP TABLE x; --"
  "$(printf 'x%.0s' $(seq 1 200))"
)

# --- Random numbers: our own generator, so a seed gives the same choices
# whatever the shell version. rand N sets R to 0 .. N-1.
rng=1
rand() {
  # A window that is gone measures 0 x 0; no choice then (bash would end
  # the soak on a division by zero and report it as passed).
  if [ "$1" -le 0 ]; then R=0; return; fi
  rng=$(( (rng * 6364136223846793005 + 1442695040888963407) & 0x7FFFFFFFFFFFFFFF ))
  R=$(( (rng >> 17) % $1 ))
}

# --- Logging of actions: every action to the log, the last ones on a failure.
actions=0
last_escape=0
log_action() {
  actions=$((actions + 1))
  # An Escape meant for a form that closed a moment before reaches the main
  # window, which ends the program, as it would for a user pressing twice.
  case "$*" in *Escape*) last_escape=1 ;; check:*) ;; *) last_escape=0 ;; esac
  printf '%6d %8s %s\n' "$actions" "$(date +%s.%N | cut -c1-14)" "$*" >>"$session/actions.log"
}

# --- Files the dialogs are given: pictures of every kind the photo dialog
# may meet, and project files good and damaged.
make_files() {
  local files=$work/files
  [ -f "$files/.ready" ] && return 0
  mkdir -p "$files"
  convert -size 1600x1200 gradient:orange-navy -fill white -draw "circle 800,600 800,900" "$files/landscape.jpg"
  convert -size 600x900 plasma:fractal -seed 7 "$files/portrait.jpg" 2>/dev/null ||
    convert -size 600x900 gradient:green-white "$files/portrait.jpg"
  convert -size 320x240 gradient:red-blue -interlace Plane "$files/progressive.jpg"
  convert -size 400x300 gradient:white-black -colorspace Gray "$files/grey.jpg"
  convert -size 1x1 xc:red "$files/one-pixel.jpg"
  convert -size 256x256 gradient:none-blue "$files/transparent.png"
  convert -size 300x200 gradient:yellow-purple -colors 16 "$files/palette.png"
  convert -size 4000x3000 gradient:skyblue-darkgreen "$files/large.jpg"
  convert -size 300x200 gradient:gray-white "$files/picture.bmp"
  convert -size 300x200 gradient:gray-white "$files/picture.tif"
  head -c 3000 "$files/landscape.jpg" >"$files/truncated.jpg"
  # Noise from a fixed seed: a replay meets the same files.
  noise() { LC_ALL=C awk -v n="$1" 'BEGIN { srand(7); for (i = 0; i < n; i++) printf "%c", int(rand() * 256) }'; }
  noise 2000 >"$files/noise.jpg"
  printf 'not a picture\n' >"$files/text.jpg"
  : >"$files/empty.jpg"
  if [ -x "$tool" ]; then
    "$tool" project write "$files/w4.quintrel" --link "W4,W=450,L=600,D=2,R=1" >/dev/null 2>&1
    "$tool" project write "$files/m6.quintrel" --link "M6,W=900,L=1800,KD=3,CIEN=1" >/dev/null 2>&1
    "$tool" project write "$files/start.quintrel" >/dev/null 2>&1
    [ -f "$files/w4.quintrel" ] && head -c 200 "$files/w4.quintrel" >"$files/cut.quintrel"
  fi
  noise 500 >"$files/noise.quintrel"
  touch "$files/.ready"
}
pictures=()
projects=()
collect_files() {
  pictures=("$work"/files/*.jpg "$work"/files/*.png "$work"/files/*.bmp "$work"/files/*.tif)
  projects=("$work"/files/*.quintrel)
}

# --- The X server, the quote service and the program of one session.
xvfb_pid=""
service_pid=""
pid=""
window=""
start_xvfb() {
  local n
  for n in $(seq 90 140); do
    [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] && continue
    Xvfb :$n -screen 0 ${screen_width}x${screen_height}x24 -nolisten tcp -br >"$session/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
      kill -0 $xvfb_pid 2>/dev/null || break
      if DISPLAY=:$n xdotool getdisplaygeometry >/dev/null 2>&1; then
        export DISPLAY=:$n
        return 0
      fi
      sleep 0.05
    done
    kill $xvfb_pid 2>/dev/null
    wait $xvfb_pid 2>/dev/null
  done
  echo "soak: no free display from :90 to :140" >&2
  return 1
}

start_service() {
  [ -x "$service" ] || return 0
  "$service" --store "$session/requests" >"$session/service.log" 2>&1 &
  service_pid=$!
  for _ in $(seq 1 100); do
    local url
    url=$(sed -n 's/^listening on \(http:[^ ]*\)$/\1/p' "$session/service.log" | head -n 1)
    if [ -n "$url" ]; then
      printf 'quote_url = %squote\nquote_timeout = 3\n' "$url" >"$session/settings.ini"
      return 0
    fi
    sleep 0.05
  done
}

start_program() {
  # Per-user files, settings, web addresses and the sanitizers' reports
  # stay in the session folder.
  HOME=$session/home XDG_CONFIG_HOME=$session/home/.config XDG_RUNTIME_DIR=$session/runtime \
    QUINTREL_SETTINGS=$session/settings.ini \
    PATH="$session/bin:$PATH" BROWSER="$session/bin/xdg-open" \
    ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:log_path=$session/sanitizer" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$session/sanitizer" \
    "$program" >>"$session/quintrel.out" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 1 600); do
    window=$(xdotool search --onlyvisible --name '^Quintrel , ' 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    kill -0 $pid 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

stop_session() {
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && { kill "$pid"; wait "$pid" 2>/dev/null; }
  [ -n "$service_pid" ] && { kill "$service_pid" 2>/dev/null; wait "$service_pid" 2>/dev/null; }
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
  pid="" service_pid="" xvfb_pid=""
}
trap 'stop_session' EXIT

resident_kb() { awk '/^VmRSS:/ { print $2 }' /proc/"$pid"/status 2>/dev/null || echo 0; }

# --- Windows. The main window is known by its id; every other visible
# window with a name is a form, a message box or a file dialog.
geometry() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  gx=${X:-0} gy=${Y:-0} gw=${WIDTH:-0} gh=${HEIGHT:-0}
}
open_dialogs() {
  dialogs=()
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$id" = "$window" ] && continue
    geometry "$id"
    [ "$gw" -gt 20 ] && [ "$gh" -gt 20 ] && dialogs+=("$id")
  done
}
focus() {
  geometry "$1"
  xdotool mousemove $((gx + gw / 2)) $((gy + gh / 2)) 2>/dev/null
  xdotool windowfocus --sync "$1" 2>/dev/null
}

# --- Failures.
failure=""
fail() {
  failure="$*"
  {
    echo "FAIL (seed $seed): $failure"
    echo "last actions (replay with: scripts/soak.sh $seconds $seed):"
    tail -n 40 "$session/actions.log" 2>/dev/null
    for report in "$session"/sanitizer.*; do
      [ -f "$report" ] && { echo "--- $report"; head -n 80 "$report"; }
    done
    [ -f "$session/stuck.txt" ] && { echo "--- the program's threads"; head -n 60 "$session/stuck.txt"; }
    echo "--- program output (last lines)"
    tail -n 20 "$session/quintrel.out" 2>/dev/null
    echo "--- session folder: $session"
  } >&2
  import -window root "$session/failure.png" 2>/dev/null
}
sanitizer_report() { compgen -G "$session/sanitizer.*" >/dev/null; }

# Ends with the program gone: a clean end (status 0, no report) after an
# Escape the soak pressed is no failure, anything else is.
check_alive() {
  kill -0 "$pid" 2>/dev/null && ! sanitizer_report && return 0
  sleep 1
  local status=0
  kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || status=$?
  if sanitizer_report; then
    fail "sanitizer report (program status $status)"
  elif [ "$status" -ne 0 ]; then
    fail "the program ended with status $status"
  else
    # A clean end (status 0, no report) is what a user may ask for: Escape
    # on the main window, the start panel's "Close", a form's answer. It is
    # no failure; the program starts again and the end is counted.
    # The program may take seconds to end (the sanitizers' checks at exit),
    # so the action that ended it need not be the last: the last three are
    # named.
    local cause="after Escape"
    [ "$expect_exit" = 1 ] || [ "$last_escape" = 1 ] ||
      cause="after: $(tail -n 3 "$session/actions.log" | cut -c23- | paste -sd ';' | sed 's/;/; /g')"
    expect_exit=0
    log_action "program ended cleanly $cause; starting it again"
    restarts=$((restarts + 1))
    start_program || { fail "the program did not start again"; return 1; }
    accept_start_panel
    return 0
  fi
  return 1
}

# Ctrl+K on the main window must put the camera line on the clipboard.
# answers_within SECONDS: whether it does within that time; the line is left
# in `line`.
answers_within() {
  local marker="soak-check-$actions"
  line=""
  printf '%s' "$marker" | xclip -selection clipboard -i 2>/dev/null
  focus "$window"
  xdotool key --clearmodifiers ctrl+k 2>/dev/null
  local deadline=$((SECONDS + $1))
  while [ $SECONDS -le $deadline ]; do
    line=$(timeout 2 xclip -o -selection clipboard 2>/dev/null)
    case "$line" in CAM.X=*) return 0 ;; esac
    sleep 0.1
  done
  return 1
}
# On a machine shared with more runnable work than it has processors the
# program gets its share of a processor only: the deadline stretches by the
# load per processor, so that a slow machine is not taken for a program
# that no longer answers.
answer_deadline() {
  awk -v base="$answer_seconds" -v cpus="$(nproc)" '{ f = $1 / cpus; if (f < 1) f = 1; printf "%d", base * f + 0.5 }' /proc/loadavg
}
checks=0
check_answers() {
  local allowed line
  allowed=$(answer_deadline)
  answers_within "$allowed"
  checks=$((checks + 1))
  log_action "check: Ctrl+K gave '$line'"
  case "$line" in
    CAM.X=*) return 0 ;;
  esac
  # A program that has ended is check_alive's to judge.
  kill -0 "$pid" 2>/dev/null || return 0
  # A dialog may have opened just before the key; give it one more go.
  open_dialogs
  [ ${#dialogs[@]} -gt 0 ] && return 0
  describe_stuck_program
  fail "the program no longer answers: Ctrl+K gave '$line' within $allowed s ($(cat "$session/stuck.txt" | head -n 1))"
  return 1
}

# What a program that does not answer is doing: its state and processor
# time beside the machine's load, and every thread's stack.
describe_stuck_program() {
  local stat
  stat=$(cat /proc/"$pid"/stat 2>/dev/null)
  {
    echo "state $(echo "$stat" | awk '{ print $3 }'), processor time $(echo "$stat" | awk '{ printf "%.1f s", ($14 + $15) / 100 }'), load $(cut -d' ' -f1-3 /proc/loadavg)"
    if command -v gdb >/dev/null; then
      timeout 60 gdb -batch -p "$pid" -ex "thread apply all bt 25" 2>/dev/null | grep -E '^(Thread|#)'
    fi
  } >"$session/stuck.txt"
}

# Every session begins past the start panel: the photo and quote actions
# wait for it, and its other button ("Close") ends the program as the
# window's close control does. Its "Accept" stands right of and below the
# middle of the full window. The window shows (at its framed size) while
# the program still loads: a click then lands on the loading picture, and
# the maximised window has it elsewhere. So the click waits until the
# program answers Ctrl+K, which it does once it has loaded.
accept_start_panel() {
  local line
  answers_within $(( $(answer_deadline) * 6 )) ||
    log_action "the program did not answer before the start panel (Ctrl+K gave '$line')"
  geometry "$window"
  log_action "click Accept on the start panel"
  xdotool mousemove $((gx + gw / 2 + 253)) $((gy + gh / 2 + 222)) click 1 2>/dev/null
  sleep 1
}

# --- Actions on the main window.
pick_point() {
  # Anywhere in the window but on the close and minimise controls (the 63
  # x 24 pixels left of the right edge's last 37), with a margin.
  geometry "$window"
  while :; do
    rand $gw; px=$R
    rand $gh; py=$R
    if [ $py -lt 28 ] && [ $px -ge $((gw - 104)) ] && [ $px -lt $((gw - 33)) ]; then continue; fi
    break
  done
  # Half the points fall where the menus and pages are: the top rows (the
  # photo and options buttons), the right column (the menus) and the
  # bottom rows (the pages' sliders and buttons).
  rand 2
  if [ $R -eq 0 ]; then
    rand 3
    case $R in
      0) rand $((gh / 8 + 1)); py=$R ;;
      1) rand $((gw * 2 / 7 + 1)); px=$((gw - 1 - R)) ;;
      2) rand $((gh * 2 / 7 + 1)); py=$((gh - 1 - R)) ;;
    esac
    if [ $py -lt 28 ] && [ $px -ge $((gw - 104)) ] && [ $px -lt $((gw - 33)) ]; then py=40; fi
  fi
  px=$((gx + px)) py=$((gy + py))
}

key_names=()
key_weights=()
key_total=0
while read -r name weight; do
  [ -z "$name" ] && continue
  key_names+=("$name")
  key_weights+=("$weight")
  key_total=$((key_total + weight))
done <<<"$key_table"

press_key() {
  rand $key_total
  local i=0 sum=0
  for ((i = 0; i < ${#key_names[@]}; i++)); do
    sum=$((sum + key_weights[i]))
    [ $R -lt $sum ] && break
  done
  local key=${key_names[i]}
  log_action "key $key"
  focus "$window"
  xdotool key --clearmodifiers "$key" 2>/dev/null
  # A quote request blocks the window while it posts; let it finish.
  [ "$key" = ctrl+b ] && sleep 1
}

drag() {
  local buttons=$1
  pick_point
  local x0=$px y0=$py
  pick_point
  log_action "drag $buttons from $x0,$y0 to $px,$py"
  xdotool mousemove $x0 $y0 2>/dev/null
  local b
  for b in $buttons; do xdotool mousedown $b 2>/dev/null; done
  local steps=6 s
  for ((s = 1; s <= steps; s++)); do
    xdotool mousemove $((x0 + (px - x0) * s / steps)) $((y0 + (py - y0) * s / steps)) 2>/dev/null
  done
  for b in $buttons; do xdotool mouseup $b 2>/dev/null; done
}

act_main() {
  rand 100
  local choice=$R
  if [ $choice -lt 34 ]; then
    pick_point
    log_action "click $px,$py"
    xdotool mousemove $px $py click 1 2>/dev/null
  elif [ $choice -lt 38 ]; then
    pick_point
    log_action "double click $px,$py"
    xdotool mousemove $px $py click --repeat 2 --delay 60 1 2>/dev/null
  elif [ $choice -lt 41 ]; then
    pick_point
    log_action "right click $px,$py"
    xdotool mousemove $px $py click 3 2>/dev/null
  elif [ $choice -lt 51 ]; then
    drag 1
  elif [ $choice -lt 56 ]; then
    drag 3
  elif [ $choice -lt 58 ]; then
    drag "1 3"
  elif [ $choice -lt 60 ]; then
    drag 2
  elif [ $choice -lt 69 ]; then
    pick_point
    rand 2
    local wheel=$((4 + R))
    rand 5
    log_action "wheel $([ $wheel = 4 ] && echo up || echo down) $((R + 1)) at $px,$py"
    xdotool mousemove $px $py click --repeat $((R + 1)) --delay 30 $wheel 2>/dev/null
  elif [ $choice -lt 97 ]; then
    press_key
  elif [ $choice -lt 99 ]; then
    rand ${#texts[@]}
    log_action "type on the main window: ${texts[R]:0:40}"
    focus "$window"
    xdotool type --delay 15 -- "${texts[R]}" 2>/dev/null
  else
    rand 4
    if [ $R -eq 0 ]; then
      log_action "key Escape on the main window (ends the program)"
      expect_exit=1
      focus "$window"
      xdotool key --clearmodifiers Escape 2>/dev/null
      # The sanitizers' checks at exit take a while; check_alive then sees
      # how it ended and starts the program again.
      for _ in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      kill -0 "$pid" 2>/dev/null && fail "Escape did not end the program within 30 s"
    fi
  fi
}

# --- Actions on a form, message box or file dialog.
act_dialog() {
  local id=$1 name
  name=$(xdotool getwindowname "$id" 2>/dev/null)
  focus "$id"
  case "$name" in
    "Załaduj zdjęcie"* | "Load photo"* | "Foto laden"* | "Charger une photo"*)
      xdotool key ctrl+a 2>/dev/null
      rand 10
      if [ $R -lt 8 ]; then
        rand ${#pictures[@]}
        log_action "photo dialog: ${pictures[R]##*/}"
        xdotool type --delay 5 -- "${pictures[R]}" 2>/dev/null
        xdotool key Return 2>/dev/null
        sleep 0.5
      else
        log_action "photo dialog: Escape"
        xdotool key Escape 2>/dev/null
      fi
      return
      ;;
  esac
  # The project dialogs are Qt's file dialogs without a title of ours. The
  # name field has the focus; what is typed replaces what it holds.
  case "$name" in Open* | Save*) xdotool key ctrl+a 2>/dev/null ;; esac
  if [[ "$name" == Open* || "$name" == Save* ]]; then
    rand 10
    if [[ "$name" == Open* ]] && [ $R -lt 7 ]; then
      rand ${#projects[@]}
      log_action "open dialog: ${projects[R]##*/}"
      xdotool type --delay 5 -- "${projects[R]}" 2>/dev/null
      xdotool key Return 2>/dev/null
    elif [[ "$name" == Save* ]] && [ $R -lt 7 ]; then
      log_action "save dialog: saved-$actions.quintrel"
      xdotool type --delay 5 -- "$session/saved-$actions.quintrel" 2>/dev/null
      xdotool key Return 2>/dev/null
    else
      log_action "file dialog '$name': Escape"
      xdotool key Escape 2>/dev/null
    fi
    sleep 0.3
    return
  fi
  # The quote form opens on the name; now and then a customer fills in
  # name and mail properly (Enter walks to the next field), so that the
  # quote requests get through to the service too.
  case "$name" in
    "Formularz do wyceny"* | "Quote form"* | "Angebotsformular"* | "Formulaire de devis"*)
      rand 3
      if [ $R -eq 0 ]; then
        log_action "fill in name and mail in '$name'"
        xdotool key ctrl+a 2>/dev/null
        xdotool type --delay 10 -- "Zofia Łęcka" 2>/dev/null
        xdotool key Return ctrl+a 2>/dev/null
        xdotool type --delay 10 -- "zofia@example.com" 2>/dev/null
        return
      fi
      ;;
  esac
  rand 100
  if [ $R -lt 30 ]; then
    rand ${#texts[@]}
    log_action "type into '$name': ${texts[R]:0:40}"
    xdotool key ctrl+a 2>/dev/null
    xdotool type --delay 10 -- "${texts[R]}" 2>/dev/null
  elif [ $R -lt 45 ]; then
    log_action "Tab in '$name'"
    xdotool key Tab 2>/dev/null
  elif [ $R -lt 50 ]; then
    log_action "shift+Tab in '$name'"
    xdotool key shift+Tab 2>/dev/null
  elif [ $R -lt 58 ]; then
    rand 2
    log_action "$([ $R = 0 ] && echo Down || echo Up) in '$name'"
    xdotool key "$([ $R = 0 ] && echo Down || echo Up)" 2>/dev/null
  elif [ $R -lt 63 ]; then
    log_action "space in '$name'"
    xdotool key space 2>/dev/null
  elif [ $R -lt 73 ]; then
    log_action "Return in '$name'"
    xdotool key Return 2>/dev/null
  elif [ $R -lt 83 ]; then
    log_action "Escape in '$name'"
    xdotool key Escape 2>/dev/null
  else
    geometry "$id"
    rand $gw; local x=$((gx + R))
    rand $gh; local y=$((gy + R))
    log_action "click $x,$y in '$name'"
    xdotool mousemove $x $y click 1 2>/dev/null
  fi
}

# --- One session per seed.
make_files
collect_files
per_seed=$(( seconds / ${#seeds[@]} ))
[ $per_seed -lt 10 ] && per_seed=10
total_actions=0
total_checks=0
finished=0
status=0
echo "soak: ${#seeds[@]} seed(s), ${per_seed} s each, program $program"
for seed in "${seeds[@]}"; do
  session=$work/seed-$seed
  rm -rf "$session"
  mkdir -p "$session/home" "$session/bin" "$session/runtime"
  chmod 700 "$session/runtime"
  printf '#!/bin/sh\necho "$@" >>"%s/urls.log"\n' "$session" >"$session/bin/xdg-open"
  chmod +x "$session/bin/xdg-open"
  : >"$session/settings.ini"
  rng=$((seed * 2654435761 + 1))
  actions=0 checks=0 restarts=0 expect_exit=0 failure="" rss_start="" rss_end=""
  if ! start_xvfb; then status=1; break; fi
  start_service
  if ! start_program; then
    fail "the program did not start"
    stop_session
    status=1
    continue
  fi
  sleep 2
  rss_start=$(resident_kb)
  accept_start_panel
  end=$((SECONDS + per_seed))
  next_check=$((actions + 25))
  while [ $SECONDS -lt $end ] && [ -z "$failure" ]; do
    check_alive || break
    open_dialogs
    if [ ${#dialogs[@]} -gt 0 ]; then
      rand ${#dialogs[@]}
      act_dialog "${dialogs[R]}"
    else
      act_main
      [ -n "$failure" ] && break
      [ "$expect_exit" = 1 ] && continue
      if [ $actions -ge $next_check ]; then
        check_answers || break
        next_check=$((actions + 25))
      fi
    fi
    sleep "$pace"
  done
  # The end: every dialog closed, one last check, and Escape ends the
  # program cleanly.
  if [ -z "$failure" ] && check_alive; then
    for _ in 1 2 3 4 5 6; do
      open_dialogs
      [ ${#dialogs[@]} -eq 0 ] && break
      focus "${dialogs[0]}"
      log_action "closing: Escape in '$(xdotool getwindowname "${dialogs[0]}" 2>/dev/null)'"
      xdotool key Escape 2>/dev/null
      sleep 0.5
    done
    check_answers
    rss_end=$(resident_kb)
  fi
  if [ -z "$failure" ]; then
    log_action "key Escape on the main window (the end)"
    focus "$window"
    xdotool key --clearmodifiers Escape 2>/dev/null
    exit_status=""
    for _ in $(seq 1 300); do
      if ! kill -0 "$pid" 2>/dev/null; then
        exit_status=0
        wait "$pid" 2>/dev/null || exit_status=$?
        break
      fi
      sleep 0.1
    done
    if [ -z "$exit_status" ]; then
      fail "Escape did not end the program"
    elif sanitizer_report; then
      fail "sanitizer report at the end"
    elif [ "$exit_status" != 0 ]; then
      fail "the program ended with status $exit_status"
    fi
  fi
  stored=$(grep -c '^stored:' "$session/service.log" 2>/dev/null)
  printf 'seed %s: %d actions, %d answer checks, %d restarts, %s quote requests stored, resident %s -> %s MB%s\n' \
    "$seed" "$actions" "$checks" "$restarts" "${stored:-0}" \
    "$(awk -v k="${rss_start:-0}" 'BEGIN { printf "%.1f", k / 1024 }')" \
    "$(awk -v k="${rss_end:-0}" 'BEGIN { printf "%.1f", k / 1024 }')" \
    "$([ -n "$failure" ] && echo ": FAILED ($failure)")"
  total_actions=$((total_actions + actions))
  total_checks=$((total_checks + checks))
  stop_session
  [ -n "$failure" ] && status=1
  finished=$((finished + 1))
done
# A shell error that broke off the loop leaves seeds unrun.
if [ "$finished" -ne ${#seeds[@]} ]; then
  echo "soak: only $finished of ${#seeds[@]} seed(s) ran to their end" >&2
  status=1
fi
echo "soak: $total_actions actions, $total_checks answer checks over ${#seeds[@]} seed(s): $([ $status = 0 ] && echo passed || echo FAILED)"
if [ $status = 0 ] && [ -z "${QUINTREL_SOAK_WORK:-}" ]; then rm -rf "$work"; fi
[ $status != 0 ] && echo "soak: work folder kept: $work" >&2
exit $status
