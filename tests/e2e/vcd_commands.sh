#!/usr/bin/env bash
# The vcd commands at their edges: a vcd file that cannot be created leaves the open dump as it was;
# naming the open file again starts it anew; one time step that spans several run commands is
# written once, with the value at its end.
source "$(dirname "$0")/common.bash"
sev=--exit-severity=failure
a=/combinacional1_sim/a

# body <vcd>: the lines after $enddefinitions, one string.
body() { sed -n '/^\$enddefinitions/,$p' "$1" | tail -n +2 | tr '\n' ' '; }

# Stimulus of a: '1' at 10 ns, '0' at 20 ns.
expect "vcd file that cannot be made" 0 "~cannot create" "" $sev -c "
  vcd file w.vcd; vcd add $a; run 5 ns
  catch {vcd file /nonexistent/dir/x.vcd} m; puts \$m
  run 20 ns"
check "  the open dump goes on" test "$(body "$tmp/w.vcd")" = \
  '#0 $dumpvars 0! $end #10000000 1! #20000000 0! #25000000 '

expect "vcd file naming the open file" 0 "" "" $sev -c "
  vcd file w.vcd; vcd add $a; run 15 ns; vcd file ./w.vcd; vcd add $a; run 10 ns"
check "  starts it anew at NOW" test "$(body "$tmp/w.vcd")" = \
  '#15000000 $dumpvars 1! $end #20000000 0! #25000000 '
check "  with one header" test "$(grep -c enddefinitions "$tmp/w.vcd")" = 1

expect "vcd file replacing the open dump" 0 "" "" $sev -c "
  vcd file one.vcd; vcd add $a; run 15 ns; vcd file two.vcd; vcd add $a; run 10 ns"
check "  the first file is closed at the switch" test "$(body "$tmp/one.vcd")" = \
  '#0 $dumpvars 0! $end #10000000 1! #15000000 '
check "  the second starts there" test "$(body "$tmp/two.vcd")" = \
  '#15000000 $dumpvars 1! $end #20000000 0! #25000000 '

# One time step across run commands: force at the stop time of the last run, run 0.
expect "one time step across several runs" 0 "" "" $sev -c "
  vcd file w.vcd; vcd add $a; run 5 ns
  force $a 1; run 0; force $a 0; run 0; force $a 1; run 0
  run 1 ns"
check "  is written once, with its last value" test "$(body "$tmp/w.vcd")" = \
  '#0 $dumpvars 0! $end #5000000 1! #6000000 '
expect "a glitch across runs" 0 "" "" $sev -c "
  vcd file w.vcd; vcd add $a; run 5 ns; force $a 1; run 0; force $a 0; run 0; run 1 ns"
check "  that comes back is not written" test "$(body "$tmp/w.vcd")" = \
  '#0 $dumpvars 0! $end #6000000 '
expect "a time step still open at the end of the session" 0 "" "" $sev -c "
  vcd file w.vcd; vcd add $a; run 5 ns; force $a 1; run 0; vcd flush; force $a 0; run 0"
check "  is written when the file is closed" test "$(body "$tmp/w.vcd")" = \
  '#0 $dumpvars 0! $end #5000000 '
finish
