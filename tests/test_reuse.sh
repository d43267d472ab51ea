#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvinel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the tree says under which licence it is given and whose it is, in the REUSE way:
# a header of its own, or an entry in .reuse/dep5 for files that cannot carry one.
#   test_reuse.sh SOURCE_DIR
set -uo pipefail
if ! command -v reuse >/dev/null; then
  echo "SKIP: the reuse tool is not installed (scripts/setup installs it)"
  exit 77
fi
cd "$1" || exit 1
# Outside a git checkout reuse cannot tell the tree from build output.
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "SKIP: not a git checkout"
  exit 77
fi
reuse lint
