#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvinel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary prefix and starts the installed program, once per language,
# on the offscreen platform with an empty home: it must find its program folder through the
# command's symbolic link, hold that language's reading database open, write nothing to stderr,
# and end with status 0 on SIGTERM. The program folder carries the installed mark and is never
# written; with a second install beside it, the viewer's test edits a description in each.
#   test_install.sh BUILD_DIR CMAKE_COMMAND [TEST_VIEWER]
set -uo pipefail
build=$1
cmake=${2:-cmake}
viewer=${3:-}

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

prefix=$work/prefix
if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
folder=$(realpath "$prefix/lib/orvinel")

# The layout: one program folder, a command that is a relative link into it, the desktop files.
[ -L "$prefix/bin/orvinel" ] || fail "bin/orvinel is not a symbolic link"
case $(readlink "$prefix/bin/orvinel") in
  /*) fail "bin/orvinel links to an absolute path" ;;
esac
[ "$(realpath "$prefix/bin/orvinel")" = "$folder/orvinel" ] || fail "bin/orvinel does not lead to lib/orvinel/orvinel"
for f in orvinel geom.db germ.db engl.db carmina.mid carmina2.mid; do
  [ -f "$folder/$f" ] || fail "lib/orvinel/$f is missing"
done
for f in share/applications/io.github.orvinel.Orvinel.desktop \
  share/metainfo/io.github.orvinel.Orvinel.metainfo.xml \
  share/icons/hicolor/scalable/apps/io.github.orvinel.Orvinel.svg; do
  [ -f "$prefix/$f" ] || fail "$f is missing"
done
[ -f "$folder/installed" ] || fail "lib/orvinel/installed (the installed mark) is missing"
[ ! -e "$build/installed" ] || fail "the build folder carries the installed mark"
for tool in orvinel-texts orvinel-midi test_figures; do
  [ -z "$(find "$prefix" -name "$tool")" ] || fail "$tool is installed"
done

# What the program folder holds, to see that no start writes it.
contents() { (cd "$folder" && find . -printf '%p %s %T@\n' | sort); }
before=$(contents)

# One start per language: language setting, the database file it must open.
for row in "hrv geom.db" "germ germ.db" "engl engl.db"; do
  set -- $row
  language=$1 database=$folder/$2
  home=$work/home-$language
  mkdir -p "$home/config/geomancija" "$home/runtime"
  chmod 700 "$home/runtime"
  printf '[Opcije]\njezik=%s\n' "$language" >"$home/config/geomancija/geomancija.ini"

  (cd "$home" && exec env HOME="$home" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" \
    QT_QPA_PLATFORM=offscreen "$prefix/bin/orvinel" >"$home/stdout" 2>"$home/stderr") &
  pid=$!

  # Wait (at most 10 s) until the program holds its database open, or has ended.
  opened=no
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    if ls -l /proc/"$pid"/fd 2>/dev/null | grep -qF -- "-> $database"; then
      opened=yes
      break
    fi
    sleep 0.1
  done

  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    wait "$pid"
    status=$?
  else
    wait "$pid"
    status=$?
    fail "$language: the program ended by itself with status $status"
  fi
  pid=

  [ $opened = yes ] || fail "$language: $database was never opened"
  [ "$status" -eq 0 ] || fail "$language: status $status after SIGTERM, expected 0"
  if [ -s "$home/stderr" ]; then
    fail "$language: the program wrote to stderr:"
    cat "$home/stderr"
  fi
  grep -qx "pfad=$folder" "$home/config/geomancija/geomancija.ini" ||
    fail "$language: pfad is not the installed program folder: $(grep pfad "$home/config/geomancija/geomancija.ini")"
  [ $opened = yes ] && echo "$language: opened $(basename "$database"), status $status"
done

[ "$(contents)" = "$before" ] || fail "the starts changed the program folder"

# Edits in two installations: each its own copy in the data folder, the folders unchanged.
if [ -n "$viewer" ]; then
  prefix2=$work/prefix2
  "$cmake" --install "$build" --prefix "$prefix2" >"$work/install2.log" 2>&1 || fail "second cmake --install"
  home=$work/home-edits
  mkdir -p "$home/runtime"
  chmod 700 "$home/runtime"
  if (cd "$home" && env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
    ORVINEL_TEST_INSTALLATIONS="$folder:$(realpath "$prefix2/lib/orvinel")" \
    "$viewer" installedProgramFolder >"$home/log" 2>&1); then
    echo "edits in two installations: each in its own copy"
  else
    cat "$home/log"
    fail "the viewer's edits in the installed program folders"
  fi
  [ "$(contents)" = "$before" ] || fail "an edit changed the program folder"
fi

[ $failures -eq 0 ] || exit 1
echo "installed program: all checks passed"
