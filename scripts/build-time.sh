#!/usr/bin/env bash
# Times a clean build with ccache off: first the demo's targets, then the rest of the tree, in a
# fresh build folder. Prints wall and user+sys CPU seconds of each step.
#   scripts/build-time.sh BUILD_DIR [extra cmake -D options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:?build folder}
shift
rm -rf "$dir"
mkdir -p "$dir"
export CCACHE_DISABLE=1
jobs=${QC_BUILD_JOBS:-2}

step() {
  local name=$1
  shift
  local t0 c0 t1 c1
  t0=$(date +%s.%N)
  c0=$(awk '{print $14 + $15 + $16 + $17}' /proc/$$/stat)
  "$@" > "$dir/time-$name.log" 2>&1 || { tail -30 "$dir/time-$name.log"; exit 1; }
  t1=$(date +%s.%N)
  c1=$(awk '{print $14 + $15 + $16 + $17}' /proc/$$/stat)
  awk -v n="$name" -v w="$(echo "$t1 - $t0" | bc)" -v c="$(( c1 - c0 ))" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%-10s wall %7.1f s  cpu %7.1f s\n", n, w, c / hz }'
}

step configure cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
step demo cmake --build "$dir" -j "$jobs" --target qcmodule qc-host qc-suite
step rest cmake --build "$dir" -j "$jobs"
grep -c 'warning:' "$dir"/time-*.log || true
