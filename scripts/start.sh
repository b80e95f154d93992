#!/usr/bin/env bash
# Builds Curvana (optimised) and starts it; arguments go to the program. The
# program runs in the caller's directory, so that a file named after /G or
# /R is taken from there; only the build runs in the checkout.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

(
  cd "$root"
  scripts/ensure-packages.sh scripts/packages.txt
  if [[ ! -f build/release/build.ninja ]] ||
    ! ninja -C build/release -n 2>/dev/null | grep -q "no work to do"; then
    echo "Building Curvana (the first build takes a few minutes)..."
  fi
  scripts/build-quietly.sh release
)
if [[ ! -x "$root/build/release/curvana" ]]; then
  echo "Curvana is built, but there is no program to start yet."
  exit 0
fi
exec "$root/build/release/curvana" "$@"
