#!/usr/bin/env bash
# Bad paths, times, values and arguments give Tcl errors (exit code 1 in a batch script, a message
# on stderr), never a crash; a caught error leaves the session usable.
source "$(dirname "$0")/common.bash"
tb=/combinacional1_sim
sev=--exit-severity=failure

#      name                        rc out err                                   args
expect "unknown signal"             1 "" "~no signal /nope"                   $sev -c "examine /nope"
expect "a region is no signal"      1 "" "~no signal $tb"                     $sev -c "examine $tb"
expect "one bad path of several"    1 "" "~no signal $tb/q"                   $sev -c "examine $tb/a $tb/q"
expect "examine without a path"     1 "" "~wrong # args"                      $sev -c "exa"
expect "unknown time unit"          1 "" "~unknown unit \"qs\""               $sev -c "run 10 qs"
expect "negative time"              1 "" "~bad time \"-5ns\""                 $sev -c "run -5ns"
expect "time that is no number"     1 "" "~bad time \"abc\""                  $sev -c "run abc"
expect "fractional time"            1 "" "~bad time \"1.5 ns\""               $sev -c "run 1.5 ns"
expect "time beyond TIME'HIGH"      1 "" "~beyond the largest TIME"           $sev -c "run 99999999999 hr"
expect "run with too many words"    1 "" "~wrong # args"                      $sev -c "run 1 ns ns"
expect "run with a bad flag"        1 "" "~bad time \"-al\""                  $sev -c "run -al"
expect "run -all with a word more"  1 "!bad time" "~wrong # args: should be \"run" $sev -c "run -all x"
expect "run -all with two words more" 1 "" "~wrong # args"                   $sev -c "run -all 1 ns"
# A run whose end would lie beyond TIME'HIGH is refused and runs nothing; NOW stays.
expect "a run past TIME'HIGH is refused" 0 "~beyond TIME'HIGH" ""           $sev -c "run 2 hr; catch {run 1 hr} m; puts \$m"
expect "  and runs nothing"         0 "=7200000000000000000"   ""             $sev -c "run 2 hr; catch {run 1 hr}; puts [now]"
expect "  in a batch script it is an error" 1 "" "~beyond TIME'HIGH"         $sev -c "run 2 hr; run 1 hr"
expect "  the bare run too"         1 "" "~beyond TIME'HIGH"                  $sev -c "run 9223372036854775807; run"
expect "a run up to TIME'HIGH itself" 0 "=9223372036854775807" ""           $sev -c "run 9223372036854775807; puts [now]"
expect "now with an argument"       1 "" "~wrong # args"                      $sev -c "now 1"
expect "show an unknown region"     1 "" "~no region $tb/zz"                  $sev -c "show $tb/zz"
expect "force an unknown signal"    1 "" "~no signal /nope"                   $sev -c "force /nope 1"
expect "force without a value"      1 "" "~wrong # args"                      $sev -c "force $tb/a"
expect "force a BIT with 2"         1 "" "~bad value \"2\""                   $sev -c "force $tb/a 2"
expect "force a BIT with X"         1 "" "~bad value \"X\""                   $sev -c "force $tb/a X"
expect "force std_ulogic with 7"    1 "" "~bad value \"7\""                   $sev -c "force $tb/u1/gsr 7"
expect "noforce an unknown signal"  1 "" "~no signal /nope"                   $sev -c "noforce /nope"
expect "vcd without a subcommand"   1 "" "~wrong # args"                      $sev -c "vcd"
expect "unknown vcd subcommand"     1 "" "~unknown subcommand \"frob\""       $sev -c "vcd frob"
expect "vcd add without a file"     1 "" "~no dump file"                      $sev -c "vcd add $tb/a"
expect "vcd add an unknown path"    1 "" "~no signal or region /nope"         $sev -c "vcd file w.vcd; vcd add /nope"
expect "vcd file that cannot be made" 1 "" "~cannot create"                   $sev -c "vcd file /nonexistent/dir/w.vcd"
expect "vcd add after the dump began" 1 "" "~has started"                     $sev -c "vcd file w.vcd; vcd add $tb/a; run 5 ns; vcd add $tb/b"
expect "a caught error leaves the session usable" 0 "=no signal /nope 10000000" "" \
  $sev -c 'catch {examine /nope} m; run 10 ns; puts "$m [now]"'
finish
