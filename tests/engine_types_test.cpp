// Engine types and objects: record layouts, array sizes, default values, images, VHDL mod and **,
// concatenation, array ordering, enumeration literals and resolution, and Velk__s4 storage.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "velk/velk.h"

namespace {

// Time values count femtoseconds: 1 ns = 10^6 fs and 1 sec = 10^15 fs, as the images below confirm
// (1000 shows as "1 ps").
constexpr long long ns = 1000000;
constexpr long long sec = 1000000000000000LL;

// Collects every engine message so the arithmetic and range tests can check counts, texts and
// severities.
class EngineTypesMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    VelkDesign::initDesign();
    VelkMessages::setHook([this](const VelkMessage& m) { messages.push_back(m); }, false);
  }
  void TearDown() override { VelkMessages::setHook(nullptr, true); }
  std::vector<VelkMessage> messages;
};

VelkEnumType* stdUlogic() { return VelkStdLogic::Std_ulogic; }
const VelkPhysicalType* timeType() { return VelkStandardPkg::Time; }

// Reads through memcpy so values at unaligned offsets, such as 36, can be read without an aligned
// access.
template <class T>
T read(const char* bytes) {
  T v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

// ---------------------------------------------------------------------------------------------------
// Layouts

TEST(EngineTypes, RecordFieldsSitAtNaturalAlignment) {
  // x01 is a one-byte range subtype of std_ulogic covering positions 1 to 3 ascending.
  VelkEnumType x01("x01", "", 1, 3, Velk::To, stdUlogic());
  VelkAccessType line("line", "", VelkStandardPkg::String);
  VelkArrayType timeArray("timearray", "", timeType(), VelkStandardPkg::Natural);
  // A constrained pair of times: 16 bytes with alignment 8, used as a record field in the
  // witharray case.
  VelkArrayType timePair("timepair", "", &timeArray, 0, 1, Velk::To);
  VelkRecordType twoTimes("delay01", "", 2, "tr01", timeType(), "tr10", timeType());
  const VelkType* b = VelkStandardPkg::Boolean;
  const VelkType* t = timeType();
  const VelkType* u = stdUlogic();

  // Two times take offsets 0 and 8; the two one-byte std_ulogic fields follow at 16 and 17. The
  // size is rounded up from 18 to 24 for alignment 8.
  VelkRecordType glitch("glitch", "", 4, "a", t, "b", t, "c", u, "d", u);
  VelkRecordType five("five", "", 5, "a", t, "b", t, "c", t, "d", t, "e", t);
  // Trace for timing: a=0, b=1, c is padded to 8, d=16, e=17, f=24, g=32. Each line access value
  // takes 24 bytes at 4-byte alignment, so h=36, i=60, j=84, k=108. k ends at 132, which rounds up
  // to 136.
  VelkRecordType timing("timing", "", 11, "a", b, "b", &x01, "c", t, "d", b, "e", u, "f", t, "g", b, "h", &line,
                        "i", &line, "j", &line, "k", &line);
  // The nested record keeps its own alignment of 8, so it starts at 8 and ends at 24.
  VelkRecordType nested("nested", "", 2, "flag", b, "delay", &twoTimes);
  // pair (16 bytes) sits at 8, the integer at 24, and the end at 28 rounds up to 32.
  VelkRecordType withArray("witharray", "", 3, "flag", b, "pair", &timePair, "n", VelkStandardPkg::Integer);
  // With only one-byte fields the alignment is 1 and no padding is added, so the size is 3.
  VelkRecordType bytesOnly("bytes", "", 3, "a", b, "b", u, "c", &x01);

  struct Case {
    const VelkRecordType* type;
    std::vector<int> offsets;
    int size;
    int alignment;
  } cases[] = {
      {&twoTimes, {0, 8}, 16, 8},
      {&glitch, {0, 8, 16, 17}, 24, 8},
      {&five, {0, 8, 16, 24, 32}, 40, 8},
      {&timing, {0, 1, 8, 16, 17, 24, 32, 36, 60, 84, 108}, 136, 8},
      {&nested, {0, 8}, 24, 8},
      {&withArray, {0, 8, 24}, 32, 8},
      {&bytesOnly, {0, 1, 2}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type->declName());
    ASSERT_EQ(c.type->fieldCount(), static_cast<int>(c.offsets.size()));
    for (int i = 0; i < c.type->fieldCount(); ++i) EXPECT_EQ(c.type->fieldOffset(i), c.offsets[i]) << "field " << i;
    EXPECT_EQ(c.type->byteSize(), c.size);
    EXPECT_EQ(c.type->alignment(), c.alignment);
    // For records the default value size equals the layout size.
    EXPECT_EQ(c.type->defaultSize(), c.size);
  }
}

TEST(EngineTypes, RecordDefaultIsEachFieldsLeftmostValue) {
  VelkEnumType x01("x01", "", 1, 3, Velk::To, stdUlogic());
  VelkRecordType r("r", "", 5, "b", VelkStandardPkg::Boolean, "x", &x01, "t", timeType(), "p",
                   VelkStandardPkg::Positive, "d", VelkStandardPkg::Delay_length);
  // The default value uses the same layout rules: boolean at 0, x01 at 1, time at 8, positive (4
  // bytes) at 16, delay_length at 24.
  const char* v = r.defaultValue();
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[1], 1);  // X01'LEFT is 'X', position 1 of std_ulogic
  // Time's leftmost value is VelkTime::Left, whose image below is "-9223372036854775807 fs";
  // delay_length starts at 0.
  EXPECT_EQ(read<long long>(v + 8), VelkTime::Left);
  EXPECT_EQ(read<int>(v + 16), 1);
  EXPECT_EQ(read<long long>(v + 24), 0);
}

TEST(EngineTypes, ConstrainedArraySizesMultiplyTheirLengths) {
  // Unconstrained base arrays; the constrained subtypes below derive their sizes from them.
  VelkArrayType vec("std_ulogic_vector", "", stdUlogic(), VelkStandardPkg::Natural);
  VelkArrayType table("table", "", stdUlogic(), 2, false, VelkStandardPkg::Natural, VelkStandardPkg::Natural);
  VelkArrayType cube("cube", "", VelkStandardPkg::Integer, 3, false, VelkStandardPkg::Natural,
                     VelkStandardPkg::Natural, VelkStandardPkg::Natural);
  VelkArrayType times("times", "", timeType(), VelkStandardPkg::Natural);

  // Sizes are element size times the product of lengths. byte: 8 x 1. empty (0 to -1): 0. tab: 4 x
  // 6 = 24. box: 2 x 3 x 4 = 24 integers = 96 bytes, alignment 4. six: 6 x 8 = 48.
  VelkArrayType byte("byte", "", &vec, 7, 0, Velk::Downto);
  VelkArrayType empty("empty", "", &vec, 0, -1, Velk::To);
  VelkArrayType tab("tab", "", true, &table, 0, 3, Velk::To, 5, 0, Velk::Downto);
  VelkArrayType box("box", "", true, &cube, 1, 2, Velk::To, 0, 2, Velk::To, 3, 0, Velk::Downto);
  VelkArrayType six("six", "", &times, 0, 5, Velk::To);

  struct Case {
    const VelkArrayType* type;
    int dims;
    int size;
    int alignment;
  } cases[] = {
      {&byte, 1, 8, 1}, {&empty, 1, 0, 1}, {&tab, 2, 24, 1}, {&box, 3, 96, 4}, {&six, 1, 48, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type->declName());
    EXPECT_TRUE(c.type->isConstrained());
    EXPECT_EQ(c.type->dimensions(), c.dims);
    EXPECT_EQ(c.type->byteSize(), c.size);
    EXPECT_EQ(c.type->alignment(), c.alignment);
    EXPECT_EQ(c.type->baseArray()->isConstrained(), false);
  }
  // constraints(n) numbers dimensions from 1 and returns null past the last; an unconstrained
  // array has none at all.
  EXPECT_EQ(tab.constraints(2)->left, 5);
  EXPECT_EQ(tab.constraints(2)->length(), 6);
  EXPECT_EQ(tab.constraints(3), nullptr);
  EXPECT_EQ(vec.constraints(1), nullptr);
  EXPECT_EQ(six.elementSize(), 8);
}

// ---------------------------------------------------------------------------------------------------
// Standard types

TEST(EngineTypes, StandardTypesHaveTheirLeftmostDefaults) {
  using P = VelkStandardPkg;
  // Every standard scalar defaults to its leftmost value: INT_MIN for integer, -DBL_MAX for real,
  // and 0 and 1 for natural and positive.
  EXPECT_EQ(P::Bit->defaultBytes()[0], 0);
  EXPECT_EQ(P::Boolean->defaultBytes()[0], 0);
  EXPECT_EQ(stdUlogic()->defaultBytes()[0], 0);
  EXPECT_EQ(read<int>(P::Integer->defaultBytes()), INT_MIN);
  EXPECT_EQ(read<int>(P::Natural->defaultBytes()), 0);
  EXPECT_EQ(read<int>(P::Positive->defaultBytes()), 1);
  EXPECT_EQ(read<double>(P::Real->defaultBytes()), -DBL_MAX);
  EXPECT_EQ(read<long long>(P::Time->defaultBytes()), VelkTime::Left);
  EXPECT_EQ(read<long long>(P::Delay_length->defaultBytes()), 0);
  EXPECT_EQ(P::Integer->high(), INT_MAX);
  EXPECT_EQ(P::Natural->low(), 0);
  EXPECT_EQ(P::Positive->low(), 1);
  EXPECT_EQ(P::String->indexType(1), P::Positive);
  EXPECT_EQ(P::String->elementType(), P::Character);
  EXPECT_EQ(P::Bit_vector->indexType(1), P::Natural);
  EXPECT_EQ(P::Bit_vector->elementSize(), 1);
  EXPECT_EQ(P::Character->literalCount(), 256);
  // delay_length exposes eight units, the same set that the time images below use.
  EXPECT_EQ(P::Delay_length->units().size(), 8u);
}

TEST(EngineTypes, EnumerationLiteralsAndImages) {
  using P = VelkStandardPkg;
  // The literal list is split on any run of spaces or tabs, and positions count from 0.
  VelkEnumType side("side", "", "Right Left");
  VelkEnumType edges("edges", "", "tr01  tr10\ttr0z");
  struct Image {
    const VelkType* type;
    int position;
    const char* text;
  } images[] = {
      {P::Bit, 1, "'1'"},         {P::Boolean, 0, "false"},   {P::Boolean, 1, "true"},
      {stdUlogic(), 0, "'U'"},    {stdUlogic(), 8, "'-'"},    {P::Severity_level, 3, "failure"},
      {P::File_open_kind, 2, "append_mode"}, {P::File_open_status, 3, "mode_error"},
      {&edges, 2, "tr0z"},        {&side, 0, "Right"},        {P::Character, 'a', "'a'"},
      {P::Character, ' ', "' '"}, {P::Character, '\'', "'''"}, {P::Character, 10, "lf"},
  };
  // toString reads one byte holding the position. Character literals are quoted, including the
  // quote itself ("'''"), while position 10 shows as "lf".
  for (const Image& c : images) {
    char byte = static_cast<char>(c.position);
    EXPECT_STREQ(~c.type->toString(&byte), c.text) << c.type->declName() << " " << c.position;
  }
  // rightBound is the last position, 2 for three literals.
  EXPECT_EQ(edges.literalCount(), 3);
  EXPECT_EQ(edges.rightBound(), 2);

  // Identifiers match without regard to case ("LEFT"), but character literals match exactly: "'z'"
  // and an unquoted "Z" are not found. -1 means no match.
  struct Find {
    const VelkEnumType* type;
    const char* text;
    int position;
  } finds[] = {
      {&side, "LEFT", 1},       {&side, "right", 0},         {&side, "up", -1},
      {stdUlogic(), "'Z'", 4},  {stdUlogic(), "'z'", -1},    {stdUlogic(), "Z", -1},
      {P::Character, "' '", 32}, {P::Character, "'''", 39},  {P::Character, "'A'", 65},
      {P::Character, "NUL", 0}, {P::Bit, "'1'", 1},          {P::Boolean, "TRUE", 1},
  };
  for (const Find& c : finds) EXPECT_EQ(c.type->findLiteral(c.text), c.position) << c.text;

  EXPECT_TRUE(stdUlogic()->isCharacterType());
  EXPECT_TRUE(P::Character->isCharacterType());
  EXPECT_FALSE(P::Boolean->isCharacterType());
  // A position past the last literal gives an empty string.
  EXPECT_EQ(P::Bit->literal(5), "");
}

TEST(EngineTypes, RangeSubtypeKeepsBasePositions) {
  // A range subtype keeps the base type's positions, so '1' is position 3 and '0' is position 2.
  // ux01z, built on x01, still reports std_ulogic as its base.
  VelkEnumType x01("x01", "", 1, 3, Velk::To, stdUlogic());
  VelkEnumType ux01z("ux01z", "", 0, 4, Velk::To, &x01);
  EXPECT_EQ(x01.base(), stdUlogic());
  EXPECT_EQ(ux01z.base(), stdUlogic());
  EXPECT_EQ(x01.defaultBytes()[0], 1);
  EXPECT_EQ(x01.literal(3), "'1'");
  EXPECT_EQ(x01.findLiteral("'0'"), 2);
  EXPECT_TRUE(x01.isCharacterType());
  EXPECT_FALSE(x01.isResolved());
  char one = 3;
  EXPECT_STREQ(~x01.toString(&one), "'1'");
}

// A package object with a resolution function that records its arguments.
class ResolutionPkg : public Velk__s6 {
 public:
  // Records the call and its bounds, then returns the last driver's byte.
  int resolveLast(const char* values, const VelkConstraints* bounds) {
    ++calls;
    seen = *bounds;
    // The unsigned char cast keeps byte values of 128 and up from turning negative.
    return static_cast<unsigned char>(values[bounds->length() - 1]);
  }
  int calls = 0;
  VelkConstraints seen;
};

TEST(EngineTypes, ResolvedSubtypeCallsItsFunctionWithAscendingBounds) {
  ResolutionPkg pkg;
  VelkArrayType vec("std_ulogic_vector", "", stdUlogic(), VelkStandardPkg::Natural);
  // The resolution function is given as a member pointer together with the package object it is
  // called on; vec is the array type of its argument.
  VelkEnumType stdLogic("std_logic", "", 0, 8, Velk::To, stdUlogic(), &vec, &ResolutionPkg::resolveLast, &pkg);
  ASSERT_TRUE(stdLogic.isResolved());
  EXPECT_EQ(stdLogic.resolutionArgType(), &vec);
  const char drivers[] = {2, 3, 4};
  // resolve builds ascending bounds 0 to count-1 for the drivers, so with drivers {2, 3, 4} the
  // function sees 0 to 2 and returns 4.
  EXPECT_EQ(stdLogic.resolve(drivers, 3), 4);
  EXPECT_EQ(pkg.calls, 1);
  EXPECT_EQ(pkg.seen.left, 0);
  EXPECT_EQ(pkg.seen.right, 2);
  EXPECT_EQ(pkg.seen.direction, 1);
  EXPECT_EQ(pkg.seen.length(), 3);
}

TEST(EngineTypes, TimeImagesAndUnits) {
  // The image uses the largest unit that divides the value exactly: 1500000 fs is not a whole ns,
  // so it shows as "1500 ps"; 90 sec is not whole minutes; 7200 sec shows as "2 hr". A unit name
  // is returned only when the value equals exactly one unit, so 0 gets none.
  struct Case {
    long long v;
    const char* image;
    const char* unit;  // equivalent unit name, or null
  } cases[] = {
      {0, "0 fs", nullptr},
      {1, "1 fs", "fs"},
      {7, "7 fs", nullptr},
      {1000, "1 ps", "ps"},
      {1500000, "1500 ps", nullptr},
      {ns, "1 ns", "ns"},
      {-5 * ns, "-5 ns", nullptr},
      {1000 * ns, "1 us", "us"},
      {sec, "1 sec", "sec"},
      {90 * sec, "90 sec", nullptr},
      {60 * sec, "1 min", "min"},
      {7200 * sec, "2 hr", nullptr},
      {3600 * sec, "1 hr", "hr"},
      {VelkTime::Left, "-9223372036854775807 fs", nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(~timeType()->toString(reinterpret_cast<const char*>(&c.v)), c.image);
    const char* unit = timeType()->getEquivalentUnitLiteralName(c.v);
    if (c.unit)
      EXPECT_STREQ(unit, c.unit);
    else
      EXPECT_EQ(unit, nullptr) << c.v;
  }
  // Unit names match without regard to case, and an unknown name gives -1.
  EXPECT_EQ(timeType()->unitValue("NS"), ns);
  EXPECT_EQ(timeType()->unitValue("Min"), 60 * sec);
  EXPECT_EQ(timeType()->unitValue("day"), -1);
  EXPECT_STREQ(VelkStandardPkg::Delay_length->getEquivalentUnitLiteralName(ns), "ns");
}

TEST(EngineTypes, ScalarAndArrayImages) {
  int n = -42;
  double r = 1.5;
  EXPECT_STREQ(~VelkStandardPkg::Integer->toString(reinterpret_cast<const char*>(&n)), "-42");
  EXPECT_STREQ(~VelkStandardPkg::Real->toString(reinterpret_cast<const char*>(&r)), "1.5");

  VelkArrayType vec("std_ulogic_vector", "", stdUlogic(), VelkStandardPkg::Natural);
  VelkArrayType ints("ints", "", VelkStandardPkg::Integer, VelkStandardPkg::Natural);
  VelkArrayType table("table", "", stdUlogic(), 2, false, VelkStandardPkg::Natural, VelkStandardPkg::Natural);
  VelkBitVectorType bools("bools", "", VelkStandardPkg::Boolean, VelkStandardPkg::Natural);
  const char logic[] = {0, 1, 2, 3, 4};
  const int numbers[] = {1, -2, 3};
  const char rows[] = {2, 3, 3, 2};
  const char bits[] = {0, 1, 1, 0};
  // An array of a character-type element prints as bare characters ("UX01Z"). Other arrays are
  // parenthesised and comma-separated, and a 2-D character array prints each row as a string, so
  // rows {2,3,3,2} give "(01, 10)".
  EXPECT_STREQ(~vec.imageOf(logic, MKConstr(4, 0, Velk::Downto)), "UX01Z");
  EXPECT_STREQ(~ints.imageOf(reinterpret_cast<const char*>(numbers), MKConstr(0, 2, Velk::To)), "(1, -2, 3)");
  EXPECT_STREQ(~table.imageOf(rows, MKConstrArr(2, 0, 1, 1, 0, 1, 1)), "(01, 10)");
  EXPECT_STREQ(~VelkStandardPkg::String->imageOf("abc", MKConstr(1, 3, Velk::To)), "abc");
  // textIoString writes bit characters directly but separates non-character elements with spaces.
  EXPECT_STREQ(~VelkStandardPkg::Bit_vector->textIoString(bits, MKConstr(0, 3, Velk::To)), "0110");
  EXPECT_STREQ(~bools.textIoString(bits, MKConstr(0, 1, Velk::To)), "false true");

  VelkRecordType rec("rec", "", 2, "t", timeType(), "v", stdUlogic());
  char value[16] = {};
  long long t = 3 * ns;
  std::memcpy(value, &t, sizeof t);
  value[8] = 3;
  // The record image lists the field images in order: 3 ns from offset 0 and position 3 ('1') from
  // offset 8.
  EXPECT_STREQ(~rec.toString(value), "(3 ns, '1')");
}

// ---------------------------------------------------------------------------------------------------
// Arithmetic

TEST_F(EngineTypesMessages, ModTakesTheSignOfTheDivisor) {
  // The result takes the divisor's sign: -7 = -3*3 + 2 gives 2. INT_MIN mod INT_MAX: INT_MIN =
  // -1*INT_MAX - 1, and the remainder -1 shifted by INT_MAX gives INT_MAX - 1. INT_MIN mod -1
  // gives 0 without overflow.
  struct Case {
    int a, b, r;
  } cases[] = {
      {7, 3, 1},   {-7, 3, 2},          {7, -3, -2},         {-7, -3, -1},        {6, 3, 0},
      {-6, 3, 0},  {0, 5, 0},           {INT_MIN, -1, 0},    {INT_MIN, INT_MAX, INT_MAX - 1},
      {INT_MAX, INT_MIN, -1},           {-1, INT_MAX, INT_MAX - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(VelkType::Mod(c.a, c.b), c.r) << c.a << " mod " << c.b;
  EXPECT_TRUE(messages.empty());
  // Division by zero returns 0 and reports one severity-2 message.
  EXPECT_EQ(VelkType::Mod(5, 0), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, 2);
}

TEST_F(EngineTypesMessages, PowRefusesResultsOutsideInteger) {
  // Results outside int are refused. -2^31 is INT_MIN and fits, while 2^31 does not. 46341^2 =
  // 2147488281 exceeds INT_MAX, but 46340^2 = 2147395600 fits. Negative exponents fail. On failure
  // r is set to 0 and Pow also returns 0.
  struct Case {
    int base, exponent;
    bool ok;
    int r;
  } cases[] = {
      {2, 30, true, 1073741824}, {2, 31, false, 0},         {-2, 31, true, INT_MIN}, {-2, 32, false, 0},
      {3, 0, true, 1},           {0, 0, true, 1},           {0, 7, true, 0},         {1, INT_MAX, true, 1},
      {-1, INT_MAX, true, -1},   {-1, 2, true, 1},          {10, 9, true, 1000000000}, {10, 10, false, 0},
      {2, INT_MAX, false, 0},    {-3, 3, true, -27},        {46341, 2, false, 0},    {46340, 2, true, 2147395600},
      {2, -1, false, 0},         {0, -1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + " ** " + std::to_string(c.exponent));
    messages.clear();
    int r = 12345;
    EXPECT_EQ(VelkType::powChecked(c.base, c.exponent, r), c.ok);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(VelkType::Pow(c.base, c.exponent), c.r);
    // Together, the two calls on a failing case report two severity-2 messages.
    EXPECT_EQ(messages.size(), c.ok ? 0u : 2u);
    for (const VelkMessage& m : messages) EXPECT_EQ(m.severity, 2);
  }
}

// ---------------------------------------------------------------------------------------------------
// Concatenation and comparison

std::string bytesOf(const char* p, const VelkConstraints& b) { return std::string(p, static_cast<size_t>(b.length())); }

TEST_F(EngineTypesMessages, ConcatenationOfStrings) {
  VelkConstraints out;
  char buf[4] = {'k', 'e', 'e', 'p'};
  const VelkType* str = VelkStandardPkg::String;
  // The 4-byte buf is too small for the 13-character result, so conCat returns fresh storage and
  // leaves buf unchanged. The result is indexed 1 to 13 ascending.
  char* r = VelkBaseArrayType::conCat(buf, &out, str, 97, "Routine", MKConstr(1, 7, 1), 97, ": ", MKConstr(1, 2, 1),
                                      97, "msg", MKConstr(1, 3, 1), 99, 'x', 101);
  EXPECT_EQ(bytesOf(r, out), "Routine: msgx");
  EXPECT_EQ(out.left, 1);
  EXPECT_EQ(out.right, 13);
  EXPECT_EQ(out.direction, 1);
  EXPECT_EQ(std::string(buf, 4), "keep");
  EXPECT_NE(r, buf);

  struct Case {
    const char* first;
    VelkConstraints firstBounds;
    VelkConstraints result;
  } cases[] = {
      {"abc", VelkConstraints(5, 7, 1), VelkConstraints(5, 9, 1)},   // the left operand's left bound
      {"abc", VelkConstraints(3, 1, -1), VelkConstraints(3, -1, -1)},  // and its direction
      {"", VelkConstraints(1, 0, 1), VelkConstraints(1, 2, 1)},      // null first piece: POSITIVE'LEFT
      {"", VelkConstraints(9, 10, -1), VelkConstraints(1, 2, 1)},
  };
  // The result takes its left bound and direction from the first piece: 5 to 7 plus two characters
  // gives 5 to 9, and 3 downto 1 gives 3 downto -1. A null first piece falls back to POSITIVE'LEFT
  // ascending.
  for (const Case& c : cases) {
    r = VelkBaseArrayType::conCat(nullptr, &out, str, 97, c.first, &c.firstBounds, 99, 'y', 99, 'z', 101);
    EXPECT_EQ(out.left, c.result.left);
    EXPECT_EQ(out.right, c.result.right);
    EXPECT_EQ(out.direction, c.result.direction);
    EXPECT_EQ(bytesOf(r, out), std::string(c.first) + "yz");
  }

  // With no pieces at all, the result is the null range 1 to 0, but the pointer is still non-null.
  r = VelkBaseArrayType::conCat(nullptr, &out, str, 101);
  EXPECT_EQ(out.length(), 0);
  EXPECT_EQ(out.left, 1);
  EXPECT_EQ(out.right, 0);
  EXPECT_NE(r, nullptr);
  EXPECT_TRUE(messages.empty());
}

TEST_F(EngineTypesMessages, ConcatenationOfLogicVectorsAndRecords) {
  VelkArrayType vec("std_ulogic_vector", "", stdUlogic(), VelkStandardPkg::Natural);
  VelkConstraints out;
  const char hi[] = {3, 2, 2, 3};
  // Two single elements on a NATURAL index start at NATURAL'LEFT, giving 0 to 1.
  char* r = VelkBaseArrayType::conCat(nullptr, &out, &vec, 99, 2, 99, 3, 101);
  EXPECT_EQ(out.left, 0);
  EXPECT_EQ(out.right, 1);
  EXPECT_EQ(out.direction, 1);
  EXPECT_EQ(r[0], 2);
  EXPECT_EQ(r[1], 3);

  // The first piece, 7 downto 4, sets the result to 7 downto 1 for its 4 + 1 + 2 = 7 elements.
  char* s = VelkBaseArrayType::conCat(nullptr, &out, &vec, 97, hi, MKConstr(7, 4, -1), 99, 1, 97, r,
                                      MKConstr(0, 1, 1), 101);
  EXPECT_NE(s, r);  // the earlier result stays as it was
  EXPECT_EQ(out.left, 7);
  EXPECT_EQ(out.right, 1);
  EXPECT_EQ(out.direction, -1);
  EXPECT_EQ(std::string(s, 7), std::string("\3\2\2\3\1\2\3", 7));

  // A record element: 98 pieces are whole elements, 97 pieces count elements of the record's size.
  VelkRecordType five("five", "", 5, "a", timeType(), "b", timeType(), "c", timeType(), "d", timeType(), "e",
                      timeType());
  VelkArrayType recs("recs", "", &five, VelkStandardPkg::Natural);
  long long e1[5] = {1, 2, 3, 4, 5}, pair[10] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  // One whole 40-byte record plus a two-record array make 3 elements, laid out in order as the
  // values 1 to 15.
  char* t = VelkBaseArrayType::conCat(nullptr, &out, &recs, 98, reinterpret_cast<const char*>(e1), 97,
                                      reinterpret_cast<const char*>(pair), MKConstr(0, 1, 1), 101);
  EXPECT_EQ(out.length(), 3);
  EXPECT_EQ(out.left, 0);
  long long got[15];
  std::memcpy(got, t, sizeof got);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(got[i], i + 1);
  EXPECT_TRUE(messages.empty());
}

// Equality needs equal lengths. Ordering compares bytes as unsigned, so "\x80" sorts after "a",
// and a proper prefix is less.
TEST(EngineTypes, ArrayEqualityAndOrdering) {
  VelkArrayType vec("std_ulogic_vector", "", stdUlogic(), VelkStandardPkg::Natural);
  struct Case {
    std::string a, b;
    bool equal, less, lessEqual;
  } cases[] = {
      {"abc", "abc", true, false, true},  {"ab", "abc", false, true, true},   {"abc", "ab", false, false, false},
      {"abc", "abd", false, true, true},  {"b", "abc", false, false, false},  {"", "a", false, true, true},
      {"", "", true, false, true},        {"\x80", "a", false, false, false}, {"a", "\x80", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.a + "' vs '" + c.b + "'");
    int m = static_cast<int>(c.a.size()), n = static_cast<int>(c.b.size());
    EXPECT_EQ(VelkBaseArrayType::Equal(c.a.data(), m, c.b.data(), n), c.equal);
    EXPECT_EQ(vec.lessthan(c.a.data(), m, c.b.data(), n), c.less);
    EXPECT_EQ(vec.lessthanEqual(c.a.data(), m, c.b.data(), n), c.lessEqual);
  }
}

TEST_F(EngineTypesMessages, IndexErrorsNameTheRange) {
  // An index call returns true only inside the range. For the slice, each bound outside the range
  // (-1 and 9) gives its own message in the "Index n is out of range (l to r)" form.
  EXPECT_FALSE(VelkBaseArrayType::checkRangeOfIndexOp(7, 0, -1, 8));
  EXPECT_TRUE(VelkBaseArrayType::checkRangeOfIndexOp(7, 0, -1, 0));
  EXPECT_FALSE(VelkBaseArrayType::checkRangeOfIndexOp(0, 7, 1, -1));
  EXPECT_FALSE(VelkBaseArrayType::checkRangeOfSliceOp(0, 7, 1, -1, 9, 1));
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0].text, "Index 8 is out of range (7 downto 0)");
  EXPECT_EQ(messages[1].text, "Index -1 is out of range (0 to 7)");
  EXPECT_EQ(messages[2].text, "Index -1 is out of range (0 to 7)");
  EXPECT_EQ(messages[3].text, "Index 9 is out of range (0 to 7)");
  for (const VelkMessage& m : messages) EXPECT_EQ(m.severity, 2);
}

// ---------------------------------------------------------------------------------------------------
// Velk__s4

TEST(EngineTypes, ObjectsCopyTheirInitialValueOrTakeTheDefault) {
  int seven = 7;
  // The initial value is copied at construction; a null pointer takes the type's default. The
  // generic form takes the value before the type.
  Velk__s4 given("n", VelkStandardPkg::Integer, reinterpret_cast<const char*>(&seven), false);
  Velk__s4 plain("m", VelkStandardPkg::Integer, nullptr, true);
  Velk__s4 generic("g", reinterpret_cast<const char*>(&seven), VelkStandardPkg::Natural, false);
  Velk__s4 when("t", timeType(), nullptr, false);
  EXPECT_EQ(read<int>(given.value()), 7);
  EXPECT_EQ(read<int>(plain.value()), INT_MIN);
  EXPECT_EQ(read<int>(generic.value()), 7);
  EXPECT_EQ(read<long long>(when.value()), VelkTime::Left);
  EXPECT_EQ(given.byteLength(), 4);
  EXPECT_TRUE(plain.isLocal());
  EXPECT_EQ(given.dimensions(), 0);
  EXPECT_EQ(given.constraints()->length(), 0);
  seven = 8;
  EXPECT_EQ(read<int>(given.value()), 7);  // a copy

  VelkEnumType x01("x01", "", 1, 3, Velk::To, stdUlogic());
  VelkArrayType vec("x01_vector", "", &x01, VelkStandardPkg::Natural);
  VelkArrayType nibble("nibble", "", &vec, 3, 0, Velk::Downto);
  // The unconstrained vec takes the given 0 to 4, giving 5 bytes of x01's default position 1. The
  // constrained nibble keeps its own 3 downto 0 and ignores 0 to 9.
  Velk__s4 bounded("v", &vec, MKConstr(0, 4, 1), nullptr, false);
  Velk__s4 fixed("w", &nibble, MKConstr(0, 9, 1), nullptr, false);  // the type's own bounds win
  const char init[] = {3, 2, 3, 2};
  Velk__s4 copied("c", init, &nibble, false);
  EXPECT_EQ(bounded.byteLength(), 5);
  EXPECT_EQ(std::string(bounded.value(), 5), std::string(5, '\1'));
  EXPECT_EQ(fixed.byteLength(), 4);
  EXPECT_EQ(fixed.constraints()->left, 3);
  EXPECT_EQ(fixed.constraints()->direction, -1);
  EXPECT_EQ(std::string(copied.value(), 4), std::string(init, 4));

  VelkArrayType table("table", "", stdUlogic(), 2, false, VelkStandardPkg::Natural, VelkStandardPkg::Natural);
  // The grid has two dimensions, 0 to 2 and 0 to 3, giving 3 x 4 = 12 one-byte elements.
  Velk__s4 grid("grid", &table, MKConstrArr(2, 0, 2, 1, 0, 3, 1), nullptr, false);
  EXPECT_EQ(grid.dimensions(), 2);
  EXPECT_EQ(grid.byteLength(), 12);
  EXPECT_EQ(grid.constraints(2)->length(), 4);

  VelkRecordType rec("rec", "", 2, "t", timeType(), "v", &x01);
  // The record default holds time's Left at offset 0 and x01's position 1 at offset 8.
  Velk__s4 record("r", &rec, nullptr, false);
  EXPECT_EQ(record.byteLength(), 16);
  EXPECT_EQ(read<long long>(record.value()), VelkTime::Left);
  EXPECT_EQ(record.value()[8], 1);
}

TEST(EngineTypes, ResetConstrGivesStorageOfTheNewLength) {
  VelkArrayType vec("std_ulogic_vector", "", stdUlogic(), VelkStandardPkg::Natural);
  // While the new length fits in the first 16 bytes, resetConstr keeps the same storage. Null
  // ranges (-1 downto 0, 0 downto 1, 0 to -1) give length 0; 1 to 16 gives 16.
  Velk__s4 v("v", &vec, MKConstr(0, 15, 1), nullptr, true);
  char* storage = v.value();
  struct Step {
    int l, r, dir, length;
  } steps[] = {
      {7, 0, -1, 8}, {-1, 0, -1, 0}, {0, 1, -1, 0}, {0, -1, 1, 0}, {1, 16, 1, 16}, {0, 0, 1, 1},
  };
  for (const Step& s : steps) {
    v.resetConstr(s.l, s.r, s.dir);
    EXPECT_EQ(v.constraints()->left, s.l);
    EXPECT_EQ(v.constraints()->length(), s.length);
    EXPECT_EQ(v.byteLength(), s.length);
    EXPECT_EQ(v.value(), storage) << "storage moved without growing";
    std::memset(v.value(), 3, static_cast<size_t>(v.byteLength()));
  }
  // Growing to 100 bytes may move the storage; the memset then checks that all 100 bytes are
  // writable.
  v.resetConstr(0, 99, 1);
  EXPECT_EQ(v.byteLength(), 100);
  std::memset(v.value(), 3, 100);
  // Setting the default with a null pointer fills every element with std_ulogic's default byte 0.
  v.setDefaultValue(nullptr);
  EXPECT_EQ(std::string(v.value(), 100), std::string(100, '\0'));

  v.value()[0] = 4;
  // reset(nullptr) keeps the current value, while reset(ones) copies byteLength bytes from `ones`,
  // which is 3 followed by zeros.
  v.reset(nullptr);
  EXPECT_EQ(v.value()[0], 4);
  const char ones[100] = {3};
  v.reset(ones);
  EXPECT_EQ(v.value()[0], 3);
  EXPECT_EQ(v.value()[1], 0);

  VelkConstraints dims[2] = {VelkConstraints(0, 1, 1), VelkConstraints(2, 0, -1)};
  // A two-dimensional resize: 2 x 3 = 6 bytes.
  v.resetConstr(2, dims);
  EXPECT_EQ(v.dimensions(), 2);
  EXPECT_EQ(v.byteLength(), 6);
  // The bounds passed in are the object's own second dimension (2 downto 0), so they must be read
  // before being replaced; the result is 3 bytes.
  v.resetConstr(1, v.constraints(2));  // bounds taken from the object itself
  EXPECT_EQ(v.dimensions(), 1);
  EXPECT_EQ(v.constraints()->left, 2);
  EXPECT_EQ(v.byteLength(), 3);
}

TEST(EngineTypes, DefaultConstructedDeclarationsAreDestructible) {
  // Two-phase construction: default state first, then rebuilt in place.
  alignas(VelkArrayType) unsigned char storage[sizeof(VelkArrayType)];
  auto* a = new (storage) VelkArrayType;
  a->~VelkArrayType();
  a = new (storage) VelkArrayType("vec", "", stdUlogic(), VelkStandardPkg::Natural);
  EXPECT_EQ(a->elementType(), stdUlogic());
  a->~VelkArrayType();
  VelkEnumType e;
  VelkRecordType r;
  VelkPhysicalType p;
  VelkBitVectorType b;
  Velk__s4 o;
  VelkGenValCtor g;
  // A default-built object has no storage, and a default record has no fields.
  EXPECT_EQ(o.value(), nullptr);
  EXPECT_EQ(r.fieldCount(), 0);
}

}  // namespace
