// Ctrl-C (SIGINT) and SIGTERM during a command-interpreter session.
//
// Contract:
//  - A SessionSignals object installs handlers for SIGINT and SIGTERM while it lives and puts the
//    previous ones back when it goes. The handlers do only async-signal-safe work: they update
//    lock-free atomics, ask a running simulation run to stop at the end of its current cycle
//    (VelkSimulation::requestStopFromSignal), and write one byte to a pipe. SA_RESTART is set, so a
//    signal never makes a write of the session fail; waits that must end on a signal use
//    waitReadable().
//  - A helper thread (with both signals blocked, so that they reach the main thread) wakes on that
//    pipe and calls onSignal after each signal: the session reaches its Tcl interpreter from there
//    (Tcl_AsyncMark may be called from any thread, not from a signal handler).
//  - What a signal asks for (the session acts on it; the handlers never end the program themselves):
//      SIGINT during a run         the run stops at the end of its current cycle (an interrupt);
//                                  a second SIGINT during the same run asks for the session's end;
//      SIGINT outside a run        an interrupt, which the session takes with takeInterrupt(); a
//                                  second one before the session took the first asks for the end;
//      SIGTERM                     asks for the session's end (and stops a run that is going on);
//      any signal once the end was asked for   its default action: the program is killed by it (the
//                                  way out when the session cannot reach its end).
//  - Runs: beginRun() / endRun() bracket every simulation run. A stop request that a signal made
//    after the run's last check is used up by endRun(), so that it never stops a later run.
#pragma once

#include <functional>
#include <thread>

namespace velk::detail {

class SessionSignals {
 public:
  explicit SessionSignals(std::function<void()> onSignal);
  ~SessionSignals();
  SessionSignals(const SessionSignals&) = delete;
  SessionSignals& operator=(const SessionSignals&) = delete;

  // Before and after each simulation run. endRun() is true when a SIGINT came during the run (it
  // is then taken: takeInterrupt() does not report it again).
  void beginRun();
  bool endRun();
  // The signal that asked for the session's end (SIGINT for a second Ctrl-C, SIGTERM), or 0.
  int endRequested() const;
  // True once per SIGINT that came outside a run and was not taken yet.
  bool takeInterrupt();
  // Waits until fd is readable (true) or a signal came (false).
  static bool waitReadable(int fd);

 private:
  void watch();
  std::function<void()> onSignal_;
  int readFd_ = -1;
  std::thread watcher_;
};

}  // namespace velk::detail
