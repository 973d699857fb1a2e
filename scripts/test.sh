#!/usr/bin/env bash
# Installs what is missing, builds both builds and runs both test suites (the Windows one under Wine).
#   scripts/test.sh            both suites
#   scripts/test.sh native     the native suite only
#   scripts/test.sh windows    the Windows suite only
# Extra arguments after the first go to ctest (e.g. -R test_common).
# TX_JOBS sets how many compile steps and native test programs run at once (default: the machine's cores).
# Each Windows test program runs on a display and in a Wine prefix of its own (scripts/wine-run), so they
# run side by side too: TX_WINE_JOBS at once (default: half of TX_JOBS, since each keeps its program, its
# wineserver, its display and its window manager busy).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
which=${1:-all}
[ $# -gt 0 ] && shift

# Every phase says how long it took, so that each log shows where the time of a run went.
beginn=$SECONDS
phase_beginn=$SECONDS
phase_ende() { echo "== $1: $(( SECONDS - phase_beginn )) s"; phase_beginn=$SECONDS; }

"$top/scripts/setup.sh"
[ "$which" = native ] || "$top/scripts/deps.sh" >/dev/null
phase_ende "set-up"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TX_JOBS=${TX_JOBS:-$(nproc)}
wine_jobs=${TX_WINE_JOBS:-$(( TX_JOBS > 1 ? TX_JOBS / 2 : 1 ))}
logs=$(mktemp -d "${TMPDIR:-/tmp}/tx-test.XXXXXX")
trap 'rm -rf "$logs"' EXIT

# Wine prefixes and displays that test programs ended by force left behind.
find "${TMPDIR:-/tmp}" -maxdepth 1 -name 'tx-wine.*' -mmin +240 -exec rm -rf {} + 2>/dev/null || true

# Both builds at once: the native one writes to a log that is shown when it fails.
native_build=0
if [ "$which" = all ]; then
  echo "== native and Windows builds"
  ( b=$SECONDS; rc=0; "$top/scripts/build.sh" native || rc=$?; echo "== native build: $(( SECONDS - b )) s"; exit $rc ) \
    >"$logs/native-build.log" 2>&1 &
  native_pid=$!
  "$top/scripts/build.sh" windows || { wait "$native_pid" || true; exit 1; }
  echo "== Windows build: $(( SECONDS - phase_beginn )) s"
  wait "$native_pid" || native_build=1
  if [ "$native_build" != 0 ]; then cat "$logs/native-build.log"; exit 1; fi
  tail -n1 "$logs/native-build.log"
  phase_ende "both builds"
elif [ "$which" = native ]; then
  echo "== native build"
  "$top/scripts/build.sh" native
  phase_ende "native build"
elif [ "$which" = windows ]; then
  echo "== Windows build"
  "$top/scripts/build.sh" windows
  phase_ende "Windows build"
else
  echo "test.sh: all, native or windows" >&2; exit 2
fi

rc=0
# The native suite runs beside the Windows one; its output follows once the Windows suite is done.
if [ "$which" = all ] || [ "$which" = native ]; then
  ( b=$SECONDS; rc=0; cd "$top/build/native" && ctest --output-on-failure -j "$TX_JOBS" "$@" || rc=$?
    echo "== native suite: $(( SECONDS - b )) s"; exit $rc ) >"$logs/native.log" 2>&1 &
  native_pid=$!
fi
if [ "$which" = all ] || [ "$which" = windows ]; then
  echo "== Windows suite (Wine, $wine_jobs at once)"
  ctest --test-dir "$top/build/windows" --output-on-failure -j "$wine_jobs" "$@" || rc=1
  phase_ende "Windows suite"
fi
if [ "$which" = all ] || [ "$which" = native ]; then
  wait "$native_pid" || rc=1
  echo "== native suite"
  cat "$logs/native.log"
fi
echo "== all: $(( SECONDS - beginn )) s"
exit $rc
