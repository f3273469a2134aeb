#!/usr/bin/env bash
# The VCD dump: --vcd dumps every signal from time 0; vcd file / vcd add dump a selection; the file
# ends with the time the run stopped; a VCD -> FST -> VCD round trip through the standard converters
# keeps the value changes of the stimulus signals.
source "$(dirname "$0")/common.bash"
sev=--exit-severity=failure

tb=/combinacional1_sim
printf '%s\n' "0 0" "10000000 1" "20000000 0" "30000000 1" "40000000 0" "50000000 1" "60000000 0" \
  "70000000 1" "80000000 0" >"$tmp/a.expected"
printf '%s\n' "0 0" "160000000 1" "320000000 0" "480000000 1" "640000000 0" "800000000 1" "960000000 0" \
  "1120000000 1" "1280000000 0" >"$tmp/e.expected"

# Everything from time 0.
expect "--vcd with run -all" 0 "" "" $sev --vcd=full.vcd -c "run -all"
full=$tmp/full.vcd
changes "$full" $tb a >"$tmp/a.full"
changes "$full" $tb e >"$tmp/e.full"
compare "a in the full dump" "$tmp/a.expected" "$tmp/a.full"
compare "e in the full dump" "$tmp/e.expected" "$tmp/e.full"
check "timescale of 1 fs" grep -qxF '$timescale 1 fs $end' "$full"
check "the circuit's signals are dumped" grep -qE '^\$var wire 1 [^ ]+ gsr \$end$' "$full"
check "the last time is the last event" test "$(grep '^#' "$full" | tail -n 1)" = "#1280000000"
check "times never decrease" awk '/^#/ { t = substr($0, 2) + 0; if (t < last) exit 1; last = t }' "$full"

expect "--vcd with run 105 ns" 0 "" "" $sev --vcd=short.vcd -c "run 105 ns"
check "the file ends at the stop time" test "$(tail -n 1 "$tmp/short.vcd")" = "#105000000"
expect "--vcd with --stop-time" 0 "" "" $sev --vcd=stop.vcd --stop-time=25ns
check "--stop-time: the file ends at the stop time" test "$(tail -n 1 "$tmp/stop.vcd")" = "#25000000"

# A selection.
expect "vcd file and vcd add" 0 "" "" $sev -c "vcd file sel.vcd; vcd add $tb/a; run 2 us"
check "one variable only" test "$(grep -c '^\$var' "$tmp/sel.vcd")" = 1
changes "$tmp/sel.vcd" $tb a >"$tmp/a.sel"
compare "a in the selected dump" "$tmp/a.expected" "$tmp/a.sel"
check "the selected dump ends at 2 us" test "$(tail -n 1 "$tmp/sel.vcd")" = "#2000000000"
expect "vcd add a region" 0 "" "" $sev -c "vcd file reg.vcd; vcd add $tb; run 1 ns"
check "a region without -r: no scope below" test "$(grep -c '^\$scope' "$tmp/reg.vcd")" = 1
expect "vcd add -r a region" 0 "" "" $sev -c "vcd file rec.vcd; vcd add -r $tb; vcd flush; run 1 ns"
check "-r: the circuit's scope too" grep -qxF '$scope module u1 $end' "$tmp/rec.vcd"
expect "a dump that never ran" 0 "" "" $sev -c "vcd file idle.vcd; vcd add $tb/a"
check "a dump that never ran is complete" grep -qxF '$enddefinitions $end' "$tmp/idle.vcd"

# A dump that cannot be written is a failure, whatever the script says.
if [ -w /dev/full ]; then
  expect "a write error fails the session" 1 "" "~error writing /dev/full" $sev --vcd=/dev/full -c "run -all; quit 0"
  expect "vcd flush reports a write error" 1 "!after" "~vcd flush: error writing" $sev \
    -c "vcd file /dev/full; vcd add -r /; run 100 ns; vcd flush; puts after"
fi

# Round trip through the standard converters.
if ! command -v vcd2fst >/dev/null || ! command -v fst2vcd >/dev/null; then
  echo "skip: vcd2fst / fst2vcd not installed (Debian package gtkwave); no round trip"
  finish
fi
if vcd2fst "$full" "$tmp/full.fst" >"$tmp/conv.log" 2>&1 && fst2vcd "$tmp/full.fst" >"$tmp/back.vcd" 2>>"$tmp/conv.log"; then
  changes "$tmp/back.vcd" $tb a >"$tmp/a.back"
  changes "$tmp/back.vcd" $tb e >"$tmp/e.back"
  compare "a after VCD -> FST -> VCD" "$tmp/a.full" "$tmp/a.back"
  compare "e after VCD -> FST -> VCD" "$tmp/e.full" "$tmp/e.back"
else
  failures=$((failures + 1))
  echo "FAIL: the converters refused the file"
  sed 's/^/  /' "$tmp/conv.log"
fi
finish
