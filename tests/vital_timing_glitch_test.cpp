// VitalGlitch in every mode on a small simulation (what reaches the output signal, what is reported,
// what the glitch record holds afterwards), ReportGlitch's text, and the path and wire delay
// procedures end to end.
#include "vital_timing_test.h"

namespace {

using namespace vt;

enum : char { OnEvent = 0, OnDetect = 1, Inertial = 2, Transport = 3 };

// Starting glitch record with both times Left and both values 'U'. The cases read its four fields
// as the time of the last scheduled value, the glitch time, that value and the last value. The
// "fresh record and 'U'" case expects it back unchanged.
const Glitch kFresh{Left, Left, sl('U'), sl('U')};

// One call at time `at`. Cases fill it by position, so {5 * n, '0', 10 * n, OnEvent, true, false,
// true} sets xOn and msgOn but leaves negPreempt false.
struct Call {
  long long at;
  char value;  // literal
  // Counted from `at`. A negative value exercises the refused schedule, and High exercises the
  // engine's limit.
  long long delay;
  char mode;
  bool xOn = false, negPreempt = false, msgOn = false;
  // Before the call, the same driver schedules 'Z' for the next delta: an inertial assignment whose
  // rejection limit reaches back to NOW removes it, one with a shorter limit (or a transport one)
  // lets it through.
  bool probe = false;
};

// What one run leaves behind: the output's watched events, every message text in order, and the
// record read back after the run.
struct Outcome {
  Events events;
  std::vector<std::string> messages;
  Glitch record;
};

// Calls VitalGlitch on output "O" (initially 'U') at the calls' times; MsgSeverity is ERROR.
Outcome runGlitch(const std::vector<Call>& calls, Glitch start = kFresh) {
  // A fresh bench for each run, so no events or messages carry over from one case to the next.
  Bench bench;
  Velk__s1& out = bench.signal("o", sl('U'));
  // Holds the record in the layout that Glitch::store writes and Glitch::load reads. Each call
  // updates it in place, which is how a later call sees what an earlier one scheduled.
  char record[24];
  start.store(record);
  const Str name("O");
  // The driver only exists once the script process has been created, yet the step lambdas must
  // name it. They share this slot, which is filled in below before the run.
  auto driver = std::make_shared<Velk__s2*>(nullptr);
  std::vector<std::pair<long long, std::function<void(Proc&)>>> steps;
  for (const Call& c : calls)
    steps.emplace_back(c.at, [&, c, driver](Proc& self) {
      if (c.probe) {
        (*driver)->value()[0] = sl('Z');
        (*driver)->__f24(0, 1, 0);
      }
      // After the port name come the new value, the delay and the mode, then xOn, negPreempt and
      // msgOn, and finally 2 as the message severity. The severity test below shows that this last
      // argument is the one reported.
      pkg().FnX(&self, &out, 0, 0, *driver, record, name.p(), name.b(), sl(c.value), c.delay, c.mode, c.xOn,
                c.negPreempt, c.msgOn, 2);
    });
  Proc& p = bench.script(std::move(steps));
  *driver = &bench.driver(p, out);
  Events& events = bench.watch(out);
  // 100 ns covers every time the cases schedule; the latest is 22 ns.
  bench.run(100 * ns);
  return Outcome{events, bench.texts(), Glitch::load(record)};
}

// Builds the expected glitch report: routine, port, kind label, preempted value and time, then new
// value and time. The label defaults to the future-value form.
std::string glitchText(const std::string& routine, char preempted, long long preemptedAt, char value,
                       long long at, const std::string& kind = "; Preempted Future Value := ") {
  return routine + ": GLITCH Detected on port O " + kind + preempted + " @ " + img(preemptedAt) +
         "; Newly Scheduled Value := " + value + " @ " + img(at) + ";";
}

// Reported whenever a call with a negative delay is refused. As the transport case shows, this
// happens even with msgOn false.
const std::string kNegativeDelay = "VitalGlitch: Negative delay. New output value not scheduled. Output signal is: O";

TEST(VitalGlitch, EveryModeAndCase) {
  const long long n = ns;
  struct Case {
    const char* name;
    std::vector<Call> calls;
    Events events;
    std::vector<std::string> messages;
    Glitch record;
  };
  // A shared opening call. Followed by a second call at 5 ns, it leaves a '1' pending at 10 ns for
  // later values to preempt.
  const Call first{0, '1', 10 * n, OnEvent};  // nothing pending: scheduled inertially, GlitchTime 10 ns
  // Trace of "OnEvent glitch with X": at 5 ns, '0' with a 10 ns delay lands at 15 ns, after the
  // '1' pending at 10 ns, so that '1' is preempted. 'X' goes out at the glitch time of 10 ns, the
  // report names 1 @ 10 ns and 0 @ 15 ns, and the record ends as {15, 10, '0', 'U'}. With negative
  // preemption, '0' at 5 + 2 = 7 ns lands before 10 ns: 'X' goes out at 7 ns and '0' at the old 10
  // ns.
  const std::vector<Case> cases = {
      {"transport",
       {{0, '1', 10 * n, Transport}, {5 * n, '0', 10 * n, Transport}},
       {{10 * n, sl('1')}, {15 * n, sl('0')}},
       {},
       {15 * n, Left, sl('0'), sl('U')}},
      {"transport repeating the pending value earlier",
       {{0, '1', 10 * n, Transport}, {5 * n, '1', 2 * n, Transport}},
       {{7 * n, sl('1')}},
       {},
       {7 * n, Left, sl('1'), sl('U')}},
      {"inertial rejects the shorter pulse",
       {{0, '1', 10 * n, Inertial}, {5 * n, '0', 10 * n, Inertial}},
       {{15 * n, sl('0')}},
       {},
       {15 * n, Left, sl('0'), sl('U')}},
      {"OnEvent glitch with X: 'X' from the glitch time, then the new value",
       {first, {5 * n, '0', 10 * n, OnEvent, true, false, true}},
       {{10 * n, sl('X')}, {15 * n, sl('0')}},
       {glitchText("VitalGlitch", '1', 10 * n, '0', 15 * n)},
       {15 * n, 10 * n, sl('0'), sl('U')}},
      {"OnDetect glitch with X: 'X' at once",
       {{0, '1', 10 * n, OnDetect}, {5 * n, '0', 10 * n, OnDetect, true, false, true}},
       {{5 * n, sl('X')}, {15 * n, sl('0')}},
       {glitchText("VitalGlitch", '1', 10 * n, '0', 15 * n)},
       {15 * n, 10 * n, sl('0'), sl('U')}},
      {"glitch without X: message, then inertial",
       {first, {5 * n, '0', 10 * n, OnEvent, false, false, true}},
       {{15 * n, sl('0')}},
       {glitchText("VitalGlitch", '1', 10 * n, '0', 15 * n)},
       {15 * n, 10 * n, sl('0'), sl('U')}},
      {"glitch without X and message",
       {first, {5 * n, '0', 10 * n, OnEvent}},
       {{15 * n, sl('0')}},
       {},
       {15 * n, 10 * n, sl('0'), sl('U')}},
      {"negative delay: reported, nothing scheduled",
       {first, {5 * n, '0', -1, OnEvent, true, true, true}},
       {{10 * n, sl('1')}},
       {kNegativeDelay},
       {10 * n, 10 * n, sl('1'), sl('U')}},
      {"negative delay in transport mode",
       {{0, '1', 10 * n, Transport}, {5 * n, '0', -1, Transport}},
       {{10 * n, sl('1')}},
       {kNegativeDelay},
       {10 * n, Left, sl('1'), sl('U')}},
      {"negative delay of the scheduled value: silent", {first, {5 * n, '1', -1, OnEvent}}, {{10 * n, sl('1')}}, {},
       {10 * n, 10 * n, sl('1'), sl('U')}},
      {"zero delay is a normal delay", {{0, '1', 0, OnEvent}}, {{0, sl('1')}}, {}, {0, 0, sl('1'), sl('U')}},
      {"nothing pending, same value: nothing at all", {first, {20 * n, '1', 5 * n, OnEvent}}, {{10 * n, sl('1')}}, {},
       {10 * n, 10 * n, sl('1'), sl('U')}},
      {"fresh record and 'U': nothing at all", {{0, 'U', 10 * n, OnDetect}}, {}, {}, kFresh},
      {"same value pending: the delay is shortened to the pending time",
       {first, {5 * n, '1', 10 * n, OnEvent, true, false, true}},
       {{10 * n, sl('1')}},
       {},
       {10 * n, 10 * n, sl('1'), sl('U')}},
      {"negative preemption with X",
       {first, {5 * n, '0', 2 * n, OnEvent, true, true, true}},
       {{7 * n, sl('X')}, {10 * n, sl('0')}},
       {glitchText("VitalGlitch-Neg", '1', 7 * n, '0', 7 * n)},
       {10 * n, 7 * n, sl('X'), sl('U')}},
      {"earlier new value without negative preemption: no glitch",
       {first, {5 * n, '0', 2 * n, OnEvent, true, false, true}},
       {{7 * n, sl('0')}},
       {},
       {7 * n, 7 * n, sl('0'), sl('U')}},
      {"negative preemption needs NOW > 0",
       {first, {0, '0', 2 * n, OnEvent, true, true, true}},
       {{2 * n, sl('0')}},
       {},
       {2 * n, 2 * n, sl('0'), sl('U')}},
      {"a glitch in progress raises no second glitch",
       {first, {5 * n, '0', 10 * n, OnEvent, true, false, true}, {12 * n, '1', 10 * n, OnEvent, true, false, true}},
       {{10 * n, sl('X')}, {22 * n, sl('1')}},
       {glitchText("VitalGlitch", '1', 10 * n, '0', 15 * n)},
       {22 * n, 10 * n, sl('1'), sl('U')}},
      {"a glitch in progress, pending value repeated: delay shortened",
       {first, {5 * n, '0', 10 * n, OnEvent, true, false, true}, {12 * n, '0', 10 * n, OnEvent, true, false, true}},
       {{10 * n, sl('X')}, {15 * n, sl('0')}},
       {glitchText("VitalGlitch", '1', 10 * n, '0', 15 * n)},
       {15 * n, 10 * n, sl('0'), sl('U')}},
  };
  // More traces. In "a glitch in progress", the 'X' has already gone out at 10 ns by the 12 ns
  // call. That call only replaces the '0' pending at 15 ns with '1' at 22 ns, and reports nothing.
  // In "same value pending", '1' at 5 + 10 = 15 ns is pulled back to the pending 10 ns, so no
  // second event follows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from kFresh.
    Outcome o = runGlitch(c.calls);
    EXPECT_EQ(o.events, c.events);
    EXPECT_EQ(o.messages, c.messages);
    EXPECT_EQ(o.record, c.record);
  }
}

TEST(VitalGlitch, EveryInertialAssignmentRejectsOverItsWholeDelay) {
  // The pulse-rejection limit handed to the driver with each inertial assignment is the delay of
  // that assignment, so the window reaches back to NOW and takes the probe scheduled just before.
  const long long n = ns;
  // With this call first, a later call at 5 ns finds '1' pending at 10 ns.
  const Call first{0, '1', 10 * n, OnEvent};
  struct Case {
    const char* name;
    std::vector<Call> calls;
    Events events;
  };
  // Traces: in transport mode the probe's 'Z' shows at 0 and '1' at 10 ns. With X, the 'X'
  // assignment's limit reaches from 10 ns back to 5 ns. That removes the probe, and '0' still
  // follows at 15 ns.
  const std::vector<Case> cases = {
      {"transport: no rejection, the probe comes through",
       {{0, '1', 10 * n, Transport, false, false, false, true}},
       {{0, sl('Z')}, {10 * n, sl('1')}}},
      {"inertial mode", {{0, '1', 10 * n, Inertial, false, false, false, true}}, {{10 * n, sl('1')}}},
      {"nothing pending", {{0, '1', 10 * n, OnEvent, false, false, false, true}}, {{10 * n, sl('1')}}},
      {"a glitch without X: the new value over its delay",
       {first, {5 * n, '0', 10 * n, OnEvent, false, false, false, true}},
       {{15 * n, sl('0')}}},
      {"a glitch with X: the X over the time to the glitch",
       {first, {5 * n, '0', 10 * n, OnEvent, true, false, false, true}},
       {{10 * n, sl('X')}, {15 * n, sl('0')}}},
      {"the same value pending: over the shortened delay",
       {first, {5 * n, '1', 10 * n, OnEvent, false, false, false, true}},
       {{10 * n, sl('1')}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = runGlitch(c.calls);
    EXPECT_EQ(o.events, c.events);
    // No call here has msgOn set or a negative delay, so nothing is reported.
    EXPECT_TRUE(o.messages.empty());
  }
}

TEST(VitalGlitch, MessagesUseTheSeverityGivenAndNegativeDelayItsOwn) {
  Bench bench;
  Velk__s1& out = bench.signal("o", sl('U'));
  char record[24];
  kFresh.store(record);
  const Str name("O");
  auto driver = std::make_shared<Velk__s2*>(nullptr);
  // The calls are '1' at 0, then at 5 ns a '0' that preempts it and is reported with severity 3.
  // Last comes '1' with -5, which is refused. Because '1' differs from the '0' now pending, the
  // refusal is reported, unlike the silent case where the value matched.
  Proc& p = bench.script({{0,
                           [&](Proc& self) {
                             pkg().FnX(&self, &out, 0, 0, *driver, record, name.p(), name.b(), sl('1'), 10 * ns,
                                       OnEvent, 1, 0, 1, 3);
                           }},
                          {5 * ns, [&](Proc& self) {
                             pkg().FnX(&self, &out, 0, 0, *driver, record, name.p(), name.b(), sl('0'), 10 * ns,
                                       OnEvent, 1, 0, 1, 3);
                             pkg().FnX(&self, &out, 0, 0, *driver, record, name.p(), name.b(), sl('1'), -5, OnEvent,
                                       1, 0, 1, 3);
                           }}});
  *driver = &bench.driver(p, out);
  bench.run(20 * ns);
  // Exactly two messages: the glitch report, then the negative delay.
  ASSERT_EQ(bench.messages.size(), 2u);
  EXPECT_EQ(bench.messages[0].severity, 3);
  // The glitch is found by the second step, at 5 ns.
  EXPECT_EQ(bench.messages[0].time, 5 * ns);
  EXPECT_EQ(bench.messages[1].severity, 1);  // errnegdel is a WARNING
}

TEST(VitalGlitch, DelayOfTimeHighAfterTimeZeroIsRefusedAndTheRecordSaturates) {
  // What a path delay hands on when no path is enabled and the default delay is ignored.
  Outcome o = runGlitch({{5 * ns, '1', High, Transport}, {6 * ns, '0', High, OnEvent}});
  EXPECT_TRUE(o.events.empty());
  ASSERT_EQ(o.messages.size(), 2u);  // the engine refuses both transactions
  for (const std::string& m : o.messages) EXPECT_NE(m.find("TIME'HIGH"), std::string::npos) << m;
  // Neither value reaches the output. The record still holds the second call's '0', with its
  // scheduled time held at High.
  EXPECT_EQ(o.record, (Glitch{High, Left, sl('0'), sl('U')}));
}

TEST(VitalGlitch, ReportGlitchText) {
  Ieee_vital_timing& p = pkg();
  Bench bench;
  const Str routine("VitalGlitch"), name("O");
  // Arguments, in order: routine and port names, preempted time and value, new time and value, two
  // numbers, and 1. With 3 and 1 the port gains "(3)"; with 0 and 0 it is followed by a space. No
  // process is passed.
  p.Fki(nullptr, routine.p(), routine.b(), name.p(), name.b(), 7 * ns, sl('1'), 7 * ns, sl('0'), 0, 0, 1);
  // The preempted time 7 ns + 1 is later than the new 7 ns, so the label becomes "Negative
  // Preempted Value". Equal times, as in the first call, keep the future label.
  p.Fki(nullptr, routine.p(), routine.b(), name.p(), name.b(), 7 * ns + 1, sl('H'), 7 * ns, sl('-'), 0, 0, 1);
  // 2 ns comes before 2500000, so the future label applies.
  p.Fki(nullptr, routine.p(), routine.b(), name.p(), name.b(), 2 * ns, sl('Z'), 2500000, sl('W'), 3, 1, 1);
  ASSERT_EQ(bench.messages.size(), 3u);
  EXPECT_EQ(bench.messages[0].text, "VitalGlitch: GLITCH Detected on port O ; Preempted Future Value := 1 @ " +
                                        img(7 * ns) + "; Newly Scheduled Value := 0 @ " + img(7 * ns) + ";");
  EXPECT_EQ(bench.messages[1].text, "VitalGlitch: GLITCH Detected on port O ; Negative Preempted Value := H @ " +
                                        img(7 * ns + 1) + "; Newly Scheduled Value := - @ " + img(7 * ns) + ";");
  EXPECT_EQ(bench.messages[2].text, "VitalGlitch: GLITCH Detected on port O(3); Preempted Future Value := Z @ " +
                                        img(2 * ns) + "; Newly Scheduled Value := W @ " + img(2500000) + ";");
}

TEST(VitalGlitch, ReportGlitchWithAValueOutsideStdULogicReportsTheIndexAndPrintsNoCharacter) {
  Bench bench;
  const Str routine("VitalGlitch"), name("O");
  // 9 is outside std_ulogic's range, so an index error is reported first. The report that follows
  // has nothing between ":= " and " @".
  pkg().Fki(nullptr, routine.p(), routine.b(), name.p(), name.b(), 1 * ns, 9, 2 * ns, sl('0'), 0, 0, 1);
  ASSERT_EQ(bench.messages.size(), 2u);  // the index error, then the report
  EXPECT_EQ(bench.messages[1].text, "VitalGlitch: GLITCH Detected on port O ; Preempted Future Value :=  @ " +
                                        img(1 * ns) + "; Newly Scheduled Value := 0 @ " + img(2 * ns) + ";");
}

// ---- Path delays ----

// One path (InputChangeTime 0: the input changed now) with tr01 2 ns and tr10 3 ns.
std::vector<char> onePath01() {
  // Bytes 0, 8 and 16 hold three 8-byte times: input change time, tr01 and tr10. Byte 24 is the
  // condition, set to true.
  std::vector<char> path(32, 0);
  setTimeAt(path.data() + 8, 2 * ns);
  setTimeAt(path.data() + 16, 3 * ns);
  path[24] = 1;
  return path;
}

TEST(VitalPathDelay, EarlyReturnsAndScheduling) {
  struct Case {
    const char* name;
    Glitch before;
    char outTemp;
    bool rejectFastPath;
    Events events;  // at 10 ns plus the selected delay
    Glitch after;
  };
  const long long n = ns;
  // Traces, called at 10 ns. For a fresh record with '1', the change from 'U' takes 2 ns on both
  // forms, giving 12 ns and a record of {12, Left, '1', '1'}. With glitch time 7 ns at or before
  // scheduled time 8 ns, the 'X' is set back to the last value '0', and an equal '0' schedules
  // nothing. With glitch time 9 ns, '0' goes out at 10 + 3 = 13 ns.
  const std::vector<Case> cases = {
      {"fresh record, new value: scheduled with the delay from 'U'", kFresh, '1', false, {{12 * n, sl('1')}},
       {12 * n, Left, sl('1'), sl('1')}},
      {"fresh record, 'U': nothing", kFresh, 'U', false, {}, {Left, Left, sl('U'), sl('U')}},
      {"matured value repeated: nothing", {5 * n, 5 * n, sl('1'), sl('1')}, '1', false, {},
       {5 * n, 5 * n, sl('1'), sl('1')}},
      {"pending value repeated: scheduled again", {20 * n, Left, sl('1'), sl('1')}, '1', false, {{12 * n, sl('1')}},
       {12 * n, Left, sl('1'), sl('1')}},
      {"pending value repeated, fast path rejected", {20 * n, Left, sl('1'), sl('1')}, '1', true, {},
       {20 * n, Left, sl('1'), sl('1')}},
      {"after a negative preemption the last value is restored", {8 * n, 7 * n, sl('X'), sl('0')}, '0', false, {},
       {8 * n, 7 * n, sl('0'), sl('0')}},
      {"glitch time after the scheduled time: nothing restored", {8 * n, 9 * n, sl('X'), sl('0')}, '0', false,
       {{13 * n, sl('0')}}, {13 * n, 9 * n, sl('0'), sl('0')}},
  };
  const std::vector<char> path = onePath01();
  // A range of 0 to 0, so the array holds one path.
  const VelkConstraints pathBounds(0, 0, Velk::To);
  // 64 bytes: six delays from byte 8, then the condition at byte 56.
  const std::vector<char> path01z = [] {
    std::vector<char> p(64, 0);
    // tr01 tr10 as above; trz1 below tr01, so that a change from 'U' to '1' also takes 2 ns.
    const long long d[6] = {2 * ns, 3 * ns, 4 * ns, 1 * ns, 6 * ns, 7 * ns};
    // 48 bytes is six 8-byte times.
    std::memcpy(p.data() + 8, d, 48);
    p[56] = 1;
    return p;
  }();
  const char strangeMap[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};  // never read
  // Both forms must give the same expectations for every case.
  for (int form = 0; form < 2; ++form) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(form ? "VitalPathDelay01Z: " : "VitalPathDelay01: ") + c.name);
      Bench bench;
      Velk__s1& out = bench.signal("o", sl('U'));
      char record[24];
      c.before.store(record);
      const Str name("O");
      auto driver = std::make_shared<Velk__s2*>(nullptr);
      Proc& p = bench.script({{10 * ns, [&](Proc& self) {
                                 Ieee_vital_timing& t = pkg();
                                 // The two forms differ in path layout and zero-delay default;
                                 // rejectFastPath is the last argument of each.
                                 if (form == 0)
                                   t.F8L(&self, &out, 0, 0, *driver, record, name.p(), name.b(), sl(c.outTemp),
                                         path.data(), &pathBounds, t.vitalzerodelay01.value(), Transport, 1, 1, 1, 0,
                                         0, c.rejectFastPath);
                                 else
                                   t.F9j(&self, &out, 0, 0, *driver, record, name.p(), name.b(), sl(c.outTemp),
                                         path01z.data(), &pathBounds, t.vitalzerodelay01z.value(), Transport, 1, 1, 1,
                                         strangeMap, 0, 0, c.rejectFastPath);
                               }}});
      *driver = &bench.driver(p, out);
      Events& events = bench.watch(out);
      bench.run(50 * ns);
      EXPECT_EQ(events, c.events);
      EXPECT_EQ(Glitch::load(record), c.after);
      EXPECT_TRUE(bench.messages.empty());
    }
  }
}

TEST(VitalPathDelay, OnThePlainPathArray) {
  // VitalPathDelay: one TIME per path for every transition, the default when no path applies, and
  // no RejectFastPath, so a pending value repeated is scheduled again. Called at 10 ns.
  const long long n = ns;
  struct Case {
    const char* name;
    Glitch before;
    long long changed, delay;  // the path's InputChangeTime (time since the input changed) and delay
    bool condition, ignoreDefault;
    Events events;
    Glitch after;
  };
  // Traces at 10 ns. An enabled path gives 10 + 4 = 14 ns. An input change 1 ns ago leaves 4 - 1 =
  // 3, giving 13 ns. No enabled path uses the 9 ns default, giving 19 ns. A change 5 ns ago is
  // older than the 4 ns delay, so the default applies even with ignoreDefault set.
  const std::vector<Case> cases = {
      {"the enabled path's delay", kFresh, 0, 4 * n, true, false, {{14 * n, sl('1')}}, {14 * n, Left, sl('1'), sl('1')}},
      {"the path's delay less the time since its input changed", kFresh, 1 * n, 4 * n, true, false,
       {{13 * n, sl('1')}}, {13 * n, Left, sl('1'), sl('1')}},
      {"no path enabled: the default", kFresh, 0, 4 * n, false, false, {{19 * n, sl('1')}},
       {19 * n, Left, sl('1'), sl('1')}},
      {"an input change older than the delay: the default", kFresh, 5 * n, 4 * n, true, true, {{19 * n, sl('1')}},
       {19 * n, Left, sl('1'), sl('1')}},
      {"pending value repeated: scheduled again", {20 * n, Left, sl('1'), sl('1')}, 0, 4 * n, true, false,
       {{14 * n, sl('1')}}, {14 * n, Left, sl('1'), sl('1')}},
      {"matured value repeated: nothing", {5 * n, 5 * n, sl('1'), sl('1')}, 0, 4 * n, true, false, {},
       {5 * n, 5 * n, sl('1'), sl('1')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench bench;
    Velk__s1& out = bench.signal("o", sl('U'));
    char record[24];
    c.before.store(record);
    const Str name("O");
    // Buffer size and offsets come from Ieee_vital_timing::Path, not from the fixed offsets
    // onePath01 uses.
    std::vector<char> path(Ieee_vital_timing::Path::Size, 0);
    setTimeAt(path.data() + Ieee_vital_timing::Path::InputChangeTime, c.changed);
    setTimeAt(path.data() + Ieee_vital_timing::Path::PathDelay, c.delay);
    path[Ieee_vital_timing::Path::Condition] = c.condition;
    const VelkConstraints one(0, 0, Velk::To);
    auto driver = std::make_shared<Velk__s2*>(nullptr);
    Proc& p = bench.script({{10 * ns, [&](Proc& self) {
                               // 9 ns is the default delay, and ignoreDefault is the last
                               // argument.
                               pkg().F8f(&self, &out, 0, 0, *driver, record, name.p(), name.b(), sl('1'), path.data(),
                                         &one, 9 * n, Transport, 1, 1, 1, 0, c.ignoreDefault);
                             }}});
    *driver = &bench.driver(p, out);
    Events& events = bench.watch(out);
    bench.run(50 * ns);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(Glitch::load(record), c.after);
    EXPECT_TRUE(bench.messages.empty());
  }
}

TEST(VitalPathDelay, PassesItsFlagsToVitalGlitchInItsOwnOrder) {
  // Mode OnEvent, XOn, MsgOn TRUE, NegPreemptOn TRUE: a negative preemption marks 'X' and is
  // reported as such; with NegPreemptOn FALSE the same calls raise no glitch.
  for (char negPreempt : {char(1), char(0)}) {
    SCOPED_TRACE(negPreempt ? "NegPreemptOn" : "no NegPreemptOn");
    Bench bench;
    Velk__s1& out = bench.signal("o", sl('U'));
    char record[24];
    kFresh.store(record);
    const Str name("O");
    // slow sets tr01 to 10 ns, so '1' at 0 is pending until 10 ns. fast sets tr10 to 2 ns, so '0'
    // at 5 ns lands at 7 ns, ahead of that '1'.
    std::vector<char> slow = onePath01(), fast = onePath01();
    setTimeAt(slow.data() + 8, 10 * ns);
    setTimeAt(fast.data() + 16, 2 * ns);
    const VelkConstraints one(0, 0, Velk::To);
    auto driver = std::make_shared<Velk__s2*>(nullptr);
    auto call = [&](Proc& self, char value, const std::vector<char>& path) {
      Ieee_vital_timing& t = pkg();
      // negPreempt follows the severity 2 here. In the glitch call above it sits right after xOn.
      t.F8L(&self, &out, 0, 0, *driver, record, name.p(), name.b(), sl(value), path.data(), &one,
            t.vitalzerodelay01.value(), OnEvent, 1, 1, 2, negPreempt, 0, 0);
    };
    Proc& p = bench.script({{0, [&](Proc& self) { call(self, '1', slow); }},
                            {5 * ns, [&](Proc& self) { call(self, '0', fast); }}});
    *driver = &bench.driver(p, out);
    Events& events = bench.watch(out);
    bench.run(50 * ns);
    if (negPreempt) {
      // 'X' at 7 ns marks the negative preemption, and '0' goes out at the preempted 10 ns.
      EXPECT_EQ(events, (Events{{7 * ns, sl('X')}, {10 * ns, sl('0')}}));
      EXPECT_EQ(bench.texts(), std::vector<std::string>{glitchText("VitalGlitch-Neg", '1', 7 * ns, '0', 7 * ns)});
      EXPECT_EQ(bench.messages[0].severity, 2);
    } else {
      // Without the flag, '0' simply replaces the pending '1' and arrives at 7 ns.
      EXPECT_EQ(events, (Events{{7 * ns, sl('0')}}));
      EXPECT_TRUE(bench.messages.empty());
    }
  }
}

TEST(VitalPathDelay, BufferFollowsItsInputWithTheRiseAndFallDelays) {
  Bench bench;
  Velk__s1& in = bench.signal("i", sl('U'));
  Velk__s1& out = bench.signal("o", sl('U'));
  char record[24];
  kFresh.store(record);
  const Str name("O");
  auto driver = std::make_shared<Velk__s2*>(nullptr);
  Proc& cell = bench.process(":5 behavior", [&](Proc& self) {
    std::vector<char> path = onePath01();
    // The time since the input's last event, which is 0 when a change of the input wakes the
    // process, so the full rise or fall delay applies.
    setTimeAt(path.data(), in.getLastEvent());
    const VelkConstraints one(0, 0, Velk::To);
    Ieee_vital_timing& t = pkg();
    // The input's present value is the new output value.
    t.F8L(&self, &out, 0, 0, *driver, record, name.p(), name.b(), in.value()[0], path.data(), &one,
          t.vitalzerodelay01.value(), Transport, 1, 1, 1, 0, 0, 0);
  });
  bench.sensitive(cell, in);
  *driver = &bench.driver(cell, out);
  // The rise at 10 ns reaches the output at 10 + 2 = 12 ns.
  bench.waveform(in, {{10 * ns, sl('1')}, {30 * ns, sl('0')}, {31 * ns, sl('1')}, {32 * ns, sl('0')}});
  Events& events = bench.watch(out);
  bench.run(100 * ns);
  // '0' at 30 ns would come at 33 ns; '1' at 31 ns replaces it (transport) with no change; '0' at
  // 32 ns comes at 35 ns.
  EXPECT_EQ(events, (Events{{12 * ns, sl('1')}, {35 * ns, sl('0')}}));
  EXPECT_TRUE(bench.messages.empty());
}

// ---- Wire and signal delays ----

TEST(VitalWireDelay, CopiesTheInputAfterTheDelayOfItsTransition) {
  // Rise delay, then fall delay.
  const long long d01[2] = {2 * ns, 3 * ns};
  const long long d01z[6] = {1 * ns, 2 * ns, 3 * ns, 4 * ns, 5 * ns, 6 * ns};
  struct Case {
    const char* name;
    std::function<void(Ieee_vital_timing&, Proc&, Velk__s1&, Velk__s2&, Velk__s1&)> call;
    Events events;
  };
  // Four changes 20 ns apart, each settled before the next arrives.
  const Events input = {{10 * ns, sl('1')}, {30 * ns, sl('0')}, {50 * ns, sl('Z')}, {70 * ns, sl('X')}};
  // Delays seen by the output: VitalDelayType01 gives 2, 3, 2 and 2 ns; VitalDelayType01Z gives 4,
  // 2, 3 and 4 ns; VitalDelayType gives 5 ns throughout; VitalSignalDelay gives 1 ns throughout.
  const std::vector<Case> cases = {
      {"VitalDelayType01",
       [&](Ieee_vital_timing& t, Proc& p, Velk__s1& out, Velk__s2& d, Velk__s1& in) {
         // The delay array is passed as raw bytes.
         t.F9D(&p, &out, 0, 0, &d, &in, 0, 0, reinterpret_cast<const char*>(d01));
       },
       {{12 * ns, sl('1')}, {33 * ns, sl('0')}, {52 * ns, sl('Z')}, {72 * ns, sl('X')}}},
      {"VitalDelayType01Z",
       [&](Ieee_vital_timing& t, Proc& p, Velk__s1& out, Velk__s2& d, Velk__s1& in) {
         t.F9M(&p, &out, 0, 0, &d, &in, 0, 0, reinterpret_cast<const char*>(d01z));
       },
       {{14 * ns, sl('1')}, {32 * ns, sl('0')}, {53 * ns, sl('Z')}, {74 * ns, sl('X')}}},
      {"VitalDelayType",
       [](Ieee_vital_timing& t, Proc& p, Velk__s1& out, Velk__s2& d, Velk__s1& in) {
         t.F9u(&p, &out, 0, 0, &d, &in, 0, 0, 5 * ns);
       },
       {{15 * ns, sl('1')}, {35 * ns, sl('0')}, {55 * ns, sl('Z')}, {75 * ns, sl('X')}}},
      {"VitalSignalDelay",
       [](Ieee_vital_timing& t, Proc& p, Velk__s1& out, Velk__s2& d, Velk__s1& in) {
         t.F9W(&p, &out, 0, 0, &d, &in, 0, 0, 1 * ns);
       },
       {{11 * ns, sl('1')}, {31 * ns, sl('0')}, {51 * ns, sl('Z')}, {71 * ns, sl('X')}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench bench;
    Velk__s1& in = bench.signal("i", sl('U'));
    Velk__s1& out = bench.signal("o", sl('U'));
    auto driver = std::make_shared<Velk__s2*>(nullptr);
    // Runs the case's call whenever the input changes, driving the output through the shared slot.
    Proc& wire = bench.process(":3 wiredelay", [&](Proc& self) { c.call(pkg(), self, out, **driver, in); });
    bench.sensitive(wire, in);
    *driver = &bench.driver(wire, out);
    bench.waveform(in, input);
    Events& events = bench.watch(out);
    bench.run(100 * ns);
    EXPECT_EQ(events, c.events);
    EXPECT_TRUE(bench.messages.empty());
  }
}

}  // namespace
