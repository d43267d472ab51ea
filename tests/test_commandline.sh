#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Orvinel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's command line where no display exists: help and version are printed and end the
# program, anything unknown is refused on stderr with status 2.
# Usage: test_commandline.sh PROGRAM
set -u
program=$1
failures=0
out=$(mktemp) err=$(mktemp) config=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$config"' EXIT

# run STATUS PATTERN ARGUMENTS...: status 0 wants PATTERN on stdout and nothing on stderr, any
# other status wants PATTERN on stderr and nothing on stdout.
run() {
    local status=$1 pattern=$2
    shift 2
    # Settings of its own: help and messages speak the language of the settings (English here).
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$config" timeout 20 \
        "$program" "$@" >"$out" 2>"$err"
    local got=$? said=$out quiet=$err
    [ "$status" != 0 ] && said=$err quiet=$out
    if [ "$got" != "$status" ] || ! grep -qE -- "$pattern" "$said" || [ -s "$quiet" ]; then
        echo "FAIL: orvinel $* gave status $got"
        echo "--- stdout:"; cat "$out"; echo "--- stderr:"; cat "$err"
        failures=$((failures + 1))
    fi
}

run 0 '^Usage: orvinel \[options\]' --help
run 0 '--version' -h
run 0 '^orvinel [0-9]+\.[0-9]+$' --version
run 0 '^orvinel [0-9]+\.[0-9]+$' -v
run 2 "^orvinel: Unknown option 'no-such-option'" --no-such-option
run 2 "^orvinel: Unknown option 'q'" -q
run 2 "^orvinel: Unexpected argument 'chart.rtf'" chart.rtf
run 2 "^Try 'orvinel --help'" --version --no-such-option
# Qt's own options pass the parser; help still ends the program before any display is needed.
run 0 '^Usage: orvinel' -platform xcb -style=fusion --help

[ "$failures" = 0 ] && echo "command line: all passed"
exit "$failures"
