#!/usr/bin/env bash
# Loading a presentation of 20 pages of 50 objects each (texts, buttons, edit boxes, list boxes
# and shapes in turn) and changing between its pages, beside stock Qt building the same number
# of windows and widgets (page_load_bench). Goals: both ratios at most 1.1, and the resident
# memory after visiting every page at most 1.3 times that after loading.
# Usage: bench/page_load_bench.sh [BUILD_DIR] [RUNS]   (default build/dev, 5 runs)
set -euo pipefail
scripts=$(dirname "${BASH_SOURCE[0]}")
build=${1:-build/dev}
runs=${2:-5}
bench=$build/bench/page_load_bench
pack=$build/tools/pack/orvessa-pack
for file in "$bench" "$pack"; do
  [[ -e $file ]] || { echo "missing $file: build the targets page_load_bench and orvessa-pack" >&2; exit 1; }
done
pages=20
objects=50

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data ORVESSA_DRIVE_C=$work/c QT_QPA_PLATFORM=offscreen

PYTHONPATH=$scripts python3 - "$pages" "$objects" > "$work/project.json" <<'PY'
import json, sys
from project_json import page, project
pages, objects = int(sys.argv[1]), int(sys.argv[2])
font = {"font_name": "Tahoma", "font_charset": 178, "font_size": 10, "RealCursor": 0}
style = {"bold": False, "italic": False, "underline": False, "strike_out": False}
bevels = {"three_d": True, "bevel_inner": 3, "bevel_outer": 3, "bevel_kind": 3, "frame": 0}
def place(k):
    return {"left": 10 + (k % 5) * 120, "top": 10 + (k // 5) * 44, "width": 110, "height": 40,
            "hint": ""}
def text(k):
    return {"kind": "text", "switches": {
        "visible": True, "word_wrap": True, "ColorNormal": "000000", "right_to_left": False,
        "transparent": True, "vertical_layout": 0, "auto_size": False, "alignment": 0,
        "ColorEvents": False, "color": "000000", "ColorHover": "000000", "ColorClick": "000000",
        **style}, "properties": {**place(k), "enabled": True, "caption": f"Text {k}", **font}}
def button(k):
    return {"kind": "button", "switches": {
        "visible": True, "tab_stop": True, "default_button": False, "enabled": True,
        "focus_rectangle": True, "right_to_left": False, "font_color": "000000", **style},
        "properties": {**place(k), "caption": f"Button {k}", "tab_order": k, **font}}
def edit(k):
    return {"kind": "edit", "switches": {
        "visible": True, "tab_stop": True, "read_only": False, "select_all_on_entry": False,
        "right_to_left": False, "enabled": True, "ColorEvents": False, "auto_size": False,
        "password_char": "", "char_case": 0, "ColorNormalF": "000000", "ColorNormal": "FFFFFF",
        "ColorHover": "FFFFFF", "ColorHoverF": "000000", "ColorEnter": "FFFFFF",
        "ColorEnterF": "000000", **style, **bevels},
        "properties": {**place(k), "text": f"Edit {k}", "max_length": 0, "tab_order": k, **font}}
def list_box(k):
    return {"kind": "list_box", "switches": {
        "visible": True, "tab_stop": True, "sorted": False, "enabled": True, "multi_select": False,
        "right_to_left": False, "color": "FFFFFF", "font_color": "000000", "SelColor": "000080",
        "SelFColor": "FFFFFF", **style, **bevels},
        "properties": {**place(k), "items": [f"Item {i}" for i in range(1, 6)], "tab_order": k,
                       "columns": 0, **font}}
def shape(k):
    return {"kind": "shape", "switches": {
        "visible": True, "enabled": True, "brush_style": 0, "pen_style": 0, "Reverse": False,
        "pen_inverts": False, "fill_color": "FFFFFF", "line_color": "000000", "shape": 0},
        "properties": {**place(k), "points": [], "RealCursor": 0}}
kinds = [text, button, edit, list_box, shape]
def page_objects():
    made = []
    for k in range(objects):
        o = kinds[k % len(kinds)](k)
        o["name"] = f"o{k}"
        made.append(o)
    return made
print(json.dumps(project([page(f"Page{n}", objects=page_objects(), starts_hidden=n > 1)
                          for n in range(1, pages + 1)])))
PY
"$pack" "$work/project.json" -o "$work/pages.exe" > /dev/null

# Interleaved, so that both sides see the same load of the machine.
for _ in $(seq "$runs"); do
  "$bench" stock "$pages" "$objects" >> "$work/stock"
  "$bench" player "$work/pages.exe" >> "$work/player"
done

# The median of one figure over the runs in the file.
median() {
  awk -v key="$2" '$1 == key { print $2 }' "$1" | sort -n | awk '{ v[NR] = $1 } END {
    printf "%.2f\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
echo "$pages pages of $objects objects, median of $runs runs:"
printf '  %-28s %10s %10s %8s\n' "" "stock Qt" orvessa ratio
for key in load_ms change_ms; do
  s=$(median "$work/stock" $key)
  p=$(median "$work/player" $key)
  awk -v k="$key" -v s="$s" -v p="$p" 'BEGIN { printf "  %-28s %10.2f %10.2f %8.2f\n", k, s, p, p / s }'
done
for key in rss_loaded_kb rss_one_round_kb rss_all_rounds_kb; do
  printf '  %-28s %10.0f %10.0f\n' "$key" "$(median "$work/stock" $key)" "$(median "$work/player" $key)"
done
loaded=$(median "$work/player" rss_loaded_kb)
visited=$(median "$work/player" rss_one_round_kb)
awk -v l="$loaded" -v v="$visited" 'BEGIN { printf "  orvessa memory after visiting every page / after loading: %.2f\n", v / l }'
