#!/usr/bin/env bash
# Builds the coverage-guided fuzz targets of tests/fuzz (clang 14's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs one of them, or each in turn, for a while. Not part of test.sh.
#   scripts/fuzz.sh [NAME|all] [SECONDS]     NAME: makrodatei, editor, memo, json, ... (tests/fuzz/ziel_NAME.cpp)
# Several names, comma-separated, run side by side (one core each): scripts/fuzz.sh editor,memo,json 600
# TX_FUZZ_OPTS adds libFuzzer options, e.g. "-fork=1 -ignore_crashes=1" to go on past a known finding.
# A run starts from tests/fuzz/funde/NAME and the acceptance macros of the tests, keeps what it learns in
# build/fuzz/korpus/NAME, and writes what it finds to build/fuzz/funde/NAME; copy a finding into
# tests/fuzz/funde/NAME once it is mended, so that the tests replay it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
name=${1:-all}
sekunden=${2:-60}
build=$top/build/fuzz
export CCACHE_BASEDIR=$top CCACHE_NOHASHDIR=1
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Optimised as libFuzzer advises, assertions kept: unoptimised, every string accessor is an instrumented
# call of its own, and the editor's and the text control's targets ran at a fifth of the speed.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang-14 \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTX_FUZZ=ON \
  "${launcher[@]}" >/dev/null
ziele=()
if [ "$name" = all ]; then
  for f in "$top"/tests/fuzz/ziel_*.cpp; do n=$(basename "$f" .cpp); ziele+=("${n#ziel_}"); done
else
  IFS=, read -r -a ziele <<<"$name"
fi
cmake --build "$build" -j "${TX_JOBS:-$(nproc)}" --target "${ziele[@]/#/fuzz_}"
laufen() {
  local z=$1 korpus=$build/korpus/$1 funde=$build/funde/$1
  mkdir -p "$korpus" "$funde"
  local start=("$korpus")
  [ -d "$top/tests/fuzz/funde/$z" ] && start+=("$top/tests/fuzz/funde/$z")
  [ -d "$top/tests/fuzz/korpus/$z" ] && start+=("$top/tests/fuzz/korpus/$z")
  echo "== fuzz_$z for $sekunden s"
  "$build/bin/fuzz/fuzz_$z" -max_total_time="$sekunden" -max_len=65536 -timeout=20 -rss_limit_mb=2048 \
    -artifact_prefix="$funde/" -print_final_stats=1 ${TX_FUZZ_OPTS:-} "${start[@]}" 2>&1 |
    grep -E '^#[0-9]+.*(DONE|INITED)|stat::number_of_executed_units|stat::average_exec_per_sec|ERROR|SUMMARY|Test unit written|^check failed' || true
}
if [[ "$name" == *,* ]]; then
  # Side by side, one core each; each report is printed whole when its run ends.
  for z in "${ziele[@]}"; do laufen "$z" >"$build/$z.log" & done
  wait
  for z in "${ziele[@]}"; do cat "$build/$z.log"; done
else
  for z in "${ziele[@]}"; do laufen "$z"; done
fi
