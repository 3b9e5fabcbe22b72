#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Arguments go to lockhouse.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD_DIR=build scripts/build.sh -DLH_SANITIZE=OFF
exec build/app/lockhouse "$@"
