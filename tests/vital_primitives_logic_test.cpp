// The function forms of the VITAL primitives (gates, buffers, three-state forms, multiplexers,
// decoders) against a model of the IEEE 1076.4 tables written here: every value reduced to UX01,
// AND as the minimum of 0 < U < X < 1, OR as the maximum of U < X ... with '1' dominant, XOR 'U'
// before 'X' before parity.
#include "vital_primitives_test.h"

#include <cstdint>

namespace {

using namespace vp;

// ---- The model ----

char ux01(char v) {
  switch (lit(v)) {
    case 'U': return sl('U');
    case '0': case 'L': return sl('0');
    case '1': case 'H': return sl('1');
    default: return sl('X');
  }
}
char x01(char v) { return ux01(v) == sl('U') ? sl('X') : ux01(v); }
char mNot(char a) {
  const char v = ux01(a);
  return v == sl('0') ? sl('1') : v == sl('1') ? sl('0') : v;
}
char mAnd(char a, char b) {
  const char x = ux01(a), y = ux01(b);
  if (x == sl('0') || y == sl('0')) return sl('0');
  if (x == sl('U') || y == sl('U')) return sl('U');
  if (x == sl('X') || y == sl('X')) return sl('X');
  return sl('1');
}
char mOr(char a, char b) { return mNot(mAnd(mNot(a), mNot(b))); }
char mXor(char a, char b) {
  const char x = ux01(a), y = ux01(b);
  if (x == sl('U') || y == sl('U')) return sl('U');
  if (x == sl('X') || y == sl('X')) return sl('X');
  return x == y ? sl('0') : sl('1');
}
char same(char a, char b) { return ux01(a) == ux01(b) ? ux01(a) : sl('X'); }

// A result map that moves every value: U -> W, X -> Z, 0 -> H, 1 -> L; and a 5-entry one.
const std::string kMap = sls("WZHL");
const std::string kZMap = sls("WZHL-");
char mapOf(char v) { return kMap[static_cast<size_t>(v)]; }

// Every combination of n std_ulogic values.
void forEachInput(int n, const std::function<void(const std::string&)>& f) {
  std::string v(static_cast<size_t>(n), 0);
  for (;;) {
    f(v);
    int i = 0;
    while (i < n && ++v[static_cast<size_t>(i)] == 9) v[static_cast<size_t>(i++)] = 0;
    if (i == n) return;
  }
}

// A small deterministic generator of std_ulogic values.
struct Random {
  uint32_t state = 12345;
  char next() {
    state = state * 1103515245u + 12345u;
    return static_cast<char>((state >> 16) % 9);
  }
  std::string values(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += next();
    return s;
  }
};

// ---- Gates ----

TEST(VitalPrimitivesGates, EveryFormAgainstTheModel) {
  Ieee_vital_primitives& p = pkg();
  using Op = char (*)(char, char);
  struct Gate {
    const char* name;
    Op op;
    bool inverted;
    char (Ieee_vital_primitives::*two)(char, char, const char*);
    char (Ieee_vital_primitives::*three)(char, char, char, const char*);
    char (Ieee_vital_primitives::*four)(char, char, char, char, const char*);
    char (Ieee_vital_primitives::*vector)(const char*, const VelkConstraints*, const char*);
  };
  using P = Ieee_vital_primitives;
  const std::vector<Gate> gates = {
      {"AND", mAnd, false, &P::F2Q, &P::F3T, &P::F58, &P::FQ},  {"OR", mOr, false, &P::F30, &P::F45, &P::F5n, &P::FY},
      {"XOR", mXor, false, &P::F3a, &P::F4h, &P::F5C, &P::F16}, {"NAND", mAnd, true, &P::F3k, &P::F4v, &P::F5R, &P::F1e},
      {"NOR", mOr, true, &P::F3w, &P::F4H, &P::F65, &P::F1n},   {"XNOR", mXor, true, &P::F3G, &P::F4U, &P::F6j, &P::F1w},
  };
  for (const Gate& g : gates) {
    auto expected = [&g](const std::string& in) {
      char v = in.empty() ? (g.op == mAnd ? sl('1') : sl('0')) : ux01(in[0]);
      for (size_t i = 1; i < in.size(); ++i) v = g.op(v, in[i]);
      return mapOf(g.inverted ? mNot(v) : v);
    };
    int failures = 0;
    for (int n = 0; n <= 4; ++n) {
      forEachInput(n, [&](const std::string& in) {
        const char want = expected(in);
        const Arr data(in, 0, n - 1, Velk::To);
        if ((p.*g.vector)(data.p(), data.b(), kMap.data()) != want) ++failures;
        char got = want;
        if (n == 2) got = (p.*g.two)(in[0], in[1], kMap.data());
        if (n == 3) got = (p.*g.three)(in[0], in[1], in[2], kMap.data());
        if (n == 4) got = (p.*g.four)(in[0], in[1], in[2], in[3], kMap.data());
        if (got != want && failures++ < 5) ADD_FAILURE() << g.name << " of " << lits(in.data(), n);
      });
    }
    EXPECT_EQ(failures, 0) << g.name;
  }
  // A null vector: '1' for AND, NOR and XNOR, '0' for OR, XOR and NAND, through the map.
  const Arr none("", 0, -1, Velk::To);
  EXPECT_EQ(p.FQ(none.p(), none.b(), kMap.data()), sl('L'));
  EXPECT_EQ(p.F1e(none.p(), none.b(), kMap.data()), sl('H'));
}

// ---- Buffers and three-state forms ----

TEST(VitalPrimitivesBuffers, EveryInputAgainstTheModel) {
  Ieee_vital_primitives& p = pkg();
  auto ux01z = [](char d) { return lit(d) == 'Z' ? sl('Z') : ux01(d); };
  for (int d = 0; d < 9; ++d) {
    const char data = static_cast<char>(d);
    EXPECT_EQ(p.Fcf(data, kMap.data()), mapOf(ux01(data))) << "BUF " << lit(d);
    EXPECT_EQ(p.FdL(data, kMap.data()), mapOf(mNot(data))) << "INV " << lit(d);
    EXPECT_EQ(p.FcK(data, kZMap.data()), kZMap[static_cast<size_t>(ux01z(data))]) << "IDENT " << lit(d);
  }
  struct Form {
    const char* name;
    char (Ieee_vital_primitives::*f)(char, char, const char*);
    bool activeHigh, inverting;
  };
  using P = Ieee_vital_primitives;
  const std::vector<Form> forms = {{"BUFIF0", &P::Fcs, false, false},
                                   {"BUFIF1", &P::FcC, true, false},
                                   {"INVIF0", &P::FdW, false, true},
                                   {"INVIF1", &P::Fe6, true, true}};
  for (const Form& f : forms) {
    forEachInput(2, [&](const std::string& in) {
      const char e = in[0], d = in[1];
      char v;
      if (lit(e) == 'U') v = sl('U');
      else if (x01(e) == sl('X')) v = sl('X');
      else if ((x01(e) == sl('1')) == f.activeHigh) v = f.inverting ? mNot(d) : ux01(d);
      else v = sl('Z');
      EXPECT_EQ((p.*f.f)(d, e, kZMap.data()), kZMap[static_cast<size_t>(v)])
          << f.name << " enable " << lit(e) << " data " << lit(d);
    });
  }
  // The three-state cell's call: VitalBUFIF0 with vitaldefaultresultzmap.
  const char* zmap = IeeeVital_timing->vitaldefaultresultzmap.value();
  EXPECT_EQ(p.Fcs(sl('L'), sl('0'), zmap), sl('0'));
  EXPECT_EQ(p.Fcs(sl('Z'), sl('0'), zmap), sl('X'));
  EXPECT_EQ(p.Fcs(sl('1'), sl('H'), zmap), sl('Z'));
  EXPECT_EQ(p.Fcs(sl('U'), sl('X'), zmap), sl('X'));
  EXPECT_EQ(p.Fcs(sl('0'), sl('U'), zmap), sl('U'));
  // A byte that is no std_ulogic value reads no table entry: it counts as 'X'.
  EXPECT_EQ(p.Fcs(sl('1'), 100, zmap), sl('X'));
  EXPECT_EQ(p.FdW(static_cast<char>(200), sl('0'), zmap), sl('X'));
  EXPECT_EQ(p.FGJ(static_cast<char>(200)), sl('X'));
  EXPECT_EQ(p.FIk(9), edge('X'));
}

// ---- Multiplexers ----

// data[i] is the data input of index i; select bits leftmost (most significant) first. A select of
// no bits selects nothing ('X').
char muxModel(const std::string& data, const std::string& select) {
  if (select.empty()) return sl('X');
  std::function<char(size_t, size_t, size_t)> pick = [&](size_t first, size_t count, size_t bit) -> char {
    if (bit == select.size()) return ux01(data[first]);
    const size_t half = count / 2;
    const char s = x01(select[bit]);
    if (s == sl('0')) return pick(first, half, bit + 1);
    if (s == sl('1')) return pick(first + half, half, bit + 1);
    return same(pick(first, half, bit + 1), pick(first + half, half, bit + 1));
  };
  return pick(0, data.size(), 0);
}

// The indexed data inputs of a vector given leftmost (highest index) first.
std::string byIndex(const std::string& leftmostFirst) { return std::string(leftmostFirst.rbegin(), leftmostFirst.rend()); }

TEST(VitalPrimitivesMux, FixedWidthFormsAgainstTheModel) {
  Ieee_vital_primitives& p = pkg();
  forEachInput(3, [&](const std::string& in) {
    EXPECT_EQ(p.Ffa(in[0], in[1], in[2], kMap.data()), mapOf(muxModel(std::string{in[1], in[0]}, {in[2]})))
        << "MUX2 " << lits(in.data(), 3);
  });
  int failures = 0;
  forEachInput(6, [&](const std::string& in) {  // four data bytes (Data(3) first), two select bytes
    const std::string data = in.substr(0, 4), select = in.substr(4, 2);
    if (p.Ffn(data.data(), select.data(), kMap.data()) != mapOf(muxModel(byIndex(data), select)) && failures++ < 5)
      ADD_FAILURE() << "MUX4 " << lits(in.data(), 6);
  });
  Random random;
  for (int i = 0; i < 20000; ++i) {
    const std::string data = random.values(8), select = random.values(3);
    if (p.FfA(data.data(), select.data(), kMap.data()) != mapOf(muxModel(byIndex(data), select)) && failures++ < 5)
      ADD_FAILURE() << "MUX8 " << lits(data.data(), 8) << " / " << lits(select.data(), 3);
  }
  EXPECT_EQ(failures, 0);
  // The cases of the standard's text.
  EXPECT_EQ(p.Ffa(sl('1'), sl('0'), sl('L'), kMap.data()), mapOf(sl('0')));
  EXPECT_EQ(p.Ffa(sl('1'), sl('0'), sl('Z'), kMap.data()), mapOf(sl('X')));
  EXPECT_EQ(p.Ffa(sl('1'), sl('H'), sl('Z'), kMap.data()), mapOf(sl('1')));
  EXPECT_EQ(p.Ffn(sls("HH00").data(), sls("1U").data(), kMap.data()), mapOf(sl('1')));  // "1X": Data(3), Data(2)
}

TEST(VitalPrimitivesMux, VitalMuxAtEveryWidth) {
  Ieee_vital_primitives& p = pkg();
  Random random;
  int failures = 0;
  struct Shape {
    int data, select;
  };
  // Data shorter, equal and longer than 2 ** select; selects of 0, 1, 2, 3 and 5 elements.
  const std::vector<Shape> shapes = {{0, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}, {1, 2}, {4, 2},  {6, 2},
                                     {8, 3}, {5, 3}, {32, 5}, {20, 5}, {40, 5}, {0, 5}, {16, 4}};
  for (const Shape& s : shapes) {
    for (int i = 0; i < 300; ++i) {
      const std::string data = random.values(s.data), select = random.values(s.select);
      // ldat(i) is Data's i-th element from the right, 'X' where Data has none.
      std::string ldat;
      for (int k = 0; k < (1 << s.select); ++k) ldat += k < s.data ? data[static_cast<size_t>(s.data - 1 - k)] : sl('X');
      const Arr d(data, s.data - 1, 0, Velk::Downto), sel(select, 0, s.select - 1, Velk::To);
      const char want = mapOf(muxModel(ldat, select));
      if (p.FeY(d.p(), d.b(), sel.p(), sel.b(), kMap.data()) != want && failures++ < 5)
        ADD_FAILURE() << s.data << " data, " << s.select << " select: " << lits(data.data(), s.data) << " / "
                      << lits(select.data(), s.select);
      // VInterMux on the same 2 ** n values is the unmapped value.
      const Arr l(byIndex(ldat), (1 << s.select), 1, Velk::Downto), sd(select, s.select, 1, Velk::Downto);
      if (s.select > 0 && p.F1Nm(l.p(), l.b(), sd.p(), sd.b()) != muxModel(ldat, select) && failures++ < 5)
        ADD_FAILURE() << "VInterMux " << s.select;
    }
  }
  EXPECT_EQ(failures, 0);
}

// Worked out by hand from the steps of each function, independently of the model above: the data
// given leftmost (highest index) first, the select leftmost (most significant) first, the expected
// value before the result map.
TEST(VitalPrimitivesMux, TableWorkedOutByHand) {
  Ieee_vital_primitives& p = pkg();
  struct Case {
    const char* data;    // MUX2: Data1 Data0
    const char* select;  // MUX2 and MUX4: as many as the form takes
    char expected;
  };
  const Case mux2[] = {
      {"10", "0", '0'}, {"10", "1", '1'}, {"10", "L", '0'}, {"10", "H", '1'}, {"10", "X", 'X'},
      {"10", "U", 'X'}, {"10", "Z", 'X'}, {"10", "W", 'X'}, {"10", "-", 'X'}, {"H1", "X", '1'},
      {"L0", "W", '0'}, {"UU", "-", 'U'}, {"Z1", "1", 'X'}, {"U1", "0", '1'}, {"U1", "1", 'U'},
      {"1L", "U", 'X'}, {"--", "Z", 'X'}, {"HL", "H", '1'},
  };
  for (const Case& c : mux2)
    EXPECT_EQ(lit(p.Ffa(sl(c.data[0]), sl(c.data[1]), sl(c.select[0]), kMap.data())), lit(mapOf(sl(c.expected))))
        << "MUX2 " << c.data << " / " << c.select;
  const Case mux4[] = {
      {"1L0H", "00", '1'}, {"1L0H", "01", '0'}, {"1L0H", "10", '0'}, {"1L0H", "11", '1'},
      {"1L0H", "LH", '0'}, {"1L0H", "HL", '0'}, {"1100", "1X", '1'}, {"1100", "0X", '0'},
      {"1100", "X0", 'X'}, {"1100", "X1", 'X'}, {"1010", "X0", '0'}, {"1010", "X1", '1'},
      {"1010", "1X", 'X'}, {"1010", "0X", 'X'}, {"1010", "XX", 'X'}, {"HHH1", "XX", '1'},
      {"HHH1", "UZ", '1'}, {"UUUU", "ZW", 'U'}, {"01UX", "1-", 'X'}, {"01UX", "0-", 'X'},
      {"01UX", "00", 'X'}, {"01UX", "01", 'U'}, {"01UX", "10", '1'}, {"01UX", "11", '0'},
  };
  for (const Case& c : mux4)
    EXPECT_EQ(lit(p.Ffn(sls(c.data).data(), sls(c.select).data(), kMap.data())), lit(mapOf(sl(c.expected))))
        << "MUX4 " << c.data << " / " << c.select;
  const Case mux8[] = {
      {"01HL10LH", "000", '1'}, {"01HL10LH", "001", '0'}, {"01HL10LH", "010", '0'}, {"01HL10LH", "011", '1'},
      {"01HL10LH", "100", '0'}, {"01HL10LH", "101", '1'}, {"01HL10LH", "110", '1'}, {"01HL10LH", "111", '0'},
      {"01HL10LH", "X00", 'X'}, {"1H0L1100", "X00", '0'}, {"1H0L1100", "X11", '1'}, {"1H0L1100", "X01", '0'},
      {"1H0L1100", "X10", '1'}, {"1H0L1100", "1X0", 'X'}, {"1H0L1100", "0X1", 'X'}, {"1H0L1100", "01X", '1'},
      {"1H0L1100", "00X", '0'}, {"1H0L1100", "XXX", 'X'}, {"1H0L1100", "110", '1'}, {"1H0L1100", "H0L", '0'},
      {"1H0L1100", "U11", '1'}, {"1H0L1100", "W-Z", 'X'},
  };
  for (const Case& c : mux8)
    EXPECT_EQ(lit(p.FfA(sls(c.data).data(), sls(c.select).data(), kMap.data())), lit(mapOf(sl(c.expected))))
        << "MUX8 " << c.data << " / " << c.select;

  // VitalMUX: data and select with their own bounds.
  struct Generic {
    const char* data;
    int dataLeft, dataRight, dataDir;
    const char* select;
    int selectLeft, selectRight, selectDir;
    char expected;
  };
  constexpr int To = Velk::To, Downto = Velk::Downto;
  const char* const pairs = "0000000110000000";  // only Data(8) and Data(7) are '1'
  const char* const upper = "1111111100000000";  // Data(15 downto 8) '1'
  const Generic generic[] = {
      // ldat = (Data(1), Data(0)): the leftmost element is ignored.
      {"10H", 2, 0, Downto, "0", 0, 0, Downto, '1'},
      {"10H", 2, 0, Downto, "1", 0, 0, Downto, '0'},
      {"10H", 2, 0, Downto, "X", 0, 0, Downto, 'X'},
      // Four select bits over sixteen elements.
      {pairs, 15, 0, Downto, "1000", 3, 0, Downto, '1'},
      {pairs, 15, 0, Downto, "0111", 3, 0, Downto, '1'},
      {pairs, 15, 0, Downto, "1001", 3, 0, Downto, '0'},
      {pairs, 15, 0, Downto, "0110", 3, 0, Downto, '0'},
      {pairs, 15, 0, Downto, "HLLL", 3, 0, Downto, '1'},
      {pairs, 15, 0, Downto, "X000", 3, 0, Downto, 'X'},
      {pairs, 15, 0, Downto, "X001", 3, 0, Downto, '0'},
      {pairs, 15, 0, Downto, "X111", 3, 0, Downto, 'X'},
      {pairs, 15, 0, Downto, "1X00", 3, 0, Downto, 'X'},
      {upper, 15, 0, Downto, "1XXX", 3, 0, Downto, '1'},
      {upper, 15, 0, Downto, "0UZW", 3, 0, Downto, '0'},
      {upper, 15, 0, Downto, "-000", 3, 0, Downto, 'X'},
      // The same select bytes with ascending bounds: the leftmost is still the most significant.
      {pairs, 15, 0, Downto, "1000", 0, 3, To, '1'},
      {pairs, 0, 15, To, "0111", 1, 4, To, '1'},
      // One data element and two select bits: ldat(4 downto 2) stay 'X'.
      {"H", 0, 0, To, "00", 1, 0, Downto, '1'},
      {"H", 0, 0, To, "01", 1, 0, Downto, 'X'},
      {"H", 0, 0, To, "X0", 1, 0, Downto, 'X'},
      // Six data elements and two select bits: the leftmost two are ignored.
      {"110101", 5, 0, Downto, "11", 1, 0, Downto, '0'},
      {"110101", 5, 0, Downto, "10", 1, 0, Downto, '1'},
      {"110101", 5, 0, Downto, "01", 1, 0, Downto, '0'},
      {"110101", 5, 0, Downto, "00", 1, 0, Downto, '1'},
      // No select: 'X'; no data: 'X' for every select.
      {"1", 0, 0, To, "", 0, -1, To, 'X'},
      {"", 0, -1, To, "0", 0, 0, To, 'X'},
  };
  for (const Generic& c : generic) {
    const Arr d(sls(c.data), c.dataLeft, c.dataRight, c.dataDir);
    const Arr sel(sls(c.select), c.selectLeft, c.selectRight, c.selectDir);
    EXPECT_EQ(lit(p.FeY(d.p(), d.b(), sel.p(), sel.b(), kMap.data())), lit(mapOf(sl(c.expected))))
        << "MUX " << c.data << " / " << c.select;
  }
}

TEST(VitalPrimitivesMux, OversizedSelectIsRefused) {
  Ieee_vital_primitives& p = pkg();
  Messages messages;
  const Arr data(sls("01"), 1, 0, Velk::Downto), select(std::string(31, sl('0')), 30, 0, Velk::Downto);
  EXPECT_EQ(p.FeY(data.p(), data.b(), select.p(), select.b(), kMap.data()), mapOf(sl('X')));
  EXPECT_EQ(messages.all.size(), 1u);  // the engine's report of 2 ** 31
}

// ---- Decoders ----

// Element of code c (2 ** n - 1 first): Enable and each data bit or its complement.
std::string decoderModel(const std::string& data, char enable) {
  const int n = static_cast<int>(data.size());
  std::string out;
  for (int c = (1 << n) - 1; c >= 0; --c) {
    char v = enable;
    for (int j = n - 1; j >= 0; --j) {
      const char bit = data[static_cast<size_t>(n - 1 - j)];
      v = mAnd(v, (c >> j) & 1 ? bit : mNot(bit));
    }
    out += mapOf(v);
  }
  return out;
}

TEST(VitalPrimitivesDecoders, FixedWidthFormsAgainstTheModel) {
  Ieee_vital_primitives& p = pkg();
  forEachInput(4, [&](const std::string& in) {  // enable, then up to three data bits
    const char e = in[0];
    EXPECT_EQ(std::string(p.Fh0(in[1], e, kMap.data()), 2), decoderModel(in.substr(1, 1), e));
    EXPECT_EQ(std::string(p.Fha(in.data() + 1, e, kMap.data()), 4), decoderModel(in.substr(1, 2), e));
    EXPECT_EQ(std::string(p.Fhk(in.data() + 1, e, kMap.data()), 8), decoderModel(in.substr(1, 3), e));
  });
  // VitalDECODER2 with Data '1': Result(1) first.
  EXPECT_EQ(std::string(p.Fh0(sl('1'), sl('1'), kMap.data()), 2), (std::string{mapOf(sl('1')), mapOf(sl('0'))}));
  EXPECT_EQ(std::string(p.Fh0(sl('1'), sl('L'), kMap.data()), 2), std::string(2, mapOf(sl('0'))));
}

// Worked out by hand: the data given leftmost (most significant) first, the expected outputs
// leftmost (highest code) first, before the result map.
TEST(VitalPrimitivesDecoders, TableWorkedOutByHand) {
  Ieee_vital_primitives& p = pkg();
  auto mapped = [](const std::string& literals) {
    std::string out;
    for (char c : literals) out += lit(mapOf(sl(c)));
    return out;
  };
  struct Case {
    const char* data;
    char enable;
    const char* expected;
  };
  const Case decoder2[] = {
      {"1", '1', "10"}, {"0", '1', "01"}, {"1", '0', "00"}, {"1", 'L', "00"}, {"H", 'H', "10"},
      {"L", '1', "01"}, {"X", '1', "XX"}, {"1", 'X', "X0"}, {"0", 'X', "0X"}, {"U", '1', "UU"},
      {"Z", '1', "XX"}, {"1", 'U', "U0"}, {"U", '0', "00"}, {"W", 'H', "XX"}, {"-", '1', "XX"},
      {"U", 'X', "UU"}, {"X", 'U', "UU"}, {"Z", 'L', "00"},
  };
  for (const Case& c : decoder2)
    EXPECT_EQ(lits(p.Fh0(sl(c.data[0]), sl(c.enable), kMap.data()), 2), mapped(c.expected))
        << "DECODER2 " << c.data << " / " << c.enable;
  const Case decoder4[] = {
      {"10", '1', "0100"}, {"00", '1', "0001"}, {"11", '1', "1000"}, {"01", '1', "0010"},
      {"HL", 'H', "0100"}, {"1X", '1', "XX00"}, {"X0", '1', "0X0X"}, {"10", '0', "0000"},
      {"10", 'X', "0X00"}, {"U1", '1', "U0U0"}, {"ZW", '1', "XXXX"}, {"0-", 'U', "00UU"},
  };
  for (const Case& c : decoder4)
    EXPECT_EQ(lits(p.Fha(sls(c.data).data(), sl(c.enable), kMap.data()), 4), mapped(c.expected))
        << "DECODER4 " << c.data << " / " << c.enable;
  const Case decoder8[] = {
      {"101", '1', "00100000"}, {"000", '1', "00000001"}, {"111", 'H', "10000000"}, {"1X1", '1', "X0X00000"},
      {"101", 'U', "00U00000"}, {"U00", '1', "000U000U"}, {"101", '0', "00000000"}, {"LHL", '1', "00000100"},
      {"0ZL", 'X', "00000X0X"},  // codes 2 and 0
  };
  for (const Case& c : decoder8)
    EXPECT_EQ(lits(p.Fhk(sls(c.data).data(), sl(c.enable), kMap.data()), 8), mapped(c.expected))
        << "DECODER8 " << c.data << " / " << c.enable;

  struct Generic {
    const char* data;
    int left, right, dir;
    char enable;
    std::string expected;
  };
  constexpr int To = Velk::To, Downto = Velk::Downto;
  const Generic generic[] = {
      {"1", 0, 0, To, '1', "10"},
      {"01", 0, 1, To, '1', "0010"},
      {"110", 2, 0, Downto, '1', "01000000"},
      {"1001", 3, 0, Downto, '1', "0000001000000000"},  // code 9
      {"0000", 3, 0, Downto, 'X', "000000000000000X"},
      {"10X1", 3, 0, Downto, '1', "0000X0X000000000"},  // codes 11 and 9
      {"1001", 3, 0, Downto, 'L', "0000000000000000"},
      {"10000", 0, 4, To, '1', std::string(15, '0') + "1" + std::string(16, '0')},  // code 16
      {"01111", 4, 0, Downto, 'U', std::string(16, '0') + "U" + std::string(15, '0')},  // code 15
  };
  for (const Generic& c : generic) {
    const Arr d(sls(c.data), c.left, c.right, c.dir);
    VelkConstraints b;
    const char* out = p.FgQ(&b, d.p(), d.b(), sl(c.enable), kMap.data());
    ASSERT_EQ(b.length(), static_cast<int>(c.expected.size())) << "DECODER " << c.data;
    EXPECT_EQ(lits(out, b.length()), mapped(c.expected)) << "DECODER " << c.data << " / " << c.enable;
  }
}

TEST(VitalPrimitivesDecoders, VitalDecoderAtLengthsZeroOneTwoFive) {
  Ieee_vital_primitives& p = pkg();
  Random random;
  for (int n : {0, 1, 2, 3, 4, 5}) {
    for (int i = 0; i < 50; ++i) {
      const std::string data = random.values(n);
      const char enable = random.next();
      const Arr d(data, n - 1, 0, Velk::Downto);
      VelkConstraints b;
      const char* out = p.FgQ(&b, d.p(), d.b(), enable, kMap.data());
      if (n == 0) {
        EXPECT_EQ(std::string(out, 1), std::string(1, sl('X')));
        EXPECT_EQ((std::vector<int>{b.left, b.right, b.direction}), (std::vector<int>{0, 0, 1}));
        continue;
      }
      ASSERT_EQ(b.length(), 1 << n);
      EXPECT_EQ(std::string(out, static_cast<size_t>(b.length())), decoderModel(data, enable)) << n;
      if (n <= 3) {
        EXPECT_EQ((std::vector<int>{b.left, b.right, b.direction}), (std::vector<int>{(1 << n) - 1, 0, -1}));
      }
    }
  }
  // Four '0' data bits, Enable '1': only the last element (code 0) is '1'.
  const Arr zeros(sls("0000"), 3, 0, Velk::Downto);
  VelkConstraints b;
  const char* out = p.FgQ(&b, zeros.p(), zeros.b(), sl('1'), kMap.data());
  EXPECT_EQ(std::string(out, 16), std::string(15, mapOf(sl('0'))) + mapOf(sl('1')));
  // 2 ** 31 outputs cannot be made: refused by the engine, one 'X'.
  Messages messages;
  const Arr wide(std::string(31, sl('1')), 30, 0, Velk::Downto);
  out = p.FgQ(&b, wide.p(), wide.b(), sl('1'), kMap.data());
  EXPECT_EQ(b.length(), 1);
  EXPECT_EQ(out[0], sl('X'));
  EXPECT_EQ(messages.all.size(), 1u);
}

}  // namespace
