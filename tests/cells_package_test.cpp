// The cell support package VPACKAGE: its tables and texts, the error report, the conversions and the
// memory, collision and attribute messages; and the component package VCOMPONENTS.
#include <climits>
#include <string>
#include <vector>

#include "cells_test.h"

namespace {

using namespace cells_test;

using PackageTest = CellTest;

// Calls routines of the cell support package object reached through VorcaleVpackage, and reads the
// component package VorcaleVcomponents, without building a netlist. Each test calls a routine with
// values built in the test and compares three things: the returned bytes, the result bounds the
// routine writes into a caller's VelkConstraints, and the texts and severities collected in the
// fixture's messages list. Vec turns value characters into bytes with explicit left, right and
// direction bounds, chars turns bytes back into characters, and str gives the (1 to length) bounds
// every string argument is passed with. Message tests clear messages before each case, so every
// case sees only its own reports.
Vorcale_vpackage& pkg() { return *VorcaleVpackage; }

// A std_logic_vector value from its characters, leftmost first, with the given bounds.
struct Vec {
  // One byte per element, leftmost first; bounds only describes the index range and does not
  // reorder the bytes.
  std::string bytes;
  VelkConstraints bounds;
  Vec(const std::string& chars, int left, int right, int dir) : bounds(left, right, dir) {
    for (char c : chars) bytes.push_back(pos(c));
  }
  const char* data() const { return bytes.data(); }
};
// Reads n bytes back as characters, so results can be compared as strings.
std::string chars(const char* bytes, int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s.push_back(sl(bytes[k]));
  return s;
}
const VelkConstraints* str(const char* text) { return MKConstr(1, static_cast<int>(std::strlen(text)), 1); }

// The runs of spaces are part of the expected texts, and the tests compare whole strings.
const std::string kNoPath = "No Delay Path Condition TRUE. 0-delay used. Output signal is               : ";
const std::string kNegPath = "Path Delay less than time since input. 0 delay used. Output signal is                : ";
const std::string kNegDel = "Negative delay. New output value not scheduled. Output signal is               : ";
const std::string kVctLng = "Vector (array) lengths not equal. ";
const std::string kUnknown = "Unknown error message.";

TEST_F(PackageTest, CellErrorMessageGivesTheTextOfEveryId) {
  struct Case {
    int id;
    const std::string& text;
  } cases[] = {{0, kVctLng}, {1, kNoPath}, {2, kNegPath}, {3, kNegDel}, {4, kUnknown}, {-1, kUnknown}, {127, kUnknown}};
  for (const Case& c : cases) {
    VelkConstraints b;
    const char* text = pkg().FUA(&b, static_cast<char>(c.id));
    // The text has no terminator, so its length comes from the bounds written into b.
    EXPECT_EQ(std::string(text, static_cast<size_t>(b.length())), c.text) << c.id;
    EXPECT_EQ(b.left, 1);
    EXPECT_EQ(b.right, static_cast<int>(c.text.size()));
    EXPECT_EQ(b.direction, 1);
  }
}

TEST_F(PackageTest, CellErrorReportTakesItsSeverityFromTheTableAndChecksTheId) {
  struct Case {
    int id;
    const std::string& text;
    int severity;
  } cases[] = {{0, kVctLng, 2},  {1, kNoPath, 1},   {2, kNegPath, 1},  {3, kNegDel, 1},
               {4, kUnknown, 2}, {100, kUnknown, 2}, {-128, kUnknown, 2}};
  for (const Case& c : cases) {
    messages.clear();
    pkg().FVL(nullptr, "VitalSignalDelay", str("VitalSignalDelay"), static_cast<char>(c.id), "OUT", str("OUT"));
    ASSERT_EQ(messages.size(), 1u) << c.id;
    // The report is the routine name, " :    ", the table text and then the signal name.
    EXPECT_EQ(messages[0].text, "VitalSignalDelay :    " + c.text + "OUT") << c.id;
    EXPECT_EQ(messages[0].severity, c.severity) << c.id;
  }
}

TEST_F(PackageTest, ConstantTablesHoldTheirData) {
  EXPECT_EQ(std::string(pkg().logiccvttable.value(), 9), "UX01ZWLH-");
  EXPECT_EQ(std::vector<int>(pkg().vorcaleerrorseverity.value(), pkg().vorcaleerrorseverity.value() + 4),
            (std::vector<int>{2, 1, 1, 1}));
  // Four entries in 4 bytes, so each severity is held in one byte.
  EXPECT_EQ(pkg().vorcaleerrorseverity.byteLength(), 4);

  struct Table {
    const Velk__s4& table;
    int rows, columns;
  } tables[] = {{pkg().k_ff_o_tab, 32, 8},
                {pkg().k_sff_o_tab, 52, 10},
                {pkg().k_latch_o_tab, 11, 6},
                {pkg().k_latche_o_tab, 14, 7},
                {pkg().k_fdd_o_tab, 31, 9}};
  for (const Table& t : tables) {
    EXPECT_EQ(t.table.constraints(1)->length(), t.rows) << t.table.declName();
    EXPECT_EQ(t.table.constraints(2)->length(), t.columns) << t.table.declName();
    // One byte per table cell, so a table holds exactly rows times columns bytes.
    EXPECT_EQ(t.table.byteLength(), t.rows * t.columns) << t.table.declName();
  }
  // Symbol positions: '/' 0, '\' 1, 'P' 2, 'N' 3, ..., '*' 15, 'X' 16, '0' 17, '1' 18, '-' 19, 'S' 22.
  auto row = [](const Velk__s4& t, int r, int columns) {
    // Row r covers bytes r * columns up to (r + 1) * columns; for example, row 21 of the 8-column
    // table covers bytes 168 to 175.
    return std::vector<int>(t.value() + r * columns, t.value() + (r + 1) * columns);
  };
  EXPECT_EQ(row(pkg().k_ff_o_tab, 21, 8), (std::vector<int>{15, 19, 17, 19, 19, 19, 19, 22}));
  EXPECT_EQ(row(pkg().k_ff_o_tab, 2, 8), (std::vector<int>{0, 17, 18, 17, 17, 19, 19, 17}));
  EXPECT_EQ(row(pkg().k_sff_o_tab, 42, 10), (std::vector<int>{13, 19, 19, 17, 17, 18, 19, 17, 19, 16}));
  EXPECT_EQ(row(pkg().k_latch_o_tab, 3, 6), (std::vector<int>{16, 17, 17, 16, 17, 19}));
  EXPECT_EQ(row(pkg().k_fdd_o_tab, 23, 9), row(pkg().k_fdd_o_tab, 19, 9));
  EXPECT_EQ(row(pkg().k_latche_o_tab, 13, 7), (std::vector<int>{18, 18, 16, 17, 18, 19, 18}));
}

TEST_F(PackageTest, GlitchRecordLayoutAndDefault) {
  const VelkRecordType& t = pkg().VorcaleGlitchDataType;
  ASSERT_EQ(t.fieldCount(), 4);
  EXPECT_EQ(t.fieldOffset(0), Vorcale_vpackage::kGlitchSchedTime);
  EXPECT_EQ(t.fieldOffset(1), Vorcale_vpackage::kGlitchGlitchTime);
  EXPECT_EQ(t.fieldOffset(2), Vorcale_vpackage::kGlitchSchedValue);
  EXPECT_EQ(t.fieldOffset(3), Vorcale_vpackage::kGlitchLastValue);
  EXPECT_EQ(t.byteSize(), Vorcale_vpackage::kGlitchDataSize);
  // A record built with the package's type and then given its default value.
  Velk__s4 record("i_glitchdata", &t, nullptr, false);
  record.setDefaultValue(nullptr);
  long long glitchTime;
  std::memcpy(&glitchTime, record.value() + Vorcale_vpackage::kGlitchGlitchTime, 8);
  EXPECT_EQ(glitchTime, VelkTime::Left);
  EXPECT_EQ(record.value()[Vorcale_vpackage::kGlitchSchedValue], U);
}

TEST_F(PackageTest, ComponentPackageSignalsStartAtZero) {
  EXPECT_STREQ(VorcaleVcomponents->instanceName(), "Vcomponents");
  EXPECT_STREQ(VorcaleVcomponents->getEntyName(), "VCOMPONENTS");
  // Both signals are std_logic and start at '0'.
  for (const Velk__s1* s : {&VorcaleVcomponents->gsr, &VorcaleVcomponents->gts}) {
    EXPECT_EQ(s->value()[0], L0) << s->name();
    EXPECT_EQ(s->type(), &IeeeStd_logic_1164->std_logic) << s->name();
  }
  EXPECT_STREQ(VorcaleVpackage->getEntyName(), "VPACKAGE");
}

// ---- Conversions ----

TEST_F(PackageTest, VectorToIntegerWrapsInThirtyTwoBits) {
  struct Case {
    Vec v;
    int expected;
  } cases[] = {
      {Vec("1010", 3, 0, -1), 10},
      {Vec("1010", 0, 3, 1), 5},  // index 3, the rightmost, is the most significant bit
      {Vec("10H0", 3, 0, -1), 8},
      {Vec(std::string(33, '1'), 32, 0, -1), -1},
      {Vec("1" + std::string(31, '0'), 31, 0, -1), INT_MIN},
      {Vec("", 0, -1, 1), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(pkg().FU0(c.v.data(), &c.v.bounds), c.expected) << c.v.bytes.size();
}

TEST_F(PackageTest, HexInitToVectorDecodesDigitsAndWarnsOnOthers) {
  struct Case {
    const char* init;
    const char* bits;  // from the top bit down
    std::vector<std::string> warnings;
  } cases[] = {
      {"00fF", "0000000011111111", {}},
      {"1A2f", "0001101000101111", {}},
      {"0G00", "0000XXXX00000000", {"WARNING : Unknown Hex digit in INIT : G"}},
      {"z0 0", "XXXX0000XXXX0000", {"WARNING : Unknown Hex digit in INIT :  ", "WARNING : Unknown Hex digit in INIT : z"}},
      {"1234abcd", "00010010001101001010101111001101", {}},
  };
  for (const Case& c : cases) {
    messages.clear();
    VelkConstraints b;
    const int digits = static_cast<int>(std::strlen(c.init));
    // Four-digit inits go to FTn and others to FTy. The result is 4 bits per digit, with bounds (4
    // * digits - 1 downto 0).
    const char* v = digits == 4 ? pkg().FTn(&b, c.init) : pkg().FTy(&b, c.init);
    EXPECT_EQ(chars(v, b.length()), c.bits) << c.init;
    EXPECT_EQ(b.left, 4 * digits - 1);
    EXPECT_EQ(b.right, 0);
    EXPECT_EQ(b.direction, -1);
    ASSERT_EQ(texts(), c.warnings) << c.init;
    for (const VelkMessage& m : messages) EXPECT_EQ(m.severity, 1);
  }
}

TEST_F(PackageTest, SmallConversions) {
  struct Case {
    const char* v;
    int expected;
  } four[] = {{"1111", 15}, {"0101", 5}, {"01H1", 16}, {"0000", 0}, {"X000", 16}},
    five[] = {{"11111", 31}, {"0000X", 32}, {"10000", 16}, {"00L00", 32}};
  for (const Case& c : four) EXPECT_EQ(pkg().FTI(Vec(c.v, 3, 0, -1).data()), c.expected) << c.v;
  for (const Case& c : five) EXPECT_EQ(pkg().FTT(Vec(c.v, 4, 0, -1).data()), c.expected) << c.v;

  Vec ok("0101", 3, 0, -1), weak("01L1", 3, 0, -1), none("", 0, -1, 1);
  // True only when every element is '0' or '1'; 'L' fails, and an empty vector passes.
  EXPECT_EQ(pkg().FU6(ok.data(), &ok.bounds), 1);
  EXPECT_EQ(pkg().FU6(weak.data(), &weak.bounds), 0);
  EXPECT_EQ(pkg().FU6(none.data(), &none.bounds), 1);

  // In these cases FUk returns the smaller argument and FUu the larger.
  EXPECT_EQ(pkg().FUk(-5, 3), -5);
  EXPECT_EQ(pkg().FUu(-5, 3), 3);
  EXPECT_EQ(pkg().FUk(7, 7), 7);
  EXPECT_EQ(pkg().FUu(7, 7), 7);
}

TEST_F(PackageTest, VectorToBitStringPutsTheHighestIndexFirst) {
  struct Case {
    Vec v;
    std::string text;
  } cases[] = {{Vec("01ZU", 3, 0, -1), "01XU"}, {Vec("01ZU", 0, 3, 1), "UX10"}, {Vec("LHW-X", 4, 0, -1), "XXXXX"}};
  for (const Case& c : cases) {
    VelkConstraints b;
    const char* s = pkg().FUc(&b, c.v.data(), &c.v.bounds);
    EXPECT_EQ(std::string(s, static_cast<size_t>(b.length())), c.text);
    EXPECT_EQ(b.left, static_cast<int>(c.text.size()));
    EXPECT_EQ(b.right, 1);
    EXPECT_EQ(b.direction, -1);
  }
  // An empty vector gives bounds 0 down to 1, so its length is 0.
  Vec none("", 0, -1, 1);
  VelkConstraints b;
  pkg().FUc(&b, none.data(), &none.bounds);
  EXPECT_EQ(b.length(), 0);
  EXPECT_EQ(b.left, 0);
  EXPECT_EQ(b.right, 1);
}

TEST_F(PackageTest, VectorToHexStringIsRightAlignedAndStaysInsideItsString) {
  struct Case {
    Vec v;
    int size;
    std::string text;
    size_t indexErrors;
  } cases[] = {
      {Vec("101100", 5, 0, -1), 2, "2c", 0},
      {Vec("101100", 5, 0, -1), 3, std::string("\0" "2c", 3), 0},
      {Vec("1X00", 3, 0, -1), 1, std::string(1, '\0'), 0},
      {Vec("11111010", 7, 0, -1), 2, "fa", 0},
      // A size smaller than the digits: the extra digit is refused by the index check.
      {Vec("11111010", 7, 0, -1), 1, "a", 1},
  };
  for (const Case& c : cases) {
    messages.clear();
    VelkConstraints b;
    const char* s = pkg().FUJ(&b, c.v.data(), &c.v.bounds, c.size);
    EXPECT_EQ(std::string(s, static_cast<size_t>(b.length())), c.text) << c.size;
    EXPECT_EQ(b.left, c.size);
    EXPECT_EQ(b.right, 1);
    EXPECT_EQ(messages.size(), c.indexErrors);
  }
}

// ---- Memory, collision and attribute messages ----

TEST_F(PackageTest, PortWordOverlapIsComputedWithoutOverflow) {
  struct Case {
    int addrA, addrB, widthA, widthB;
    bool overlap;
    int low, high, lowA, highA, lowB, highB;
  } cases[] = {
      {1, 0, 8, 16, true, 8, 15, 0, 7, 8, 15},
      {0, 1, 8, 8, false, -9, -9, -9, -9, -9, -9},  // words that only touch
      {2, 2, 4, 4, true, 8, 11, 0, 3, 0, 3},
      {0, 1, 16, 8, true, 8, 15, 8, 15, 0, 7},
      {INT_MAX, 0, 2, 8, false, -9, -9, -9, -9, -9, -9},  // the product wraps around to -2
      {INT_MIN, INT_MIN, 1, 1, true, INT_MIN, INT_MIN, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    char overlap = 7;
    // -9 marks outputs the routine leaves unwritten when the words do not overlap.
    int out[6] = {-9, -9, -9, -9, -9, -9};
    pkg().FVh(nullptr, c.addrA, c.addrB, c.widthA, c.widthB, overlap, out[0], out[1], out[2], out[3], out[4], out[5]);
    EXPECT_EQ(overlap, c.overlap ? 1 : 0) << c.addrA << " " << c.addrB;
    EXPECT_EQ(std::vector<int>(out, out + 6), (std::vector<int>{c.low, c.high, c.lowA, c.highA, c.lowB, c.highB}));
  }
}

TEST_F(PackageTest, InvalidAddressSetsTheWholeMemoryToX) {
  Vec address("01Z", 2, 0, -1);
  Vec memory("01010101", 7, 0, -1);
  pkg().FUR(nullptr, address.data(), &address.bounds, memory.bytes.data(), &memory.bounds);
  // The Z of the address is shown as X in the text.
  EXPECT_EQ(texts(), (std::vector<std::string>{"Invalid ADDRESS : 01X. Memory contents will be set to 'X'."}));
  EXPECT_EQ(messages[0].severity, 1);
  EXPECT_EQ(chars(memory.data(), 8), "XXXXXXXX");
}

TEST_F(PackageTest, CollisionReportsByOperation) {
  const std::string write =
      "WRITE COLLISION detected at PORTA in instance u7. Contents of address 0110 will be wholly or partially set to "
      "'X'.";
  const std::string read =
      "Attempting to read some or all of contents of address 0110 from PORTB while writing from PORTA in instance u7";
  struct Case {
    const char* operation;
    int low, high;
    std::vector<std::string> texts;
    const char* memoryAfter;
  } cases[] = {
      {"write", 2, 4, {write}, "010XXX01"},
      {"write", 4, 2, {write}, "01010101"},  // high below low: nothing written
      {"read", 2, 4, {read}, "01010101"},
      {"Write", 2, 4, {}, "01010101"},
      {"write ", 2, 4, {}, "01010101"},
  };
  for (const Case& c : cases) {
    messages.clear();
    Vec address("0110", 3, 0, -1);
    Vec memory("01010101", 7, 0, -1);
    pkg().FVC(nullptr, address.data(), &address.bounds, c.low, c.high, c.operation, str(c.operation), "PORTA",
              str("PORTA"), "PORTB", str("PORTB"), "u7", str("u7"), memory.bytes.data(), &memory.bounds);
    EXPECT_EQ(texts(), c.texts) << c.operation;
    EXPECT_EQ(chars(memory.data(), 8), c.memoryAfter) << c.operation;
  }
}

TEST_F(PackageTest, AttributeMessagesWriteEachValueInItsForm) {
  // The same parts are passed to each routine; only the form of the value and the last argument,
  // which becomes the severity, change.
  const char *s1 = "Error:", *s2 = "WIDTH", *s3 = "K_RAM", *s4 = "u9", *unit = " bits", *s7 = "Legal: up to ", *s9 = "!";
  const std::string head = "Error: The attribute WIDTH on K_RAM instance u9 is set to  ";
  pkg().FX3(nullptr, s1, str(s1), s2, str(s2), s3, str(s3), s4, str(s4), "wide", str("wide"), unit, str(unit), s7,
            str(s7), "8", str("8"), s9, str(s9), 2);
  pkg().FXy(nullptr, s1, str(s1), s2, str(s2), s3, str(s3), s4, str(s4), 12, unit, str(unit), s7, str(s7), 8, s9,
            str(s9), 1);
  pkg().FY3(nullptr, s1, str(s1), s2, str(s2), s3, str(s3), s4, str(s4), 1, unit, str(unit), s7, str(s7), "8",
            str("8"), s9, str(s9), 0);
  pkg().FYz(nullptr, s1, str(s1), s2, str(s2), s3, str(s3), s4, str(s4), -3, unit, str(unit), s7, str(s7), "8",
            str("8"), s9, str(s9), 3);
  pkg().FZ5(nullptr, s1, str(s1), s2, str(s2), s3, str(s3), s4, str(s4), 2.5, unit, str(unit), s7, str(s7), "8",
            str("8"), s9, str(s9), 1);
  // The BOOLEAN as the text I/O package writes it.
  VelkAccessVar line("l", &StdTextio->Line);
  // The BOOLEAN text comes from the text I/O package itself, so the test does not fix its
  // spelling.
  StdTextio->Write3(nullptr, line, 1, 0, 0);
  const std::string boolean(line.all()->value(), static_cast<size_t>(line.all()->length()));
  line.deallocate();
  EXPECT_EQ(texts(), (std::vector<std::string>{
                         head + "wide bits.\nLegal: up to 8 bits!",
                         head + "12 bits.\nLegal: up to 8 bits!",
                         head + boolean + " bits.\nLegal: up to 8 bits!",
                         head + "-3 bits.\nLegal: up to 8 bits!",
                         head + "2.5 bits.\nLegal: up to 8 bits!",
                     }));
  std::vector<int> severities;
  for (const VelkMessage& m : messages) severities.push_back(m.severity);
  // The severities are the last arguments of the five calls, in order.
  EXPECT_EQ(severities, (std::vector<int>{2, 1, 0, 3, 1}));
}

TEST_F(PackageTest, RamCollisionMessageByKind) {
  Vec a("00010010", 7, 0, -1);   // 12 (hex)
  Vec b("110101011", 8, 0, -1);  // 1ab (hex): three digits
  const std::string head = "RAMB16 u3: Collision at simulation time 0 ns.\n";
  struct Case {
    int kind;
    std::string text;
  } cases[] = {
      {0, head + " A read was performed on address 12 (hex) of port A while a write was requested to the same address "
                 "on Port B  The write will be successful however the read value is unknown until the next CLKA "
                 "cycle  "},
      {1, head + " A read was performed on address 1ab (hex) of port B while a write was requested to the same "
                 "address on Port A  The write will be successful however the read value is unknown until the next "
                 "CLKB cycle  "},
      {2, head + " A write was requested to the same address simultaneously at both Port A and Port B of the RAM. The "
                 "contents written to the RAM at address location 12 (hex) of Port A and address location 1ab (hex) "
                 "of Port B are unknown. "},
  };
  // Kind 0 names port A with a's address, kind 1 names port B with b's address, and kind 2 names
  // both.
  for (const Case& c : cases) {
    messages.clear();
    pkg().FZs(nullptr, "RAMB16", str("RAMB16"), " u3", str(" u3"), "Collision", str("Collision"),
              static_cast<char>(c.kind), a.data(), &a.bounds, b.data(), &b.bounds, 1);
    EXPECT_EQ(texts(), (std::vector<std::string>{c.text})) << c.kind;
  }
}

TEST_F(PackageTest, SimulatorResolutionIsFine) {
  // No message is expected for this call.
  pkg().FZx(nullptr, "K_RAM", str("K_RAM"));
  EXPECT_TRUE(messages.empty());
}

// ---- Glitch report ----

TEST_F(PackageTest, GlitchReportTexts) {
  const char* routine = "VorcaleGlitch";
  struct Case {
    long long preempted, scheduled;
    char preemptedValue, newValue;
    int index;
    bool isArray;
    std::vector<std::string> texts;
  } cases[] = {
      {10757 * ps, 11 * ns, L1, L0, 0, false,
       {"VorcaleGlitch : GLITCH Detected on port I ; Preempted Future Value := 1 @ 10.757 ns; Newly Scheduled "
        "Value  := 0 @ 11 ns;"}},
      {5 * ns, 5 * ns, Z, H, 3, true,
       {"VorcaleGlitch : GLITCH Detected on port I(3); Preempted Future Value := Z @ 5 ns; Newly Scheduled Value  := "
        "H @ 5 ns;"}},
      {5 * ns + 1, 5 * ns, L1, L0, 0, false, {}},  // preempted after the new value: no report
      {0, 1 * ns, 9, -1, 0, false,                  // bytes that are no std_ulogic value
       {"VorcaleGlitch : GLITCH Detected on port I ; Preempted Future Value := ? @ 0 ns; Newly Scheduled Value  := "
        "? @ 1 ns;"}},
  };
  for (const Case& c : cases) {
    messages.clear();
    pkg().FW8(nullptr, routine, str(routine), "I", str("I"), c.preempted, c.preemptedValue, c.scheduled, c.newValue,
              c.index, c.isArray ? 1 : 0, 1);
    EXPECT_EQ(texts(), c.texts);
    for (const VelkMessage& m : messages) EXPECT_EQ(m.severity, 1);
  }
}

}  // namespace
