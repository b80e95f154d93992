#!/usr/bin/env bash
# Builds Curvana with the sanitizers and runs every test, then builds the
# browser edition and runs its tests in chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-packages.sh scripts/packages.txt scripts/packages-test.txt
scripts/build-quietly.sh test
ctest --preset test

scripts/ensure-packages.sh scripts/packages-web-test.txt
scripts/build-web.sh test
node --test --test-concurrency=1 tests/web/*.test.mjs
