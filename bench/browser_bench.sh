#!/usr/bin/env bash
# Browser panes: the time from the first paint of a page to its pane's completion script, for a
# local HTML page (median of RUNS runs), and the memory of the player with its web-engine
# processes (PSS and RSS summed over the player and all its descendants, from /proc) once one,
# and then two, panes have completed. The completion script shows a message box, which an
# offscreen run writes to stderr: its line stops the clock.
# Usage: bench/browser_bench.sh [BUILD_DIR] [RUNS]   (default build/dev, 10 runs); with
# BENCH_VERBOSE=1 each run lists the processes it measured.
set -euo pipefail
build=${1:-build/dev}
runs=${2:-10}
orvessa=$build/src/app/orvessa
pack=$build/tools/pack/orvessa-pack
for file in "$orvessa" "$pack"; do
  [[ -e $file ]] || { echo "missing $file: build the targets orvessa and orvessa-pack" >&2; exit 1; }
done
root=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data ORVESSA_DRIVE_C=$work/c QT_QPA_PLATFORM=offscreen

cat > "$work/page.html" <<'HTML'
<!DOCTYPE html><html><head><meta charset="utf-8"><title>Bench</title></head>
<body style="font-family: sans-serif"><h1>A local page</h1><p>Some text and a list:</p>
<ul><li>one</li><li>two</li><li>three</li></ul></body></html>
HTML

# A presentation of one page holding `panes` browser panes on page.html.
make_presentation() {
  local panes=$1 out=$2
  python3 - "$root/examples/demo/demo.json" "$panes" "$work/project.json" <<'PY'
import json, sys
project = json.load(open(sys.argv[1]))
panes, out = int(sys.argv[2]), sys.argv[3]
page = project["pages"][0]
page.update(ShowScript=[], objects=[])
project.update(pages=[page], markers=[], resources=[])
for n in range(panes):
    page["objects"].append({
        "kind": "browser", "name": "web%d" % n,
        "switches": {"visible": True, "tab_stop": True, "accepts_dropped_files": False,
                     "context_menu": True, "offline": True, "text_selection": True,
                     "border_3d": False, "scroll_bars": True},
        "properties": {"left": 10 + 310 * n, "top": 10, "width": 300, "height": 400,
                       "tab_order": n, "RealCursor": 0, "DefPath": "D:\\page.html", "hint": "",
                       "evntBN": [], "evntAN": ["20(\"completed\",\"bench\",0)"], "evntNW": [],
                       "evntPC": [], "evntSC": [], "evntTC": [], "evntAC": []}})
json.dump(project, open(out, "w"), ensure_ascii=False)
PY
  "$pack" "$work/project.json" -o "$out" > /dev/null
}

# The player and its descendants.
family() {
  local pid=$1 child
  echo "$pid"
  for child in $(pgrep -P "$pid" || true); do family "$child"; done
}

# "PSS_KB RSS_KB" summed over the processes.
memory_kb() {
  local pid pss=0 rss=0 p r
  for pid in "$@"; do
    read -r p r < <(awk '/^Pss:/ { p = $2 } /^Rss:/ { r = $2 } END { print p + 0, r + 0 }' \
      "/proc/$pid/smaps_rollup" 2>/dev/null || echo "0 0")
    pss=$((pss + p))
    rss=$((rss + r))
  done
  echo "$pss $rss"
}

# Plays the presentation until `panes` completion lines came; prints "MS PSS_KB RSS_KB": the
# milliseconds from the first paint to the last completion, then the memory a second later.
run_once() {
  local exe=$1 panes=$2 line painted=0 done=0 start=0 end
  coproc RUN { exec timeout 60 "$orvessa" --offscreen --debug events "$exe" 2>&1 >/dev/null; }
  local pid=$RUN_PID
  while IFS= read -r line <&"${RUN[0]}"; do
    if [[ $painted == 0 && $line == *"first paint"* ]]; then
      start=$(date +%s%N)
      painted=1
    elif [[ $line == completed* ]]; then
      done=$((done + 1))
      if ((done == panes)); then
        end=$(date +%s%N)
        sleep 1
        local player
        player=$(pgrep -P "$pid" -x orvessa || echo "$pid")
        local memory
        memory=$(memory_kb $(family "$player"))
        [[ -n ${BENCH_VERBOSE:-} ]] && ps -o pid,ppid,rss,comm -p "$(family "$player" | paste -sd,)" >&2
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        awk -v ns=$((end - start)) -v m="$memory" 'BEGIN { printf "%.1f %s\n", ns / 1e6, m }'
        return 0
      fi
    fi
  done
  wait "$pid" 2>/dev/null || true
  echo "the player ended before $panes completion scripts ran" >&2
  return 1
}

# "MEDIAN MIN MAX" of the numbers on stdin.
stats() {
  sort -n | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}

for panes in 1 2; do
  make_presentation "$panes" "$work/bench$panes.exe"
  : > "$work/times$panes"
  : > "$work/pss$panes"
  : > "$work/rss$panes"
  for _ in $(seq "$runs"); do
    read -r ms pss rss < <(run_once "$work/bench$panes.exe" "$panes")
    echo "$ms" >> "$work/times$panes"
    echo "$pss" >> "$work/pss$panes"
    echo "$rss" >> "$work/rss$panes"
  done
done

echo "page show to completion script, local page, median of $runs runs (min - max):"
for panes in 1 2; do
  read -r median min max < <(stats < "$work/times$panes")
  echo "  $panes pane(s): $median ms ($min - $max)"
done
echo "memory of the player and its web-engine processes after completion, median:"
for panes in 1 2; do
  read -r pss _ < <(stats < "$work/pss$panes")
  read -r rss _ < <(stats < "$work/rss$panes")
  awk -v n="$panes" -v p="$pss" -v r="$rss" \
    'BEGIN { printf "  %d pane(s): PSS %.1f MB, RSS %.1f MB\n", n, p / 1024, r / 1024 }'
done
