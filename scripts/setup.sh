#!/usr/bin/env bash
# Installs the Debian packages listed in packages.txt that are not installed yet, then the SWF
# runtime of Flash panes.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$here/packages.txt")

missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
# npm, for the SWF runtime below, only where it is missing: a machine may have its own node.
command -v npm >/dev/null || missing+=(npm)

sudo=()
if ((EUID != 0)); then sudo=(sudo); fi
if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The SWF runtime of Flash panes, from the npm registry at the version package-lock.json pins,
# into third_party/ruffle/node_modules (not in git).
runtime="$here/../third_party/ruffle"
if ! npm ls --prefix "$runtime" >/dev/null 2>&1; then
  echo "Installing the SWF runtime into $runtime" >&2
  npm ci --prefix "$runtime" --no-audit --no-fund
fi
