// The std_logic_1164 subprograms: logical operators, conversions, edge functions and Is_X.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "packages.h"
#include "velk/simulation.h"

namespace {

using Pkg = Ieee_std_logic_1164;
using BinaryFn = char* (Pkg::*)(VelkConstraints*, const char*, const VelkConstraints*, const char*,
                                const VelkConstraints*);
using UnaryFn = char* (Pkg::*)(VelkConstraints*, const char*, const VelkConstraints*);
using ScalarFn = int (Pkg::*)(char, char);

// Calls ensurePackages on every use, so any test can run first or alone; the reference stays valid
// because package objects are never destroyed.
Pkg& pkg() {
  ensurePackages();
  return *IeeeStd_logic_1164;
}

// A literal's position in this string is its value byte: 'U' is 0, 'X' 1, '0' 2, '1' 3, and so on
// up to '-' at 8. Every table and expected string below uses this order.
const std::string kLiterals = "UX01ZWLH-";

// Callers pass only the nine literals; a character not in the string would give find's npos
// narrowed to char.
char pos(char literal) { return static_cast<char>(kLiterals.find(literal)); }
// Any value outside 0..8 prints as '?', so a stray result fails its comparison visibly instead of
// reading past the string.
char lit(int position) { return position >= 0 && position < 9 ? kLiterals[position] : '?'; }

// std_ulogic literals to value bytes; with bit, BIT digits ('#' stands for a byte 2, which no BIT
// value holds).
std::string bytesOf(const std::string& text, bool bit = false) {
  // In BIT mode each digit becomes its byte by subtracting '0'; for example "10#1" gives the bytes
  // 1, 0, 2, 1.
  std::string bytes;
  for (char c : text) bytes += bit ? (c == '#' ? '\2' : static_cast<char>(c - '0')) : pos(c);
  return bytes;
}
std::string textOf(const char* bytes, int n, bool bit = false) {
  std::string text;
  // In BIT mode only bytes 0 and 1 print as digits; any other byte prints as '?', which no
  // expected string contains.
  for (int k = 0; k < n; ++k) text += bit ? (bytes[k] == 0 ? '0' : bytes[k] == 1 ? '1' : '?') : lit(bytes[k]);
  return text;
}

// Every message reported while it lives.
struct Captured {
  // Copies of each reported message, in the order they were reported.
  std::vector<VelkMessage> messages;
  Captured() {
    // The hook is installed on construction and removed by the destructor, so each test keeps one
    // alive across exactly the calls whose messages it checks.
    VelkMessages::setHook([this](const VelkMessage& m) { messages.push_back(m); }, false);
  }
  ~Captured() { VelkMessages::setHook(nullptr, true); }
};

// IEEE 1164 tables, rows (left operand) and columns in the order U X 0 1 Z W L H -.
const std::string kAnd =
    "UU0UUU0UU"
    "UX0XXX0XX"
    "000000000"
    "UX01XX01X"
    "UX0XXX0XX"
    "UX0XXX0XX"
    "000000000"
    "UX01XX01X"
    "UX0XXX0XX";
// The rows for '1' and 'H' (positions 3 and 7) are all '1'; the rows for '0' and 'L' repeat the
// column value with 'L' read as '0' and 'H' as '1'.
const std::string kOr =
    "UUU1UUU1U"
    "UXX1XXX1X"
    "UX01XX01X"
    "111111111"
    "UXX1XXX1X"
    "UXX1XXX1X"
    "UX01XX01X"
    "111111111"
    "UXX1XXX1X";
// Worked entry: xor('1', '0') sits at row 3, column 2, index 3*9+2 = 29, which is '1' in the row
// "UX10XX10X".
const std::string kXor =
    "UUUUUUUUU"
    "UXXXXXXXX"
    "UX01XX01X"
    "UX10XX10X"
    "UXXXXXXXX"
    "UXXXXXXXX"
    "UX01XX01X"
    "UX10XX10X"
    "UXXXXXXXX";
// Indexed by value byte. It is also the map that turns the and, or and xor tables into their
// negated forms.
const std::string kNot = "UX10XX10X";

// Each entry is mapped through kNot by the position of its literal, so 'U' stays 'U', '0' becomes
// '1' and 'X' stays 'X'. This way the nand, nor and xnor expectations come from the same tables as
// and, or and xor.
std::string inverted(const std::string& table) {
  std::string out;
  for (char c : table) out += kNot[kLiterals.find(c)];
  return out;
}

// One row per two-operand operator: its scalar form and both vector forms share one expected table
// and one length-mismatch text.
struct GateCase {
  const char* name;
  ScalarFn scalar;
  BinaryFn logicVector;
  BinaryFn ulogicVector;
  std::string expected;  // 81 entries
  std::string message;
};

// Builds a fresh vector on each call, so the inverted tables are recomputed every time. Each row
// ties an operator name to three member pointers.
std::vector<GateCase> gateCases() {
  return {
      {"and", &Pkg::F10, &Pkg::F1W, &Pkg::F24, kAnd,
       "arguments of overloaded 'and' operator are not of the same length"},
      {"nand", &Pkg::F18, &Pkg::F2c, &Pkg::F2k, inverted(kAnd),
       "arguments of overloaded 'nand' operator are not of the same length"},
      {"or", &Pkg::F1g, &Pkg::F2u, &Pkg::F2C, kOr,
       "arguments of overloaded 'or' operator are not of the same length"},
      {"nor", &Pkg::F1q, &Pkg::F2K, &Pkg::F2T, inverted(kOr),
       "arguments of overloaded 'nor' operator are not of the same length"},
      {"xor", &Pkg::F1y, &Pkg::F31, &Pkg::F39, kXor,
       "arguments of overloaded 'xor' operator are not of the same length"},
      {"xnor", &Pkg::F1G, &Pkg::F3h, &Pkg::F3r, inverted(kXor),
       "arguments of overloaded 'xnor' operator are not of the same length"},
  };
}

// Every entry of every table, through the scalar operators and element by element through both
// vector forms (81-element operands holding all (l, r) pairs).
TEST(StdLogicOps, OperatorsFollowTheStandardTables) {
  Pkg& p = pkg();
  Captured captured;
  std::string left, right;
  // Element i pairs left value i/9 with right value i%9, so result index i lines up with table
  // index row*9+column. For example, i = 29 pairs '1' with '0'.
  for (int i = 0; i < 81; ++i) {
    left += static_cast<char>(i / 9);
    right += static_cast<char>(i % 9);
  }
  // The left operand ascends from 0 to 80 and the right descends from 80 to 0. Elements still pair
  // by position, and the result is expected to be 1 to 81 whatever the operand bounds.
  const VelkConstraints lb(0, 80, Velk::To), rb(80, 0, Velk::Downto);
  for (const GateCase& g : gateCases()) {
    for (int i = 0; i < 81; ++i) {
      EXPECT_EQ(lit((p.*g.scalar)(left[i], right[i])), g.expected[i])
          << g.name << "(" << kLiterals[i / 9] << ", " << kLiterals[i % 9] << ")";
    }
    for (BinaryFn fn : {g.logicVector, g.ulogicVector}) {
      VelkConstraints out;
      const char* result = (p.*fn)(&out, left.data(), &lb, right.data(), &rb);
      EXPECT_EQ(textOf(result, out.length()), g.expected) << g.name;
      // Direction 1 is the value the other cases pass for an ascending range.
      EXPECT_EQ(std::tie(out.left, out.right, out.direction), std::make_tuple(1, 81, 1)) << g.name;
    }
  }
  // Holds the nine values in order, so all[v] is value v. The same buffer feeds the scalar and the
  // two vector forms of not.
  const std::string all = bytesOf(kLiterals);
  const VelkConstraints nine(8, 0, Velk::Downto);
  for (int v = 0; v < 9; ++v) EXPECT_EQ(lit(p.F1M(all[v])), kNot[v]) << "not " << kLiterals[v];
  for (UnaryFn fn : {&Pkg::F3x, &Pkg::F3D}) {
    VelkConstraints out;
    const char* result = (p.*fn)(&out, all.data(), &nine);
    EXPECT_EQ(textOf(result, out.length()), kNot);
    EXPECT_EQ(std::tie(out.left, out.right, out.direction), std::make_tuple(1, 9, 1));
  }
  // Operands of equal length must report nothing, across every operator and form above.
  EXPECT_TRUE(captured.messages.empty());
}

TEST(StdLogicOps, ScalarConversionsFollowTheStandardTables) {
  Pkg& p = pkg();
  struct Case {
    const char* name;
    std::function<int(char)> fn;
    std::string expected;  // for U X 0 1 Z W L H -
    bool bit;
  };
  const Case cases[] = {
      {"To_X01", [&](char v) { return p.F4T(v); }, "XX01XX01X", false},
      {"To_X01Z", [&](char v) { return p.F5v(v); }, "XX01ZX01X", false},
      {"To_UX01", [&](char v) { return p.F66(v); }, "UX01XX01X", false},
      {"To_bit xmap 0", [&](char v) { return p.F3M(v, 0); }, "000100010", true},
      {"To_bit xmap 1", [&](char v) { return p.F3M(v, 1); }, "110111011", true},
      {"Is_X", [&](char v) { return p.F6V(v); }, "110011001", true},
  };
  for (const Case& c : cases) {
    for (int v = 0; v < 9; ++v) {
      // Each value byte 0..8 is passed directly. The bit flag makes the comparison read the result
      // as 0/1, which is how To_bit and Is_X answer.
      int r = c.fn(static_cast<char>(v));
      EXPECT_EQ(c.bit ? (r == 0 ? '0' : r == 1 ? '1' : '?') : lit(r), c.expected[v]) << c.name << " " << kLiterals[v];
    }
  }
}

// A byte that is no std_ulogic value reads as 'X' wherever a table is indexed with it.
TEST(StdLogicOps, BytesOutsideTheNineValuesReadAsX) {
  Pkg& p = pkg();
  const char X = pos('X');
  // Values past 8, including 0x80 and 0xff, which are negative where char is signed, must all
  // behave like the byte of 'X'.
  for (int stray : {9, 0x7f, 0x80, 0xff}) {
    const char b = static_cast<char>(stray);
    for (const GateCase& g : gateCases()) {
      for (char v = 0; v < 9; ++v) {
        // The stray byte is tested in each operand position separately against every value, not
        // only against itself.
        EXPECT_EQ((p.*g.scalar)(b, v), (p.*g.scalar)(X, v)) << g.name << " byte " << stray;
        EXPECT_EQ((p.*g.scalar)(v, b), (p.*g.scalar)(v, X)) << g.name << " byte " << stray;
      }
      // Both element pairs are (stray, '1') in one order or the other, so the result must be two
      // copies of the table entry at row X, column 1. That is index 1*9+3 = 12, which is 'X' for
      // and.
      const std::string l{b, pos('1')}, r{pos('1'), b};
      const VelkConstraints two(0, 1, Velk::To);
      VelkConstraints out;
      const char* result = (p.*g.logicVector)(&out, l.data(), &two, r.data(), &two);
      EXPECT_EQ(textOf(result, out.length()), std::string(2, g.expected[pos('X') * 9 + pos('1')])) << g.name;
    }
    EXPECT_EQ(lit(p.F1M(b)), 'X');
    EXPECT_EQ(lit(p.F4T(b)), 'X');
    EXPECT_EQ(lit(p.F5v(b)), 'X');
    EXPECT_EQ(lit(p.F66(b)), 'X');
    // Is_X answers 1 for a stray byte, the same as for 'X'.
    EXPECT_EQ(p.F6V(b), 1);
    for (const std::string& others : {std::string(), std::string{pos('1')}, std::string{pos('Z'), pos('U')}}) {
      // The stray byte goes last, after zero, one or two other values. The call is compared only
      // with the same call that has 'X' in its place, over lengths 1, 2 and 3.
      std::string drivers = others + b, known = others + X;
      const VelkConstraints bounds(0, static_cast<int>(drivers.size()) - 1, Velk::To);
      EXPECT_EQ(lit(p.Fx(drivers.data(), &bounds)), lit(p.Fx(known.data(), &bounds))) << "byte " << stray;
    }
  }
}

TEST(StdLogicOps, VectorOperatorCases) {
  Pkg& p = pkg();
  struct Case {
    const char* name;
    BinaryFn binary;  // null: unary below
    UnaryFn unary;
    std::string l;
    VelkConstraints lb;
    std::string r;
    VelkConstraints rb;
    std::string expected;  // bounds (1 to its length)
    std::string message;   // the FAILURE text, or ""
  };
  const std::string andMessage = "arguments of overloaded 'and' operator are not of the same length";
  // Bounds are written as {left, right, direction}; for example {7, 6, -1} is 7 downto 6. The "by
  // position" cases show that only element order matters.
  std::vector<Case> cases = {
      {"by position", &Pkg::F1W, nullptr, "01", {7, 6, -1}, "11", {0, 1, 1}, "01", ""},
      {"by position (ulogic)", &Pkg::F24, nullptr, "01", {7, 6, -1}, "11", {0, 1, 1}, "01", ""},
      // After a call that wrote values: the mismatch result is all 'U' again.
      {"shorter left", &Pkg::F1W, nullptr, "01", {0, 1, 1}, "0110", {0, 3, 1}, "UU", andMessage},
      {"shorter right", &Pkg::F24, nullptr, "0110", {3, 0, -1}, "01", {0, 1, 1}, "UUUU", andMessage},
      {"xor mixed bounds", &Pkg::F31, nullptr, "0011", {3, 0, -1}, "0101", {10, 13, 1}, "0110", ""},
      {"null operands", &Pkg::F1W, nullptr, "", {0, -1, 1}, "", {5, 6, -1}, "", ""},
      {"null operands (xnor)", &Pkg::F3r, nullptr, "", {1, 0, 1}, "", {0, 1, -1}, "", ""},
      {"null left", &Pkg::F2u, nullptr, "", {1, 0, 1}, "1", {0, 0, 1}, "", ""},
      {"not by position", nullptr, &Pkg::F3x, "01LH", {0, 3, 1}, "", {}, "1010", ""},
      {"not null", nullptr, &Pkg::F3D, "", {3, 4, -1}, "", {}, "", ""},
      {"not null (slv)", nullptr, &Pkg::F3x, "", {0, -1, 1}, "", {}, "", ""},
  };
  // Index 7 is "null left": or on lengths 0 and 1 gives an empty result but must still report the
  // or mismatch text.
  cases[7].message = "arguments of overloaded 'or' operator are not of the same length";
  // Every two-operand operator reports its own text on unequal lengths.
  for (const GateCase& g : gateCases()) {
    // The mismatch result takes the left operand's length and holds only 'U': "1" against "10"
    // gives "U", and "10" against "1" gives "UU".
    cases.push_back({g.name, g.logicVector, nullptr, "1", {0, 0, 1}, "10", {1, 0, -1}, "U", g.message});
    cases.push_back({g.name, g.ulogicVector, nullptr, "10", {1, 2, 1}, "1", {0, 0, 1}, "UU", g.message});
  }
  for (const Case& c : cases) {
    Captured captured;
    const std::string l = bytesOf(c.l), r = bytesOf(c.r);
    // The 99s make stale bounds visible, so every field of the result bounds must be written even
    // for null and mismatch results.
    VelkConstraints out(99, 99, 1);
    const char* result =
        c.binary ? (p.*c.binary)(&out, l.data(), &c.lb, r.data(), &c.rb) : (p.*c.unary)(&out, l.data(), &c.lb);
    EXPECT_EQ(textOf(result, out.length()), c.expected) << c.name;
    const int n = static_cast<int>(c.expected.size());
    // elementCount must agree with the bounds, including 0 for null results.
    EXPECT_EQ(std::tie(out.left, out.right, out.direction, out.elementCount), std::make_tuple(1, n, 1, n)) << c.name;
    if (c.message.empty()) {
      EXPECT_TRUE(captured.messages.empty()) << c.name;
    } else {
      // Exactly one message per mismatching call, with severity 3 and not flagged fromError.
      ASSERT_EQ(captured.messages.size(), 1u) << c.name;
      EXPECT_EQ(captured.messages[0].text, c.message) << c.name;
      EXPECT_EQ(captured.messages[0].severity, 3) << c.name;
      EXPECT_FALSE(captured.messages[0].fromError) << c.name;
    }
  }
}

TEST(StdLogicOps, EveryCallReturnsItsOwnBlock) {
  Pkg& p = pkg();
  const std::string a = bytesOf("0011"), b = bytesOf("0101");
  const VelkConstraints four(0, 3, Velk::To);
  VelkConstraints out1, out2;
  const char* first = p.F2u(&out1, a.data(), &four, b.data(), &four);
  // Same operator, different operands: if results shared a buffer, the first result would now read
  // "0011".
  const char* second = p.F2u(&out2, a.data(), &four, a.data(), &four);
  EXPECT_EQ(textOf(first, out1.length()), "0111");
  EXPECT_EQ(textOf(second, out2.length()), "0011");
  const char* third = p.F4G(&out2, b.data(), &four);
  // Still "0111" after two more calls, one of a different function, so each result block outlives
  // the calls that follow it.
  EXPECT_EQ(textOf(first, out1.length()), "0111");
  EXPECT_EQ(textOf(third, out2.length()), "0101");
}

using ConvertFn = std::function<char*(VelkConstraints*, const char*, const VelkConstraints*)>;

// bitOperand feeds BIT digits, bitResult reads the result as BIT, and descending expects bounds of
// length-1 downto 0 instead of 1 to length.
struct Conversion {
  const char* name;
  ConvertFn fn;
  bool bitOperand, bitResult, descending;
};

std::vector<Conversion> conversions(Pkg& p) {
  // Wraps a member pointer in the common ConvertFn shape and captures the package by reference,
  // which stays valid because the package is never destroyed.
  auto m = [&p](UnaryFn fn) -> ConvertFn {
    return [&p, fn](VelkConstraints* out, const char* s, const VelkConstraints* b) { return (p.*fn)(out, s, b); };
  };
  // Binds xmap as the fourth argument so the To_bitvector forms fit the same three-argument shape
  // as the rest.
  auto toBits = [&p](char* (Pkg::*fn)(VelkConstraints*, const char*, const VelkConstraints*, char),
                     char xmap) -> ConvertFn {
    return [&p, fn, xmap](VelkConstraints* out, const char* s, const VelkConstraints* b) {
      return (p.*fn)(out, s, b, xmap);
    };
  };
  // The order must match kExpected row for row; the size assertion in the test catches only a
  // difference in count.
  return {
      {"To_bitvector slv xmap 0", toBits(&Pkg::F3V, 0), false, true, true},
      {"To_bitvector slv xmap 1", toBits(&Pkg::F3V, 1), false, true, true},
      {"To_bitvector sulv xmap 0", toBits(&Pkg::F43, 0), false, true, true},
      {"To_bitvector sulv xmap 1", toBits(&Pkg::F43, 1), false, true, true},
      {"To_StdLogicVector bv", m(&Pkg::F4g), true, false, true},
      {"To_StdLogicVector sulv", m(&Pkg::F4n), false, false, true},
      {"To_StdULogicVector bv", m(&Pkg::F4u), true, false, true},
      {"To_StdULogicVector slv", m(&Pkg::F4A), false, false, true},
      {"To_X01 slv", m(&Pkg::F4G), false, false, false},
      {"To_X01 sulv", m(&Pkg::F4M), false, false, false},
      {"To_X01 bv slv", m(&Pkg::F4Z), true, false, false},
      {"To_X01 bv sulv", m(&Pkg::F55), true, false, false},
      {"To_X01Z slv", m(&Pkg::F5h), false, false, false},
      {"To_X01Z sulv", m(&Pkg::F5p), false, false, false},
      {"To_X01Z bv slv", m(&Pkg::F5B), true, false, false},
      {"To_X01Z bv sulv", m(&Pkg::F5H), true, false, false},
      {"To_UX01 slv", m(&Pkg::F5U), false, false, false},
      {"To_UX01 sulv", m(&Pkg::F60), false, false, false},
      {"To_UX01 bv slv", m(&Pkg::F6c), true, false, false},
      {"To_UX01 bv sulv", m(&Pkg::F6i), true, false, false},
  };
}

// Expected results of each conversion, in the order of conversions(), on the all-values operand
// (std_ulogic "UX01ZWLH-", BIT "10#1") and on "LHZU" (BIT "01").
struct Expected {
  std::string allValues, lhzu;
};
// Worked rows: with xmap 0, "LHZU" gives "0100" because L is '0', H is '1', and Z and U take xmap.
// From BIT, the byte 2 behind '#' comes out as 'U', hence "10U1".
const Expected kExpected[] = {
    {"000100010", "0100"}, {"110111011", "0111"}, {"000100010", "0100"}, {"110111011", "0111"},
    {"10U1", "01"},        {"UX01ZWLH-", "LHZU"}, {"10U1", "01"},        {"UX01ZWLH-", "LHZU"},
    {"XX01XX01X", "01XX"}, {"XX01XX01X", "01XX"}, {"10U1", "01"},        {"10U1", "01"},
    {"XX01ZX01X", "01ZX"}, {"XX01ZX01X", "01ZX"}, {"10U1", "01"},        {"10U1", "01"},
    {"UX01XX01X", "01XU"}, {"UX01XX01X", "01XU"}, {"10U1", "01"},        {"10U1", "01"},
};

TEST(StdLogicOps, VectorConversionCases) {
  Pkg& p = pkg();
  const std::vector<Conversion> all = conversions(p);
  ASSERT_EQ(all.size(), std::size(kExpected));
  Captured captured;
  for (size_t i = 0; i < all.size(); ++i) {
    const Conversion& c = all[i];
    // The third operand is empty, the null case; BIT operands use digits, and '#' is the byte 2.
    const std::string operands[] = {c.bitOperand ? "10#1" : kLiterals, c.bitOperand ? "01" : "LHZU", ""};
    const std::string expected[] = {kExpected[i].allValues, kExpected[i].lhzu, ""};
    // Operand bounds of either direction and any offset: only the length counts. The null call
    // follows a longer one, so a result sized by an earlier call shows.
    const VelkConstraints bounds[] = {
        {5, 5 + static_cast<int>(operands[0].size()) - 1, 1},
        {static_cast<int>(operands[1].size()) + 1, 2, -1},
        {3, 4, -1},
    };
    for (int k = 0; k < 3; ++k) {
      const std::string bytes = bytesOf(operands[k], c.bitOperand);
      // The 99s expose any bounds field that a conversion leaves unwritten, including on the null
      // call.
      VelkConstraints out(99, 99, 1);
      const char* result = c.fn(&out, bytes.data(), &bounds[k]);
      const int n = static_cast<int>(expected[k].size());
      EXPECT_EQ(textOf(result, out.length(), c.bitResult), expected[k]) << c.name << " (" << operands[k] << ")";
      // Descending results run from n-1 down to 0; all others run from 1 to n, with elementCount n
      // either way.
      const auto want = c.descending ? std::make_tuple(n - 1, 0, -1, n) : std::make_tuple(1, n, 1, n);
      EXPECT_EQ(std::tie(out.left, out.right, out.direction, out.elementCount), want)
          << c.name << " (" << operands[k] << ")";
    }
  }
  // Conversions report nothing, even for the stray BIT byte in "10#1".
  EXPECT_TRUE(captured.messages.empty());
}

TEST(StdLogicOps, ScalarConversionsFromBit) {
  Pkg& p = pkg();
  struct Case {
    const char* name;
    int (Pkg::*fn)(char);
    const char* error;
  };
  const Case cases[] = {
      {"To_StdULogic", &Pkg::F49, "Function To_StdULogic ended without a Return statement"},
      {"To_X01", &Pkg::F5b, "Function To_X01 ended without a Return statement"},
      {"To_X01Z", &Pkg::F5N, "Function To_X01Z ended without a Return statement"},
      {"To_UX01", &Pkg::F6q, "Function To_UX01 ended without a Return statement"},
  };
  for (const Case& c : cases) {
    Captured captured;
    // Bytes 0 and 1 must map to '0' and '1' without a message.
    EXPECT_EQ(lit((p.*c.fn)(0)), '0') << c.name;
    EXPECT_EQ(lit((p.*c.fn)(1)), '1') << c.name;
    EXPECT_TRUE(captured.messages.empty()) << c.name;
    for (int stray : {2, 0xff}) {
      // Cleared for each stray byte, so the size check counts only that call's message.
      captured.messages.clear();
      EXPECT_EQ(lit((p.*c.fn)(static_cast<char>(stray))), 'U') << c.name;
      ASSERT_EQ(captured.messages.size(), 1u) << c.name;
      EXPECT_TRUE(captured.messages[0].fromError) << c.name;
      // find returning 0 means the message text begins with the expected error, whatever follows
      // it.
      EXPECT_EQ(captured.messages[0].text.find(c.error), 0u) << captured.messages[0].text;
    }
  }
}

TEST(StdLogicOps, IsXOfVectors) {
  Pkg& p = pkg();
  struct Case {
    std::string s;
    VelkConstraints b;
    int expected;
  };
  // Any one of U, X, Z, W or '-' makes the answer 1, whatever the bounds. "01LH" gives 0, and the
  // null vector gives 0.
  const Case cases[] = {
      {"", {0, -1, 1}, 0},   {"0L-", {2, 0, -1}, 1}, {"01LH", {4, 7, 1}, 0},
      {"U", {0, 0, 1}, 1},   {"0000Z", {9, 5, -1}, 1}, {"W1", {0, 1, 1}, 1},
  };
  for (const Case& c : cases) {
    const std::string bytes = bytesOf(c.s);
    EXPECT_EQ(p.F6I(bytes.data(), &c.b), c.expected) << c.s;
    // Both vector forms must agree on every case.
    EXPECT_EQ(p.F6P(bytes.data(), &c.b), c.expected) << c.s;
  }
}

// ---- Edge functions on engine signals ----

constexpr long long ns = 1000000;

// Each run calls the body. Only processes built with rearm then call wait.setStatus(true); the
// stimulus passes false.
class LambdaProcess : public Velk__s7 {
 public:
  LambdaProcess(Velk__s6* parent, const char* label, std::function<void(LambdaProcess&)> body, bool rearm)
      : Velk__s7("test.vhd", label, parent), wait(this), body_(std::move(body)), rearm_(rearm) {}
  void execute() override {
    body_(*this);
    if (rearm_) wait.setStatus(true);
  }
  // Public so the test can hand it to each signal's __f4 before the run.
  VelkWaitInfo wait;

 private:
  std::function<void(LambdaProcess&)> body_;
  bool rearm_;
};

class EdgeTest : public ::testing::Test {
 protected:
  // The reset runs both before and after each test, so every edge test starts and ends on the same
  // simulation state.
  void SetUp() override {
    ensurePackages();
    VelkSimulation::resetForTests();
  }
  void TearDown() override { VelkSimulation::resetForTests(); }
};

// time is in engine units, with ns such units per nanosecond; rising and falling hold the edge
// functions' results as returned.
struct Seen {
  long long time;
  int rising, falling;
  bool operator==(const Seen&) const = default;
};
// Prints time in whole nanoseconds so that failure output reads like the expectations.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "{" << s.time / ns << " ns, " << s.rising << ", " << s.falling << "}";
}

// A std_logic signal through a sequence of values, and an element at offset 2 of a four-element
// vector whose element 0 changes at other times in the other direction.
TEST_F(EdgeTest, RisingAndFallingEdgeAtEvents) {
  Pkg& p = pkg();
  Captured captured;
  Velk__s6 top(false, "top", "top", "a", "top.vhd:1", 1, 0);
  Velk__s1 s, v, tick;
  const char u = pos('U');
  // s starts at the byte of 'U', so its first change at 10 ns is U to 0.
  s.initialize("s", &p.std_logic, &top, VelkDeclaredSignal, &u);
  const VelkConstraints vb(0, 3, Velk::To);
  const std::string v0 = bytesOf("1000");
  // v starts at "1000", so its 10 ns change alters element 0 only.
  v.initialize("v", &p.std_ulogic_vector, &vb, &top, VelkDeclaredSignal, v0.data());
  tick.initialize("tick", VelkStandardPkg::Bit, &top, VelkDeclaredSignal, nullptr);

  // Value k is scheduled at (k+1)*10 ns, so the first is at 10 ns and the last at 190 ns.
  const std::string sValues = "01HLHX1Z0WH-10HU0L1";  // at 10, 20, 30, ... ns
  const std::vector<std::pair<long long, std::string>> vValues = {
      {10, "0000"}, {20, "0010"}, {30, "1010"}, {40, "1000"}};
  std::unique_ptr<Velk__s2> sDriver, vDriver, tickDriver;
  LambdaProcess stimulus(
      &top, ":1 stimulus",
      [&](LambdaProcess& self) {
        // Drivers are created inside the body but held in the outer unique_ptrs, so they outlive
        // the body's run.
        sDriver = std::make_unique<Velk__s2>(&self, &s, nullptr);
        sDriver->__f5();
        for (size_t k = 0; k < sValues.size(); ++k) {
          sDriver->value()[0] = pos(sValues[k]);
          long long at = static_cast<long long>(k + 1) * 10 * ns;
          // The first value goes through __f24 and each later one through __f12, for s and v
          // alike.
          if (k == 0) sDriver->__f24(0, 1, at);
          else sDriver->__f12(0, 1, at);
        }
        vDriver = std::make_unique<Velk__s2>(&self, &v, nullptr);
        vDriver->__f5();
        for (size_t k = 0; k < vValues.size(); ++k) {
          const std::string bytes = bytesOf(vValues[k].second);
          // Copies all four element bytes into the driver before the vector transaction of that
          // time.
          std::copy(bytes.begin(), bytes.end(), vDriver->value());
          if (k == 0) vDriver->__f24(0, 4, vValues[k].first * ns);
          else vDriver->__f12(0, 4, vValues[k].first * ns);
        }
        // An event of another signal while s holds '1' after '0' (at 25 ns).
        tickDriver = std::make_unique<Velk__s2>(&self, &tick, nullptr);
        tickDriver->__f5();
        tickDriver->value()[0] = 1;
        tickDriver->__f24(0, 1, 25 * ns);
      },
      false);
  std::vector<Seen> sSeen, vSeen;
  LambdaProcess sCheck(
      &top, ":2 scheck",
      [&](LambdaProcess&) {
        // Skips the run at time 0, so only runs after events are recorded.
        if (VelkSimulation::now() > 0) sSeen.push_back({VelkSimulation::now(), p.F6w(&s, 0, 0), p.F6C(&s, 0, 0)});
      },
      true);
  LambdaProcess vCheck(
      &top, ":3 vcheck",
      [&](LambdaProcess&) {
        // The element at offset 2 is passed as both bounds arguments.
        if (VelkSimulation::now() > 0) vSeen.push_back({VelkSimulation::now(), p.F6w(&v, 2, 2), p.F6C(&v, 2, 2)});
      },
      true);
  // sCheck waits on s and on tick, and vCheck only on v, so tick's event at 25 ns wakes sCheck
  // alone.
  s.__f4(&sCheck.wait);
  tick.__f4(&sCheck.wait);
  v.__f4(&vCheck.wait);
  globalDesign->addProcess(&stimulus, 255);
  globalDesign->addProcess(&sCheck, 255);
  globalDesign->addProcess(&vCheck, 255);
  VelkSimulation::runAll();

  // U->0 -, 0->1 R, (tick: no event of s) -, 1->H -, H->L F, L->H R, H->X -, X->1 -, 1->Z -, Z->0 -,
  // 0->W -, W->H -, H->- -, -->1 -, 1->0 F, 0->H R, H->U -, U->0 -, 0->L -, L->1 R.
  const std::string sEdges = "-R-FR--------FR---R";
  // One entry per 10 ns step, with the 25 ns tick entry inserted after the 20 ns one (k == 1). At
  // that point s holds '1' but has no event, so both results are 0.
  std::vector<Seen> sExpected;
  for (size_t k = 0; k < sEdges.size(); ++k) {
    const long long at = static_cast<long long>(k + 1) * 10 * ns;
    sExpected.push_back({at, sEdges[k] == 'R', sEdges[k] == 'F'});
    if (k == 1) sExpected.push_back({25 * ns, 0, 0});
  }
  EXPECT_EQ(sSeen, sExpected);
  // At 10 and 30 ns only element 0 changes, giving 0 and 0. Element 2 goes 0 to 1 at 20 ns, a
  // rising edge, and 1 to 0 at 40 ns, a falling edge.
  const std::vector<Seen> vExpected = {{10 * ns, 0, 0}, {20 * ns, 1, 0}, {30 * ns, 0, 0}, {40 * ns, 0, 1}};
  EXPECT_EQ(vSeen, vExpected);
  // The whole run, edge calls included, must report no message.
  EXPECT_TRUE(captured.messages.empty());
}

}  // namespace
