#!/usr/bin/env bash
# The endurance table: escape rate, median escape time and captures per run for each
# difficulty, over SEEDS seeds (20 unless given), every enemy chosen ("VorlaSelector" 0,
# "Nos" 1, "Quilleth" 1; Practice switches the chasers off itself). Runs JOBS seeds at a
# time (4 unless given), each in its own settings file, and prints a Markdown table.
#
#   tests/endurance/table.sh [BUILD_DIR] [SEEDS] [JOBS] [MINUTES]
#   tests/endurance/table.sh build 20 4 40
#
# The result line of every run goes to BUILD_DIR/endurance-table/<difficulty>-<seed>.txt.
set -euo pipefail

build=${1:-build}
seeds=${2:-20}
jobs=${3:-4}
minutes=${4:-40}
bin="$build/tests/endurance/lh_endurance"
out="$build/endurance-table"
[ -x "$bin" ] || { echo "no $bin (build the lh_endurance target first)" >&2; exit 2; }
mkdir -p "$out"
rm -f "$out"/*.txt

# Difficulty values in table order: Practice, Easy, Normal, Hard, Extreme, Nightmare.
levels=(4 0 1 2 3 5)
names=([4]=Practice [0]=Easy [1]=Normal [2]=Hard [3]=Extreme [5]=Nightmare)

for d in "${levels[@]}"; do
  for s in $(seq 1 "$seeds"); do echo "$d $s"; done
done | xargs -P "$jobs" -n 2 sh -c \
  '"$0" --seeds "$2" --difficulty "$1" --minutes '"$minutes"' --settings "'"$out"'/$1-$2.cfg" \
     > "'"$out"'/$1-$2.txt" 2>&1 || true' "$bin"

echo "| difficulty | escapes | median escape time (simulated s) | captures per run | median wall s |"
echo "|---|---|---|---|---|"
for d in "${levels[@]}"; do
  cat "$out"/"$d"-*.txt | grep '^seed ' | awk -v name="${names[$d]}" -v n="$seeds" '
    {
      ending = ($0 ~ /: ending on day/)
      match($0, /after [0-9.]+ simulated s/); t = substr($0, RSTART + 6, RLENGTH - 18) + 0
      match($0, /\([0-9.]+ s wall\)/); w = substr($0, RSTART + 1, RLENGTH - 8) + 0
      match($0, /[0-9]+ captures/); c = substr($0, RSTART, RLENGTH - 9) + 0
      runs++; caps += c; walls[runs] = w
      if (c > 0) captured++
      if (ending) { esc++; times[esc] = t }
    }
    function median(a, k,   i, j, x) {
      for (i = 2; i <= k; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
      if (k == 0) return "-"
      return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
    }
    END {
      printf "| %s | %d/%d | %s | %.1f (%d of %d runs with one or more) | %s |\n", name, esc, runs,
             median(times, esc), runs ? caps / runs : 0, captured, runs, median(walls, runs)
    }'
done
