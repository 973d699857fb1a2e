#!/usr/bin/env bash
# Installs what is missing, builds both builds and runs both test suites (the Windows one under Wine).
#   scripts/test.sh            both suites
#   scripts/test.sh native     the native suite only
#   scripts/test.sh windows    the Windows suite only
# Extra arguments after the first go to ctest (e.g. -R test_common).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
which=${1:-all}
[ $# -gt 0 ] && shift
"$top/scripts/setup.sh"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
jobs=${TX_JOBS:-$(nproc)}
rc=0
if [ "$which" = all ] || [ "$which" = native ]; then
  echo "== native build and suite"
  "$top/scripts/build.sh" native
  (cd "$top/build/native" && ctest --output-on-failure -j "$jobs" "$@") || rc=1
fi
if [ "$which" = all ] || [ "$which" = windows ]; then
  echo "== Windows build and suite (Wine)"
  "$top/scripts/build.sh" windows
  # Wine tests share one display and one wineserver; they run one after the other.
  "$top/scripts/wine-env.sh" ctest --test-dir "$top/build/windows" --output-on-failure "$@" || rc=1
fi
exit $rc
