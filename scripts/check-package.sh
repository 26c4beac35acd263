#!/usr/bin/env bash
# Builds the Debian package from the dev build tree (configured for the prefix /usr, so that only
# the few files naming installed paths compile again), checks it with lintian, unpacks it into a
# temporary root and runs the unpacked player from there: its version, then the demo offscreen.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

cmake --preset dev -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build --preset dev
rm -f build/dev/orvessa_*.deb
(cd build/dev && cpack -G DEB)
package=$(echo build/dev/orvessa_*.deb)
lintian --fail-on error "$package"
# Every dependency resolves on this release (simulated: the machine stays as it is).
apt-get install --simulate --quiet "./$package" >/dev/null

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$package" "$root"
version=$("$root/usr/bin/orvessa" --version)
expected="orvessa $(sed -n 's/^project(Orvessa VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
[[ $version == "$expected" ]] || { echo "the unpacked player says '$version'" >&2; exit 1; }

# The player's data folder and drive C: in the temporary root, not the user's.
XDG_DATA_HOME="$root/data" ORVESSA_DRIVE_C="$root/c" "$root/usr/bin/orvessa" --offscreen \
  --quit-after 500 --screenshot "1=$root/page1.png" "$root/usr/share/orvessa/demo/demo.exe"
[[ -s $root/page1.png ]] || { echo "the unpacked demo showed no page 1" >&2; exit 1; }
echo "$package: lintian clean, the unpacked player runs the demo"
