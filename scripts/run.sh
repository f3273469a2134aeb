#!/usr/bin/env bash
# Builds the model and runs the design: scripts/run.sh [tvextest options], default -c "run -all".
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" build -DVELK_TESTS=OFF
if [ $# -eq 0 ]; then set -- -c "run -all"; fi
exec "$top/build/tvextest" "$@"
