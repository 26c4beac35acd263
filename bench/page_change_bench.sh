#!/usr/bin/env bash
# Time from the page-change command to the last frame of the page's transition, for each
# transition at 800 × 600: the player's events debug channel reports, at the end of each
# transition, the milliseconds since it started (in the same turn of the event loop as the
# command) and the frames it painted. The goal is the duration plus at most one frame.
# Usage: bench/page_change_bench.sh [BUILD_DIR] [DURATION_MS]   (default build/dev, 1000)
set -euo pipefail
scripts=$(dirname "${BASH_SOURCE[0]}")
build=${1:-build/dev}
duration=${2:-1000}
orvessa=$build/src/app/orvessa
pack=$build/tools/pack/orvessa-pack
for file in "$orvessa" "$pack"; do
  [[ -e $file ]] || { echo "missing $file: build the targets orvessa and orvessa-pack" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data ORVESSA_DRIVE_C=$work/c QT_QPA_PLATFORM=offscreen

# A red first page and a blue second page with the transition, both 800 × 600.
project() {
  PYTHONPATH=$scripts python3 - "$1" "$duration" <<'PY'
import json, sys
from project_json import page, project
transition, duration = int(sys.argv[1]), int(sys.argv[2])
print(json.dumps(project([
    page("Main", "FF0000", width=800, height=600),
    page("Second", "0000FF", width=800, height=600, transition=transition, duration=duration,
         direction=3, sub_style=2, block_width=20)])))
PY
}

printf '%-4s %10s %8s %8s\n' no. "to last ms" frames fps
for n in $(seq 1 13); do
  project "$n" > "$work/p$n.json"
  "$pack" "$work/p$n.json" -o "$work/p$n.exe" >/dev/null
  line=$("$orvessa" --offscreen --debug events --quit-after $((duration + 500)) \
    --exec '15("Second")' "$work/p$n.exe" 2>&1 >/dev/null | grep "page transition of page 2 ended" || true)
  ms=$(sed -E 's/.*ended after ([0-9]+) ms.*/\1/' <<<"$line")
  frames=$(sed -E 's/.*ms, ([0-9]+) frames.*/\1/' <<<"$line")
  [[ -n $line ]] || { echo "transition $n: no end reported" >&2; continue; }
  awk -v n="$n" -v ms="$ms" -v f="$frames" 'BEGIN { printf "%-4s %10d %8d %8.1f\n", n, ms, f, f * 1000 / ms }'
done
