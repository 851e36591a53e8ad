#!/usr/bin/env bash
# Runs a validator (the command line given) and fails on any error or warning
# it reports; a validator that is missing fails too, naming the fix.
set -euo pipefail
if ! command -v "$1" >/dev/null 2>&1; then
  echo "$1 is not installed: run scripts/install-deps.sh" >&2
  exit 1
fi
status=0
output=$("$@" 2>&1) || status=$?
[ -n "$output" ] && echo "$output"
if [ "$status" -ne 0 ] || grep -qiE '(^|: )(error|warning)s?:' <<<"$output"; then
  echo "$1 found problems (exit status $status)" >&2
  exit 1
fi
echo "$1: no errors or warnings"
