#!/usr/bin/env bash
# Measures how long the desktop program takes from its start to the first
# frame on screen, textures and all, on a private X server (Xvfb). Not part
# of the test suite: timings belong here, not in tests.
#
#   scripts/measure-startup.sh [path/to/quintrel] [runs]
#
# Without a path it builds the release configuration (build/release). Each
# run starts the program with QUINTREL_STARTUP_REPORT=exit, which makes it
# report the time to its first shown frame and end; the script prints every
# run and the median.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-}
runs=${2:-5}
if [ -z "$program" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTREL_TESTS=OFF -DQUINTREL_BENCH=OFF >/dev/null
  cmake --build build/release --target quintrel
  program=build/release/app/quintrel
fi
program=$(readlink -f "$program")

if [ -z "${QUINTREL_MEASURE_DISPLAY_READY:-}" ]; then
  exec env QUINTREL_MEASURE_DISPLAY_READY=1 xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" "$program" "$runs"
fi

home=$(mktemp -d -t quintrel-measure.XXXXXX)
trap 'rm -rf "$home"' EXIT
export HOME="$home"

results=()
cpu_results=()
for run in $(seq 1 "$runs"); do
  started=$(date +%s%N)
  report=$(QUINTREL_STARTUP_REPORT=exit "$program" 2>&1 >/dev/null | grep '^startup' || true)
  ended=$(date +%s%N)
  line=$(grep '^startup: first frame' <<<"$report" || true)
  steps=$(grep '^startup steps' <<<"$report" || true)
  if [ -z "$line" ]; then
    echo "run $run: no start-up report (did the program start?)" >&2
    exit 1
  fi
  process_ms=$(sed -n 's/.*, \([0-9-]*\) ms since process start.*/\1/p' <<<"$line")
  cpu_ms=$(sed -n 's/.*, \([0-9-]*\) ms processor time.*/\1/p' <<<"$line")
  cpu_results+=("$cpu_ms")
  echo "run $run: ${process_ms} ms to the first frame, ${cpu_ms} ms processor time;" \
    "$(((ended - started) / 1000000)) ms until the program had ended"
  echo "  ${steps#startup }"
  results+=("$process_ms")
done

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "median: $(median "${results[@]}") ms from process start to the first frame (target below 1500 ms)," \
  "$(median "${cpu_results[@]}") ms processor time; load average $(cut -d' ' -f1-3 /proc/loadavg)"
