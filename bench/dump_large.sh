#!/usr/bin/env bash
# Times `orvessa --dump` of a presentation file carrying a 500 MB embedded resource: the media
# are mapped, not read, so the dump should take far less than a second.
# Usage: bench/dump_large.sh [BUILD_DIR]   (default build/dev)
set -euo pipefail
build=${1:-build/dev}
orvessa=$build/src/app/orvessa
pack=$build/tools/pack/orvessa-pack
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

head -c 1048576 /dev/urandom > "$work/chunk"
for _ in $(seq 500); do cat "$work/chunk"; done > "$work/big.mpg"
cat > "$work/project.json" <<'JSON'
{
  "application": {
    "title": "Large", "hint_pause": 500, "display_mode_switches": [0, 0], "display_mode": "",
    "options": {"unused_byte": 0, "cursor_shadow_off": false, "screen_saver_off": false,
                "swap_mouse_buttons": false, "menu_fade_off": false, "extract_all": false,
                "hints_follow_mouse": false, "hint_color": "FFFFE1", "hint_text_color": "000000",
                "run_without_flash": true, "hint_hide_pause": 2500}
  },
  "markers": [{"tag": "EMBD", "file_name": "big.mpg"}],
  "pages": [],
  "resources": [{"name": "DATAE1", "file": "big.mpg"}]
}
JSON
"$pack" "$work/project.json" -o "$work/large.exe"
size=$(stat -c %s "$work/large.exe")
# Drop the file from the page cache where allowed, so the first run reads from disk.
sync; (echo 1 > /proc/sys/vm/drop_caches) 2>/dev/null || true

runs=5
start=$(date +%s%N)
for _ in $(seq $runs); do "$orvessa" --dump "$work/large.exe" > /dev/null; done
end=$(date +%s%N)
echo "file size: $((size / 1048576)) MB"
echo "orvessa --dump: $(((end - start) / runs / 1000000)) ms per run (mean of $runs)"
