#!/usr/bin/env bash
# Runs a command inside the Wine harness: a Wine prefix, a virtual display with a window manager when no
# DISPLAY is set (on a DISPLAY without one, Wine's windows unmanaged instead), and a wineserver kept
# alive for the run. Everything it started is ended at the end.
#   scripts/wine-env.sh wine build/windows/bin/Tavolex_II.exe
#       the checkout's own prefix (created once and kept, as a user's Wine is)
#   scripts/wine-env.sh --private wine build/windows/bin/tests/test_ui_win.exe
#       a copy of the readied test prefix and a display of its own, both gone at the end: test programs
#       run side by side this way without seeing each other's windows, files or settings
#   TX_KEEP_DISPLAY=1 keeps a display started here running (prints its number); for manual use only.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
. "$here/wine-lib.sh"
tx_wine_defaults

private=
if [ "${1:-}" = --private ]; then private=1; shift; fi
work=

cleanup() {
  tx_harness_end
  [ -n "$work" ] && tx_prefix_reste_beenden "$work/prefix"
  [ -n "$work" ] && rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Readies the prefix and the display, starts the wineserver and runs the command in them; the exit
# code is the command's, 250 when its wineserver ended while it still ran.
run_once() {
if [ -n "$private" ]; then
  template=$(tx_vorlage)
  tx_prefix_make "$template" || return 1
  work=$(mktemp -d "${TMPDIR:-/tmp}/tx-wine.XXXXXX")
  cp -a "$template" "$work/prefix" || { echo "wine-env: could not copy the Wine prefix" >&2; return 1; }
  export WINEPREFIX=$work/prefix
  tx_ohne_infobereich "$WINEPREFIX"
  unset DISPLAY
else
  key=$(printf '%s' "$top" | md5sum | cut -c1-10)
  export WINEPREFIX=${TX_WINEPREFIX:-$cache/wineprefix-$key}
  tx_prefix_make "$WINEPREFIX" || return 1
fi

# The wineserver kept alive before any Wine program runs (the display's set-up may run one): a server
# that such a program started ends a few seconds after it, and the watch below would take that for the
# end of the run's server.
wineserver -p >/dev/null 2>&1
if [ -z "${DISPLAY:-}" ]; then
  tx_display_start || return 1
  [ -n "$private" ] || echo "wine-env: no DISPLAY set, using Xvfb on $DISPLAY" >&2
else
  tx_display_pruefen
fi

# Start Wine's own background processes now, detached from the caller's output: a test runner that
# reads a test's output would otherwise wait for them to let go of its pipe.
wine cmd /c exit </dev/null >/dev/null 2>&1
# Whichever server serves the prefix now stays for the run: one that Wine started by itself (when the
# first was still ending) would end with its last program.
wineserver -p >/dev/null 2>&1
export TX_HARNESS=1
# A program whose wineserver has ended waits for its answers for ever, its own watchdog included: it is
# ended here with a message instead of holding the run until the test runner's time-out.
local server prog
server=$(tx_server_pid)
"$@" &
prog=$!
while kill -0 "$prog" 2>/dev/null; do
  if [ -n "$server" ] && ! kill -0 "$server" 2>/dev/null; then
    sleep 2
    kill -0 "$prog" 2>/dev/null || break
    echo "wine-env: the wineserver of $WINEPREFIX ended while the program still ran; the program is ended" >&2
    kill -9 "$prog" 2>/dev/null
    wait "$prog" 2>/dev/null
    return 250
  fi
  sleep 1
done
wait "$prog"
}

run_once "$@"
rc=$?
# A wineserver that ends under a running test program is the harness's failure, not the program's
# (seen now and then on a busy machine, at random programs): a private run starts once more from a
# fresh prefix and display, and says so.
if [ "$rc" = 250 ] && [ -n "$private" ]; then
  cleanup
  work=
  echo "wine-env: the program runs once more in a fresh prefix and display" >&2
  run_once "$@"
  rc=$?
fi
if [ -n "${TX_KEEP_DISPLAY:-}" ] && [ -n "$tx_xvfb_pid" ]; then
  echo "wine-env: display $DISPLAY kept running (pid $tx_xvfb_pid)" >&2
  tx_xvfb_pid=
  tx_wm_pid=
fi
exit $rc
