#!/usr/bin/env bash
# Configures and builds one preset; prints the build's output only when it fails.
set -euo pipefail
preset=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake --preset "$preset" && cmake --build --preset "$preset"; } >"$log" 2>&1; then
  cat "$log"
  echo "The $preset build failed." >&2
  exit 1
fi
