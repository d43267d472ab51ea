#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvinel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a screen reader and a keyboard-only user meet it: under Xvfb and openbox, with
# a D-Bus session and an accessibility bus of its own, test_accessibility.py reads the windows
# through AT-SPI and drives them with key events only.
#   test_accessibility.sh <orvinel executable>
# Exit status 77 (skipped) when a tool it needs is missing.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # the system's, which has the Debian AT-SPI bindings

skip() { echo "SKIP: $1"; exit 77; }
for tool in Xvfb openbox dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || skip "no $tool"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no at-spi-bus-launcher"
"$python" -c 'import pyatspi' 2>/dev/null || skip "no pyatspi"

display=""
for n in $(seq 140 239); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || skip "no free display"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=$display openbox >/dev/null 2>&1 &
pids+=($!)

DISPLAY=$display QT_QPA_PLATFORM=xcb dbus-run-session -- \
  "$python" "$here/test_accessibility.py" "$program" "$work"
