#!/usr/bin/env bash
# Time from start to the first painted page of the demo, next to a bare Qt window of the same
# size (bare_window). Both programs print a line with "first paint" on stderr when they paint
# for the first time (the player on its events debug channel); the clock stops at that line.
# Without a display both run on Qt's offscreen platform.
# Usage: bench/startup_bench.sh [BUILD_DIR] [RUNS]   (default build/dev, 10 runs)
set -euo pipefail
build=${1:-build/dev}
runs=${2:-10}
orvessa=$build/src/app/orvessa
bare=$build/bench/bare_window
demo=$build/examples/demo/demo.exe
for file in "$orvessa" "$bare" "$demo"; do
  [[ -e $file ]] || { echo "missing $file: build the targets orvessa, bare_window and orvessa_demo" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The player's drive C: and data folder live in the scratch folder, so the runs leave nothing.
export XDG_DATA_HOME=$work/data ORVESSA_DRIVE_C=$work/c
player_options=()
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  export QT_QPA_PLATFORM=offscreen
  player_options=(--offscreen)
fi

source "$(dirname "${BASH_SOURCE[0]}")/first_paint.sh"

for _ in $(seq "$runs"); do
  first_paint_ms "$bare" 640 480 >> "$work/bare"
  ORVESSA_DEBUG=events first_paint_ms "$orvessa" "${player_options[@]}" "$demo" >> "$work/player"
done

read -r bare_median bare_min bare_max < <(stats < "$work/bare")
read -r player_median player_min player_max < <(stats < "$work/player")
echo "start to first paint, median of $runs runs (min - max):"
echo "  bare Qt window 640x480: $bare_median ms ($bare_min - $bare_max)"
echo "  orvessa demo.exe:       $player_median ms ($player_min - $player_max)"
awk -v p="$player_median" -v b="$bare_median" 'BEGIN { printf "  player / bare window:   %.2f\n", p / b }'
