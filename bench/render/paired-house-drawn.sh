#!/usr/bin/env bash
# "house-drawn", ours against Godot 3, taken in turns on the same two cores:
#   bench/render/paired-house-drawn.sh [ROUNDS] [BUILD_DIR]     (3 rounds, build/ by default)
# Each round runs ours and Godot's, shadows on then off (LP_NUM_THREADS=2 taskset -c 0,1), and
# prints their lines with the load average before it; at the end the medians of each and our
# median frame over Godot's. The machine is shared: only the ratio of paired runs means much.
set -euo pipefail
rounds="${1:-3}"
build="${2:-build}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# The shared folder beside the repository (or beside the folder of work trees).
peer="${LH_GODOT_PEER:-}"
for p in "$root/../shared" "$root/../../shared"; do
  [ -z "$peer" ] && [ -x "$p/bench/peer-godot-drawn/run.sh" ] && peer="$p/bench/peer-godot-drawn/run.sh"
done
ours="$build/bench/render/bench_render_frame"
[ -x "$ours" ] || { echo "paired-house-drawn.sh: no $ours (build with -DLH_BENCH=ON)" >&2; exit 2; }
[ -x "$peer" ] || { echo "paired-house-drawn.sh: no Godot peer at $peer (set LH_GODOT_PEER)" >&2; exit 2; }
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
two() { LP_NUM_THREADS=2 taskset -c 0,1 "$@"; }
for r in $(seq "$rounds"); do
  for shadows in "" --no-shadows; do
    echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
    two "$ours" --house-drawn $shadows 2>/dev/null | grep '^house-drawn:' | tee -a "$log"
    echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
    two "$peer" $shadows 2>/dev/null | grep '^house-drawn:' | tee -a "$log"
  done
done
awk '
  /^house-drawn:/ {
    for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
    key = (v["engine"] ~ /^godot/ ? "godot" : "ours") " shadows=" v["shadows"]
    n[key]++; ms[key, n[key]] = v["frame_ms_median"]
  }
  function median(key,   k, i, j, t, a) {
    k = n[key]; for (i = 1; i <= k; ++i) a[i] = ms[key, i]
    for (i = 1; i <= k; ++i) for (j = i + 1; j <= k; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
  }
  END {
    for (s = 0; s < 2; ++s) {
      sh = s ? "off" : "on"
      o = median("ours shadows=" sh); g = median("godot shadows=" sh)
      printf "shadows %s: ours %.2f ms, godot %.2f ms (medians of %d runs): ours / godot = %.3f\n", sh, o, g, n["ours shadows=" sh], o / g
    }
  }' "$log"
