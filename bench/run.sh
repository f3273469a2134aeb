#!/usr/bin/env bash
# Performance comparison of the engine with a general C++ event kernel, and of the whole model's run
# with the floor of a Tcl-driven program.
#
#   bench/run.sh [ring_size [value_changes]]     (from any directory; defaults 101 and 10000000)
#
# 1. Installs what is missing (VELK_BENCH=1 scripts/setup.sh: the project's packages plus
#    libsystemc-dev and valgrind) and builds a Release tree in build-bench/.
# 2. Kernel against kernel: a ring of ring_size inverters and a chain of 1000 inverters whose input a
#    one-inverter loop toggles every 400 ps, each gate with a 100 ps transport delay, on the engine
#    (bench/kernel_bench.cpp: processes on BIT and on std_ulogic signals) and on SystemC
#    (bench/sc_bench.cpp: one SC_METHOD per gate on bool and on sc_logic signals). Per case and
#    kernel: value changes, process runs, delta cycles, ns per value change (run phase only, best of
#    three) and the heap allocations of each of the three runs; then the ratio of the ns per change.
# 3. A ring of ring_size K_INV_PP cells (bench/cell_bench.cpp; tpd_i_o 100 ps, pathpulse 50 ps):
#    ns per value change through the cells' wire delay, pulse rejection and path delay.
# 4. The whole design's run, tvextest -c "run -all", start to exit (best of three), beside
#    bench/tcl_floor.cpp, a program that only sets up a Tcl interpreter as the model does and exits;
#    and, with valgrind, the instruction counts of both under callgrind (stable on a busy machine).
#
# Goals checked: the engine at most half SystemC's ns per change in every case; the whole run within
# 1.5 times the floor; no heap allocation per event or delta (the counts of the second and third runs
# of a case stay at the first run's, which only grows the kernels' work lists).
# Wall-clock figures are noisy on a shared machine: compare the callgrind counts there.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build-bench"
bin="$build/bench"
log="$build/bench-build.log"

ring=${1:-101}
changes=${2:-10000000}
case $ring$changes in *[!0-9]*) echo "usage: bench/run.sh [ring_size [value_changes]]" >&2; exit 2 ;; esac
cells_ring=$ring
if [ $((ring % 2)) -eq 0 ]; then cells_ring=$((ring + 1)); fi  # the cell ring must be odd
cells_changes=$((changes / 5))  # the cell path is an order of magnitude slower per change
if [ "$cells_changes" -lt 1000 ]; then cells_changes=1000; fi

VELK_BENCH=1 "$top/scripts/setup.sh"

mkdir -p "$build"
if ! { cmake -S "$top" -B "$build" -DVELK_BENCH=ON -DVELK_TESTS=OFF -DCMAKE_BUILD_TYPE=Release &&
       cmake --build "$build" -j4 --target kernel_bench sc_bench tcl_floor exec_timer; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "bench/run.sh: the build failed (log: $log)" >&2
  exit 1
fi
# The model's parts: reported, not fatal, when the model does not build.
model_ok=1
if ! cmake --build "$build" -j4 --target cell_bench tvextest >>"$log" 2>&1; then
  model_ok=0
  echo "bench/run.sh: the model does not build (log: $log); the cell ring and the whole run are skipped" >&2
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "== Kernel against kernel: ring of $ring and chain of 1000 inverters, 100 ps per gate"
echo "   (run phase only, best of 3; allocations: heap allocations during each of the 3 runs)"
"$bin/kernel_bench" --records "$ring" "$changes" >"$tmp/velk"
"$bin/sc_bench" --records "$ring" "$changes" >"$tmp/sc"
awk -F'\t' -v ring="$ring" '
  function label(key) {
    if (key == "ring.bit") return "ring of " ring ", BIT / bool"
    if (key == "chain.bit") return "chain of 1000, BIT / bool"
    if (key == "ring.ulogic") return "ring of " ring ", std_ulogic / sc_logic"
    return "chain of 1000, std_ulogic / sc_logic"
  }
  function ns(i) { return seconds[i] * 1e9 / (changes[i] > 0 ? changes[i] : 1) }
  function row(name, i) {
    printf "  %-8s %14d %14d %14d %11.2f   %s\n", name, changes[i], runs[i], deltas[i], ns(i), allocs[i]
  }
  FNR == 1 { file++ }
  {
    i = file ":" $1
    changes[i] = $2; runs[i] = $3; deltas[i] = $4; seconds[i] = $5; allocs[i] = $6
    if (file == 1) keys[++n] = $1
  }
  END {
    printf "  %-8s %14s %14s %14s %11s   %s\n", "kernel", "value changes", "process runs", "delta cycles",
           "ns/change", "allocations"
    missed = 0
    for (k = 1; k <= n; k++) {
      key = keys[k]
      print label(key)
      row("velk", "1:" key)
      row("SystemC", "2:" key)
      ratio = ns("1:" key) / ns("2:" key)
      verdict = ratio <= 0.5 ? "met" : "missed"
      if (ratio > 0.5) missed++
      printf "  ratio velk/SystemC %.2f (goal <= 0.50: %s)\n", ratio, verdict
    }
    steady = 0
    for (k = 1; k <= n; k++) {
      split(allocs["1:" keys[k]], a, " ")
      steady += a[2] + a[3]
    }
    printf "  velk allocations in the steady state (runs 2 and 3 of every case): %d (goal 0: %s)\n", steady,
           steady == 0 ? "met" : "missed"
    print "  (delta cycles: velk counts the cycles that do not advance time; SystemC counts every"
    print "   evaluation phase, sc_delta_count. A SystemC gate runs twice per change: on its input,"
    print "   then on its own timeout to write the output.)"
  }' "$tmp/velk" "$tmp/sc"

if [ "$model_ok" = 1 ]; then
  echo
  echo "== Cells: ring of $cells_ring K_INV_PP (tpd_i_o 100 ps, pathpulse 50 ps), run phase only, best of 3"
  "$bin/cell_bench" --records "$cells_ring" "$cells_changes" >"$tmp/cells"
  awk -F'\t' '{
    printf "  %14s %14s %14s %11s   %s\n", "value changes", "process runs", "delta cycles", "ns/change", "allocations"
    printf "  %14d %14d %14d %11.2f   %s\n", $2, $3, $4, $5 * 1e9 / ($2 > 0 ? $2 : 1), $6
    print "  (each stage: the port i, then i_ipd one delta later: two changes, two process runs)"
  }' "$tmp/cells"

  echo
  echo "== Whole design: tvextest -c \"run -all\", start to exit, best of 3"
  whole=$("$bin/exec_timer" 3 "$build/tvextest" -c "run -all")
  floor=$("$bin/exec_timer" 3 "$bin/tcl_floor")
  printf '%s\n%s\n' "$whole" "$floor" | awk '
    NR == 1 { w = $2; wu = $4; ws = $6; code = $8 }
    NR == 2 { f = $2; fu = $4; fs = $6 }
    END {
      printf "  %-34s %10s %10s %10s\n", "program", "wall [ms]", "user [ms]", "sys [ms]"
      printf "  %-34s %10.2f %10.2f %10.2f   (exit code %d)\n", "tvextest -c \"run -all\"", w, wu, ws, code
      printf "  %-34s %10.2f %10.2f %10.2f\n", "tcl_floor (Tcl interpreter only)", f, fu, fs
      r = w / f
      printf "  ratio %.2f (goal <= 1.50: %s)\n", r, r <= 1.5 ? "met" : "missed"
    }'
  if command -v valgrind >/dev/null 2>&1; then
    count() {
      valgrind --tool=callgrind --callgrind-out-file="$tmp/cg.out" "$@" >/dev/null 2>&1 || true
      awk '/^summary:/ { print $2 }' "$tmp/cg.out"
    }
    iw=$(count "$build/tvextest" -c "run -all")
    if_=$(count "$bin/tcl_floor")
    awk -v w="$iw" -v f="$if_" 'BEGIN {
      printf "  instructions (callgrind): tvextest %d, tcl_floor %d, ratio %.2f (goal <= 1.50: %s)\n",
             w, f, w / f, w / f <= 1.5 ? "met" : "missed"
    }'
  fi
fi
