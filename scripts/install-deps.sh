#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building, running or testing needs.
# Usage: scripts/install-deps.sh build|run|test
# Idempotent and quick when everything is there: it asks dpkg first and calls
# apt-get only for what is missing (through sudo when not root).
set -euo pipefail

# binutils strips the installed program (objcopy); gzip compresses the manual
# page. The program's German and French catalogues are made by lupdate and
# lrelease (qt6-tools-dev, qt6-l10n-tools), the desktop entry's and the
# metainfo's by gettext's msgfmt.
build=(cmake make g++ binutils gzip pkg-config qt6-base-dev qt6-base-dev-tools
       qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools gettext
       libgl-dev fonts-dejavu-core)
# qt6-wayland lets the program run as a native Wayland client;
# qt6-translations-l10n has Qt's own words (Yes, No, the file dialog) in the
# user's language.
run=(xdg-utils qt6-qpa-plugins qt6-wayland qt6-translations-l10n)
# Tests, packaging checks, end-to-end runs under Xvfb and weston over AT-SPI
# (x11-utils reads window properties), the card's PDF pages read back
# (poppler-utils), the sanitizer and fuzzing builds, and the benchmarks
# (python3-xlib drives the running program; hyperfine times the terminal);
# strace shows that a start waits for no disk flush before its window maps.
# Qt's private headers let a test switch accessibility on without a screen
# reader, as Qt's own tests do.
# cpack's Debian generator needs file and dpkg-shlibdeps (dpkg-dev) to work
# out the dependencies; it writes the archive itself and needs no fakeroot.
# lintian checks the package; debhelper builds the Debian source package
# (scripts/source-package.sh); flatpak-builder reads the Flatpak manifest.
# iwyu finds includes that serve nothing (scripts/check-includes.sh).
test=(qt6-base-private-dev xvfb xauth xdotool xclip x11-utils poppler-utils weston python3 python3-pyatspi python3-xlib at-spi2-core dbus strace
      desktop-file-utils appstream dpkg-dev file lintian debhelper flatpak-builder clang
      libclang-rt-14-dev libbenchmark-dev hyperfine iwyu)

wanted=("${build[@]}")
case "${1:-build}" in
  build) ;;
  run) wanted+=("${run[@]}") ;;
  test) wanted+=("${run[@]}" "${test[@]}") ;;
  *) echo "usage: $0 build|run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
