// The concurrent AND, OR, NAND, NOR, XOR and XNOR over a vector input, bound by an owner process to
// real signals: the zero-delay values, delays taken by position, one-element and empty inputs, and
// delay arrays shorter than the input.
#include "vital_procs_test.h"

namespace {

using namespace vproc;

constexpr long long n = ns;

struct VectorRun {
  Trace trace;
  int resumeState;
  std::vector<std::string> messages;
};

struct VectorSetup {
  std::string initial;              // Data's literals, leftmost first
  int left, right, dir;             // Data's bounds
  std::vector<std::string> delays;  // tpd_data_q's elements, by position
  Wave wave;
  std::string map = kMap;
};

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += p;
  return out;
}

// G bound to q and Data (a whole vector signal); q's events until 50 ns.
template <class G>
VectorRun vectorGate(const VectorSetup& s) {
  Rig r;
  Velk__s1& q = r.scalar("q");
  // An empty Data still needs a signal to be bound to: one element outside the actual's range.
  Velk__s1& data = r.vector("data", s.initial.empty() ? std::string("0") : s.initial);
  Owner<G>& o = r.own<G>(q, {&data});
  const int count = static_cast<int>(s.delays.size());
  o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, r.bounds(s.left, s.right, s.dir), r.keep(joined(s.delays)),
            r.bounds(0, count - 1, Velk::To), r.keep(s.map));
  if (!s.wave.empty()) r.drive(data, s.wave);
  r.watch(q);
  r.run(50 * n);
  return {r.trace(q), o.obj.resumeState, r.messages.texts()};
}

TEST(VitalProcVectorGates, ZeroDelayValues) {
  const std::vector<std::string> zero3(3, kZero01);
  const Wave steps{{10 * n, "111"}, {20 * n, "101"}, {30 * n, "X11"}, {40 * n, "000"}};
  struct Case {
    const char* name;
    VectorRun (*run)(const VectorSetup&);
    VectorSetup setup;
    Trace expected;
  };
  const Case cases[] = {
      {"AND",
       vectorGate<P::F1J>,
       {"000", 2, 0, -1, zero3, steps},
       {{0, "0"}, {10 * n, "1"}, {20 * n, "0"}, {30 * n, "X"}, {40 * n, "0"}}},
      {"OR", vectorGate<P::F1V>, {"000", 2, 0, -1, zero3, steps}, {{0, "0"}, {10 * n, "1"}, {40 * n, "0"}}},
      {"NAND",
       vectorGate<P::F2h>,
       {"000", 2, 0, -1, zero3, steps},
       {{0, "1"}, {10 * n, "0"}, {20 * n, "1"}, {30 * n, "X"}, {40 * n, "1"}}},
      {"NOR", vectorGate<P::F2u>, {"000", 2, 0, -1, zero3, steps}, {{0, "1"}, {10 * n, "0"}, {40 * n, "1"}}},
      {"XOR",
       vectorGate<P::F26>,
       {"000", 2, 0, -1, zero3, steps},
       {{0, "0"}, {10 * n, "1"}, {20 * n, "0"}, {30 * n, "X"}, {40 * n, "0"}}},
      {"XNOR, inverting map",
       vectorGate<P::F2F>,
       {"000", 2, 0, -1, zero3, steps, kInvertingMap},
       {{0, "0"}, {10 * n, "1"}, {20 * n, "0"}, {30 * n, "X"}, {40 * n, "0"}}},
      {"AND of no element: 1", vectorGate<P::F1J>, {"", 0, -1, 1, {}, {}}, {{0, "1"}}},
      {"OR of no element: 0", vectorGate<P::F1V>, {"", 0, -1, 1, {}, {}}, {{0, "0"}}},
      {"NAND of no element: 0", vectorGate<P::F2h>, {"", 0, -1, 1, {}, {}}, {{0, "0"}}},
      {"NOR of no element: 1", vectorGate<P::F2u>, {"", 0, -1, 1, {}, {}}, {{0, "1"}}},
      {"XOR of no element: 0", vectorGate<P::F26>, {"", 0, -1, 1, {}, {}}, {{0, "0"}}},
      {"XNOR of no element: 1", vectorGate<P::F2F>, {"", 0, -1, 1, {}, {}}, {{0, "1"}}},
  };
  for (const Case& c : cases) {
    const VectorRun run = c.run(c.setup);
    EXPECT_EQ(run.trace, c.expected) << c.name;
    EXPECT_EQ(run.resumeState, 1) << c.name;
    EXPECT_TRUE(run.messages.empty()) << c.name;
  }
}

TEST(VitalProcVectorGates, TimedLoopTakesDelaysByPosition) {
  // Data(1) is paired with the first delay whatever the bounds: (2 ns, 3 ns); Data(0) with (1 ns, 1 ns).
  const std::vector<std::string> delays = {d01(2 * n, 3 * n), d01(n, n)};
  const Wave andSteps{{10 * n, "11"}, {20 * n, "01"}};
  struct Case {
    const char* name;
    VectorRun (*run)(const VectorSetup&);
    VectorSetup setup;
    Trace expected;
  };
  const Case cases[] = {
      {"AND, descending Data",
       vectorGate<P::F1J>,
       {"10", 1, 0, -1, delays, andSteps},
       {{1 * n, "0"}, {11 * n, "1"}, {23 * n, "0"}}},
      {"AND, ascending Data: the same by position",
       vectorGate<P::F1J>,
       {"10", 0, 1, 1, delays, andSteps},
       {{1 * n, "0"}, {11 * n, "1"}, {23 * n, "0"}}},
      {"AND: only the second delay non-zero still selects the timed loop",
       vectorGate<P::F1J>,
       {"10", 1, 0, -1, {kZero01, d01(n, n)}, andSteps},
       {{1 * n, "0"}, {11 * n, "1"}, {20 * n, "0"}}},
      {"NAND: inverted paths",
       vectorGate<P::F2h>,
       {"10", 1, 0, -1, delays, andSteps},
       {{1 * n, "1"}, {11 * n, "0"}, {22 * n, "1"}}},
      {"XOR of two: Data(1) rising with Data(0) high falls after its tr10",
       vectorGate<P::F26>,
       {"01", 1, 0, -1, delays, {{10 * n, "11"}}},
       {{2 * n, "1"}, {13 * n, "0"}}},
      {"XOR of one element: its buffered path",
       vectorGate<P::F26>,
       {"0", 0, 0, 1, {d01(2 * n, 3 * n)}, {{10 * n, "1"}}},
       {{3 * n, "0"}, {12 * n, "1"}}},
      {"XNOR of one element: its inverted path",
       vectorGate<P::F2F>,
       {"0", 0, 0, 1, {d01(2 * n, 3 * n)}, {{10 * n, "1"}}},
       {{2 * n, "1"}, {13 * n, "0"}}},
  };
  for (const Case& c : cases) {
    const VectorRun run = c.run(c.setup);
    EXPECT_EQ(run.trace, c.expected) << c.name;
    EXPECT_EQ(run.resumeState, 2) << c.name;
    EXPECT_TRUE(run.messages.empty()) << c.name;
  }
}

TEST(VitalProcVectorGates, ShortDelayArrayIsReportedAndNeverReadPast) {
  // Three elements, two delays: set() reports the mismatch; Data(0), which has no delay, takes 0 fs.
  const std::string mismatch = "Array lengths do not match: target has 3 elements, source has 2 (dimension 1)";
  const VectorRun timed = vectorGate<P::F1J>(
      {"111", 2, 0, -1, {d01(n, n), d01(n, n)}, {{10 * n, "110"}, {20 * n, "111"}, {30 * n, "011"}}});
  EXPECT_EQ(timed.messages, std::vector<std::string>{mismatch});
  EXPECT_EQ(timed.trace, (Trace{{1 * n, "1"}, {10 * n, "0"}, {20 * n, "1"}, {31 * n, "0"}}));
  EXPECT_EQ(timed.resumeState, 2);
  // The delays it has are zero: the zero-delay loop.
  const VectorRun zero = vectorGate<P::F26>({"000", 2, 0, -1, {kZero01}, {{10 * n, "100"}}});
  EXPECT_EQ(
      zero.messages,
      (std::vector<std::string>{"Array lengths do not match: target has 3 elements, source has 1 (dimension 1)"}));
  EXPECT_EQ(zero.trace, (Trace{{0, "0"}, {10 * n, "1"}}));
  EXPECT_EQ(zero.resumeState, 1);
}

// Bound in the timed loop to a two-element Data, then rebound at 15 ns to an empty one: the next
// activation reports the missing leftmost element instead of reading it, and keeps the schedule.
template <class G>
VectorRun rebindEmpty() {
  Rig r;
  Velk__s1 &q = r.scalar("q"), &data = r.vector("data", "00");
  Owner<G>& o = r.own<G>(q, {&data});
  const char* delays = r.keep(d01(n, n) + d01(n, n));
  const VelkConstraints* twoDelays = r.bounds(0, 1, Velk::To);
  o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, r.bounds(1, 0, -1), delays, twoDelays, r.keep(kMap));
  const VelkConstraints* empty = r.bounds(0, -1, Velk::To);
  o.afterRun = [&](Owner<G>& self) {
    if (*globalKernel->getSimCurrentTime() == 15 * n)
      self.obj.set(&self, &q, 0, 0, &self.driver, &data, 0, 0, empty, delays, twoDelays, self.obj.resultmap);
  };
  r.drive(data, {{10 * n, "11"}, {15 * n, "01"}, {20 * n, "00"}});
  r.watch(q);
  r.run(50 * n);
  return {r.trace(q), o.obj.resumeState, r.messages.texts()};
}

TEST(VitalProcVectorGates, RebindingAnEmptyDataReadsNothing) {
  const VectorRun a = rebindEmpty<P::F1J>();
  EXPECT_EQ(a.resumeState, 2);
  EXPECT_EQ(a.messages, std::vector<std::string>{"Index 0 is out of range (0 to -1)"});
  EXPECT_EQ(a.trace, (Trace{{1 * n, "0"}, {11 * n, "1"}, {16 * n, "0"}}));
  const VectorRun x = rebindEmpty<P::F26>();
  EXPECT_EQ(x.resumeState, 2);
  EXPECT_EQ(x.messages, std::vector<std::string>{"Index 1 is out of range (1 to 0)"});
  EXPECT_EQ(x.trace, (Trace{{1 * n, "0"}, {16 * n, "1"}}));
}

}  // namespace
