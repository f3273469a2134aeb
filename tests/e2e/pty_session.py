#!/usr/bin/env python3
"""Drives a program on a pseudo-terminal, as a user at its prompt would (helper of the e2e scripts).

    pty_session.py <steps file> <program> [args...]

Each line of the steps file is one step (blank lines and lines starting with '#' are skipped):

    send <text>        types <text> (Python escapes: \\n, \\x03 for Ctrl-C, \\x04 for Ctrl-D)
    expect <regex>     waits (at most 20 s) until the output since the last expect matches <regex>
    sleep <seconds>    waits
    kill <INT|TERM>    sends the signal to the program
    kill-thread <INT|TERM>
                       sends the signal to a thread of the program, not its first, that does not block
                       it (Tcl's notifier thread): a signal as the kernel may hand it to such a thread
    exit <code>        waits (at most 20 s) for the program to end with that exit code

Exit status 0 when every step passed; otherwise 1, with the failed step and the transcript.
"""
import ctypes
import os
import pty
import re
import select
import signal
import sys
import time

TIMEOUT = 20.0


def other_threads_taking(pid, signum):
    """The threads of process pid, but its first, that do not block signal signum."""
    tids = []
    for tid in sorted(int(t) for t in os.listdir("/proc/%d/task" % pid)):
        if tid == pid:
            continue
        with open("/proc/%d/task/%d/status" % (pid, tid)) as f:
            blocked = next(int(line.split()[1], 16) for line in f if line.startswith("SigBlk:"))
        if not blocked & (1 << (signum - 1)):
            tids.append(tid)
    return tids


def thread_kill(pid, tid, signum):
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.tgkill(pid, tid, signum) != 0:
        raise OSError(ctypes.get_errno(), "tgkill")


def main():
    steps_file, argv = sys.argv[1], sys.argv[2:]
    with open(steps_file) as f:
        steps = [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
    pid, fd = pty.fork()
    if pid == 0:
        os.execv(argv[0], argv)
    transcript = bytearray()
    mark = 0  # where the next expect starts looking
    status = None

    def read_some(deadline):
        nonlocal status
        remaining = max(0.0, deadline - time.monotonic())
        ready, _, _ = select.select([fd], [], [], min(remaining, 0.1))
        if ready:
            try:
                data = os.read(fd, 4096)
            except OSError:  # the program closed the terminal
                data = b""
            transcript.extend(data)
            return bool(data)
        return True

    def fail(step, why):
        sys.stdout.write("pty step failed: %s: %s\n--- transcript ---\n" % (step, why))
        sys.stdout.write(transcript.decode("utf-8", "replace"))
        sys.stdout.write("\n--- end ---\n")
        if status is None:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        sys.exit(1)

    for step in steps:
        verb, _, arg = step.partition(" ")
        if verb == "send":
            os.write(fd, arg.encode().decode("unicode_escape").encode("latin-1"))
        elif verb == "expect":
            pattern = re.compile(arg.encode())
            deadline = time.monotonic() + TIMEOUT
            while True:
                found = pattern.search(bytes(transcript), mark)
                if found:
                    mark = found.end()
                    break
                if time.monotonic() > deadline or not read_some(deadline):
                    fail(step, "no match")
        elif verb == "sleep":
            end = time.monotonic() + float(arg)
            while time.monotonic() < end:
                read_some(end)
        elif verb == "kill":
            os.kill(pid, getattr(signal, "SIG" + arg))
        elif verb == "kill-thread":
            signum = getattr(signal, "SIG" + arg)
            tids = other_threads_taking(pid, signum)
            if not tids:
                fail(step, "no thread but the first takes SIG%s" % arg)
            thread_kill(pid, tids[0], signum)
        elif verb == "exit":
            deadline = time.monotonic() + TIMEOUT
            while status is None:
                done, code = os.waitpid(pid, os.WNOHANG)
                if done:
                    status = code
                    break
                if time.monotonic() > deadline:
                    fail(step, "the program did not end")
                read_some(deadline)
            while read_some(time.monotonic() + 0.2) and select.select([fd], [], [], 0)[0]:
                pass
            if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != int(arg):
                fail(step, "ended with status %r" % status)
        else:
            fail(step, "unknown step")
    if status is None:
        fail("end of steps", "the program is still running (no exit step)")
    sys.stdout.write(transcript.decode("utf-8", "replace"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
