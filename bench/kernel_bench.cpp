// Kernel benchmark: inverter rings and chains on BIT signals, driven through the engine's public
// interface only. Prints the kernel's statistics and the wall time of the run (best of three), and
// counts the heap allocations made while the simulation runs.
//
// Usage: kernel_bench [ring_size [value_changes]]
//   ring_size      inverters in the ring (default 101)
//   value_changes  value changes to aim at in each case (default 10000000)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "velk/velk.h"

// ---------------------------------------------------------------------------------------------------
// Allocation counting: every global allocation function goes through here; calls are counted while
// the flag is set.

namespace {

bool gCounting = false;
unsigned long long gAllocations = 0;

void* countedAlloc(std::size_t size) noexcept {
  if (gCounting) ++gAllocations;
  return std::malloc(size ? size : 1);
}

void* countedAlignedAlloc(std::size_t size, std::align_val_t align) noexcept {
  if (gCounting) ++gAllocations;
  std::size_t a = static_cast<std::size_t>(align);
  if (a < sizeof(void*)) a = sizeof(void*);
  void* p = nullptr;
  if (posix_memalign(&p, a, size ? size : 1) != 0) return nullptr;
  return p;
}

void* orThrow(void* p) {
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t size) { return orThrow(countedAlloc(size)); }
void* operator new[](std::size_t size) { return orThrow(countedAlloc(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
void* operator new(std::size_t size, std::align_val_t align) { return orThrow(countedAlignedAlloc(size, align)); }
void* operator new[](std::size_t size, std::align_val_t align) { return orThrow(countedAlignedAlloc(size, align)); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return countedAlignedAlloc(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return countedAlignedAlloc(size, align);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

// ---------------------------------------------------------------------------------------------------
// The design

namespace {

constexpr long long kPs = 1000;  // fs per ps
constexpr long long kGateDelay = 100 * kPs;
constexpr long long kTogglePeriod = 400 * kPs;
constexpr int kChainLength = 1000;

// out <= transport not in after delay; wait on in;
class Inverter : public Velk__s7 {
 public:
  Inverter(Velk__s6* region, const char* label, Velk__s1* in, Velk__s1* out, long long delay)
      : Velk__s7("kernel_bench.cpp", label, region), in_(in), wait_(this), driver_(this, out, nullptr),
        delay_(delay) {
    driver_.__f5();
    in_->__f4(&wait_);
  }

  void execute() override {
    driver_.value()[0] = VelkBitType::Not(in_->value()[0]);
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
  std::vector<std::unique_ptr<Inverter>> processes;

  explicit Design(int signalCount) : region(new Velk__s6(false, "bench", "bench", nullptr, nullptr, 1, 0)) {
    // Neighbouring signals start at opposite values, so only a closed odd loop has a mismatch.
    for (int i = 0; i < signalCount; ++i) {
      char name[24];
      std::snprintf(name, sizeof name, "s%d", i);
      auto s = std::make_unique<Velk__s1>(name);
      const char init = static_cast<char>(i % 2);
      s->initialize(name, VelkStandardPkg::Bit, region.get(), VelkDeclaredSignal, &init);
      signals.push_back(std::move(s));
    }
  }

  void addInverter(int in, int out, long long delay) {
    char label[24];
    std::snprintf(label, sizeof label, "inv%zu", processes.size());
    auto p = std::make_unique<Inverter>(region.get(), label,
                                        signals[static_cast<size_t>(in)].get(),
                                        signals[static_cast<size_t>(out)].get(), delay);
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
std::unique_ptr<Design> buildRing(int n) {
  auto d = std::make_unique<Design>(n);
  if (n % 2 == 0) {
    const char one = 1;
    d->signals[0]->setDefaultValue(&one);
  }
  for (int i = 0; i < n; ++i) d->addInverter(i, (i + 1) % n, kGateDelay);
  return d;
}

// A chain of kChainLength inverters from signal 0, which a one-inverter loop of 400 ps toggles.
std::unique_ptr<Design> buildChain() {
  auto d = std::make_unique<Design>(kChainLength + 1);
  d->addInverter(0, 0, kTogglePeriod);
  for (int i = 0; i < kChainLength; ++i) d->addInverter(i, i + 1, kGateDelay);
  return d;
}

struct RunResult {
  double seconds = 0;
  VelkRunStatistics stats;
  unsigned long long allocations = 0;
  VelkStopReason reason = VelkStopReason::None;
};

template <class Build>
RunResult runOnce(Build build, long long endTime) {
  VelkSimulation::resetForTests();
  std::unique_ptr<Design> design = build();
  VelkSimulation::initialize();
  const VelkRunStatistics before = VelkSimulation::statistics();

  gAllocations = 0;
  gCounting = true;
  const auto start = std::chrono::steady_clock::now();
  const VelkStopReason reason = VelkSimulation::runUntil(endTime);
  const auto stop = std::chrono::steady_clock::now();
  gCounting = false;

  RunResult r;
  r.seconds = std::chrono::duration<double>(stop - start).count();
  r.allocations = gAllocations;
  r.reason = reason;
  const VelkRunStatistics& after = VelkSimulation::statistics();
  r.stats.valueChanges = after.valueChanges - before.valueChanges;
  r.stats.processRuns = after.processRuns - before.processRuns;
  r.stats.deltaCycles = after.deltaCycles - before.deltaCycles;
  r.stats.cycles = after.cycles - before.cycles;
  r.stats.transactions = after.transactions - before.transactions;

  VelkSimulation::resetForTests();
  design->destroy();
  return r;
}

struct CaseResult {
  std::string name;
  RunResult best;
  std::vector<unsigned long long> allocations;  // per run
  bool ok = true;
};

template <class Build>
CaseResult runCase(const std::string& name, Build build, long long endTime) {
  CaseResult c;
  c.name = name;
  for (int i = 0; i < 3; ++i) {
    RunResult r = runOnce(build, endTime);
    if (r.reason != VelkStopReason::TimeReached) c.ok = false;
    c.allocations.push_back(r.allocations);
    if (i == 0 || r.seconds < c.best.seconds) c.best = r;
  }
  return c;
}

bool parseCount(const char* text, long long lo, long long hi, long long& out) {
  char* end = nullptr;
  long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  long long ringSize = 101;
  long long target = 10000000;
  if (argc > 3 || (argc > 1 && !parseCount(argv[1], 1, 1000000, ringSize)) ||
      (argc > 2 && !parseCount(argv[2], 1000, 1000000000000LL, target))) {
    std::fprintf(stderr, "usage: kernel_bench [ring_size (1..1000000) [value_changes (>= 1000)]]\n");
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
  std::vector<CaseResult> results;
  results.push_back(runCase("ring of " + std::to_string(n), [n] { return buildRing(n); }, ringEnd));
  results.push_back(runCase("chain of " + std::to_string(kChainLength), [] { return buildChain(); }, chainEnd));

  std::printf("%-16s %14s %14s %12s %10s %14s %10s\n", "case", "value changes", "process runs", "delta cycles",
              "run [s]", "changes/s", "ns/change");
  for (const CaseResult& c : results) {
    const RunResult& r = c.best;
    const double changes = static_cast<double>(r.stats.valueChanges);
    std::printf("%-16s %14llu %14llu %12llu %10.4f %14.0f %10.2f\n", c.name.c_str(),
                static_cast<unsigned long long>(r.stats.valueChanges),
                static_cast<unsigned long long>(r.stats.processRuns),
                static_cast<unsigned long long>(r.stats.deltaCycles), r.seconds,
                r.seconds > 0 ? changes / r.seconds : 0.0, changes > 0 ? r.seconds * 1e9 / changes : 0.0);
  }
  std::printf("\n");
  bool ok = true;
  for (const CaseResult& c : results) {
    std::printf("%s: allocations during run: %llu (first run; then", c.name.c_str(), c.allocations[0]);
    for (size_t i = 1; i < c.allocations.size(); ++i) std::printf(" %llu", c.allocations[i]);
    std::printf(")\n");
    if (!c.ok) {
      std::printf("%s: a run stopped before its end time\n", c.name.c_str());
      ok = false;
    }
  }
  std::printf("(wall time of the run only, best of 3; figures from that run)\n");
  return ok ? 0 : 1;
}
