#!/usr/bin/env bash
# Every end of a session ends it the same way (the VCD closed with its final time, the summary as the
# last line of standard output, the documented exit code): exit from a child interpreter is quit,
# and a standard output that cannot be written turns 0 into 1, as a VCD write failure does.
source "$(dirname "$0")/common.bash"
sev=--exit-severity=failure
summary="** Summary: 0 failures, 1 error, 0 warnings, 0 notes"

summary_is_last() { [ "$(last_line "$tmp/out")" = "$summary" ]; }

# exit inside a child interpreter (Tcl's own exit command) ends the session as quit does.
expect "exit 0 in a child interpreter" 0 "=$summary" "" -c "interp create sub; sub eval {exit 0}; puts after"
check "  the summary is the last line" summary_is_last
check "  nothing ran after it" not grep -qx after "$tmp/out"
expect "exit 7 in a child interpreter" 7 "=$summary" "" -c "interp create sub; sub eval {exit 7}"
expect "exit in a child of a child" 3 "=$summary" "" -c "interp create a; a eval {interp create b; b eval {exit 3}}"
expect "exit in a child, inside catch" 4 "=$summary" "" -c "interp create sub; catch {sub eval {exit 4}}; puts after"
check "  catch does not keep the session going" not grep -qx after "$tmp/out"
expect "a child's exit closes the VCD with its final time" 0 "" "" \
  --vcd=child.vcd -c "run 5 ns; interp create sub; sub eval {exit 0}"
check "  the VCD ends at 5 ns" test "$(last_line "$tmp/child.vcd")" = "#5000000"
expect "a child's exit 0 with --vcd=/dev/full exits 1" 1 "=$summary" "~vcd: error writing /dev/full" \
  --vcd=/dev/full -c "run 5 ns; interp create sub; sub eval {exit 0}"
check "  the summary is the last line" summary_is_last

# Standard output that cannot be written (a full disk, a pipe whose reader is gone): a line on
# standard error, and 0 turned into 1.
unwritable_stdout() {  # unwritable_stdout full|pipe NAME RC ARGS...
  local how=$1 name=$2 rc=$3
  shift 3
  printf '%s\n' "$stdin_text" >"$tmp/in"
  (
    cd "$tmp" || exit 99
    if [ "$how" = pipe ]; then  # both ends of a pipe opened, then the reading one closed
      rm -f fifo && mkfifo fifo && exec 3<>fifo 4>fifo 3<&- || exit 99
    else
      exec 4>/dev/full || exit 99
    fi
    # SIGPIPE at its default, whatever the environment of the tests does with it.
    exec env --default-signal=PIPE "$prog" "$@" <"$tmp/in" >&4 2>"$tmp/err"
  )
  local got=$?
  if [ "$got" = "$rc" ] && grep -q "error writing standard output" "$tmp/err"; then
    echo "ok: $name"
  else
    failures=$((failures + 1))
    echo "FAIL: $name: exit code $got (expected $rc)"
    sed 's/^/  stderr: /' "$tmp/err" | tail -n 5
  fi
}
unwritable_stdout full "run -all to a full standard output" 1 $sev -c "run -all"
unwritable_stdout full "quit 0 to a full standard output" 1 -c "quit 0"
unwritable_stdout full "quit 5 keeps its code" 5 -c "quit 5"
unwritable_stdout full "--stop-time alone" 1 $sev --stop-time=100ns
unwritable_stdout full "--help to a full standard output" 1 --help
unwritable_stdout pipe "--help into a pipe without a reader" 1 --help
unwritable_stdout pipe "run -all into a pipe without a reader" 1 $sev -c "run -all"
stdin_text="run 10 ns"
unwritable_stdout full "a standard-input script" 1 $sev
stdin_text=
finish
