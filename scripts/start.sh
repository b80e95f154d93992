#!/usr/bin/env bash
# Builds Curvana (optimised) and starts it; arguments go to the program. The
# program runs in the caller's directory, so that a file named after /G or
# /R is taken from there; only the build runs in the checkout.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# Whether the release build has steps to run. A dry run of build.ninja stops
# at its own regeneration, which the folders CMake's CONFIGURE_DEPENDS globs
# watch make it list every time; the same build read through an include is
# no output of its rules, and its dry run lists the real steps.
release_has_work() {
  local dry
  dry=$(ninja -C build/release -n -f /dev/stdin <<<'include build.ninja' 2>/dev/null) || true
  grep -q '^\[[0-9]*/[0-9]*\] ' <<<"$dry"
}

(
  cd "$root"
  scripts/ensure-packages.sh scripts/packages.txt
  if [[ ! -f build/release/build.ninja ]] || release_has_work; then
    echo "Building Curvana (the first build takes a few minutes)..."
  fi
  scripts/build-quietly.sh release
)
if [[ ! -x "$root/build/release/curvana" ]]; then
  echo "Curvana is built, but there is no program to start yet."
  exit 0
fi
exec "$root/build/release/curvana" "$@"
