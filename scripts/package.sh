#!/usr/bin/env bash
# Builds the Debian package of the module (qc-host, qc-suite, the plug-in, the desktop entry)
# into build/: install it with `sudo apt install ./build/qc-module_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target qcmodule qc-host qc-suite
(cd build && cpack -G DEB)
