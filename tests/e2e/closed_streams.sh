#!/usr/bin/env bash
# A program started with standard input, output or error closed: no file it opens (the VCD, a file of
# a script) takes the closed descriptor's place, so nothing meant for those streams lands in a file;
# a closed standard input reads as an empty one, and a closed standard output is one that cannot be
# written (a line on standard error, exit code 1).
source "$(dirname "$0")/common.bash"
sev=--exit-severity=failure
script='run 10 ns; set f [open side.txt w]; puts $f side; flush $f; puts "stdin: [gets stdin line] [eof stdin]"; puts hello'
summary="** Summary: 0 failures, 1 error, 0 warnings, 0 notes"

without_date() { sed '/^\$date/,/^\$end/d' "$1"; }

# The dump of the same run with every stream open.
expect "every stream open" 0 "=stdin: -1 1" "" $sev --vcd=open.vcd -c "$script"
without_date "$tmp/open.vcd" >"$tmp/open.body"

# closed <descriptors> <args...>: runs the program in $tmp with those descriptors closed (otherwise
# standard input empty, standard output to $tmp/out, standard error to $tmp/err); sets rc.
closed() {
  local fds=$1
  shift
  : >"$tmp/in"
  rm -f "$tmp/out" "$tmp/err" "$tmp/side.txt"
  (
    cd "$tmp" && exec <"$tmp/in" >"$tmp/out" 2>"$tmp/err" || exit 99
    for fd in $fds; do eval "exec $fd<&-"; done
    exec "$prog" "$@"
  )
  rc=$?
}

# descriptors closed | exit code | text after the script | stdout | stderr
cases=(
  "1|1|||~error writing standard output"
  "2|0||=hello|"
  "2|1|; bogus|=hello|"
  "0|0||=stdin: -1 1|"
  "1 2|1|||"
  "0 1 2|1|||"
)
for row in "${cases[@]}"; do
  IFS='|' read -r fds want more out err <<<"$row"
  name="closed $fds${more:+ (a Tcl error)}"
  closed "$fds" $sev --vcd=closed.vcd -c "$script$more"
  check "$name: exit code $want" test "$rc" = "$want"
  without_date "$tmp/closed.vcd" >"$tmp/closed.body"
  check "$name: the VCD is the one of the open streams" cmp -s "$tmp/open.body" "$tmp/closed.body"
  check "$name: the script's file holds its own text only" test "$(cat "$tmp/side.txt")" = side
  if [[ " $fds " != *" 1 "* ]]; then
    check "$name: stdout" check_stream "$tmp/out" "$out"
    check "$name: the summary is the last line of stdout" test "$(last_line "$tmp/out")" = "$summary"
  fi
  if [[ " $fds " != *" 2 "* ]]; then
    check "$name: stderr" check_stream "$tmp/err" "$err"
  fi
done
finish
