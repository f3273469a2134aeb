#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, and one under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
jobs=$(nproc)

echo "== normal build"
"$top/scripts/build.sh" build-test
(cd "$top/build-test" && ctest --output-on-failure -j "$jobs")

echo "== sanitizer build"
"$top/scripts/build.sh" build-asan -DVELK_SANITIZE=ON
(cd "$top/build-asan" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$jobs")
echo "== all tests passed"
