// Ctrl-C (SIGINT) and SIGTERM during a session: the handlers, the wake-up thread, and the state the
// session reads. The state is file-wide (one set of handlers per process); the atomics are lock-free,
// so the handlers may touch them.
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

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free,
              "the signal handlers need lock-free atomics");

std::atomic<int> running{0};         // a simulation run is going on
std::atomic<int> runInterrupts{0};   // SIGINTs during the current run
std::atomic<unsigned> interrupts{0};  // SIGINTs in all
std::atomic<unsigned> taken{0};       // of those, the ones the session has acted on
std::atomic<int> endSignal{0};       // the signal that asked for the session's end
std::atomic<int> wakeFd{-1};         // write end of the wake-up pipe
struct sigaction previousInt, previousTerm;
bool intHandled = false;  // false when SIGINT was ignored when the session began: it stays so

void handler(int sig) {
  const int savedErrno = errno;
  if (endSignal.load() != 0) {
    // The end was asked for and has not come: the default action, once this handler returns (the
    // signal is blocked until then).
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    errno = savedErrno;
    return;
  }
  if (sig == SIGTERM) {
    endSignal.store(SIGTERM);
    if (running.load()) VelkSimulation::requestStopFromSignal();
  } else {
    unsigned count = interrupts.fetch_add(1) + 1;
    if (running.load()) {
      VelkSimulation::requestStopFromSignal();
      if (runInterrupts.fetch_add(1) + 1 >= 2) endSignal.store(SIGINT);
    } else if (count - taken.load() >= 2) {
      endSignal.store(SIGINT);  // a second Ctrl-C before the session could act on the first
    }
  }
  int fd = wakeFd.load();
  if (fd >= 0) {
    char byte = 0;
    ssize_t written = write(fd, &byte, 1);  // a full pipe already holds a wake-up
    (void)written;
  }
  errno = savedErrno;
}

sigset_t sessionSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}

}  // namespace

SessionSignals::SessionSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
  running.store(0);
  runInterrupts.store(0);
  interrupts.store(0);
  taken.store(0);
  endSignal.store(0);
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
  sigaction(SIGINT, nullptr, &previousInt);
  intHandled = previousInt.sa_handler != SIG_IGN;
  if (intHandled) sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, &previousTerm);
}

SessionSignals::~SessionSignals() {
  if (intHandled) sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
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
  runInterrupts.store(0);
  running.store(1);
}

bool SessionSignals::endRun() {
  running.store(0);
  if (runInterrupts.exchange(0) == 0) return false;
  // A signal after the run's last check left its stop request for the next run: drop it.
  VelkSimulation::dropSignalStopRequest();
  taken.store(interrupts.load());
  return true;
}

int SessionSignals::endRequested() const { return endSignal.load(); }

bool SessionSignals::takeInterrupt() {
  unsigned count = interrupts.load();
  if (count == taken.load()) return false;
  taken.store(count);
  return true;
}

bool SessionSignals::waitReadable(int fd) {
  // The signals stay blocked from the check to the wait, so that none slips in between.
  sigset_t block = sessionSignals(), previous;
  pthread_sigmask(SIG_BLOCK, &block, &previous);
  bool ready = false;
  if (endSignal.load() == 0 && interrupts.load() == taken.load()) {
    struct pollfd p {fd, POLLIN, 0};
    int n = ppoll(&p, 1, nullptr, &previous);
    ready = n > 0 || (n < 0 && errno != EINTR);  // an error: the read reports it
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return ready;
}

}  // namespace velk::detail
