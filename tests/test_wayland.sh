#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvinel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program on Qt's Wayland platform under a headless Weston of its own, with an empty
# home: it must come up (hold its reading database open), write nothing to stderr, and end with
# status 0 on SIGTERM, as the desktop's session manager ends it.
#   test_wayland.sh PROGRAM WESTON
set -uo pipefail
program=$1 weston=$2

work=$(mktemp -d)
pid= compositor=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$compositor" ] && kill -TERM "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

home=$work/home
runtime=$work/runtime
mkdir -p "$home" "$runtime"
chmod 700 "$runtime"
socket=orvinel-test
XDG_RUNTIME_DIR=$runtime "$weston" --backend=headless-backend.so --socket=$socket --idle-time=0 \
  >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$compositor" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
  cat "$work/weston.log"
  echo "FAIL: weston did not start"
  exit 1
fi

(cd "$home" && exec env -u DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/config" \
  XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$runtime" \
  WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$program" >"$home/stdout" 2>"$home/stderr") &
pid=$!

# Up once it holds a reading database open (at most 10 s).
up=no
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  if ls -l /proc/"$pid"/fd 2>/dev/null | grep -q -- '-> .*\.db$'; then
    up=yes
    break
  fi
  sleep 0.1
done

# Half a second more for its first window to be shown and drawn.
[ $up = yes ] && sleep 0.5

failures=0
if kill -0 "$pid" 2>/dev/null; then
  kill -TERM "$pid"
  wait "$pid"
  status=$?
else
  wait "$pid"
  status=$?
  echo "FAIL: the program ended by itself with status $status"
  failures=1
fi
pid=
[ $up = yes ] || { echo "FAIL: the program never opened its reading database"; failures=1; }
[ "$status" -eq 0 ] || { echo "FAIL: status $status after SIGTERM, expected 0"; failures=1; }
if [ -s "$home/stderr" ]; then
  echo "FAIL: the program wrote to stderr:"
  cat "$home/stderr"
  failures=1
fi
[ $failures -eq 0 ] || exit 1
echo "Wayland: started, status $status after SIGTERM"
