#!/usr/bin/env bash
# Builds what the demo needs (the plug-in, the host and the suite tool, not the tests) and opens
# the quality-control screen on the demo database, created on first use in demo-data/. Needs a
# desktop session (DISPLAY or WAYLAND_DISPLAY).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target qcmodule qc-host qc-suite
# Made in one commit: a first run that was stopped leaves empty files, which --create takes over.
if ! ./build/bin/qc-suite --sqlite demo-data --summary > /dev/null 2>&1; then
  ./build/bin/qc-suite --sqlite demo-data --create --demo
fi
./build/bin/qc-suite --sqlite demo-data --summary
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display here: the demo database is ready in demo-data/; run this again from a desktop session."
  exit 0
fi
QC_DEMO_DIR="$PWD/demo-data" exec ./build/bin/qc-host --demo "$@"
