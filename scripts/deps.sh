#!/usr/bin/env bash
# Builds libpng and libjpeg-turbo for MinGW-w64 from Debian's source packages into a cache outside the
# build tree, so that a second build finds them at once. Prints the install prefix on its last line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${TX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavolex2}
prefix=$cache/mingw64
stamp=$prefix/.built-v1
if [ -f "$stamp" ]; then echo "$prefix"; exit 0; fi

mkdir -p "$cache/src" "$prefix"
toolchain=$here/../cmake/mingw-w64-x86_64.cmake

# apt-get source <pkg>: the newest listed version can be missing on the mirror while the one before it
# downloads, so try the listed versions from newest to oldest.
fetch_source() {
  local pkg=$1 dir=$2
  if [ -d "$dir" ]; then return 0; fi
  local work; work=$(mktemp -d "$cache/src/fetch.XXXXXX")
  local v
  for v in $(apt-cache showsrc "$pkg" | awk '/^Version:/{print $2}' | sort -Vr | uniq); do
    if (cd "$work" && apt-get source -q --download-only "$pkg=$v" >/dev/null 2>&1); then
      local orig; orig=$(ls "$work"/*.orig.tar.* | head -n1)
      mkdir -p "$dir"
      tar -xf "$orig" -C "$dir" --strip-components=1
      rm -rf "$work"
      return 0
    fi
  done
  rm -rf "$work"
  echo "deps.sh: could not download the source of $pkg" >&2
  return 1
}

fetch_source libpng1.6 "$cache/src/libpng"
fetch_source libjpeg-turbo "$cache/src/libjpeg-turbo"

zlib_inc=/usr/x86_64-w64-mingw32/include
zlib_lib=/usr/x86_64-w64-mingw32/lib/libz.a

# Runs a build step quietly, showing its output only when it fails.
quiet() { "$@" >"$cache/deps.log" 2>&1 || { cat "$cache/deps.log" >&2; exit 1; }; }

rm -rf "$cache/build-png" "$cache/build-jpeg"
quiet cmake -S "$cache/src/libpng" -B "$cache/build-png" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_INCLUDE_DIR="$zlib_inc" -DZLIB_LIBRARY="$zlib_lib"
quiet cmake --build "$cache/build-png"
quiet cmake --install "$cache/build-png"

quiet cmake -S "$cache/src/libjpeg-turbo" -B "$cache/build-jpeg" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF
quiet cmake --build "$cache/build-jpeg"
quiet cmake --install "$cache/build-jpeg"

rm -rf "$cache/build-png" "$cache/build-jpeg"
touch "$stamp"
echo "$prefix"
