#!/usr/bin/env bash
# Builds lockhouse for the web (WebAssembly + WebGL2) into build-web/site/, and with --serve
# serves that folder on a local port. Sets up what it needs: Debian's emscripten (and chromium
# for the browser tests), and SDL2, Bullet and Recast/Detour built from Debian's source packages
# into a prefix outside the source tree (LH_WEB_CACHE, default ~/.cache/lockhouse-web), which
# later runs reuse.
#
#   scripts/web.sh                 build
#   scripts/web.sh --serve [PORT]  build, then serve on 0.0.0.0:PORT (default 8080)
#   scripts/web.sh --test          build, then run the browser tests (tests/web)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

mode=build
port=8080
case "${1:-}" in
  "") ;;
  --serve) mode=serve; port=${2:-8080} ;;
  --test) mode=test ;;
  *) echo "web.sh: unknown option '$1' (--serve [PORT] or --test)" >&2; exit 2 ;;
esac

cache=${LH_WEB_CACHE:-$HOME/.cache/lockhouse-web}
prefix=$cache/prefix
jobs=$(nproc)
mkdir -p "$cache"

need=(emscripten librsvg2-bin libglm-dev libstb-dev fonts-dejavu-core)
[ "$mode" = test ] && need+=(chromium)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "web: installing ${missing[*]}"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# emcc's optimiser looks for acorn in Debian's node module folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export EM_CACHE=${EM_CACHE:-}

# --- the three libraries, from Debian's source packages, built once into the prefix ---------
fetch_sources() {
  local apt="$cache/apt"
  mkdir -p "$apt/lists/partial" "$cache/src"
  if [ ! -f "$apt/sources.list" ]; then
    echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt/sources.list"
  fi
  local opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt"
              -o "Dir::State::Lists=$apt/lists")
  apt-get "${opts[@]}" update -qq
  (cd "$cache/src" && apt-get "${opts[@]}" source -qq libsdl2 bullet recastnavigation)
}

build_lib() {  # name srcglob cmake-args...
  local name=$1 glob=$2
  shift 2
  [ -f "$prefix/.done-$name" ] && return 0
  local src
  src=$(find "$cache/src" -maxdepth 1 -type d -name "$glob" | head -n 1)
  [ -n "$src" ] || { echo "web: no source for $name in $cache/src" >&2; exit 1; }
  echo "web: building $name"
  rm -rf "$cache/build-$name"
  emcmake cmake -S "$src" -B "$cache/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_CXX_FLAGS="-fwasm-exceptions" "$@" \
    >"$cache/build-$name.log" 2>&1 ||
    { tail -n 30 "$cache/build-$name.log"; exit 1; }
  cmake --build "$cache/build-$name" --parallel "$jobs" >>"$cache/build-$name.log" 2>&1 &&
    cmake --install "$cache/build-$name" >>"$cache/build-$name.log" 2>&1 ||
    { tail -n 30 "$cache/build-$name.log"; exit 1; }
  touch "$prefix/.done-$name"
}

if [ ! -f "$prefix/.done-sdl2" ] || [ ! -f "$prefix/.done-bullet" ] ||
   [ ! -f "$prefix/.done-recast" ]; then
  ls "$cache/src"/libsdl2-* >/dev/null 2>&1 || fetch_sources
  mkdir -p "$prefix"
  build_lib sdl2 'libsdl2-2*' -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  build_lib bullet 'bullet-3*' -DBUILD_SHARED_LIBS=OFF -DBUILD_DEMOS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DUSE_DOUBLE_PRECISION=OFF -DINSTALL_LIBS=ON
  build_lib recast 'recastnavigation-*' -DRECASTNAVIGATION_DEMO=OFF \
    -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF -DBUILD_SHARED_LIBS=OFF
fi
echo "web: libraries ready in $prefix"

# GLM and stb are header-only: the web build takes Debian's copies from the prefix (the
# emscripten sysroot must not see the host's /usr/include).
mkdir -p "$prefix/include/stb"
[ -d "$prefix/include/glm" ] || cp -r /usr/include/glm "$prefix/include/glm"
cp -u /usr/include/stb/*.h "$prefix/include/stb/"

# --- the game --------------------------------------------------------------------------
out=${LH_WEB_BUILD:-$root/build-web}
mkdir -p "$out"
emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLH_WERROR=OFF \
  -DLH_TESTS=OFF -DLH_BENCH=OFF -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DCMAKE_CXX_FLAGS="-O2" -DCMAKE_EXE_LINKER_FLAGS="-O2" \
  -DGLM_INCLUDE_DIR="$prefix/include" -DLH_STB_INCLUDE_DIR="$prefix/include" \
  -DRECAST_INCLUDE_DIR="$prefix/include/recastnavigation" \
  -DRECAST_LIB="$prefix/lib/libRecast.a" -DDETOUR_LIB="$prefix/lib/libDetour.a" \
  -DDETOUR_CROWD_LIB="$prefix/lib/libDetourCrowd.a" \
  -DDETOUR_TILECACHE_LIB="$prefix/lib/libDetourTileCache.a" \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DBULLET_ROOT="$prefix" \
  -DBULLET_INCLUDE_DIR="$prefix/include/bullet" >"$out/configure.log" 2>&1 ||
  { tail -n 40 "$out/configure.log"; exit 1; }
cmake --build "$out" --parallel "$jobs" --target lockhouse

site=$out/site
mkdir -p "$site"
cp "$out/app/lockhouse.js" "$out/app/lockhouse.wasm" "$out/app/lockhouse.data" "$site/"
cp web/index.html web/page.js web/manifest.webmanifest web/icon.svg "$site/"
for size in 192 512; do
  [ -f "$site/icon-$size.png" ] && [ "$site/icon-$size.png" -nt web/icon.svg ] ||
    rsvg-convert -w "$size" -h "$size" -b black web/icon.svg -o "$site/icon-$size.png"
done
# The offline cache's name follows the build, so a new build replaces the old copy.
build_id=$(cat "$site/lockhouse.wasm" "$site/lockhouse.js" "$site"/*.html "$site"/page.js | sha256sum | cut -c1-16)
sed "s/@BUILD_ID@/$build_id/" web/sw.js >"$site/sw.js"
wasm_raw=$(stat -c %s "$site/lockhouse.wasm")
wasm_gz=$(gzip -9 -c "$site/lockhouse.wasm" | wc -c)
echo "web: built $site (wasm $wasm_raw bytes, $wasm_gz gzipped)"

case "$mode" in
  serve)
    echo "web: serving $site on port $port (open http://THIS-MACHINE:$port/ on a phone on the same network)"
    exec python3 "$root/web/serve.py" "$site" "$port" ;;
  test)
    exec "$root/tests/web/run.sh" "$site" ;;
esac
