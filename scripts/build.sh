#!/usr/bin/env bash
# Configures and builds one build: native (pure libraries and tests, with sanitizers) or windows (MinGW).
#   scripts/build.sh native|windows
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
which=${1:?native or windows}
jobs=${TX_JOBS:-$(nproc)}
case "$which" in
  native)
    cmake -S "$top" -B "$top/build/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build "$top/build/native" -j "$jobs"
    ;;
  windows)
    deps=$("$top/scripts/deps.sh" | tail -n1)
    cmake -S "$top" -B "$top/build/windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" -DTX_DEPS_PREFIX="$deps" >/dev/null
    cmake --build "$top/build/windows" -j "$jobs"
    ;;
  *) echo "build.sh: native or windows" >&2; exit 2 ;;
esac
