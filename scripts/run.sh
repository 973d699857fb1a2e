#!/usr/bin/env bash
# Installs what is missing, builds the Windows build and starts Tavolex II under Wine.
# Uses the display in DISPLAY, or a virtual one (Xvfb) when none is set. On a display without a window
# manager Wine's windows are made unmanaged, as the tests' TX_WM=none makes them (scripts/wine-lib.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" windows >/dev/null
if [ -z "${DISPLAY:-}" ]; then
  echo "run: no DISPLAY is set; Tavolex II runs on a virtual display (Xvfb) until it ends." >&2
fi
exec "$top/scripts/wine-env.sh" wine "$top/build/windows/bin/Tavolex_II.exe" "$@"
