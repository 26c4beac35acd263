#!/usr/bin/env bash
# A presentation file carrying a 500 MB embedded resource, loaded and extracted:
# - `orvessa --dump`: the media are mapped, not read, so the dump should take far less than a
#   second;
# - `orvessa --extract` next to `cp` of the same file: the goal is at most 1.1 times cp's time
#   with a peak resident memory under 50 MB, as the kernel copies the bytes.
# Usage: bench/large_file_bench.sh [BUILD_DIR] [RUNS]   (default build/dev, 5 runs)
set -euo pipefail
build=${1:-build/dev}
runs=${2:-5}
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
rm "$work/big.mpg"
size=$(stat -c %s "$work/large.exe")
# Drop the file from the page cache where allowed, so the first run reads from disk.
sync; (echo 1 > /proc/sys/vm/drop_caches) 2>/dev/null || true

start=$(date +%s%N)
for _ in $(seq "$runs"); do "$orvessa" --dump "$work/large.exe" > /dev/null; done
end=$(date +%s%N)
echo "file size: $((size / 1048576)) MB"
echo "orvessa --dump: $(((end - start) / runs / 1000000)) ms per run (mean of $runs)"

# "SECONDS PEAK_KB" of one run of the command; the output folder is emptied first and after.
timed() {
  rm -rf "$work/out"
  mkdir "$work/out"
  sync
  # Wall time to the microsecond: time's own %e has hundredths of a second.
  local start=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$work/time" "$@" > /dev/null
  local end=$EPOCHREALTIME
  rm -rf "$work/out"
  echo "$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f", e - s }') $(cat "$work/time")"
}

# Interleaved, so that both see the same state of the page cache and the disk.
for _ in $(seq "$runs"); do
  timed cp "$work/large.exe" "$work/out/large.exe" >> "$work/cp"
  timed "$orvessa" --extract "$work/out" "$work/large.exe" >> "$work/extract"
done

# "MEDIAN_SECONDS MAX_PEAK_MB" of the runs in the file.
summary() {
  sort -n "$1" | awk '{ t[NR] = $1; if ($2 > peak) peak = $2 } END {
    m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "%.3f %.1f\n", m, peak / 1024 }'
}
read -r cp_s cp_mb < <(summary "$work/cp")
read -r extract_s extract_mb < <(summary "$work/extract")
echo "median of $runs runs, peak resident memory:"
echo "  cp:                $cp_s s, $cp_mb MB"
echo "  orvessa --extract: $extract_s s, $extract_mb MB"
awk -v e="$extract_s" -v c="$cp_s" 'BEGIN { printf "  extract / cp:      %.2f\n", e / c }'
