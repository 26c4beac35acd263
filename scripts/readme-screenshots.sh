#!/usr/bin/env bash
# Writes the README's pictures of the demo, each page as the built player shows it offscreen.
# Usage: scripts/readme-screenshots.sh [BUILD_DIR]   (default build/dev)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build/dev}
out=docs/images
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
pages=$("$build/src/app/orvessa" --dump "$build/examples/demo/demo.exe" |
  python3 -c 'import json, sys; print(len(json.load(sys.stdin)["pages"]))')
shots=()
for page in $(seq 1 "$pages"); do shots+=(--screenshot "$page=$out/demo-page$page.png"); done
XDG_DATA_HOME=$work/data ORVESSA_DRIVE_C=$work/c "$build/src/app/orvessa" --offscreen \
  --quit-after 200 "${shots[@]}" "$build/examples/demo/demo.exe" 2>/dev/null
ls "$out"/demo-page*.png
