#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program, or says in one line why no window can be shown, instead
# of letting the toolkit abort with a backtrace.
set -u
program=$1

display_reachable() {
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    local socket=$WAYLAND_DISPLAY
    [ "${socket#/}" = "$socket" ] && socket=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket
    [ -S "$socket" ] && return 0
  fi
  if [ -n "${DISPLAY:-}" ]; then
    case "$DISPLAY" in
      :*|unix:*)
        local number=${DISPLAY#*:}
        number=${number%%.*}
        [ -S "/tmp/.X11-unix/X$number" ] && return 0 ;;
      *) return 0 ;; # a display on another host: let the toolkit try it
    esac
  fi
  return 1
}

if [ -z "${QT_QPA_PLATFORM:-}" ] && ! display_reachable; then
  echo "make run: no display is reachable (DISPLAY='${DISPLAY:-}', WAYLAND_DISPLAY='${WAYLAND_DISPLAY:-}'); run it from a desktop session, or under Xvfb: xvfb-run $program" >&2
  exit 1
fi
exec "$program"
