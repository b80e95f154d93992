#!/usr/bin/env bash
# Builds the Debian package of Curvana (build/release/curvana_*.deb) and
# checks it: unpacked into a scratch folder, the installed programs run and
# the installed curvana is the built one byte for byte (its help travels
# inside it).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-packages.sh scripts/packages.txt scripts/packages-package.txt
scripts/build-quietly.sh release
(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls -t build/release/curvana_*.deb | head -1)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
cmp "$root/usr/bin/curvana" build/release/curvana
"$root/usr/bin/curvana" --version >/dev/null
"$root/usr/bin/curvana-render" 'SEN(X)*EXP(-X/5)' -o "$root/check.png"
[[ "$(head -c 8 "$root/check.png" | od -An -tx1 | tr -d ' ')" == 89504e470d0a1a0a ]]
man -l "$root/usr/share/man/man1/curvana-render.1" >/dev/null 2>&1 || true
echo "$deb"
