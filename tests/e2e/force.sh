#!/usr/bin/env bash
# force / noforce: a forced testbench signal keeps the forced value against its driver's pulses
# until it is released, then takes its driven value again; forcing a std_ulogic signal of the
# circuit. Stimulus of a: '1' from 10 ns, '0' from 20 ns, '1' from 30 ns.
source "$(dirname "$0")/common.bash"
a=/combinacional1_sim/a
sev=--exit-severity=failure

expect "forced from the next cycle" 0 "=0 1" "" $sev -c "
  run 5 ns; set before [examine $a]; force $a 1; run 0; puts \"\$before [examine $a]\""
expect "forced against the driver"  0 "=1 1" "" $sev -c "
  run 5 ns; force $a 1; run 1 ns; set v6 [examine $a]; run 19 ns; puts \"\$v6 [examine $a]\""
expect "released: the driven value" 0 "=0 1" "" $sev -c "
  run 5 ns; force $a 1; run 20 ns; noforce $a; run 1 ns; set v26 [examine $a]; run 5 ns
  puts \"\$v26 [examine $a]\""
expect "forced 0 hides a pulse"     0 "=0" "" $sev -c "force $a 0; run 15 ns; puts [examine $a]"
expect "std_ulogic of the circuit"  0 "=Z" "" $sev -c "
  run 5 ns; force /combinacional1_sim/u1/gsr Z; run 1 ns; puts [examine /combinacional1_sim/u1/gsr]"
finish
