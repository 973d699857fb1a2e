#!/usr/bin/env bash
# Runs a command inside the Wine harness: a private WINEPREFIX (created once), an Xvfb display when no
# DISPLAY is set, and a wineserver kept alive for the run. Everything it started is ended at the end.
#   scripts/wine-env.sh wine build/windows/bin/Tavolex_II.exe
#   TX_KEEP_DISPLAY=1 keeps a display started here running (prints its number); for manual use only.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
cache=${TX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavolex2}
key=$(printf '%s' "$top" | md5sum | cut -c1-10)

export WINEPREFIX=${TX_WINEPREFIX:-$cache/wineprefix-$key}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEARCH=win64

xvfb_pid=
cleanup() {
  wineserver -k >/dev/null 2>&1
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" >/dev/null 2>&1
  wait >/dev/null 2>&1
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [ -z "${DISPLAY:-}" ]; then
  fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 20 num <"$fifo" || { echo "wine-env: Xvfb did not start" >&2; rm -f "$fifo"; exit 1; }
  rm -f "$fifo"
  export DISPLAY=:$num
  echo "wine-env: no DISPLAY set, using Xvfb on $DISPLAY" >&2
fi

mkdir -p "$cache"
(
  flock 9
  if [ ! -f "$WINEPREFIX/.tx-ready" ]; then
    echo "wine-env: creating the Wine prefix $WINEPREFIX (once)" >&2
    rm -rf "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    # A new prefix is ready only once a console program and a window program have run in it: the first
    # programs started in it can fail while Wine still finishes setting it up.
    ok=
    for _ in 1 2 3; do
      if wine cmd /c exit </dev/null >/dev/null 2>&1; then ok=1; break; fi
      sleep 1
    done
    [ -n "$ok" ] || { echo "wine-env: the new Wine prefix does not run programs" >&2; exit 1; }
    wine notepad.exe </dev/null >/dev/null 2>&1 &
    np=$!
    sleep 2
    wine taskkill /f /im notepad.exe </dev/null >/dev/null 2>&1
    wait "$np" 2>/dev/null
    wineserver -w
    touch "$WINEPREFIX/.tx-ready"
  fi
) 9>"$cache/.wineprefix-$key.lock" || exit 1

wineserver -p >/dev/null 2>&1
# Start Wine's own background processes now, detached from the caller's output: a test runner that
# reads a test's output would otherwise wait for them to let go of its pipe.
wine cmd /c exit </dev/null >/dev/null 2>&1
"$@"
rc=$?
if [ -n "${TX_KEEP_DISPLAY:-}" ] && [ -n "$xvfb_pid" ]; then
  echo "wine-env: display $DISPLAY kept running (pid $xvfb_pid)" >&2
  xvfb_pid=
fi
exit $rc
