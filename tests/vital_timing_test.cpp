// The VITAL_Timing package object (record layouts, types and constant tables), its error messages,
// and the delay values: widening, the delay of one transition, and the choice among delay paths.
#include "vital_timing_test.h"

#include <algorithm>
#include <map>

namespace {

using namespace vt;

// Each case lists the record's fields in declaration order with their byte offsets, then the whole
// size, and a TIME field always starts on a multiple of 8. In VitalPath01Type the two-TIME
// PathDelay runs from 8 to 24, so PathCondition sits at 24 and the size pads to 32. The six-TIME
// delay of VitalPath01ZType puts it at 8 + 48 = 56 and the size at 64.
TEST(VitalTimingPackage, RecordLayoutsMatchTheEngineRecordTypes) {
  Ieee_vital_timing& p = pkg();
  struct Case {
    const VelkRecordType& type;
    std::vector<std::pair<std::string, int>> fields;
    int size;
  };
  const std::vector<Case> cases = {
      {p.VitalTimingDataType,
       {{"NotFirstFlag", 0}, {"RefLast", 1}, {"RefTime", 8}, {"HoldEn", 16}, {"TestLast", 17}, {"TestTime", 24},
        {"SetupEn", 32}, {"TestLastA", 36}, {"TestTimeA", 60}, {"HoldEnA", 84}, {"SetupEnA", 108}},
       136},
      {p.VitalPeriodDataType, {{"Last", 0}, {"Rise", 8}, {"Fall", 16}, {"NotFirstFlag", 24}}, 32},
      {p.VitalGlitchDataType, {{"SchedTime", 0}, {"GlitchTime", 8}, {"SchedValue", 16}, {"LastValue", 17}}, 24},
      {p.VitalPathType, {{"InputChangeTime", 0}, {"PathDelay", 8}, {"PathCondition", 16}}, 24},
      {p.VitalPath01Type, {{"InputChangeTime", 0}, {"PathDelay", 8}, {"PathCondition", 24}}, 32},
      {p.VitalPath01ZType, {{"InputChangeTime", 0}, {"PathDelay", 8}, {"PathCondition", 56}}, 64},
      {p.VitalSkewDataType,
       {{"ExpectedType", 0}, {"Signal1Old1", 8}, {"Signal2Old1", 16}, {"Signal1Old2", 24}, {"Signal2Old2", 32}},
       40},
      {p.CheckInfoType,
       {{"Violation", 0}, {"CheckKind", 1}, {"ObsTime", 8}, {"ExpTime", 16}, {"DetTime", 24}, {"State", 32}},
       40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type.declName());
    // ASSERT rather than EXPECT: with a wrong field count the inner loop would index c.fields past
    // its end, so the test stops here instead.
    ASSERT_EQ(c.type.fieldCount(), static_cast<int>(c.fields.size()));
    for (int i = 0; i < c.type.fieldCount(); ++i) {
      EXPECT_EQ(c.type.field(i).name, c.fields[static_cast<size_t>(i)].first);
      EXPECT_EQ(c.type.fieldOffset(i), c.fields[static_cast<size_t>(i)].second);
    }
    EXPECT_EQ(c.type.byteSize(), c.size);
  }
  // Arrays of records: elements one record size apart.
  EXPECT_EQ(p.VitalPathArray01ZType.elementSize(), 64);
  EXPECT_EQ(p.VitalGlitchDataArrayType.elementSize(), 24);
  // The offsets the subprograms use are the same.
  EXPECT_EQ(Ieee_vital_timing::TimingData::SetupEnA, 108);
  EXPECT_EQ(Ieee_vital_timing::Path::Condition01Z, 56);
}

// Each array type is checked on its first dimension, where direction 1 is an ascending range and
// -1 a descending one, so std_logic_vector4 is (3 downto 0) with length 4. VitalDelayType01Z, (0
// to 5) of TIME, is six 8-byte values, 48 bytes. The 144 bytes of EdgeSymbolMatchType are the 3 x
// 3 x 16 table read in EdgeTables.
TEST(VitalTimingPackage, TypesHaveTheirShapes) {
  Ieee_vital_timing& p = pkg();
  struct Bounds {
    const VelkBaseArrayType& type;
    int left, right, dir;
  };
  const std::vector<Bounds> cases = {
      {p.VitalDelayType01, 0, 1, 1},      {p.VitalDelayType01Z, 0, 5, 1},   {p.VitalDelayType01ZX, 0, 11, 1},
      {p.std_logic_vector2, 1, 0, -1},    {p.std_logic_vector3, 2, 0, -1},  {p.std_logic_vector4, 3, 0, -1},
      {p.std_logic_vector8, 7, 0, -1},    {p.VitalOutputMapType, 0, 8, 1},  {p.VitalResultMapType, 0, 3, 1},
      {p.VitalResultZMapType, 0, 4, 1},   {p.HiLoStrType, 1, 3, 1},         {p.VitalErrorSeverityType, 0, 3, 1},
  };
  for (const Bounds& c : cases) {
    SCOPED_TRACE(c.type.declName());
    // ASSERT_NE keeps the dereferences below from running on a type that has no first dimension.
    const VelkConstraints* b = c.type.constraints(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->left, c.left);
    EXPECT_EQ(b->right, c.right);
    EXPECT_EQ(b->direction, c.dir);
  }
  EXPECT_EQ(p.std_logic_vector4.constraints(1)->length(), 4);
  EXPECT_EQ(p.VitalDelayType01Z.byteSize(), 48);
  EXPECT_EQ(p.hilostr.byteLength(), 12);  // three STRING (1 to 4) elements
  EXPECT_EQ(p.EdgeSymbolMatchType.byteSize(), 144);
  EXPECT_EQ(p.VitalEdgeSymbolType.leftBound(), 0);
  EXPECT_EQ(p.VitalEdgeSymbolType.rightBound(), 15);
  // Literal positions count from 0, so literal(1) is the second of the 23 symbols. findLiteral is
  // given the enumeration names in lower case and returns their positions.
  EXPECT_EQ(p.VitalTableSymbolType.literalCount(), 23);
  EXPECT_EQ(p.VitalTableSymbolType.literal(1), "'\\'");
  EXPECT_EQ(p.VitalTableSymbolType.literal(16), "'X'");
  EXPECT_EQ(p.VitalGlitchKindType.findLiteral("vitaltransport"), 3);
  EXPECT_EQ(p.VitalSkewExpectedType.findLiteral("s2f"), 4);
  EXPECT_EQ(p.CheckType.findLiteral("periodcheck"), 5);
  EXPECT_EQ(p.VitalErrorType.findLiteral("errnegdel"), 3);
  EXPECT_STREQ(p.getEntyName(), "VITAL_Timing");
}

TEST(VitalTimingPackage, ConstantsHoldTheirValues) {
  Ieee_vital_timing& p = pkg();
  // Copies byteLength bytes rather than stopping at a NUL, so the zero-delay constants compare as
  // whole runs of zero bytes: 8, 16, 48 and 96 bytes are one, two, six and twelve TIMEs.
  auto bytes = [](const Velk__s4& c) { return std::string(c.value(), static_cast<size_t>(c.byteLength())); };
  EXPECT_EQ(bytes(p.vitalzerodelay), std::string(8, '\0'));
  EXPECT_EQ(bytes(p.vitalzerodelay01), std::string(16, '\0'));
  EXPECT_EQ(bytes(p.vitalzerodelay01z), std::string(48, '\0'));
  EXPECT_EQ(bytes(p.vitalzerodelay01zx), std::string(96, '\0'));
  // The default maps hold each std_ulogic position at its own index, 0 to 8 for the output map.
  EXPECT_EQ(bytes(p.vitaldefaultoutputmap), std::string("\0\1\2\3\4\5\6\7\10", 9));
  EXPECT_EQ(bytes(p.vitaldefaultresultmap), std::string("\0\1\2\3", 4));
  EXPECT_EQ(bytes(p.vitaldefaultresultzmap), std::string("\0\1\2\3\4", 5));
  EXPECT_EQ(bytes(p.logiccvttable), "UX01ZWLH-");
  EXPECT_EQ(bytes(p.hilostr), "  X  LowHigh");
  EXPECT_EQ(timeAt(p.notrigger.value()), -1 * ns);
  // One severity per VitalErrorType position: index 0 holds 2 and indexes 1 to 3 hold 1, the
  // severities the VitalError tests expect for ids 0, 1 and 3.
  EXPECT_EQ(bytes(p.vitalerrorseverity), std::string("\2\1\1\1", 4));

  // vitalperioddatainit follows the VitalPeriodDataType layout: Last ('X') at 0, Rise at 8, Fall
  // at 16 and NotFirstFlag at 24.
  const char* period = p.vitalperioddatainit.value();
  EXPECT_EQ(period[0], sl('X'));
  EXPECT_EQ(timeAt(period + 8), 0);
  EXPECT_EQ(timeAt(period + 16), 0);
  EXPECT_EQ(period[24], 0);
  EXPECT_EQ(bytes(p.vitalskewdatainit), std::string(40, '\0'));

  // Each message constant is keyed by its exact text, trailing spaces included, and paired with
  // its expected right bound.
  const std::map<std::string, std::pair<const Velk__s4*, int>> messages = {
      {"No Delay Path Condition TRUE.  0-delay used. Output signal is: ", {&p.msgnopath, 63}},
      {"Path Delay less than time since input. 0 delay used. Output signal is: ", {&p.msgnegpath, 71}},
      {"Negative delay. New output value not scheduled. Output signal is: ", {&p.msgnegdel, 66}},
      {"Vector (array) lengths not equal. ", {&p.msgvctlng, 34}},
      {"Unknown error message.", {&p.msgunknown, 22}},
  };
  for (const auto& [text, entry] : messages) {
    EXPECT_EQ(bytes(*entry.first), text);
    EXPECT_EQ(entry.first->constraints(1)->right, entry.second);
  }
}

TEST(VitalTimingPackage, EdgeTables) {
  Ieee_vital_timing& p = pkg();
  const std::string symbols = "/\\PNrfpnRF^vEAD*";
  // edgesymbolmatch is a [last][value][symbol] byte table over X01 values, where sl(c) - 1 maps
  // 'X', '0' and '1' to 0, 1 and 2. For last '0' and value '1' the slice starts at ((2 - 1) * 3 +
  // (3 - 1)) * 16 = 80. The lambda returns, in the order of symbols, each symbol whose byte is
  // non-zero.
  auto match = [&](char last, char value) {
    std::string on;
    for (int s = 0; s < 16; ++s)
      if (p.edgesymbolmatch.value()[((sl(last) - 1) * 3 + (sl(value) - 1)) * 16 + s]) on += symbols[static_cast<size_t>(s)];
    return on;
  };
  EXPECT_EQ(match('0', '1'), "/PpR*");
  EXPECT_EQ(match('1', '0'), "\\NnF*");
  EXPECT_EQ(match('X', '0'), "NFvED*");
  EXPECT_EQ(match('X', '1'), "PR^EA*");
  EXPECT_EQ(match('0', 'X'), "rpRA*");
  EXPECT_EQ(match('1', 'X'), "fnFD*");
  // An unchanged value matches no edge symbol.
  for (char v : std::string("X01")) EXPECT_EQ(match(v, v), "");

  // posedge and negedge are 9 x 9 tables indexed by std_ulogic positions as from * 9 + to, so '0'
  // to 'Z' reads byte 2 * 9 + 4 = 22.
  auto edge = [](const Velk__s4& t, char from, char to) { return t.value()[sl(from) * 9 + sl(to)] != 0; };
  EXPECT_TRUE(edge(p.posedge, '0', 'Z'));
  EXPECT_FALSE(edge(p.posedge, 'Z', '0'));
  EXPECT_TRUE(edge(p.negedge, 'H', 'L'));
  EXPECT_TRUE(edge(p.posedge, 'X', 'H'));
  EXPECT_FALSE(edge(p.posedge, '1', 'U'));
  EXPECT_FALSE(edge(p.posedge, 'L', '0'));
  EXPECT_TRUE(edge(p.negedge, '-', 'L'));
  // In each table, 24 of the 81 entries hold 1.
  EXPECT_EQ(std::count(p.posedge.value(), p.posedge.value() + 81, 1), 24);
  EXPECT_EQ(std::count(p.negedge.value(), p.negedge.value() + 81, 1), 24);
}

// ---- Messages ----

TEST(VitalTimingMessages, MinimumAndMaximum) {
  // F7Q returns the smaller and F89 the larger of two times, with High and negative values ordered
  // as plain integers.
  Ieee_vital_timing& p = pkg();
  EXPECT_EQ(p.F7Q(-1 * ns, 0), -1 * ns);
  EXPECT_EQ(p.F7Q(3, 2), 2);
  EXPECT_EQ(p.F89(High, 5 * ns), High);
  EXPECT_EQ(p.F89(-3, -2), -2);
}

// F9w fills the bounds it is given and returns the message text. Ids past either end of the
// message set, here 7 and -1, give the unknown-error text, and the bounds come back as (1 to
// length), ascending.
TEST(VitalTimingMessages, VitalMessageTextsAndBounds) {
  Ieee_vital_timing& p = pkg();
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "No Delay Path Condition TRUE.  0-delay used. Output signal is: "},
      {0, "Vector (array) lengths not equal. "},
      {7, "Unknown error message."},
      {-1, "Unknown error message."},
  };
  for (const auto& [id, text] : cases) {
    VelkConstraints b;
    const char* bytes = p.F9w(&b, static_cast<char>(id));
    EXPECT_EQ(std::string(bytes, static_cast<size_t>(b.length())), text);
    EXPECT_EQ(b.left, 1);
    EXPECT_EQ(b.right, static_cast<int>(text.size()));
    EXPECT_EQ(b.direction, 1);
  }
}

// Fap appends an info string, Fa2 appends none and FaI appends one character. Each message is the
// routine, ": ", the message text and the info, so the first is 11 + 2 + 66 + 1 = 80 characters.
// The severity follows vitalerrorseverity: id 3 gives 1 and id 0 gives 2.
TEST(VitalTimingMessages, VitalErrorReportsRoutineTextAndInfoWithTheErrorsSeverity) {
  Ieee_vital_timing& p = pkg();
  Bench bench;  // captures the messages
  const Str routine("VitalGlitch"), one("R"), info("O"), none("");
  p.Fap(nullptr, routine.p(), routine.b(), 3, info.p(), info.b());
  p.Fa2(nullptr, one.p(), one.b(), 0);
  p.FaI(nullptr, one.p(), one.b(), 2, 'c');
  p.Fa2(nullptr, none.p(), none.b(), 1);
  ASSERT_EQ(bench.messages.size(), 4u);
  EXPECT_EQ(bench.messages[0].text, "VitalGlitch: Negative delay. New output value not scheduled. Output signal is: O");
  EXPECT_EQ(bench.messages[0].text.size(), 80u);
  EXPECT_EQ(bench.messages[0].severity, 1);
  EXPECT_EQ(bench.messages[1].text, "R: Vector (array) lengths not equal. ");
  EXPECT_EQ(bench.messages[1].severity, 2);
  EXPECT_EQ(bench.messages[2].text, "R: Path Delay less than time since input. 0 delay used. Output signal is: c");
  // An empty routine name still leaves the ": " prefix.
  EXPECT_EQ(bench.messages[3].text, ": No Delay Path Condition TRUE.  0-delay used. Output signal is: ");
  EXPECT_EQ(bench.messages[3].severity, 1);
}

TEST(VitalTimingMessages, VitalErrorWithAnIdOutsideTheSeverityTableReportsTheIndexAndItsMessageAtError) {
  // The severity table is not read past its end: the index is reported, then the message with the
  // unknown-error text at ERROR, in all three forms.
  Ieee_vital_timing& p = pkg();
  Bench bench;
  const Str routine("R"), info("O");
  p.Fa2(nullptr, routine.p(), routine.b(), 4);
  p.Fap(nullptr, routine.p(), routine.b(), -1, info.p(), info.b());
  p.FaI(nullptr, routine.p(), routine.b(), 100, 'c');
  // Each call yields two messages: the index report, then the routine, the unknown-error text and
  // the info. The ids 4, -1 and 100 all lie outside (0 to 3).
  EXPECT_EQ(bench.texts(), (std::vector<std::string>{
                               "Index 4 is out of range (0 to 3)", "R: Unknown error message.",
                               "Index -1 is out of range (0 to 3)", "R: Unknown error message.O",
                               "Index 100 is out of range (0 to 3)", "R: Unknown error message.c"}));
  for (const VelkMessage& m : bench.messages) EXPECT_EQ(m.severity, 2) << m.text;
}

// ---- Delay values ----

long long calc01(char newVal, char oldVal, long long rise, long long fall) {
  // Lays rise and fall out as a VitalDelayType01 value, tr01 at byte 0 and tr10 at byte 8, and
  // passes the new and old values as std_ulogic positions.
  long long d[2] = {rise, fall};
  return pkg().F7y(sl(newVal), sl(oldVal), reinterpret_cast<const char*>(d));
}

TEST(VitalTimingDelays, ExtendToFillDelay) {
  Ieee_vital_timing& p = pkg();
  // Reads the 48 bytes of a VitalDelayType01Z result as six TIMEs.
  auto six = [](const char* bytes) {
    std::vector<long long> v(6);
    std::memcpy(v.data(), bytes, 48);
    return v;
  };
  const long long d01[2] = {2 * ns, 3 * ns};
  // F76 widens (tr01, tr10) to (tr01, tr10, tr0z, trz1, tr1z, trz0) = (tr01, tr10, tr01, tr01,
  // tr10, tr10). So '0' to 'Z' and 'Z' to '1' take the rising delay, while '1' to 'Z' and 'Z' to
  // '0' take the falling one.
  EXPECT_EQ(six(p.F76(reinterpret_cast<const char*>(d01))),
            (std::vector<long long>{2 * ns, 3 * ns, 2 * ns, 2 * ns, 3 * ns, 3 * ns}));
  // F70 copies one TIME into all six places; F7c passes a six-value delay through unchanged.
  EXPECT_EQ(six(p.F70(4 * ns)), std::vector<long long>(6, 4 * ns));
  const long long d01z[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(six(p.F7c(reinterpret_cast<const char*>(d01z))), (std::vector<long long>{1, 2, 3, 4, 5, 6}));
}

// The two-value table is chosen by the new value first: rows new value, columns old value, in the
// classes '0'/'L', '1'/'H', 'Z', and 'U'/'X'/'W'/'-'; tr01 = 2 ns, tr10 = 3 ns.
TEST(VitalTimingDelays, CalcDelay01ByNewValueFirst) {
  const std::vector<std::pair<std::string, std::vector<long long>>> rows = {
      {"0L", {3, 3, 3, 3}}, {"1H", {2, 2, 2, 2}}, {"Z", {2, 3, 3, 3}}, {"UXW-", {2, 3, 2, 3}}};
  const std::vector<std::string> columns = {"0L", "1H", "Z", "UXW-"};
  // Every character of a row class is tried against every character of each column class, 81 pairs
  // in all. For a new 'X' the expected values are tr01 from '0', tr10 from '1', the minimum of 2
  // ns from 'Z' and the maximum of 3 ns from another unknown value.
  for (const auto& [newVals, expected] : rows)
    for (char n : newVals)
      for (size_t c = 0; c < columns.size(); ++c)
        for (char o : columns[c]) {
          SCOPED_TRACE(std::string("new ") + n + " old " + o);
          EXPECT_EQ(calc01(n, o, 2 * ns, 3 * ns), expected[c] * ns);
        }
  // With tr01 > tr10 the minimum and maximum change sides.
  EXPECT_EQ(calc01('X', 'Z', 5 * ns, 1 * ns), 1 * ns);
  EXPECT_EQ(calc01('Z', 'U', 5 * ns, 1 * ns), 5 * ns);
}

// The six-value table is chosen by the old value first: rows old value, columns new value;
// (tr01, tr10, tr0z, trz1, tr1z, trz0) = (1, 2, 3, 4, 5, 6) ns.
TEST(VitalTimingDelays, CalcDelay01ZByOldValueFirst) {
  // (tr01, tr10, tr0z, trz1, tr1z, trz0) occupy bytes 0, 8, 16, 24, 32 and 40.
  const long long d[6] = {1 * ns, 2 * ns, 3 * ns, 4 * ns, 5 * ns, 6 * ns};
  const std::vector<std::pair<std::string, std::vector<long long>>> rows = {
      {"0L", {2, 1, 3, 1}}, {"1H", {2, 1, 5, 2}}, {"Z", {6, 4, 5, 4}}, {"UXW-", {6, 4, 5, 2}}};
  const std::vector<std::string> columns = {"0L", "1H", "Z", "UXW-"};
  // For old '1' and new 'X' the expected 2 ns is Minimum(tr10, tr1z) = Minimum(2, 5), while old
  // 'Z' and new '1' reads trz1, 4 ns.
  for (const auto& [oldVals, expected] : rows)
    for (char o : oldVals)
      for (size_t c = 0; c < columns.size(); ++c)
        for (char n : columns[c]) {
          SCOPED_TRACE(std::string("old ") + o + " new " + n);
          EXPECT_EQ(pkg().F7I(sl(n), sl(o), reinterpret_cast<const char*>(d)), expected[c] * ns);
        }
  // Minimum(tr01, tr0z) and Minimum(tr10, tr1z) take the smaller either way round.
  const long long r[6] = {7 * ns, 8 * ns, 3 * ns, 1 * ns, 2 * ns, 1 * ns};
  // With tr01 = 7 and tr0z = 3, the change from '0' to 'X' takes 3 ns; from '1', tr10 = 8 and tr1z
  // = 2 give 2 ns.
  EXPECT_EQ(pkg().F7I(sl('X'), sl('0'), reinterpret_cast<const char*>(r)), 3 * ns);
  EXPECT_EQ(pkg().F7I(sl('X'), sl('1'), reinterpret_cast<const char*>(r)), 2 * ns);
  // F7n takes a single TIME and returns it for a '0' to '1' change.
  EXPECT_EQ(pkg().F7n(sl('1'), sl('0'), 9), 9);
}

// Path records of the three forms, for a value change from '0' to '1' (tr01 chosen).
struct PathSpec {
  long long changed;  // InputChangeTime
  long long delay;    // the tr01 delay of the path
  // Written as the PathCondition byte, 1 or 0.
  bool enabled;
};

// Lays specs out as contiguous path records stride bytes apart: InputChangeTime at 0, the same
// delay in each of the delays TIMEs from byte 8, and the condition byte at conditionAt. The three
// forms use (24, 16, 1), (32, 24, 2) and (64, 56, 6), matching the layouts checked above, and
// zero-filling leaves any padding at 0.
std::vector<char> paths(const std::vector<PathSpec>& specs, int stride, int conditionAt, int delays) {
  std::vector<char> bytes(specs.size() * static_cast<size_t>(stride), 0);
  for (size_t i = 0; i < specs.size(); ++i) {
    char* rec = bytes.data() + i * static_cast<size_t>(stride);
    setTimeAt(rec, specs[i].changed);
    for (int k = 0; k < delays; ++k) setTimeAt(rec + 8 + 8 * k, specs[i].delay);
    rec[conditionAt] = specs[i].enabled ? 1 : 0;
  }
  return bytes;
}

// Each case runs through all three selectors with the same expected result. InputChangeTime is the
// time since the input changed: a 5 ns delay after a change 2 ns ago leaves 3 ns, and a change 5
// ns ago leaves 0. The enabled path with the smallest change time wins, and on a tie the smaller
// delay wins. With no enabled path the default is returned, or High when ignoreDefault is set. A
// negative, already spent or never-triggered path gives the default.
TEST(VitalTimingDelays, SelectPathDelayTakesTheLatestChangeAndTheDefaultWhenNoPathApplies) {
  Ieee_vital_timing& p = pkg();
  struct Case {
    const char* name;
    std::vector<PathSpec> paths;
    bool ignoreDefault;
    long long expected;
    // Cases that give no default use 2 ns; only the last case sets a negative one.
    long long defaultDelay = 2 * ns;
  };
  const std::vector<Case> cases = {
      {"no path", {}, false, 2 * ns},
      {"no path, default ignored", {}, true, High},
      {"no enabled path", {{0, 5 * ns, false}}, false, 2 * ns},
      {"no enabled path, default ignored", {{0, 5 * ns, false}}, true, High},
      {"input changed now", {{0, 5 * ns, true}}, false, 5 * ns},
      {"input changed 2 ns ago", {{2 * ns, 5 * ns, true}}, false, 3 * ns},
      {"input changed as long ago as the delay", {{5 * ns, 5 * ns, true}}, false, 0},
      {"input changed longer ago than the delay", {{7 * ns, 5 * ns, true}}, true, 2 * ns},
      {"same change time: the smaller delay", {{0, 4 * ns, true}, {0, 3 * ns, true}}, false, 3 * ns},
      {"same change time, other order", {{0, 3 * ns, true}, {0, 4 * ns, true}}, false, 3 * ns},
      {"the latest change wins", {{1 * ns, 2 * ns, true}, {0, 9 * ns, true}}, false, 9 * ns},
      {"the latest change wins, other order", {{0, 9 * ns, true}, {1 * ns, 2 * ns, true}}, false, 9 * ns},
      {"disabled path does not count", {{0, 9 * ns, false}, {1 * ns, 2 * ns, true}}, false, 1 * ns},
      {"input never changed", {{High, 4 * ns, true}}, true, 2 * ns},
      {"negative path delay gives way to the default", {{0, -1 * ns, true}}, false, 2 * ns},
      {"negative default passes through", {}, false, -1 * ns, -1 * ns},
  };
  const Str name("O");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Bounds (0 to n - 1), so the empty cases get the null range (0 to -1).
    const VelkConstraints b(0, static_cast<int>(c.paths.size()) - 1, Velk::To);
    auto p0 = paths(c.paths, 24, 16, 1);
    EXPECT_EQ(p.FfM(sl('1'), sl('0'), name.p(), name.b(), p0.data(), &b, c.defaultDelay, c.ignoreDefault), c.expected);
    // The default goes in tr01, the element a '0' to '1' change selects, so choosing any other
    // element would give 100 ns.
    const long long d01[2] = {c.defaultDelay, 100 * ns};
    auto p1 = paths(c.paths, 32, 24, 2);
    EXPECT_EQ(p.Fhj(sl('1'), sl('0'), name.p(), name.b(), p1.data(), &b, reinterpret_cast<const char*>(d01),
                    c.ignoreDefault),
              c.expected);
    const long long d01z[6] = {c.defaultDelay, 100 * ns, 100 * ns, 100 * ns, 100 * ns, 100 * ns};
    auto p2 = paths(c.paths, 64, 56, 6);
    EXPECT_EQ(p.FiL(sl('1'), sl('0'), name.p(), name.b(), p2.data(), &b, reinterpret_cast<const char*>(d01z),
                    c.ignoreDefault),
              c.expected);
  }
}

TEST(VitalTimingDelays, SelectPathDelayWalksADescendingArrayFromItsLeftBound) {
  // Equal change times: the smaller delay wins whatever the order; a later (smaller) change time
  // wins over an earlier one whatever its place.
  const std::vector<PathSpec> specs = {{3 * ns, 8 * ns, true}, {1 * ns, 6 * ns, true}, {1 * ns, 4 * ns, true}};
  // Each path carries the same delay in both elements, so tr01 = tr10.
  auto bytes = paths(specs, 32, 24, 2);
  // (5 downto 3) covers the three records, with the left bound 5 naming the first record in
  // memory.
  const VelkConstraints down(5, 3, Velk::Downto);
  const long long d01[2] = {1 * ns, 1 * ns};
  const Str name("O");
  // The two paths that changed 1 ns ago are the latest; the smaller of their delays, 4 ns, less 1
  // ns gives 3 ns.
  EXPECT_EQ(pkg().Fhj(sl('1'), sl('0'), name.p(), name.b(), bytes.data(), &down, reinterpret_cast<const char*>(d01), 0),
            3 * ns);
  // The falling delay of a path is chosen for a change to '0'.
  std::vector<char> one = paths({{0, 8 * ns, true}}, 32, 24, 2);
  // PathDelay starts at byte 8, so tr10 is at byte 16; a change time of 0 leaves the full 5 ns.
  setTimeAt(one.data() + 16, 5 * ns);  // tr10
  const VelkConstraints single(0, 0, Velk::To);
  EXPECT_EQ(pkg().Fhj(sl('0'), sl('1'), name.p(), name.b(), one.data(), &single, reinterpret_cast<const char*>(d01), 0),
            5 * ns);
}

}  // namespace
