#!/usr/bin/env bash
# Time from start to the first painted page of the demo, next to a bare Qt window of the same
# size (bare_window), on Qt's offscreen platform and under Xvfb (xvfb-run). Both programs print a
# line with "first paint" on stderr when they paint for the first time (the player on its events
# debug channel); the clock stops at that line. The goal is a ratio of at most 1.3 on both.
# The same window drawing one line of text is timed too: a bare window never starts Qt's text
# stack (fontconfig's configuration, a font face, shaping), which every page with a text needs.
# Usage: bench/startup_bench.sh [BUILD_DIR] [RUNS]   (default build/dev, 10 runs)
set -euo pipefail
build=${1:-build/dev}
runs=${2:-10}
here=$(dirname "${BASH_SOURCE[0]}")
orvessa=$build/src/app/orvessa
bare=$build/bench/bare_window
demo=$build/examples/demo/demo.exe
for file in "$orvessa" "$bare" "$demo"; do
  [[ -e $file ]] || { echo "missing $file: build the targets orvessa, bare_window and orvessa_demo" >&2; exit 1; }
done

# The runs on the platform at hand; PLATFORM names it in the report.
measure() {
  local work
  work=$(mktemp -d)
  # The player's drive C: and data folder live in the scratch folder, so the runs leave nothing.
  export XDG_DATA_HOME=$work/data ORVESSA_DRIVE_C=$work/c
  local player_options=()
  [[ $PLATFORM == offscreen ]] && player_options=(--offscreen)
  source "$here/first_paint.sh"
  for _ in $(seq "$runs"); do
    first_paint_ms "$bare" 640 480 >> "$work/bare"
    first_paint_ms "$bare" 640 480 text >> "$work/text"
    ORVESSA_DEBUG=events first_paint_ms "$orvessa" "${player_options[@]}" "$demo" >> "$work/player"
  done
  read -r bare_median bare_min bare_max < <(stats < "$work/bare")
  read -r text_median text_min text_max < <(stats < "$work/text")
  read -r player_median player_min player_max < <(stats < "$work/player")
  rm -rf "$work"
  echo "start to first paint, $PLATFORM, median of $runs runs (min - max):"
  echo "  bare Qt window 640x480: $bare_median ms ($bare_min - $bare_max)"
  echo "  the same with a text:   $text_median ms ($text_min - $text_max)"
  echo "  orvessa demo.exe:       $player_median ms ($player_min - $player_max)"
  awk -v p="$player_median" -v b="$bare_median" -v t="$text_median" 'BEGIN {
    printf "  player / bare window:   %.2f\n", p / b
    printf "  player / with a text:   %.2f\n", p / t }'
}

if [[ ${STARTUP_BENCH_PLATFORM:-} ]]; then
  PLATFORM=$STARTUP_BENCH_PLATFORM measure
  exit
fi
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen STARTUP_BENCH_PLATFORM=offscreen \
  "$0" "$build" "$runs"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM STARTUP_BENCH_PLATFORM=Xvfb \
  xvfb-run -a "$0" "$build" "$runs"
