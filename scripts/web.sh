#!/usr/bin/env bash
# Builds Curvana for the browser and serves the site (build/web/site) on
# http://localhost:8080 (PORT=... for another port) until Ctrl-C. The folder
# is a static site: any web server can serve it as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ! -f build/web/site/curvana.wasm ]]; then
  echo "Building Curvana for the browser (the first build takes a few minutes)..."
fi
scripts/build-web.sh
echo "Curvana en el navegador:"
exec python3 scripts/serve_site.py build/web/site "${PORT:-8080}"
