# The Wine harness's building blocks, sourced by wine-env.sh and wine-run.
#   tx_wine_defaults          the cache folder and Wine's environment
#   tx_prefix_make DIR        makes DIR a readied Wine prefix (once; several callers may ask at once)
#   tx_vorlage                the readied prefix that test programs copy
#   tx_display_start          a virtual display with a window manager, as a user's desktop has
#   tx_display_pruefen        on a display given in DISPLAY, Wine's windows unmanaged when it has no
#                             window manager
#   tx_server_pid             the wineserver of WINEPREFIX
#   tx_harness_end            ends what tx_display_start and Wine started here
# Nothing here runs by itself; the callers set their own traps around tx_harness_end.

tx_wine_defaults() {
  cache=${TX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavolex2}
  mkdir -p "$cache"
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
  export WINEARCH=win64
  tx_xvfb_pid=
  tx_wm_pid=
}

# Runs a command quietly with no input; its output goes to the prefix's log.
tx__quiet() { "$@" </dev/null >>"$WINEPREFIX/.tx-setup.log" 2>&1; }

# Wine draws the buttons of the captions it paints itself (windows without a window manager's frame)
# with glyphs of its Marlett font; where Wine does not find the font beside itself, every button shows
# the letter "r". The font is put into the prefix's font folder (atomically: callers may copy the
# prefix meanwhile).
tx__fonts() {
  local fonts="$1/drive_c/windows/Fonts" quelle
  [ -f "$fonts/marlett.ttf" ] && return 0
  for quelle in /usr/share/wine/fonts /usr/lib/wine/fonts /usr/lib64/wine/fonts /opt/wine*/share/wine/fonts; do
    [ -f "$quelle/marlett.ttf" ] || continue
    mkdir -p "$fonts" && cp "$quelle/marlett.ttf" "$fonts/.marlett.$$" && mv -f "$fonts/.marlett.$$" "$fonts/marlett.ttf"
    return 0
  done
}

# A desktop without a notification area of its own (the window manager here has none) gets a small
# window of Wine's for the icons, which the window manager activates as it appears and whenever it
# shows again: late on a busy machine, it takes the activation from the window a test is working in.
# The test prefixes go without it (an entry in the prefix's registry file, read when the prefix's
# wineserver starts); the icons are still added, kept and reported as on Windows.
tx_ohne_infobereich() {
  grep -q '^"ShowSystray"="N"' "$1/user.reg" 2>/dev/null && return 0
  printf '\n[Software\\\\Wine\\\\X11 Driver] 1797337000\n"ShowSystray"="N"\n' >>"$1/user.reg"
}

# The readied prefix that test programs copy (made by tx_prefix_make); it depends only on the Wine it
# was made with.
tx_vorlage() { echo "$cache/wine-template-$(wine --version 2>/dev/null | tr -c 'A-Za-z0-9.\n-' _)"; }

# Makes $1 a readied prefix: created, booted, and proven able to run a console and a window program
# (the first programs started in a new prefix can fail while Wine still finishes setting it up). Built
# beside its final place and renamed there, so that a prefix that exists is always whole; callers that
# ask at once wait on one lock.
tx_prefix_make() {
  local final=$1
  if [ -f "$final/.tx-ready" ]; then tx__fonts "$final"; return 0; fi
  (
    flock 9
    [ -f "$final/.tx-ready" ] && exit 0
    echo "wine-env: creating the Wine prefix $final (once)" >&2
    local neu="$final.new.$$"
    rm -rf "$neu" "$final"
    export WINEPREFIX=$neu
    mkdir -p "$neu"
    tx__quiet wineboot -i
    tx__quiet wineserver -w
    local ok= _
    for _ in 1 2 3 4 5; do
      if tx__quiet wine cmd /c exit; then ok=1; break; fi
      sleep 1
    done
    [ -n "$ok" ] || { echo "wine-env: the new Wine prefix does not run programs (log: $neu/.tx-setup.log)" >&2; exit 1; }
    # A window program: started, seen to make its window, ended.
    wine notepad.exe </dev/null >>"$neu/.tx-setup.log" 2>&1 &
    local np=$! i
    for i in $(seq 1 100); do
      tx__quiet wine cmd /c "tasklist | findstr /i notepad.exe" && break
      sleep 0.1
    done
    tx__quiet wine taskkill /f /im notepad.exe
    wait "$np" 2>/dev/null
    tx__quiet wineserver -k
    tx__quiet wineserver -w
    tx__fonts "$neu"
    touch "$neu/.tx-ready"
    mv "$neu" "$final"
  ) 9>"$final.lock"
}

# Starts Xvfb on a free display number and a window manager on it, and waits until the window manager
# has taken the screen: Wine asks the window manager to map, hide and focus its windows, and without
# one every hide of a top-level window waits about two seconds for an answer that never comes.
tx_display_start() {
  local fifo num
  fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  tx_xvfb_pid=$!
  if ! read -r -t 30 num <"$fifo"; then
    echo "wine-env: Xvfb did not start" >&2; rm -f "$fifo"; return 1
  fi
  rm -f "$fifo"
  export DISPLAY=:$num
  tx_wm_start
}

# Wine's setting for a display without a window manager: every window of the prefix unmanaged, so that
# no hide waits for a window manager's answer and Wine draws the windows' frames (caption, buttons)
# itself. `tx__unverwaltet N` sets it, `tx__unverwaltet` takes it back; the prefix's registry file is
# read first, so that a run that changes nothing starts no Wine program for it.
tx__unverwaltet() {
  local key='HKCU\Software\Wine\X11 Driver' gesetzt=
  awk '/^\[Software\\\\Wine\\\\X11 Driver\]/ { s = 1; next } /^\[/ { s = 0 }
       s && /^"Managed"="N"/ { f = 1 } END { exit !f }' "$WINEPREFIX/user.reg" 2>/dev/null && gesetzt=1
  if [ "${1:-}" = N ]; then
    [ -n "$gesetzt" ] || wine reg add "$key" /v Managed /d N /f </dev/null >/dev/null 2>&1
  elif [ -n "$gesetzt" ]; then
    wine reg delete "$key" /v Managed /f </dev/null >/dev/null 2>&1
  fi
  return 0
}

# True when the display in DISPLAY has a window manager that announces itself.
tx_wm_da() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# A display that the caller gave (DISPLAY set) gets what the harness gives its own: without a window
# manager Wine's windows become unmanaged, as under TX_WM=none, and one line on the error output says
# so; with one, the setting is taken back.
tx_display_pruefen() {
  if tx_wm_da; then
    tx__unverwaltet
  else
    tx__unverwaltet N
    echo "wine-env: no window manager on $DISPLAY: Wine's windows are unmanaged, as with TX_WM=none (Wine draws their frames)" >&2
  fi
}

# The window manager for the display in DISPLAY, started again should it end before it has taken the
# screen; on a busy machine that takes many seconds.
tx_wm_start() {
  local log try i
  # TX_WM=none: no window manager; Wine's own setting makes every window unmanaged instead.
  if [ "${TX_WM:-}" = none ]; then
    tx__unverwaltet N
    return 0
  fi
  log=$(mktemp "${TMPDIR:-/tmp}/tx-openbox.XXXXXX")
  for try in 1 2 3; do
    openbox --sm-disable >"$log" 2>&1 &
    tx_wm_pid=$!
    for i in $(seq 1 600); do
      if tx_wm_da; then rm -f "$log"; return 0; fi
      kill -0 "$tx_wm_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$tx_wm_pid" 2>/dev/null
    wait "$tx_wm_pid" 2>/dev/null
    tx_wm_pid=
  done
  echo "wine-env: the window manager did not start on $DISPLAY:" >&2
  cat "$log" >&2
  rm -f "$log"
  return 1
}

# The process id of the wineserver that serves WINEPREFIX (none when it does not run).
tx_server_pid() {
  local p
  for p in $(pgrep -x 'wineserver(64)?'); do
    tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && { echo "$p"; return 0; }
  done
  return 1
}

# Ends what is left of a prefix once its wineserver has gone: a Wine program that did not end with its
# server (seen with explorer.exe under load) kept the output pipe of the test run open, and CTest waited
# on it until its time limit. Every process started with this prefix in its environment is one of the
# run's own; the harness itself set the prefix after it started, so it is not among them.
tx_prefix_reste_beenden() {
  local prefix=$1 p
  [ -n "$prefix" ] || return 0
  for p in /proc/[0-9]*; do
    [ "${p#/proc/}" = "$$" ] && continue
    grep -qzxF "WINEPREFIX=$prefix" "$p/environ" 2>/dev/null && kill -9 "${p#/proc/}" 2>/dev/null
  done
  return 0
}

tx_harness_end() {
  # The wineserver is gone before the prefix may go: a new prefix can get the old one's inode, by which
  # Wine finds its server, and would otherwise be served by the dying server of this one.
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k >/dev/null 2>&1
    timeout 30 wineserver -w >/dev/null 2>&1
  fi
  [ -n "$tx_wm_pid" ] && kill "$tx_wm_pid" >/dev/null 2>&1
  [ -n "$tx_xvfb_pid" ] && kill "$tx_xvfb_pid" >/dev/null 2>&1
  wait >/dev/null 2>&1
}
