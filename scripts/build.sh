#!/usr/bin/env bash
# Configures and builds one build: native (pure libraries and tests, with sanitizers) or windows (MinGW).
#   scripts/build.sh native|windows
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
which=${1:?native or windows}
jobs=${TX_JOBS:-$(nproc)}
# Objects compiled once are taken from the cache, whichever checkout of the project compiled them.
export CCACHE_BASEDIR=$top CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-12G}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
case "$which" in
  native)
    cmake -S "$top" -B "$top/build/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" >/dev/null
    cmake --build "$top/build/native" -j "$jobs"
    ;;
  windows)
    deps=$("$top/scripts/deps.sh" | tail -n1)
    cmake -S "$top" -B "$top/build/windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" -DTX_DEPS_PREFIX="$deps" "${launcher[@]}" >/dev/null
    cmake --build "$top/build/windows" -j "$jobs"
    ;;
  *) echo "build.sh: native or windows" >&2; exit 2 ;;
esac
