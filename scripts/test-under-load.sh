#!/usr/bin/env bash
# Runs scripts/test.sh (with the same arguments) while a load generator keeps half the cores busy, as on
# a machine where other work runs: run it before landing a change to whole-program tests.
#   scripts/test-under-load.sh [all|native|windows] [ctest arguments]
#   TX_LOAD=n sets how many cores the load keeps busy.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
n=${TX_LOAD:-$(( $(nproc) / 2 ))}
pids=()
stop() { [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; }
trap stop EXIT
trap 'exit 130' INT TERM
for _ in $(seq 1 "$n"); do
  ( while :; do :; done ) &
  pids+=($!)
done
echo "test-under-load: $n busy loops running" >&2
"$top/scripts/test.sh" "$@"
