#!/usr/bin/env bash
# The design's own run: the circuit elaborates its 23 cell instances in netlist order, the start-up
# cells drive their pulses, every signal of the circuit settles to what the cells give for inputs that
# stay 'X' (the testbench's port map joins nothing), the port-map error is the only message of the
# run, and the run ends when the testbench's last transaction has matured, at 1280 ns.
source "$(dirname "$0")/common.bash"
u1=/combinacional1_sim/u1
sev=--exit-severity=failure

# The instances, in netlist order.
cat >"$tmp/regions.expected" <<'END'
region e_IBUF_0 (K_BUF_PP(K_BUF_PP_V))
region e_IFF_IMUX (K_BUF_PP(K_BUF_PP_V))
region x_OBUF_1 (K_TRI_PP(K_TRI_PP_V))
region x_ENABLEINV (K_INV_PP(K_INV_PP_V))
region y_OBUF_2 (K_TRI_PP(K_TRI_PP_V))
region y_ENABLEINV (K_INV_PP(K_INV_PP_V))
region a_IBUF_3 (K_BUF_PP(K_BUF_PP_V))
region a_IFF_IMUX (K_BUF_PP(K_BUF_PP_V))
region b_IBUF_4 (K_BUF_PP(K_BUF_PP_V))
region b_IFF_IMUX (K_BUF_PP(K_BUF_PP_V))
region c_IBUF_5 (K_BUF_PP(K_BUF_PP_V))
region c_IFF_IMUX (K_BUF_PP(K_BUF_PP_V))
region d_IBUF_6 (K_BUF_PP(K_BUF_PP_V))
region d_IFF_IMUX (K_BUF_PP(K_BUF_PP_V))
region x1 (K_LUT4(K_LUT4_V))
region y_OBUF_YUSED (K_BUF_PP(K_BUF_PP_V))
region y1 (K_LUT4(K_LUT4_V))
region y2 (K_LUT4(K_LUT4_V))
region x_OUTPUT_OFF_OMUX (K_BUF_PP(K_BUF_PP_V))
region y_OUTPUT_OFF_OMUX (K_BUF_PP(K_BUF_PP_V))
region BrmBlock_combinacional1_VCC (K_ONE(K_ONE_V))
region BrmBlockROC (K_ROC(K_ROC_V))
region BrmBlockTOC (K_TOC(K_TOC_V))
END
expect "show lists the circuit's instances" 0 "" "" $sev -c "puts [show $u1]"
grep '^region' "$tmp/out" >"$tmp/regions.got"
compare "the 23 instances in netlist order" "$tmp/regions.expected" "$tmp/regions.got"
expect "a cell's ports and internal signals" 0 "=signal adr0_ipd : std_ulogic" "" $sev -c "puts [show $u1/x1]"

# The run: one message, the end at 1280 ns, every signal of the circuit settled.
signals="a b c d e x y e_ibuf a_ibuf b_ibuf c_ibuf d_ibuf n1 gsr gts e_inbuf x_enable x_o y_enable y_o a_inbuf
  b_inbuf c_inbuf d_inbuf x_obuf y_obuf n1_pack_1 vcc"
expect "run -all" 1 "=** Summary: 0 failures, 1 error, 0 warnings, 0 notes" "" -c "
  run -all; puts \"now [now]\"
  foreach s {$signals} { puts \"\$s [examine $u1/\$s]\" }"
grep '^\*\*' "$tmp/out" >"$tmp/messages.got"
cat >"$tmp/messages.expected" <<'END'
** Error (elaboration): in combinacional1_sim(test), file work/practica01_sim.vhd:20: Default port map for entity combinacional1 to component combinacional1 connects BIT type local port y of the component to std_ulogic type port of the entity.
** Summary: 0 failures, 1 error, 0 warnings, 0 notes
END
compare "the port-map error is the only message" "$tmp/messages.expected" "$tmp/messages.got"
grep -v '^\*\*' "$tmp/out" | grep -v '^$' >"$tmp/values.got"
# Inputs 'X': the input buffers wait for a logic value and stay 'U'; the look-up tables give 'X' for
# the addresses they cannot resolve; the enables invert gts ('0') and are '1'; vcc '1'; gsr's pulse is over.
cat >"$tmp/values.expected" <<'END'
now 1280000000
a X
b X
c X
d X
e X
x U
y U
e_ibuf U
a_ibuf U
b_ibuf U
c_ibuf U
d_ibuf U
n1 U
gsr 0
gts 0
e_inbuf U
x_enable 1
x_o U
y_enable 1
y_o U
a_inbuf U
b_inbuf U
c_inbuf U
d_inbuf U
x_obuf X
y_obuf X
n1_pack_1 X
vcc 1
END
compare "the circuit settles" "$tmp/values.expected" "$tmp/values.got"

# The start-up pulse: gsr '1' from 0 to 100 ns; gts a constant '0'.
expect "start-up pulses" 0 "=1 0 1 0 0 0" "" $sev -c "
  run 0; set a \"[examine $u1/gsr] [examine $u1/gts]\"; run 99999999; set b \"[examine $u1/gsr] [examine $u1/gts]\"
  run 1; puts \"\$a \$b [examine $u1/gsr] [examine $u1/gts]\""
finish
