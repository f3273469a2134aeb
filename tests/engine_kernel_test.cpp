// The simulation cycle on hand-built hierarchies: driver waveform editing, events and signal
// attributes, waits and one-shot processes, concurrent assignments, resolution, port association,
// the delta limit, time overflow, delta numbering across runs, stops and model errors inside a
// cycle, and flat transient and scheduling memory.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim_internal.h"
#include "velk/velk.h"

namespace {

constexpr long long ns = 1000000;

struct Captured {
  std::vector<VelkMessage> messages;
  void install() {
    VelkMessages::setHook([this](const VelkMessage& m) { messages.push_back(m); }, false);
  }
  bool contains(const std::string& part) const {
    for (const auto& m : messages)
      if (m.text.find(part) != std::string::npos) return true;
    return false;
  }
};

class KernelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VelkDesign::initDesign();
    VelkSimulation::resetForTests();
    captured.install();
    top = std::make_unique<Velk__s6>(false, "top", "top", "a", "top.vhd:1", 1, 0);
    VelkSimulation::setRoot(nullptr);
  }
  void TearDown() override {
    VelkSimulation::resetForTests();
    VelkMessages::setHook(nullptr, true);
  }
  Captured captured;
  std::unique_ptr<Velk__s6> top;
};

// A process whose body is a lambda; it re-arms its wait unless told otherwise.
class LambdaProcess : public Velk__s7 {
 public:
  LambdaProcess(Velk__s6* parent, const char* label, std::function<void(LambdaProcess&)> body, bool rearm = true)
      : Velk__s7("test.vhd", label, parent), wait(this), body_(std::move(body)), rearm_(rearm) {}
  void execute() override {
    runs++;
    body_(*this);
    if (rearm_) wait.setStatus(true);
  }
  VelkWaitInfo wait;
  int runs = 0;

 private:
  std::function<void(LambdaProcess&)> body_;
  bool rearm_;
};

// Records (time, value byte) of every event of a signal.
struct Monitor {
  std::vector<std::pair<long long, int>> events;
  std::unique_ptr<LambdaProcess> process;
  Monitor(Velk__s6* parent, Velk__s1& s) {
    process = std::make_unique<LambdaProcess>(parent, ":99 monitor", [this, &s](LambdaProcess&) {
      if (s.__f2()) events.emplace_back(*globalKernel->getSimCurrentTime(), s.value()[0]);
    });
    s.__f4(&process->wait);
    globalDesign->addProcess(process.get(), 255);
  }
};

// One scheduling call of a scripted driver.
struct Op {
  long long at;  // simulation time of the call
  char kind;     // 't' __f24, 'i' __f24 then __f17(delay, reject), 'a' __f12
  int value;
  long long delay;
  long long reject = 0;
};

// Runs the ops on one driver of a BIT signal at their times (a private tick signal wakes the script).
std::vector<std::pair<long long, int>> runScript(Velk__s6* top, const std::vector<Op>& ops) {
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
  VelkSimulation::runAll();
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

// A resolution function of a test package: the larger position wins.
struct WiredMax : Velk__s6 {
  WiredMax() : Velk__s6(false, "wired", "wired", nullptr, nullptr, 2, 0) {}
  int resolve(const char* s, const VelkConstraints* b) {
    calls++;
    int r = 0;
    for (int i = 0; i < b->length(); ++i) r = std::max(r, static_cast<int>(s[i]));
    return r;
  }
  int calls = 0;
};

TEST_F(KernelTest, ResolvedNetCombinesEverySourceIncludingJoinedPorts) {
  static WiredMax pkg;
  static VelkArrayType argType("argv", "", VelkStdLogic::Std_ulogic, VelkStandardPkg::Natural);
  static VelkEnumType resolved("res", "", 0, 8, 1, VelkStdLogic::Std_ulogic, &argType, &WiredMax::resolve, &pkg);

  Velk__s1 net;
  net.initialize("n", &resolved, top.get(), VelkDeclaredSignal, nullptr);  // 'U'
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
  EXPECT_TRUE(captured.contains("delta cycle limit 50 reached at 0 fs"));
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

// Scheduling storage after a warm-up and after 10^7 value changes: the same.
void expectFlatScheduling(const std::function<void(long long)>& runTo, long long warmUp, long long end,
                          uint64_t changes) {
  runTo(warmUp);
  const size_t held = velk::internal::schedulingStorageBytes();
  runTo(end);
  EXPECT_GE(VelkSimulation::statistics().valueChanges, changes);
  EXPECT_EQ(velk::internal::schedulingStorageBytes(), held);
}

TEST_F(KernelTest, TransportLongerThanTheInputPeriodKeepsFlatWaveforms) {
  // clk <= not clk after 4 ns;  y <= transport clk after 10 ns
  Velk__s1 clk, y;
  clk.initialize("clk", VelkStandardPkg::Bit, top.get(), VelkDeclaredSignal, nullptr);
  y.initialize("y", VelkStandardPkg::Bit, top.get(), VelkDeclaredSignal, nullptr);
  Velk__s2 *dc = nullptr, *dy = nullptr;
  LambdaProcess osc(top.get(), ":1 osc", [&](LambdaProcess& self) {
    if (!dc) {
      dc = new Velk__s2(&self, &clk, nullptr);
      dc->__f5();
    }
    dc->value()[0] = clk.value()[0] ? 0 : 1;
    dc->__f24(0, 1, 4 * ns);
  });
  LambdaProcess delay(top.get(), ":2 delay", [&](LambdaProcess& self) {
    if (!dy) {
      dy = new Velk__s2(&self, &y, nullptr);
      dy->__f5();
    }
    dy->value()[0] = clk.value()[0];
    dy->__f24(0, 1, 10 * ns);
  });
  clk.__f4(&osc.wait);
  clk.__f4(&delay.wait);
  globalDesign->addProcess(&osc, 255);
  globalDesign->addProcess(&delay, 255);
  expectFlatScheduling([](long long t) { VelkSimulation::runUntil(t); }, 4000 * ns, 20004000 * ns, 10000000);
}

TEST_F(KernelTest, TransactionsAtTimeHighSupersededOverAndOverKeepAFlatQueue) {
  // Each activation: s <= not s after 1 ns, then a waveform element at TIME'HIGH.
  Velk__s1 s;
  s.initialize("s", VelkStandardPkg::Bit, top.get(), VelkDeclaredSignal, nullptr);
  Velk__s2* d = nullptr;
  LambdaProcess p(top.get(), ":1 p", [&](LambdaProcess& self) {
    if (!d) {
      d = new Velk__s2(&self, &s, nullptr);
      d->__f5();
    }
    d->value()[0] = s.value()[0] ? 0 : 1;
    d->__f24(0, 1, 1 * ns);
    d->__f12(0, 1, VelkTime::High - VelkSimulation::now());
  });
  s.__f4(&p.wait);
  globalDesign->addProcess(&p, 255);
  expectFlatScheduling([](long long t) { VelkSimulation::runUntil(t); }, 1000 * ns, 10001000 * ns, 10000000);
}

}  // namespace
