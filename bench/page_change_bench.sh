#!/usr/bin/env bash
# Time from the page-change command to the last frame of the page's transition, for each
# transition at 800 × 600: the player's events debug channel reports, at the end of each
# transition, the milliseconds since it started (in the same turn of the event loop as the
# command) and the frames it painted. The goal is the duration plus at most one frame.
# Usage: bench/page_change_bench.sh [BUILD_DIR] [DURATION_MS]   (default build/dev, 1000)
set -euo pipefail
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
  python3 - "$1" "$duration" <<'PY'
import json, sys
transition, duration = int(sys.argv[1]), int(sys.argv[2])
def page(name, color, transition=0, duration=0):
    return {
        "name": name, "caption": name, "client_width": 800, "client_height": 600,
        "opacity": 255, "background_lightness": 0, "background_gaussian_blur": 0,
        "background_contrast": 0, "background_saturation": 0, "background_sharpening": 0,
        "background_sponge": 0, "cursor": 0,
        "window": {
            "right_to_left": False, "position": 0, "system_menu": True, "minimize_box": True,
            "maximize_box": False, "help_box": False, "sizeable": False, "stay_on_top": False,
            "border_line": False, "no_snap": False, "frame": 0, "horizontal_scroll_bar": False,
            "vertical_scroll_bar": False, "opacity_on": False, "smooth_stretch": False,
            "gray_scale": False, "flip_horizontal": False, "emboss": False, "invert": False,
            "flip_vertical": False, "background_transparent": False, "background_style": 0,
            "background_transparent_color": "000000", "color_keying": False,
            "key_color": "000000", "double_buffered": True, "starts_hidden": False,
            "transition": transition, "transition_duration": duration, "page_color": color},
        "transition_options": {"direction": 3, "first_option": False, "second_option": False},
        "transition_style": 0, "transition_sub_style": 2, "transition_block_width": 20,
        "transition_block_height": 0, "transition_mask": "", "objects": []}
print(json.dumps({
    "application": {
        "title": "Bench", "hint_pause": 500, "display_mode_switches": [0, 0],
        "display_mode": "",
        "options": {
            "cursor_shadow_off": False, "screen_saver_off": False, "swap_mouse_buttons": False,
            "menu_fade_off": False, "extract_all": False, "hints_follow_mouse": False,
            "hint_color": "FFFFE1", "hint_text_color": "000000", "run_without_flash": True,
            "hint_hide_pause": 2500}},
    "appended_payload": "0",
    "pages": [page("Main", "FF0000"), page("Second", "0000FF", transition, duration)]}))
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
