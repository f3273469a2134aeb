// VitalGlitchOnEvent on a small simulation: a process calls it with its driver of an output signal,
// a monitor records what reaches the output; the record afterwards and the messages are checked in
// every glitch mode. Also GetEdge on signals.
#include "vital_primitives_test.h"

namespace {

using namespace vp;
using P = Ieee_vital_primitives;

// Alias for ns from the shared header, so the tables read as 3 * n.
constexpr long long n = ns;

// A glitch record in readable form: two 8-byte times at offsets 0 and 8, then the scheduled and
// current values at 16 and 17, encoded by sl; the rest of the 24 bytes is zero. bytes() encodes
// and at() decodes, so tests compare literals, not raw bytes.
struct Glitch {
  long long schedTime, glitchTime;
  char schedValue, currentValue;  // literals
  std::string bytes() const {
    std::string r(24, '\0');
    setTimeAt(r.data(), schedTime);
    setTimeAt(r.data() + 8, glitchTime);
    r[16] = sl(schedValue);
    r[17] = sl(currentValue);
    return r;
  }
  static Glitch at(const char* p) { return {timeAt(p), timeAt(p + 8), lit(p[16]), lit(p[17])}; }
  // Comparing all four fields, together with operator<<, lets gtest print a mismatching record.
  bool operator==(const Glitch&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Glitch& g) {
  return os << "{" << g.schedTime << ", " << g.glitchTime << ", " << g.schedValue << ", " << g.currentValue << "}";
}
// A glitch record as the concurrent procedures start it: each field at its leftmost value.
const Glitch kFresh{VelkTime::Left, VelkTime::Left, 'U', 'U'};

// One call of the procedure under test: the simulation time it runs, the new value as a literal,
// the output delay, the glitch mode, and a glitch delay of 0 unless given.
struct Call {
  long long at;
  char value;
  long long delay;
  char mode;
  long long glitchDelay = 0;
};

// Times are printed in ns by dividing by 1e6 through dtoa, so 4 * n prints as the image of 4.0.
// The scalar port text defaults to "q " with its trailing blank; the vector test passes "q(2)".
std::string glitchText(char preempted, long long preemptedAt, char value, long long at, const std::string& port = "q ") {
  return "VitalGlitchOnEvent: GLITCH Detected on port " + port + "; Preempted Future Value := " + preempted + " @ " +
         VelkString::dtoa(static_cast<double>(preemptedAt) / 1e6).str() + " ns; Newly Scheduled Value := " + value +
         " @ " + VelkString::dtoa(static_cast<double>(at) / 1e6).str() + " ns;";
}

using Literal = std::vector<std::pair<long long, char>>;
// Turns recorded events into (time, literal) pairs so mismatches print readably.
Literal literal(const Events& events) {
  Literal out;
  for (auto [t, v] : events) out.emplace_back(t, lit(v));
  return out;
}

TEST(VitalGlitchOnEvent, ScalarInEveryMode) {
  P& p = pkg();
  constexpr char plusX = P::messageplusx, only = P::messageonly, xOnly = P::xonly, none = P::noglitch;
  struct Case {
    const char* name;
    std::vector<Call> calls;
    Literal events;
    Glitch record;
    std::vector<std::string> messages;
  };
  const std::string negative = "VitalGlitchOnEvent: Negative delay. New output value not scheduled. Output signal is: q";
  // In "glitch, message plus X", 1 is pending for 5 ns when a 0 is scheduled at 1 ns for 4 ns,
  // ahead of it: X goes out at 1 ns, then 0 at 4 ns, and the record holds 4 ns, 1 ns. "message
  // only" drops the X, "X only" the message, and no glitch handling drops both. A negative delay
  // schedules nothing and is reported only for a new value.
  const std::vector<Case> cases = {
      {"nothing pending, a new value", {{0, '1', 3 * n, plusX}}, {{3 * n, '1'}}, {3 * n, 3 * n, '1', 'U'}, {}},
      {"nothing pending, the same value", {{0, '1', 3 * n, plusX}, {10 * n, '1', 2 * n, plusX}}, {{3 * n, '1'}},
       {3 * n, 3 * n, '1', '1'}, {}},
      {"negative delay, the same value", {{0, '1', 3 * n, plusX}, {1 * n, '1', -1, plusX}}, {{3 * n, '1'}},
       {3 * n, 3 * n, '1', 'U'}, {}},
      {"negative delay, a new value", {{0, '1', 3 * n, plusX}, {1 * n, '0', -1, plusX}}, {{3 * n, '1'}},
       {3 * n, 3 * n, '1', 'U'}, {negative}},
      {"glitch, message plus X", {{0, '1', 5 * n, plusX}, {1 * n, '0', 3 * n, plusX}}, {{1 * n, 'X'}, {4 * n, '0'}},
       {4 * n, 1 * n, '0', 'U'}, {glitchText('1', 1 * n, '0', 4 * n)}},
      {"glitch, message only", {{0, '1', 5 * n, only}, {1 * n, '0', 3 * n, only}}, {{4 * n, '0'}},
       {4 * n, 1 * n, '0', 'U'}, {glitchText('1', 1 * n, '0', 4 * n)}},
      {"glitch, X only", {{0, '1', 5 * n, xOnly}, {1 * n, '0', 3 * n, xOnly}}, {{1 * n, 'X'}, {4 * n, '0'}},
       {4 * n, 1 * n, '0', 'U'}, {}},
      {"glitch, no glitch handling", {{0, '1', 5 * n, none}, {1 * n, '0', 3 * n, none}}, {{4 * n, '0'}},
       {4 * n, 1 * n, '0', 'U'}, {}},
      {"glitch in progress, the same value",
       {{0, '1', 5 * n, xOnly}, {1 * n, '0', 3 * n, xOnly}, {2 * n, '0', 5 * n, xOnly}},
       {{1 * n, 'X'}, {4 * n, '0'}}, {4 * n, 1 * n, '0', 'X'}, {}},
      {"the same value pending, no glitch", {{0, '1', 5 * n, plusX}, {1 * n, '1', 6 * n, plusX}}, {{5 * n, '1'}},
       {5 * n, 5 * n, '1', 'U'}, {}},
      {"nothing pending, a glitch delay", {{0, '1', 3 * n, plusX, 2 * n}}, {{2 * n, 'X'}, {3 * n, '1'}},
       {3 * n, 2 * n, '1', 'U'}, {glitchText('U', 2 * n, '1', 3 * n)}},
  };
  for (const Case& c : cases) {
    // Fresh bench, messages and record per case, so no events or reports carry over.
    Bench bench;
    Messages messages;
    std::string record = kFresh.bytes();
    const Arr name = str("q");
    std::vector<std::pair<long long, std::function<void(Proc&, Velk__s2&)>>> steps;
    for (const Call& call : c.calls)
      steps.emplace_back(call.at, [&, call](Proc& self, Velk__s2& driver) {
        p.Ftn(&self, &bench.out, 0, 0, &driver, name.p(), name.b(), record.data(), sl(call.value), call.delay,
              call.mode, call.glitchDelay, 1);
      });
    // 50 ns lies past every time any case schedules.
    bench.run(std::move(steps), 50 * n);
    EXPECT_EQ(literal(bench.events[0]), c.events) << c.name;
    EXPECT_EQ(Glitch::at(record.data()), c.record) << c.name;
    EXPECT_EQ(messages.texts(), c.messages) << c.name;
    // All scalar reports, glitches and negative delays alike, come at severity 1.
    for (const VelkMessage& m : messages.all) EXPECT_EQ(m.severity, 1) << c.name;
  }
}

TEST(VitalGlitchOnEvent, VectorOutput) {
  P& p = pkg();
  Bench bench(4);
  Messages messages;
  const VelkConstraints outB(3, 0, Velk::Downto);
  const Arr name = str("q");
  // Four 24-byte records in one array, 3 downto 0, one per output element.
  Arr records(kFresh.bytes() + kFresh.bytes() + kFresh.bytes() + kFresh.bytes(), 3, 0, Velk::Downto);
  // Packs four times into 8-byte slots as an array 3 downto 0, the form the call takes its delays
  // in.
  auto times = [](long long a, long long b, long long c, long long d) {
    std::string t(32, '\0');
    const long long v[] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) setTimeAt(t.data() + 8 * i, v[i]);
    return Arr(t, 3, 0, Velk::Downto);
  };
  const Arr zero = times(0, 0, 0, 0);
  const Arr first = slv("1111"), second = slv("1011");
  const Arr five = times(5 * n, 5 * n, 5 * n, 5 * n), three = times(3 * n, 3 * n, 3 * n, 3 * n);
  // Only three slots, 2 downto 0, against four outputs: the length mismatch case.
  const Arr shortDelay(std::string(24, '\0'), 2, 0, Velk::Downto);
  std::string before;
  auto call = [&](Proc& self, Velk__s2& driver, const Arr& value, const Arr& delay) {
    p.Fwv(&self, &bench.out, 0, 0, &outB, &driver, name.p(), name.b(), records.p(), records.b(), value.p(),
          value.b(), delay.p(), delay.b(), P::messageplusx, zero.p(), zero.b(), 2);
  };
  bench.run({{0, [&](Proc& s, Velk__s2& d) { call(s, d, first, five); }},
             {1 * n, [&](Proc& s, Velk__s2& d) { call(s, d, second, three); }},
             {2 * n,
              [&](Proc& s, Velk__s2& d) {
                // Snapshot before the mismatched call, compared at the end to show that call wrote
                // nothing.
                before = records.bytes;
                call(s, d, first, shortDelay);  // three delays for four elements
              }}},
            50 * n);
  // Element q(2) (the second from the left) glitches; the others keep '1', now due at 4 ns.
  EXPECT_EQ(literal(bench.events[0]), (Literal{{4 * n, '1'}}));
  EXPECT_EQ(literal(bench.events[1]), (Literal{{1 * n, 'X'}, {4 * n, '0'}}));
  EXPECT_EQ(literal(bench.events[2]), (Literal{{4 * n, '1'}}));
  EXPECT_EQ(literal(bench.events[3]), (Literal{{4 * n, '1'}}));
  // The record at byte 24 is the second from the left, element q(2); the one at byte 0 is q(3).
  EXPECT_EQ(Glitch::at(records.p() + 24), (Glitch{4 * n, 1 * n, '0', 'U'}));
  EXPECT_EQ(Glitch::at(records.p()), (Glitch{4 * n, 4 * n, '1', 'U'}));
  EXPECT_EQ(records.bytes, before);  // the mismatched call changed nothing
  ASSERT_EQ(messages.texts(), (std::vector<std::string>{glitchText('1', 1 * n, '0', 4 * n, "q(2)"),
                                                        "VitalGlitchOnEvent: Vector (array) lengths not equal. q"}));
  // The vector form reports the glitch at severity 2.
  EXPECT_EQ(messages.all[0].severity, 2);
}

TEST(VitalGetEdge, SignalEdgesAndLevels) {
  P& p = pkg();
  Bench bench(2);
  std::vector<std::string> seen;  // time, then the edge of each element
  bench.onEvent = [&] {
    // Maps each edge code, taken modulo 12, to one character of the table string, so each event
    // shows as a short text.
    auto letter = [](char e) { return "UX01\\/FRfrxV"[static_cast<unsigned char>(e) % 12]; };
    seen.push_back(std::to_string(VelkSimulation::now() / n) + " " + letter(p.FGU(&bench.out, 0, 0)) +
                   letter(p.FGU(&bench.out, 1, 1)));
  };
  // At 0 both elements get new values; at 3 ns only the second element is scheduled again.
  bench.run({{0,
              [](Proc&, Velk__s2& d) {
                d.value()[0] = sl('0');
                d.value()[1] = sl('1');
                d.__f24(0, 2, 1 * n);
              }},
             {3 * n,
              [](Proc&, Velk__s2& d) {  // only the second element changes
                d.value()[0] = sl('L');
                d.__f24(1, 1, 2 * n);
              }}},
            10 * n);
  // An element without an event shows its level, also when another element of the signal changed.
  EXPECT_EQ(seen, (std::vector<std::string>{"1 FR", "5 0\\"}));
  // For a single level the edge code comes out as that of the level: 'H' as '1', 'Z' as 'X'.
  EXPECT_EQ(p.FIk(sl('H')), edge('1'));
  EXPECT_EQ(p.FIk(sl('Z')), edge('X'));
}

TEST(VitalGetEdge, Vectors) {
  P& p = pkg();
  Bench bench(2, sls("11"));
  const VelkConstraints sB(1, 0, Velk::Downto);
  Arr last = slv("01"), edges(std::string(2, '\0'), 0, 1, Velk::To);
  Messages messages;
  // With LastS "01" against the signal's "11", the edges come out per element and LastS is updated
  // to the signal's value.
  p.FHf(nullptr, &bench.out, 0, 0, &sB, last.p(), last.b(), edges.p(), edges.b());
  EXPECT_EQ(edges.bytes, (std::string{edge('/'), edge('1')}));
  EXPECT_EQ(lits(last.p(), 2), "11");
  EXPECT_TRUE(messages.all.empty());
  // Edge too short: the mismatch is reported, the second element fails its check and is not written.
  Arr shortEdge(std::string(1, '\0') + "\x7f", 0, 0, Velk::To), last2 = slv("10");
  p.FHf(nullptr, &bench.out, 0, 0, &sB, last2.p(), last2.b(), shortEdge.p(), shortEdge.b());
  EXPECT_EQ(shortEdge.bytes, (std::string{edge('1'), '\x7f'}));
  EXPECT_EQ(lits(last2.p(), 2), "10");  // LastS(2) keeps its value with Edge(2) missing
  // Two reports are expected; only the first, the length mismatch, has its text checked.
  ASSERT_EQ(messages.all.size(), 2u);
  EXPECT_EQ(messages.all[0].text, "GetEdge: Vector (array) lengths not equal. s, LastS, Edge");
}

}  // namespace
