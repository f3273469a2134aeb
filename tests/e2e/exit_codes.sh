#!/usr/bin/env bash
# Exit codes: the computed code (the design reports one elaboration ERROR), quit / exit with and
# without a code, Tcl errors in batch scripts, scripts from standard input, --stop-time alone.
source "$(dirname "$0")/common.bash"
tb=/combinacional1_sim
summary="~** Summary: 0 failures, 1 error, 0 warnings, 0 notes"

#      name                                 rc out         err                     args
expect "the elaboration error fails the run" 1 "$summary" ""                       -c "run -all"
expect "the error is reported once"          1 "~Default port map for entity combinacional1" "" -c "run -all"
expect "exit severity failure passes"        0 "$summary" ""                       --exit-severity=failure -c "run -all"
expect "quit gives the computed code"        1 "$summary" ""                       -c "quit"
expect "quit, exit severity failure"         0 ""         ""                       --exit-severity=failure -c "quit"
expect "quit 0 overrides"                    0 "$summary" ""                       -c "run 10 ns; quit 0"
expect "exit with a code"                    5 ""         ""                       -c "exit 5"
expect "quit stops the script"               4 "!after"   ""                       -c "quit 4; puts after"
expect "quit cannot be caught"               4 "!after"   ""                       -c "catch {quit 4}; puts after"
expect "exit inside a procedure"             3 "!after"   ""                       -c "proc f {} {exit 3}; f; puts after"
expect "an out-of-range code is an error"    1 "!after"   "~from 0 to 255"         -c "quit 256; puts after"
expect "a code that is no number"            1 ""         "~from 0 to 255"         -c "quit yes"
expect "tcl error stops a batch script"      1 "!after"   "~boom"                  --exit-severity=failure -c "puts before; error boom; puts after"
expect "tcl error output came first"         1 "=before"  ""                       --exit-severity=failure -c "puts before; error boom"
expect "tcl error skips the later scripts"   1 "!second"  "~divide by zero"        --exit-severity=failure -c "expr {1/0}" -c "puts second"
expect "caught tcl errors do not fail"       0 "=caught"  ""                       --exit-severity=failure -c "if {[catch {error x}]} {puts caught}"
expect "break outside a loop"                1 ""         "~outside of a loop"     --exit-severity=failure -c "break"
expect "summary after the script's output"   1 ""         ""                       -c "puts last"
[ "$(tail -n 1 "$tmp/out")" = "** Summary: 0 failures, 1 error, 0 warnings, 0 notes" ] ||
  { echo "FAIL: the summary is not the last line"; failures=$((failures + 1)); }

printf 'run 5 ns\nerror "in the file"\n' >"$tmp/bad.tcl"
expect "tcl error in a -do file names the file" 1 "" "~bad.tcl\" line 2" --exit-severity=failure -do "$tmp/bad.tcl"
expect "a -do file that does not exist"  1 "" "~couldn't read file" --exit-severity=failure -do "$tmp/none.tcl"

# Standard input that is not a terminal is a script.
stdin_text=$'run 10 ns\nputs [now]\nquit 6'
expect "script from standard input"  6 "=10000000" "" --exit-severity=failure
stdin_text=$'puts ok\nerror oops\nputs after'
expect "error in the standard input script" 1 "!after" "~oops" --exit-severity=failure
# A NUL byte in a standard-input script does not cut it short: it is a Tcl error, as in a -do file.
nul_script() { printf 'puts A\n\0\nputs B\n'; }
nul_check() {  # nul_check NAME ARGS...: the script with a NUL byte, given as ARGS say
  local name=$1
  shift
  (cd "$tmp" && "$prog" --exit-severity=failure "$@" >"$tmp/out" 2>"$tmp/err")
  local got=$?
  if [ "$got" = 1 ] && grep -qx A "$tmp/out" && ! grep -qx B "$tmp/out" && grep -q "invalid command name" "$tmp/err"; then
    echo "ok: $name"
  else
    failures=$((failures + 1))
    echo "FAIL: $name: exit code $got"
    sed 's/^/  stdout: /' "$tmp/out" | tail -n 4
    sed 's/^/  stderr: /' "$tmp/err" | tail -n 4
  fi
}
nul_script >"$tmp/nul.tcl"
nul_check "a NUL byte in a -do file is a Tcl error" -do "$tmp/nul.tcl"
nul_check "a NUL byte in standard input too" <"$tmp/nul.tcl"
printf 'puts "A\0B"\n' | (cd "$tmp" && "$prog" --exit-severity=failure >"$tmp/out" 2>"$tmp/err")
check "a NUL byte inside a word is part of it" grep -q 410042 <(od -An -tx1 -v "$tmp/out" | tr -d ' \n')

# Standard input is read as a -do file is: a leading byte-order mark is skipped (in the UTF-8 system
# encoding, where it is the character U+FEFF), and the text ends at the first Ctrl-Z.
as_file() {  # as_file NAME TEXT RC OUTPUT: TEXT (printf's format) as a -do file and as standard input
  local name=$1 rc=$3 output=$4 how input got
  printf "$2" >"$tmp/text.tcl"
  for how in -do stdin; do
    if [ "$how" = -do ]; then set -- -do "$tmp/text.tcl"; input=/dev/null; else set --; input=$tmp/text.tcl; fi
    (cd "$tmp" && LC_ALL=C.UTF-8 "$prog" --exit-severity=failure "$@" <"$input" >"$tmp/out" 2>"$tmp/err")
    got=$?
    check "$name ($how): exit code $rc" test "$got" = "$rc"
    check "$name ($how): prints '$output'" test "$(grep -v '^\*\*' "$tmp/out" | tr '\n' ' ')" = "$output"
  done
}
as_file "a leading byte-order mark is skipped" '\xef\xbb\xbfputs A\nputs B\n' 0 "A B "
as_file "a byte-order mark further on is a character" 'puts A\n\xef\xbb\xbfputs B\n' 1 "A "
as_file "the text ends at a Ctrl-Z" 'puts A\nputs B\x1a\nputs C\n' 0 "A B "
as_file "a Ctrl-Z inside a word ends the text there" 'puts A\nputs "B\x1a"\nputs C\n' 1 "A "

# --stop-time without a script runs and quits: standard input is not read.
stdin_text='quit 9'
expect "stop time alone runs and quits" 0 "" "" --exit-severity=failure --stop-time=100ns
expect "stop time alone, computed code" 1 "$summary" "" --stop-time=100ns
stdin_text=
finish
