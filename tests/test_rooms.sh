#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvinel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads the #include "..." lines of the tree and checks that the rooms hold: each room includes
# only its own headers and those of the rooms it stands on, app/ includes no Qt Widgets header,
# and no files include each other in a loop.
#   test_rooms.sh SOURCE_DIR [QT_WIDGETS_INCLUDE_DIR]
set -uo pipefail
cd "$1" || exit 1
widgets=${2:-}

# The rooms each room may include, its own among them.
declare -A allowed=(
  [engine]="engine"
  [report]="engine report"
  [app]="engine report app"
  [ui]="engine report ui"
  [windows]="engine report app ui windows"
  [tools]="engine app tools"
)
# Where the build looks for a quoted include that is not beside the including file.
include_dirs=(engine report report/rtf app ui windows tools tools/midi)

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

files=$(find "${!allowed[@]}" \( -name '*.h' -o -name '*.cpp' \) | sort)
files+=$'\n'main.cpp
declare -A known=()
while IFS= read -r file; do known[$file]=1; done <<<"$files"

# The room of a file (empty for main.cpp, which stands above every room), in $room.
room_of() {
  room=
  [[ $1 == */* ]] && room=${1%%/*}
}

# The file of the tree a quoted include names, in $target; empty for a file from elsewhere
# (a generated one, say).
resolve() {
  local from=$1 name=$2 dir here=.
  [[ $from == */* ]] && here=${from%/*}
  target=
  for dir in "$here" "${include_dirs[@]}"; do
    if [[ -n ${known[$dir/$name]:-} ]]; then
      target=$dir/$name
      return
    fi
  done
}

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
# Every file is a node of the graph, included or not.
while IFS= read -r file; do echo "$file $file"; done <<<"$files" >"$edges"
while IFS=: read -r file name; do
  resolve "$file" "$name"
  [ -n "$target" ] || continue
  echo "$file $target" >>"$edges"
  room_of "$file"
  from=$room
  [ -n "$from" ] || continue
  room_of "$target"
  case " ${allowed[$from]} " in
    *" $room "*) ;;
    *) fail "$file includes $target: $from/ may include only ${allowed[$from]// //, }/" ;;
  esac
done < <(grep -Ho '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' $files |
  sed 's/:.*"\(.*\)"$/:\1/')

# The program without widgets: none of Qt's widget headers, by class name or by module.
while IFS= read -r hit; do
  file=${hit%%:*} name=${hit#*:}
  case $name in
    QtWidgets | QtWidgets/* | QtPrintSupport* | QtSvgWidgets*) fail "$file includes <$name>" ;;
    */*) ;;
    *) [ -n "$widgets" ] && [ -f "$widgets/$name" ] && fail "$file includes <$name>, a Qt Widgets header" ;;
  esac
done < <(grep -rHo --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*<[^>]*>' app |
  sed 's/:.*<\(.*\)>$/:\1/')

# Files that include each other, directly or through others.
if ! loops=$(tsort "$edges" 2>&1 >/dev/null) || [ -n "$loops" ]; then
  fail "files include each other in a loop:"
  sed -n 's/^tsort: \([^:]*\)$/  \1/p' <<<"$loops"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "The rooms hold: $(grep -vc '^\(.*\) \1$' "$edges") includes between $(wc -l <<<"$files") files."
