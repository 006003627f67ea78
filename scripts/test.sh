#!/usr/bin/env bash
# Builds with warnings as errors and runs every test through CTest.
# With --sanitize, also builds and runs the tests under the address and
# undefined-behaviour sanitizers. JOBS=N sets the number of build and test
# jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=0
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=1 ;;
    *) echo "usage: scripts/test.sh [--sanitize]" >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh

jobs=${JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "JOBS must be a whole number of jobs, not '$jobs'" >&2
  exit 2
fi

run_preset() {
  local preset=$1
  echo "== $preset: configure"
  cmake --preset "$preset" -DLUDO_WARNINGS_AS_ERRORS=ON >/dev/null
  echo "== $preset: build"
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: test"
  ctest --preset "$preset" -j "$jobs"
}

run_preset debug
if [ "$sanitize" -eq 1 ]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_preset asan
fi
