// Cell benchmark: a ring of K_INV_PP cell instances, built as the circuit builds its cells (the
// configuration, the instance factory IF3 and the port map PM3), on std_logic signals. Every cell has
// a path delay tpd_i_o of 100 ps in both directions and a pulse-rejection limit pathpulse of 50 ps,
// so each change runs the wire-delay process, the input pulse rejection and VitalPathDelay01. A
// change at a cell's input makes two value changes (the port i, then i_ipd one delta later) and two
// process runs (the wire delay, then the behaviour).
//
// The drivers of the cells start at 'U', so the ring starts all 'U' whatever its signals' initial
// values; a cell passes nothing before its input has had a logic value. So s0 is forced to '0' from
// the start until the '0' has gone round once (the last cell drives s0 '1' by then), and released:
// from then on one edge travels round the odd ring. The measured run starts at the release.
//
// Usage: cell_bench [--records] [ring_size [value_changes]]
//   ring_size      cells in the ring, odd (default 101)
//   value_changes  value changes to aim at (default 2000000)
//   --records      one tab-separated line instead of the table (read by bench/run.sh): case key,
//                  value changes, process runs, delta cycles, run seconds, allocations of each run
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_args.h"
#include "engine_run.h"
#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "ieee/vital_timing.h"
#include "model/startup.h"
#include "velk/velk.h"
#include "vorcales/vcomponents.h"
#include "vorcales/vpackage.h"
#include "work/structure.h"

namespace {

constexpr long long kPs = 1000;  // fs per ps
constexpr long long kPathDelay = 100 * kPs;
constexpr long long kPathPulse = 50 * kPs;
constexpr char kLogic0 = 2;  // std_ulogic position of '0'

// The package objects the cells use, each created once (the program creates the first ones).
void ensurePackages() {
  VelkDesign::initDesign();
  createPackages();
  if (!IeeeVital_primitives) IeeeVital_primitives = new Ieee_vital_primitives("Vital_primitives");
  if (!VorcaleVpackage) VorcaleVpackage = new Vorcale_vpackage("Vpackage");
  if (!VorcaleVcomponents) VorcaleVcomponents = new Vorcale_vcomponents("Vcomponents");
}

// The ring's region: its signals, and the cells below it. Cells, signals and processes are never
// freed (the engine and the cells keep pointing at one another); a new ring is built for each run.
class Ring : public Velk__s6 {
 public:
  explicit Ring(int n) : Velk__s6(false, "ring", "ring", "bench", "cell_bench.cpp", 1, 0), config_(" default ") {
    for (int k = 0; k < n; ++k) {
      char name[24];
      std::snprintf(name, sizeof name, "s%d", k);
      auto* s = new Velk__s1;
      s->initialize(name, &IeeeStd_logic_1164->std_logic, this, VelkDeclaredSignal, nullptr);
      s->setDefaultValue(nullptr);  // 'U'
      signals_.push_back(s);
    }
    const long long tpd[2] = {kPathDelay, kPathDelay};  // (tr01, tr10)
    const long long pathpulse = kPathPulse;
    for (int k = 0; k < n; ++k) {
      char label[24];
      std::snprintf(label, sizeof label, "inv%d", k);
      Velk__s6* cell = config_.instantiate(this, label, "K_INV_PP", IF3, 5, nullptr, nullptr, nullptr, tpd,
                                           &pathpulse);
      config_.connectSig(this, cell, PM3, 2, "O", signals_[static_cast<size_t>((k + 1) % n)], "I",
                         signals_[static_cast<size_t>(k)]);
    }
  }

  Velk__s1* first() const { return signals_.front(); }

 private:
  VelkConfigDecl config_;
  std::vector<Velk__s1*> signals_;
};

using benchcommon::RunResult;

// Builds a ring, starts its edge (at n path delays and a half) and runs it for the given time.
RunResult runOnce(int n, long long duration) {
  VelkSimulation::resetForTests();
  Ring* ring = new Ring(n);
  VelkSimulation::initialize();
  const char zero = kLogic0;
  VelkSimulation::force(ring->first(), &zero);
  const long long kick = VelkTime::add(n * kPathDelay, kPathDelay / 2);
  VelkSimulation::runUntil(kick);
  VelkSimulation::release(ring->first());
  const long long endTime = VelkTime::add(kick, duration);
  RunResult r = benchcommon::timedRun(endTime);
  VelkSimulation::resetForTests();
  return r;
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
  long long target = 2000000;
  if (given > 2 || (given > 0 && (!benchcommon::parseCount(argv[first], 1, 100001, ringSize) || ringSize % 2 == 0)) ||
      (given > 1 && !benchcommon::parseCount(argv[first + 1], 1000, 1000000000000LL, target))) {
    std::fprintf(stderr, "usage: cell_bench [--records] [ring_size (odd, 1..100001) [value_changes (>= 1000)]]\n");
    return 2;
  }

  ensurePackages();
  // Two value changes per path delay.
  const long long duration = (target / 2) * kPathDelay;
  const int n = static_cast<int>(ringSize);

  RunResult best;
  std::vector<unsigned long long> allocations;
  bool ok = true;
  for (int i = 0; i < 3; ++i) {
    RunResult r = runOnce(n, duration);
    if (r.reason != VelkStopReason::TimeReached) ok = false;
    allocations.push_back(r.allocations);
    if (i == 0 || r.seconds < best.seconds) best = r;
  }

  const double changes = static_cast<double>(best.stats.valueChanges);
  std::string counts;
  for (size_t i = 0; i < allocations.size(); ++i) {
    if (i) counts += ' ';
    counts += std::to_string(allocations[i]);
  }
  if (records) {
    std::printf("ring.cell\t%llu\t%llu\t%llu\t%.6f\t%s\n", static_cast<unsigned long long>(best.stats.valueChanges),
                static_cast<unsigned long long>(best.stats.processRuns),
                static_cast<unsigned long long>(best.stats.deltaCycles), best.seconds, counts.c_str());
  } else {
    std::printf("%-24s %14s %14s %12s %10s %14s %10s\n", "case", "value changes", "process runs", "delta cycles",
                "run [s]", "changes/s", "ns/change");
    char name[48];
    std::snprintf(name, sizeof name, "ring of %d K_INV_PP", n);
    std::printf("%-24s %14llu %14llu %12llu %10.4f %14.0f %10.2f\n", name,
                static_cast<unsigned long long>(best.stats.valueChanges),
                static_cast<unsigned long long>(best.stats.processRuns),
                static_cast<unsigned long long>(best.stats.deltaCycles), best.seconds,
                best.seconds > 0 ? changes / best.seconds : 0.0, changes > 0 ? best.seconds * 1e9 / changes : 0.0);
    std::printf("\n%s: allocations during run: %s\n", name, counts.c_str());
    std::printf("(wall time of the run only, best of 3; figures from that run)\n");
  }
  if (!ok) std::fprintf(stderr, "cell_bench: a run stopped before its end time\n");
  return ok ? 0 : 1;
}
