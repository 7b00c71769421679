#!/usr/bin/env bash
# Builds the module and opens it on the demo database (created on first use in demo-data/).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ ! -f demo-data/velda_pcp.db ]; then
  ./build/src/suite/qc-suite --sqlite demo-data --create --demo
fi
./build/src/suite/qc-suite --sqlite demo-data --summary
