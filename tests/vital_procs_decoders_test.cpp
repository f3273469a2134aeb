// The concurrent decoders, bound by an owner process to real signals: the decoded vector in both
// loops, the enable path's delay, data vectors of any direction, and an output of another length
// than the decoded value.
#include "vital_procs_test.h"

namespace {

using namespace vproc;

constexpr long long n = ns;

// VitalDECODER2 with (data, enable) taking the steps at 10, 20, ... ns (zero delays): q after each.
std::string decoder2Values(const std::vector<std::string>& steps) {
  Rig r;
  Velk__s1 &data = r.scalar("data"), &enable = r.scalar("enable"), &q = r.vector("q", "UU");
  Owner<P::FhR>& o = r.own<P::FhR>(q, {&data, &enable});
  o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, &enable, 0, 0, r.keep(kZero01), r.keep(kZero01), r.keep(kMap));
  Wave d, e;
  for (size_t s = 0; s < steps.size(); ++s) {
    d.emplace_back(10 * n * static_cast<long long>(s + 1), steps[s].substr(0, 1));
    e.emplace_back(10 * n * static_cast<long long>(s + 1), steps[s].substr(1, 1));
  }
  r.drive(data, d);
  r.drive(enable, e);
  std::string out;
  for (size_t s = 0; s < steps.size(); ++s) {
    r.run(10 * n * static_cast<long long>(s + 1));
    out += Rig::value(q) + " ";
  }
  EXPECT_EQ(o.obj.resumeState, 1);
  return out;
}

TEST(VitalProcDecoders, Decoder2Values) {
  // q(1) = enable and data, q(0) = enable and not data; an unknown enable still gives 0 with a 0.
  EXPECT_EQ(decoder2Values({"11", "01", "10", "1X", "H1"}), "10 01 00 X0 10 ");
}

TEST(VitalProcDecoders, Decoder2EnablePathDelay) {
  Rig r;
  Velk__s1 &data = r.scalar("data", '1'), &enable = r.scalar("enable", '0'), &q = r.vector("q", "UU");
  Owner<P::FhR>& o = r.own<P::FhR>(q, {&data, &enable});
  o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, &enable, 0, 0, r.keep(kZero01), r.keep(d01(2 * n, 3 * n)),
            r.keep(kMap));
  r.drive(enable, {{10 * n, "1"}});
  r.watch(q);
  r.run(50 * n);
  EXPECT_EQ(r.trace(q), (Trace{{0, "U0"}, {3 * n, "00"}, {12 * n, "10"}}));
  EXPECT_EQ(o.obj.resumeState, 2);
  EXPECT_TRUE(r.messages.all.empty());
}

struct VectorDecoder {
  std::string data;                  // initial literals
  int dataLeft, dataRight, dataDir;  // VitalDECODER: the actual bounds of data
  std::string q;                     // q's initial literals: q (n - 1 downto 0)
  std::string tpdData, tpdEnable;    // every data element gets tpdData
  char enable = '1';                 // the enable's initial value and its waveform
  Wave enableWave = {};
};
struct DecoderRun {
  Trace trace;
  int resumeState;
  std::vector<std::string> messages;
};

// Fi6, Fim or FhB with enable '1'; the data vector takes "wave"; q's events until 50 ns.
template <class D>
DecoderRun vectorDecoder(const VectorDecoder& s, const Wave& wave) {
  Rig r;
  Velk__s1 &data = r.vector("data", s.data), &enable = r.scalar("enable", s.enable), &q = r.vector("q", s.q);
  Owner<D>& o = r.own<D>(q, {&data, &enable});
  std::string delays;
  for (size_t k = 0; k < s.data.size(); ++k) delays += s.tpdData;
  const char* tpdData = r.keep(delays);
  const VelkConstraints* tpdBounds = r.bounds(0, static_cast<int>(s.data.size()) - 1, Velk::To);
  const int outputs = static_cast<int>(s.q.size());
  if constexpr (std::is_same_v<D, P::FhB>)
    o.obj.set(&o, &q, 0, 0, r.bounds(outputs - 1, 0, Velk::Downto), &o.driver, &data, 0, 0,
              r.bounds(s.dataLeft, s.dataRight, s.dataDir), &enable, 0, 0, tpdData, tpdBounds, r.keep(s.tpdEnable),
              r.keep(kMap));
  else
    o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, &enable, 0, 0, tpdData, tpdBounds, r.keep(s.tpdEnable),
              r.keep(kMap));
  if (!wave.empty()) r.drive(data, wave);
  if (!s.enableWave.empty()) r.drive(enable, s.enableWave);
  r.watch(q);
  r.run(50 * n);
  return {r.trace(q), o.obj.resumeState, r.messages.texts()};
}

TEST(VitalProcDecoders, VectorDecoders) {
  const Wave none;
  struct Case {
    const char* name;
    DecoderRun (*run)(const VectorDecoder&, const Wave&);
    VectorDecoder setup;
    Wave wave;
    Trace expected;
    int resumeState;
  };
  const Case cases[] = {
      {"DECODER4, zero delay: data 10 selects q(2)",
       vectorDecoder<P::Fi6>,
       {"10", 1, 0, -1, "UUUU", kZero01, kZero01},
       {{10 * n, "01"}},
       {{0, "0100"}, {10 * n, "0010"}},
       1},
      {"DECODER8, zero delay: data 101 selects q(5)",
       vectorDecoder<P::Fim>,
       {"101", 2, 0, -1, "UUUUUUUU", kZero01, kZero01},
       none,
       {{0, "00100000"}},
       1},
      {"DECODER, data (0 to 1): the same by position",
       vectorDecoder<P::FhB>,
       {"10", 0, 1, 1, "UUUU", kZero01, kZero01},
       none,
       {{0, "0100"}},
       1},
      {"DECODER4, timed: one data delay non-zero",
       vectorDecoder<P::Fi6>,
       {"10", 1, 0, -1, "UUUU", d01(n, 2 * n), kZero01},
       {{10 * n, "11"}},
       {{1 * n, "U1UU"}, {2 * n, "0100"}, {11 * n, "1100"}, {12 * n, "1000"}},
       2},
      // Worked out by hand. Enable '0' at first, rising at 10 ns and falling at 30 ns over the path
      // (3 ns, 4 ns); data 101 held, zero data delays. At 0 the enable's schedule is (4, HIGH) and
      // every element but q(5) has a data term (0, HIGH): they go to '0' at once, q(5) at 4 ns. The
      // rise makes the enable's inp1 13 ns, the fall its inp0 34 ns; only q(5) changes.
      {"DECODER8, timed: the enable path",
       vectorDecoder<P::Fim>,
       {"101", 2, 0, -1, "UUUUUUUU", kZero01, d01(3 * n, 4 * n), '0', {{10 * n, "1"}, {30 * n, "0"}}},
       none,
       {{0, "00U00000"}, {4 * n, "00000000"}, {13 * n, "00100000"}, {34 * n, "00000000"}},
       2},
      // Worked out by hand. Four data bits with (2 ns, 5 ns), enable '1' without delay; data 0000,
      // then 1001 at 20 ns. At 0 each bit's buffered schedule is (5, HIGH) and its inverted one
      // (2, HIGH), NOT (HIGH, 2): q(0) goes to '1' at 2 ns, the others to '0' at 5 ns. At 20 ns
      // bits 3 and 0 rise: buffered (HIGH, 22), Glch1 22, inverted (HIGH, 25), NOT (25, HIGH); q(9)
      // goes to '1' at 22 ns and q(0) to '0' at 25 ns. q(8) and q(1) stay '0', but each takes a
      // rising bit's buffered schedule (Glch1 22 ns) and the other bit's NOT (inp0 25 ns): the
      // glitch delay 2 ns is below the delay 5 ns, so they show 'X' from 22 ns to 25 ns.
      {"DECODER, four data bits, timed",
       vectorDecoder<P::FhB>,
       {"0000", 3, 0, -1, std::string(16, 'U'), d01(2 * n, 5 * n), kZero01},
       {{20 * n, "1001"}},
       {{2 * n, "UUUUUUUUUUUUUUU1"},
        {5 * n, "0000000000000001"},
        {22 * n, "0000001X000000X1"},
        {25 * n, "0000001000000000"}},
       2},
      // Zero delays, metavalue data: the codes an unknown bit leaves open get 'X' (enable '1').
      {"DECODER8, zero delay: data 1X1", vectorDecoder<P::Fim>, {"1X1", 2, 0, -1, "UUUUUUUU", kZero01, kZero01},
       {{10 * n, "0ZL"}, {20 * n, "U00"}}, {{0, "X0X00000"}, {10 * n, "00000X0X"}, {20 * n, "000U000U"}}, 1},
      {"DECODER, zero delay: data (0 to 3) 10X1", vectorDecoder<P::FhB>,
       {"10X1", 0, 3, 1, std::string(16, 'U'), kZero01, kZero01}, none, {{0, "0000X0X000000000"}}, 1},
  };
  for (const Case& c : cases) {
    const DecoderRun run = c.run(c.setup, c.wave);
    EXPECT_EQ(run.trace, c.expected) << c.name;
    EXPECT_EQ(run.resumeState, c.resumeState) << c.name;
    EXPECT_TRUE(run.messages.empty()) << c.name;
  }
}

TEST(VitalProcDecoders, OutputOfAnotherLengthGetsOnlyTheDecodedElements) {
  const std::string shorter = "Array lengths do not match: target has 3 elements, source has 4 (dimension 1)";
  const std::string longer = "Array lengths do not match: target has 6 elements, source has 4 (dimension 1)";
  // A shorter q takes the leftmost decoded elements.
  const DecoderRun three = vectorDecoder<P::FhB>({"10", 1, 0, -1, "UUU", kZero01, kZero01}, {});
  EXPECT_EQ(three.trace, (Trace{{0, "010"}}));
  EXPECT_EQ(three.messages, std::vector<std::string>{shorter});
  // A longer q: its two last elements are never assigned, in either loop.
  const DecoderRun zero = vectorDecoder<P::FhB>({"10", 1, 0, -1, "ZZZZZZ", kZero01, kZero01}, {{10 * n, "01"}});
  EXPECT_EQ(zero.trace, (Trace{{0, "0100ZZ"}, {10 * n, "0010ZZ"}}));
  EXPECT_EQ(zero.messages, (std::vector<std::string>{longer, longer}));
  const DecoderRun timed = vectorDecoder<P::FhB>({"10", 1, 0, -1, "ZZZZZZ", d01(n, n), d01(n, n)}, {});
  EXPECT_EQ(timed.trace, (Trace{{1 * n, "0100ZZ"}}));
  EXPECT_EQ(timed.resumeState, 2);
  for (const std::string& m : timed.messages) EXPECT_EQ(m.rfind("Array lengths do not match", 0), 0u) << m;
}

}  // namespace
