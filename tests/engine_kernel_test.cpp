// The simulation cycle on hand-built hierarchies: driver waveform editing, events and signal
// attributes, waits and one-shot processes, concurrent assignments, resolution, port association,
// the delta limit, time overflow, delta numbering across runs, stops and model errors inside a
// cycle (in a process, a resolution function, the initial values), and flat transient memory. The
// heap allocations of long runs are counted in engine_kernel_alloc_test.cpp.
#include "engine_kernel_test.h"

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "velk/velk.h"

namespace {

using namespace kernel_test;

// One scheduling call of a scripted driver.
struct Op {
  long long at;  // simulation time of the call
  char kind;     // 't' __f24, 'i' __f24 then __f17(delay, reject), 'a' __f12
  int value;
  long long delay;
  long long reject = 0;
};

// Runs the ops on one driver of a BIT signal at their times (a private tick signal wakes the script),
// the simulation through `run` (by default one runAll()).
std::vector<std::pair<long long, int>> runScript(
    Velk__s6* top, const std::vector<Op>& ops, const std::function<void()>& run = [] { VelkSimulation::runAll(); }) {
  auto s = std::make_unique<Velk__s1>();
  s->initialize("s", VelkStandardPkg::Bit, top, VelkDeclaredSignal, nullptr);
  auto tick = std::make_unique<Velk__s1>();
  tick->initialize("tick", VelkStandardPkg::Integer, top, VelkDeclaredSignal, nullptr);
  std::unique_ptr<Velk__s2> drv, tickDrv;
  int tickValue = 0;
  auto script = std::make_unique<LambdaProcess>(top, ":1 script", [&](LambdaProcess& self) {
    if (!drv) {
      drv = std::make_unique<Velk__s2>(&self, s.get(), nullptr);
      drv->__f5();
      tickDrv = std::make_unique<Velk__s2>(&self, tick.get(), nullptr);
      tickDrv->__f5();
      std::map<long long, bool> times;
      for (const Op& op : ops)
        if (op.at > 0) times[op.at] = true;
      bool first = true;
      for (auto& [t, unused] : times) {
        ++tickValue;
        std::memcpy(tickDrv->value(), &tickValue, 4);
        if (first) tickDrv->__f24(0, 1, t);
        else tickDrv->__f12(0, 1, t);
        first = false;
      }
    }
    long long now = *globalKernel->getSimCurrentTime();
    for (const Op& op : ops) {
      if (op.at != now) continue;
      drv->value()[0] = static_cast<char>(op.value);
      if (op.kind == 'a') {
        drv->__f12(0, 1, op.delay);
      } else {
        drv->__f24(0, 1, op.delay);
        if (op.kind == 'i') drv->__f17(op.delay, op.reject);
      }
    }
  });
  tick->__f4(&script->wait);
  globalDesign->addProcess(script.get(), 255);
  Monitor monitor(top, *s);
  run();
  return monitor.events;
}

TEST_F(KernelTest, DriverWaveformEditing) {
  struct Case {
    const char* name;
    std::vector<Op> ops;
    std::vector<std::pair<long long, int>> events;
  };
  const std::vector<Case> cases = {
      {"transport appends", {{0, 't', 1, 10}, {0, 'a', 0, 20}}, {{10, 1}, {20, 0}}},
      {"transport deletes at or after the new time",
       {{0, 't', 1, 10}, {0, 'a', 0, 20}, {5, 't', 1, 12}},
       {{10, 1}}},
      {"transport keeps what lies before", {{0, 't', 1, 10}, {5, 't', 0, 20}}, {{10, 1}, {25, 0}}},
      {"inertial rejects a shorter pulse", {{0, 't', 1, 10}, {5, 'i', 0, 10, 10}}, {}},
      {"inertial keeps a same-value run before the new one", {{0, 't', 1, 10}, {5, 'i', 1, 10, 10}}, {{10, 1}}},
      {"inertial keeps what lies before the window", {{0, 't', 1, 10}, {2, 'i', 0, 20, 5}}, {{10, 1}, {22, 0}}},
      {"reject limit 0 keeps everything", {{0, 't', 1, 10}, {5, 'i', 0, 6, 0}}, {{10, 1}, {11, 0}}},
      {"same-value transaction is no event", {{0, 't', 0, 5}, {0, 'a', 0, 9}}, {}},
      {"zero delay takes effect in the next delta", {{0, 't', 1, 0}}, {{0, 1}}},
      {"out-of-order waveform element is dropped", {{0, 't', 1, 10}, {0, 'a', 0, 5}}, {{10, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VelkSimulation::resetForTests();
    captured.install();
    EXPECT_EQ(runScript(top.get(), c.ops), c.events);
  }
}

// An inertial assignment that deletes its element's first pending transaction: the element's next
// event moves to its new first transaction, and no cycle is left at the time of the deleted one.
TEST_F(KernelTest, InertialRejectionOfTheFirstTransactionLeavesNoCycleAtItsTime) {
  struct Case {
    const char* name;
    std::vector<Op> ops;  // the rejection at 5 fs
    std::vector<std::pair<long long, int>> events;
    uint64_t cycles;  // after the initialisation: the script's tick at 5 fs, then what is due
  };
  const std::vector<Case> cases = {
      {"the rejected pulse", {{0, 't', 1, 10}, {5, 'i', 0, 10, 10}}, {}, 2},
      {"two rejected transactions", {{0, 't', 1, 10}, {0, 'a', 0, 12}, {5, 'i', 1, 10, 10}}, {{15, 1}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VelkSimulation::resetForTests();
    captured.install();
    long long next = -1;
    auto events = runScript(top.get(), c.ops, [&] {
      VelkSimulation::runUntil(6);
      next = VelkSimulation::nextEventTime();
      VelkSimulation::runAll();
    });
    EXPECT_EQ(next, 15);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(VelkSimulation::statistics().cycles, c.cycles);
    EXPECT_EQ(VelkSimulation::now(), 15);
  }
}

TEST_F(KernelTest, NegativeDelayAndTimeBeyondHighAreReportedAndNotScheduled) {
  auto events = runScript(top.get(), {{0, 't', 1, -5}, {0, 't', 1, VelkTime::High}, {3, 't', 1, VelkTime::High}});
  EXPECT_TRUE(captured.contains("negative delay"));
  EXPECT_TRUE(captured.contains("beyond TIME'HIGH"));
  // The schedule at 0 fs + TIME'HIGH fits exactly and is the only one that takes effect.
  EXPECT_EQ(events, (std::vector<std::pair<long long, int>>{{VelkTime::High, 1}}));
}

TEST_F(KernelTest, SignalAttributesBeforeAndAtEvents) {
  Velk__s1 s;
  s.initialize("s", VelkStdLogic::Std_ulogic, top.get(), VelkDeclaredSignal, VelkSA::charToMem(2));
  EXPECT_EQ(s.getLastEvent(), VelkTime::High);
  EXPECT_EQ(s.__f3()[0], 2);  // 'LAST_VALUE before any event is the current value
  EXPECT_FALSE(s.__f2());

  std::vector<std::string> seen;
  LambdaProcess stim(top.get(), ":1 stim", [&](LambdaProcess& self) {
    auto* d = new Velk__s2(&self, &s, nullptr);  // drivers belong to the engine
    d->__f5();
    d->value()[0] = 3;
    d->__f24(0, 1, 10 * ns);
    d->value()[0] = 7;
    d->__f12(0, 1, 30 * ns);
  }, false);
  globalDesign->addProcess(&stim, 255);
  LambdaProcess watch(top.get(), ":2 watch", [&](LambdaProcess&) {
    seen.push_back(std::to_string(*globalKernel->getSimCurrentTime() / ns) + ":" + (s.__f2() ? "E" : "-") +
                   std::to_string(s.__f3()[0]) + "->" + std::to_string(s.value()[0]) + " last " +
                   std::to_string(s.getLastEvent()));
  });
  s.__f4(&watch.wait);
  globalDesign->addProcess(&watch, 255);
  VelkSimulation::runUntil(20 * ns);
  EXPECT_EQ(s.getLastEvent(), 10 * ns);  // at 20 ns, the event was at 10 ns
  VelkSimulation::runAll();
  EXPECT_EQ(seen, (std::vector<std::string>{"0:-2->2 last " + std::to_string(VelkTime::High), "10:E2->3 last 0",
                                            "30:E3->7 last 0"}));
  EXPECT_EQ(stim.runs, 1);  // returned without arming: never again
}

TEST_F(KernelTest, ConcurrentAssignmentsRunOnceOrOnTheirSignals) {
  struct Region : Velk__s6 {
    Region() : Velk__s6(false, "r", "r", "a", "r.vhd:1", 1, 0) {}
    Velk__s1 a, b, c;
    int bodyRuns = 0;
  };
  auto region = std::make_unique<Region>();
  Region* r = region.get();
  top->addChild(r);
  r->a.initialize("a", VelkStandardPkg::Bit, r, VelkDeclaredSignal, nullptr);
  r->b.initialize("b", VelkStandardPkg::Bit, r, VelkDeclaredSignal, nullptr);
  r->c.initialize("c", VelkStandardPkg::Bit, r, VelkDeclaredSignal, nullptr);
  // a <= '1', '0' after 5 ns, '1' after 7 ns;   (no signal read: runs once)
  void (*stim)(Region*, Velk__s2*) = [](Region* g, Velk__s2* d) {
    g->bodyRuns++;
    d->value()[0] = 1;
    d->__f24(0, 1, 0);
    d->value()[0] = 0;
    d->__f12(0, 1, 5 * ns);
    d->value()[0] = 1;
    d->__f12(0, 1, 7 * ns);
  };
  // b <= a;   (reads a)
  void (*copy)(Region*, Velk__s2*) = [](Region* g, Velk__s2* d) {
    d->value()[0] = g->a.value()[0];
    d->__f24(0, 1, 1 * ns);
  };
  auto p1 = std::make_unique<VelkConcSigAssign>(":1", r, 1, "r.vhd", stim, &r->a, 101);
  auto p2 = std::make_unique<VelkConcSigAssign>(":2", r, 2, "r.vhd", copy, &r->b, 97, &r->a, 101);
  globalDesign->addProcess(p1.get(), 255);
  globalDesign->addProcess(p2.get(), 255);
  Monitor mb(r, r->b);
  VelkSimulation::runAll();
  EXPECT_EQ(r->bodyRuns, 1);
  EXPECT_EQ(mb.events, (std::vector<std::pair<long long, int>>{{1 * ns, 1}, {6 * ns, 0}, {8 * ns, 1}}));
  EXPECT_EQ(VelkSimulation::now(), 8 * ns);
}

TEST_F(KernelTest, ResolvedNetCombinesEverySourceIncludingJoinedPorts) {
  auto [pkg, resolved] = wired();
  Velk__s1 net;
  net.initialize("n", resolved, top.get(), VelkDeclaredSignal, nullptr);  // 'U'
  // A child instance whose unresolved out port (initial '0') becomes a source of the resolved net.
  Velk__s6 child(false, "c1", "CELL", "CELL_V", "cell.vhd:1", 1, 0);
  top->addChild(&child);
  Velk__s1 o;
  o.initialize("o", VelkStdLogic::Std_ulogic, &child, VelkOutPort, VelkSA::charToMem(2));
  Velk__s2* d = nullptr;
  LambdaProcess cellProc(&child, ":1 cell", [&](LambdaProcess&) {
    d->value()[0] = 3;  // '1' at 10 ns
    d->__f24(0, 1, 10 * ns);
  }, false);
  // As in the cells: the driver is made before the port is bound, and drives the port's value '0'.
  d = new Velk__s2(&cellProc, &o, nullptr);
  d->__f5();
  globalDesign->addProcess(&cellProc, 255);
  child.connectSig("O", &net, nullptr);
  EXPECT_EQ(o.net(), net.net());

  LambdaProcess other(top.get(), ":2 other", [&](LambdaProcess& self) {
    auto* d = new Velk__s2(&self, &net, nullptr);
    d->__f5();
    d->value()[0] = 4;  // 'Z' at 20 ns
    d->__f24(0, 1, 20 * ns);
  }, false);
  globalDesign->addProcess(&other, 255);
  Monitor m(top.get(), net);
  VelkSimulation::runAll();
  EXPECT_GT(pkg.calls, 0);
  // The net starts resolved from its sources' initial values ('0': no event), the second source
  // joins driving that value; then max('1','0') = '1' and max('1','Z') = 'Z'.
  EXPECT_EQ(net.value()[0], 4);
  EXPECT_EQ(m.events, (std::vector<std::pair<long long, int>>{{10 * ns, 3}, {20 * ns, 4}}));
}

TEST_F(KernelTest, PortBindingAfterRegistrationWithCapitalFormals) {
  Velk__s1 in, out;
  in.initialize("a", VelkStandardPkg::Bit, top.get(), VelkDeclaredSignal, nullptr);
  out.initialize("y", VelkStandardPkg::Bit, top.get(), VelkDeclaredSignal, nullptr);
  Velk__s6 cell(false, "u1", "INV", "INV_V", "inv.vhd:1", 1, 0);
  top->addChild(&cell);
  Velk__s1 o, adr0, spare;
  o.initialize("o", VelkStandardPkg::Bit, &cell, VelkOutPort, nullptr);
  adr0.initialize("adr0", VelkStandardPkg::Bit, &cell, VelkInPort, nullptr);
  spare.initialize("spare", VelkStdLogic::Std_ulogic, &cell, VelkInPort, VelkSA::charToMem(1));
  // Sensitivity and driver registered on the ports before the binding.
  LambdaProcess inv(&cell, ":1 inv", [&](LambdaProcess&) {});
  Velk__s2 drv(&inv, &o, nullptr);
  drv.__f5();
  adr0.registerAttrib(7);
  adr0.__f4(&inv.wait);
  struct InvBody {
    static void run(Velk__s1& adr0, Velk__s2& drv) {
      drv.value()[0] = adr0.value()[0] ? 0 : 1;
      drv.__f24(0, 1, 1 * ns);
    }
  };
  LambdaProcess real(&cell, ":2 real", [&](LambdaProcess&) { InvBody::run(adr0, drv); });
  adr0.__f4(&real.wait);
  globalDesign->addProcess(&real, 255);
  cell.connectSig("O", &out, nullptr);
  cell.connectSig("ADR0", &in, nullptr);
  cell.connectSig("NOPE", &in, nullptr);
  EXPECT_TRUE(captured.contains("no port NOPE"));

  LambdaProcess stim(top.get(), ":3 stim", [&](LambdaProcess& p) {
    auto* d = new Velk__s2(&p, &in, nullptr);
    d->__f5();
    d->value()[0] = 1;
    d->__f24(0, 1, 5 * ns);
  }, false);
  globalDesign->addProcess(&stim, 255);
  Monitor m(top.get(), out);
  VelkSimulation::runAll();
  EXPECT_EQ(m.events, (std::vector<std::pair<long long, int>>{{1 * ns, 1}, {6 * ns, 0}}));
  EXPECT_EQ(spare.value()[0], 1);  // unbound: keeps its own initial value
  EXPECT_EQ(adr0.attributes(), 7);
}

TEST_F(KernelTest, DeltaLimitStopsTheRunWithLimitAndTime) {
  Velk__s1 s;
  s.initialize("osc", VelkStandardPkg::Bit, top.get(), VelkDeclaredSignal, nullptr);
  Velk__s2* d = nullptr;
  LambdaProcess osc(top.get(), ":1 osc", [&](LambdaProcess& self) {
    if (!d) {
      d = new Velk__s2(&self, &s, nullptr);
      d->__f5();
    }
    d->value()[0] = s.value()[0] ? 0 : 1;
    d->__f24(0, 1, 0);
  });
  s.__f4(&osc.wait);
  globalDesign->addProcess(&osc, 255);
  VelkSimulation::setDeltaLimit(50);
  EXPECT_EQ(VelkSimulation::runAll(), VelkStopReason::DeltaLimit);
  EXPECT_EQ(captured.count("delta cycle limit 50 reached at 0 fs; the run stops"), 1);
  // Each later run meets the limit again and says so: the limit's own report (at the stop severity)
  // stopped its run only.
  for (int run = 2; run <= 4; ++run) {
    EXPECT_EQ(VelkSimulation::runFor(1 * ns), VelkStopReason::DeltaLimit) << "run " << run;
    EXPECT_EQ(captured.count("delta cycle limit 50 reached at 0 fs; the run stops"), run);
  }
  EXPECT_EQ(VelkSimulation::now(), 0);
  VelkSimulation::setDeltaLimit(10000);
}

TEST_F(KernelTest, TransientMemoryStaysFlatOverManyActivations) {
  Velk__s1 s;
  s.initialize("clk", VelkStandardPkg::Bit, top.get(), VelkDeclaredSignal, nullptr);
  Velk__s2* d = nullptr;
  LambdaProcess ring(top.get(), ":1 ring", [&](LambdaProcess& self) {
    if (!d) {
      d = new Velk__s2(&self, &s, nullptr);
      d->__f5();
    }
    char* scratch = VelkMemPool::getTransientMemory(256);
    scratch[0] = s.value()[0] ? 0 : 1;
    d->value()[0] = scratch[0];
    d->__f24(0, 1, 1);
  });
  s.__f4(&ring.wait);
  globalDesign->addProcess(&ring, 255);
  VelkSimulation::runUntil(1000);
  const size_t reserved = VelkMemPool::transientBytesReserved();
  VelkSimulation::runUntil(1000000);
  EXPECT_EQ(VelkMemPool::transientBytesReserved(), reserved);
  EXPECT_EQ(VelkMemPool::transientBytesInUse(), 0u);
  EXPECT_GE(ring.runs, 1000000);
}

// A process that records the delta count of every cycle it runs in.
TEST_F(KernelTest, DeltaCountRestartsAtEveryTimeARunMovedNowTo) {
  Velk__s1 s;
  s.initialize("a", VelkStandardPkg::Bit, top.get(), VelkDeclaredSignal, nullptr);
  std::vector<uint64_t> deltas;
  LambdaProcess watch(top.get(), ":1 watch", [&](LambdaProcess&) {
    deltas.push_back(VelkSimulation::delta());
    if (s.__f2()) globalKernel->report("seen", 4, 0);
  });
  s.__f4(&watch.wait);
  globalDesign->addProcess(&watch, 255);
  VelkSimulation::setDeltaLimit(3);
  const char values[2] = {1, 0};
  for (int i = 0; i < 2000; ++i) {
    VelkSimulation::force(&s, &values[i % 2]);
    ASSERT_EQ(VelkSimulation::runFor(1 * ns), VelkStopReason::TimeReached) << "step " << i;
  }
  VelkSimulation::setDeltaLimit(10000);
  EXPECT_EQ(VelkSimulation::now(), 2000 * ns);
  EXPECT_FALSE(captured.contains("delta cycle limit"));
  // Initialisation (delta 0 at 0 fs), the first force at 0 fs (delta 1), then one cycle per force,
  // each the first cycle at its time.
  ASSERT_EQ(deltas.size(), 2001u);
  EXPECT_EQ(deltas[0], 0u);
  EXPECT_EQ(deltas[1], 1u);
  for (size_t i = 2; i < deltas.size(); ++i) ASSERT_EQ(deltas[i], 0u) << "cycle " << i;
  ASSERT_FALSE(captured.messages.empty());
  EXPECT_EQ(captured.messages.back().delta, 0u);
  EXPECT_EQ(captured.messages.back().time, 1999 * ns);
  // run 0 at the same time: the next cycle there is delta 1.
  VelkSimulation::force(&s, &values[0]);
  VelkSimulation::runFor(0);
  VelkSimulation::force(&s, &values[1]);
  VelkSimulation::runFor(0);
  EXPECT_EQ(deltas.back(), 1u);
}

TEST_F(KernelTest, FailureReportedDuringInitialisationStopsTheRun) {
  int runs = 0;
  LambdaProcess failing(top.get(), ":1 failing", [&](LambdaProcess&) {
    if (runs++ == 0) globalKernel->report("bad start", 9, 3);
  }, false);
  globalDesign->addProcess(&failing, 255);
  VelkSimulation::initialize();  // as the command interpreter does before its first run
  EXPECT_EQ(VelkSimulation::runUntil(100 * ns), VelkStopReason::Stopped);
  EXPECT_EQ(VelkSimulation::now(), 0);
  // The stop is used up: the next run goes on.
  EXPECT_EQ(VelkSimulation::runUntil(100 * ns), VelkStopReason::TimeReached);
  EXPECT_EQ(VelkSimulation::now(), 100 * ns);
}

TEST_F(KernelTest, RunAfterAModelErrorFinishesTheInterruptedCycle) {
  Velk__s1 s;
  s.initialize("a", VelkStandardPkg::Bit, top.get(), VelkDeclaredSignal, nullptr);
  Velk__s2* d = nullptr;
  LambdaProcess stim(top.get(), ":1 stim", [&](LambdaProcess& self) {
    d = new Velk__s2(&self, &s, nullptr);
    d->__f5();
    d->value()[0] = 1;
    d->__f24(0, 1, 5 * ns);
  }, false);
  globalDesign->addProcess(&stim, 255);
  bool thrown = false;
  LambdaProcess faulty(top.get(), ":2 faulty", [&](LambdaProcess&) {
    if (s.__f2() && !thrown) {
      thrown = true;
      throw std::runtime_error("model fault");
    }
  });
  s.__f4(&faulty.wait);
  globalDesign->addProcess(&faulty, 255);
  std::vector<std::string> seen;
  LambdaProcess after(top.get(), ":3 after", [&](LambdaProcess&) {
    seen.push_back(std::to_string(VelkSimulation::now() / ns) + (s.__f2() ? " event" : " no event") + " delta " +
                   std::to_string(VelkSimulation::delta()));
  });
  s.__f4(&after.wait);
  globalDesign->addProcess(&after, 255);
  EXPECT_THROW(VelkSimulation::runAll(), std::runtime_error);
  const uint64_t cycles = VelkSimulation::statistics().cycles;
  EXPECT_EQ(VelkSimulation::runAll(), VelkStopReason::Quiet);
  EXPECT_EQ(VelkSimulation::statistics().cycles, cycles);  // no new cycle was counted
  EXPECT_EQ(seen, (std::vector<std::string>{"0 no event delta 0", "5 event delta 0"}));
}

TEST_F(KernelTest, RunAfterAModelErrorInInitialisationInitialisesTheRest) {
  LambdaProcess faulty(top.get(), ":1 faulty", [](LambdaProcess&) { throw std::runtime_error("model fault"); },
                       false);
  LambdaProcess second(top.get(), ":2 second", [](LambdaProcess&) {}, false);
  globalDesign->addProcess(&faulty, 255);
  globalDesign->addProcess(&second, 255);
  EXPECT_THROW(VelkSimulation::runAll(), std::runtime_error);
  EXPECT_EQ(second.runs, 0);
  EXPECT_FALSE(VelkSimulation::isInitialized());
  EXPECT_EQ(VelkSimulation::runAll(), VelkStopReason::Quiet);
  EXPECT_EQ(faulty.runs, 1);
  EXPECT_EQ(second.runs, 1);
}

// One element's event as "<signal> <time in ns> delta <d>" (for processes that watch several).
std::string eventAt(const Velk__s1& s) {
  return std::string(s.name()) + " " + std::to_string(VelkSimulation::now() / ns) + " delta " +
         std::to_string(VelkSimulation::delta());
}

TEST_F(KernelTest, RunAfterAResolutionErrorFinishesTheUpdatePhaseAndTheCycle) {
  auto [pkg, resolved] = wired();
  Velk__s1 a, r;
  a.initialize("a", VelkStandardPkg::Bit, top.get(), VelkDeclaredSignal, nullptr);
  r.initialize("r", resolved, top.get(), VelkDeclaredSignal, nullptr);  // 'U'
  Velk__s2 *da = nullptr, *d1 = nullptr, *d2 = nullptr;
  LambdaProcess stim(top.get(), ":1 stim", [&](LambdaProcess& self) {  // at 5 ns: a <= '1', r <= '1' and '0'
    driverOf(da, &self, a)->value()[0] = 1;
    da->__f24(0, 1, 5 * ns);
    driverOf(d1, &self, r)->value()[0] = 3;
    d1->__f24(0, 1, 5 * ns);
    driverOf(d2, &self, r)->value()[0] = 2;
    d2->__f24(0, 1, 5 * ns);
  }, false);
  std::vector<std::string> seen;
  LambdaProcess watchA(top.get(), ":2 watch a", [&](LambdaProcess&) {
    if (a.__f2()) seen.push_back(eventAt(a));
  });
  LambdaProcess watchR(top.get(), ":3 watch r", [&](LambdaProcess&) {
    if (r.__f2()) seen.push_back(eventAt(r));
  });
  a.__f4(&watchA.wait);
  r.__f4(&watchR.wait);
  for (LambdaProcess* p : {&stim, &watchA, &watchR}) globalDesign->addProcess(p, 255);
  pkg.failures = 1;  // r's resolution at 5 ns, after a's event woke its watcher
  EXPECT_THROW(VelkSimulation::runAll(), std::runtime_error);
  EXPECT_TRUE(seen.empty());
  const uint64_t cycles = VelkSimulation::statistics().cycles;
  EXPECT_EQ(VelkSimulation::runAll(), VelkStopReason::Quiet);
  EXPECT_EQ(VelkSimulation::statistics().cycles, cycles);  // the same cycle
  EXPECT_EQ(r.value()[0], 3);
  EXPECT_EQ(seen, (std::vector<std::string>{"a 5 delta 0", "r 5 delta 0"}));
}

TEST_F(KernelTest, RunAfterAResolutionErrorInTheInitialValuesResolvesEveryNet) {
  auto [pkg, resolved] = wired();
  pkg.floor = 2;  // '0': a net of 'U' sources resolves to '0'
  Velk__s1 r1, r2;
  r1.initialize("r1", resolved, top.get(), VelkDeclaredSignal, nullptr);
  r2.initialize("r2", resolved, top.get(), VelkDeclaredSignal, nullptr);
  Velk__s2 d1(nullptr, &r1, nullptr), d2(nullptr, &r2, nullptr);
  d1.__f5();
  d2.__f5();
  pkg.failures = 1;
  EXPECT_THROW(VelkSimulation::runAll(), std::runtime_error);
  EXPECT_EQ(VelkSimulation::runAll(), VelkStopReason::Quiet);
  EXPECT_EQ(r1.value()[0], 2);
  EXPECT_EQ(r2.value()[0], 2);
}

TEST_F(KernelTest, StopReportThenModelErrorInACycleNextRunFinishesTheCycleThenStops) {
  Velk__s1 a;
  a.initialize("a", VelkStandardPkg::Bit, top.get(), VelkDeclaredSignal, nullptr);
  Velk__s2* d = nullptr;
  LambdaProcess stim(top.get(), ":1 stim", [&](LambdaProcess& self) {  // a: '1' at 5 ns, '0' at 10 ns
    driverOf(d, &self, a)->value()[0] = 1;
    d->__f24(0, 1, 5 * ns);
    d->value()[0] = 0;
    d->__f12(0, 1, 10 * ns);
  }, false);
  LambdaProcess reporter(top.get(), ":2 reporter", [&](LambdaProcess&) {
    if (a.__f2() && VelkSimulation::now() == 5 * ns) globalKernel->report("stop here", 9, 3);
  });
  bool thrown = false;
  LambdaProcess faulty(top.get(), ":3 faulty", [&](LambdaProcess&) {
    if (a.__f2() && !thrown) {
      thrown = true;
      throw std::runtime_error("model fault");
    }
  });
  std::vector<std::string> seen;
  LambdaProcess after(top.get(), ":4 after", [&](LambdaProcess&) {
    if (a.__f2()) seen.push_back(eventAt(a));
  });
  for (LambdaProcess* p : {&stim, &reporter, &faulty, &after}) {
    if (p != &stim) a.__f4(&p->wait);
    globalDesign->addProcess(p, 255);
  }
  EXPECT_THROW(VelkSimulation::runAll(), std::runtime_error);
  EXPECT_EQ(VelkSimulation::runAll(), VelkStopReason::Stopped);
  EXPECT_EQ(seen, (std::vector<std::string>{"a 5 delta 0"}));
  EXPECT_EQ(VelkSimulation::now(), 5 * ns);
  // The stop is used up by the run it stopped.
  EXPECT_EQ(VelkSimulation::runAll(), VelkStopReason::Quiet);
  EXPECT_EQ(seen, (std::vector<std::string>{"a 5 delta 0", "a 10 delta 0"}));
}

TEST_F(KernelTest, InertialCallAfterItsTransactionWasAppliedDoesNothing) {
  Velk__s1 s, tick;
  s.initialize("a", VelkStandardPkg::Bit, top.get(), VelkDeclaredSignal, nullptr);
  tick.initialize("t", VelkStandardPkg::Bit, top.get(), VelkDeclaredSignal, nullptr);
  Velk__s2* d = nullptr;
  Velk__s2* t = nullptr;
  LambdaProcess p(top.get(), ":1 p", [&](LambdaProcess& self) {
    if (!d) {  // first activation: a <= '1' (applied in the next cycle); tick at 10 ns
      d = new Velk__s2(&self, &s, nullptr);
      d->__f5();
      t = new Velk__s2(&self, &tick, nullptr);
      t->__f5();
      d->value()[0] = 1;
      d->__f24(0, 1, 0);
      t->value()[0] = 1;
      t->__f24(0, 1, 10 * ns);
      return;
    }
    d->__f17(5 * ns, 5 * ns);  // the waveform of a is empty now
  });
  tick.__f4(&p.wait);
  globalDesign->addProcess(&p, 255);
  Monitor m(top.get(), s);
  VelkSimulation::runAll();
  EXPECT_EQ(p.runs, 2);
  EXPECT_EQ(m.events, (std::vector<std::pair<long long, int>>{{0, 1}}));
}

}  // namespace
