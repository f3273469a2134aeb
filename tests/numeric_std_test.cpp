// The NUMERIC_STD package object: its members, the worked cases of each family, the exact warnings
// and their order, and the bounds of every result shape.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "ieee/numeric_std.h"
#include "ieee/std_logic_1164.h"
#include "packages.h"

namespace {

// Element literals in their encoded order. A literal's encoded byte is its position here, so 'U'
// is 0 and '-' is 8, and each byte below 9 maps back to exactly one literal.
const std::string kLiterals = "UX01ZWLH-";

// A vector operand: element literals, leftmost first, and its own bounds.
struct Vec {
  // One byte per element, each the position of its literal in kLiterals, kept in the same
  // left-to-right order as the literals.
  std::string bytes;
  VelkConstraints bounds;
  Vec(const std::string& literals, int left, int dir) {
    // Every literal passed in must be one of kLiterals for the stored byte to be a valid position.
    for (char c : literals) bytes += static_cast<char>(kLiterals.find(c));
    const int n = static_cast<int>(literals.size());
    // Bounds follow the literal count n: (left to left + n - 1) ascending, or (left downto left -
    // n + 1) descending. "1011" with left 0 and Velk::To gives (0 to 3), and an empty string with
    // left 0 descending gives (0 downto 1).
    bounds.setConstraints(left, dir == Velk::To ? left + n - 1 : left - n + 1, dir);
  }
  // The one-argument form gives the usual descending shape (n - 1 downto 0), so "101" becomes (2
  // downto 0).
  explicit Vec(const std::string& literals) : Vec(literals, static_cast<int>(literals.size()) - 1, Velk::Downto) {}
  const char* p() const { return bytes.data(); }
  const VelkConstraints* b() const { return &bounds; }
};
// Zero literals with left 0 descending: the right bound is 0 - 0 + 1 = 1, so the null operand is
// (0 downto 1) with no bytes, matching kNullBounds.
const Vec kNull("", 0, Velk::Downto);

// A plain copy of a result's bounds, so whole shapes compare with == and print readably when an
// expectation fails.
struct Bounds {
  int left, right, dir, length;
  bool operator==(const Bounds&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Bounds& b) {
  return os << "(" << b.left << (b.dir == Velk::To ? " to " : " downto ") << b.right << ", length " << b.length
            << ")";
}

// A result as the tests check it: the elements turned back into literals, plus the bounds the call
// wrote.
struct Result {
  std::string literals;
  Bounds bounds;
};

// Runs one package call against a fresh output-bounds object and decodes exactly out.length()
// bytes of what it returns. The element count therefore comes from the bounds the call wrote, not
// from the returned buffer.
Result collect(const std::function<const char*(VelkConstraints*)>& call) {
  // Preset to (99 to 99), which no case expects, so a call that leaves the bounds unwritten fails
  // the bounds comparison instead of passing by chance.
  VelkConstraints out(99, 99, Velk::To);
  const char* bytes = call(&out);
  Result r{"", {out.left, out.right, out.direction, out.length()}};
  for (int i = 0; i < out.length(); ++i) {
    // Read as unsigned so a high byte cannot turn into a negative index. Any byte of 9 or more
    // decodes as '?', which no expectation contains, so a stray encoding fails the literal
    // comparison.
    int position = static_cast<unsigned char>(bytes[i]);
    r.literals += position < 9 ? kLiterals[position] : '?';
  }
  return r;
}

// Dereferenced without a check; PackageObjectMembers asserts the pointer is non-null, and the
// fixture calls ensurePackages before any test body runs.
Ieee_numeric_std& ns() { return *IeeeNumeric_std; }

using VVOp = char* (Ieee_numeric_std::*)(VelkConstraints*, const char*, const VelkConstraints*, const char*,
                                        const VelkConstraints*);
using VNOp = char* (Ieee_numeric_std::*)(VelkConstraints*, const char*, const VelkConstraints*, int);
using NVOp = char* (Ieee_numeric_std::*)(VelkConstraints*, int, const char*, const VelkConstraints*);
using V1Op = char* (Ieee_numeric_std::*)(VelkConstraints*, const char*, const VelkConstraints*);

// Each adapter binds one operand shape of member pointer to collect. The lambda captures the
// operands by reference, which holds because collect runs the lambda before it returns.
Result vv(VVOp op, const Vec& l, const Vec& r) {
  return collect([&](VelkConstraints* o) { return (ns().*op)(o, l.p(), l.b(), r.p(), r.b()); });
}
Result vn(VNOp op, const Vec& l, int r) {
  return collect([&](VelkConstraints* o) { return (ns().*op)(o, l.p(), l.b(), r); });
}
Result nv(NVOp op, int l, const Vec& r) {
  return collect([&](VelkConstraints* o) { return (ns().*op)(o, l, r.p(), r.b()); });
}
Result v1(V1Op op, const Vec& a) {
  return collect([&](VelkConstraints* o) { return (ns().*op)(o, a.p(), a.b()); });
}

// One captured report. All three fields take part in ==, so expected reports must match in
// severity, flag and exact text, and vector comparison also demands the same order.
struct Message {
  int severity;
  bool fromError;
  std::string text;
  bool operator==(const Message&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Message& m) {
  return os << "[" << m.severity << (m.fromError ? " error" : "") << "] " << m.text;
}
// These helpers build severity 1 and 2 reports with fromError false; cases that expect another
// severity or fromError true spell out the Message in full.
Message warning(const std::string& text) { return {1, false, text}; }
Message error(const std::string& text) { return {2, false, text}; }

// A fixture that sends every package report raised during one test into messages, where take()
// collects it.
class NumericStd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensurePackages(); }
  // Installed for each test so reports land in this fixture's own vector. The lambda captures
  // this, so the hook has to be removed before the fixture is destroyed.
  void SetUp() override {
    VelkMessages::setHook([this](const VelkMessage& m) { messages.push_back({m.severity, m.fromError, m.text}); },
                          false);
  }
  void TearDown() override {
    // Clearing the hook first keeps later reports from reaching a destroyed fixture; transient
    // pool memory is then reclaimed before the next test.
    VelkMessages::setHook(nullptr, true);
    VelkMemPool::reclaimTransient();
  }
  // Returns the reports gathered since the last take and leaves messages empty, so each check sees
  // only the reports of the call just made.
  std::vector<Message> take() {
    std::vector<Message> taken;
    taken.swap(messages);
    return taken;
  }
  std::vector<Message> messages;
};

// A vector case: what it computes, the expected elements and bounds, and the expected reports.
struct VectorCase {
  const char* what;
  std::function<Result()> run;
  std::string literals;
  Bounds bounds;
  // Expected reports in the order they are raised; an empty list means the call must report
  // nothing.
  std::vector<Message> reports;
};

// Checks each case in order: its literals, then its bounds, then its reports. Transient memory is
// reclaimed after each case, which is fine because collect has already copied the elements into a
// string. take is passed in because this free function cannot reach the fixture.
void runCases(const std::vector<VectorCase>& cases, const std::function<std::vector<Message>()>& take) {
  for (const VectorCase& c : cases) {
    Result r = c.run();
    EXPECT_EQ(r.literals, c.literals) << c.what;
    EXPECT_EQ(r.bounds, c.bounds) << c.what;
    EXPECT_EQ(take(), c.reports) << c.what;
    VelkMemPool::reclaimTransient();
  }
}

// A descending shape ending at 0: down(3) is (2 downto 0, length 3).
Bounds down(int length) { return {length - 1, 0, Velk::Downto, length}; }
// The null shape expected from the arithmetic, conversion, RESIZE and TO_01 forms; the logical
// operators and the rotations of a null operand expect (-1 downto 0) instead.
const Bounds kNullBounds{0, 1, Velk::Downto, 0};

const std::string kToUnsignedTruncated = "NUMERIC_STD.TO_UNSIGNED: vector truncated";
const std::string kToSignedTruncated = "NUMERIC_STD.TO_SIGNED: vector truncated";
const std::string kDivideByZero = "DIV, MOD, or REM by zero";
const std::string kInternalError = "internal error in the division algorithm";

// ---------------------------------------------------------------------------------------------------

TEST_F(NumericStd, PackageObjectMembers) {
  ASSERT_NE(IeeeNumeric_std, nullptr);
  Ieee_numeric_std& p = ns();
  EXPECT_STREQ(p.instanceName(), "Numeric_std");
  EXPECT_STREQ(p.getEntyName(), "NUMERIC_STD");
  EXPECT_EQ(p.blockKind(), 2);
  EXPECT_EQ(p.UNSIGNED.elementType(), &IeeeStd_logic_1164->std_logic);
  EXPECT_EQ(p.SIGNED.elementType(), &IeeeStd_logic_1164->std_logic);
  // Both null constants get the same checks: no bytes, and constraints(1) reporting the (0 downto
  // 1) null shape.
  for (const Velk__s4* constant : {&p.nau, &p.nas}) {
    EXPECT_EQ(constant->byteLength(), 0);
    const VelkConstraints* b = constant->constraints(1);
    EXPECT_EQ((Bounds{b->left, b->right, b->direction, b->length()}), kNullBounds);
  }
  EXPECT_EQ(p.nau.type(), &p.UNSIGNED);
  EXPECT_EQ(p.nas.type(), &p.SIGNED);
  EXPECT_EQ(p.copyrightnotice.byteLength(), 41);
  EXPECT_EQ(p.no_warning.value()[0], 0);

  // match_table: TRUE when either side is '-', both are '0'/'L', or both are '1'/'H'.
  ASSERT_EQ(p.match_table.byteLength(), 81);
  auto low = [](char c) { return c == '0' || c == 'L'; };
  auto high = [](char c) { return c == '1' || c == 'H'; };
  // Walks all 81 pairs by encoded position. The table is row-major with the left operand as the
  // row, so 'H' (7) against '1' (3) is entry 7 * 9 + 3 = 66, which is expected to be 1.
  for (int l = 0; l < 9; ++l) {
    for (int r = 0; r < 9; ++r) {
      const char a = kLiterals[l], b = kLiterals[r];
      const bool expected = a == '-' || b == '-' || (low(a) && low(b)) || (high(a) && high(b));
      EXPECT_EQ(p.match_table.value()[l * 9 + r], expected ? 1 : 0) << a << b;
      // Ffk is held to the same truth as the stored table, pair by pair.
      EXPECT_EQ(p.Ffk(static_cast<char>(l), static_cast<char>(r)), expected ? 1 : 0) << a << b;
    }
  }
}

TEST_F(NumericStd, Utilities) {
  struct Case {
    int arg, signedBits, unsignedBits;
  };
  // Each case gives the expected F1h and F26 results for one integer. For example, 127 expects 8
  // and 7, 255 expects 9 and 8, and every negative argument expects 1 from F26.
  const Case cases[] = {{0, 1, 1},      {1, 2, 1},      {2, 3, 2},   {-1, 1, 1},      {-2, 2, 1},
                        {127, 8, 7},    {-128, 8, 1},   {255, 9, 8}, {256, 10, 9},    {INT_MAX, 32, 31},
                        {INT_MIN, 32, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(ns().F1h(c.arg), c.signedBits) << c.arg;
    EXPECT_EQ(ns().F26(c.arg), c.unsignedBits) << c.arg;
  }
  EXPECT_EQ(ns().FG(3, 3), 3);
  EXPECT_EQ(ns().F10(3, 3), 3);
  EXPECT_EQ(ns().FG(-4, 2), 2);
  EXPECT_EQ(ns().F10(-4, 2), -4);
  // None of these calls may raise a report.
  EXPECT_TRUE(take().empty());
}

TEST_F(NumericStd, ToInteger) {
  struct Case {
    std::string literals;
    bool isSigned;
    int expected;
    std::vector<Message> reports;
  };
  const std::string kNullText = "NUMERIC_STD.TO_INTEGER: null detected, returning 0";
  const std::string kMetaText = "NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0";
  // The leftmost element is most significant: "1011" is 8 + 2 + 1 = 11, and "HL" reads as "10",
  // which is 2. A metavalue anywhere, or a null vector, gives 0 with one warning. Thirty-two '1'
  // read unsigned is 2**32 - 1, which shows up wrapped as -1.
  const Case cases[] = {
      {"1011", false, 11, {}},
      {"HL", false, 2, {}},
      {"1Z", false, 0, {warning(kMetaText)}},
      {"", false, 0, {warning(kNullText)}},
      {std::string(32, '1'), false, -1, {}},  // wraps modulo 2**32
      {"1" + std::string(31, '0'), false, INT_MIN, {}},
      {"1000", true, -8, {}},
      {"1111", true, -1, {}},
      {"0111", true, 7, {}},
      {"1" + std::string(31, '0'), true, INT_MIN, {}},
      {"0" + std::string(31, '1'), true, INT_MAX, {}},
      {"", true, 0, {warning(kNullText)}},
      {"1W1", true, 0, {warning(kMetaText)}},
      // A one-element negative value: XARG + 1 converts 1 to a one-element SIGNED, which truncates.
      {"1", true, -1, {warning(kToSignedTruncated)}},
  };
  for (const Case& c : cases) {
    Vec arg(c.literals, 0, Velk::To);  // bounds never matter
    const int got = c.isSigned ? ns().Fd5(arg.p(), arg.b()) : ns().FcZ(arg.p(), arg.b());
    EXPECT_EQ(got, c.expected) << c.literals;
    EXPECT_EQ(take(), c.reports) << c.literals;
  }
}

TEST_F(NumericStd, ConversionsAndResize) {
  Ieee_numeric_std* p = &ns();
  // Both helpers capture the package pointer by value, so the inner lambdas they build stay valid
  // after the helper returns.
  auto toU = [p](int a, int s) { return collect([=](VelkConstraints* o) { return p->Fdd(o, a, s); }); };
  auto toS = [p](int a, int s) { return collect([=](VelkConstraints* o) { return p->Fdm(o, a, s); }); };
  // 9 is 1001, whose low three elements 001 survive with a truncation warning. 8 needs five signed
  // elements, so four give 1000 with a warning, and -9 (...10111) keeps 0111. A size of zero or
  // less gives the null shape silently. Signed resize widens by repeating the leftmost element
  // (101 to 11101) and narrows by keeping the leftmost element plus the lowest ones (101 to 11,
  // 0110 to 00). Unsigned resize keeps the low elements or pads with '0'. Operand bounds such as
  // (4 to 6) never carry into the result.
  runCases(
           {
               {"TO_UNSIGNED(5, 3)", [&] { return toU(5, 3); }, "101", down(3), {}},
               {"TO_UNSIGNED(9, 3)", [&] { return toU(9, 3); }, "001", down(3), {warning(kToUnsignedTruncated)}},
               {"TO_UNSIGNED(5, 0)", [&] { return toU(5, 0); }, "", kNullBounds, {}},
               {"TO_UNSIGNED(5, INT_MIN)", [&] { return toU(5, INT_MIN); }, "", kNullBounds, {}},
               {"TO_SIGNED(-1, 4)", [&] { return toS(-1, 4); }, "1111", down(4), {}},
               {"TO_SIGNED(8, 4)", [&] { return toS(8, 4); }, "1000", down(4), {warning(kToSignedTruncated)}},
               {"TO_SIGNED(-9, 4)", [&] { return toS(-9, 4); }, "0111", down(4), {warning(kToSignedTruncated)}},
               {"TO_SIGNED(INT_MIN, 32)", [&] { return toS(INT_MIN, 32); }, "1" + std::string(31, '0'), down(32), {}},
               {"TO_SIGNED(3, -1)", [&] { return toS(3, -1); }, "", kNullBounds, {}},
               {"RESIZE S 101 to 5", [&] { return vn(&Ieee_numeric_std::FcK, Vec("101", 0, Velk::To), 5); }, "11101",
                down(5), {}},
               {"RESIZE S 101 to 2", [&] { return vn(&Ieee_numeric_std::FcK, Vec("101"), 2); }, "11", down(2), {}},
               {"RESIZE S 0110 to 2", [&] { return vn(&Ieee_numeric_std::FcK, Vec("0110"), 2); }, "00", down(2), {}},
               {"RESIZE S null to 3", [&] { return vn(&Ieee_numeric_std::FcK, kNull, 3); }, "000", down(3), {}},
               {"RESIZE S to 0", [&] { return vn(&Ieee_numeric_std::FcK, Vec("10"), 0); }, "", kNullBounds, {}},
               {"RESIZE U 101 to 5", [&] { return vn(&Ieee_numeric_std::FcT, Vec("101", 4, Velk::To), 5); }, "00101",
                down(5), {}},
               {"RESIZE U 101 to 2", [&] { return vn(&Ieee_numeric_std::FcT, Vec("101"), 2); }, "01", down(2), {}},
               {"RESIZE U null to 2", [&] { return vn(&Ieee_numeric_std::FcT, kNull, 2); }, "00", down(2), {}},
               {"RESIZE U to -3", [&] { return vn(&Ieee_numeric_std::FcT, Vec("1"), -3); }, "", kNullBounds, {}},
           },
           [this] { return take(); });
}

TEST_F(NumericStd, ShiftsAndRotates) {
  // Both operands ascend from 0, so each result expected as down(4) shows that the operand's (0 to
  // 3) is not carried over.
  const Vec v1011("1011", 0, Velk::To);
  const Vec v1000("1000", 0, Velk::To);
  const std::string ones(4, '1');
  // Shifting 1011 left once drops its leftmost element and gives 0110. An arithmetic right shift
  // repeats the sign, giving 1101, and any count of the length or more leaves only sign copies,
  // 1111. A negative count moves the other way, so sll of 1000 by -1 gives 0100. Rotations take
  // the count modulo the length, so 5 on four elements acts as 1, and ror of 1100 by -2 is rol by
  // 2, giving 0011.
  runCases(
           {
               {"SHIFT_LEFT U by 1", [&] { return vn(&Ieee_numeric_std::FaA, v1011, 1); }, "0110", down(4), {}},
               {"SHIFT_LEFT U by 4", [&] { return vn(&Ieee_numeric_std::FaA, v1011, 4); }, "0000", down(4), {}},
               {"SHIFT_RIGHT S by 1", [&] { return vn(&Ieee_numeric_std::FaZ, v1011, 1); }, "1101", down(4), {}},
               {"SHIFT_RIGHT S by 9", [&] { return vn(&Ieee_numeric_std::FaZ, v1011, 9); }, ones, down(4), {}},
               // By 0, and for one element, the operand itself with its own bounds.
               {"SHIFT_RIGHT S by 0", [&] { return vn(&Ieee_numeric_std::FaZ, v1011, 0); }, "1011",
                {0, 3, Velk::To, 4}, {}},
               {"SHIFT_RIGHT S of 1", [&] { return vn(&Ieee_numeric_std::FaZ, Vec("1", 5, Velk::To), 3); }, "1",
                {5, 5, Velk::To, 1}, {}},
               {"srl S by 1", [&] { return vn(&Ieee_numeric_std::Fc4, v1000, 1); }, "0100", down(4), {}},
               {"sll S by -1", [&] { return vn(&Ieee_numeric_std::FbN, v1000, -1); }, "0100", down(4), {}},
               {"ROTATE_LEFT by 1", [&] { return vn(&Ieee_numeric_std::Fb7, v1000, 1); }, "0001", down(4), {}},
               {"ROTATE_LEFT by 5", [&] { return vn(&Ieee_numeric_std::Fb7, v1000, 5); }, "0001", down(4), {}},
               {"ROTATE_RIGHT by 1", [&] { return vn(&Ieee_numeric_std::Fbf, v1000, 1); }, "0100", down(4), {}},
               {"rol by -1", [&] { return vn(&Ieee_numeric_std::Fcc, v1000, -1); }, "0100", down(4), {}},
               {"ror S by -2", [&] { return vn(&Ieee_numeric_std::FcC, Vec("1100"), -2); }, "0011", down(4), {}},
               // INTEGER'LOW: a shift by 2**31 fills completely, a rotation takes 2**31 mod the length.
               {"sll U by INT_MIN", [&] { return vn(&Ieee_numeric_std::FbF, v1011, INT_MIN); }, "0000", down(4), {}},
               {"srl U by INT_MIN", [&] { return vn(&Ieee_numeric_std::FbW, v1011, INT_MIN); }, "0000", down(4), {}},
               {"sll S by INT_MIN", [&] { return vn(&Ieee_numeric_std::FbN, v1011, INT_MIN); }, "0000", down(4), {}},
               {"srl S by INT_MIN", [&] { return vn(&Ieee_numeric_std::Fc4, v1011, INT_MIN); }, "0000", down(4), {}},
               // 2**31 mod 3 = 2
               {"rol by INT_MIN", [&] { return vn(&Ieee_numeric_std::Fcc, Vec("100"), INT_MIN); }, "001", down(3), {}},
               {"ror S by INT_MIN", [&] { return vn(&Ieee_numeric_std::FcC, Vec("100"), INT_MIN); }, "010", down(3),
                {}},
               {"SHIFT_RIGHT S by INT_MAX", [&] { return vn(&Ieee_numeric_std::FaZ, v1011, INT_MAX); }, ones, down(4),
                {}},
               {"SHIFT_LEFT S of null", [&] { return vn(&Ieee_numeric_std::FaR, kNull, 1); }, "", kNullBounds, {}},
               {"ror U of null", [&] { return vn(&Ieee_numeric_std::Fcu, kNull, -3); }, "", kNullBounds, {}},
               {"rol S of null by INT_MIN", [&] { return vn(&Ieee_numeric_std::Fck, kNull, INT_MIN); }, "",
                kNullBounds, {}},
           },
           [this] { return take(); });
}

TEST_F(NumericStd, BodyShiftFunctionsOnBadArguments) {
  // XROL and XROR of a null vector: the error, then the empty result; the modulus by zero is never taken.
  for (VNOp x : {&Ieee_numeric_std::Fa9, &Ieee_numeric_std::Fbb}) {
    Result r = vn(x, kNull, 3);
    EXPECT_EQ(r.literals, "");
    EXPECT_EQ(r.bounds, (Bounds{-1, 0, Velk::Downto, 0}));
    // The null shape here is (-1 downto 0), not kNullBounds. The report has severity 2 with
    // fromError set, so it is written out in full rather than through error().
    EXPECT_EQ(take(), (std::vector<Message>{{2, true, "Divide by zero (mod) error"}}));
  }
  // A negative NATURAL count is reported as out of range and moves nothing.
  const std::string outOfRange = "Index -2 is out of range (0 to 2147483647)";
  // Each of the three calls gets a count of -2 on "1011". Two expect all '0' and the third all
  // 'U', each after the same single range report.
  Result r = vn(&Ieee_numeric_std::F7y, Vec("1011"), -2);
  EXPECT_EQ(r.literals, "0000");
  EXPECT_EQ(take(), (std::vector<Message>{error(outOfRange)}));
  r = vn(&Ieee_numeric_std::FaI, Vec("1011"), -2);
  EXPECT_EQ(r.literals, "0000");
  EXPECT_EQ(take(), (std::vector<Message>{error(outOfRange)}));
  r = vn(&Ieee_numeric_std::F8X, Vec("1011"), -2);
  EXPECT_EQ(r.literals, "UUUU");
  // Only this call's bounds are pinned: the full (3 downto 0) shape, even though its elements stay
  // 'U'.
  EXPECT_EQ(r.bounds, down(4));
  EXPECT_EQ(take(), (std::vector<Message>{error(outOfRange)}));
  // Rotations take any count modulo the length.
  r = vn(&Ieee_numeric_std::Fa9, Vec("1000"), -1);
  EXPECT_EQ(r.literals, "0100");
  EXPECT_TRUE(take().empty());
}

TEST_F(NumericStd, LogicalOperators) {
  const std::string andLength = "arguments of overloaded 'and' operator are not of the same length";
  // Equal-length operands combine element by element into L's length with bounds (n - 1 downto 0),
  // whatever their own bounds. Lengths 2 and 3 give L's length filled with 'U' plus one severity 3
  // report. 'H' and 'L' act as '1' and '0', so nand of HH with 1L is 01 and xnor of LH with HH is
  // 01. 'Z' becomes 'X' under not, and two null operands give the (-1 downto 0) shape.
  runCases(
           {
               {"and U", [&] { return vv(&Ieee_numeric_std::FdB, Vec("110", 0, Velk::To), Vec("011", 7, Velk::Downto)); },
                "010", down(3), {}},
               {"and U lengths 2, 3", [&] { return vv(&Ieee_numeric_std::FdB, Vec("10"), Vec("011")); }, "UU", down(2),
                {{3, false, andLength}}},
               {"not S", [&] { return v1(&Ieee_numeric_std::Fen, Vec("0ZH")); }, "1X0", down(3), {}},
               {"not U of null", [&] { return v1(&Ieee_numeric_std::Fdt, kNull); }, "", {-1, 0, Velk::Downto, 0}, {}},
               {"or S", [&] { return vv(&Ieee_numeric_std::FeE, Vec("U0L"), Vec("H00")); }, "100", down(3), {}},
               {"nand U", [&] { return vv(&Ieee_numeric_std::FdS, Vec("HH"), Vec("1L")); }, "01", down(2), {}},
               {"nor S", [&] { return vv(&Ieee_numeric_std::FeV, Vec("00"), Vec("01")); }, "10", down(2), {}},
               {"xor U", [&] { return vv(&Ieee_numeric_std::Fe8, Vec("0110"), Vec("0101")); }, "0011", down(4), {}},
               {"xnor S", [&] { return vv(&Ieee_numeric_std::Ffb, Vec("LH"), Vec("HH")); }, "01", down(2), {}},
               {"xnor U of nulls", [&] { return vv(&Ieee_numeric_std::Feg, kNull, kNull); }, "",
                {-1, 0, Velk::Downto, 0}, {}},
           },
           [this] { return take(); });
}

TEST_F(NumericStd, StdMatchAndTo01) {
  const std::string matchNull = "NUMERIC_STD.STD_MATCH: null detected, returning FALSE";
  const std::string matchLength = "NUMERIC_STD.STD_MATCH: L'LENGTH /= R'LENGTH, returning FALSE";
  struct Case {
    std::string l, r;
    int expected;
    std::vector<Message> reports;
  };
  // The null check comes before the length check, so "" against "10" reports null rather than
  // length. X against X is FALSE because the table matches only '-', two lows or two highs. LZ
  // against 0- is TRUE because L meets 0 and Z meets '-'.
  const Case cases[] = {
      {"1-", "H0", 1, {}},         {"10", "1", 0, {warning(matchLength)}}, {"", "", 0, {warning(matchNull)}},
      {"", "10", 0, {warning(matchNull)}}, {"X", "X", 0, {}},               {"LZ", "0-", 1, {}},
  };
  using Match = int (Ieee_numeric_std::*)(const char*, const VelkConstraints*, const char*, const VelkConstraints*);
  // The four matchers are held to one table, so they must agree on every case and raise identical
  // texts.
  for (Match match : {&Ieee_numeric_std::Ffu, &Ieee_numeric_std::FfC, &Ieee_numeric_std::FfL, &Ieee_numeric_std::FfV}) {
    for (const Case& c : cases) {
      // Left operands ascend from 3 and right ones descend, so each expected result also shows
      // that bounds play no part in matching.
      Vec l(c.l, 3, Velk::To), r(c.r);
      EXPECT_EQ((ns().*match)(l.p(), l.b(), r.p(), r.b()), c.expected) << c.l << " " << c.r;
      EXPECT_EQ(take(), c.reports) << c.l << " " << c.r;
    }
  }

  Ieee_numeric_std* p = &ns();
  auto to01 = [p](bool isSigned, const Vec& s, char xmapLiteral) {
    // The map value is passed as its encoded position in kLiterals, not as a character.
    const char xmap = static_cast<char>(kLiterals.find(xmapLiteral));
    return collect([=](VelkConstraints* o) { return isSigned ? p->Fgb(o, s.p(), s.b(), xmap) : p->Fg3(o, s.p(), s.b(), xmap); });
  };
  // 'L' and 'H' become '0' and '1', so LH0 gives 010, and the operand's (1 to 3) is replaced by (2
  // downto 0). A single metavalue such as 'Z' turns every element into the map value, giving XX or
  // 00. A null operand gives the null shape with a warning naming the empty constant of its own
  // type.
  runCases(
           {
               {"TO_01 LH0", [&] { return to01(false, Vec("LH0", 1, Velk::To), '0'); }, "010", down(3), {}},
               {"TO_01 1Z map X", [&] { return to01(true, Vec("1Z"), 'X'); }, "XX", down(2), {}},
               {"TO_01 1Z map 0", [&] { return to01(false, Vec("1Z"), '0'); }, "00", down(2), {}},
               {"TO_01 U null", [&] { return to01(false, kNull, 'X'); }, "", kNullBounds,
                {warning("NUMERIC_STD.TO_01: null detected, returning NAU")}},
               {"TO_01 S null", [&] { return to01(true, kNull, 'X'); }, "", kNullBounds,
                {warning("NUMERIC_STD.TO_01: null detected, returning NAS")}},
           },
           [this] { return take(); });
}

// Number operands in sums are first converted to the vector's length: 5 in two elements is 01 with
// a TO_UNSIGNED truncation warning, so 11 + 5 gives 00. In three elements, -1 - 001 is -2, which
// is 110, and the absolute value of 1L1 (-3) is 011.
TEST_F(NumericStd, Arithmetic) {
  // Unsigned 0011 + 11 is 3 + 3 = 6 in the longer length, 0110. 11 + 01 wraps 4 to 00, and 00 - 01
  // wraps to 11. Signed 11 is widened to 1111, so -1 + 1 gives 0000. 'L' counts as '0', but an 'X'
  // or '-' turns the whole result to 'X'. Products take the sum of the lengths: 3 * 3 = 9 is 1001,
  // and signed -1 * 3 = -3 is 1101. Negating 100 (-4) in three elements wraps back to 100.
  runCases(
           {
               {"U 0011 + 11", [&] { return vv(&Ieee_numeric_std::Add46, Vec("0011"), Vec("11")); }, "0110", down(4), {}},
               {"U 11 + 01", [&] { return vv(&Ieee_numeric_std::Add46, Vec("11"), Vec("01")); }, "00", down(2), {}},
               {"U 00 - 01", [&] { return vv(&Ieee_numeric_std::Subtract96, Vec("00"), Vec("01")); }, "11", down(2), {}},
               {"S 11 + 0001", [&] { return vv(&Ieee_numeric_std::Add54, Vec("11"), Vec("0001")); }, "0000", down(4), {}},
               {"U 1L + 01", [&] { return vv(&Ieee_numeric_std::Add46, Vec("1L"), Vec("01")); }, "11", down(2), {}},
               {"U 1X + 01", [&] { return vv(&Ieee_numeric_std::Add46, Vec("1X"), Vec("01")); }, "XX", down(2), {}},
               {"U 01 + -1", [&] { return vv(&Ieee_numeric_std::Add46, Vec("01"), Vec("-1")); }, "XX", down(2), {}},
               {"S null - 01", [&] { return vv(&Ieee_numeric_std::Subtract104, kNull, Vec("01")); }, "", kNullBounds, {}},
               {"U 11 * 11", [&] { return vv(&Ieee_numeric_std::Multiply144, Vec("11"), Vec("11")); }, "1001", down(4), {}},
               {"S 11 * 11", [&] { return vv(&Ieee_numeric_std::Multiply152, Vec("11"), Vec("11")); }, "0001", down(4), {}},
               {"S 1 * 011", [&] { return vv(&Ieee_numeric_std::Multiply152, Vec("1"), Vec("011")); }, "1101", down(4), {}},
               {"U 1U * 01", [&] { return vv(&Ieee_numeric_std::Multiply144, Vec("1U"), Vec("01")); }, "XXXX", down(4), {}},
               {"S 01 * null", [&] { return vv(&Ieee_numeric_std::Multiply152, Vec("01"), kNull); }, "", kNullBounds, {}},
               {"-001", [&] { return v1(&Ieee_numeric_std::Subtract37, Vec("001")); }, "111", down(3), {}},
               {"-000", [&] { return v1(&Ieee_numeric_std::Subtract37, Vec("000")); }, "000", down(3), {}},
               {"-100", [&] { return v1(&Ieee_numeric_std::Subtract37, Vec("100")); }, "100", down(3), {}},
               {"- null", [&] { return v1(&Ieee_numeric_std::Subtract37, kNull); }, "", kNullBounds, {}},
               {"abs 100", [&] { return v1(&Ieee_numeric_std::Fx, Vec("100")); }, "100", down(3), {}},
               {"abs 1L1", [&] { return v1(&Ieee_numeric_std::Fx, Vec("1L1")); }, "011", down(3), {}},
               {"abs 0W", [&] { return v1(&Ieee_numeric_std::Fx, Vec("0W")); }, "XX", down(2), {}},
               {"U 11 + 5", [&] { return vn(&Ieee_numeric_std::Add63, Vec("11"), 5); }, "00", down(2),
                {warning(kToUnsignedTruncated)}},
               {"-1 - S 001", [&] { return nv(&Ieee_numeric_std::Subtract136, -1, Vec("001")); }, "110", down(3), {}},
               {"5 * U null", [&] { return nv(&Ieee_numeric_std::Multiply168, 5, kNull); }, "", kNullBounds, {}},
           },
           [this] { return take(); });
}

TEST_F(NumericStd, Comparisons) {
  const std::string greaterMeta = "NUMERIC_STD.\">\": metavalue detected, returning FALSE";
  const std::string notEqualMeta = "NUMERIC_STD.\"/=\": metavalue detected, returning TRUE";
  const std::string lessEqualNull = "NUMERIC_STD.\"<=\": null argument detected, returning FALSE";
  // The expected texts must match exactly, escaped quotes included; these two checks pin their
  // lengths at 52 and 57 characters.
  ASSERT_EQ(greaterMeta.size(), 52u);
  ASSERT_EQ(lessEqualNull.size(), 57u);
  using VV = int (Ieee_numeric_std::*)(const char*, const VelkConstraints*, const char*, const VelkConstraints*);
  struct Case {
    const char* what;
    std::function<int()> run;
    int expected;
    std::vector<Message> reports;
  };
  // vv2 copies its operands into the closure it returns, so the temporary Vecs in the table below
  // stay alive after the expression that built them.
  auto vv2 = [](VV op, const Vec& l, const Vec& r) { return [=] { return (ns().*op)(l.p(), l.b(), r.p(), r.b()); }; };
  Ieee_numeric_std& p = ns();
  // Vectors of different lengths compare by value: unsigned 0011 equals 11, and signed 11 (-1)
  // equals 1111. 1000 (8) is not below 111 (7), and signed 01 (1) is above 1000 (-8). A metavalue
  // or a null operand gives one warning and the stated default, FALSE for the ordering operators
  // and TRUE for /=. The number forms read 111 as 7 against 8, so < and >= hold and = fails.
  const Case cases[] = {
      {"U 0011 = 11", vv2(&Ieee_numeric_std::Equal528, Vec("0011"), Vec("11")), 1, {}},
      {"U 1000 < 111", vv2(&Ieee_numeric_std::Less384, Vec("1000"), Vec("111")), 0, {}},
      {"U 0011 < 111", vv2(&Ieee_numeric_std::Less384, Vec("0011"), Vec("111")), 1, {}},
      {"S 11 < 0", vv2(&Ieee_numeric_std::Less392, Vec("11"), Vec("0")), 1, {}},
      {"S 11 = 1111", vv2(&Ieee_numeric_std::Equal536, Vec("11"), Vec("1111")), 1, {}},
      {"S 01 > 1000", vv2(&Ieee_numeric_std::Greater344, Vec("01"), Vec("1000")), 1, {}},
      {"U 1H = 11", vv2(&Ieee_numeric_std::Equal528, Vec("1H"), Vec("11")), 1, {}},
      {"U 101 > 1Z0", vv2(&Ieee_numeric_std::Greater336, Vec("101"), Vec("1Z0")), 0, {warning(greaterMeta)}},
      {"U 101 /= 1Z0", vv2(&Ieee_numeric_std::notEqual576, Vec("101"), Vec("1Z0")), 1, {warning(notEqualMeta)}},
      {"S null <= 1Z", vv2(&Ieee_numeric_std::LessEqual440, kNull, Vec("1Z")), 0, {warning(lessEqualNull)}},
      {"U null <= null", vv2(&Ieee_numeric_std::LessEqual432, kNull, kNull), 0, {warning(lessEqualNull)}},
      {"S X1 >= U1", vv2(&Ieee_numeric_std::GreaterEqual488, Vec("X1"), Vec("U1")), 0,
       {warning("NUMERIC_STD.\">=\": metavalue detected, returning FALSE")}},
      {"U 111 < 8", [&] { Vec l("111"); return p.Less416(l.p(), l.b(), 8); }, 1, {}},
      {"8 = U 111", [&] { Vec r("111"); return p.Equal544(8, r.p(), r.b()); }, 0, {}},
      {"8 /= U 111", [&] { Vec r("111"); return p.notEqual592(8, r.p(), r.b()); }, 1, {}},
      {"8 >= U 111", [&] { Vec r("111"); return p.GreaterEqual496(8, r.p(), r.b()); }, 1, {}},
      {"-5 < S 01", [&] { Vec r("01"); return p.Less408(-5, r.p(), r.b()); }, 1, {}},
      {"S 01 > 7", [&] { Vec l("01"); return p.Greater376(l.p(), l.b(), 7); }, 0, {}},
      {"S 11 = -1", [&] { Vec l("11"); return p.Equal568(l.p(), l.b(), -1); }, 1, {}},
      {"0 > U 0", [&] { Vec r("0"); return p.Greater352(0, r.p(), r.b()); }, 0, {}},
      {"U null /= 3", [&] { return p.notEqual608(kNull.p(), kNull.b(), 3); }, 1,
       {warning("NUMERIC_STD.\"/=\": null argument detected, returning TRUE")}},
      {"4 < S 0W", [&] { Vec r("0W"); return p.Less408(4, r.p(), r.b()); }, 0,
       {warning("NUMERIC_STD.\"<\": metavalue detected, returning FALSE")}},
  };
  // Each case's reports are taken right after its result, so none carries into the next case's
  // comparison.
  for (const Case& c : cases) {
    EXPECT_EQ(c.run(), c.expected) << c.what;
    EXPECT_EQ(take(), c.reports) << c.what;
  }
}

// Number operands: 20 / 0011 is 6, which is 0110, and 8 / 3 is 2, which is 0010. 31 / 0001 is 31,
// which four elements cut to 1111 with a Quotient Truncated warning, and -9 / 01 is -9, cut to 11
// with the same warning. -100 rem 3 is -1, which is 111, and 5 / 20 is 0.
TEST_F(NumericStd, Division) {
  const std::string quotientTruncated = "NUMERIC_STD.\"/\": Quotient Truncated";
  // Unsigned 1010 / 0011 is 10 / 3 = 3 remainder 1. Signed 1001 / 0010 is -7 / 2 and gives -3
  // (1101); rem gives -1 (1111), taking the dividend's sign, and mod gives 1 (0001), taking the
  // divisor's sign. -5 mod -3 and 7 mod -3 are both -2, which is 1110. The H011 result 2 is 1011
  // read as unsigned 11, mod 3. A metavalue in either operand fills the result with 'X': at L's
  // length for / and at R's length for rem and mod.
  runCases(
           {
               {"U 1010 / 0011", [&] { return vv(&Ieee_numeric_std::Divide192, Vec("1010"), Vec("0011")); }, "0011",
                down(4), {}},
               {"U 1010 rem 0011", [&] { return vv(&Ieee_numeric_std::F44, Vec("1010"), Vec("0011")); }, "0001", down(4),
                {}},
               {"U 1010 mod 0011", [&] { return vv(&Ieee_numeric_std::F4T, Vec("1010"), Vec("0011")); }, "0001", down(4),
                {}},
               {"S 1001 / 0010", [&] { return vv(&Ieee_numeric_std::Divide200, Vec("1001"), Vec("0010")); }, "1101",
                down(4), {}},
               {"S 1001 rem 0010", [&] { return vv(&Ieee_numeric_std::F4c, Vec("1001"), Vec("0010")); }, "1111", down(4),
                {}},
               {"S 1001 mod 0010", [&] { return vv(&Ieee_numeric_std::F51, Vec("1001"), Vec("0010")); }, "0001", down(4),
                {}},
               {"S 1011 mod 0011", [&] { return vv(&Ieee_numeric_std::F51, Vec("1011"), Vec("0011")); }, "0001", down(4),
                {}},
               {"S 1011 mod 1101", [&] { return vv(&Ieee_numeric_std::F51, Vec("1011"), Vec("1101")); }, "1110", down(4),
                {}},
               {"S 0111 mod 1101", [&] { return vv(&Ieee_numeric_std::F51, Vec("0111"), Vec("1101")); }, "1110", down(4),
                {}},
               // Kept as users of other tools see it: an 'H' sign skips the sign fixes of "mod".
               {"S H011 mod 0011", [&] { return vv(&Ieee_numeric_std::F51, Vec("H011"), Vec("0011")); }, "0010", down(4),
                {}},
               {"U 10 / 0X1", [&] { return vv(&Ieee_numeric_std::Divide192, Vec("10"), Vec("0X1")); }, "XX", down(2), {}},
               {"U 10 rem 0-1", [&] { return vv(&Ieee_numeric_std::F44, Vec("10"), Vec("0-1")); }, "XXX", down(3), {}},
               {"S W0 mod 011", [&] { return vv(&Ieee_numeric_std::F51, Vec("W0"), Vec("011")); }, "XXX", down(3), {}},
               {"U H0 / 1L", [&] { return vv(&Ieee_numeric_std::Divide192, Vec("H0"), Vec("1L")); }, "01", down(2), {}},
               {"U null / 01", [&] { return vv(&Ieee_numeric_std::Divide192, kNull, Vec("01")); }, "", kNullBounds, {}},
               {"S 01 rem null", [&] { return vv(&Ieee_numeric_std::F4c, Vec("01"), kNull); }, "", kNullBounds, {}},
               {"U 0101 / 20", [&] { return vn(&Ieee_numeric_std::Divide208, Vec("0101"), 20); }, "0000", down(4), {}},
               {"U 1000 / 3", [&] { return vn(&Ieee_numeric_std::Divide208, Vec("1000"), 3); }, "0010", down(4), {}},
               {"20 / U 0011", [&] { return nv(&Ieee_numeric_std::Divide216, 20, Vec("0011")); }, "0110", down(4), {}},
               {"31 / U 0001", [&] { return nv(&Ieee_numeric_std::Divide216, 31, Vec("0001")); }, "1111", down(4),
                {warning(quotientTruncated)}},
               {"20 rem U 0011", [&] { return nv(&Ieee_numeric_std::F4u, 20, Vec("0011")); }, "0010", down(4), {}},
               {"20 rem U null", [&] { return nv(&Ieee_numeric_std::F4u, 20, kNull); }, "", kNullBounds, {}},
               {"20 mod U null", [&] { return nv(&Ieee_numeric_std::F5h, 20, kNull); }, "", kNullBounds, {}},
               {"S 0111 mod 5", [&] { return vn(&Ieee_numeric_std::F5r, Vec("0111"), 5); }, "0010", down(4), {}},
               {"S 011 mod -100", [&] { return vn(&Ieee_numeric_std::F5r, Vec("011"), -100); }, "111", down(3),
                {warning("NUMERIC_STD.\"mod\": Modulus Truncated")}},
               {"U 011 rem 100", [&] { return vn(&Ieee_numeric_std::F4k, Vec("011"), 100); }, "011", down(3), {}},
               {"-100 rem S 011", [&] { return nv(&Ieee_numeric_std::F4K, -100, Vec("011")); }, "111", down(3), {}},
               {"-9 / S 01", [&] { return nv(&Ieee_numeric_std::Divide232, -9, Vec("01")); }, "11", down(2),
                {warning(quotientTruncated)}},
               // Kept as users of other tools see it: a divisor wider than the dividend gives 0, even for
               // -2 / 2 (true quotient -1).
               {"S 10 / 2", [&] { return vn(&Ieee_numeric_std::Divide224, Vec("10"), 2); }, "00", down(2), {}},
               {"S 1 / 1", [&] { return vn(&Ieee_numeric_std::Divide224, Vec("1"), 1); }, "0", down(1), {}},
               // The overflow of -2 / -1 in two elements wraps without a word.
               {"-2 / S 11", [&] { return nv(&Ieee_numeric_std::Divide232, -2, Vec("11")); }, "10", down(2), {}},
           },
           [this] { return take(); });
}

// Reports are compared as one ordered list, so the division-by-zero error must come first,
// followed by the rest of the sequence shown. In the signed case the magnitude of 11 is 01, which
// has one '1' and so one internal error. In the number case the range report names a three-element
// quot, and the two internal errors match the two '1' of 101, the three-element form of 5.
TEST_F(NumericStd, DivisionByZeroReportsInOrder) {
  const std::string index4 = "Index 4 is out of range (3 downto 0)";
  // For U 01 mod 0, the 0 is held in two elements, so quot(2) falls outside (1 downto 0). The one
  // '1' of 01 gives one internal error, and the result is the dividend 01.
  runCases(
      {
          // DIVMOD runs on: quot(4) is outside quot and reported, then one internal error per '1' of the
          // dividend; the quotient comes out all '1', the remainder is the dividend.
          {"U 0110 / 0000", [&] { return vv(&Ieee_numeric_std::Divide192, Vec("0110"), Vec("0000")); }, "1111",
           down(4), {error(kDivideByZero), error(index4), error(kInternalError), error(kInternalError)}},
          {"U 0110 rem 0000", [&] { return vv(&Ieee_numeric_std::F44, Vec("0110"), Vec("0000")); }, "0110", down(4),
           {error(kDivideByZero), error(index4), error(kInternalError), error(kInternalError)}},
          // A divisor longer than the dividend: quot is long enough and nothing lies outside.
          {"U 01 mod 000", [&] { return vv(&Ieee_numeric_std::F4T, Vec("01"), Vec("000")); }, "001", down(3),
           {error(kDivideByZero), error(kInternalError)}},
          // The signed forms divide the magnitudes, then fix the sign: 0 - 11 = 01.
          {"S 11 / 00", [&] { return vv(&Ieee_numeric_std::Divide200, Vec("11"), Vec("00")); }, "01", down(2),
           {error(kDivideByZero), error("Index 2 is out of range (1 downto 0)"), error(kInternalError)}},
          // The number form: DIVMOD's reports, then the truncation of its all-'1' quotient.
          {"5 / U 00", [&] { return nv(&Ieee_numeric_std::Divide216, 5, Vec("00")); }, "11", down(2),
           {error(kDivideByZero), error("Index 3 is out of range (2 downto 0)"), error(kInternalError),
            error(kInternalError), warning("NUMERIC_STD.\"/\": Quotient Truncated")}},
          {"U 01 mod 0", [&] { return vn(&Ieee_numeric_std::F59, Vec("01"), 0); }, "01", down(2),
           {error(kDivideByZero), error("Index 2 is out of range (1 downto 0)"), error(kInternalError)}},
      },
      [this] { return take(); });
}

TEST_F(NumericStd, DivmodProcedureWritesInPlace) {
  Vec num("1101"), denom("011");
  // Both buffers start at position 0, which is 'U', so an element the call leaves unwritten fails
  // the byte comparison.
  std::string quot(2, '\0'), remain(3, '\0');
  VelkConstraints qb(1, 0, Velk::Downto), rb(2, 0, Velk::Downto);
  // In the procedure form, results are written into caller buffers sized to qb and rb instead of
  // being returned, and nullptr is passed as the first argument.
  ns().F57(nullptr, num.p(), num.b(), denom.p(), denom.b(), quot.data(), &qb, remain.data(), &rb);
  // 13 = 4 * 3 + 1; the quotient 0100 cut to two elements.
  EXPECT_EQ(quot, Vec("00").bytes);
  // The remainder 1 fills all three elements of rb as 001.
  EXPECT_EQ(remain, Vec("001").bytes);
  EXPECT_TRUE(take().empty());
}

// The bounds of every result shape.
TEST_F(NumericStd, ResultBounds) {
  // a is 101 on (10 to 12) and b is 11 on (3 downto 2); neither shape appears in a result except
  // where a shift by 0 returns the operand itself.
  const Vec a("101", 10, Velk::To), b("11", 3, Velk::Downto);
  struct Case {
    const char* what;
    std::function<Result()> run;
    Bounds bounds;
  };
  // The longer of lengths 2 and 3 is 3. A product sums the lengths, 3 + 2 = 5, and 3 times a
  // three-element vector gives 3 + 3 = 6. The quotient takes L's 3, while rem and mod take R's 2.
  // A number with b takes b's 2, and RESIZE takes the requested 7.
  const Case cases[] = {
      {"two vectors: the longer", [&] { return vv(&Ieee_numeric_std::Subtract104, b, a); }, down(3)},
      {"product", [&] { return vv(&Ieee_numeric_std::Multiply144, a, b); }, down(5)},
      {"product with a number", [&] { return nv(&Ieee_numeric_std::Multiply184, 3, a); }, down(6)},
      {"quotient: L's length", [&] { return vv(&Ieee_numeric_std::Divide200, a, b); }, down(3)},
      {"remainder: R's length", [&] { return vv(&Ieee_numeric_std::F4c, a, b); }, down(2)},
      {"modulus: R's length", [&] { return vv(&Ieee_numeric_std::F4T, a, b); }, down(2)},
      {"number forms: the vector's length", [&] { return nv(&Ieee_numeric_std::F5z, 100, b); }, down(2)},
      {"logical: L's length", [&] { return vv(&Ieee_numeric_std::Fe0, b, b); }, down(2)},
      {"shift", [&] { return vn(&Ieee_numeric_std::FbW, a, 1); }, down(3)},
      {"arithmetic right shift by 0: own bounds", [&] { return vn(&Ieee_numeric_std::FaZ, a, 0); },
       {10, 12, Velk::To, 3}},
      {"RESIZE", [&] { return vn(&Ieee_numeric_std::FcK, a, 7); }, down(7)},
      {"null: (0 downto 1)", [&] { return vv(&Ieee_numeric_std::F51, kNull, b); }, kNullBounds},
      {"null by a number", [&] { return vn(&Ieee_numeric_std::Subtract128, kNull, 4); }, kNullBounds},
      {"null logical: (-1 downto 0)", [&] { return vv(&Ieee_numeric_std::FdJ, kNull, kNull); },
       {-1, 0, Velk::Downto, 0}},
      {"TO_01 of null", [&] {
         // 1 is the position of 'X' in kLiterals, passed as the map value.
         return collect([&](VelkConstraints* o) { return ns().Fgb(o, kNull.p(), kNull.b(), 1); });
       }, kNullBounds},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.run().bounds, c.bounds) << c.what;
    // Reports are thrown away because only bounds are checked here, and each case's results are
    // released before the next case runs.
    take();
    VelkMemPool::reclaimTransient();
  }
}

}  // namespace
