#!/usr/bin/env bash
# Long sessions of force/run steps, as a user drives the circuit's inputs by hand: the delta count
# belongs to one simulation time, so no step ever meets the delta-cycle limit, and the program's
# memory stays flat over the session.
source "$(dirname "$0")/common.bash"
sev=--exit-severity=failure
case ${2:-} in
  plain) measure=1 memory="memory flat" ;;
  sanitized) measure=0 memory="memory not measured (sanitizer build)" ;;
  *) echo "usage: $0 <path of tvextest> plain|sanitized (the kind of build)" >&2; exit 1 ;;
esac

expect "3000 force/run steps reach 3 us" 0 "=3000000000" "" $sev -c '
  for {set i 0} {$i < 3000} {incr i} { force /combinacional1_sim/u1/a [expr {$i % 2}]; run 1 ns }
  puts [now]'

# Resident memory (kB) after 10^4 steps and after 10^5: the same within a small margin (the Tcl
# interpreter's own caches). The sanitizer build keeps freed memory in quarantine, so its resident
# memory says nothing of a leak (the sanitizer itself looks for those): there, the steps only
# (the build kind, from CMake, sets $measure above).
script="set measure $measure"'
  proc rss {} {
    set f [open /proc/self/status]; set text [read $f]; close $f
    regexp {VmRSS:\s+(\d+)} $text -> kb; return $kb
  }
  proc steps {from to} {
    for {set i $from} {$i < $to} {incr i} {
      force /combinacional1_sim/u1/a [expr {$i % 2}]; force /combinacional1_sim/u1/b [expr {($i / 2) % 2}]
      run 1 ns
    }
  }
  steps 0 10000; set early [rss]
  steps 10000 100000; set late [rss]
  if {!$measure} {
    set mem "not measured (sanitizer build)"
  } elseif {$late - $early < 2048} {
    set mem flat
  } else {
    set mem "grew $early -> $late kB"
  }
  puts "now [now], memory $mem"'
# Exit code 0 under --exit-severity=failure: no failure (the delta-cycle limit is one) was reported.
expect "10^5 steps end at 100 us, $memory" 0 "=now 100000000000, $memory" "" $sev -c "$script"
finish
