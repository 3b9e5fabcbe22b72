#!/usr/bin/env bash
# Pictures of every area of the house, a chaser close up and the jump-scare, at 1280x720 in a
# window on a private Xvfb, from a build's scene tests:
#   scripts/area-shots.sh OUT_DIR [BUILD_DIR]      (BUILD_DIR defaults to build/)
# LH_AREA_QUALITY=0..2 picks the quality level (default 1, medium).
set -euo pipefail
out="${1:?usage: area-shots.sh OUT_DIR [BUILD_DIR]}"
build="${2:-build}"
tests="$build/tests/game/test_game_scenes"
[ -x "$tests" ] || { echo "area-shots.sh: no $tests (build the tests first)" >&2; exit 2; }
mkdir -p "$out"
out="$(cd "$out" && pwd)"
tmp="$(mktemp -d)"
xpid=""
cleanup() {
  if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
# Xvfb picks a free display itself and writes its number once it takes clients (xvfb-run -a
# races other runs for the same number on a busy machine).
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xpid=$!
for _ in $(seq 200); do
  [ -s "$tmp/display" ] && break
  sleep 0.05
done
[ -s "$tmp/display" ] || { echo "area-shots.sh: Xvfb did not start" >&2; cat "$tmp/xvfb.log" >&2; exit 3; }
export DISPLAY=":$(head -n1 "$tmp/display")"
export LH_SETTINGS_PATH="$tmp/settings.cfg"
LH_AREA_SHOTS="$out" "$tests" --gtest_filter='AreaShots.*'
LH_CAPTURE_SHOT="$out/jump-scare.png" "$tests" --gtest_filter='HouseCaptureTest.ScreenshotOfTheJumpScare'
ls "$out"
