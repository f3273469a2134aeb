// The skew checks on small simulations: immediate reports, expected edges that become late at the
// Trigger toggle, cancelled expectations, suspected violations, and the message of
// ReportSkewViolation.
#include "vital_timing_test.h"

namespace {

using namespace vt;

using SD = Ieee_vital_timing::SkewData;
constexpr long long n = ns;

// Builds the expected skew message. An empty `other` drops the "WITH RESPECT TO" clause, and
// `possible` adds " POSSIBLE" after the header.
std::string skewText(const std::string& phase, const std::string& late, const std::string& other, long long at,
                     long long limit, bool possible = false) {
  std::string s = std::string("TB") + (possible ? " POSSIBLE" : "") + phase + "SKEW VIOLATION ON " + late;
  if (!other.empty()) s += " WITH RESPECT TO " + other;
  return s + ";\n At : " + img(at) + "; Skew Limit : " + img(limit);
}
const std::string kIn = " IN PHASE ", kOut = " OUT OF PHASE ";

// Defaults: in phase, no delays, all four limits 2 ns, check enabled, both signals starting at
// '0'. Cases change only what they need through `with`.
struct Skew {
  bool inPhase = true;
  long long d1 = 0, d2 = 0;
  long long limit12a = 2 * n, limit21a = 2 * n, limit12b = 2 * n, limit21b = 2 * n;  // RR/FF or RF/FR
  bool checkEnabled = true;
  char s1Initial = '0', s2Initial = '0';
};

struct SkewResult {
  Events violations;
  std::vector<std::string> messages;
  Events trigger;
  std::vector<char> record;
};

SkewResult runSkew(const Skew& k, const Events& s1Changes, const Events& s2Changes) {
  Bench bench;
  Velk__s1& s1 = bench.signal("s1", sl(k.s1Initial));
  Velk__s1& s2 = bench.signal("s2", sl(k.s2Initial));
  Velk__s1& trig = bench.signal("trigger", sl('0'));
  // The record starts as a copy of the vitalskewdatainit bytes, SD::Size long.
  std::vector<char> record(pkg().vitalskewdatainit.value(), pkg().vitalskewdatainit.value() + SD::Size);
  SkewResult r;
  const Str header("TB"), name1("S1"), name2("S2");
  auto driver = std::make_shared<Velk__s2*>(nullptr);
  Proc& check = bench.process(":8 skew", [&](Proc& self) {
    // Starts at 9, so any value other than '0', including an untouched 9, is recorded with the
    // time.
    char violation = 9;
    Ieee_vital_timing& t = pkg();
    if (k.inPhase)
      t.Fe9(&self, violation, record.data(), &s1, 0, 0, name1.p(), name1.b(), k.d1, &s2, 0, 0, name2.p(), name2.b(),
            k.d2, k.limit12a, k.limit21a, k.limit12b, k.limit21b, k.checkEnabled, 1, 1, 2, header.p(), header.b(),
            &trig, 0, 0, *driver);
    else
      t.FeY(&self, violation, record.data(), &s1, 0, 0, name1.p(), name1.b(), k.d1, &s2, 0, 0, name2.p(), name2.b(),
            k.d2, k.limit12a, k.limit21a, k.limit12b, k.limit21b, k.checkEnabled, 1, 1, 2, header.p(), header.b(),
            &trig, 0, 0, *driver);
    if (violation != sl('0')) r.violations.emplace_back(*globalKernel->getSimCurrentTime(), violation);
  });
  bench.sensitive(check, s1);
  bench.sensitive(check, s2);
  // The check also wakes when its own trigger toggles. That is when an expected edge that never
  // came is reported.
  bench.sensitive(check, trig);
  *driver = &bench.driver(check, trig);
  if (!s1Changes.empty()) bench.waveform(s1, s1Changes);
  if (!s2Changes.empty()) bench.waveform(s2, s2Changes);
  Events& trigger = bench.watch(trig);
  bench.run(50 * n);
  r.messages = bench.texts();
  r.trigger = trigger;
  r.record = record;
  return r;
}

TEST(VitalSkewCheck, Cases) {
  struct Case {
    const char* name;
    Skew skew;
    Events s1, s2;
    Events violations;
    std::vector<std::string> messages;
    Events trigger;
    char expectedAfter;  // SkewData.ExpectedType at the end
  };
  auto with = [](auto change) {
    Skew k;
    change(k);
    return k;
  };
  const Events rise10 = {{10 * n, sl('1')}};
  // Traces: S1 rises at 10 ns and S2 never follows, so the trigger toggles at 10 + 2 = 12 ns,
  // where 'X' and the report appear. If S2 rises at 11 ns, within the limit, the trigger never
  // toggles and ExpectedType stays 3. In "late fall", the 4 ns limit moves the report to 14 ns.
  const std::vector<Case> cases = {
      {"in phase: the late rise is reported at the trigger", Skew{}, rise10, {}, {{12 * n, sl('X')}},
       {skewText(kIn, "S2", "S1", 12 * n, 2 * n)}, {{12 * n, sl('1')}}, 0},
      {"in phase: the rise in time cancels the trigger", Skew{}, rise10, {{11 * n, sl('1')}}, {}, {}, {}, 3 /* s2r */},
      {"in phase: both rise, the second beyond its limit", with([](Skew& k) { k.d1 = 3 * n; }), rise10, rise10,
       {{10 * n, sl('X')}}, {skewText(kIn, "S2", "S1", 9 * n, 2 * n)}, {}, 0},
      {"in phase: the second signal alone, beyond its limit",
       with([](Skew& k) { k.d2 = 3 * n, k.limit21a = 2 * n, k.limit12a = 7 * n; }), {}, rise10, {{10 * n, sl('X')}},
       {skewText(kIn, "S1", "S2", 9 * n, 2 * n)}, {}, 0},
      {"in phase: opposite edges, equal delays and limits expect the first signal",
       with([](Skew& k) { k.s2Initial = '1', k.limit12b = 5 * n, k.limit21b = 5 * n; }), rise10, {{10 * n, sl('0')}},
       {{12 * n, sl('X')}}, {skewText(kIn, "S1", "S2", 12 * n, 2 * n)}, {{12 * n, sl('1')}}, 0},
      {"in phase: late fall", with([](Skew& k) { k.s1Initial = k.s2Initial = '1', k.limit12b = 4 * n; }),
       {{10 * n, sl('0')}}, {}, {{14 * n, sl('X')}}, {skewText(kIn, "S2", "S1", 14 * n, 4 * n)}, {{14 * n, sl('1')}},
       0},
      {"out of phase: equal delays and limits expect the second signal", with([](Skew& k) { k.inPhase = false; }),
       rise10, rise10, {{12 * n, sl('X')}}, {skewText(kOut, "S2", "S1", 12 * n, 2 * n)}, {{12 * n, sl('1')}}, 0},
      {"out of phase: the late fall is reported with the RiseFall limit",
       with([](Skew& k) { k.inPhase = false, k.s2Initial = '1', k.limit12a = 3 * n, k.limit12b = 6 * n; }), rise10,
       {}, {{13 * n, sl('X')}}, {skewText(kOut, "S2", "S1", 13 * n, 3 * n)}, {{13 * n, sl('1')}}, 0},
      {"out of phase: the edge in time clears the expectation",
       with([](Skew& k) { k.inPhase = false, k.s2Initial = '1'; }), rise10, {{11 * n, sl('0')}}, {}, {}, {}, 0},
      {"check disabled", with([](Skew& k) { k.checkEnabled = false; }), rise10, {}, {}, {}, {}, 0},
      {"suspected violation", with([](Skew& k) {
         k.d1 = 10 * n, k.limit12a = k.limit21a = k.limit12b = k.limit21b = 1 * n;
       }),
       {{5 * n, sl('1')}}, {{1 * n, sl('1')}, {2 * n, sl('0')}, {3 * n, sl('1')}}, {{5 * n, sl('X')}},
       {skewText(kIn, "S2", "S1", -4 * n, 1 * n, true)}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkewResult r = runSkew(c.skew, c.s1, c.s2);
    EXPECT_EQ(r.violations, c.violations);
    EXPECT_EQ(r.messages, c.messages);
    EXPECT_EQ(r.trigger, c.trigger);
    // The ExpectedType byte of the record after the run.
    EXPECT_EQ(r.record[SD::ExpectedType], c.expectedAfter);
  }
}

TEST(VitalSkewCheck, HistoryIsKeptWhenDisabledAndShiftedOncePerTime) {
  Skew k;
  k.checkEnabled = false;
  // The check is disabled, yet the record still tracks each signal's last two event times.
  SkewResult r = runSkew(k, {{5 * n, sl('1')}, {10 * n, sl('0')}}, {{7 * n, sl('1')}});
  EXPECT_EQ(timeAt(r.record.data() + SD::Signal1Old1), 10 * n);
  EXPECT_EQ(timeAt(r.record.data() + SD::Signal1Old2), 5 * n);
  EXPECT_EQ(timeAt(r.record.data() + SD::Signal2Old1), 7 * n);
  // S2 changed only once, so its older slot keeps 0.
  EXPECT_EQ(timeAt(r.record.data() + SD::Signal2Old2), 0);

  // Two events of S1 at 10 ns (two delta cycles): shifted once.
  Bench bench;
  Velk__s1& s1 = bench.signal("s1", sl('0'));
  Velk__s1& s2 = bench.signal("s2", sl('0'));
  Velk__s1& trig = bench.signal("trigger", sl('0'));
  std::vector<char> record(pkg().vitalskewdatainit.value(), pkg().vitalskewdatainit.value() + SD::Size);
  auto trigDriver = std::make_shared<Velk__s2*>(nullptr);
  const Str header("TB"), name1("S1"), name2("S2");
  Proc& check = bench.process(":8 skew", [&](Proc& self) {
    char violation = 9;
    // Limits are all 1 and the check is disabled; only the history is of interest.
    pkg().Fe9(&self, violation, record.data(), &s1, 0, 0, name1.p(), name1.b(), 0, &s2, 0, 0, name2.p(), name2.b(),
              0, 1, 1, 1, 1, 0, 1, 1, 2, header.p(), header.b(), &trig, 0, 0, *trigDriver);
  });
  bench.sensitive(check, s1);
  *trigDriver = &bench.driver(check, trig);
  auto s1Driver = std::make_shared<Velk__s2*>(nullptr);
  // The first run schedules '1' at 5 ns and '0' at 10 ns. When woken at 10 ns with S1 at '0', it
  // schedules '1' for the next delta, giving two events at 10 ns.
  Proc& stimulus = bench.process(":2 stimulus", [&, s1Driver](Proc& self) {
    const long long t = *globalKernel->getSimCurrentTime();
    Velk__s2* d = *s1Driver;
    // resumeState counts runs, so scheduling happens only on the first.
    if (self.resumeState++ == 0) {
      d->value()[0] = sl('1');
      d->__f24(0, 1, 5 * n);
      d->value()[0] = sl('0');
      d->__f12(0, 1, 10 * n);
    } else if (t == 10 * n && s1.value()[0] == sl('0')) {
      d->value()[0] = sl('1');
      d->__f24(0, 1, 0);
    }
  });
  bench.sensitive(stimulus, s1);
  *s1Driver = &bench.driver(stimulus, s1);
  Events& events = bench.watch(s1);
  bench.run(20 * n);
  ASSERT_EQ(events, (Events{{5 * n, sl('1')}, {10 * n, sl('0')}, {10 * n, sl('1')}}));
  EXPECT_EQ(timeAt(record.data() + SD::Signal1Old1), 10 * n);
  // Still 5 ns: the second event at 10 ns does not shift the history again.
  EXPECT_EQ(timeAt(record.data() + SD::Signal1Old2), 5 * n);
}

TEST(ReportSkewViolation, Text) {
  Bench bench;
  const Str header("TB"), s1("S1"), s2("S2"), none("");
  Ieee_vital_timing& t = pkg();
  // Arguments, in order: the other signal, the late signal, skew, time, header, severity, the
  // POSSIBLE flag and the in-phase flag, as the two expected texts show.
  t.FW7(nullptr, s1.p(), s1.b(), s2.p(), s2.b(), 2 * n, 9 * n, header.p(), header.b(), 1, 0, 1);
  // An empty first name drops the "WITH RESPECT TO" clause.
  t.FW7(nullptr, none.p(), none.b(), s2.p(), s2.b(), 2500000, 9 * n, header.p(), header.b(), 3, 1, 0);
  ASSERT_EQ(bench.messages.size(), 2u);
  EXPECT_EQ(bench.messages[0].text, skewText(kIn, "S2", "S1", 9 * n, 2 * n));
  EXPECT_EQ(bench.messages[0].severity, 1);
  EXPECT_EQ(bench.messages[1].text, skewText(kOut, "S2", "", 9 * n, 2500000, true));
  EXPECT_EQ(bench.messages[1].severity, 3);
}

}  // namespace
