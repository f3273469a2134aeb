#!/usr/bin/env bash
# The VCD of the design's full run: the circuit and its cells have their scopes, a cell's port shares
# the identifier of the circuit signal it is joined with, the start-up pulse and the enables are
# dumped, and a VCD -> FST -> VCD round trip through the standard converters keeps them.
source "$(dirname "$0")/common.bash"
u1=/combinacional1_sim/u1

ident() {  # ident <vcd> <scope path> <name>: the identifier of a variable
  awk -v scope="$2" -v name="$3" '
    $1 == "$scope" { path = path "/" $3; next }
    $1 == "$upscope" { sub(/\/[^\/]*$/, "", path); next }
    $1 == "$var" && path == scope && $5 == name { print $4; exit }
  ' "$1"
}

expect "--vcd with run -all" 0 "" "" --exit-severity=failure --vcd=full.vcd -c "run -all"
full=$tmp/full.vcd
for label in e_IBUF_0 x_OBUF_1 x1 y2 BrmBlock_combinacional1_VCC BrmBlockROC BrmBlockTOC; do
  check "scope of $label" grep -qxF "\$scope module $label \$end" "$full"
done
check "a cell's output shares its net's identifier" test "$(ident "$full" $u1/BrmBlockROC o)" = "$(ident "$full" $u1 gsr)"
check "a cell's input too" test "$(ident "$full" $u1/x1 adr0)" = "$(ident "$full" $u1 vcc)"
check "the file ends at 1280 ns" test "$(grep '^#' "$full" | tail -n 1)" = "#1280000000"

declare -A expected=(
  [gsr]=$'0 1\n100000000 0'
  [gts]='0 0'
  [x_enable]='0 1'
  [vcc]='0 1'
  [x_obuf]='0 x'
)
for name in "${!expected[@]}"; do
  printf '%s\n' "${expected[$name]}" >"$tmp/$name.expected"
  changes "$full" $u1 "$name" steps >"$tmp/$name.full"
  compare "$name in the dump" "$tmp/$name.expected" "$tmp/$name.full"
done

if ! command -v vcd2fst >/dev/null || ! command -v fst2vcd >/dev/null; then
  echo "skip: vcd2fst / fst2vcd not installed (Debian package gtkwave); no round trip"
  finish
fi
if vcd2fst "$full" "$tmp/full.fst" >"$tmp/conv.log" 2>&1 && fst2vcd "$tmp/full.fst" >"$tmp/back.vcd" 2>>"$tmp/conv.log"; then
  for name in "${!expected[@]}"; do
    changes "$tmp/back.vcd" $u1 "$name" steps >"$tmp/$name.back"
    compare "$name after VCD -> FST -> VCD" "$tmp/$name.expected" "$tmp/$name.back"
  done
else
  failures=$((failures + 1))
  echo "FAIL: the converters refused the file"
  sed 's/^/  /' "$tmp/conv.log"
fi
finish
