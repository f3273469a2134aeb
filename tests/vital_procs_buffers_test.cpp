// The concurrent buffer, inverter, identity and enabled buffers and inverters, bound by an owner
// process to real signals: delays by edge, by (previous output, input) and through the three-state
// schedules, and the zero-delay loop's values.
#include "vital_procs_test.h"

namespace {

using namespace vproc;

// n is one nanosecond, so every time and delay below reads as a multiple of it; 50 * n is 50 ns.
constexpr long long n = ns;

// What one run of single or enabled yields: q's recorded events and the object's resumeState after
// the last activation. The cases expect 1 when every delay is zero and 2 when any delay is timed.
struct Outcome {
  Trace trace;
  int resumeState;
};

// VitalBUF, VitalINV or VitalIDENT on a with the given delay bytes and map; q's events until 50 ns.
template <class B>
Outcome single(char initial, const std::string& tpd, const std::string& map, const Wave& wave) {
  // Each call builds its own Rig, so no case sees another case's signals, events or messages.
  Rig r;
  Velk__s1 &a = r.scalar("a", initial), &q = r.scalar("q");
  // The owner process drives q and takes a as its input; o.driver is the driver the object
  // schedules q through.
  Owner<B>& o = r.own<B>(q, {&a});
  // Binds the object: q at element 0 (range 0 to 0) as target, the owner's driver, a at element 0
  // as input, then the delay bytes and the map, both passed through r.keep.
  o.obj.set(&o, &q, 0, 0, &o.driver, &a, 0, 0, r.keep(tpd), r.keep(map));
  // With no wave, a holds its initial value, so the trace shows only the evaluation at time 0, as
  // in the cases that start from Z or H.
  if (!wave.empty()) r.drive(a, wave);
  r.watch(q);
  // 50 ns lies past every case's last event, the latest being 31 ns.
  r.run(50 * n);
  // Any message recorded during the run fails the case.
  EXPECT_TRUE(r.messages.all.empty());
  return {r.trace(q), o.obj.resumeState};
}

TEST(VitalProcBuffers, DelayByEdgeAndByOutputPair) {
  // bufDelay acts as tr01 2 ns and tr10 3 ns: a rising at 10 ns gives 1 at 12 ns, and a falling at
  // 20 ns gives 0 at 23 ns. identDelay's six values act as tr01, tr10, tr0z, trz1, tr1z and trz0
  // of 1 to 6 ns. So 1Z at 10 ns lands at 15 ns, Z0 at 20 ns lands at 26 ns, and 0X at 30 ns takes
  // the smaller of tr01 and tr0z, which is 1 ns.
  const std::string bufDelay = d01(2 * n, 3 * n), identDelay = d01z(n, 2 * n, 3 * n, 4 * n, 5 * n, 6 * n);
  const Wave pulse{{10 * n, "1"}, {20 * n, "0"}};
  struct Case {
    const char* name;
    // run is single instantiated for each object type, so one table covers BUF, INV and IDENT.
    Outcome (*run)(char, const std::string&, const std::string&, const Wave&);
    char initial;
    // tpd and map are references, so each case must name a string that outlives the table: the
    // locals above or the shared k constants.
    const std::string& tpd;
    const std::string& map;
    Wave wave;
    Trace expected;
    int resumeState;
  };
  // Each timed case's first event comes from the evaluation at time 0. BUF with a at '0' reaches 0
  // after tr10, at 3 ns. INV reaches 1 after tr01, at 2 ns.
  const Case cases[] = {
      {"BUF: tr01 rising, tr10 falling",
       single<P::FcW>,
       '0',
       bufDelay,
       kMap,
       pulse,
       {{3 * n, "0"}, {12 * n, "1"}, {23 * n, "0"}},
       2},
      {"INV: tr10 when a rises, tr01 when it falls",
       single<P::Feh>,
       '0',
       bufDelay,
       kMap,
       pulse,
       {{2 * n, "1"}, {13 * n, "0"}, {22 * n, "1"}},
       2},
      {"BUF: an edge to X takes the smaller delay",
       single<P::FcW>,
       '0',
       bufDelay,
       kMap,
       {{10 * n, "X"}},
       {{3 * n, "0"}, {12 * n, "X"}},
       2},
      {"BUF, zero delay: H and L drive 1 and 0 at once",
       single<P::FcW>,
       'U',
       kZero01,
       kMap,
       {{10 * n, "H"}, {20 * n, "L"}},
       {{10 * n, "1"}, {20 * n, "0"}},
       1},
      {"INV, zero delay, inverting map",
       single<P::Feh>,
       'U',
       kZero01,
       kInvertingMap,
       {{10 * n, "1"}, {20 * n, "0"}},
       {{10 * n, "1"}, {20 * n, "0"}},
       1},
      {"IDENT: X1, then 1Z, Z0 and 0X",
       single<P::FdD>,
       '1',
       identDelay,
       kZMap,
       {{10 * n, "Z"}, {20 * n, "0"}, {30 * n, "W"}},
       {{1 * n, "1"}, {15 * n, "Z"}, {26 * n, "0"}, {31 * n, "X"}},
       2},
      {"IDENT: a first Z takes the smaller delay to Z", single<P::FdD>, 'Z', identDelay, kZMap, {}, {{3 * n, "Z"}}, 2},
      {"IDENT: H counts as 1", single<P::FdD>, 'H', identDelay, kZMap, {}, {{1 * n, "1"}}, 2},
      {"IDENT, zero delay",
       single<P::FdD>,
       'U',
       kZero01Z,
       kZMap,
       {{10 * n, "Z"}, {20 * n, "W"}},
       {{10 * n, "Z"}, {20 * n, "X"}},
       1},
  };
  // The name tags each failing expectation, so a mismatch points at its case.
  for (const Case& c : cases) {
    const Outcome run = c.run(c.initial, c.tpd, c.map, c.wave);
    EXPECT_EQ(run.trace, c.expected) << c.name;
    EXPECT_EQ(run.resumeState, c.resumeState) << c.name;
  }
}

// An enabled form with Data and Enable; q's events until 50 ns.
template <class E>
Outcome enabled(const std::string& initial, const std::string& tpdData, const std::string& tpdEnable,
                const std::vector<Wave>& waves) {
  Rig r;
  // initial holds two literals: Data's is first and Enable's is second.
  Velk__s1 &data = r.scalar("data", initial[0]), &enable = r.scalar("enable", initial[1]), &q = r.scalar("q");
  Owner<E>& o = r.own<E>(q, {&data, &enable});
  // This is the same binding as in single, with Enable placed after Data and its own delay string;
  // every enabled form here uses kZMap.
  o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, &enable, 0, 0, r.keep(tpdData), r.keep(tpdEnable), r.keep(kZMap));
  // waves[0] drives Data and waves[1] drives Enable; an empty wave leaves that input at its
  // initial value.
  if (!waves[0].empty()) r.drive(data, waves[0]);
  if (!waves[1].empty()) r.drive(enable, waves[1]);
  r.watch(q);
  r.run(50 * n);
  EXPECT_TRUE(r.messages.all.empty());
  return {r.trace(q), o.obj.resumeState};
}

TEST(VitalProcBuffers, EnabledFormsThreeStateDelays) {
  // enableDelays act as tr01 1, tr10 1, tr0z 2, trz1 3, tr1z 4 and trz0 5 ns. BUFIF1 enabled at 10
  // ns reaches 1 at 13 ns through trz1, then disabled at 20 ns reaches Z at 24 ns through tr1z.
  // BUFIF0 enabled at 10 ns reaches 0 at 15 ns through trz0.
  const std::string data11 = d01(n, n), enableDelays = d01z(n, n, 2 * n, 3 * n, 4 * n, 5 * n);
  const Wave rise10{{10 * n, "1"}}, fall10{{10 * n, "0"}};
  struct Case {
    const char* name;
    Outcome (*run)(const std::string&, const std::string&, const std::string&, const std::vector<Wave>&);
    std::string initial;  // Data, Enable
    const std::string& tpdData;
    const std::string& tpdEnable;
    std::vector<Wave> waves;
    Trace expected;
  };
  const Case cases[] = {
      {"BUFIF1 enabled: Z1 takes trz1, then 1Z tr1z",
       enabled<P::Fds>,
       "10",
       data11,
       enableDelays,
       {{}, {{10 * n, "1"}, {20 * n, "0"}}},
       {{4 * n, "Z"}, {13 * n, "1"}, {24 * n, "Z"}}},
      {"BUFIF0 enabled by a falling Enable: Z0 takes trz0",
       enabled<P::Fdb>,
       "01",
       data11,
       enableDelays,
       {{}, fall10},
       {{4 * n, "Z"}, {15 * n, "0"}}},
      {"INVIF1 enabled: the inverted data, Z1 after trz1",
       enabled<P::FeN>,
       "00",
       data11,
       enableDelays,
       {{}, rise10},
       {{4 * n, "Z"}, {13 * n, "1"}}},
      {"INVIF0 enabled: the inverted data, Z0 after trz0",
       enabled<P::Fey>,
       "11",
       data11,
       enableDelays,
       {{}, fall10},
       {{4 * n, "Z"}, {15 * n, "0"}}},
      {"BUFIF1 with only the enable delay non-zero: timed",
       enabled<P::Fds>,
       "10",
       kZero01,
       enableDelays,
       {{}, rise10},
       {{4 * n, "Z"}, {13 * n, "1"}}},
  };
  for (const Case& c : cases) {
    const Outcome run = c.run(c.initial, c.tpdData, c.tpdEnable, c.waves);
    EXPECT_EQ(run.trace, c.expected) << c.name;
    // Every enabled case has a non-zero delay, so all of them resume in state 2, including the
    // case whose data delay is zero.
    EXPECT_EQ(run.resumeState, 2) << c.name;
  }
}

// With both delays zero: (Data, Enable) take the steps at 10, 20, ... ns; q after each step.
template <class E>
std::string enabledValues(const std::vector<std::string>& steps) {
  Rig r;
  Velk__s1 &data = r.scalar("data"), &enable = r.scalar("enable"), &q = r.scalar("q");
  Owner<E>& o = r.own<E>(q, {&data, &enable});
  // Zero data and enable delays select the zero-delay loop, which the resumeState check of 1 below
  // confirms.
  o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, &enable, 0, 0, r.keep(kZero01), r.keep(kZero01Z), r.keep(kZMap));
  Wave d, e;
  // Step s, counted from 0, sets Data to its first character and Enable to its second at (s + 1) *
  // 10 ns. For example, "10" at index 2 drives Data to 1 and Enable to 0 at 30 ns.
  for (size_t s = 0; s < steps.size(); ++s) {
    d.emplace_back(10 * n * static_cast<long long>(s + 1), steps[s].substr(0, 1));
    e.emplace_back(10 * n * static_cast<long long>(s + 1), steps[s].substr(1, 1));
  }
  r.drive(data, d);
  r.drive(enable, e);
  std::string out;
  for (size_t s = 0; s < steps.size(); ++s) {
    // Reading q right at each step's own time works because zero delay makes q follow in the same
    // time step.
    r.run(10 * n * static_cast<long long>(s + 1));
    out += Rig::value(q);
  }
  EXPECT_EQ(o.obj.resumeState, 1);
  return out;
}

TEST(VitalProcBuffers, EnabledFormsZeroDelayValues) {
  // Each step is (Data, Enable). BUFIF1 gives 1 for 11, Z for 10, X for 1X, X for an enabled Z
  // data (Z1) and 1 for HH. BUFIF0 gives Z whenever Enable is high and passes Data when Enable is
  // 0.
  const std::vector<std::string> steps = {"11", "01", "10", "00", "1X", "Z1", "Z0", "1U", "HH"};
  EXPECT_EQ(enabledValues<P::Fds>(steps), "10ZZXXZU1");
  EXPECT_EQ(enabledValues<P::Fdb>(steps), "ZZ10XZXUZ");
  EXPECT_EQ(enabledValues<P::FeN>(steps), "01ZZXXZU0");
  EXPECT_EQ(enabledValues<P::Fey>(steps), "ZZ01XZXUZ");
}

}  // namespace
