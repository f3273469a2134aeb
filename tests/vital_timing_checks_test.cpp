// The timing checks on small simulations: setup/hold with its enables and internal delays,
// recovery/removal, period and pulse width, the vector setup/hold check, and InternalTimingCheck's
// classification on its own.
#include "vital_timing_test.h"

namespace {

using namespace vt;

using TD = Ieee_vital_timing::TimingData;
using CI = Ieee_vital_timing::CheckInfo;
constexpr long long n = ns;

// Builds the exact message text a violation is expected to produce. Kind and level are passed with
// their padding, so " SETUP " and " Low" give "TB/FF SETUP  Low VIOLATION ON D WITH RESPECT TO
// CLK;" followed by the Expected, Observed and At times. The "TB/FF" header matches the header
// every bench below passes to the checks.
std::string violationText(const std::string& kind, const std::string& level, const std::string& test,
                          const std::string& ref, long long expected, long long observed, long long at) {
  std::string s = "TB/FF" + kind + level + " VIOLATION ON " + test;
  // An empty reference name drops the whole " WITH RESPECT TO" clause. The "no reference name"
  // case relies on this.
  if (!ref.empty()) s += " WITH RESPECT TO " + ref;
  return s + ";\n  Expected := " + img(expected) + "; Observed := " + img(observed) + "; At : " + img(at);
}

// Inputs for one setup/hold run. The defaults are all limits and delays zero, every enable on, D
// starting at '0', and the reference named CLK. Each case changes only the fields it exercises,
// through the with() helper.
struct Limits {
  long long setupHigh = 0, setupLow = 0, holdHigh = 0, holdLow = 0, testDelay = 0, refDelay = 0;
  bool checkEnabled = true, xOn = true, msgOn = true;
  bool setupOnTest = true, setupOnRef = true, holdOnRef = true, holdOnTest = true;
  char testInitial = '0';
  std::string refName = "CLK";
};

struct Result {
  // Holds the time and returned value of each activation whose result is not sl('0'). Quiet runs
  // therefore compare equal to an empty list.
  Events violations;  // (time, Violation) for every call that returned other than '0'
  std::vector<std::string> messages;
  std::vector<char> record;
};

// Runs the scalar setup/hold check on D against rising edges ('/') of CLK.
Result runSetupHold(const Limits& l, const Events& d, const Events& clk, long long until = 50 * n) {
  // A fresh bench per run, so no messages or signals carry over between cases.
  Bench bench;
  Velk__s1& test = bench.signal("d", sl(l.testInitial));
  Velk__s1& ref = bench.signal("clk", sl('0'));
  // The check keeps its history in this byte record between activations. It starts as a copy of
  // F4q's initial record, so every run begins from the same first-call state.
  std::vector<char> record(TD::Size);
  std::memcpy(record.data(), pkg().F4q(), TD::Size);
  Result r;
  const Str header("TB/FF"), testName("D"), refName(l.refName);
  // The body runs on every activation of the process. It captures the record, the limits and the
  // result by reference. All of these live until bench.run returns inside this function.
  Proc& check = bench.process(":7 timing", [&](Proc& self) {
    // Preset before each call, so only a value the call leaves other than sl('0') is logged.
    char violation = 9;
    // The argument order is test signal, its name and TestDelay, then the reference, its name and
    // RefDelay. Next come setupHigh, setupLow, holdHigh and holdLow, the check enable, the edge,
    // the header, xOn and msgOn. The last four are the enables setupOnTest, setupOnRef, holdOnRef
    // and holdOnTest.
    pkg().FaV(&self, violation, record.data(), &test, 0, 0, testName.p(), testName.b(), l.testDelay, &ref, 0, 0,
              refName.p(), refName.b(), l.refDelay, l.setupHigh, l.setupLow, l.holdHigh, l.holdLow, l.checkEnabled,
              0 /* '/' */, header.p(), header.b(), l.xOn, l.msgOn, 2, l.setupOnTest, l.setupOnRef, l.holdOnRef,
              l.holdOnTest);
    if (violation != sl('0')) r.violations.emplace_back(*globalKernel->getSimCurrentTime(), violation);
  });
  // Sensitive to both signals: D changes drive the hold side and clock edges drive the setup side.
  bench.sensitive(check, test);
  bench.sensitive(check, ref);
  // An empty event list leaves the signal at its initial value. The first-call test passes both
  // lists empty and stops at 1 ns, so only the initial activation runs.
  if (!d.empty()) bench.waveform(test, d);
  if (!clk.empty()) bench.waveform(ref, clk);
  bench.run(until);
  r.messages = bench.texts();
  // Every message these runs produce is expected at severity 2, the value passed after msgOn.
  for (const VelkMessage& m : bench.messages) EXPECT_EQ(m.severity, 2);
  // Copied out after the run so tests can inspect the history the check left behind.
  r.record = record;
  return r;
}

// Clock rises at 10 ns. For example, D rising at 8 ns against a 3 ns setup gives an Observed of 10
// − 8 = 2 ns. The check returns 'X' at the edge, and the level is "High" because D is '1'.
TEST(VitalSetupHoldCheck, ScalarCases) {
  struct Case {
    const char* name;
    Limits limits;
    Events d, clk;
    Events violations;
    std::vector<std::string> messages;
  };
  // Base limits shared by the cases: a 3 ns setup or a 2 ns hold on both levels, with everything
  // else left at its default.
  Limits setup3;
  setup3.setupHigh = setup3.setupLow = 3 * n;
  Limits hold2;
  hold2.holdHigh = hold2.holdLow = 2 * n;
  // Takes the Limits by value and returns the changed copy. The setup3 and hold2 bases therefore
  // stay unchanged for later cases.
  auto with = [](Limits l, auto change) {
    change(l);
    return l;
  };
  // In the hold cases, D changing at 11 ns after this edge gives Observed 1 ns against 2 ns. The
  // level is " Low" because the value held across the edge was '0'. In "test delay kept a setup",
  // TestDelay shifts both times by 1 ns: Expected 3 + 1 = 4 ns, Observed 2 + 1 = 3 ns. In
  // "reference delay", Expected is the hold plus RefDelay, 1 + 4 = 5 ns, and At is the D change
  // time of 8 ns.
  const Events clk10 = {{10 * n, sl('1')}};
  const std::vector<Case> cases = {
      {"setup violation", setup3, {{8 * n, sl('1')}}, clk10, {{10 * n, sl('X')}},
       {violationText(" SETUP ", "High", "D", "CLK", 3 * n, 2 * n, 10 * n)}},
      {"setup met", setup3, {{6 * n, sl('1')}}, clk10, {}, {}},
      {"setup violation of a low value", setup3, {{8 * n, sl('1')}, {9 * n, sl('0')}}, clk10, {{10 * n, sl('X')}},
       {violationText(" SETUP ", " Low", "D", "CLK", 3 * n, 1 * n, 10 * n)}},
      {"falling clock is no reference edge", setup3, {{8 * n, sl('1')}}, {{5 * n, sl('1')}, {10 * n, sl('0')}}, {},
       {}},
      {"hold violation", hold2, {{11 * n, sl('1')}}, clk10, {{11 * n, sl('X')}},
       {violationText(" HOLD ", " Low", "D", "CLK", 2 * n, 1 * n, 11 * n)}},
      {"hold met", hold2, {{12 * n, sl('1')}}, clk10, {}, {}},
      {"hold checked once per edge", hold2, {{11 * n, sl('1')}, {11500000, sl('0')}}, clk10, {{11 * n, sl('X')}},
       {violationText(" HOLD ", " Low", "D", "CLK", 2 * n, 1 * n, 11 * n)}},
      {"hold not enabled on the reference edge", with(hold2, [](Limits& l) { l.holdOnRef = false; }),
       {{11 * n, sl('1')}}, clk10, {}, {}},
      {"hold not enabled on a test change", with(hold2, [](Limits& l) { l.holdOnTest = false; }),
       {{11 * n, sl('1')}}, clk10, {}, {}},
      {"setup not enabled on the reference edge", with(setup3, [](Limits& l) { l.setupOnRef = false; }),
       {{8 * n, sl('1')}}, clk10, {}, {}},
      {"setup not enabled on a test change", with(setup3, [](Limits& l) { l.setupOnTest = false; }),
       {{8 * n, sl('1')}}, clk10, {}, {}},
      {"same instant, opposite limit 0: no violation", setup3, {{10 * n, sl('1')}}, clk10, {}, {}},
      {"same instant, opposite limit not 0: reported as hold",
       with(setup3, [](Limits& l) { l.holdLow = 1 * n; }), {{10 * n, sl('1')}}, clk10, {{10 * n, sl('X')}},
       {violationText(" HOLD ", " Low", "D", "CLK", 1 * n, 0, 10 * n)}},
      {"reference delay turns a setup into a hold",
       with(setup3, [](Limits& l) { l.holdLow = 1 * n, l.refDelay = 4 * n; }), {{8 * n, sl('1')}}, clk10,
       {{10 * n, sl('X')}}, {violationText(" HOLD ", " Low", "D", "CLK", 5 * n, 2 * n, 8 * n)}},
      {"test delay turns a hold into a setup",
       with(hold2, [](Limits& l) { l.setupLow = 1 * n, l.testDelay = 3 * n; }), {{11 * n, sl('1')}}, clk10,
       {{11 * n, sl('X')}}, {violationText(" SETUP ", " Low", "D", "CLK", 4 * n, 2 * n, 10 * n)}},
      {"test delay kept a setup: times corrected", with(setup3, [](Limits& l) { l.testDelay = 1 * n; }),
       {{8 * n, sl('1')}}, clk10, {{10 * n, sl('X')}},
       {violationText(" SETUP ", "High", "D", "CLK", 4 * n, 3 * n, 10 * n)}},
      {"no messages", with(setup3, [](Limits& l) { l.msgOn = false; }), {{8 * n, sl('1')}}, clk10,
       {{10 * n, sl('X')}}, {}},
      {"no X", with(setup3, [](Limits& l) { l.xOn = false; }), {{8 * n, sl('1')}}, clk10, {},
       {violationText(" SETUP ", "High", "D", "CLK", 3 * n, 2 * n, 10 * n)}},
      {"check disabled", with(setup3, [](Limits& l) { l.checkEnabled = false; }), {{8 * n, sl('1')}}, clk10, {}, {}},
      {"no reference name", with(setup3, [](Limits& l) { l.refName = ""; }), {{8 * n, sl('1')}}, clk10,
       {{10 * n, sl('X')}}, {violationText(" SETUP ", "High", "D", "", 3 * n, 2 * n, 10 * n)}},
      {"'Z' at the first call counts as a change", with(setup3, [](Limits& l) { l.testInitial = 'Z'; }), {},
       {{2 * n, sl('1')}}, {{2 * n, sl('X')}}, {violationText(" SETUP ", "  X ", "D", "CLK", 3 * n, 2 * n, 2 * n)}},
      // A negative setup of -2 ns with a hold of 5 ns: D must hold still from 2 ns to 5 ns after the
      // edge. The check sees the clock delayed by 2 ns (RefDelay), its edge at 12 ns for one at 10 ns.
      {"negative setup: a change 1 ns after the edge is no violation",
       with(hold2, [](Limits& l) { l.setupHigh = l.setupLow = -2 * n, l.holdHigh = l.holdLow = 5 * n, l.refDelay = 2 * n; }),
       {{11 * n, sl('1')}}, {{12 * n, sl('1')}}, {}, {}},
      {"negative setup: a change inside the window is a hold violation, times corrected by the delay",
       with(hold2, [](Limits& l) { l.setupHigh = l.setupLow = -2 * n, l.holdHigh = l.holdLow = 5 * n, l.refDelay = 2 * n; }),
       {{14 * n, sl('1')}}, {{12 * n, sl('1')}}, {{14 * n, sl('X')}},
       {violationText(" HOLD ", " Low", "D", "CLK", 7 * n, 4 * n, 14 * n)}},
      {"negative hold, a change at the edge: no exemption (the hold is not 0), reported against the hold",
       with(setup3, [](Limits& l) { l.holdHigh = l.holdLow = -1 * n; }),
       {{10 * n, sl('1')}}, clk10, {{10 * n, sl('X')}},
       {violationText(" HOLD ", " Low", "D", "CLK", -1 * n, 0, 10 * n)}},
  };
  // SCOPED_TRACE attaches the case name to any failure inside the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result r = runSetupHold(c.limits, c.d, c.clk);
    EXPECT_EQ(r.violations, c.violations);
    EXPECT_EQ(r.messages, c.messages);
  }
}

// First half: no events and a 1 ns run, so the check sees only its first call. With D at 'Z', that
// call stores the current values and time 0, and arms setup but not hold. Second half: with the
// check disabled, it still records D's change at 8 ns, the edge at 10 ns and CLK's new '1'.
TEST(VitalSetupHoldCheck, FirstCallRecordsTheValuesAndADisabledCheckKeepsItsHistory) {
  Limits l;
  l.testInitial = 'Z';
  l.holdHigh = l.holdLow = 5 * n;
  Result first = runSetupHold(l, {}, {}, 1 * n);
  EXPECT_TRUE(first.violations.empty());
  const char* td = first.record.data();
  EXPECT_EQ(td[TD::NotFirstFlag], 1);
  EXPECT_EQ(td[TD::TestLast], sl('Z'));
  EXPECT_EQ(td[TD::RefLast], sl('0'));
  EXPECT_EQ(td[TD::SetupEn], 1);  // the 'Z' counted as a test change
  EXPECT_EQ(td[TD::HoldEn], 0);
  EXPECT_EQ(timeAt(td + TD::TestTime), 0);

  Limits off = l;
  off.testInitial = '0';
  off.checkEnabled = false;
  Result r = runSetupHold(off, {{8 * n, sl('1')}}, {{10 * n, sl('1')}});
  EXPECT_TRUE(r.violations.empty());
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(timeAt(r.record.data() + TD::TestTime), 8 * n);
  EXPECT_EQ(timeAt(r.record.data() + TD::RefTime), 10 * n);
  EXPECT_EQ(r.record[TD::RefLast], sl('1'));
}

// Reads F4q's record directly. Both last values are 'X', both times and enables are zero, and the
// four access slots are null. The TestTimeA slot already carries its access type VitalTimeArrayPT.
TEST(VitalTimingDataInit, FreshRecordWithNullHistories) {
  const char* td = pkg().F4q();
  EXPECT_EQ(td[TD::NotFirstFlag], 0);
  EXPECT_EQ(td[TD::RefLast], sl('X'));
  EXPECT_EQ(td[TD::TestLast], sl('X'));
  EXPECT_EQ(timeAt(td + TD::RefTime), 0);
  EXPECT_EQ(timeAt(td + TD::TestTime), 0);
  EXPECT_EQ(td[TD::HoldEn], 0);
  EXPECT_EQ(td[TD::SetupEn], 0);
  for (int at : {TD::TestLastA, TD::TestTimeA, TD::HoldEnA, TD::SetupEnA}) {
    VelkAccessVar v;
    // The record is raw bytes, so the access value is copied out with memcpy rather than read
    // through a cast pointer.
    std::memcpy(static_cast<void*>(&v), td + at, sizeof v);
    EXPECT_TRUE(v.isPointerNull());
  }
  VelkAccessVar a;
  std::memcpy(static_cast<void*>(&a), td + TD::TestTimeA, sizeof a);
  EXPECT_EQ(a.accessType(), &pkg().VitalTimeArrayPT);
}

// ---- InternalTimingCheck on its own ----

TEST(InternalTimingCheck, ClassifiesBySideAndExpectedTime) {
  // Inputs are the test value, the four limits, the reference time and edge flag, the test time
  // and event flag, and the two enables. Outputs are the expected violation, the kind (0 in the
  // setup cases, 1 in the hold cases), the level, both times, and the enables after the call. The
  // field sl_ has its trailing underscore so it does not hide the sl() helper.
  struct Case {
    const char* name;
    char test;
    long long sh, sl_, hh, hl, refTime;
    bool refEdge;
    long long testTime;
    bool testEvent, setupEn, holdEn;
    bool violation;
    char kind, state;
    long long obs, exp;
    bool setupEnAfter, holdEnAfter;
  };
  // In "setup of 'X'", 'W' maps to level 'X', and the expected time is the larger of the limits,
  // max(1, 3) = 3 ns. In "setup met", '0' uses the 1 ns low limit, and the 2 ns observed meets it.
  // In "hold flips the level", D now '0' is checked as '1' against hold-high 2 ns, with Observed
  // 11 − 10 = 1 ns.
  const std::vector<Case> cases = {
      {"setup", '1', 3 * n, 1 * n, 0, 0, 10 * n, true, 8 * n, false, true, true, true, 0, '1', 2 * n, 3 * n, false,
       true},
      {"setup of 'X' takes the larger limit", 'W', 1 * n, 3 * n, 0, 0, 10 * n, true, 8 * n, false, true, true, true, 0,
       'X', 2 * n, 3 * n, false, true},
      {"setup met", '0', 3 * n, 1 * n, 0, 0, 10 * n, true, 8 * n, false, true, false, false, 0, '0', 2 * n, 1 * n,
       false, false},
      {"setup with expected time 0 is a hold", '1', 0, 0, 0, 0, 10 * n, true, 12 * n, false, true, false, true, 1, '1',
       -2 * n, 0, false, false},
      {"hold flips the level", '0', 0, 0, 2 * n, 5 * n, 10 * n, false, 11 * n, true, false, true, true, 1, '1', 1 * n,
       2 * n, false, false},
      {"hold with expected time 0 is a setup", '0', 0, 5 * n, 0, 0, 10 * n, false, 8 * n, true, false, true, true, 0,
       '1', -2 * n, 0, false, false},
      {"hold met keeps the hold enable", '1', 0, 0, 0, 2 * n, 10 * n, false, 13 * n, true, false, true, false, 1, '0',
       3 * n, 2 * n, false, true},
      {"setup side without its enable", '1', 3 * n, 3 * n, 0, 0, 10 * n, true, 8 * n, false, false, true, false, 0,
       'X', Left, Left, false, true},
      {"test change without the hold enable", '1', 0, 0, 3 * n, 3 * n, 10 * n, false, 11 * n, true, true, false, false,
       0, 'X', Left, Left, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The CheckInfo record starts zeroed, with State 'X' and both times at Left. Cases with no
    // applicable side must leave these untouched. DetTime is set to 77 so the test can see the
    // call never writes it.
    char ci[CI::Size] = {};
    ci[CI::State] = sl('X');
    setTimeAt(ci + CI::ObsTime, Left);
    setTimeAt(ci + CI::ExpTime, Left);
    setTimeAt(ci + CI::DetTime, 77);
    // Copied into chars because the call updates both enables in place. The after-values are read
    // back from these copies.
    char setupEn = c.setupEn, holdEn = c.holdEn;
    // Called with a null process and a final argument of 0. With these inputs, DetTime keeps its
    // 77.
    pkg().FBv(nullptr, sl(c.test), sl('1'), 0, 0, c.sh, c.sl_, c.hh, c.hl, c.refTime, c.refEdge, c.testTime,
              c.testEvent, setupEn, holdEn, ci, 0);
    EXPECT_EQ(ci[CI::Violation] != 0, c.violation);
    EXPECT_EQ(ci[CI::CheckKind], c.kind);
    EXPECT_EQ(ci[CI::State], sl(c.state));
    EXPECT_EQ(timeAt(ci + CI::ObsTime), c.obs);
    EXPECT_EQ(timeAt(ci + CI::ExpTime), c.exp);
    EXPECT_EQ(timeAt(ci + CI::DetTime), 77);  // only set when messages are on
    EXPECT_EQ(setupEn != 0, c.setupEnAfter);
    EXPECT_EQ(holdEn != 0, c.holdEnAfter);
  }
}

// ReportViolation emits nothing while CI::Violation is zero. Once it is set, CheckKind 3 produces
// "REMOVAL", State '1' produces "High", and the zeroed ObsTime and DetTime print as 0. The message
// severity equals the final argument, 1.
TEST(ReportViolation, NothingWithoutAViolation) {
  Bench bench;
  char ci[CI::Size] = {};
  ci[CI::State] = sl('1');
  const Str a("D"), b("CLK"), h("TB");
  pkg().Fy0(nullptr, a.p(), a.b(), b.p(), b.b(), h.p(), h.b(), ci, 1);
  EXPECT_TRUE(bench.messages.empty());
  ci[CI::Violation] = 1;
  ci[CI::CheckKind] = 3;
  setTimeAt(ci + CI::ExpTime, 1500000);
  pkg().Fy0(nullptr, a.p(), a.b(), b.p(), b.b(), h.p(), h.b(), ci, 1);
  ASSERT_EQ(bench.messages.size(), 1u);
  EXPECT_EQ(bench.messages[0].text, "TB REMOVAL High VIOLATION ON D WITH RESPECT TO CLK;\n  Expected := " +
                                        img(1500000) + "; Observed := " + img(0) + "; At : " + img(0));
  EXPECT_EQ(bench.messages[0].severity, 1);
}

// ---- Recovery and removal ----

TEST(VitalRecoveryRemovalCheck, LimitsPlacedByTheActiveLevel) {
  // Recovery is 3 ns and removal 2 ns against a clock edge at 10 ns. An active-low reset released
  // at 9 ns has Observed 1 ns of recovery, reported at the edge. Released at 11 ns, it has 1 ns of
  // removal, reported at the change. Which level prints depends on the active level.
  struct Case {
    const char* name;
    bool activeLow;
    char rstInitial;
    Events rst;
    Events violations;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"active low, removal", true, '0', {{11 * n, sl('1')}}, {{11 * n, sl('X')}},
       {violationText(" REMOVAL ", " Low", "RST", "CLK", 2 * n, 1 * n, 11 * n)}},
      {"active low, recovery", true, '0', {{9 * n, sl('1')}}, {{10 * n, sl('X')}},
       {violationText(" RECOVERY ", "High", "RST", "CLK", 3 * n, 1 * n, 10 * n)}},
      {"active low, in time", true, '0', {{6 * n, sl('1')}}, {}, {}},
      {"active high, recovery", false, '1', {{9 * n, sl('0')}}, {{10 * n, sl('X')}},
       {violationText(" RECOVERY ", " Low", "RST", "CLK", 3 * n, 1 * n, 10 * n)}},
      {"active high, removal", false, '1', {{11 * n, sl('0')}}, {{11 * n, sl('X')}},
       {violationText(" REMOVAL ", "High", "RST", "CLK", 2 * n, 1 * n, 11 * n)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench bench;
    Velk__s1& rst = bench.signal("rst", sl(c.rstInitial));
    Velk__s1& clk = bench.signal("clk", sl('0'));
    std::vector<char> record(TD::Size);
    std::memcpy(record.data(), pkg().F4q(), TD::Size);
    Events violations;
    const Str header("TB/FF"), testName("RST"), refName("CLK");
    Proc& check = bench.process(":7 timing", [&](Proc& self) {
      char violation = 9;
      // Calls the recovery/removal check with the reset as the test signal, both delays 0, the
      // limits 3 ns and 2 ns, and c.activeLow. The remaining constants are the same kind of
      // enables and flags as in the setup/hold call.
      pkg().FcK(&self, violation, record.data(), &rst, 0, 0, testName.p(), testName.b(), 0, &clk, 0, 0, refName.p(),
                refName.b(), 0, 3 * n, 2 * n, c.activeLow, 1, 0 /* '/' */, header.p(), header.b(), 1, 1, 2, 1, 1, 1,
                1);
      if (violation != sl('0')) violations.emplace_back(*globalKernel->getSimCurrentTime(), violation);
    });
    bench.sensitive(check, rst);
    bench.sensitive(check, clk);
    bench.waveform(rst, c.rst);
    bench.waveform(clk, {{10 * n, sl('1')}});
    bench.run(50 * n);
    EXPECT_EQ(violations, c.violations);
    EXPECT_EQ(bench.texts(), c.messages);
  }
}

// ---- Period and pulse width ----

TEST(VitalPeriodPulseCheck, PulseWidthAndPeriod) {
  // Period 10 ns, high pulses of 6 ns, low pulses of 2 ns; the clock rises at 10, falls at 13 (a
  // 3 ns high pulse), rises at 16 (a 6 ns period) and falls at 30.
  const Events clock = {{10 * n, sl('1')}, {13 * n, sl('0')}, {16 * n, sl('1')}, {30 * n, sl('0')}};
  const std::string pulse = violationText(" PULSE WIDTH ", "High", "CLK", "", 6 * n, 3 * n, 12 * n);
  const std::string period = violationText(" PERIOD ", "High", "CLK", "", 10 * n, 6 * n, 15 * n);
  struct Case {
    const char* name;
    bool xOn, msgOn, checkEnabled;
    Events violations;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"X and messages", true, true, true, {{13 * n, sl('X')}, {16 * n, sl('X')}}, {pulse, period}},
      {"X only", true, false, true, {{13 * n, sl('X')}, {16 * n, sl('X')}}, {}},
      {"messages only: Violation stays '0'", false, true, true, {}, {pulse, period}},
      {"disabled", true, true, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench bench;
    Velk__s1& clk = bench.signal("clk", sl('0'));
    // The period check keeps a 32-byte record copied from vitalperioddatainit. The assertions
    // below read the last value at byte 0, the Rise time at 8 and the Fall time at 16.
    std::vector<char> record(pkg().vitalperioddatainit.value(), pkg().vitalperioddatainit.value() + 32);
    Events violations;
    const Str header("TB/FF"), name("CLK");
    Proc& check = bench.process(":7 timing", [&](Proc& self) {
      char violation = 9;
      // Arguments include a 1 ns TestDelay, then period 10 ns, high 6 ns and low 2 ns. The high
      // pulse from 10 to 13 ns has Observed 3 ns. The period from 10 to 16 ns has Observed 6 ns.
      // The violations come back at the edges, 13 and 16 ns, while the messages show At as the
      // edge minus TestDelay, 12 and 15 ns.
      pkg().Fdk(&self, violation, record.data(), &clk, 0, 0, name.p(), name.b(), 1 * n /* TestDelay */, 10 * n, 6 * n,
                2 * n, c.checkEnabled, header.p(), header.b(), c.xOn, c.msgOn, 2);
      if (violation != sl('0')) violations.emplace_back(*globalKernel->getSimCurrentTime(), violation);
    });
    bench.sensitive(check, clk);
    bench.waveform(clk, clock);
    bench.run(50 * n);
    EXPECT_EQ(violations, c.violations);
    EXPECT_EQ(bench.texts(), c.messages);
    // Rise and Fall hold the undelayed edge times: 16 and 30 ns are the last rise and fall.
    EXPECT_EQ(timeAt(record.data() + 8), 16 * n);   // Rise
    EXPECT_EQ(timeAt(record.data() + 16), 30 * n);  // Fall
    EXPECT_EQ(record[0], sl('0'));                  // Last
  }
}

TEST(VitalPeriodPulseCheck, FirstEdgesRaiseNoViolation) {
  // Rise and Fall start at minus the largest limit, so edges soon after time 0 measure at least it.
  Bench bench;
  // The clock starts high, falls at time 1 and rises at time 2, so both edges come right after
  // time 0.
  Velk__s1& clk = bench.signal("clk", sl('1'));
  std::vector<char> record(pkg().vitalperioddatainit.value(), pkg().vitalperioddatainit.value() + 32);
  Events violations;
  const Str header("TB"), name("CLK");
  Proc& check = bench.process(":7 timing", [&](Proc& self) {
    char violation = 9;
    // Period 4 ns, high 7 ns and low 5 ns. The fall at 1 measures from a Rise of −7 ns, so the
    // high pulse meets 7 ns. The rise at 2 also measures its period from that −7 ns Rise, well
    // over 4 ns. Only the 1-unit low pulse fails its 5 ns limit.
    pkg().Fdk(&self, violation, record.data(), &clk, 0, 0, name.p(), name.b(), 0, 4 * n, 7 * n, 5 * n, 1, header.p(),
              header.b(), 1, 1, 2);
    if (violation != sl('0')) violations.emplace_back(*globalKernel->getSimCurrentTime(), violation);
  });
  bench.sensitive(check, clk);
  bench.waveform(clk, {{1, sl('0')}, {2, sl('1')}});
  bench.run(1 * n);
  EXPECT_EQ(timeAt(record.data() + 8), 2);  // Rise
  EXPECT_EQ(timeAt(record.data() + 16), 1);  // Fall
  // The first fall measures the high pulse from -7 ns; the rise 1 fs later the low pulse of 1 fs.
  EXPECT_EQ(violations, (Events{{2, sl('X')}}));
  EXPECT_EQ(bench.texts(), std::vector<std::string>{"TB PULSE WIDTH  Low VIOLATION ON CLK;\n  Expected := " +
                                                    img(5 * n) + "; Observed := " + img(1) + "; At : " + img(2)});
}

// ---- Vector setup/hold ----

struct VectorRun {
  // Result of one vector run. It has the same fields as Result, but the record holds the element
  // histories the vector check creates.
  Events violations;
  std::vector<std::string> messages;
  std::vector<char> record;
};

// D is a std_logic_vector (1 downto 0), initially "00"; changes are (time, element position, value).
VectorRun runVector(const std::vector<std::tuple<long long, int, char>>& changes, long long setupHigh,
                    bool checkEnabled) {
  // Each call builds its own bench, signals and record, so runs are independent.
  Bench bench;
  Ieee_vital_timing& t = pkg();
  // D uses the package's std_logic_vector2 type: two elements, 1 downto 0, all starting at '0'.
  Velk__s1& d = bench.signal("d", sl('0'), &t.std_logic_vector2);
  Velk__s1& clk = bench.signal("clk", sl('0'));
  std::vector<char> record(TD::Size);
  std::memcpy(record.data(), t.F4q(), TD::Size);
  VectorRun r;
  const Str header("TB/FF"), testName("D"), refName("CLK");
  Proc& check = bench.process(":7 timing", [&](Proc& self) {
    char violation = 9;
    // The vector check also receives D's index constraints. These are used to report an element as
    // D(1) or D(0).
    t.FbS(&self, violation, record.data(), &d, 0, 0, t.std_logic_vector2.constraints(1), testName.p(), testName.b(),
          0, &clk, 0, 0, refName.p(), refName.b(), 0, setupHigh, setupHigh, 0, 0, checkEnabled, 0 /* '/' */,
          header.p(), header.b(), 1, 1, 2, 1, 1, 1, 1);
    if (violation != sl('0')) r.violations.emplace_back(*globalKernel->getSimCurrentTime(), violation);
  });
  bench.sensitive(check, d);
  bench.sensitive(check, clk);
  // The stimulus driver can only be created after the script process that owns it. The step
  // closures therefore share a pointer slot that is filled in before the run starts.
  auto driver = std::make_shared<Velk__s2*>(nullptr);
  std::vector<std::pair<long long, std::function<void(Proc&)>>> steps;
  // Each change becomes a timed step. The step writes the value into the driver's first value
  // slot, then passes the element position to __f24.
  for (auto [at, position, value] : changes)
    steps.emplace_back(at, [driver, position, value](Proc&) {
      (*driver)->value()[0] = value;
      (*driver)->__f24(position, 1, 0);
    });
  Proc& stimulus = bench.script(std::move(steps));
  *driver = &bench.driver(stimulus, d);
  bench.waveform(clk, {{10 * n, sl('1')}});
  bench.run(50 * n);
  r.messages = bench.texts();
  r.record = record;
  return r;
}

TEST(VitalSetupHoldCheckVector, ElementsChangingTogetherGiveOneReport) {
  // Both elements change at 8 ns, 2 ns before the edge, against a 3 ns setup. This gives one 'X'
  // and a single message naming D(...) rather than an index.
  VectorRun r = runVector({{8 * n, 0, sl('1')}, {8 * n, 1, sl('1')}}, 3 * n, true);
  EXPECT_EQ(r.violations, (Events{{10 * n, sl('X')}}));
  EXPECT_EQ(r.messages, std::vector<std::string>{violationText(" SETUP ", "High", "D(...)", "CLK", 3 * n, 2 * n, 10 * n)});
}

TEST(VitalSetupHoldCheckVector, ElementsChangingApartAreReportedByIndex) {
  // Position 0 is index 1 (the left bound of 1 downto 0).
  VectorRun r = runVector({{7 * n, 0, sl('1')}, {8 * n, 1, sl('1')}}, 4 * n, true);
  EXPECT_EQ(r.violations, (Events{{10 * n, sl('X')}}));
  EXPECT_EQ(r.messages, (std::vector<std::string>{violationText(" SETUP ", "High", "D(1)", "CLK", 4 * n, 3 * n, 10 * n),
                                                  violationText(" SETUP ", "High", "D(0)", "CLK", 4 * n, 2 * n, 10 * n)}));
}

TEST(VitalSetupHoldCheckVector, DisabledCheckStillKeepsTheElementHistories) {
  // With the check disabled, each element's history is still kept. D(1) gets 7 ns and D(0) gets 8
  // ns, stored 8 bytes apart in an array indexed 1 downto 0. The 'H' driven into D(0) is stored as
  // '1'. TestTime holds the latest change, 8 ns.
  VectorRun r = runVector({{7 * n, 0, sl('1')}, {8 * n, 1, sl('H')}}, 4 * n, false);
  EXPECT_TRUE(r.violations.empty());
  EXPECT_TRUE(r.messages.empty());
  // Copies the access value out of the record's raw bytes and returns the object it designates.
  auto object = [&](int at) {
    VelkAccessVar v;
    std::memcpy(static_cast<void*>(&v), r.record.data() + at, sizeof v);
    return v.allObject();
  };
  Velk__s4* times = object(TD::TestTimeA);
  Velk__s4* last = object(TD::TestLastA);
  ASSERT_NE(times, nullptr);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(times->constraints(1)->left, 1);
  EXPECT_EQ(times->constraints(1)->direction, -1);
  EXPECT_EQ(timeAt(times->value()), 7 * n);      // index 1
  EXPECT_EQ(timeAt(times->value() + 8), 8 * n);  // index 0
  EXPECT_EQ(std::string(last->value(), 2), (std::string{sl('1'), sl('1')}));
  EXPECT_EQ(timeAt(r.record.data() + TD::TestTime), 8 * n);
  EXPECT_EQ(timeAt(r.record.data() + TD::RefTime), 10 * n);
}

TEST(VitalSetupHoldCheckVector, RecordWithoutElementHistoriesIsReportedNotUsed) {
  Bench bench;
  Ieee_vital_timing& t = pkg();
  Velk__s1& d = bench.signal("d", sl('0'), &t.std_logic_vector2);
  Velk__s1& clk = bench.signal("clk", sl('0'));
  std::vector<char> record(TD::Size);
  std::memcpy(record.data(), t.F4q(), TD::Size);
  // A record marked as past its first call but with null element histories. The vector check
  // reports this once, at severity 2, and returns '0' instead of reading through the null access
  // values.
  record[TD::NotFirstFlag] = 1;  // as left by the scalar check
  const Str header("TB/FF"), testName("D"), refName("CLK");
  char violation = 9;
  // The process is sensitive to nothing, so it runs only for its initial activation within the 1
  // ns run. The violation variable is declared outside the process so its final value can be
  // checked afterwards.
  Proc& check = bench.process(":7 timing", [&](Proc& self) {
    t.FbS(&self, violation, record.data(), &d, 0, 0, t.std_logic_vector2.constraints(1), testName.p(), testName.b(),
          0, &clk, 0, 0, refName.p(), refName.b(), 0, 1, 1, 0, 0, 1, 0, header.p(), header.b(), 1, 1, 2, 1, 1, 1, 1);
  });
  (void)check;
  bench.run(1 * n);
  EXPECT_EQ(violation, sl('0'));
  ASSERT_EQ(bench.messages.size(), 1u);
  EXPECT_EQ(bench.messages[0].severity, 2);
}

}  // namespace
