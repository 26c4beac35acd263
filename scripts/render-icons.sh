#!/usr/bin/env bash
# Renders the icon's PNG sizes from its SVG; run after changing the SVG and commit the result.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../data/icons"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" orvessa.svg --output "orvessa-$size.png"
done
