#!/usr/bin/env bash
# Pictures of every area of the house, a chaser close up and the jump-scare, at 1280x720 in a
# window under Xvfb, from a build's scene tests:
#   scripts/area-shots.sh OUT_DIR [BUILD_DIR]      (BUILD_DIR defaults to build/)
# LH_AREA_QUALITY=0..2 picks the quality level (default 1, medium).
set -euo pipefail
out="${1:?usage: area-shots.sh OUT_DIR [BUILD_DIR]}"
build="${2:-build}"
tests="$build/tests/game/test_game_scenes"
[ -x "$tests" ] || { echo "area-shots.sh: no $tests (build the tests first)" >&2; exit 2; }
mkdir -p "$out"
out="$(cd "$out" && pwd)"
export LH_SETTINGS_PATH="$(mktemp -d)/settings.cfg"
LH_AREA_SHOTS="$out" xvfb-run -a -s "-screen 0 1920x1080x24" "$tests" --gtest_filter='AreaShots.*'
LH_CAPTURE_SHOT="$out/jump-scare.png" xvfb-run -a -s "-screen 0 1920x1080x24" "$tests" \
  --gtest_filter='HouseCaptureTest.ScreenshotOfTheJumpScare'
ls "$out"
