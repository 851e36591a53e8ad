#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (default 60), two at a time, starting from the seed corpus.
# Usage: fuzz/run.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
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
run() {
  local name=$1 work=$build/corpus/$1
  mkdir -p "$work"
  $build/fuzz/fuzz_$name "$work" fuzz/corpus/$name -max_total_time="$seconds" \
    -artifact_prefix=fuzz/findings/$name- -print_final_stats=1 >"$build/$name.log" 2>&1 \
    && echo "$name: ok ($(grep -m1 'stat::number_of_executed_units' "$build/$name.log" | awk '{print $2}') runs)" \
    || { echo "$name: FAILED, see $build/$name.log"; return 1; }
}
status=0
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  run "${targets[i]}" & first=$!
  second=""
  if [ $((i + 1)) -lt ${#targets[@]} ]; then run "${targets[i + 1]}" & second=$!; fi
  wait $first || status=1
  [ -n "$second" ] && { wait $second || status=1; }
done
exit $status
