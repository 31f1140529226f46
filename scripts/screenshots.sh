#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the screenshots in docs/ that the README and the AppStream metainfo
# show: the built program on its own X server (Xvfb) under the openbox window
# manager, so that each picture holds the window with its title bar and
# frame, as a desktop shows it. The program runs with a private HOME in the
# build folder and stores nothing of the user's.
#
# Usage: scripts/screenshots.sh [build folder]   (default build)
# Needs xvfb, openbox, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
docs=$PWD/docs
build=$(realpath "${1:-build}")
work=$build/screenshots
rm -rf "$work"
mkdir -p "$work/home/run"
chmod 700 "$work/home/run"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/home/run
unset WAYLAND_DISPLAY

pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1
"$build/src/app/rurudez" >"$work/rurudez.log" 2>&1 &
pids+=($!)
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Rurudez' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the main window did not show" >&2; exit 1; }
sleep 1

# Points inside the window, in its own coordinates: the two name boxes and
# the button below them.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.5; }
click 282 202
xdotool type --delay 80 'Charlie'
click 282 253
xdotool type --delay 80 'Max'
xdotool mousemove --window "$window" 560 330
sleep 1
import -frame -window "$window" "$docs/main-window.png"
click 283 295
xdotool mousemove --window "$window" 560 330
sleep 2
import -frame -window "$window" "$docs/reading.png"
# No time stamps in the files: the same pictures give the same bytes.
mogrify -strip "$docs/main-window.png" "$docs/reading.png"
identify "$docs/main-window.png" "$docs/reading.png"
