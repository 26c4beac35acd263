#!/usr/bin/env bash
# Start to first painted page of the demo on a disc of about 650 MB: from the disc as a folder,
# from its ISO image the first time (hashing and unpacking it into the cache) and from the image
# again (the cache found by the file's identity). The image is made with xorriso in a scratch
# folder, which needs twice its size free.
# Usage: bench/disc_image_bench.sh [BUILD_DIR] [RUNS] [MEGABYTES]   (build/dev, 5 runs, 650 MB)
set -euo pipefail
build=${1:-build/dev}
runs=${2:-5}
megabytes=${3:-650}
orvessa=$build/src/app/orvessa
demo=$build/examples/demo/demo.exe
for file in "$orvessa" "$demo"; do
  [[ -e $file ]] || { echo "missing $file: build the targets orvessa and orvessa_demo" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data ORVESSA_DRIVE_C=$work/c ORVESSA_DEBUG=events
player_options=()
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  export QT_QPA_PLATFORM=offscreen
  player_options=(--offscreen)
fi
source "$(dirname "${BASH_SOURCE[0]}")/first_paint.sh"

# The demo and the filler that real discs carry: video files of incompressible bytes.
mkdir -p "$work/disc/video"
cp "$demo" "$work/disc/demo.exe"
printf '[autorun]\r\nopen=demo.exe\r\n' > "$work/disc/autorun.inf"
for part in $(seq 1 $((megabytes / 50))); do
  head -c $((50 * 1024 * 1024)) /dev/urandom > "$work/disc/video/part$part.mpg"
done
xorriso -as mkisofs -quiet -J -o "$work/disc.iso" "$work/disc"
sync

for _ in $(seq "$runs"); do
  first_paint_ms "$orvessa" "${player_options[@]}" "$work/disc" >> "$work/folder"
  rm -rf "$work/cache"
  XDG_CACHE_HOME=$work/cache first_paint_ms "$orvessa" "${player_options[@]}" "$work/disc.iso" \
    >> "$work/first"
  XDG_CACHE_HOME=$work/cache first_paint_ms "$orvessa" "${player_options[@]}" "$work/disc.iso" \
    >> "$work/cached"
done

read -r folder_median folder_min folder_max < <(stats < "$work/folder")
read -r first_median first_min first_max < <(stats < "$work/first")
read -r cached_median cached_min cached_max < <(stats < "$work/cached")
size=$(du -m "$work/disc.iso" | cut -f1)
echo "start to first paint of a $size MB disc, median of $runs runs (min - max):"
echo "  from the folder:             $folder_median ms ($folder_min - $folder_max)"
echo "  from the image, first time:  $first_median ms ($first_min - $first_max)"
echo "  from the image, cached:      $cached_median ms ($cached_min - $cached_max)"
awk -v c="$cached_median" -v f="$folder_median" \
  'BEGIN { printf "  cached image / folder:       %.2f\n", c / f }'
