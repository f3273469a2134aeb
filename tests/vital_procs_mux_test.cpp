// The concurrent multiplexers, bound by an owner process to real signals: selection with metavalues
// in the zero-delay loop, the select's two paths in the timed loop, data vectors of any direction and
// length, and delay arrays shorter than their input.
#include "vital_procs_test.h"

namespace {

using namespace vproc;

constexpr long long n = ns;

// VitalMUX2 with d1, d0, dsel taking the steps at 10, 20, ... ns (zero delays): q after each.
std::string mux2Values(const std::vector<std::string>& steps) {
  Rig r;
  Velk__s1 &d1 = r.scalar("d1"), &d0 = r.scalar("d0"), &dsel = r.scalar("dsel"), &q = r.scalar("q");
  Owner<P::Fg9>& o = r.own<P::Fg9>(q, {&d1, &d0, &dsel});
  const char* zero = r.keep(kZero01);
  o.obj.set(&o, &q, 0, 0, &o.driver, &d1, 0, 0, &d0, 0, 0, &dsel, 0, 0, zero, zero, zero, r.keep(kMap));
  Velk__s1* in[] = {&d1, &d0, &dsel};
  for (int k = 0; k < 3; ++k) {
    Wave w;
    for (size_t s = 0; s < steps.size(); ++s)
      w.emplace_back(10 * n * static_cast<long long>(s + 1), steps[s].substr(k, 1));
    r.drive(*in[k], w);
  }
  std::string out;
  for (size_t s = 0; s < steps.size(); ++s) {
    r.run(10 * n * static_cast<long long>(s + 1));
    out += Rig::value(q);
  }
  EXPECT_EQ(o.obj.resumeState, 1);
  return out;
}

TEST(VitalProcMux, Mux2SelectionWithMetavalues) {
  // (d1, d0, dsel): d0 on 0, d1 on 1, their common value on an unknown select, else X.
  EXPECT_EQ(mux2Values({"100", "101", "11X", "10X", "01H", "01L", "00Z"}), "011X010");
}

TEST(VitalProcMux, Mux2TimedSelectPaths) {
  // Only the select's delay is non-zero: a rising select gives d1 after tr01, a falling one d0 after tr10.
  Rig r;
  Velk__s1 &d1 = r.scalar("d1", '1'), &d0 = r.scalar("d0", '0'), &dsel = r.scalar("dsel", '0'), &q = r.scalar("q");
  Owner<P::Fg9>& o = r.own<P::Fg9>(q, {&d1, &d0, &dsel});
  const char* zero = r.keep(kZero01);
  o.obj.set(&o, &q, 0, 0, &o.driver, &d1, 0, 0, &d0, 0, 0, &dsel, 0, 0, zero, zero, r.keep(d01(2 * n, 3 * n)),
            r.keep(kMap));
  r.drive(dsel, {{10 * n, "1"}, {20 * n, "0"}});
  r.watch(q);
  r.run(50 * n);
  EXPECT_EQ(r.trace(q), (Trace{{3 * n, "0"}, {12 * n, "1"}, {23 * n, "0"}}));
  EXPECT_EQ(o.obj.resumeState, 2);
}

TEST(VitalProcMux, Mux2TimedPathsWorkedOutByHand) {
  // d1 (2 ns, 3 ns), d0 (5 ns, 7 ns), dsel without delay; d1 = d0 = '0' and dsel '1' at first.
  //  0 ns: d1_schd (3, HIGH), d0_schd (7, HIGH), dsel_bschd (HIGH, 0), NOT dsel_ischd (0, HIGH):
  //        q's inp0 = max(min(3, HIGH), min(7, 0)) = 3: '0' at 3 ns.
  // 10 ns: d1 rises, d1_schd (HIGH, 12): inp1 = min(max(12, 0), max(HIGH, HIGH)) = 12: '1' at 12 ns.
  // 20 ns: dsel falls, dsel_bschd (20, HIGH), NOT dsel_ischd (HIGH, 20): q takes d0 '0' at
  //        max(min(HIGH, 20), min(7, HIGH)) = 20 ns.
  // 30 ns: d0 rises, d0_schd (HIGH, 35): inp1 = min(max(12, HIGH), max(35, 20)) = 35: '1' at 35 ns.
  // 40 ns: dsel rises, d1 is '1' too: no change (no glitch: Glch0 is NOW).
  // 50 ns: d1 falls, d1_schd (53, HIGH): inp0 = max(min(53, HIGH), min(HIGH, 40)) = 53: '0' at 53 ns.
  Rig r;
  Velk__s1 &d1 = r.scalar("d1", '0'), &d0 = r.scalar("d0", '0'), &dsel = r.scalar("dsel", '1'), &q = r.scalar("q");
  Owner<P::Fg9>& o = r.own<P::Fg9>(q, {&d1, &d0, &dsel});
  o.obj.set(&o, &q, 0, 0, &o.driver, &d1, 0, 0, &d0, 0, 0, &dsel, 0, 0, r.keep(d01(2 * n, 3 * n)),
            r.keep(d01(5 * n, 7 * n)), r.keep(kZero01), r.keep(kMap));
  r.drive(d1, {{10 * n, "1"}, {50 * n, "0"}});
  r.drive(d0, {{30 * n, "1"}});
  r.drive(dsel, {{20 * n, "0"}, {40 * n, "1"}});
  r.watch(q);
  r.run(100 * n);
  EXPECT_EQ(r.trace(q), (Trace{{3 * n, "0"}, {12 * n, "1"}, {20 * n, "0"}, {35 * n, "1"}, {53 * n, "0"}}));
  EXPECT_EQ(o.obj.resumeState, 2);
  EXPECT_TRUE(r.messages.all.empty());
}

struct VectorMux {
  std::string data, dsel;            // initial literals
  int dataLeft, dataRight, dataDir;  // VitalMUX: the actual bounds of data (dsel: (n - 1 downto 0))
  std::vector<std::string> dataDelays, dselDelays;
  std::vector<std::string> dselSteps;  // at 10, 20, ... ns
};

// Binds Fgq, FgF or FfQ to data, dsel and q with the setup's delays and the identity map.
template <class M>
Owner<M>& bindVectorMux(Rig& r, const VectorMux& s, Velk__s1& data, Velk__s1& dsel, Velk__s1& q) {
  Owner<M>& o = r.own<M>(q, {&data, &dsel});
  auto joined = [](const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += p;
    return out;
  };
  const char* dataDelays = r.keep(joined(s.dataDelays));
  const char* dselDelays = r.keep(joined(s.dselDelays));
  const VelkConstraints* dataDelayBounds = r.bounds(0, static_cast<int>(s.dataDelays.size()) - 1, Velk::To);
  const VelkConstraints* dselDelayBounds = r.bounds(0, static_cast<int>(s.dselDelays.size()) - 1, Velk::To);
  const char* map = r.keep(kMap);
  if constexpr (std::is_same_v<M, P::FfQ>) {
    const int selects = static_cast<int>(s.dsel.size());
    o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, r.bounds(s.dataLeft, s.dataRight, s.dataDir), &dsel, 0, 0,
              r.bounds(selects - 1, 0, Velk::Downto), dataDelays, dataDelayBounds, dselDelays, dselDelayBounds, map);
  } else {
    o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, &dsel, 0, 0, dataDelays, dataDelayBounds, dselDelays,
              dselDelayBounds, map);
  }
  return o;
}

// Fgq, FgF or FfQ on data and dsel vectors: q after each select step, and the messages.
template <class M>
std::pair<std::string, std::vector<std::string>> vectorMux(const VectorMux& s) {
  Rig r;
  Velk__s1 &data = r.vector("data", s.data), &dsel = r.vector("dsel", s.dsel.empty() ? "0" : s.dsel),
           &q = r.scalar("q");
  bindVectorMux<M>(r, s, data, dsel, q);
  Wave w;
  for (size_t k = 0; k < s.dselSteps.size(); ++k)
    w.emplace_back(10 * n * static_cast<long long>(k + 1), s.dselSteps[k]);
  if (!w.empty()) r.drive(dsel, w);
  std::string out = Rig::value(q);
  r.run(0);
  out = Rig::value(q);
  for (size_t k = 0; k < s.dselSteps.size(); ++k) {
    r.run(10 * n * static_cast<long long>(k + 1) + 5 * n);
    out += Rig::value(q);
  }
  return {out, r.messages.texts()};
}

// Fgq, FgF or FfQ in the timed loop with the select held: q's events while data takes the wave,
// and the messages.
template <class M>
std::pair<Trace, std::vector<std::string>> timedVectorMux(const VectorMux& s, const Wave& dataWave) {
  Rig r;
  Velk__s1 &data = r.vector("data", s.data), &dsel = r.vector("dsel", s.dsel), &q = r.scalar("q");
  Owner<M>& o = bindVectorMux<M>(r, s, data, dsel, q);
  r.drive(data, dataWave);
  r.watch(q);
  r.run(100 * n);
  EXPECT_EQ(o.obj.resumeState, 2);
  return {r.trace(q), r.messages.texts()};
}

TEST(VitalProcMux, VectorSelection) {
  const std::vector<std::string> zero2(2, kZero01), zero3(3, kZero01), zero4(4, kZero01), zero8(8, kZero01);
  struct Case {
    const char* name;
    std::pair<std::string, std::vector<std::string>> (*run)(const VectorMux&);
    VectorMux setup;
    std::string expected;  // at 0, then after each select step
  };
  const Case cases[] = {
      {"MUX4, zero delay: data(3..0) 0111",
       vectorMux<P::Fgq>,
       {"0111", "00", 3, 0, -1, zero4, zero2, {"01", "10", "11", "X0", "X1", "0X", "1X"}},
       "11101X1X"},
      {"MUX8, zero delay: data(7..0) 10010110",
       vectorMux<P::FgF>,
       {"10010110", "000", 7, 0, -1, zero8, zero3, {"001", "101", "111", "X11"}},
       "0101X"},
      // data(7..0) 1H0L1100 with metavalue selects: X00 gives Same(data(0), data(4)) = 0, H0L is
      // 100, U11 is X11 (Same(data(3), data(7)) = 1), 1X0 Same(data(6), data(4)) = X, 01Z is 01X
      // (Same(data(2), data(3)) = 1), W-Z is XXX.
      {"MUX8, zero delay: metavalue selects",
       vectorMux<P::FgF>,
       {"1H0L1100", "000", 7, 0, -1, zero8, zero3, {"X00", "H0L", "U11", "1X0", "01Z", "W-Z"}},
       "0001X1X"},
      // Sixteen elements, only data(8) and data(7) '1': a four-bit select, its leftmost bit first.
      {"MUX, zero delay: four select bits",
       vectorMux<P::FfQ>,
       {"0000000110000000", "0000", 15, 0, -1, std::vector<std::string>(16, kZero01), zero4,
        {"1000", "0111", "1001", "X000", "X001", "HLLL", "1X00"}},
       "0110X01X"},
      {"MUX, data (0 to 2) and a two-bit select: the missing position is X",
       vectorMux<P::FfQ>,
       {"110", "00", 0, 2, 1, zero3, zero2, {"01", "10", "11"}},
       "011X"},
      {"MUX, data (2 downto 0): the same by position",
       vectorMux<P::FfQ>,
       {"110", "00", 2, 0, -1, zero3, zero2, {"01", "10", "11"}},
       "011X"},
      {"MUX4, timed: the selected data(0) arrives after its tr01, the select without delay",
       vectorMux<P::Fgq>,
       {"0001", "00", 3, 0, -1, {kZero01, kZero01, kZero01, d01(2 * n, 3 * n)}, zero2, {"01", "00"}},
       "U01"},
  };
  for (const Case& c : cases) {
    const auto [values, messages] = c.run(c.setup);
    EXPECT_EQ(values, c.expected) << c.name;
    EXPECT_TRUE(messages.empty()) << c.name;
  }
}

TEST(VitalProcMux, TimedOutputTakesTheSelectedDataPathWorkedOutByHand) {
  // The select held with zero delays; data(k) has the delays (k + 1 ns, 11 + k ns). Every data
  // element starts at '0', rises at 20 ns and falls at 60 ns. With the select settled, the output
  // schedule is the selected element's (the select paths' inp0 and inp1 are 0 fs and TIME'HIGH),
  // so q goes to '0' at 11 + k ns (from 'U'), to '1' at 20 + k + 1 ns and to '0' at 60 + 11 + k ns.
  auto delays = [](int count) {  // by position: data(count - 1) first
    std::vector<std::string> out;
    for (int k = count - 1; k >= 0; --k) out.push_back(d01((k + 1) * n, (11 + k) * n));
    return out;
  };
  auto zeros = [](int count) { return std::vector<std::string>(static_cast<size_t>(count), kZero01); };
  auto expected = [](long long k) { return Trace{{(11 + k) * n, "0"}, {(21 + k) * n, "1"}, {(71 + k) * n, "0"}}; };
  auto wave = [](int count) {
    return Wave{{20 * n, std::string(static_cast<size_t>(count), '1')},
                {60 * n, std::string(static_cast<size_t>(count), '0')}};
  };
  struct Case {
    const char* name;
    std::pair<Trace, std::vector<std::string>> (*run)(const VectorMux&, const Wave&);
    VectorMux setup;
    Wave wave;
    Trace expected;
  };
  const std::string zero4(4, '0'), zero8(8, '0'), zero16(16, '0');
  const Case cases[] = {
      {"MUX4, select 10", timedVectorMux<P::Fgq>, {zero4, "10", 3, 0, -1, delays(4), zeros(2), {}}, wave(4),
       expected(2)},
      {"MUX4, select HL", timedVectorMux<P::Fgq>, {zero4, "HL", 3, 0, -1, delays(4), zeros(2), {}}, wave(4),
       expected(2)},
      {"MUX8, select 101", timedVectorMux<P::FgF>, {zero8, "101", 7, 0, -1, delays(8), zeros(3), {}}, wave(8),
       expected(5)},
      {"MUX8, select 010", timedVectorMux<P::FgF>, {zero8, "010", 7, 0, -1, delays(8), zeros(3), {}}, wave(8),
       expected(2)},
      {"MUX8, select 111", timedVectorMux<P::FgF>, {zero8, "111", 7, 0, -1, delays(8), zeros(3), {}}, wave(8),
       expected(7)},
      {"MUX, data (15 downto 0), select 1000: the upper half", timedVectorMux<P::FfQ>,
       {zero16, "1000", 15, 0, -1, delays(16), zeros(4), {}}, wave(16), expected(8)},
      {"MUX, data (15 downto 0), select 0111", timedVectorMux<P::FfQ>,
       {zero16, "0111", 15, 0, -1, delays(16), zeros(4), {}}, wave(16), expected(7)},
      {"MUX, data (0 to 7), select 011", timedVectorMux<P::FfQ>,
       {zero8, "011", 0, 7, 1, delays(8), zeros(3), {}}, wave(8), expected(3)},
  };
  for (const Case& c : cases) {
    const auto [trace, messages] = c.run(c.setup, c.wave);
    EXPECT_EQ(trace, c.expected) << c.name;
    EXPECT_TRUE(messages.empty()) << c.name;
  }
}

TEST(VitalProcMux, WideSelectTakesTheDelayOfTheSelectedData) {
  // VitalMUX over 16 data elements and a 4-bit select held at 1111: q shows data(15), whose delay
  // is 1 ns; every other element moves with it after 7 ns. q follows after 1 ns each time.
  Rig r;
  Velk__s1 &data = r.vector("data", std::string(16, '1')), &dsel = r.vector("dsel", "1111"), &q = r.scalar("q");
  Owner<P::FfQ>& o = r.own<P::FfQ>(q, {&data, &dsel});
  std::string dataDelays = d01(1 * n, 1 * n);
  for (int k = 1; k < 16; ++k) dataDelays += d01(7 * n, 7 * n);
  std::string dselDelays;
  for (int k = 0; k < 4; ++k) dselDelays += kZero01;
  o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, r.bounds(15, 0, Velk::Downto), &dsel, 0, 0,
            r.bounds(3, 0, Velk::Downto), r.keep(dataDelays), r.bounds(0, 15, Velk::To), r.keep(dselDelays),
            r.bounds(0, 3, Velk::To), r.keep(kMap));
  r.drive(data, {{20 * n, std::string(16, '0')}, {40 * n, std::string(16, '1')}});
  r.watch(q);
  r.run(60 * n);
  EXPECT_EQ(r.trace(q), (Trace{{1 * n, "1"}, {21 * n, "0"}, {41 * n, "1"}}));
  EXPECT_EQ(o.obj.resumeState, 2);
  EXPECT_TRUE(r.messages.all.empty());
}

TEST(VitalProcMux, ShortSelectDelayArrayIsReported) {
  // MUX4 with one select delay for two select elements: the missing one counts as 0 fs.
  const auto [values, messages] =
      vectorMux<P::Fgq>({"0111", "00", 3, 0, -1, std::vector<std::string>(4, kZero01), {kZero01}, {"11", "00"}});
  EXPECT_EQ(values, "101");
  EXPECT_EQ(messages,
            std::vector<std::string>{"Array lengths do not match: target has 2 elements, source has 1 (dimension 1)"});
}

}  // namespace
