# Helpers of the end-to-end scripts (sourced; each script gets the program's path as $1 and the kind
# of build it is, plain or sanitized, as $2: CMake passes both).
#
#   expect NAME RC OUT ERR ARGS...
#     runs the program with ARGS (standard input: $stdin_text when set, else /dev/null) and checks
#     its exit code RC, its standard output against OUT and its standard error against ERR:
#       ""       no check
#       "=TEXT"  some line is exactly TEXT
#       "~TEXT"  TEXT appears somewhere
#       "!TEXT"  TEXT appears nowhere
#   check NAME COMMAND...
#     a check of its own: passes when COMMAND succeeds.
#   not COMMAND...
#     succeeds when COMMAND fails (for check).
#   last_line FILE
#     prints the last line of FILE.
#   compare NAME EXPECTED ACTUAL
#     a check of its own: passes when the files EXPECTED and ACTUAL are the same (else shows the diff).
#   changes VCD SCOPE NAME [steps]
#     prints "<time> <value>" for each value line of the 1-bit variable NAME of the scope SCOPE (a
#     path: /combinacional1_sim/u1) in the VCD file VCD; with "steps", one line per time, its last
#     value (the time step's value, where $dumpvars and a change at the same time both write one).
#   finish   exits 1 when a check failed, 0 otherwise.
set -u
prog=${1:?usage: $0 <path of tvextest>}
if [ ! -x "$prog" ]; then
  echo "no program at $prog" >&2
  exit 1
fi
prog=$(cd "$(dirname "$prog")" && pwd)/$(basename "$prog")  # the checks run in a scratch directory
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
stdin_text=

check_stream() {  # check_stream <file> <pattern>; true when the file matches
  local file=$1 pattern=$2
  case $pattern in
    "") return 0 ;;
    =*) grep -qxF -- "${pattern#=}" "$file" ;;
    "~"*) grep -qF -- "${pattern#"~"}" "$file" ;;
    "!"*) ! grep -qF -- "${pattern#!}" "$file" ;;
    *) echo "bad pattern '$pattern'" >&2; return 1 ;;
  esac
}

expect() {
  local name=$1 rc=$2 out=$3 err=$4
  shift 4
  if [ -n "$stdin_text" ]; then
    printf '%s\n' "$stdin_text" >"$tmp/in"
  else
    : >"$tmp/in"
  fi
  (cd "$tmp" && "$prog" "$@" <"$tmp/in" >"$tmp/out" 2>"$tmp/err")
  local got=$? bad=""
  [ "$got" = "$rc" ] || bad="exit code $got, expected $rc"
  check_stream "$tmp/out" "$out" || bad="$bad${bad:+; }stdout does not match '$out'"
  check_stream "$tmp/err" "$err" || bad="$bad${bad:+; }stderr does not match '$err'"
  if [ -n "$bad" ]; then
    failures=$((failures + 1))
    echo "FAIL: $name: $bad"
    echo "  args: $*"
    sed 's/^/  stdout: /' "$tmp/out" | tail -n 8
    sed 's/^/  stderr: /' "$tmp/err" | tail -n 8
  else
    echo "ok: $name"
  fi
}

check() {
  local name=$1
  shift
  if "$@"; then
    echo "ok: $name"
  else
    failures=$((failures + 1))
    echo "FAIL: $name"
  fi
}

not() { ! "$@"; }
last_line() { tail -n 1 "$1"; }

compare() {
  if diff -u "$2" "$3" >"$tmp/diff"; then
    echo "ok: $1"
  else
    failures=$((failures + 1))
    echo "FAIL: $1"
    sed 's/^/  /' "$tmp/diff" | head -n 40
  fi
}

changes() {
  awk -v scope="$2" -v name="$3" -v steps="${4:-}" '
    $1 == "$scope" { path = path "/" $3; next }
    $1 == "$upscope" { sub(/\/[^\/]*$/, "", path); next }
    $1 == "$var" && path == scope && $5 == name && id == "" { id = $4; next }
    $1 == "$enddefinitions" { body = 1; next }
    !body || id == "" { next }
    /^#/ { t = substr($0, 2); next }
    length($0) != 1 + length(id) || substr($0, 2) != id { next }
    steps == "" { print t, substr($0, 1, 1); next }
    { v[t] = substr($0, 1, 1); if (!(t in seen)) { seen[t] = 1; order[++n] = t } }
    END { for (k = 1; k <= n; k++) print order[k], v[order[k]] }
  ' "$1"
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  exit 0
}
