#!/usr/bin/env bash
# Starts the program, or says in one line why it cannot be shown.
set -u
program=$1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "make run: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session, or try: xvfb-run $program" >&2
  exit 1
fi
exec "$program"
