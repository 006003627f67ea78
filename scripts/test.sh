#!/usr/bin/env bash
# Builds with warnings as errors and runs every test through CTest.
# With --sanitize, also builds and runs the tests under the address and
# undefined-behaviour sanitizers; with --clang, also compiles everything with
# Clang, and with --release, as a release build (their tests are not run: the
# GCC debug and sanitizer builds run them; the release build shows the
# warnings only an optimising build finds). JOBS=N sets the number of build
# and test jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=0
clang=0
release=0
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=1 ;;
    --clang) clang=1 ;;
    --release) release=1 ;;
    *) echo "usage: scripts/test.sh [--sanitize] [--clang] [--release]" >&2; exit 2 ;;
  esac
done

jobs=${JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "JOBS must be a whole number of jobs, not '$jobs'" >&2
  exit 2
fi

bash scripts/setup.sh

build_preset() {
  local preset=$1
  echo "== $preset: configure"
  cmake --preset "$preset" -DLUDO_WARNINGS_AS_ERRORS=ON >/dev/null
  echo "== $preset: build"
  cmake --build --preset "$preset" -j "$jobs"
}

run_preset() {
  build_preset "$1"
  echo "== $1: test"
  ctest --preset "$1" -j "$jobs"
}

run_preset debug
if [ "$sanitize" -eq 1 ]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_preset asan
fi
if [ "$clang" -eq 1 ]; then
  build_preset clang
fi
if [ "$release" -eq 1 ]; then
  build_preset release
fi
