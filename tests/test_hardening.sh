#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvinel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program as a packager's checker (lintian, checksec) reads it: a position-independent
# executable, relocations read-only and resolved at start, the stack protector in, checked
# buffer functions in an optimised build, and the control-flow protection note where the
# target has one.
#   test_hardening.sh PROGRAM BUILD_TYPE
set -uo pipefail
program=$1 build_type=${2:-}
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

header=$(readelf -hW "$program") || { echo "FAIL: readelf cannot read $program"; exit 1; }
dynamic=$(readelf -dW "$program")
segments=$(readelf -lW "$program")
symbols=$(readelf --dyn-syms -W "$program")
notes=$(readelf -nW "$program")

grep -Eq 'Type:[[:space:]]+DYN' <<<"$header" && pass "PIE" || fail "not a position-independent executable"
grep -q 'GNU_RELRO' <<<"$segments" && pass "RELRO" || fail "no GNU_RELRO segment"
grep -Eq '\(BIND_NOW\)|\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" && pass "BIND_NOW" ||
  fail "symbols are not bound at start (no BIND_NOW)"
grep -q ' __stack_chk_fail' <<<"$symbols" && pass "stack protector" || fail "no __stack_chk_fail: no stack protector"
case $build_type in
  Release | RelWithDebInfo | MinSizeRel)
    checked=$(grep -Eo ' __[a-z0-9_]+_chk\b' <<<"$symbols" | grep -v __stack_chk_fail | sort -u | tr -d ' ' | tr '\n' ' ')
    [ -n "$checked" ] && pass "fortified: $checked" || fail "no checked buffer functions (_FORTIFY_SOURCE)"
    ;;
  *) echo "skipped: checked buffer functions (build type '$build_type' is not optimised)" ;;
esac
# The linker writes the note only when every object linked in has the protection, and Debian
# 12's start files (Scrt1.o) do not: there the program's own code shows it, each function
# beginning with an end-branch instruction.
if grep -q 'x86 feature' <<<"$notes"; then
  grep -q 'IBT' <<<"$notes" && grep -q 'SHSTK' <<<"$notes" && pass "control-flow protection note (IBT, SHSTK)" ||
    fail "control-flow protection incomplete: $(grep 'x86 feature' <<<"$notes")"
elif grep -q 'Machine:.*X86-64' <<<"$header"; then
  first=$(objdump -d --no-show-raw-insn --disassemble=main "$program" | grep -A1 '<main>:' | tail -n 1)
  grep -q endbr64 <<<"$first" && pass "control-flow protection: main begins with endbr64 (no note: a start file lacks it)" ||
    fail "main does not begin with endbr64: not built with -fcf-protection ($first)"
fi

[ $failures -eq 0 ] || exit 1
echo "hardening: all checks passed"
