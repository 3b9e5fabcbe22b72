#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Arguments go to lockhouse.
# Builds the game alone: the tests and benchmarks (over a hundred targets, gigabytes of
# objects) are for scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export BUILD_DIR=${BUILD_DIR:-build}
TARGET=lockhouse scripts/build.sh -DLH_SANITIZE=OFF
exec "$BUILD_DIR/app/lockhouse" "$@"
