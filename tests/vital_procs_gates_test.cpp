// The concurrent AND, OR, NAND, NOR, XOR and XNOR gates with scalar inputs, bound by an owner process
// to real signals: the zero-delay loop's values, the timed loop's delays, glitches, the resume
// states, rebinding, and inputs and outputs that are elements of wider signals.
#include "vital_procs_test.h"

namespace {

using namespace vproc;

// n is one nanosecond, so delays and event times read as multiples of it.
constexpr long long n = ns;

// A gate of G bound to q and scalar inputs at element 0, every input sensitive on the owner.
template <class G>
Owner<G>& gate(Rig& r, Velk__s1& q, const std::vector<Velk__s1*>& in, const std::vector<std::string>& tpd,
               const std::string& map) {
  // No input list is passed here; the loop below makes each input sensitive on the owner instead.
  Owner<G>& o = r.own<G>(q, {});
  for (Velk__s1* s : in) o.sensitive(*s);
  // Zero-initialised, so any slot past tpd's size is null. tpd holds one delay per input, at most
  // four.
  const char* t[4] = {};
  for (size_t k = 0; k < tpd.size(); ++k) t[k] = r.keep(tpd[k]);
  const char* m = r.keep(map);
  // The object's members pick the set overload: a d_signal member means four inputs, a c_signal
  // member three, otherwise two. in must hold as many inputs as the chosen branch reads.
  if constexpr (requires { o.obj.d_signal; })
    o.obj.set(&o, &q, 0, 0, &o.driver, in[0], 0, 0, in[1], 0, 0, in[2], 0, 0, in[3], 0, 0, t[0], t[1], t[2], t[3], m);
  else if constexpr (requires { o.obj.c_signal; })
    o.obj.set(&o, &q, 0, 0, &o.driver, in[0], 0, 0, in[1], 0, 0, in[2], 0, 0, t[0], t[1], t[2], m);
  else
    o.obj.set(&o, &q, 0, 0, &o.driver, in[0], 0, 0, in[1], 0, 0, t[0], t[1], m);
  return o;
}

// Creates one scalar per literal, named a to d, so initial may have at most four characters.
std::vector<Velk__s1*> inputs(Rig& r, const std::string& initial) {
  static const char* names[] = {"a", "b", "c", "d"};
  std::vector<Velk__s1*> in;
  for (size_t k = 0; k < initial.size(); ++k) in.push_back(&r.scalar(names[k], initial[k]));
  return in;
}

// With every delay zero: the inputs take the steps at 10, 20, ... ns; q after each step.
template <class G>
std::string zeroDelayValues(const std::vector<std::string>& steps, const std::string& map) {
  Rig r;
  // Every step has one literal per input, so the first step's length fixes the input count.
  const size_t width = steps[0].size();
  std::vector<Velk__s1*> in = inputs(r, std::string(width, 'U'));
  Velk__s1& q = r.scalar("q");
  // One kZero01 per input keeps every delay zero, which selects the zero-delay loop.
  Owner<G>& o = gate<G>(r, q, in, std::vector<std::string>(width, kZero01), map);
  for (size_t k = 0; k < width; ++k) {
    Wave w;
    // Input k takes the k-th character of each step at (s + 1) * 10 ns. With "X0" as step index 4,
    // a goes to X and b goes to 0 at 50 ns.
    for (size_t s = 0; s < steps.size(); ++s)
      w.emplace_back(10 * n * static_cast<long long>(s + 1), steps[s].substr(k, 1));
    r.drive(*in[k], w);
  }
  r.watch(q);
  std::string out;
  for (size_t s = 0; s < steps.size(); ++s) {
    r.run(10 * n * static_cast<long long>(s + 1));
    out += Rig::value(q);
  }
  // Every recorded event of q must fall on a multiple of 10 ns, that is, in the same time step as
  // the input change that caused it.
  for (const auto& [at, value] : r.trace(q)) EXPECT_EQ(at % (10 * n), 0) << "zero delay: q changes with its inputs";
  EXPECT_EQ(o.obj.resumeState, 1);
  // The first recorded activation is skipped; each later one must resume in state 1.
  for (int rs : std::vector<int>(o.resumeStates.begin() + 1, o.resumeStates.end())) EXPECT_EQ(rs, 1);
  return out;
}

TEST(VitalProcGates, ZeroDelayLoopValues) {
  // AND2 gives 0 for X0 because a 0 decides the result, X for X1, and 0 for HL because H and L
  // read as 1 and 0. XOR2 gives X for both X steps and 1 for HL.
  const std::vector<std::string> two = {"00", "01", "10", "11", "X0", "X1", "HL"};
  const std::vector<std::string> three = {"000", "110", "111", "011", "X10", "X01"};
  // OR4 gives 1 for X100, where a single 1 decides the result, but X for X000. AND4 gives 0 for
  // both of those steps.
  const std::vector<std::string> four = {"0000", "1101", "1111", "0111", "X100", "X000"};
  struct Case {
    const char* name;
    std::string (*run)(const std::vector<std::string>&, const std::string&);
    const std::vector<std::string>& steps;
    std::string map;
    std::string expected;
  };
  const Case cases[] = {
      {"AND2", zeroDelayValues<P::F6A>, two, kMap, "00010X0"},
      {"AND2, inverting map", zeroDelayValues<P::F6A>, two, kInvertingMap, "11101X1"},
      {"OR2", zeroDelayValues<P::F6Q>, two, kMap, "0111X11"},
      {"NAND2", zeroDelayValues<P::F7k>, two, kMap, "11101X1"},
      {"NOR2", zeroDelayValues<P::F7B>, two, kMap, "1000X00"},
      {"XOR2", zeroDelayValues<P::F75>, two, kMap, "0110XX1"},
      {"XNOR2", zeroDelayValues<P::F7R>, two, kMap, "1001XX0"},
      {"AND3", zeroDelayValues<P::F8a>, three, kMap, "001000"},
      {"OR3", zeroDelayValues<P::F8v>, three, kMap, "011111"},
      {"NAND3", zeroDelayValues<P::F98>, three, kMap, "110111"},
      {"NOR3", zeroDelayValues<P::F9t>, three, kMap, "100000"},
      {"XOR3", zeroDelayValues<P::F8P>, three, kMap, "0010XX"},
      {"XNOR3", zeroDelayValues<P::F9M>, three, kMap, "1101XX"},
      {"AND4", zeroDelayValues<P::Faa>, four, kMap, "001000"},
      {"OR4", zeroDelayValues<P::Faz>, four, kMap, "01111X"},
      {"NAND4", zeroDelayValues<P::Fbk>, four, kMap, "110111"},
      {"NOR4", zeroDelayValues<P::FbJ>, four, kMap, "10000X"},
      {"XOR4", zeroDelayValues<P::FaX>, four, kMap, "0101XX"},
      {"XNOR4", zeroDelayValues<P::Fc7>, four, kMap, "1010XX"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.run(c.steps, c.map), c.expected) << c.name;
}

// Describes one timed gate run. tpd and waves are indexed like initial's characters, one entry per
// input, and an empty wave leaves that input at its initial literal.
struct Timed {
  std::string initial;           // the inputs' initial literals
  std::vector<std::string> tpd;  // one delay per input
  std::vector<Wave> waves;       // per input
  std::string map = kMap;
};

// The timed loop: q's events until 50 ns; every activation after the first resumes in state 2.
template <class G>
Trace timedTrace(const Timed& t) {
  Rig r;
  std::vector<Velk__s1*> in = inputs(r, t.initial);
  Velk__s1& q = r.scalar("q");
  Owner<G>& o = gate<G>(r, q, in, t.tpd, t.map);
  for (size_t k = 0; k < t.waves.size(); ++k)
    if (!t.waves[k].empty()) r.drive(*in[k], t.waves[k]);
  r.watch(q);
  r.run(50 * n);
  // At least one non-zero delay puts the object in the timed loop, so it ends in state 2, and so
  // does every activation after the first.
  EXPECT_EQ(o.obj.resumeState, 2);
  for (size_t k = 1; k < o.resumeStates.size(); ++k) EXPECT_EQ(o.resumeStates[k], 2);
  for (int ret : o.returns) EXPECT_EQ(ret, 1);
  EXPECT_TRUE(r.messages.all.empty());
  return r.trace(q);
}

TEST(VitalProcGates, TimedLoopDelays) {
  // a23 gives tr01 2 ns and tr10 3 ns, b11 gives 1 ns each way, and five gives 5 ns each way. AND2
  // with b at 1 and a starting at 0 reaches 0 after a's tr10, at 3 ns.
  const std::string a23 = d01(2 * n, 3 * n), b11 = d01(1 * n, 1 * n), five = d01(5 * n, 5 * n);
  const Wave rise10{{10 * n, "1"}}, pulse{{10 * n, "1"}, {20 * n, "0"}};
  struct Case {
    const char* name;
    Trace (*run)(const Timed&);
    Timed timed;
    Trace expected;
  };
  // In the last case, a rises at 10 ns and falls at 12 ns over 5 ns paths. The 1 due at 15 ns is
  // preempted by the 0 due at 17 ns, so q shows X at 15 ns and then 0 at 17 ns.
  const Case cases[] = {
      {"AND2: a rising takes a's tr01, falling its tr10",
       timedTrace<P::F6A>,
       {"01", {a23, b11}, {pulse, {}}},
       {{3 * n, "0"}, {12 * n, "1"}, {23 * n, "0"}}},
      {"AND2: the result map applies to the scheduled value",
       timedTrace<P::F6A>,
       {"01", {a23, b11}, {pulse, {}}, kInvertingMap},
       {{3 * n, "1"}, {12 * n, "0"}, {23 * n, "1"}}},
      {"NAND2: inverted paths, a rising makes q fall after tr10",
       timedTrace<P::F7k>,
       {"01", {a23, b11}, {pulse, {}}},
       {{2 * n, "1"}, {13 * n, "0"}, {22 * n, "1"}}},
      {"XOR2, b high: q falls through a's inverted path",
       timedTrace<P::F75>,
       {"01", {a23, b11}, {rise10, {}}},
       {{2 * n, "1"}, {13 * n, "0"}}},
      {"XOR2, b low: q rises through a's buffered path",
       timedTrace<P::F75>,
       {"00", {a23, b11}, {rise10, {}}},
       {{3 * n, "0"}, {12 * n, "1"}}},
      {"XNOR2, b high: q rises after a's tr01",
       timedTrace<P::F7R>,
       {"01", {a23, b11}, {rise10, {}}},
       {{3 * n, "0"}, {12 * n, "1"}}},
      {"AND3: one non-zero delay selects the timed loop",
       timedTrace<P::F8a>,
       {"110", {kZero01, kZero01, b11}, {{}, {}, rise10}},
       {{1 * n, "0"}, {11 * n, "1"}}},
      {"NOR4: an event on the fourth input alone wakes the gate",
       timedTrace<P::FbJ>,
       {"0000", {d01(n, 2 * n), d01(n, 2 * n), d01(n, 2 * n), d01(n, 2 * n)}, {{}, {}, {}, rise10}},
       {{1 * n, "1"}, {12 * n, "0"}}},
      {"AND2: a pulse shorter than the path gives X at the preempted time, then the value",
       timedTrace<P::F6A>,
       {"01", {five, five}, {{{10 * n, "1"}, {12 * n, "0"}}, {}}},
       {{5 * n, "0"}, {15 * n, "X"}, {17 * n, "0"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.run(c.timed), c.expected) << c.name;
}

TEST(VitalProcGates, RebindingKeepsTheLoopAndFollowsTheNewActuals) {
  Rig r;
  std::vector<Velk__s1*> in = inputs(r, "00");
  // c and d become the inputs, and q2 the target, once the object is rebound.
  Velk__s1 &q = r.scalar("q"), &q2 = r.scalar("q2"), &c = r.scalar("c", '0'), &d = r.scalar("d", '0');
  Owner<P::F6A>& o = gate<P::F6A>(r, q, in, {kZero01, kZero01}, kMap);
  // q2 gets its own driver on the same owner, and the rebound object schedules through that
  // driver.
  Velk__s2& d2 = o.driverOf(q2);
  // These are non-zero delays for the rebound object, yet the expectations show q2 still changing
  // at once.
  const char* slow = r.keep(d01(5 * n, 5 * n));
  // afterRun runs after each activation. Only the one at 15 ns rebinds, after q has already fallen
  // to 0 there, and it keeps the result map of the first binding.
  o.afterRun = [&](Owner<P::F6A>& self) {
    if (*globalKernel->getSimCurrentTime() != 15 * n) return;
    self.obj.set(&self, &q2, 0, 0, &d2, &c, 0, 0, &d, 0, 0, slow, slow, self.obj.resultmap);
    // c and d join the owner's sensitivity so that their events reach the rebound object.
    self.sensitive(c);
    self.sensitive(d);
  };
  // a rises again at 25 ns, after the rebinding, and q stays 0 because the object no longer reads
  // a or drives q.
  r.drive(*in[0], {{10 * n, "1"}, {15 * n, "0"}, {25 * n, "1"}});
  r.drive(*in[1], {{10 * n, "1"}});
  r.drive(c, {{20 * n, "1"}});
  r.drive(d, {{20 * n, "1"}, {30 * n, "0"}});
  r.watch(q);
  r.watch(q2);
  r.run(50 * n);
  EXPECT_EQ(r.trace(q), (Trace{{0, "0"}, {10 * n, "1"}, {15 * n, "0"}}));
  EXPECT_EQ(r.trace(q2), (Trace{{20 * n, "1"}, {30 * n, "0"}})) << "still the zero-delay loop, with the new inputs";
  // resumeState stays 1: rebinding with timed delays does not move the object into the timed loop.
  EXPECT_EQ(o.obj.resumeState, 1);
}

TEST(VitalProcGates, ElementsOfWiderSignals) {
  // a is element 2 of a three-element vector, q element 1 of another: the object reads a at its
  // byte offset, drives q's element alone and finds the wait through a's element.
  for (bool timed : {false, true}) {
    Rig r;
    // v's element 2 is its third literal. "001" at 10 ns makes a 1, and with b at 1, qv's element
    // 1 (its middle literal) becomes 1. "110" at 20 ns makes a 0 again.
    Velk__s1 &v = r.vector("v", "000"), &b = r.scalar("b", '1'), &qv = r.vector("qv", "UUU");
    Owner<P::F6A>& o = r.own<P::F6A>(qv, {&v, &b});
    const char* tpd = r.keep(timed ? d01(n, n) : kZero01);
    // qv is bound at element 1 (range 1 to 1) and v at element 2 (range 2 to 2); b is a scalar at
    // element 0.
    o.obj.set(&o, &qv, 1, 1, &o.driver, &v, 2, 2, &b, 0, 0, tpd, tpd, r.keep(kMap));
    r.drive(v, {{10 * n, "001"}, {20 * n, "110"}});
    r.watch(qv);
    r.run(50 * n);
    // With 1 ns each way, the timed run shifts every event by 1 ns. Its first event, at 1 ns,
    // comes from the evaluation at time 0, and qv's other elements stay U throughout.
    const Trace expected = timed ? Trace{{1 * n, "U0U"}, {11 * n, "U1U"}, {21 * n, "U0U"}}
                                 : Trace{{0, "U0U"}, {10 * n, "U1U"}, {20 * n, "U0U"}};
    EXPECT_EQ(r.trace(qv), expected) << (timed ? "timed" : "zero delay");
  }
}

}  // namespace
