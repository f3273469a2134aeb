// Ctrl-C (SIGINT) and SIGTERM during a session: the handlers, the wake-up thread, and the state the
// session reads. The state is file-wide (one set of handlers per process) and touched only in the
// session's thread, by its code and by the handlers that run there; the atomics are lock-free, so the
// handlers may touch them.
#include "interrupts.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "velk/velk.h"

namespace velk::detail {

namespace {

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free &&
                  std::atomic<pthread_t>::is_always_lock_free,
              "the signal handlers need lock-free atomics");

std::atomic<int> running{0};         // a simulation run is going on
std::atomic<unsigned> pending{0};    // SIGINTs that the session has not taken yet
std::atomic<int> endSignal{0};       // the signal that asked for the session's end
std::atomic<int> over{0};            // the session has ended: signals change nothing
std::atomic<int> wakeFd{-1};         // write end of the wake-up pipe
std::atomic<pthread_t> sessionThread{};

// What blockSessionSignals() blocked, for the session to unblock.
sigset_t& blockedHere() {
  static sigset_t set = [] {
    sigset_t empty;
    sigemptyset(&empty);
    return empty;
  }();
  return set;
}

sigset_t sessionSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}

// What a signal does to the session (in the session's thread).
void take(int sig) {
  if (endSignal.load() != 0) {
    // The end was asked for and has not come: the default action, once this handler returns (the
    // signal is blocked until then).
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  if (sig == SIGTERM) endSignal.store(SIGTERM);
  else if (pending.fetch_add(1) + 1 >= 2) endSignal.store(SIGINT);  // before the session took the first
  if (running.load()) VelkSimulation::requestStopFromSignal();
  int fd = wakeFd.load();
  if (fd >= 0) {
    char byte = 0;
    ssize_t written = write(fd, &byte, 1);  // a full pipe already holds a wake-up
    (void)written;
  }
}

void handler(int sig) {
  const int savedErrno = errno;
  const pthread_t session = sessionThread.load();
  if (!pthread_equal(pthread_self(), session))
    pthread_kill(session, sig);  // taken there, at once or when that thread unblocks it
  else if (over.load() == 0)
    take(sig);
  errno = savedErrno;
}

}  // namespace

void blockSessionSignals() {
  sigset_t current;
  pthread_sigmask(SIG_BLOCK, nullptr, &current);
  for (int sig : {SIGINT, SIGTERM}) {
    if (sigismember(&current, sig)) continue;  // blocked here before, or by whoever started the program
    struct sigaction action {};
    sigaction(sig, nullptr, &action);
    if (sig == SIGINT && action.sa_handler == SIG_IGN) continue;  // it stays ignored
    sigaddset(&blockedHere(), sig);
  }
  pthread_sigmask(SIG_BLOCK, &blockedHere(), nullptr);
}

SessionSignals::SessionSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
  blockSessionSignals();  // (when the program's start did not) no signal comes while this is set up
  running.store(0);
  pending.store(0);
  endSignal.store(0);
  over.store(0);
  sessionThread.store(pthread_self());
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) == 0) {
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
    readFd_ = fds[0];
    wakeFd.store(fds[1]);
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);  // the thread starts with every signal blocked
    watcher_ = std::thread(&SessionSignals::watch, this);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  }
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_mask = sessionSignals();  // one handler at a time
  action.sa_flags = SA_RESTART;
  struct sigaction previousInt {};
  sigaction(SIGINT, nullptr, &previousInt);
  if (previousInt.sa_handler != SIG_IGN) sigaction(SIGINT, &action, nullptr);  // an ignored one stays so
  sigaction(SIGTERM, &action, nullptr);
  // The signals that came since the program started are taken now.
  pthread_sigmask(SIG_UNBLOCK, &blockedHere(), nullptr);
  sigemptyset(&blockedHere());
}

SessionSignals::~SessionSignals() {
  // The handlers stay until the program exits; the wake-up pipe goes.
  int fd = wakeFd.exchange(-1);
  if (fd >= 0) close(fd);  // the watcher reads the end of the pipe and returns
  if (watcher_.joinable()) watcher_.join();
  if (readFd_ >= 0) close(readFd_);
}

void SessionSignals::watch() {
  char bytes[64];
  for (;;) {
    ssize_t n = read(readFd_, bytes, sizeof bytes);
    if (n > 0) onSignal_();
    else if (n == 0 || errno != EINTR) return;
  }
}

void SessionSignals::beginRun() {
  running.store(1);
  if (pending.load() != 0 || endSignal.load() != 0) VelkSimulation::requestStopFromSignal();
}

bool SessionSignals::endRun() {
  running.store(0);
  // A signal after the run's last check left its stop request for the next run: drop it.
  VelkSimulation::dropSignalStopRequest();
  return pending.exchange(0) != 0;
}

int SessionSignals::endRequested() const { return endSignal.load(); }

bool SessionSignals::takeInterrupt() { return pending.exchange(0) != 0; }

void SessionSignals::sessionOver() { over.store(1); }

bool SessionSignals::waitReadable(int fd) {
  // The signals stay blocked from the check to the wait, so that none slips in between.
  sigset_t block = sessionSignals(), previous;
  pthread_sigmask(SIG_BLOCK, &block, &previous);
  bool ready = false;
  if (endSignal.load() == 0 && pending.load() == 0) {
    struct pollfd p {fd, POLLIN, 0};
    int n = ppoll(&p, 1, nullptr, &previous);
    ready = n > 0 || (n < 0 && errno != EINTR);  // an error: the read reports it
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return ready;
}

}  // namespace velk::detail
