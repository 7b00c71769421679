#!/usr/bin/env bash
# The whole test suite: installs what it needs, starts PostgreSQL and a standby of it, builds and
# runs CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/start-postgres.sh
# A hot standby of that cluster on port 5433: the tests of reads on a standby run against it.
bash scripts/start-standby.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure -j2
# The real qc-host on a private X display under a window manager, driven by real keys and clicks.
bash scripts/desktop-run.sh build
bash scripts/package.sh

# The plug-in tests again in a Debug build with sanitizers, where a fault of loading, unloading
# and loading again cannot hide behind an optimised build. Only their targets are built.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQC_SANITIZE=ON
cmake --build build-sanitize --target plugin_tests
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-sanitize -R '^plugin_tests$' --output-on-failure
