#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own. The layers, from the
# bottom: text, services, container, script, objects, then app, web, media and print side by side,
# and the player module on top of app. The plug-in host, a program of its own, stands on the
# services alone.
# Nothing outside web, media or print includes their headers: the player loads those modules, it
# never links them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../src"

rank() {
  case "$1" in
    text) echo 0 ;;
    services) echo 1 ;;
    plugin_host) echo 2 ;;
    container) echo 2 ;;
    script) echo 3 ;;
    objects) echo 4 ;;
    app | web | media | print) echo 5 ;;
    player) echo 6 ;;
    *) echo -1 ;;
  esac
}

layer_of() {
  echo "${1%%/*}"
}

status=0
while IFS= read -r -d '' file; do
  own=$(rank "$(layer_of "$file")")
  while IFS= read -r header; do
    included=$(rank "$(layer_of "$header")")
    module=$(layer_of "$header")
    if [[ ($module == web || $module == media || $module == print) &&
      $(layer_of "$file") != "$module" ]]; then
      echo "$file includes $header of the $module module, which is loaded, not linked" >&2
      status=1
    elif ((included > own)); then
      echo "$file includes $header, a layer above its own" >&2
      status=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find . \( -name '*.h' -o -name '*.cpp' \) -print0 | sed -z 's|^\./||')
exit $status
