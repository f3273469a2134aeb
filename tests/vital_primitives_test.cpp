// The VITAL_Primitives package object: its members and record layouts, its constants and lookup
// tables (against the tables of the standard, written out here), and the body's messages.
#include "vital_primitives_test.h"

namespace {

using namespace vp;

// GlitchDataType is 24 bytes with fields at 0, 8, 16 and 17, so field 2 spans a single byte and
// field 3 starts right after it. SchedType is five consecutive 8-byte fields, the layout that S in
// the test header reads and writes.
TEST(VitalPrimitivesObject, RecordLayouts) {
  Ieee_vital_primitives& p = pkg();
  EXPECT_EQ(p.GlitchDataType.byteSize(), 24);
  EXPECT_EQ(p.SchedType.byteSize(), 40);
  const std::vector<int> glitchOffsets = {0, 8, 16, 17}, schedOffsets = {0, 8, 16, 24, 32};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.GlitchDataType.fieldOffset(i), glitchOffsets[static_cast<size_t>(i)]);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(p.SchedType.fieldOffset(i), schedOffsets[static_cast<size_t>(i)]);
  EXPECT_EQ(p.GlitchDataType.field(3).name, "CurrentValue");
  EXPECT_EQ(p.SchedType.field(2).name, "InpX");
  // The layout constants the body and the concurrent procedures address fields with.
  EXPECT_EQ(Ieee_vital_primitives::GlitchData::CurrentValue, p.GlitchDataType.fieldOffset(3));
  // Glch1 is field 4, the last eight bytes of the 40-byte record, at offset 32.
  EXPECT_EQ(Ieee_vital_primitives::Sched::Glch1, p.SchedType.fieldOffset(4));
  // Arrays of records follow each other at the record size.
  EXPECT_EQ(p.GlitchArray4.byteSize(), 4 * 24);
  EXPECT_EQ(p.SchedArray8.byteSize(), 8 * 40);
}

// Each case names a type, the dimension to check and its expected left, right and direction.
// Direction 1 is ascending (to) and -1 is descending (downto), so SchedArray8 is 7 downto 0.
TEST(VitalPrimitivesObject, TypeBounds) {
  Ieee_vital_primitives& p = pkg();
  struct Case {
    const char* name;
    const VelkBaseArrayType& type;
    int dim, left, right, dir;
  };
  const std::vector<Case> cases = {
      {"SchedArray2", p.SchedArray2, 1, 1, 0, -1},
      {"SchedArray8", p.SchedArray8, 1, 7, 0, -1},
      {"TimeArray3", p.TimeArray3, 1, 2, 0, -1},
      {"GlitchArray4", p.GlitchArray4, 1, 3, 0, -1},
      {"EdgeArray8", p.EdgeArray8, 1, 7, 0, -1},
      {"EdgeX1Table", p.EdgeX1Table, 1, 0, 11, 1},
      {"EdgeX4Table", p.EdgeX4Table, 4, 0, 11, 1},
      {"LogicToLevelT", p.LogicToLevelT, 1, 0, 8, 1},
      {"Logic_UX01Z_Table", p.Logic_UX01Z_Table, 1, 0, 8, 1},
      {"To_TruthCharType", p.To_TruthCharType, 1, 16, 21, 1},
      {"TruthTableOutMapType", p.TruthTableOutMapType, 1, 16, 21, 1},
      {"ValidTruthTableInputType", p.ValidTruthTableInputType, 1, 16, 21, 1},
      {"To_StateCharType", p.To_StateCharType, 1, 0, 22, 1},
      {"StateTableOutMapType", p.StateTableOutMapType, 1, 0, 22, 1},
      {"ValidStateTableInputType", p.ValidStateTableInputType, 1, 0, 22, 1},
      {"TruthTableMatchType rows", p.TruthTableMatchType, 1, 1, 3, 1},
      {"TruthTableMatchType columns", p.TruthTableMatchType, 2, 16, 21, 1},
      {"StateTableMatchType 2", p.StateTableMatchType, 2, 1, 3, 1},
      {"StateTableMatchType 3", p.StateTableMatchType, 3, 0, 22, 1},
      {"VitalErrorSeverityType", p.VitalErrorSeverityType, 1, 0, 8, 1},
  };
  for (const Case& c : cases) {
    // The ASSERT stops this test on a null result before the next line dereferences it.
    const VelkConstraints* b = c.type.constraints(c.dim);
    ASSERT_NE(b, nullptr) << c.name;
    // Comparing the three bounds as one vector makes a failure print all of them at once, together
    // with the case name.
    EXPECT_EQ((std::vector<int>{b->left, b->right, b->direction}), (std::vector<int>{c.left, c.right, c.dir}))
        << c.name;
  }
  // The symbol positions follow the header's sym string, where X is 16. Truth symbols run from X
  // to Z (16 to 21), and state symbols end at S (22).
  EXPECT_EQ(p.VitalTruthSymbolType.low(), 16);
  EXPECT_EQ(p.VitalTruthSymbolType.high(), 21);
  EXPECT_EQ(p.VitalStateSymbolType.high(), 22);
  EXPECT_EQ(p.VitalGlitchModeType.literal(0), "messageplusx");
  EXPECT_EQ(p.VitalGlitchModeType.literal(3), "noglitch");
  EXPECT_EQ(p.EdgeType.literalCount(), 12);
  // Literal 4 of EdgeType is the character literal holding a backslash, matching position 4 of the
  // header's edge string.
  EXPECT_EQ(p.EdgeType.literal(4), "'\\'");
  EXPECT_EQ(p.VitalErrorType.literal(8), "errtabreslrg");
  // A state table of the cell library's shape: 32 rows of 8 symbols, row r column c at r * 8 + c.
  Velk__s4 table("t", &p.VitalStateTableType, MKConstrArr(2, 0, 31, 1, 0, 7, 1), nullptr, false);
  EXPECT_EQ(table.byteLength(), 256);
}

// S reads its fields as inp0, inp1, InpX, Glch0, Glch1. So defschedtype has both inputs at High
// and the rest at 0, while defschedand has inp0 and Glch0 at High.
TEST(VitalPrimitivesObject, Constants) {
  Ieee_vital_primitives& p = pkg();
  EXPECT_EQ(p.primglitchmode.value()[0], Ieee_vital_primitives::xonly);
  EXPECT_EQ(S::at(p.defschedtype.value()), (S{High, High, 0, 0, 0}));
  EXPECT_EQ(S::at(p.defschedand.value()), (S{High, 0, 0, High, 0}));
  // 80 bytes is two 40-byte records, the count schedsAt then reads.
  ASSERT_EQ(p.defschedarray2.byteLength(), 80);
  EXPECT_EQ(schedsAt(p.defschedarray2.value(), 2), (std::vector<S>{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}));
  ASSERT_EQ(p.vitaldefdelay01.byteLength(), 16);
  // The default delays are compared byte for byte with the timing package's zero delays: 16 bytes
  // is two 8-byte times, and 48 bytes is six.
  EXPECT_EQ(std::memcmp(p.vitaldefdelay01.value(), IeeeVital_timing->vitalzerodelay01.value(), 16), 0);
  ASSERT_EQ(p.vitaldefdelay01z.byteLength(), 48);
  EXPECT_EQ(std::memcmp(p.vitaldefdelay01z.value(), IeeeVital_timing->vitalzerodelay01z.value(), 48), 0);
  // WARNING for errnegdel, errtabwidlrg, errtabressml, errtabreslrg; ERROR for the other five.
  EXPECT_EQ(std::string(p.vitalerrorseverity.value(), 9), std::string("\1\2\2\2\2\2\1\1\1", 9));
}

// The lookup tables, written out as the standard gives them, rows and columns U X 0 1 Z W L H -.
TEST(VitalPrimitivesObject, EdgeAndThreeStateTables) {
  // The edges lambda turns EdgeType literals into positions. Each two-dimensional table is 9 rows
  // of 9 bytes, with element (r, c) at r * 9 + c. In logictoedge, row '0' column '1' is byte 2 * 9
  // + 3 = 21, holding '/', and row '1' column '0' holds a backslash.
  Ieee_vital_primitives& p = pkg();
  auto edges = [](const std::string& literals) {
    std::string out;
    for (char c : literals) out += edge(c);
    return out;
  };
  struct Case {
    const char* name;
    const Velk__s4& table;
    std::string expected;
  };
  // In bufif0_table the rows for '0' and 'L' copy the column value reduced to UX01, and the rows
  // for '1' and 'H' give Z. The bufif1 tables swap those rows, and the inv tables also swap 0 and
  // 1 in the copied values. logiccvttable alone holds literal characters rather than positions.
  const std::vector<Case> cases = {
      {"initialedge", p.initialedge, edges("xxFRxxFRx")},
      {"logictolevel", p.logictolevel, edges("UX01XX01X")},
      {"logictoedge", p.logictoedge,
       edges("UxFRxxFRx"
             "xXFRxXFRX"
             "rr0/rr0/r"
             "ff\\1ff\\1f"
             "xXFRXxFRx"
             "xXFRxXFRX"
             "rr0/rr0/r"
             "ff\\1ff\\1f"
             "xXFRxXFRX")},
      {"bufif0_table", p.bufif0_table,
       sls("UUUUUUUUU"
           "XXXXXXXXX"
           "UX01XX01X"
           "ZZZZZZZZZ"
           "XXXXXXXXX"
           "XXXXXXXXX"
           "UX01XX01X"
           "ZZZZZZZZZ"
           "XXXXXXXXX")},
      {"bufif1_table", p.bufif1_table,
       sls("UUUUUUUUU"
           "XXXXXXXXX"
           "ZZZZZZZZZ"
           "UX01XX01X"
           "XXXXXXXXX"
           "XXXXXXXXX"
           "ZZZZZZZZZ"
           "UX01XX01X"
           "XXXXXXXXX")},
      {"invif0_table", p.invif0_table,
       sls("UUUUUUUUU"
           "XXXXXXXXX"
           "UX10XX10X"
           "ZZZZZZZZZ"
           "XXXXXXXXX"
           "XXXXXXXXX"
           "UX10XX10X"
           "ZZZZZZZZZ"
           "XXXXXXXXX")},
      {"invif1_table", p.invif1_table,
       sls("UUUUUUUUU"
           "XXXXXXXXX"
           "ZZZZZZZZZ"
           "UX10XX10X"
           "XXXXXXXXX"
           "XXXXXXXXX"
           "ZZZZZZZZZ"
           "UX10XX10X"
           "XXXXXXXXX")},
      {"cvt_to_ux01z", p.cvt_to_ux01z, sls("UX01ZX01X")},
      {"logiccvttable", p.logiccvttable, "UX01ZWLH-"},
  };
  for (const Case& c : cases) {
    // The length is asserted first, so the string built from value() never reads past the table.
    ASSERT_EQ(c.table.byteLength(), static_cast<int>(c.expected.size())) << c.name;
    EXPECT_EQ(std::string(c.table.value(), c.expected.size()), c.expected) << c.name;
  }
}

// Expected outputs follow the order of `symbols`. truthtableoutmap sends - to X and B to -.
// statetableoutmap sends the first 16 symbols, / through *, to - and S to W. Z is the only invalid
// symbol in both valid*input tables. Only X, 0, 1, - and B are valid in the state portion.
TEST(VitalPrimitivesObject, SymbolTables) {
  Ieee_vital_primitives& p = pkg();
  const std::string symbols = "/\\PNrfpnRF^vEAD*X01-BZS";
  struct Case {
    const char* name;
    const Velk__s4& table;
    std::string expected;
  };
  // truthtablematch is 3 rows (X, 0, 1) of 6 truth symbols. X matches X and -, 0 matches 0, - and
  // B, and 1 matches 1, - and B.
  const std::vector<Case> cases = {
      {"to_statechar", p.to_statechar, symbols},
      {"to_truthchar", p.to_truthchar, "X01-BZ"},
      {"truthtableoutmap", p.truthtableoutmap, sls("X01X-Z")},
      {"statetableoutmap", p.statetableoutmap, sls("----------------X01X-ZW")},
      {"validtruthtableinput", p.validtruthtableinput, std::string("\1\1\1\1\1\0", 6)},
      {"validstatetableinput", p.validstatetableinput, std::string(21, '\1') + std::string("\0\1", 2)},
      {"validstatetablestate", p.validstatetablestate, std::string(16, '\0') + std::string("\1\1\1\1\1\0\0", 7)},
      {"truthtablematch", p.truthtablematch,
       std::string("\1\0\0\1\0\0"
                   "\0\1\0\1\1\0"
                   "\0\0\1\1\1\0",
                   18)},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.table.byteLength(), static_cast<int>(c.expected.size())) << c.name;
    EXPECT_EQ(std::string(c.table.value(), c.expected.size()), c.expected) << c.name;
  }

  // statetablematch: the symbols matching each (last, present) pair of X01 values.
  struct Pair {
    char last, present;
    std::string matching;
  };
  const std::vector<Pair> pairs = {
      {'X', 'X', "X-"},       {'X', '0', "NFvED*0-B"}, {'X', '1', "PR^EA*1-B"},
      {'0', 'X', "rpRA*X-"},  {'0', '0', "0-BS"},      {'0', '1', "/PpR*1-B"},
      {'1', 'X', "fnFD*X-"},  {'1', '0', "\\NnF*0-B"}, {'1', '1', "1-BS"},
  };
  // 207 bytes is 3 last values times 3 present values times 23 symbols.
  ASSERT_EQ(p.statetablematch.byteLength(), 207);
  for (const Pair& pr : pairs) {
    std::string got;
    // sl gives X, 0 and 1 the positions 1, 2 and 3, so subtracting 1 indexes them from 0. For
    // example, last '0' and present '1' give (1 * 3 + 2) * 23 = 115.
    const int row = ((sl(pr.last) - 1) * 3 + (sl(pr.present) - 1)) * 23;
    for (int s = 0; s < 23; ++s)
      if (p.statetablematch.value()[row + s]) got += symbols[static_cast<size_t>(s)];
    // Both strings are built in symbol order, so the order of the characters in the matching list
    // does not matter.
    std::string expected;
    for (char s : symbols)
      if (pr.matching.find(s) != std::string::npos) expected += s;
    EXPECT_EQ(got, expected) << "last " << pr.last << " present " << pr.present;
  }
}

// Each constant is a STRING from 1 to its length. The loop index doubles as the error id given to
// Fp4.
TEST(VitalPrimitivesObject, MessageConstants) {
  Ieee_vital_primitives& p = pkg();
  struct Case {
    const Velk__s4& constant;
    const char* text;
    int length;
  };
  const std::vector<Case> cases = {
      {p.msgnegdel, "Negative delay. New output value not scheduled. Output signal is: ", 66},
      {p.msginpsym, "Illegal symbol in the input portion of a Truth/State table.", 59},
      {p.msgoutsym, "Illegal symbol in the output portion of a Truth/State table.", 60},
      {p.msgstasym, "Illegal symbol in the state portion of a State table.", 53},
      {p.msgvctlng, "Vector (array) lengths not equal. ", 34},
      {p.msgtabwidsml, "Width of the Truth/State table is too small.", 44},
      {p.msgtabwidlrg, "Width of Truth/State table is too large. Extra elements are ignored.", 68},
      {p.msgtabressml, "Result of Truth/State table has too many elements.", 50},
      {p.msgtabreslrg, "Result of Truth/State table has too few elements.", 49},
      {p.msgunknown, "Unknown error message.", 22},
  };
  for (size_t id = 0; id < cases.size(); ++id) {
    const Case& c = cases[id];
    ASSERT_EQ(c.constant.byteLength(), c.length) << c.text;
    EXPECT_EQ(std::string(c.constant.value(), static_cast<size_t>(c.length)), c.text);
    EXPECT_EQ((std::vector<int>{c.constant.constraints()->left, c.constant.constraints()->right}),
              (std::vector<int>{1, c.length}));
    // VitalMessage maps the ids 0 to 8 to these texts and any other byte to msgunknown.
    VelkConstraints b;
    const char* m = p.Fp4(&b, static_cast<char>(id < 9 ? id : 200));
    EXPECT_EQ(std::string(m, static_cast<size_t>(b.length())), c.text);
    EXPECT_EQ(b.left, 1);
  }
}

// The expected values are, in turn, the smaller of the two, the larger, the smaller with High as
// one argument, and the shared value when both are equal.
TEST(VitalPrimitivesBody, MinimumMaximumGlitchMinTime) {
  Ieee_vital_primitives& p = pkg();
  EXPECT_EQ(p.Fjq(3, -2), -2);
  EXPECT_EQ(p.Fk2(3, -2), 3);
  EXPECT_EQ(p.FjI(High, 5), 5);
  EXPECT_EQ(p.Fkk(7, 7), 7);
  // NOW is 10 ns for the calls below, and the simulation is reset again when AtTime goes out of
  // scope.
  AtTime now(10 * ns);
  struct Case {
    long long t1, t2, expected;
  };
  const std::vector<Case> cases = {
      {12 * ns, 11 * ns, 11 * ns},  // both ahead: the earlier
      {12 * ns, 5 * ns, 12 * ns},   // only Time1 ahead
      {5 * ns, 12 * ns, 12 * ns},   // only Time2 ahead
      {5 * ns, 6 * ns, 0},          // both past
      {10 * ns, 20 * ns, 10 * ns},  // NOW is not past
      {5 * ns, 10 * ns, 10 * ns},
  };
  // FkF gives the earlier of the two times not before NOW, and 0 when both lie before NOW. A time
  // equal to NOW counts as ahead, so (5 ns, 10 ns) gives 10 ns.
  for (const Case& c : cases) EXPECT_EQ(p.FkF(c.t1, c.t2), c.expected) << c.t1 << " " << c.t2;
}

// Messages records every report until the test ends. Each text is the routine name, a colon, the
// message and any extra info appended with no separator. Severity 2 is an ERROR and 1 is a
// WARNING.
TEST(VitalPrimitivesBody, VitalErrorForms) {
  Ieee_vital_primitives& p = pkg();
  Messages messages;
  const Arr routine = str("GetEdge"), info = str("s, LastS, Edge");
  p.Fqh(nullptr, routine.p(), routine.b(), Ieee_vital_primitives::errvctlng, info.p(), info.b());
  p.FqC(nullptr, routine.p(), routine.b(), Ieee_vital_primitives::erroutsym, 'B');
  p.FpW(nullptr, routine.p(), routine.b(), Ieee_vital_primitives::errtabressml);
  p.FpW(nullptr, routine.p(), routine.b(), static_cast<char>(9));  // no error id: checked, sent as an ERROR
  // Four calls produce five messages because the id 9 call adds the report of its own index check;
  // entry 3 is left unchecked.
  ASSERT_EQ(messages.all.size(), 5u);
  EXPECT_EQ(messages.all[0].text, "GetEdge: Vector (array) lengths not equal. s, LastS, Edge");
  EXPECT_EQ(messages.all[0].severity, 2);
  EXPECT_EQ(messages.all[1].text, "GetEdge: Illegal symbol in the output portion of a Truth/State table.B");
  EXPECT_EQ(messages.all[1].severity, 2);
  EXPECT_EQ(messages.all[2].text, "GetEdge: Result of Truth/State table has too many elements.");
  EXPECT_EQ(messages.all[2].severity, 1);
  // The index check's own report, then the message.
  EXPECT_EQ(messages.all[4].text, "GetEdge: Unknown error message.");
  EXPECT_EQ(messages.all[4].severity, 2);
}

// ns is 1000000, so 3500000 prints as 3.5 ns. The scalar form puts a space between the port name
// and ';', and the array form adds the index in parentheses.
TEST(VitalPrimitivesBody, ReportGlitch) {
  Ieee_vital_primitives& p = pkg();
  const Arr routine = str("VitalGlitchOnEvent"), port = str("q");
  struct Case {
    const char* name;
    long long preempted, fresh;
    int index;
    bool array;
    std::string expected;  // "" when nothing is reported
  };
  const std::vector<Case> cases = {
      {"scalar, equal times", 5 * ns, 5 * ns, 0, false,
       "VitalGlitchOnEvent: GLITCH Detected on port q ; Preempted Future Value := 1 @ 5 ns; Newly Scheduled Value "
       ":= H @ 5 ns;"},
      {"array element", 2 * ns, 3500000, 3, true,
       "VitalGlitchOnEvent: GLITCH Detected on port q(3); Preempted Future Value := 1 @ 2 ns; Newly Scheduled "
       "Value := H @ 3.5 ns;"},
      {"preempted after the new time", 5 * ns + 1, 5 * ns, 0, false, ""},
  };
  for (const Case& c : cases) {
    // A fresh Messages per case keeps each case's count separate.
    Messages messages;
    p.Frc(nullptr, routine.p(), routine.b(), port.p(), port.b(), c.preempted, sl('1'), c.fresh, sl('H'), c.index,
          c.array, 1);
    // Nothing is reported when the preempted time is later than the new one, even by one unit.
    // Equal times still report, as the first case shows.
    if (c.expected.empty()) {
      EXPECT_TRUE(messages.all.empty()) << c.name;
    } else {
      ASSERT_EQ(messages.all.size(), 1u) << c.name;
      EXPECT_EQ(messages.all[0].text, c.expected) << c.name;
      EXPECT_EQ(messages.all[0].severity, 1) << c.name;
    }
  }
}

}  // namespace
