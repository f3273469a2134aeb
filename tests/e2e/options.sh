#!/usr/bin/env bash
# Command line: bad options end with exit code 2 and a clear message before anything runs; the
# valid forms are accepted.
source "$(dirname "$0")/common.bash"

#      name                          rc out           err                    args
expect "unknown option"               2 "!Summary"    "~unknown option '--bogus'" --bogus
expect "stray argument"               2 "!Summary"    "~unknown option 'run'"     run
expect "stop time with a bad unit"    2 "!Summary"    "~unknown unit \"qs\""      --stop-time=12qs
expect "stop time without a number"  2 "!Summary"    "~bad time \"abc\""         --stop-time=abc
expect "negative stop time"          2 "!Summary"    "~bad time \"-5ns\""        --stop-time=-5ns
expect "stop time beyond TIME'HIGH"  2 "!Summary"    "~beyond the largest TIME"  --stop-time=9999999999hr
expect "stop time without a value"   2 "!Summary"    "~needs a value"            --stop-time
expect "bad stop severity"           2 "!Summary"    "~bad level 'fatal'"        --stop-severity=fatal
expect "empty exit severity"         2 "!Summary"    "~needs a value"            --exit-severity=
expect "negative delta limit"        2 "!Summary"    "~--delta-limit: bad count" --delta-limit=-3
expect "zero delta limit"            2 "!Summary"    "~--delta-limit: bad count" --delta-limit=0
expect "-c without a script"         2 "!Summary"    "~-c needs a script"        -c
expect "-do without a file"          2 "!Summary"    "~-do needs a file name"    -do
expect "vcd file that cannot be made" 2 "!Summary"   "~cannot create"            --vcd=/nonexistent/dir/x.vcd
expect "help"                        0 "~Usage:"     ""                          --help
expect "help lists the options"      0 "~--stop-severity=<level>" ""             --help

# The valid forms: levels in any letter case, a delta limit, several scripts in order.
expect "valid options" 0 "=one two" "" \
  --stop-severity=Warning --exit-severity=FAILURE --delta-limit=50 -c "puts -nonewline one" -c "puts { two}"
echo 'puts "from a file"' >"$tmp/script.tcl"
expect "-do runs a file" 0 "=from a file" "" --exit-severity=failure -do "$tmp/script.tcl"
finish
