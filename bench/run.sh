#!/usr/bin/env bash
# Builds the Release benchmark tree and runs the kernel benchmark:
#   bench/run.sh [ring_size [value_changes]]     (from any directory; defaults 101 and 10000000)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build-bench"
log="$build/bench-build.log"
mkdir -p "$build"
if ! { cmake -S "$top" -B "$build" -DVELK_BENCH=ON -DVELK_TESTS=OFF -DCMAKE_BUILD_TYPE=Release &&
       cmake --build "$build" -j4 --target kernel_bench; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "bench/run.sh: the build failed (log: $log)" >&2
  exit 1
fi
exec "$build/bench/kernel_bench" "$@"
