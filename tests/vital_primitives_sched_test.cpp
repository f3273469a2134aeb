// Schedule records of the VITAL_Primitives body: the path and enable updates, GetSchedDelay in its
// three forms, CurValue, and the schedule algebra (one table per family with values worked out from
// the formulas; the recursive forms against their definitions at lengths 0, 1, 2 and 5).
#include "vital_primitives_test.h"

#include <cstdint>

namespace {

using namespace vp;
using P = Ieee_vital_primitives;

constexpr long long n = ns;

S sched(const char* p) { return S::at(p); }

// A deterministic generator of schedules around NOW (some times past, some ahead).
struct Random {
  uint32_t state = 777;
  long long time() {
    state = state * 1103515245u + 12345u;
    return static_cast<long long>((state >> 8) % 40) * n;
  }
  S next() { return S{time(), time(), time(), time(), time()}; }
  std::vector<S> many(int count) {
    std::vector<S> out;
    for (int i = 0; i < count; ++i) out.push_back(next());
    return out;
  }
};

// ---- Path and enable updates ----

TEST(VitalPrimitivesSched, BufPathAndInvPath) {
  P& p = pkg();
  AtTime now(10 * n);
  const S start{1, 2, 3, 4, 5};
  const std::string tpd = S{3 * n, 2 * n, 0, 0, 0}.bytes().substr(0, 16);  // tr01 3 ns, tr10 2 ns
  struct Case {
    char edge;
    S buf, inv;
  };
  const std::vector<Case> cases = {
      {'/', {High, 13 * n, 13 * n, 4, 13 * n}, {High, 12 * n, 12 * n, 4, 12 * n}},
      {'R', {High, 13 * n, 13 * n, 4, 13 * n}, {High, 12 * n, 12 * n, 4, 12 * n}},
      {'\\', {12 * n, High, 12 * n, 12 * n, 5}, {13 * n, High, 13 * n, 13 * n, 5}},
      {'F', {12 * n, High, 12 * n, 12 * n, 5}, {13 * n, High, 13 * n, 13 * n, 5}},
      {'r', {High, High, 13 * n, 4, 5}, {High, High, 12 * n, 4, 5}},
      {'f', {High, High, 12 * n, 4, 5}, {High, High, 13 * n, 4, 5}},
      {'x', {High, High, 12 * n, 4, 5}, {High, High, 12 * n, 4, 5}},
      {'0', start, start}, {'1', start, start}, {'U', start, start}, {'X', start, start}, {'V', start, start},
  };
  for (const Case& c : cases) {
    std::string b = start.bytes(), i = start.bytes();
    p.FK3(nullptr, b.data(), edge(c.edge), tpd.data());
    p.FNM(nullptr, i.data(), edge(c.edge), tpd.data());
    EXPECT_EQ(sched(b.data()), c.buf) << "BufPath " << c.edge;
    EXPECT_EQ(sched(i.data()), c.inv) << "InvPath " << c.edge;
  }
  // The array form pairs the elements by index value: Schd (0 to 1) with Iedg and tpd (1 downto 0).
  Arr schd(scheds({start, start}), 0, 1, Velk::To);
  const Arr edges(std::string{edge('/'), edge('1')}, 1, 0, Velk::Downto);  // Iedg(1) '/', Iedg(0) '1'
  const Arr delays(S{5 * n, 7 * n, 0, 0, 0}.bytes().substr(0, 16) + tpd, 1, 0, Velk::Downto);  // tpd(1) (5, 7) ns
  p.FLE(nullptr, schd.p(), schd.b(), edges.p(), edges.b(), delays.p(), delays.b());
  EXPECT_EQ(schedsAt(schd.p(), 2), (std::vector<S>{start, {High, 15 * n, 15 * n, 4, 15 * n}}));
}

TEST(VitalPrimitivesSched, BufEnabAndInvEnab) {
  P& p = pkg();
  AtTime now(10 * n);
  const S one{1, 2, 3, 4, 5}, zero{6, 7, 8, 9, 10};
  std::string tpd;  // tr01 1, tr10 2, tr0z 3, trz1 4, tr1z 5, trz0 6 (ns)
  for (long long d = 1; d <= 6; ++d) tpd += S{d * n, 0, 0, 0, 0}.bytes().substr(0, 8);
  struct Case {
    char edge;
    S buf1, buf0, inv1, inv0;
  };
  const std::vector<Case> cases = {
      {'/', {High, 14 * n, 14 * n, 4, 14 * n}, {High, 16 * n, 16 * n, 9, 16 * n}, {High, 15 * n, 15 * n, 4, 15 * n},
       {High, 13 * n, 13 * n, 9, 13 * n}},
      {'\\', {15 * n, High, 15 * n, 15 * n, 5}, {13 * n, High, 13 * n, 13 * n, 10}, {14 * n, High, 14 * n, 14 * n, 5},
       {16 * n, High, 16 * n, 16 * n, 10}},
      {'r', {High, High, 14 * n, 4, 5}, {High, High, 16 * n, 9, 10}, {High, High, 15 * n, 4, 5},
       {High, High, 13 * n, 9, 10}},
      {'f', {High, High, 15 * n, 4, 5}, {High, High, 13 * n, 9, 10}, {High, High, 14 * n, 4, 5},
       {High, High, 16 * n, 9, 10}},
      {'x', {High, High, 11 * n, 4, 5}, {High, High, 11 * n, 9, 10}, {High, High, 11 * n, 4, 5},
       {High, High, 11 * n, 9, 10}},
      {'1', one, zero, one, zero},
  };
  for (const Case& c : cases) {
    std::string b1 = one.bytes(), b0 = zero.bytes(), i1 = one.bytes(), i0 = zero.bytes();
    p.FSw(nullptr, b1.data(), b0.data(), edge(c.edge), tpd.data());
    p.FVc(nullptr, i1.data(), i0.data(), edge(c.edge), tpd.data());
    EXPECT_EQ(sched(b1.data()), c.buf1) << "BufEnab " << c.edge;
    EXPECT_EQ(sched(b0.data()), c.buf0) << "BufEnab " << c.edge;
    EXPECT_EQ(sched(i1.data()), c.inv1) << "InvEnab " << c.edge;
    EXPECT_EQ(sched(i0.data()), c.inv0) << "InvEnab " << c.edge;
  }
}

// ---- GetSchedDelay ----

TEST(VitalPrimitivesSched, GetSchedDelayScalarAndArrays) {
  P& p = pkg();
  AtTime now(10 * n);
  const S s{14 * n, 15 * n, 16 * n, 12 * n, 13 * n};
  struct Case {
    char newValue, curValue;
    long long delay, glitch;
  };
  const std::vector<Case> cases = {
      {'0', '0', 4 * n, 3 * n},   {'L', 'L', 4 * n, 3 * n},   {'1', '1', 5 * n, 2 * n},
      {'Z', 'Z', 6 * n, -1 * n},  {'U', 'U', 6 * n, -1 * n},  {'1', 'H', 5 * n, -1 * n},  // raw bytes differ
  };
  const std::string bytes = s.bytes();
  for (const Case& c : cases) {
    long long delay = 0, glitch = 0;
    p.FXW(nullptr, delay, glitch, sl(c.newValue), sl(c.curValue), bytes.data());
    EXPECT_EQ((std::vector<long long>{delay, glitch}), (std::vector<long long>{c.delay, c.glitch}))
        << c.newValue << " over " << c.curValue;
  }
  // A glitch time of 0 fs (the past) is still made relative: 0 - NOW.
  long long delay, glitch;
  p.FXW(nullptr, delay, glitch, sl('0'), sl('0'), S{14 * n, 0, 0, 0, 0}.bytes().data());
  EXPECT_EQ(glitch, -10 * n);

  // Arrays: element n of each argument is its n-th from the right, whatever its bounds.
  Arr newDelay(std::string(16, '\0'), 0, 1, Velk::To), glchDelay(std::string(16, '\0'), 5, 4, Velk::Downto);
  const Arr newValue(sls("10"), 0, 1, Velk::To), curValue(sls("H0"), 1, 0, Velk::Downto);
  const Arr schedules(scheds({s, S{20 * n, 21 * n, 22 * n, 23 * n, 24 * n}}), 3, 4, Velk::To);
  p.FYX(nullptr, newDelay.p(), newDelay.b(), glchDelay.p(), glchDelay.b(), newValue.p(), newValue.b(), curValue.p(),
        curValue.b(), schedules.p(), schedules.b());
  EXPECT_EQ((std::vector<long long>{timeAt(newDelay.p()), timeAt(newDelay.p() + 8)}),
            (std::vector<long long>{5 * n, 10 * n}));  // '1' over 'H' on s; '0' over '0' on the second
  EXPECT_EQ((std::vector<long long>{timeAt(glchDelay.p()), timeAt(glchDelay.p() + 8)}),
            (std::vector<long long>{-1 * n, 14 * n}));
  // A shorter argument: its missing elements are reported and nothing outside it is written.
  Messages messages;
  std::string guarded = std::string(8, '\0') + std::string(8, '\x55');
  Arr shortGlitch(guarded, 0, 0, Velk::To);
  p.FYX(nullptr, newDelay.p(), newDelay.b(), shortGlitch.p(), shortGlitch.b(), newValue.p(), newValue.b(),
        curValue.p(), curValue.b(), schedules.p(), schedules.b());
  EXPECT_EQ(shortGlitch.bytes.substr(8), std::string(8, '\x55'));
  EXPECT_EQ(messages.all.size(), 1u);
}

TEST(VitalPrimitivesSched, GetSchedDelayThreeState) {
  P& p = pkg();
  AtTime now(10 * n);
  const std::string N = S{20 * n, 21 * n, 22 * n, 23 * n, 24 * n}.bytes();
  const std::string E1 = S{30 * n, 31 * n, 32 * n, 33 * n, 34 * n}.bytes();
  const std::string E0 = S{40 * n, 41 * n, 42 * n, 43 * n, 44 * n}.bytes();
  struct Case {
    char cur, next;
    long long delay, glitch;  // ns
  };
  const std::vector<Case> cases = {
      {'0', '0', 31, 14}, {'0', '1', 21, 23}, {'0', 'Z', 30, 14}, {'0', 'X', 22, -10},
      {'1', '0', 31, 33}, {'1', '1', 21, 13}, {'1', 'Z', 20, 13}, {'1', 'X', 32, -10},
      {'Z', '0', 31, 21}, {'Z', '1', 21, 31}, {'Z', 'X', 22, -10}, {'Z', 'Z', 32, -10},
      {'X', '0', 31, -10}, {'X', '1', 21, -10}, {'X', 'Z', 32, -10}, {'X', 'X', 22, -10},
      {'L', 'H', 21, 23}, {'W', 'U', 22, -10},  // through To_X01Z
  };
  for (const Case& c : cases) {
    long long delay = 0, glitch = 0;
    p.F10Y(nullptr, delay, glitch, sl(c.next), sl(c.cur), N.data(), E1.data(), E0.data());
    EXPECT_EQ((std::vector<long long>{delay, glitch}), (std::vector<long long>{c.delay * n, c.glitch * n}))
        << "(" << c.cur << ", " << c.next << ")";
  }
  // ('Z', '0') with N.Glch0 at NOW: glitch time 0 fs, so the glitch delay is -NOW.
  long long delay, glitch;
  p.F10Y(nullptr, delay, glitch, sl('0'), sl('Z'), S{20 * n, 21 * n, 22 * n, 10 * n, 24 * n}.bytes().data(),
         E1.data(), E0.data());
  EXPECT_EQ(glitch, -10 * n);
}

TEST(VitalPrimitivesSched, CurValue) {
  P& p = pkg();
  AtTime now(10 * n);
  auto record = [](long long schedTime, long long glitchTime) {
    std::string r(24, '\0');
    setTimeAt(r.data(), schedTime);
    setTimeAt(r.data() + 8, glitchTime);
    r[16] = sl('1');  // SchedValue
    r[17] = sl('0');  // CurrentValue
    return r;
  };
  const std::string due = record(10 * n, 5 * n), glitched = record(12 * n, 8 * n), pending = record(12 * n, 11 * n);
  EXPECT_EQ(p.FIw(due.data()), sl('1'));
  EXPECT_EQ(p.FIw(glitched.data()), sl('X'));
  EXPECT_EQ(p.FIw(pending.data()), sl('0'));
  const Arr all(due + glitched + pending, 7, 5, Velk::Downto);
  VelkConstraints b;
  const char* v = p.FIU(&b, all.p(), all.b());
  EXPECT_EQ(lits(v, 3), "1X0");
  EXPECT_EQ((std::vector<int>{b.left, b.right, b.direction}), (std::vector<int>{7, 5, -1}));
}

// ---- Schedule algebra ----

TEST(VitalPrimitivesSched, TwoInputOperators) {
  P& p = pkg();
  struct Case {
    long long now;
    S a, b, AND, OR;
  };
  const std::vector<Case> cases = {
      {0, {5 * n, 7 * n, 6 * n, 5 * n, 7 * n}, {3 * n, 9 * n, 4 * n, 3 * n, 9 * n},
       {3 * n, 9 * n, 4 * n, 3 * n, 9 * n}, {5 * n, 7 * n, 4 * n, 5 * n, 7 * n}},
      // At 10 ns: both InpX past give 0 fs; GlitchMinTime takes the time that is not past.
      {10 * n, {5 * n, 12 * n, 5 * n, 4 * n, 20 * n}, {8 * n, 15 * n, 6 * n, 30 * n, 11 * n},
       {5 * n, 15 * n, 0, 30 * n, 20 * n}, {8 * n, 12 * n, 0, 30 * n, 11 * n}},
  };
  auto inverse = [](const S& s) { return S{s.inp1, s.inp0, s.InpX, s.Glch1, s.Glch0}; };
  for (const Case& c : cases) {
    AtTime now(c.now);
    const std::string a = c.a.bytes(), b = c.b.bytes();
    EXPECT_EQ(sched(p.F15w(a.data(), b.data())), c.AND);
    EXPECT_EQ(sched(p.F16j(a.data(), b.data())), c.OR);
    EXPECT_EQ(sched(p.F178(a.data(), b.data())), inverse(c.AND));  // NAND: AND with 0 and 1 exchanged
    EXPECT_EQ(sched(p.F17X(a.data(), b.data())), inverse(c.OR));
    EXPECT_EQ(sched(p.F152(a.data())), inverse(c.a));
    EXPECT_EQ(sched(p.F152(p.F152(a.data()))), c.a);
  }
}

TEST(VitalPrimitivesSched, ExclusiveOrFamily) {
  P& p = pkg();
  const std::string ab = S{1 * n, 2 * n, 3 * n, 4 * n, 5 * n}.bytes(), ai = S{6 * n, 7 * n, 8 * n, 9 * n, 10 * n}.bytes(),
                    bb = S{11 * n, 12 * n, 13 * n, 14 * n, 15 * n}.bytes(),
                    bi = S{16 * n, 17 * n, 18 * n, 19 * n, 20 * n}.bytes();
  struct Case {
    long long now;
    S XOR2, XNOR2;
  };
  const std::vector<Case> cases = {
      {0, {11 * n, 6 * n, 18 * n, 14 * n, 9 * n}, {7 * n, 12 * n, 18 * n, 10 * n, 15 * n}},
      {12 * n, {11 * n, 6 * n, 18 * n, 14 * n, 19 * n}, {7 * n, 12 * n, 18 * n, 20 * n, 15 * n}},
      {30 * n, {11 * n, 6 * n, 18 * n, 0, 0}, {7 * n, 12 * n, 18 * n, 0, 0}},
  };
  for (const Case& c : cases) {
    AtTime now(c.now);
    EXPECT_EQ(sched(p.F18Q(ab.data(), ai.data(), bb.data(), bi.data())), c.XOR2) << c.now;
    EXPECT_EQ(sched(p.F1ap(ab.data(), ai.data(), bb.data(), bi.data())), c.XNOR2) << c.now;
  }
  // The wider forms: the pair (a XOR b, its inverted form) with c, or with the pair of c and d.
  AtTime now(9 * n);
  Random random;
  const std::string cb = random.next().bytes(), ci = random.next().bytes(), db = random.next().bytes(),
                    di = random.next().bytes();
  auto xor2 = [&p](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    return std::string(p.F18Q(a.data(), b.data(), c.data(), d.data()), 40);
  };
  const std::string x = xor2(ab, ai, bb, bi), xi = xor2(ai, ab, bi, bb);
  const std::string y = xor2(cb, ci, db, di), yi = xor2(ci, cb, di, db);
  EXPECT_EQ(sched(p.F1c1(ab.data(), ai.data(), bb.data(), bi.data(), cb.data(), ci.data())),
            sched(xor2(x, xi, cb, ci).data()));
  EXPECT_EQ(sched(p.F1cB(ab.data(), ai.data(), bb.data(), bi.data(), cb.data(), ci.data())),
            sched(p.F1ap(x.data(), xi.data(), cb.data(), ci.data())));
  EXPECT_EQ(sched(p.F1de(ab.data(), ai.data(), bb.data(), bi.data(), cb.data(), ci.data(), db.data(), di.data())),
            sched(xor2(x, xi, y, yi).data()));
  EXPECT_EQ(sched(p.F1e3(ab.data(), ai.data(), bb.data(), bi.data(), cb.data(), ci.data(), db.data(), di.data())),
            sched(p.F1ap(x.data(), xi.data(), y.data(), yi.data())));
}

TEST(VitalPrimitivesSched, ExclusiveOrOverArraysAtLengthsZeroOneTwoFive) {
  P& p = pkg();
  AtTime now(15 * n);
  Random random;
  // The definition: XOR of the first leng elements of B and I, recursively.
  std::function<std::string(const std::vector<S>&, const std::vector<S>&, size_t)> xorOf =
      [&](const std::vector<S>& b, const std::vector<S>& i, size_t leng) -> std::string {
    if (leng == 2) return std::string(p.F18Q(b[0].bytes().data(), i[0].bytes().data(), b[1].bytes().data(),
                                             i[1].bytes().data()), 40);
    const std::string xb = xorOf(b, i, leng - 1), xi = xorOf(i, b, leng - 1);
    return std::string(p.F18Q(xb.data(), xi.data(), b[leng - 1].bytes().data(), i[leng - 1].bytes().data()), 40);
  };
  for (int leng : {0, 1, 2, 3, 5}) {
    const std::vector<S> b = random.many(leng), i = random.many(leng);
    const Arr B(scheds(b), 1, leng, Velk::To), I(scheds(i), 1, leng, Velk::To);
    Messages messages;
    const S gotXor = sched(p.F1eF(B.p(), B.b(), I.p(), I.b()));
    const S gotXnor = sched(p.F1fN(B.p(), B.b(), I.p(), I.b()));
    EXPECT_TRUE(messages.all.empty()) << leng;
    if (leng == 0) {
      EXPECT_EQ(gotXor, (S{High, High, 0, 0, 0}));  // defschedtype
      EXPECT_EQ(gotXnor, (S{High, High, 0, 0, 0}));
    } else if (leng == 1) {
      EXPECT_EQ(gotXor, b[0]);  // the buffered path
      EXPECT_EQ(gotXnor, (S{i[0].inp1, i[0].inp0, i[0].InpX, i[0].Glch1, i[0].Glch0}));  // NOT of the inverted path
    } else {
      EXPECT_EQ(gotXor, sched(xorOf(b, i, static_cast<size_t>(leng)).data())) << leng;
      const std::string xb = leng == 2 ? b[0].bytes() : xorOf(b, i, static_cast<size_t>(leng - 1));
      const std::string xi = leng == 2 ? i[0].bytes() : xorOf(i, b, static_cast<size_t>(leng - 1));
      const std::string lastB = leng == 2 ? b[1].bytes() : b.back().bytes(), lastI = leng == 2 ? i[1].bytes() : i.back().bytes();
      EXPECT_EQ(gotXnor, sched(p.F1ap(xb.data(), xi.data(), lastB.data(), lastI.data()))) << leng;
    }
  }
}

TEST(VitalPrimitivesSched, AnElementMissingFromAnArrayIsReportedByItsIndexInThatArray) {
  // The index accessed, against the bounds of the array it is missing from; the element reads as
  // a record of 0 fs and nothing outside the array is touched.
  P& p = pkg();
  AtTime now(12 * n);
  Random random;
  struct Case {
    const char* name;
    char* (P::*form)(const char*, const VelkConstraints*, const char*, const VelkConstraints*);
    Arr b, i;
    std::string report;
  };
  const std::string three = scheds(random.many(3)), two = scheds(random.many(2));
  const Case cases[] = {
      {"XOR, DataI (1 to 2)", &P::F1eF, Arr(three, 1, 3, Velk::To), Arr(two, 1, 2, Velk::To),
       "Index 3 is out of range (1 to 2)"},
      {"XNOR, DataI (1 to 2)", &P::F1fN, Arr(three, 1, 3, Velk::To), Arr(two, 1, 2, Velk::To),
       "Index 3 is out of range (1 to 2)"},
      {"XOR, DataI (5 downto 4)", &P::F1eF, Arr(three, 1, 3, Velk::To), Arr(two, 5, 4, Velk::Downto),
       "Index 3 is out of range (5 downto 4)"},
  };
  for (const Case& c : cases) {
    Messages messages;
    (p.*c.form)(c.b.p(), c.b.b(), c.i.p(), c.i.b());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{c.report}) << c.name;
  }
  // VInterMux with two select bits reads four data elements; Data (0 to 2) has three.
  Messages messages;
  const Arr data(three, 0, 2, Velk::To), sb(two, 1, 0, Velk::Downto);
  p.F1jp(data.p(), data.b(), sb.p(), sb.b(), sb.p(), sb.b());
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Index 3 is out of range (0 to 2)"});
}

// The schedule multiplexer for n >= 3 select bits, from its definition: as in VitalMUX4 and
// VitalMUX8, the leftmost buffered select with the upper half of Data, the NOT of the leftmost
// inverted select with the lower half.
std::string muxOf(P& p, const std::string& data, const std::string& sb, const std::string& si) {
  const size_t bits = sb.size() / 40;
  if (bits == 3) return std::string(p.F1in(data.data(), sb.data(), si.data()), 40);
  const size_t half = data.size() / 2;
  const std::string lower = muxOf(p, data.substr(half), sb.substr(40), si.substr(40));
  const std::string upper = muxOf(p, data.substr(0, half), sb.substr(40), si.substr(40));
  const std::string a(p.F15w(sb.data(), upper.data()), 40);
  const std::string b(p.F15w(p.F152(si.data()), lower.data()), 40);
  return std::string(p.F16j(a.data(), b.data()), 40);
}

TEST(VitalPrimitivesSched, MultiplexersAtEveryWidth) {
  P& p = pkg();
  AtTime now(12 * n);
  Random random;
  const std::string d1 = random.next().bytes(), d0 = random.next().bytes(), s1 = random.next().bytes(),
                    i1 = random.next().bytes();
  // VitalMUX2: (d1 AND sb) OR (d0 AND NOT SI).
  const std::string a(p.F15w(d1.data(), s1.data()), 40), b(p.F15w(d0.data(), p.F152(i1.data())), 40);
  EXPECT_EQ(sched(p.F1h0(d1.data(), d0.data(), s1.data(), i1.data())), sched(p.F16j(a.data(), b.data())));
  // VitalMUX4: sb(1) with the upper pair Data(3), Data(2); NOT SI(1) with the lower pair.
  const std::string data4 = scheds(random.many(4)), sb2 = scheds(random.many(2)), si2 = scheds(random.many(2));
  auto at = [](const std::string& s, int k) { return s.substr(static_cast<size_t>(40 * k), 40); };
  const std::string up(p.F1h0(at(data4, 0).data(), at(data4, 1).data(), at(sb2, 1).data(), at(si2, 1).data()), 40);
  const std::string low(p.F1h0(at(data4, 2).data(), at(data4, 3).data(), at(sb2, 1).data(), at(si2, 1).data()), 40);
  const std::string u(p.F15w(sb2.data(), up.data()), 40), l(p.F15w(p.F152(si2.data()), low.data()), 40);
  EXPECT_EQ(sched(p.F1hr(data4.data(), sb2.data(), si2.data())), sched(p.F16j(u.data(), l.data())));

  Messages messages;
  // VInterMux and VitalMUX with no select bits: a record of 0 fs.
  const Arr none("", 0, -1, Velk::To), one(data4.substr(0, 40), 0, 0, Velk::To);
  EXPECT_EQ(sched(p.F1jp(data4.data(), MKConstr(4, 1, -1), none.p(), none.b(), none.p(), none.b())), (S{0, 0, 0, 0, 0}));
  EXPECT_EQ(sched(p.F1mI(one.p(), one.b(), none.p(), none.b(), none.p(), none.b())), (S{0, 0, 0, 0, 0}));
  // One select bit and one data element: ldat(2) is defschedand.
  const Arr sel1(s1, 1, 1, Velk::Downto), inv1(i1, 1, 1, Velk::Downto);
  EXPECT_EQ(sched(p.F1mI(one.p(), one.b(), sel1.p(), sel1.b(), inv1.p(), inv1.b())),
            sched(p.F1h0(p.defschedand.value(), data4.data(), s1.data(), i1.data())));
  // Two select bits and six data elements: the leftmost two are dropped.
  const std::string data6 = scheds(random.many(2)) + data4;
  const Arr d6(data6, 5, 0, Velk::Downto), sel2(sb2, 1, 0, Velk::Downto), inv2(si2, 1, 0, Velk::Downto);
  EXPECT_EQ(sched(p.F1mI(d6.p(), d6.b(), sel2.p(), sel2.b(), inv2.p(), inv2.b())),
            sched(p.F1hr(data4.data(), sb2.data(), si2.data())));
  // Four and five select bits: halves taken by position at every level.
  for (int bits : {4, 5}) {
    const std::string data = scheds(random.many(1 << bits)), sb = scheds(random.many(bits)),
                      si = scheds(random.many(bits));
    const Arr D(data, (1 << bits), 1, Velk::Downto), SB(sb, bits, 1, Velk::Downto), SI(si, bits, 1, Velk::Downto);
    const S expected = sched(muxOf(p, data, sb, si).data());
    EXPECT_EQ(sched(p.F1jp(D.p(), D.b(), SB.p(), SB.b(), SI.p(), SI.b())), expected) << bits;
    const Arr D0(data, 0, (1 << bits) - 1, Velk::To);  // VitalMUX reads Data by position too
    EXPECT_EQ(sched(p.F1mI(D0.p(), D0.b(), SB.p(), SB.b(), SI.p(), SI.b())), expected) << bits;
  }
  EXPECT_TRUE(messages.all.empty());
}

TEST(VitalPrimitivesSched, MultiplexerTakesItsTimesFromTheSelectedData) {
  // Every select bit settled at one level (its buffered and inverted schedules after an initial
  // edge with zero delay); the upper half of Data rises at 1 ns, the lower half at 7 ns. All '1'
  // selects the leftmost element (upper half), all '0' the rightmost (lower half), at every width.
  P& p = pkg();
  AtTime now(0);
  const S high{High, 0, 0, 0, 0};  // BufPath and InvPath of 'R', 0 fs: towards '1' now
  const S low{0, High, 0, 0, 0};   // BufPath and InvPath of 'F', 0 fs: towards '0' now
  Messages messages;
  for (int bits = 1; bits <= 5; ++bits) {
    const int count = 1 << bits;
    std::string data;
    for (int k = 0; k < count; ++k) {
      const long long t = (k < count / 2 ? 1 : 7) * n;
      data += S{High, t, t, 0, t}.bytes();
    }
    for (const bool one : {true, false}) {
      std::string sb;
      for (int k = 0; k < bits; ++k) sb += (one ? high : low).bytes();
      const Arr D(data, count, 1, Velk::Downto), SB(sb, bits, 1, Velk::Downto);
      const long long expected = (one ? 1 : 7) * n;
      SCOPED_TRACE(std::to_string(bits) + (one ? " bits at '1'" : " bits at '0'"));
      EXPECT_EQ(sched(p.F1jp(D.p(), D.b(), SB.p(), SB.b(), SB.p(), SB.b())).inp1, expected);
      EXPECT_EQ(sched(p.F1mI(D.p(), D.b(), SB.p(), SB.b(), SB.p(), SB.b())).inp1, expected);
    }
  }
  EXPECT_TRUE(messages.all.empty());
}

// ---- Multiplexer and decoder schedules worked out by hand ----
//
// Besides one record of mixed times, the tables use settled inputs at NOW = 0, where GlitchMinTime
// is the earlier time: E = (HIGH, 0, HIGH, HIGH, 0) leaves the other operand of an AND as it is, and
// Zr = (0, HIGH, 0, 0, HIGH) takes any AND to itself and any OR to the other operand with InpX 0.
// A select (or data bit) at '1' has the buffered schedule E and the inverted one defschedand (whose
// NOT is Zr); at '0' Zr and NOT E (whose NOT is E); an unknown one E and NOT E. So a selected data
// record comes out with InpX 0, and an unknown select gives the OR of both candidates.
namespace by_hand {

const S E{High, 0, High, High, 0}, Zr{0, High, 0, 0, High}, NotE{0, High, High, 0, High};
const S DefSchedAnd{High, 0, 0, High, 0};
// Data record k: (100 + k, 200 + k, 300 + k, 400 + k, 500 + k) ns; Sel(k) is it selected.
S D(int k) { return S{(100 + k) * n, (200 + k) * n, (300 + k) * n, (400 + k) * n, (500 + k) * n}; }
S Sel(int k) { return S{(100 + k) * n, (200 + k) * n, 0, (400 + k) * n, (500 + k) * n}; }
// The buffered and inverted schedules of select or data bits given leftmost first ("10X").
std::string buffered(const std::string& bits) {
  std::string out;
  for (char b : bits) out += (b == '0' ? Zr : E).bytes();
  return out;
}
std::string inverted(const std::string& bits) {
  std::string out;
  for (char b : bits) out += (b == '1' ? DefSchedAnd : NotE).bytes();
  return out;
}
// Data records D(count - 1) down to D(0), leftmost first.
std::string data(int count) {
  std::string out;
  for (int k = count - 1; k >= 0; --k) out += D(k).bytes();
  return out;
}

}  // namespace by_hand

TEST(VitalPrimitivesSched, MultiplexerSchedulesWorkedOutByHand) {
  using namespace by_hand;
  P& p = pkg();
  {
    // VitalMUX2 at NOW = 10 ns with mixed times:
    //   d1 AND sb      = (12, 15, 16, 20, 30)   InpX: 5 is past, 16 is not; Glch1 the later
    //   NOT SI         = (19, 17, 4, 26, 12)
    //   d0 AND NOT SI  = (14, 17, 13, 26, 25)   InpX: 4 is past; Glch0: 8 is past
    //   OR             = (14, 15, 13, 26, 25)
    AtTime now(10 * n);
    const S d1{12 * n, 15 * n, 5 * n, 20 * n, 30 * n}, d0{14 * n, 11 * n, 13 * n, 8 * n, 25 * n};
    const S sb{18 * n, 13 * n, 16 * n, 22 * n, 9 * n}, si{17 * n, 19 * n, 4 * n, 12 * n, 26 * n};
    EXPECT_EQ(sched(p.F1h0(d1.bytes().data(), d0.bytes().data(), sb.bytes().data(), si.bytes().data())),
              (S{14 * n, 15 * n, 13 * n, 26 * n, 25 * n}));
  }
  AtTime now(0);
  Messages messages;
  struct Case {
    const char* select;
    S expected;
  };
  const Case mux2[] = {{"1", Sel(1)}, {"0", Sel(0)}, {"X", {101 * n, 200 * n, 300 * n, 401 * n, 500 * n}}};
  for (const Case& c : mux2)
    EXPECT_EQ(sched(p.F1h0(D(1).bytes().data(), D(0).bytes().data(), buffered(c.select).data(),
                           inverted(c.select).data())),
              c.expected)
        << "MUX2 " << c.select;
  const Case mux4[] = {
      {"00", Sel(0)},
      {"01", Sel(1)},
      {"10", Sel(2)},
      {"11", Sel(3)},
      {"1X", {103 * n, 202 * n, 0, 403 * n, 502 * n}},        // D(3) OR D(2), then OR Zr
      {"0X", {101 * n, 200 * n, 0, 401 * n, 500 * n}},        // D(1) OR D(0), then OR Zr
      {"X1", {103 * n, 201 * n, 0, 403 * n, 501 * n}},        // Sel(3) OR Sel(1)
      {"XX", {103 * n, 200 * n, 300 * n, 403 * n, 500 * n}},  // (D(3) OR D(2)) OR (D(1) OR D(0))
  };
  const std::string data4 = data(4);
  for (const Case& c : mux4)
    EXPECT_EQ(sched(p.F1hr(data4.data(), buffered(c.select).data(), inverted(c.select).data())), c.expected)
        << "MUX4 " << c.select;
  const Case mux8[] = {
      {"101", Sel(5)},
      {"010", Sel(2)},
      {"X10", {106 * n, 202 * n, 0, 406 * n, 502 * n}},  // Sel(6) OR Sel(2)
      {"11X", {107 * n, 206 * n, 0, 407 * n, 506 * n}},  // D(7) OR D(6), then OR Zr
  };
  const std::string data8 = data(8);
  for (const Case& c : mux8)
    EXPECT_EQ(sched(p.F1in(data8.data(), buffered(c.select).data(), inverted(c.select).data())), c.expected)
        << "MUX8 " << c.select;

  // VitalMUX: Data (count - 1 downto 0) of D(count - 1) to D(0), or as given by position.
  struct Generic {
    std::string data;
    int left, right, dir;
    const char* select;
    S expected;
  };
  const Generic generic[] = {
      {data(16), 15, 0, Velk::Downto, "1000", Sel(8)},  // the leftmost select bit takes the upper half
      {data(16), 15, 0, Velk::Downto, "0111", Sel(7)},
      {data(16), 15, 0, Velk::Downto, "X000", {108 * n, 200 * n, 0, 408 * n, 500 * n}},  // Sel(8) OR Sel(0)
      {data(16), 15, 0, Velk::Downto, "1X01", {113 * n, 209 * n, 0, 413 * n, 509 * n}},  // Sel(13) OR Sel(9)
      {data(16), 0, 15, Velk::To, "0110", Sel(6)},
      {data(32), 31, 0, Velk::Downto, "10000", Sel(16)},
      {data(32), 31, 0, Velk::Downto, "01111", Sel(15)},
      // Three elements (0 to 2) under two select bits: the fourth position is defschedand.
      {data(3), 0, 2, Velk::To, "10", Sel(2)},
      {data(3), 0, 2, Velk::To, "01", Sel(1)},
      {data(3), 0, 2, Velk::To, "11", DefSchedAnd},
      {D(4).bytes(), 0, 0, Velk::To, "1", DefSchedAnd},
      {D(4).bytes(), 0, 0, Velk::To, "0", Sel(4)},
      // Six elements under two select bits: the leftmost two are ignored.
      {data(6), 5, 0, Velk::Downto, "11", Sel(3)},
  };
  for (const Generic& c : generic) {
    const int bits = static_cast<int>(std::strlen(c.select));
    const Arr d(c.data, c.left, c.right, c.dir), sb(buffered(c.select), bits - 1, 0, Velk::Downto),
        si(inverted(c.select), bits - 1, 0, Velk::Downto);
    EXPECT_EQ(sched(p.F1mI(d.p(), d.b(), sb.p(), sb.b(), si.p(), si.b())), c.expected)
        << "MUX " << c.data.size() / 40 << " / " << c.select;
  }
  EXPECT_TRUE(messages.all.empty());
}

TEST(VitalPrimitivesSched, DecoderSchedulesWorkedOutByHand) {
  using namespace by_hand;
  P& p = pkg();
  VelkConstraints r;
  {
    // VitalDECODER2 at NOW = 10 ns with mixed times:
    //   element 1 = Enable AND DataB      = (15, 14, 30, 25, 60)
    //   NOT DataI                          = (22, 18, 5, 33, 45)
    //   element 0 = Enable AND NOT DataI  = (16, 18, 30, 33, 45)   InpX: 5 is past
    AtTime now(10 * n);
    const S enable{16 * n, 14 * n, 30 * n, 40 * n, 20 * n}, b{15 * n, 12 * n, 35 * n, 25 * n, 60 * n},
        i{18 * n, 22 * n, 5 * n, 45 * n, 33 * n};
    const char* out = p.F1pi(&r, b.bytes().data(), i.bytes().data(), enable.bytes().data());
    EXPECT_EQ(schedsAt(out, 2), (std::vector<S>{{15 * n, 14 * n, 30 * n, 25 * n, 60 * n},
                                                {16 * n, 18 * n, 30 * n, 33 * n, 45 * n}}));
    EXPECT_EQ((std::vector<int>{r.left, r.right, r.direction}), (std::vector<int>{1, 0, -1}));
  }
  // Settled data bits: the element of the data's code (or codes, for an unknown bit) is Enable, the
  // others Zr.
  AtTime now(0);
  Messages messages;
  const S enable{11 * n, 22 * n, 33 * n, 44 * n, 55 * n};
  // Codes 2 ** n - 1 first: Enable at the given positions, Zr elsewhere.
  auto expected = [&](int count, std::vector<int> enabledCodes) {
    std::vector<S> out(static_cast<size_t>(count), Zr);
    for (int c : enabledCodes) out[static_cast<size_t>(count - 1 - c)] = enable;
    return out;
  };
  struct Case {
    std::string bits;
    std::vector<int> codes;
  };
  const Case fixed[] = {{"1", {1}}, {"0", {0}}, {"X", {1, 0}},   {"10", {2}},        {"01", {1}},
                        {"1X", {3, 2}}, {"101", {5}}, {"000", {0}}, {"X10", {6, 2}}, {"0X1", {3, 1}}};
  for (const Case& c : fixed) {
    using Fixed = char* (P::*)(VelkConstraints*, const char*, const char*, const char*);
    const Fixed form = c.bits.size() == 1 ? &P::F1pi : c.bits.size() == 2 ? &P::F1pN : &P::F1r4;
    const int count = 1 << c.bits.size();
    const char* out = (p.*form)(&r, buffered(c.bits).data(), inverted(c.bits).data(), enable.bytes().data());
    EXPECT_EQ(schedsAt(out, count), expected(count, c.codes)) << "DECODER" << count << " " << c.bits;
  }
  struct Generic {
    std::string bits;
    int left, right, dir;
    std::string surplusI;  // DataI beyond DataB's length, on its right
    std::vector<int> codes;
  };
  const Generic generic[] = {
      {"1", 0, 0, Velk::To, "", {1}},
      {"10", 1, 0, Velk::Downto, "", {2}},
      {"110", 0, 2, Velk::To, "", {6}},
      {"1001", 3, 0, Velk::Downto, "", {9}},
      {"1X01", 3, 0, Velk::Downto, "", {13, 9}},
      {"0110", 3, 0, Velk::Downto, D(0).bytes() + D(1).bytes(), {6}},
      {"10000", 0, 4, Velk::To, "", {16}},
  };
  for (const Generic& c : generic) {
    const int bits = static_cast<int>(c.bits.size()), count = 1 << bits;
    const std::string i = inverted(c.bits) + c.surplusI;
    const Arr B(buffered(c.bits), c.left, c.right, c.dir),
        I(i, 0, static_cast<int>(i.size() / 40) - 1, Velk::To);
    const char* out = p.F1ua(&r, B.p(), B.b(), I.p(), I.b(), enable.bytes().data());
    ASSERT_EQ(r.length(), count) << c.bits;
    EXPECT_EQ(schedsAt(out, count), expected(count, c.codes)) << "DECODER " << c.bits;
  }
  EXPECT_TRUE(messages.all.empty());
}

// Decoder element of code c (2 ** n - 1 first): Enable AND-ed with DataB(j) or NOT DataI(j).
std::vector<S> decoderOf(P& p, const std::string& b, const std::string& i, const std::string& enable) {
  const int bits = static_cast<int>(b.size() / 40);
  std::vector<S> out;
  for (int c = (1 << bits) - 1; c >= 0; --c) {
    std::string r = enable;
    for (int j = bits - 1; j >= 0; --j) {
      const size_t at = static_cast<size_t>(40 * (bits - 1 - j));
      const std::string term = (c >> j) & 1 ? b.substr(at, 40) : std::string(p.F152(i.data() + at), 40);
      r = std::string(p.F15w(r.data(), term.data()), 40);
    }
    out.push_back(sched(r.data()));
  }
  return out;
}

TEST(VitalPrimitivesSched, DecodersAtLengthsZeroOneTwoFive) {
  P& p = pkg();
  AtTime now(12 * n);
  Random random;
  const std::string enable = random.next().bytes();
  VelkConstraints r;
  for (int bits : {1, 2, 3}) {  // the fixed decoders
    const std::string b = scheds(random.many(bits)), i = scheds(random.many(bits));
    char* (P::*fixed)(VelkConstraints*, const char*, const char*, const char*) =
        bits == 1 ? &P::F1pi : bits == 2 ? &P::F1pN : &P::F1r4;
    const char* out = (p.*fixed)(&r, b.data(), i.data(), enable.data());
    EXPECT_EQ(schedsAt(out, 1 << bits), decoderOf(p, b, i, enable)) << bits;
    EXPECT_EQ((std::vector<int>{r.left, r.right, r.direction}), (std::vector<int>{(1 << bits) - 1, 0, -1}));
  }
  Messages messages;
  for (int bits : {0, 1, 2, 5}) {
    const std::string b = scheds(random.many(bits)), i = scheds(random.many(bits));
    const Arr B(b, bits - 1, 0, Velk::Downto), I(i, bits - 1, 0, Velk::Downto);
    const char* out = p.F1ua(&r, B.p(), B.b(), I.p(), I.b(), enable.data());
    if (bits == 0) {
      EXPECT_EQ(schedsAt(out, 2), schedsAt(p.defschedarray2.value(), 2));
      EXPECT_EQ((std::vector<int>{r.left, r.right, r.direction}), (std::vector<int>{1, 0, -1}));
      continue;
    }
    ASSERT_EQ(r.length(), 1 << bits);
    EXPECT_EQ(schedsAt(out, 1 << bits), decoderOf(p, b, i, enable)) << bits;
  }
  // DataI longer than DataB: its leftmost DataB'LENGTH elements are used.
  for (int bits : {1, 2, 3, 5}) {
    const std::string b = scheds(random.many(bits)), i = scheds(random.many(bits + 2));
    const Arr B(b, bits - 1, 0, Velk::Downto), I(i, 0, bits + 1, Velk::To);
    const char* out = p.F1ua(&r, B.p(), B.b(), I.p(), I.b(), enable.data());
    ASSERT_EQ(r.length(), 1 << bits) << bits;
    EXPECT_EQ(schedsAt(out, 1 << bits), decoderOf(p, b, i.substr(0, b.size()), enable)) << bits;
  }
  EXPECT_TRUE(messages.all.empty());
  // DataI shorter than DataB: reported, nothing read past DataI, defschedarray2.
  const Arr B(scheds(random.many(3)), 2, 0, Velk::Downto), I(scheds(random.many(1)), 0, 0, Velk::Downto);
  const char* out = p.F1ua(&r, B.p(), B.b(), I.p(), I.b(), enable.data());
  ASSERT_EQ(messages.texts(), std::vector<std::string>{"VitalDECODER: Vector (array) lengths not equal. DataB, DataI"});
  EXPECT_EQ(messages.all[0].severity, 2);
  EXPECT_EQ(r.length(), 2);
  EXPECT_EQ(schedsAt(out, 2), schedsAt(p.defschedarray2.value(), 2));
}

}  // namespace
