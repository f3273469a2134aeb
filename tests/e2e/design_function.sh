#!/usr/bin/env bash
# The circuit's function: the inputs a to e of u1, forced through all 32 combinations, give the outputs
# x and y that the netlist's look-up tables define. The table below was derived by hand from the
# netlist: x = b ? (a or not c) : c, y = a and (d or e or (b and c)).
source "$(dirname "$0")/common.bash"
u1=/combinacional1_sim/u1

cat >"$tmp/expected" <<'END'
00000 00
00001 00
00010 00
00011 00
00100 10
00101 10
00110 10
00111 10
01000 10
01001 10
01010 10
01011 10
01100 00
01101 00
01110 00
01111 00
10000 00
10001 01
10010 01
10011 01
10100 10
10101 11
10110 11
10111 11
11000 10
11001 11
11010 11
11011 11
11100 11
11101 11
11110 11
11111 11
END
expect "32 input combinations" 0 "" "" --exit-severity=failure -c "
  run 200 ns
  for {set n 0} {\$n < 32} {incr n} {
    set bits {}
    foreach s {a b c d e} k {4 3 2 1 0} {
      set v [expr {(\$n >> \$k) & 1}]
      force $u1/\$s \$v
      append bits \$v
    }
    run 10 ns
    puts \"\$bits [examine $u1/x][examine $u1/y]\"
  }"
grep -E '^[01]{5} ' "$tmp/out" >"$tmp/got"
compare "the truth table" "$tmp/expected" "$tmp/got"
expect "only the port-map error" 0 "=** Summary: 0 failures, 1 error, 0 warnings, 0 notes" "" --exit-severity=failure -c "
  run 200 ns; force $u1/a 1; force $u1/e 1; run 10 ns"
finish
