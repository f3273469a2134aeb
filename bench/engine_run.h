// One timed run of the engine, with the statistics and heap allocations of that run alone.
#pragma once

#include <chrono>

#include "alloc_count.h"
#include "velk/velk.h"

namespace benchcommon {

struct RunResult {
  double seconds = 0;
  VelkRunStatistics stats;
  unsigned long long allocations = 0;
  VelkStopReason reason = VelkStopReason::None;
};

// Runs the elaborated and initialised simulation to endTime; the figures cover that run only.
inline RunResult timedRun(long long endTime) {
  const VelkRunStatistics before = VelkSimulation::statistics();
  benchalloc::start();
  const auto start = std::chrono::steady_clock::now();
  const VelkStopReason reason = VelkSimulation::runUntil(endTime);
  const auto stop = std::chrono::steady_clock::now();
  const unsigned long long allocations = benchalloc::stop();

  RunResult r;
  r.seconds = std::chrono::duration<double>(stop - start).count();
  r.allocations = allocations;
  r.reason = reason;
  const VelkRunStatistics& after = VelkSimulation::statistics();
  r.stats.valueChanges = after.valueChanges - before.valueChanges;
  r.stats.processRuns = after.processRuns - before.processRuns;
  r.stats.deltaCycles = after.deltaCycles - before.deltaCycles;
  r.stats.cycles = after.cycles - before.cycles;
  r.stats.transactions = after.transactions - before.transactions;
  return r;
}

}  // namespace benchcommon
