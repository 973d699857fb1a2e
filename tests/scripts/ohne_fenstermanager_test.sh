#!/usr/bin/env bash
# The harness on a display that the caller gives (scripts/wine-env.sh, which scripts/run.sh runs): on one
# without a window manager, Wine's windows are unmanaged (Wine draws their frames, and a hide waits for
# no window manager's answer) and one line says so; once the display has a window manager, it manages
# them again. Wine's notepad shows the windows; its top-level X window tells whether Wine hands it to a
# window manager.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/wine-lib.sh"
tx_wine_defaults

work=$(mktemp -d "${TMPDIR:-/tmp}/tx-ohnewm.XXXXXX")
xvfb= wm=
ende() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap ende EXIT
fehler=0
pruefe() {  # what, expected, got
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1: expected '$2', got '$3'"; fehler=1; fi
}

# A prefix of its own, copied from the readied one.
vorlage=$(tx_vorlage)
tx_prefix_make "$vorlage" || exit 1
cp -a "$vorlage" "$work/prefix" || exit 1
export TX_WINEPREFIX=$work/prefix

# A display without a window manager.
fifo=$work/fifo
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r -t 30 num <"$fifo" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$num

# Inside the harness: notepad started, and the override-redirect state of its shown top-level X window
# ("yes": unmanaged) printed once it is the one expected ($1), or the last one seen after two minutes;
# notepad ended. Wine may make a window's X window anew while it shows it, so a window seen once may be
# gone at the next look.
notepad_pruefen() {
  "$top/scripts/wine-env.sh" bash -c '
    wine notepad.exe </dev/null >/dev/null 2>&1 &
    zustand=
    ende=$((SECONDS + 120))
    while [ "$SECONDS" -lt "$ende" ]; do
      for id in $(xwininfo -root -tree 2>/dev/null | grep "(\"notepad.exe\" " | grep -o "^ *0x[0-9a-f]*"); do
        info=$(xwininfo -id "$id" 2>/dev/null) || continue
        echo "$info" | grep -q "Map State: IsViewable" || continue
        zustand=$(echo "$info" | sed -n "s/.*Override Redirect State: *//p")
        [ "$zustand" = "$1" ] && break 2
      done
      sleep 0.1
    done
    echo "$zustand"
    wine taskkill /f /im notepad.exe </dev/null >/dev/null 2>&1
  ' notepad_pruefen "$1" 2>"$work/meldungen"
}

zustand=$(notepad_pruefen yes)
pruefe "no window manager: notepad's window is unmanaged" yes "$zustand"
pruefe "no window manager: one line says so" 1 "$(grep -c 'no window manager on' "$work/meldungen")"

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for i in $(seq 1 600); do tx_wm_da && break; sleep 0.1; done
zustand=$(notepad_pruefen no)
pruefe "a window manager: it manages notepad's window" no "$zustand"
pruefe "a window manager: no line" 0 "$(grep -c 'no window manager on' "$work/meldungen")"

[ "$fehler" = 0 ] && echo "2 runs passed" || exit 1
