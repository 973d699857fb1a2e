#!/usr/bin/env bash
# Installs what building, running and testing need on a Debian machine. Quick when all is there.
set -euo pipefail

packages=(cmake ninja-build g++ googletest
          mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix libz-mingw-w64-dev
          libpng-dev libjpeg-dev zlib1g-dev dpkg-dev
          # compiled objects are kept between builds and checkouts
          ccache
          # Wine's own fonts (the caption buttons' glyphs among them) and the window manager of the
          # virtual display
          wine wine64 fonts-wine xvfb xauth x11-utils openbox imagemagick
          nlohmann-json3-dev
          # the rules of the web module's page scripts are tested with Node's own test runner
          nodejs
          # the web module drives a browser of the host under Wine; its fonts are only recommended
          chromium fonts-liberation)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# The picture libraries for the Windows build are built from Debian's source packages.
need_src=0
grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/ || need_src=1
if [ "$need_src" = 1 ]; then
  . /etc/os-release
  "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/tavolex-deb-src.sources >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: ${VERSION_CODENAME} ${VERSION_CODENAME}-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
fi

if [ ${#missing[@]} -gt 0 ] || [ "$need_src" = 1 ]; then
  echo "setup: installing ${missing[*]:-source lists}" >&2
  "${sudo_cmd[@]}" apt-get update -q >/dev/null
  [ ${#missing[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" \
      apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
fi
