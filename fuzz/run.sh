#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (default 60), starting from the seed corpus, and prints per
# target the runs, the seconds and the findings.
# Usage: fuzz/run.sh [seconds] [target...]
# Environment: QUINTREL_FUZZ_JOBS  targets run at a time (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${QUINTREL_FUZZ_JOBS:-2}
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUINTREL_FUZZ=ON -DQUINTREL_SANITIZE=ON -DQUINTREL_APP=OFF -DQUINTREL_BENCH=OFF -DQUINTREL_TESTS=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*.cpp; do
    name=$(basename "$source" .cpp)
    [ "$name" = ReplayMain ] || targets+=("$name")
  done
fi
cmake --build $build -j2 --target "${targets[@]/#/fuzz_}"
mkdir -p fuzz/findings
export ASAN_OPTIONS=detect_leaks=1
# Targets whose library has a known crash (fuzz/known/) run in a forked
# worker that goes on past crashes, so the time is spent finding others.
keeps_going() { compgen -G "fuzz/known/$1-*" >/dev/null || { [ "$1" = picture_any ] && compgen -G "fuzz/known/picture_tiff-*" >/dev/null; }; }
run() {
  local name=$1 work=$build/corpus/$1 log=$build/$1.log options=()
  mkdir -p "$work"
  keeps_going "$name" && options=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  local start=$SECONDS result=ok
  "$build/fuzz/fuzz_$name" "$work" "fuzz/corpus/$name" -max_total_time="$seconds" "${options[@]}" \
    -artifact_prefix="fuzz/findings/$name-" -print_final_stats=1 >"$log" 2>&1 || result=FAILED
  local runs findings
  # Each search may find nothing (a forked worker prints no final stats):
  # that must not end the run here (set -e with pipefail) before its line.
  runs=$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{ print $2 }' || true)
  # The forked worker reports its runs on its last "DONE" line instead.
  [ -z "$runs" ] && runs=$(grep -E '^#[0-9]+: .*DONE|^#[0-9]+ *DONE' "$log" | tail -n 1 | sed 's/^#\([0-9]*\).*/\1/' || true)
  [ -z "$runs" ] && runs=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | sed 's/^#\([0-9]*\).*/\1/' || true)
  findings=$(grep -o 'oom/timeout/crash: [0-9/]*' "$log" | tail -n 1 || true)
  [ -z "$findings" ] && findings=$([ $result = ok ] && echo "no crash" || grep -m1 -o 'ERROR: [A-Za-z]*: [a-z -]*' "$log" || echo crash)
  echo "$name: $result, ${runs:-?} runs in $((SECONDS - start)) s, $findings (log $log)"
  [ $result = ok ]
}
status=0
running=()
for name in "${targets[@]}"; do
  run "$name" & running+=($!)
  if [ ${#running[@]} -ge "$jobs" ]; then
    wait "${running[0]}" || status=1
    running=("${running[@]:1}")
  fi
done
for job in "${running[@]}"; do wait "$job" || status=1; done
exit $status
