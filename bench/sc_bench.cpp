// The reference kernel's side of the kernel benchmark: the same inverter rings and chains as
// kernel_bench, on bool and on sc_logic signals of the general C++ event kernel, each gate one
// SC_METHOD with a 100 ps transport delay. Each run is a child process (that kernel elaborates and
// simulates once per process); prints the figures of the fastest of three runs per case and counts
// the heap allocations made while the simulation runs.
//
// Usage: sc_bench [--records] [ring_size [value_changes]]   (as kernel_bench)
//
// A gate method computes its output when its input changes and wakes itself up one gate delay
// later (next_trigger) to write it; so every value change costs two method runs, and the write and
// the read of the next gate lie in two delta cycles of the same time.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <systemc>
#include <vector>

#include "alloc_count.h"
#include "bench_args.h"

namespace {

using sc_core::sc_time;
using sc_core::SC_PS;

constexpr int kChainLength = 1000;
constexpr long long kGateDelayPs = 100;
constexpr long long kTogglePeriodPs = 400;

uint64_t gChanges = 0;
uint64_t gRuns = 0;

inline bool invert(bool v) { return !v; }
inline sc_dt::sc_logic invert(const sc_dt::sc_logic& v) { return ~v; }

template <class T>
class Gate : public sc_core::sc_module {
 public:
  SC_HAS_PROCESS(Gate);
  Gate(const sc_core::sc_module_name& name, sc_core::sc_signal<T>& in, sc_core::sc_signal<T>& out, const sc_time& delay)
      : sc_core::sc_module(name), in_(in), out_(out), delay_(delay) {
    SC_METHOD(run);
    sensitive << in_;
  }

 private:
  void run() {
    ++gRuns;
    if (pending_) {  // woken by the delay: the output takes the value computed then
      pending_ = false;
      if (next_ != out_.read()) ++gChanges;
      out_.write(next_);
    } else {  // woken by the input
      next_ = invert(in_.read());
      pending_ = true;
      next_trigger(delay_);
    }
  }

  sc_core::sc_signal<T>& in_;
  sc_core::sc_signal<T>& out_;
  sc_time delay_;
  T next_{};
  bool pending_ = false;
};

template <class T>
T logicValue(bool one);
template <>
bool logicValue<bool>(bool one) {
  return one;
}
template <>
sc_dt::sc_logic logicValue<sc_dt::sc_logic>(bool one) {
  return one ? sc_dt::SC_LOGIC_1 : sc_dt::SC_LOGIC_0;
}

template <class T>
struct Design {
  std::vector<std::unique_ptr<sc_core::sc_signal<T>>> signals;
  std::vector<std::unique_ptr<Gate<T>>> gates;

  explicit Design(int signalCount) {
    // Neighbouring signals start at opposite values, so only a closed odd loop has a mismatch.
    for (int i = 0; i < signalCount; ++i) {
      const std::string name = "s" + std::to_string(i);
      signals.push_back(std::make_unique<sc_core::sc_signal<T>>(name.c_str(), logicValue<T>(i % 2 == 1)));
    }
  }
  void addGate(int in, int out, long long delayPs) {
    const std::string name = "inv" + std::to_string(gates.size());
    gates.push_back(std::make_unique<Gate<T>>(name.c_str(), *signals[static_cast<size_t>(in)],
                                              *signals[static_cast<size_t>(out)],
                                              sc_time(static_cast<double>(delayPs), SC_PS)));
  }
};

// As kernel_bench: a ring of n gates (an even ring gets a second edge); a chain of kChainLength
// gates from signal 0, which a one-gate loop of 400 ps toggles.
template <class T>
std::unique_ptr<Design<T>> buildRing(int n) {
  auto d = std::make_unique<Design<T>>(n);
  if (n % 2 == 0) d->signals[0]->write(logicValue<T>(true));
  for (int i = 0; i < n; ++i) d->addGate(i, (i + 1) % n, kGateDelayPs);
  return d;
}
template <class T>
std::unique_ptr<Design<T>> buildChain() {
  auto d = std::make_unique<Design<T>>(kChainLength + 1);
  d->addGate(0, 0, kTogglePeriodPs);
  for (int i = 0; i < kChainLength; ++i) d->addGate(i, i + 1, kGateDelayPs);
  return d;
}

struct RunResult {
  uint64_t changes = 0, runs = 0, deltas = 0;
  double seconds = 0;
  unsigned long long allocations = 0;
};

// In the child: elaborate, initialise (a zero-time start), then time the run to endPs.
template <class T>
RunResult simulate(bool ring, int ringSize, long long endPs) {
  std::unique_ptr<Design<T>> design = ring ? buildRing<T>(ringSize) : buildChain<T>();
  sc_core::sc_start(sc_core::SC_ZERO_TIME);
  const uint64_t changes0 = gChanges, runs0 = gRuns, deltas0 = sc_core::sc_delta_count();
  benchalloc::start();
  const auto start = std::chrono::steady_clock::now();
  sc_core::sc_start(sc_time(static_cast<double>(endPs), SC_PS));
  const auto stop = std::chrono::steady_clock::now();
  RunResult r;
  r.allocations = benchalloc::stop();
  r.seconds = std::chrono::duration<double>(stop - start).count();
  r.changes = gChanges - changes0;
  r.runs = gRuns - runs0;
  r.deltas = sc_core::sc_delta_count() - deltas0;
  return r;
}

struct Case {
  std::string key, name;
  bool ring;
  bool logic;
  long long endPs;
};

bool runChild(const Case& c, int ringSize, RunResult& out) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(fds[0]);
    RunResult r = c.logic ? simulate<sc_dt::sc_logic>(c.ring, ringSize, c.endPs) : simulate<bool>(c.ring, ringSize, c.endPs);
    const bool ok = write(fds[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
    _exit(ok ? 0 : 1);  // no static destruction: the kernel's objects stay as they are
  }
  close(fds[1]);
  RunResult r;
  const bool got = read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  out = r;
  return true;
}

}  // namespace

int sc_main(int argc, char* argv[]) {
  bool records = false;
  int first = 1;
  if (argc > 1 && std::strcmp(argv[1], "--records") == 0) {
    records = true;
    first = 2;
  }
  const int given = argc - first;
  long long ringSize = 101;
  long long target = 10000000;
  if (given > 2 || (given > 0 && !benchcommon::parseCount(argv[first], 1, 1000000, ringSize)) ||
      (given > 1 && !benchcommon::parseCount(argv[first + 1], 1000, 1000000000000LL, target))) {
    std::fprintf(stderr, "usage: sc_bench [--records] [ring_size (1..1000000) [value_changes (>= 1000)]]\n");
    return 2;
  }

  // End times as kernel_bench's, in ps.
  const long long edges = ringSize % 2 ? 1 : 2;
  const long long ringEnd = (target / edges) * kGateDelayPs;
  const long long chainEnd = kChainLength * kGateDelayPs / 2 + (target / (kChainLength + 1)) * kTogglePeriodPs;
  const std::string ring = "ring of " + std::to_string(ringSize);
  const std::string chain = "chain of " + std::to_string(kChainLength);
  const std::vector<Case> cases = {
      {"ring.bit", ring + ", bool", true, false, ringEnd},
      {"chain.bit", chain + ", bool", false, false, chainEnd},
      {"ring.ulogic", ring + ", sc_logic", true, true, ringEnd},
      {"chain.ulogic", chain + ", sc_logic", false, true, chainEnd},
  };

  if (!records)
    std::printf("%-24s %14s %14s %12s %10s %14s %10s\n", "case", "value changes", "process runs", "delta cycles",
                "run [s]", "changes/s", "ns/change");
  std::vector<std::string> allocationLines;
  for (const Case& c : cases) {
    RunResult best;
    std::vector<unsigned long long> allocations;
    for (int i = 0; i < 3; ++i) {
      RunResult r;
      if (!runChild(c, static_cast<int>(ringSize), r)) {
        std::fprintf(stderr, "sc_bench: %s: a run failed\n", c.name.c_str());
        return 1;
      }
      allocations.push_back(r.allocations);
      if (i == 0 || r.seconds < best.seconds) best = r;
    }
    std::string counts;
    for (size_t i = 0; i < allocations.size(); ++i) counts += (i ? " " : "") + std::to_string(allocations[i]);
    const double changes = static_cast<double>(best.changes);
    if (records) {
      std::printf("%s\t%llu\t%llu\t%llu\t%.6f\t%s\n", c.key.c_str(), static_cast<unsigned long long>(best.changes),
                  static_cast<unsigned long long>(best.runs), static_cast<unsigned long long>(best.deltas),
                  best.seconds, counts.c_str());
    } else {
      std::printf("%-24s %14llu %14llu %12llu %10.4f %14.0f %10.2f\n", c.name.c_str(),
                  static_cast<unsigned long long>(best.changes), static_cast<unsigned long long>(best.runs),
                  static_cast<unsigned long long>(best.deltas), best.seconds,
                  best.seconds > 0 ? changes / best.seconds : 0.0, changes > 0 ? best.seconds * 1e9 / changes : 0.0);
      allocationLines.push_back(c.name + ": allocations during run: " + counts);
    }
    std::fflush(stdout);
  }
  if (!records) {
    std::printf("\n");
    for (const std::string& line : allocationLines) std::printf("%s\n", line.c_str());
    std::printf("(wall time of the run only, best of 3; figures from that run)\n");
  }
  return 0;
}

// The library's banner is printed before sc_main; the variable must be set before the library
// starts.
int main(int argc, char* argv[]) {
  setenv("SYSTEMC_DISABLE_COPYRIGHT_MESSAGE", "1", 0);
  return sc_core::sc_elab_and_sim(argc, argv);
}
