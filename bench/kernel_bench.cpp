// Kernel benchmark: inverter rings and chains on BIT and on std_ulogic signals, driven through the
// engine's public interface only. Prints the kernel's statistics and the wall time of the run (best
// of three), and counts the heap allocations made while the simulation runs.
//
// Usage: kernel_bench [--records] [ring_size [value_changes]]
//   ring_size      inverters in the ring (default 101)
//   value_changes  value changes to aim at in each case (default 10000000)
//   --records      one tab-separated line per case instead of the table (read by bench/run.sh):
//                  case key, value changes, process runs, delta cycles, run seconds, allocations of each run
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench_args.h"
#include "engine_run.h"
#include "velk/velk.h"

// ---------------------------------------------------------------------------------------------------
// The design

namespace {

constexpr long long kPs = 1000;  // fs per ps
constexpr long long kGateDelay = 100 * kPs;
constexpr long long kTogglePeriod = 400 * kPs;
constexpr int kChainLength = 1000;

// The value type of a design: BIT ('0' '1' at positions 0 1) or std_ulogic ('U' 'X' '0' '1' 'Z' 'W'
// 'L' 'H' '-' at positions 0 to 8, inverted through the table of its "not").
enum class Logic { Bit, StdUlogic };

constexpr char kUlogicNot[9] = {1, 1, 3, 2, 1, 1, 3, 2, 1};  // U X 0 1 Z W L H - -> X X 1 0 X X 1 0 X
constexpr char kUlogic0 = 2, kUlogic1 = 3;

// out <= transport not in after delay; wait on in;
template <Logic L>
class Inverter : public Velk__s7 {
 public:
  Inverter(Velk__s6* region, const char* label, Velk__s1* in, Velk__s1* out, long long delay)
      : Velk__s7("kernel_bench.cpp", label, region), in_(in), wait_(this), driver_(this, out, nullptr),
        delay_(delay) {
    driver_.__f5();
    in_->__f4(&wait_);
  }

  void execute() override {
    const char v = in_->value()[0];
    if constexpr (L == Logic::Bit) {
      driver_.value()[0] = VelkBitType::Not(v);
    } else {
      driver_.value()[0] = kUlogicNot[static_cast<unsigned char>(v)];
    }
    driver_.__f24(0, 1, delay_);
    wait_.setStatus(true);
  }

 private:
  Velk__s1* in_;
  VelkWaitInfo wait_;
  Velk__s2 driver_;
  long long delay_;
};

struct Design {
  std::unique_ptr<Velk__s6> region;
  std::vector<std::unique_ptr<Velk__s1>> signals;
  std::vector<std::unique_ptr<Velk__s7>> processes;
  Logic logic;

  Design(int signalCount, Logic l)
      : region(new Velk__s6(false, "bench", "bench", nullptr, nullptr, 1, 0)), logic(l) {
    // Neighbouring signals start at opposite values, so only a closed odd loop has a mismatch.
    for (int i = 0; i < signalCount; ++i) {
      char name[24];
      std::snprintf(name, sizeof name, "s%d", i);
      auto s = std::make_unique<Velk__s1>(name);
      s->initialize(name, type(), region.get(), VelkDeclaredSignal, logicValue(i % 2 == 1));
      signals.push_back(std::move(s));
    }
  }

  const VelkType* type() const {
    return logic == Logic::Bit ? static_cast<const VelkType*>(VelkStandardPkg::Bit) : VelkStdLogic::Std_ulogic;
  }
  // The bytes of '0' or '1' (static storage: the signal copies them).
  const char* logicValue(bool one) const {
    static const char kBit[2] = {0, 1};
    static const char kUlogic[2] = {kUlogic0, kUlogic1};
    return logic == Logic::Bit ? &kBit[one] : &kUlogic[one];
  }

  void addInverter(int in, int out, long long delay) {
    char label[24];
    std::snprintf(label, sizeof label, "inv%zu", processes.size());
    Velk__s1* i = signals[static_cast<size_t>(in)].get();
    Velk__s1* o = signals[static_cast<size_t>(out)].get();
    std::unique_ptr<Velk__s7> p;
    if (logic == Logic::Bit) {
      p = std::make_unique<Inverter<Logic::Bit>>(region.get(), label, i, o, delay);
    } else {
      p = std::make_unique<Inverter<Logic::StdUlogic>>(region.get(), label, i, o, delay);
    }
    globalDesign->addProcess(p.get(), 255);
    processes.push_back(std::move(p));
  }

  // The kernel must have forgotten the design (resetForTests) before this runs.
  void destroy() {
    processes.clear();
    signals.clear();
    region.reset();
  }
};

// A ring of n inverters: inverter i drives signal (i + 1) mod n from signal i. With alternating
// initial values an odd ring carries one travelling edge; an even one gets a second edge from
// flipping signal 0.
std::unique_ptr<Design> buildRing(int n, Logic logic) {
  auto d = std::make_unique<Design>(n, logic);
  if (n % 2 == 0) d->signals[0]->setDefaultValue(d->logicValue(true));
  for (int i = 0; i < n; ++i) d->addInverter(i, (i + 1) % n, kGateDelay);
  return d;
}

// A chain of kChainLength inverters from signal 0, which a one-inverter loop of 400 ps toggles.
std::unique_ptr<Design> buildChain(Logic logic) {
  auto d = std::make_unique<Design>(kChainLength + 1, logic);
  d->addInverter(0, 0, kTogglePeriod);
  for (int i = 0; i < kChainLength; ++i) d->addInverter(i, i + 1, kGateDelay);
  return d;
}

using benchcommon::RunResult;

template <class Build>
RunResult runOnce(Build build, long long endTime) {
  VelkSimulation::resetForTests();
  std::unique_ptr<Design> design = build();
  VelkSimulation::initialize();
  RunResult r = benchcommon::timedRun(endTime);

  VelkSimulation::resetForTests();
  design->destroy();
  return r;
}

struct CaseResult {
  std::string key, name;  // key: ring.bit, chain.bit, ring.ulogic, chain.ulogic
  RunResult best;
  std::vector<unsigned long long> allocations;  // per run
  bool ok = true;
};

template <class Build>
CaseResult runCase(const std::string& key, const std::string& name, Build build, long long endTime) {
  CaseResult c;
  c.key = key;
  c.name = name;
  for (int i = 0; i < 3; ++i) {
    RunResult r = runOnce(build, endTime);
    if (r.reason != VelkStopReason::TimeReached) c.ok = false;
    c.allocations.push_back(r.allocations);
    if (i == 0 || r.seconds < c.best.seconds) c.best = r;
  }
  return c;
}

void printTable(const std::vector<CaseResult>& results) {
  std::printf("%-24s %14s %14s %12s %10s %14s %10s\n", "case", "value changes", "process runs", "delta cycles",
              "run [s]", "changes/s", "ns/change");
  for (const CaseResult& c : results) {
    const RunResult& r = c.best;
    const double changes = static_cast<double>(r.stats.valueChanges);
    std::printf("%-24s %14llu %14llu %12llu %10.4f %14.0f %10.2f\n", c.name.c_str(),
                static_cast<unsigned long long>(r.stats.valueChanges),
                static_cast<unsigned long long>(r.stats.processRuns),
                static_cast<unsigned long long>(r.stats.deltaCycles), r.seconds,
                r.seconds > 0 ? changes / r.seconds : 0.0, changes > 0 ? r.seconds * 1e9 / changes : 0.0);
  }
  std::printf("\n");
  for (const CaseResult& c : results) {
    std::printf("%s: allocations during run: %llu (first run; then", c.name.c_str(), c.allocations[0]);
    for (size_t i = 1; i < c.allocations.size(); ++i) std::printf(" %llu", c.allocations[i]);
    std::printf(")\n");
  }
  std::printf("(wall time of the run only, best of 3; figures from that run)\n");
}

void printRecords(const std::vector<CaseResult>& results) {
  for (const CaseResult& c : results) {
    const RunResult& r = c.best;
    std::printf("%s\t%llu\t%llu\t%llu\t%.6f\t", c.key.c_str(), static_cast<unsigned long long>(r.stats.valueChanges),
                static_cast<unsigned long long>(r.stats.processRuns),
                static_cast<unsigned long long>(r.stats.deltaCycles), r.seconds);
    for (size_t i = 0; i < c.allocations.size(); ++i) std::printf("%s%llu", i ? " " : "", c.allocations[i]);
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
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
    std::fprintf(stderr, "usage: kernel_bench [--records] [ring_size (1..1000000) [value_changes (>= 1000)]]\n");
    return 2;
  }

  VelkDesign::initDesign();

  // Ring: one value change per travelling edge and gate delay.
  const long long edges = ringSize % 2 ? 1 : 2;
  const long long ringEnd = VelkTime::add(0, (target / edges) * kGateDelay);
  // Chain: each toggle gives kChainLength + 1 changes, the last ones up to kChainLength gate delays
  // later; the toggles still travelling at the end make up for the half chain of time added.
  const long long chainEnd =
      VelkTime::add(kChainLength * kGateDelay / 2, (target / (kChainLength + 1)) * kTogglePeriod);

  const int n = static_cast<int>(ringSize);
  const std::string ring = "ring of " + std::to_string(n);
  const std::string chain = "chain of " + std::to_string(kChainLength);
  std::vector<CaseResult> results;
  for (Logic logic : {Logic::Bit, Logic::StdUlogic}) {
    const std::string suffix = logic == Logic::Bit ? ", bit" : ", std_ulogic";
    const std::string kind = logic == Logic::Bit ? ".bit" : ".ulogic";
    results.push_back(runCase("ring" + kind, ring + suffix, [n, logic] { return buildRing(n, logic); }, ringEnd));
    results.push_back(runCase("chain" + kind, chain + suffix, [logic] { return buildChain(logic); }, chainEnd));
  }

  if (records) printRecords(results);
  else printTable(results);
  bool ok = true;
  for (const CaseResult& c : results) {
    if (!c.ok) {
      std::fprintf(stderr, "kernel_bench: %s: a run stopped before its end time\n", c.name.c_str());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
