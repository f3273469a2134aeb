// Heap allocations of long runs of the simulation cycle: after a warm-up, the rest of the run takes
// no heap memory at all, whatever the driver waveforms and the timed queue go through (transport
// delays longer than the input period, waveform elements at TIME'HIGH superseded over and over,
// inertial pulses swallowed, resolved nets, transient memory, a session of force-and-run steps).
// This program replaces the global allocation functions (bench/alloc_count.cpp) to count every
// allocation, so it is built apart from the other tests.
#include <functional>

#include "alloc_count.h"
#include "engine_kernel_test.h"

namespace {

using namespace kernel_test;

// Runs to warmUp, then on to end counting the heap allocations: none, over at least `changes`
// value changes.
void expectNoAllocationsAfterWarmUp(const std::function<void(long long)>& runTo, long long warmUp, long long end,
                                    uint64_t changes) {
  runTo(warmUp);
  const uint64_t before = VelkSimulation::statistics().valueChanges;
  benchalloc::start();
  runTo(end);
  const unsigned long long allocations = benchalloc::stop();
  EXPECT_EQ(allocations, 0u);
  EXPECT_GE(VelkSimulation::statistics().valueChanges - before, changes);
}

void runUntil(long long t) { VelkSimulation::runUntil(t); }

// A signal of the top region.
struct Signal : Velk__s1 {
  Signal(Velk__s6* top, const char* name, const VelkType* type = VelkStandardPkg::Bit) {
    initialize(name, type, top, VelkDeclaredSignal, nullptr);
  }
};

// clk <= not clk after `period` (a process sensitive to clk).
struct Oscillator {
  Velk__s2* driver = nullptr;
  LambdaProcess process;
  Oscillator(Velk__s6* top, Velk__s1& clk, long long period)
      : process(top, ":1 osc", [this, &clk, period](LambdaProcess& self) {
          driverOf(driver, &self, clk)->value()[0] = clk.value()[0] ? 0 : 1;
          driver->__f24(0, 1, period);
        }) {
    clk.__f4(&process.wait);
    globalDesign->addProcess(&process, 255);
  }
};

// y <= clk after `delay`, transport or inertial (a process sensitive to clk).
struct Follower {
  Velk__s2* driver = nullptr;
  LambdaProcess process;
  Follower(Velk__s6* top, Velk__s1& clk, Velk__s1& y, long long delay, bool inertial)
      : process(top, ":2 follow", [this, &clk, &y, delay, inertial](LambdaProcess& self) {
          driverOf(driver, &self, y)->value()[0] = clk.value()[0];
          driver->__f24(0, 1, delay);
          if (inertial) driver->__f17(delay, delay);
        }) {
    clk.__f4(&process.wait);
    globalDesign->addProcess(&process, 255);
  }
};

using KernelAllocTest = KernelTest;

TEST_F(KernelAllocTest, TransportLongerThanTheInputPeriod) {
  // clk <= not clk after 4 ns;  y <= transport clk after 10 ns
  Signal clk(top.get(), "clk"), y(top.get(), "y");
  Oscillator osc(top.get(), clk, 4 * ns);
  Follower delay(top.get(), clk, y, 10 * ns, false);
  expectNoAllocationsAfterWarmUp(runUntil, 4000 * ns, 20004000 * ns, 10000000);
}

TEST_F(KernelAllocTest, TransactionsAtTimeHighSupersededOverAndOver) {
  // Each activation: s <= not s after 1 ns, then a waveform element at TIME'HIGH.
  Signal s(top.get(), "s");
  Velk__s2* d = nullptr;
  LambdaProcess p(top.get(), ":1 p", [&](LambdaProcess& self) {
    driverOf(d, &self, s)->value()[0] = s.value()[0] ? 0 : 1;
    d->__f24(0, 1, 1 * ns);
    d->__f12(0, 1, VelkTime::High - VelkSimulation::now());
  });
  s.__f4(&p.wait);
  globalDesign->addProcess(&p, 255);
  expectNoAllocationsAfterWarmUp(runUntil, 1000 * ns, 10001000 * ns, 10000000);
}

TEST_F(KernelAllocTest, InertialPulsesSwallowedOverAndOver) {
  // clk <= not clk after 2 ns;  y <= clk after 5 ns (inertial): every pulse of clk is too short for
  // y, and each assignment deletes y's first pending transaction. Only clk's times see a cycle.
  Signal clk(top.get(), "clk"), y(top.get(), "y");
  Oscillator osc(top.get(), clk, 2 * ns);
  Follower filter(top.get(), clk, y, 5 * ns, true);
  expectNoAllocationsAfterWarmUp(runUntil, 1000 * ns, 2001000 * ns, 1000000);
  EXPECT_EQ(VelkSimulation::statistics().cycles, VelkSimulation::statistics().valueChanges);
  EXPECT_EQ(y.value()[0], 0);
}

TEST_F(KernelAllocTest, ResolvedNetWithTwoSourcesAndTransientMemory) {
  // clk <= not clk after 1 ns;  r <= '1' / '0' (as clk) from one source, 'X' from another, through a
  // scratch block of transient memory; r resolves to the first source's value.
  auto [pkg, resolved] = wired();
  Signal clk(top.get(), "clk"), r(top.get(), "r", resolved);
  Oscillator osc(top.get(), clk, 1 * ns);
  Velk__s2 *d1 = nullptr, *d2 = nullptr;
  LambdaProcess drive(top.get(), ":2 drive", [&](LambdaProcess& self) {
    char* scratch = VelkMemPool::getTransientMemory(256);
    scratch[0] = clk.value()[0] ? 3 : 2;
    driverOf(d1, &self, r)->value()[0] = scratch[0];
    d1->__f24(0, 1, 0);
    driverOf(d2, &self, r)->value()[0] = 1;
    d2->__f24(0, 1, 0);
  });
  clk.__f4(&drive.wait);
  globalDesign->addProcess(&drive, 255);
  expectNoAllocationsAfterWarmUp(runUntil, 1000 * ns, 1001000 * ns, 2000000);
  EXPECT_GE(pkg.calls, 1000000);
}

TEST_F(KernelAllocTest, SessionOfForceAndRunSteps) {
  // Each step: force a, run 1 ns; b <= a after 0 and a watcher of b follow.
  Signal a(top.get(), "a"), b(top.get(), "b");
  Velk__s2* db = nullptr;
  LambdaProcess copy(top.get(), ":1 copy", [&](LambdaProcess& self) {
    driverOf(db, &self, b)->value()[0] = a.value()[0];
    db->__f24(0, 1, 0);
  });
  a.__f4(&copy.wait);
  Monitor watch(top.get(), b);
  globalDesign->addProcess(&copy, 255);
  const char values[2] = {1, 0};
  long long step = 0;
  auto steps = [&](long long until) {
    for (; step < until; ++step) {
      VelkSimulation::force(&a, &values[step % 2]);
      VelkSimulation::runFor(1 * ns);
    }
  };
  watch.events.reserve(200000);
  expectNoAllocationsAfterWarmUp(steps, 100, 100000, 2 * (100000 - 100));
  EXPECT_EQ(VelkSimulation::now(), 100000 * ns);
}

}  // namespace
