#!/usr/bin/env bash
# The run forms, now, examine at given times (stop times are inclusive), show, and --stop-time.
# Stimulus: a is '1' from 10 ns, '0' from 20 ns, ... '0' from 80 ns; e's last change is '0' at
# 1280 ns; x and y stay '0'.
source "$(dirname "$0")/common.bash"
tb=/combinacional1_sim
sev=--exit-severity=failure

#      name                          rc out                     err args
expect "run <n> <unit>"              0 "=10000000"              "" $sev -c "run 10 ns; puts [now]"
expect "run <n><unit>"               0 "=10000000"              "" $sev -c "run 10ns; puts [now]"
expect "run <n> is in fs"            0 "=10"                    "" $sev -c "run 10; puts [now]"
expect "bare run is 100 ns"          0 "=100000000"             "" $sev -c "run; puts [now]"
expect "runs add up, units any case" 0 "=1002000000"            "" $sev -c "run 1 us; run 2NS; puts [now]"
expect "run 0 stays"                 0 "=0"                     "" $sev -c "run 0; puts [now]"
expect "large units"                 0 "=3600000000000000000"   "" $sev -c "run 1 hr; puts [now]"
expect "run -all ends at the last event" 0 "=1280000000"        "" $sev -c "run -all; puts [now]"
expect "now is an integer"           0 "=yes"                   "" $sev -c "run 3 ns; if {[now] == 3000000} {puts yes}"
expect "a at 15 ns"                  0 "=1"                     "" $sev -c "run 15 ns; puts [examine $tb/a]"
expect "a at 25 ns"                  0 "=0"                     "" $sev -c "run 25 ns; puts [exa $tb/a]"
expect "a at exactly 10 ns"          0 "=1"                     "" $sev -c "run 10 ns; puts [examine $tb/a]"
expect "a just before 10 ns"         0 "=0"                     "" $sev -c "run 9999999; puts [examine $tb/a]"
expect "e at 165 ns"                 0 "=1"                     "" $sev -c "run 165 ns; puts [examine $tb/e]"
expect "e after run -all"            0 "=0"                     "" $sev -c "run -all; puts [examine $tb/e]"
expect "several paths, any case"     0 "=1 0 1"                 "" $sev -c "run 30 ns; puts [examine /COMBINACIONAL1_SIM/A $tb/x $tb/b]"
expect "examine before any run"      0 "=0"                     "" $sev -c "puts [examine $tb/a]"
expect "std_ulogic as its character" 0 "=yes"                  "" $sev -c "if {[regexp {^[UX01ZWLH-]$} [examine $tb/u1/gsr]]} {puts yes}"
expect "stop time, then the script"  0 "=15000000 1"            "" $sev --stop-time=15ns -c 'puts "[now] [examine /combinacional1_sim/a]"'
expect "stop time with a blank"      0 "=15000000 1"            "" $sev "--stop-time=15 ns" -c 'puts "[now] [examine /combinacional1_sim/a]"'
expect "stop time in fs"             0 "=15000000 1"            "" $sev --stop-time=15000000 -c 'puts "[now] [examine /combinacional1_sim/a]"'
expect "stop time is inclusive"      0 "=1"                     "" $sev --stop-time=30ns -c "puts [examine $tb/a]"
expect "show lists the top"          0 "=region combinacional1_sim (combinacional1_sim(test))" "" $sev -c "puts [show]"
expect "show a region: its instance" 0 "~region u1 (combinacional1" "" $sev -c "puts [show $tb]"
expect "show a region: its signals"  0 "=signal a : bit"        "" $sev -c "puts [string tolower [show $tb]]"
expect "show names a block as such"  0 "=region WireDelay (block)" "" $sev -c "puts [show $tb/u1/x1]"
expect "  with no empty parentheses" 0 "!()"                    "" $sev -c "puts [show $tb/u1/x1]"

# Every run that meets the delta-cycle limit stops with the limit's own report (none returns at once,
# silently, on the stop that the last one's report asked for).
expect "each run at the delta limit reports it" 1 "=** Summary: 4 failures, 1 error, 0 warnings, 0 notes" "" \
  --delta-limit=2 -c "force $tb/u1/a 1; run 1 ns; run 1 ns; run 1 ns; run 1 ns"
finish
