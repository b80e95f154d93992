#!/usr/bin/env bash
# Builds the Debian package of Curvana (build/release/curvana_*.deb) and
# checks it: lintian finds no error and no warning in it; its version is the
# one of its changelog; the installed programs are the built ones byte for
# byte, with the help as their last bytes; and in a fresh Debian system the package
# installs, its programs and manual pages work and its removal leaves no
# file (scripts/package-chroot-test.sh, which needs root).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-packages.sh scripts/packages.txt scripts/packages-package.txt
scripts/build-quietly.sh release
rm -f build/release/curvana_*.deb
(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls build/release/curvana_*.deb)

lintian --fail-on error,warning "$deb"

version=$(dpkg-deb -f "$deb" Version)
logged=$(dpkg-parsechangelog -l packaging/changelog -S Version)
if [[ $version != "$logged" ]]; then
  echo "The package is version $version, packaging/changelog's last entry $logged." >&2
  exit 1
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
help=build/release/curvana_help.bin
for program in curvana src/render/curvana-render; do
  name=$(basename "$program")
  cmp "$root/usr/bin/$name" "build/release/$program"
  tail -c "$(stat -c %s "$help")" "$root/usr/bin/$name" | cmp - "$help"
done

scripts/package-chroot-test.sh "$deb"
echo "$deb"
