#!/usr/bin/env bash
# Builds the browser edition into build/web/site: installs what it lacks
# (Debian's emscripten, npm where the machine's node has none, the page's
# npm packages from the lock file), builds the two build-time tools
# natively, then the web preset.
# Usage: build-web.sh [NATIVE_PRESET]: the native build whose tools are run
# (release by default; the tests pass their own, which has them already).
set -euo pipefail
cd "$(dirname "$0")/.."
tools=${1:-release}

scripts/ensure-packages.sh scripts/packages.txt scripts/packages-web.txt
if ! command -v npm >/dev/null; then
  scripts/ensure-packages.sh <(echo npm)
fi
# npm ci again only when the lock file changed since the last install.
if [[ ! -f web/node_modules/.package-lock.json ||
  web/package-lock.json -nt web/node_modules/.package-lock.json ]]; then
  log=$(mktemp)
  if ! npm ci --prefix web --no-audit --no-fund >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    echo "Could not install the page's npm packages." >&2
    exit 1
  fi
  rm -f "$log"
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake --preset "$tools" && cmake --build --preset "$tools" --target make_font_table helpc &&
  cmake --preset web -DCURVANA_HOST_TOOLS="$PWD/build/$tools" &&
  cmake --build --preset web; } >"$log" 2>&1; then
  cat "$log"
  echo "The web build failed." >&2
  exit 1
fi
