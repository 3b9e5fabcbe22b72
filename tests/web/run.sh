#!/usr/bin/env bash
# Runs the browser tests against a built web folder: serves it on a free loopback port,
# installs puppeteer-core (npm, into the cache outside the source tree, from the lock file)
# and runs every *.test.mjs with node's test runner in headless Chromium.
#   tests/web/run.sh SITE_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=${1:?usage: run.sh SITE_FOLDER}
cache=${LH_WEB_CACHE:-$HOME/.cache/lockhouse-web}
node_dir=$cache/node
mkdir -p "$node_dir"
if ! cmp -s "$here/package-lock.json" "$node_dir/package-lock.json" || [ ! -d "$node_dir/node_modules" ]; then
  cp "$here/package.json" "$here/package-lock.json" "$node_dir/"
  (cd "$node_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 "$here/../../web/serve.py" "$site" "$port" 127.0.0.1 >"$cache/serve.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
  sleep 0.1
done

export LH_WEB_URL="http://127.0.0.1:$port/"
export NODE_PATH="$node_dir/node_modules"
cd "$here"
node --test --test-concurrency=1 --test-timeout=600000 ./*.test.mjs
