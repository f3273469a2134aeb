#!/usr/bin/env bash
# Ctrl-C (SIGINT) and SIGTERM. In a batch session the first Ctrl-C ends the session as a stopped run
# does, SIGTERM ends it at once; either way the VCD is complete (closed with its final time), the
# summary is the last line of standard output and the exit code is 1. At the prompt Ctrl-C stops the
# command that runs and the session goes on, with no stop left over for the next run. At the edges of
# a session (before it starts, in its last command, after its summary) the same holds.
#
# The batch session is a force/run loop that never ends by itself; the signal is sent once the loop
# has printed that it runs, so the session is then inside a run or between two (both end the same
# way). The high delta limit keeps the loop clear of the limit however the engine counts deltas.
#
# A program started with SIGINT ignored keeps ignoring it (a background job of a shell script): the
# script then runs itself again with SIGINT at its default action.
ignored=$(awk '/^SigIgn:/ {print $2}' /proc/self/status)
if (( (16#${ignored:-0} & 2) != 0 )); then
  if [ -n "${VELK_SIGNALS_RERUN:-}" ]; then
    echo "FAIL: SIGINT is still ignored after 'env --default-signal=INT'"
    exit 1
  fi
  VELK_SIGNALS_RERUN=1 exec env --default-signal=INT bash "$0" "$@"
fi
source "$(dirname "$0")/common.bash"
summary="** Summary: 0 failures, 1 error, 0 warnings, 0 notes"
here=$(cd "$(dirname "$0")" && pwd)

cat >"$tmp/loop.tcl" <<'END'
puts started
flush stdout
for {set i 0} {1} {incr i} {
  force /combinacional1_sim/u1/a [expr {$i % 2}]
  run 1 us
}
END

# wait_for <file> <line>: waits (at most 20 s) until the file holds that line.
wait_for() {
  local k
  for ((k = 0; k < 200; k++)); do
    grep -qx -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# batch_signal <name> <signal> <stderr text>: signals the batch loop and checks how it ended.
batch_signal() {
  local name=$1 sig=$2 said=$3
  rm -f "$tmp/loop.vcd"
  (cd "$tmp" && exec "$prog" --delta-limit=1000000000 --vcd=loop.vcd -do loop.tcl >"$tmp/out" 2>"$tmp/err") &
  local pid=$!
  if ! wait_for "$tmp/out" started; then
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    failures=$((failures + 1))
    echo "FAIL: $name: the loop did not start"
    return
  fi
  sleep 0.3  # well inside the loop
  kill -"$sig" "$pid"
  local k
  for ((k = 0; k < 200; k++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    wait "$pid"
    failures=$((failures + 1))
    echo "FAIL: $name: the session did not end within 20 s"
    return
  fi
  wait "$pid"
  local rc=$?
  check "$name: exit code 1" test "$rc" = 1
  check "  the summary is the last line" test "$(last_line "$tmp/out")" = "$summary"
  check "  standard error says why" grep -q -- "$said" "$tmp/err"
  # The session's end time, as standard error gives it, is the final timestamp of the VCD.
  local end
  end=$(sed -n 's/.*the session ends at \([0-9]*\) fs.*/\1/p' "$tmp/err" | head -n 1)
  check "  the VCD's last timestamp is the final time ($end fs)" test "$(grep '^#' "$tmp/loop.vcd" | tail -n 1)" = "#$end"
  check "  the VCD ends with a complete line" test "$(tail -c 1 "$tmp/loop.vcd" | od -An -c | tr -d ' ')" = '\n'
  check "  the VCD's timestamps never decrease" awk '
    /^#/ { t = substr($0, 2) + 0; if (t < last) exit 1; last = t }' "$tmp/loop.vcd"
  check "  every value line is complete" awk '
    /^\$enddefinitions/ { body = 1; next }
    body && !/^(#[0-9]+|[01xz][!-~]+|b[01xz]+ [!-~]+|\$dumpvars|\$end)$/ { exit 1 }' "$tmp/loop.vcd"
  if command -v vcd2fst >/dev/null; then
    check "  vcd2fst reads it" vcd2fst "$tmp/loop.vcd" "$tmp/loop.fst"
  fi
}

batch_signal "Ctrl-C in a batch session" INT "interrupted (SIGINT)"
batch_signal "SIGTERM in a batch session" TERM "terminated (SIGTERM)"

# A Ctrl-C while a batch script runs Tcl code (no run) ends the session the same way.
expect "Ctrl-C while Tcl code runs" 1 "=$summary" "~interrupted (SIGINT)" \
  -c 'exec kill -INT [pid]; while 1 {}'
expect "SIGTERM while Tcl code runs" 1 "=$summary" "~terminated (SIGTERM)" \
  -c 'exec kill -TERM [pid]; while 1 {}'
check "  the summary is the last line" test "$(last_line "$tmp/out")" = "$summary"
expect "Ctrl-C in a batch script: catch does not keep it going" 1 "!after" "~interrupted" \
  -c 'catch {exec kill -INT [pid]; while 1 {}}; puts after'

# --- The edges of a batch session. With --exit-severity=failure the session's own exit code is 0,
# so that only a signal that ends it makes it 1.
sev=--exit-severity=failure
said_for() { case $1 in INT) echo "interrupted (SIGINT)" ;; TERM) echo "terminated (SIGTERM)" ;; esac; }

# A signal that comes in the last command of the last script (the command's own child sends it, so
# it has come when the command returns) ends the session, whenever Tcl would have noticed it.
for sig in INT TERM; do
  expect "SIG$sig in the last command of the last script" 1 "=$summary" \
    "~$(said_for $sig): the session ends at 0 fs" $sev -c "exec kill -$sig [pid]"
  check "  the summary is the last line" test "$(last_line "$tmp/out")" = "$summary"
  stdin_text="exec kill -$sig [pid]"
  expect "SIG$sig in the last command of a standard-input script" 1 "=$summary" \
    "~$(said_for $sig): the session ends at 0 fs" $sev
  stdin_text=
done
# A Ctrl-C that also killed the command's child (as one from the terminal does) is the session's
# interrupt, not the command's Tcl error.
expect "Ctrl-C that killed an exec'd child" 1 "=$summary" "~interrupted (SIGINT): the session ends at 0 fs" \
  $sev -c 'exec sh -c "kill -INT [pid] \$\$"; puts after'
check "  not reported as the child's death" not grep -q "child killed" "$tmp/err"
check "  nothing ran after it" not grep -qx after "$tmp/out"
# A Ctrl-C that came before a run started (after Tcl's last look at the signals, or before) stops
# that run at once.
expect "Ctrl-C just before a run" 1 "=$summary" "~interrupted (SIGINT): the session ends at 0 fs" \
  $sev -c 'exec kill -INT [pid]; run 100 us'
# Waits of Tcl's event loop end too.
expect "SIGTERM in vwait" 1 "=$summary" "~terminated (SIGTERM)" $sev -c 'exec kill -TERM [pid]; vwait forever'

# A signal after the summary, while the program tears down, leaves the exit code as it was: here a
# pipeline that Tcl closes, and waits for, when it deletes the interpreter, whose child sends the
# signal once its input ends.
for sig in INT TERM; do
  expect "SIG$sig after the summary" 0 "=$summary" "" $sev \
    -c "set f [open \"|sh -c {cat >/dev/null; kill -$sig [pid]}\" w]; puts \$f x"
  check "  the summary is the last line" test "$(last_line "$tmp/out")" = "$summary"
  check "  nothing on standard error" test ! -s "$tmp/err"
done

# A signal before the session starts ends it through its usual end, at 0 fs. The program blocks the
# signals first of all; here it then waits to open its VCD file, a FIFO that gets its reader only
# once the signal was sent.
# blocks_signal <pid> <signal number>: waits (at most 20 s) until the program runs with that signal
# blocked.
blocks_signal() {
  local k mask program
  program=$(readlink -f "$prog")
  for ((k = 0; k < 200; k++)); do
    if [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$program" ]; then
      mask=$(awk '/^SigBlk:/ {print $2}' "/proc/$1/status" 2>/dev/null)
      (( (16#${mask:-0} >> ($2 - 1)) & 1 )) && return 0
    fi
    sleep 0.1
  done
  return 1
}
for sig in INT TERM; do
  rm -f "$tmp/start.vcd"
  mkfifo "$tmp/start.vcd"
  (cd "$tmp" && exec "$prog" $sev --vcd=start.vcd -c 'run 10 ns' >"$tmp/out" 2>"$tmp/err") &
  pid=$!
  if ! blocks_signal "$pid" "$(kill -l "$sig")"; then
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    failures=$((failures + 1))
    echo "FAIL: SIG$sig before the session starts: the program never blocked SIG$sig"
    continue
  fi
  kill -"$sig" "$pid"
  timeout 20 cat "$tmp/start.vcd" >"$tmp/start.out"
  wait "$pid"
  rc=$?
  check "SIG$sig before the session starts: exit code 1 ($rc)" test "$rc" = 1
  check "  standard error says why" grep -q -- "$(said_for $sig): the session ends at 0 fs" "$tmp/err"
  check "  the summary is the last line" test "$(last_line "$tmp/out")" = "$summary"
  check "  the VCD has its initial values and ends at 0 fs" \
    awk '/^\$dumpvars/ { d = 1 } /^#/ { t = $0 } END { exit !(d && t == "#0") }' "$tmp/start.out"
done

# The prompt, on a pseudo-terminal.
if ! command -v python3 >/dev/null; then
  echo "skip: python3 not installed; no prompt tests"
  finish
fi
prompt() {  # prompt <name> <steps>: runs the steps against the prompt
  printf '%s\n' "$2" >"$tmp/steps"
  if (cd "$tmp" && python3 "$here/pty_session.py" "$tmp/steps" "$prog" --delta-limit=1000000000) >"$tmp/pty.log" 2>&1; then
    echo "ok: $1"
  else
    failures=$((failures + 1))
    echo "FAIL: $1"
    sed 's/^/  /' "$tmp/pty.log" | tail -n 30
  fi
}
loop='puts started; for {set i 0} {1} {incr i} { force /combinacional1_sim/u1/a [expr {$i % 2}]; run 1 us }'
prompt "Ctrl-C at the prompt stops the command; the session goes on" "
expect velk> $
send $loop\n
expect started
sleep 0.3
send \x03
expect error: interrupted
expect velk> $
send set t [now]; run 10 ns; puts \"ran [expr {[now] - \$t}]\"\n
expect ran 10000000
expect velk> $
send puts \"partial\x03
expect velk> $
send puts ok\n
expect \nok
expect velk> $
send \x04
expect Summary: 0 failures, 1 error
exit 1"
prompt "SIGTERM at the prompt ends the session" "
expect velk> $
send run 10 ns\n
expect velk> $
kill TERM
expect terminated \(SIGTERM\): the session ends at 10000000 fs
expect Summary: 0 failures, 1 error
exit 1"
# Once Tcl's notifier thread exists (after update), a signal may be handed to it: the prompt wakes
# all the same.
prompt "a Ctrl-C taken by another thread at the prompt" "
expect velk> $
send update\n
expect velk> $
kill-thread INT
expect \nvelk> $
send puts ok\n
expect \nok\r*\n
expect velk> $
send \x04
expect Summary: 0 failures, 1 error
exit 1"
prompt "a SIGTERM taken by another thread at the prompt" "
expect velk> $
send update\n
expect velk> $
kill-thread TERM
expect terminated \(SIGTERM\): the session ends at 0 fs
expect Summary: 0 failures, 1 error
exit 1"
finish
