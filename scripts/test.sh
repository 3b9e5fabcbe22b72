#!/usr/bin/env bash
# Sets up, checks the formatting, builds from scratch with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test (unit tests, headless scenarios, the window test
# under Xvfb), checks that a plain Release build (the compiler's defaults, as packagers build)
# still compiles, then builds the web version and runs its browser tests (scripts/web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
export BUILD_DIR=${BUILD_DIR:-build-test}
rm -rf "$BUILD_DIR"
scripts/build.sh -DLH_SANITIZE=ON -DLH_BENCH=OFF
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
(cd "$BUILD_DIR" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
release="$BUILD_DIR-release"
rm -rf "$release"
mkdir -p "$release"
if ! { cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLH_TESTS=OFF -DLH_BENCH=OFF &&
       cmake --build "$release" --parallel "$(nproc)"; } >"$release/build.log" 2>&1; then
  tail -n 40 "$release/build.log"
  echo "release build: failed" >&2
  exit 1
fi
echo "release build: ok"
# The web build, played by touch in headless Chromium.
scripts/web.sh --test
