# Shared by the end-to-end scripts (sourced): counting failed checks, waiting
# for the program to end cleanly, and the summary. Expects `pid` and `work`.

failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# After the key that should end the program: up to 30 s for it to end with
# status 0; its output is shown when it ends otherwise.
expect_clean_exit() {
  local status=""
  for _ in $(seq 1 300); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" && status=0 || status=$?
      break
    fi
    sleep 0.1
  done
  if [ -z "$status" ]; then
    fail "Escape did not end the program"
  elif [ "$status" != 0 ]; then
    fail "the program ended with status $status"
    cat "$work/quintrel.out" >&2
  fi
}

# Exits 1 when a check failed, else prints `passed`.
finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed; screenshots and output in $work" >&2
    exit 1
  fi
  echo "$1"
}
