#!/usr/bin/env bash
# Builds Curvana with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-packages.sh scripts/packages.txt scripts/packages-test.txt
scripts/build-quietly.sh test
ctest --preset test
