#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvinel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The version is project()'s in CMakeLists.txt; the files that carry it beside their release
# notes must name the same: the newest entry of the Debian changelog, the newest release of the
# AppStream metainfo (on the changelog's day), and the generated manual page.
#   test_version.sh VERSION SOURCE_DIR BUILD_DIR
set -uo pipefail
version=$1 source=$2 build=$3
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

changelog=$(head -n 1 "$source/dist/changelog")
[[ $changelog =~ ^orvinel\ \(([^\)]+)\) ]] || fail "dist/changelog does not begin with an entry: $changelog"
[ "${BASH_REMATCH[1]:-}" = "$version" ] ||
  fail "dist/changelog's newest entry is ${BASH_REMATCH[1]:-none}, the project is $version"

release=$(grep -m1 -o '<release [^>]*>' "$source/dist/io.github.orvinel.Orvinel.metainfo.xml")
[[ $release =~ version=\"([^\"]+)\" ]] || fail "the metainfo has no release"
[ "${BASH_REMATCH[1]:-}" = "$version" ] ||
  fail "the metainfo's newest release is ${BASH_REMATCH[1]:-none}, the project is $version"
[[ $release =~ date=\"([^\"]+)\" ]] && released=${BASH_REMATCH[1]}
signed=$(grep -m1 '^ -- ' "$source/dist/changelog" | sed 's/.*>  //')
[ "$(date -u -d "$signed" +%F 2>/dev/null)" = "${released:-}" ] ||
  fail "the metainfo's release date ${released:-none} is not the changelog's ($signed)"

manual=$(head -n 1 "$build/dist/orvinel.1")
[[ $manual == *"\"Orvinel $version\""* ]] || fail "the manual page names another version: $manual"

[ $failures -eq 0 ] || exit 1
echo "version $version: changelog, metainfo and manual page agree"
