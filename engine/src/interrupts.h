// Ctrl-C (SIGINT) and SIGTERM during a command-interpreter session.
//
// Contract:
//  - blockSessionSignals() blocks both signals in the calling thread (the program's first thread,
//    at its start, before any other thread exists), so that one that comes before the session waits
//    for it instead of killing the program; a SIGINT ignored at that point is left alone, and stays
//    ignored for the whole program.
//  - A SessionSignals object installs handlers for SIGINT and SIGTERM, then unblocks what
//    blockSessionSignals() blocked: a signal that came before is taken then. The handlers stay in
//    place until the program exits. The thread that made the object is the session's thread: a
//    handler that runs in another one (Tcl's notifier thread) hands the signal on to it, so the
//    session's state is only ever touched there, and a wait of that thread (waitReadable()) wakes
//    whichever thread the kernel chose. The handlers do only async-signal-safe work: they update
//    lock-free atomics, ask a running simulation run to stop at the end of its current cycle
//    (VelkSimulation::requestStopFromSignal), and write one byte to a pipe. SA_RESTART is set, so a
//    signal never makes a write of the session fail; waits that must end on a signal use
//    waitReadable().
//  - A helper thread (with every signal blocked) wakes on that pipe and calls onSignal after each
//    signal: the session reaches its Tcl interpreter from there (Tcl_AsyncMark may be called from any
//    thread, not from a signal handler).
//  - What a signal asks for (the session acts on it; the handlers never end the program themselves):
//      SIGINT                      an interrupt: a run going on stops at the end of its current cycle,
//                                  and the session takes the interrupt with endRun() or
//                                  takeInterrupt(); a second SIGINT before the session took the first
//                                  (during the same run, say) asks for the session's end;
//      SIGTERM                     asks for the session's end (and stops a run that is going on);
//      any signal once the end was asked for   its default action: the program is killed by it (the
//                                  way out when the session cannot reach its end);
//      any signal after sessionOver()   nothing, up to the program's exit (the session's exit code
//                                  stands).
//  - Runs: beginRun() / endRun() bracket every simulation run. A signal that came before the run and
//    was not taken yet (after the interpreter's last look at it, say) stops the run at its first
//    check (after the initialisation when the run begins with it). A stop request that a signal made
//    after the run's last check is used up by endRun(), so that it never stops a later run.
#pragma once

#include <functional>
#include <thread>

namespace velk::detail {

void blockSessionSignals();

class SessionSignals {
 public:
  explicit SessionSignals(std::function<void()> onSignal);
  ~SessionSignals();
  SessionSignals(const SessionSignals&) = delete;
  SessionSignals& operator=(const SessionSignals&) = delete;

  // Before and after each simulation run. endRun() is true when a SIGINT came before the run ended
  // that the session had not taken yet (it is then taken: takeInterrupt() does not report it again).
  void beginRun();
  bool endRun();
  // The signal that asked for the session's end (SIGINT for a second Ctrl-C, SIGTERM), or 0.
  int endRequested() const;
  // True when a SIGINT came that was not taken yet; takes it.
  bool takeInterrupt();
  // The session has ended (its summary is out): signals change nothing from now on.
  void sessionOver();
  // Waits until fd is readable (true) or a signal came (false).
  static bool waitReadable(int fd);

 private:
  void watch();
  std::function<void()> onSignal_;
  int readFd_ = -1;
  std::thread watcher_;
};

}  // namespace velk::detail
