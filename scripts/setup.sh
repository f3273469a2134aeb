#!/usr/bin/env bash
# Installs what the project needs on a fresh Debian machine (only what is missing).
set -euo pipefail

need=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
for pkg in g++ cmake make libgtest-dev tcl-dev gtkwave python3; do
  have_pkg "$pkg" || need+=("$pkg")
done
if [ "${VELK_BENCH:-0}" = 1 ]; then
  for pkg in libsystemc-dev valgrind; do
    have_pkg "$pkg" || need+=("$pkg")
  done
fi
if [ ${#need[@]} -gt 0 ]; then
  echo "setup: installing ${need[*]}"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq || true
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
