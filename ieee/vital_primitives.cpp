// The VITAL_Primitives package object: its 113 members built in declaration order, and the values
// of its constants and lookup tables.
//
// Construction runs in two phases: the three enumerations with a literal list are built with the
// object's members, every other member starts in its engine default state and is rebuilt in place
// here, in member order; a constant gets its value bytes before the next member is built. When a
// rebuild fails, the members (each in a destructible state) are destroyed in reverse order, then
// the base region. Four anonymous array subtypes are heap objects that are never released.
#include "ieee/vital_primitives.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives_impl.h"
#include "ieee/vital_timing.h"
#include "velk/velkgen.h"

// Starts as nullptr and is not set by the constructor below, so code that reads it must run after
// something assigns the instance.
Ieee_vital_primitives* IeeeVital_primitives = nullptr;

namespace {

using namespace vital_primitives_impl;

// Table symbols by position.
constexpr char kSymbols[] = "/\\PNrfpnRF^vEAD*X01-BZS";
// The count must stay 23: the state symbol range 0 to 22, to_statechar and every 23-wide table
// below depend on this exact order.
static_assert(sizeof kSymbols - 1 == 23, "23 table symbols");
// Returns the symbol's position in kSymbols, e.g. '*' gives 15 and 'S' gives 22; callers pass only
// characters from that list.
int symbol(char c) { return static_cast<int>(std::strchr(kSymbols, c) - kSymbols); }

// Rows and columns in the order U X 0 1 Z W L H -.
constexpr std::array<char, 9> kInitialEdge = {ex, ex, eF, eR, ex, ex, eF, eR, ex};
// Strips strength: 'L' and 'H' become the '0' and '1' levels, and 'Z', 'W' and '-' become 'X'.
constexpr std::array<char, 9> kLogicToLevel = {eU, eX, e0, e1, eX, eX, e0, e1, eX};
// Row is the old value and column the new one. For example, row '0' with column 'H' (index 2 * 9 +
// 7 = 25) gives eRise, while '0' to 'U' gives er.
constexpr std::array<char, 81> kLogicToEdge = {
    eU, ex, eF, eR, ex, ex, eF, eR, ex,                 // U
    ex, eX, eF, eR, ex, eX, eF, eR, eX,                 // X
    er, er, e0, eRise, er, er, e0, eRise, er,           // 0
    ef, ef, eFall, e1, ef, ef, eFall, e1, ef,           // 1
    ex, eX, eF, eR, eX, ex, eF, eR, ex,                 // Z
    ex, eX, eF, eR, ex, eX, eF, eR, eX,                 // W
    er, er, e0, eRise, er, er, e0, eRise, er,           // L
    ef, ef, eFall, e1, ef, ef, eFall, e1, ef,           // H
    ex, eX, eF, eR, ex, eX, eF, eR, eX,                 // -
};

// The three-state tables, one row per Enable value: a passing or an inverting row where the enable
// is active, 'Z' where it is inactive, 'U' for 'U' and 'X' for the other enables.
enum class Row { Pass, Invert, Z, U, X };
// Builds one 81-byte table indexed enable * 9 + data. Only '0'/'L' select the low row and '1'/'H'
// the high row; 'Z', 'W' and '-' enables count as 'X'. For bufif1, enable '1' with data 'H' lands
// at 3 * 9 + 7 = 34 and takes pass[7], '1'.
std::array<char, 81> threeStateTable(Row low, Row high) {
  // In both row kinds, data 'Z', 'W' and '-' give 'X', 'L'/'H' act as '0'/'1', and 'U' stays 'U'.
  constexpr std::array<char, 9> pass = {sU, sX, s0, s1, sX, sX, s0, s1, sX};
  constexpr std::array<char, 9> invert = {sU, sX, s1, s0, sX, sX, s1, s0, sX};
  const Row rows[9] = {Row::U, Row::X, low, high, Row::X, Row::X, low, high, Row::X};
  std::array<char, 81> t{};
  for (int enable = 0; enable < 9; ++enable) {
    for (int data = 0; data < 9; ++data) {
      // Each cell starts as 'X'. The switch then picks the value from the enable's row kind.
      char v = sX;
      switch (rows[enable]) {
        case Row::Pass: v = pass[static_cast<size_t>(data)]; break;
        case Row::Invert: v = invert[static_cast<size_t>(data)]; break;
        case Row::Z: v = sZ; break;
        case Row::U: v = sU; break;
        case Row::X: v = sX; break;
      }
      t[static_cast<size_t>(enable * 9 + data)] = v;
    }
  }
  return t;
}

// StateTableMatch: the symbols that match each (last, present) pair of X01 values.
std::array<char, 207> stateTableMatch() {
  // Each entry lists every symbol that accepts the transition from last to present. The bytes of
  // the symbols not listed stay 0 (false).
  struct Entry {
    char last, present;
    const char* symbols;
  };
  const Entry entries[] = {
      {sX, sX, "X-"},        {sX, s0, "NFvED*0-B"}, {sX, s1, "PR^EA*1-B"},
      {s0, sX, "rpRA*X-"},   {s0, s0, "0-BS"},      {s0, s1, "/PpR*1-B"},
      {s1, sX, "fnFD*X-"},   {s1, s0, "\\NnF*0-B"}, {s1, s1, "1-BS"},
  };
  // 3 last values * 3 present values * 23 symbols = 207 bytes, matching StateTableMatchType.
  std::array<char, 207> t{};
  for (const Entry& e : entries)
    for (const char* c = e.symbols; *c; ++c)
      t[static_cast<size_t>(((e.last - 1) * 3 + (e.present - 1)) * 23 + symbol(*c))] = 1;
  return t;
}

// TruthTableMatch: 'X' matches 'X' and '-'; '0' matches '0', '-', 'B'; '1' matches '1', '-', 'B'.
constexpr std::array<char, 18> kTruthTableMatch = {
    1, 0, 0, 1, 0, 0,  // X:  X 0 1 - B Z
    0, 1, 0, 1, 1, 0,  // 0
    0, 0, 1, 1, 1, 0,  // 1
};

std::array<char, 23> stateTableOutMap() {
  std::array<char, 23> t{};
  // Positions 0 to 15 are the edge symbols and keep this fill. Only the last seven positions get
  // their own output values.
  t.fill(sD);  // the edge symbols are illegal outputs
  const char tail[] = {sX, s0, s1, sX, sD, sZ, sW};  // X 0 1 - B Z S
  // Seven bytes at offset 16 fill positions 16 to 22 exactly. So '-' outputs 'X', 'B' gets the
  // same value as the edge symbols, and 'S' maps to 'W'.
  std::memcpy(t.data() + 16, tail, sizeof tail);
  return t;
}

std::array<char, 23> validStateTableInput() {
  std::array<char, 23> t{};
  // Every state symbol is accepted as input except 'Z'.
  t.fill(1);
  t[21] = 0;  // 'Z'
  return t;
}

std::array<char, 23> validStateTableState() {
  std::array<char, 23> t{};
  // Positions 16 to 20 are the only symbols allowed in the state portion. The edge symbols, 'Z'
  // and 'S' stay 0.
  for (int s = 16; s <= 20; ++s) t[static_cast<size_t>(s)] = 1;  // X 0 1 - B
  return t;
}

// Indexed from truth symbol 16, so position 0 is 'X'.
constexpr std::array<char, 6> kTruthTableOutMap = {sX, s0, s1, sX, sD, sZ};  // X 0 1 - B Z
// Only 'Z' is rejected in the input portion of a truth table.
constexpr std::array<char, 6> kValidTruthTableInput = {1, 1, 1, 1, 1, 0};
// Like std_logic_1164's strength stripping, but keeps 'U' and 'Z' distinct: 'W' and '-' become
// 'X', and 'L' and 'H' become '0' and '1'.
constexpr std::array<char, 9> kCvtToUX01Z = {sU, sX, s0, s1, sZ, sX, s0, s1, sX};
// NOTE 0, WARNING 1, ERROR 2 by error id.
constexpr std::array<char, 9> kErrorSeverity = {1, 2, 2, 2, 2, 2, 1, 1, 1};

// Writes a constant's value bytes, never more than the constant holds.
void writeBytes(Velk__s4& constant, const void* bytes, size_t n) {
  // A zero or negative byte length copies nothing. A table longer than the constant is cut to the
  // constant's length.
  size_t length = constant.byteLength() > 0 ? static_cast<size_t>(constant.byteLength()) : 0;
  std::memcpy(constant.value(), bytes, std::min(n, length));
}
template <size_t N>
void writeTable(Velk__s4& constant, const std::array<char, N>& bytes) {
  // N comes from the array type, so a table whose size does not match the constant's type is cut
  // or left partly at its default bytes.
  writeBytes(constant, bytes.data(), N);
}
void writeSched(Velk__s4& constant, const SchedRec& s) {
  // A constant too short for the record layout keeps its default bytes.
  if (constant.byteLength() >= SchedLayout::Size) storeSched(constant.value(), s);
}

template <size_t N>
void rebuildMessage(Velk__s4& member, const char* name, const char (&message)[N]) {
  // N - 1 drops the terminating NUL, so the string's range runs 1 to its length. "Unknown error
  // message." (22 characters, N = 23) gets 1 to 22.
  velkRebuildInPlace(member, name, VelkStandardPkg::String, MKConstr(1, static_cast<int>(N - 1), Velk::To), message,
                     false);
}

}  // namespace

// The base region is built before the three literal-list enumerations. The later members are built
// in the body, in order, so each one can refer to members already rebuilt.
Ieee_vital_primitives::Ieee_vital_primitives(const VelkString& name)
    : Velk__s6(false, name, "VITAL_Primitives", nullptr, nullptr, 2, 440),
      VitalGlitchModeType("VitalGlitchModeType", "", "messageplusx messageonly xonly noglitch"),
      EdgeType("EdgeType", "", "'U' 'X' '0' '1' '\\' '/' 'F' 'R' 'f' 'r' 'x' 'V'"),
      VitalErrorType("VitalErrorType", "",
                     "errnegdel errinpsym erroutsym errstasym errvctlng errtabwidsml errtabwidlrg errtabressml "
                     "errtabreslrg") {
  // Both packages are dereferenced here, so their instances must already exist before this
  // constructor runs.
  Ieee_vital_timing& timing = *IeeeVital_timing;
  Ieee_std_logic_1164& logic = *IeeeStd_logic_1164;
  const VelkEnumType* stdUlogic = VelkStdLogic::Std_ulogic;
  const VelkDiscreteType* natural = VelkStandardPkg::Natural;
  const VelkType* time = VelkStandardPkg::Time;
  constexpr auto To = Velk::To;
  constexpr auto Downto = Velk::Downto;

  // ---- Package declaration ----
  velkRebuildInPlace(VitalTruthSymbolType, "VitalTruthSymbolType", "", 16, 21, To, &timing.VitalTableSymbolType);
  // Truth symbols are positions 16 to 21 ('X' to 'Z'), the same slice to_truthchar copies from
  // kSymbols. State symbols take the full range 0 to 22.
  velkRebuildInPlace(VitalStateSymbolType, "VitalStateSymbolType", "", 0, 22, To, &timing.VitalTableSymbolType);
  // The Sub1 types are the element types of one table row. The two-dimensional types are
  // unconstrained in both NATURAL indexes.
  velkRebuildInPlace(VitalTruthTableTypeSub1, "VitalTruthTableTypeSub1", "", &VitalTruthSymbolType, natural);
  velkRebuildInPlace(VitalTruthTableType, "VitalTruthTableType", "", &VitalTruthSymbolType, 2, false, natural,
                     natural);
  velkRebuildInPlace(VitalStateTableTypeSub1, "VitalStateTableTypeSub1", "", &VitalStateSymbolType, natural);
  velkRebuildInPlace(VitalStateTableType, "VitalStateTableType", "", &VitalStateSymbolType, 2, false, natural,
                     natural);
  // Both defaults take the value bytes of the zero-delay constants of VITAL_Timing, so that
  // package must be built first.
  velkRebuildInPlace(vitaldefdelay01, "vitaldefdelay01", &timing.VitalDelayType01, timing.vitalzerodelay01.value(),
                     false);
  velkRebuildInPlace(vitaldefdelay01z, "vitaldefdelay01z", &timing.VitalDelayType01Z,
                     timing.vitalzerodelay01z.value(), false);
  velkRebuildInPlace(VitalTimeArray, "VitalTimeArray", "", time, natural);
  velkRebuildInPlace(primglitchmode, "primglitchmode", &VitalGlitchModeType, VelkSA::charToMem(xonly), false);

  // ---- Package body: edges ----
  velkRebuildInPlace(EdgeArray, "EdgeArray", "", &EdgeType, natural);
  // Range 0 to 11 covers all twelve EdgeType literals, so each EdgeXn table holds one entry per
  // combination of edges.
  velkRebuildInPlace(EdgeX1TableBase, "EdgeX1TableBase", "", &EdgeType, &EdgeType);
  velkRebuildInPlace(EdgeX1Table, "EdgeX1Table", "", &EdgeX1TableBase, 0, 11, To);
  velkRebuildInPlace(EdgeX2TableBase, "EdgeX2TableBase", "", &EdgeType, 2, false, &EdgeType, &EdgeType);
  velkRebuildInPlace(EdgeX2Table, "EdgeX2Table", "", true, &EdgeX2TableBase, 0, 11, To, 0, 11, To);
  velkRebuildInPlace(EdgeX2TableSub1, "EdgeX2TableSub1", "", &EdgeType, &EdgeType);
  velkRebuildInPlace(EdgeX3TableBase, "EdgeX3TableBase", "", &EdgeType, 3, false, &EdgeType, &EdgeType, &EdgeType);
  velkRebuildInPlace(EdgeX3Table, "EdgeX3Table", "", true, &EdgeX3TableBase, 0, 11, To, 0, 11, To, 0, 11, To);
  velkRebuildInPlace(EdgeX3TableSub2, "EdgeX3TableSub2", "", &EdgeType, &EdgeType);
  // The Sub1 row type of the three-dimensional table is an array over an anonymous 0 to 11 array
  // of Sub2. The four-dimensional table nests the same way one level deeper.
  velkRebuildInPlace(EdgeX3TableSub1, "EdgeX3TableSub1", "", new VelkArrayType("", "", &EdgeX3TableSub2, 0, 11, To),
                     &EdgeType);
  velkRebuildInPlace(EdgeX4TableBase, "EdgeX4TableBase", "", &EdgeType, 4, false, &EdgeType, &EdgeType, &EdgeType,
                     &EdgeType);
  velkRebuildInPlace(EdgeX4Table, "EdgeX4Table", "", true, &EdgeX4TableBase, 0, 11, To, 0, 11, To, 0, 11, To, 0,
                     11, To);
  velkRebuildInPlace(EdgeX4TableSub3, "EdgeX4TableSub3", "", &EdgeType, &EdgeType);
  velkRebuildInPlace(EdgeX4TableSub2, "EdgeX4TableSub2", "", new VelkArrayType("", "", &EdgeX4TableSub3, 0, 11, To),
                     &EdgeType);
  velkRebuildInPlace(EdgeX4TableSub1, "EdgeX4TableSub1", "", new VelkArrayType("", "", &EdgeX4TableSub2, 0, 11, To),
                     &EdgeType);
  // The edge tables are indexed by std_ulogic, 0 to 8, so they take a std_ulogic byte directly as
  // index.
  velkRebuildInPlace(LogicToEdgeTBase, "LogicToEdgeTBase", "", &EdgeType, 2, false, stdUlogic, stdUlogic);
  velkRebuildInPlace(LogicToEdgeT, "LogicToEdgeT", "", true, &LogicToEdgeTBase, 0, 8, To, 0, 8, To);
  velkRebuildInPlace(LogicToEdgeTSub1, "LogicToEdgeTSub1", "", &EdgeType, stdUlogic);
  velkRebuildInPlace(LogicToLevelTBase, "LogicToLevelTBase", "", &EdgeType, stdUlogic);
  velkRebuildInPlace(LogicToLevelT, "LogicToLevelT", "", &LogicToLevelTBase, 0, 8, To);

  // ---- Glitch and schedule records ----
  velkRebuildInPlace(GlitchDataType, "GlitchDataType", "", 4, "SchedTime", time, "GlitchTime", time, "SchedValue",
                     stdUlogic, "CurrentValue", stdUlogic);
  velkRebuildInPlace(GlitchDataArrayType, "GlitchDataArrayType", "", &GlitchDataType, natural);
  velkRebuildInPlace(SchedType, "SchedType", "", 5, "inp0", time, "inp1", time, "InpX", time, "Glch0", time, "Glch1",
                     time);
  velkRebuildInPlace(SchedArray, "SchedArray", "", &SchedType, natural);
  velkRebuildInPlace(defschedtype, "defschedtype", &SchedType, nullptr, false);
  // Fields are given in SchedType order: inp0, inp1, InpX, Glch0, Glch1.
  writeSched(defschedtype, SchedRec{kHigh, kHigh, 0, 0, 0});
  velkRebuildInPlace(defschedand, "defschedand", &SchedType, nullptr, false);
  writeSched(defschedand, SchedRec{kHigh, 0, 0, kHigh, 0});
  // The fixed-size subtypes run N - 1 downto 0, e.g. SchedArray8 is 7 downto 0.
  velkRebuildInPlace(SchedArray2, "SchedArray2", "", &SchedArray, 1, 0, Downto);
  velkRebuildInPlace(SchedArray3, "SchedArray3", "", &SchedArray, 2, 0, Downto);
  velkRebuildInPlace(SchedArray4, "SchedArray4", "", &SchedArray, 3, 0, Downto);
  velkRebuildInPlace(SchedArray8, "SchedArray8", "", &SchedArray, 7, 0, Downto);
  velkRebuildInPlace(TimeArray2, "TimeArray2", "", &VitalTimeArray, 1, 0, Downto);
  velkRebuildInPlace(TimeArray3, "TimeArray3", "", &VitalTimeArray, 2, 0, Downto);
  velkRebuildInPlace(TimeArray4, "TimeArray4", "", &VitalTimeArray, 3, 0, Downto);
  velkRebuildInPlace(TimeArray8, "TimeArray8", "", &VitalTimeArray, 7, 0, Downto);
  velkRebuildInPlace(GlitchArray2, "GlitchArray2", "", &GlitchDataArrayType, 1, 0, Downto);
  velkRebuildInPlace(GlitchArray3, "GlitchArray3", "", &GlitchDataArrayType, 2, 0, Downto);
  velkRebuildInPlace(GlitchArray4, "GlitchArray4", "", &GlitchDataArrayType, 3, 0, Downto);
  velkRebuildInPlace(GlitchArray8, "GlitchArray8", "", &GlitchDataArrayType, 7, 0, Downto);
  velkRebuildInPlace(EdgeArray2, "EdgeArray2", "", &EdgeArray, 1, 0, Downto);
  velkRebuildInPlace(EdgeArray3, "EdgeArray3", "", &EdgeArray, 2, 0, Downto);
  velkRebuildInPlace(EdgeArray4, "EdgeArray4", "", &EdgeArray, 3, 0, Downto);
  velkRebuildInPlace(EdgeArray8, "EdgeArray8", "", &EdgeArray, 7, 0, Downto);
  velkRebuildInPlace(defschedarray2, "defschedarray2", &SchedArray2, nullptr, false);
  // Zeroes every field of both records. A zero or negative length writes nothing.
  if (defschedarray2.byteLength() > 0) std::memset(defschedarray2.value(), 0, static_cast<size_t>(defschedarray2.byteLength()));

  // ---- Lookup tables ----
  velkRebuildInPlace(stdlogic_tableBase, "stdlogic_tableBase", "", stdUlogic, 2, false, stdUlogic, stdUlogic);
  // The table is 9 * 9 over std_ulogic, so the 81-byte threeStateTable results fit it exactly.
  velkRebuildInPlace(stdlogic_table, "stdlogic_table", "", true, &stdlogic_tableBase, 0, 8, To, 0, 8, To);
  velkRebuildInPlace(stdlogic_tableSub1, "stdlogic_tableSub1", "", stdUlogic, stdUlogic);
  // The initialedge table is typed like the level table. Its value is an EdgeType per std_ulogic:
  // 'F' for '0'/'L', 'R' for '1'/'H', and 'x' otherwise.
  velkRebuildInPlace(initialedge, "initialedge", &LogicToLevelT, nullptr, false);
  writeTable(initialedge, kInitialEdge);
  velkRebuildInPlace(logictoedge, "logictoedge", &LogicToEdgeT, nullptr, false);
  writeTable(logictoedge, kLogicToEdge);
  velkRebuildInPlace(logictolevel, "logictolevel", &LogicToLevelT, nullptr, false);
  writeTable(logictolevel, kLogicToLevel);
  velkRebuildInPlace(bufif0_table, "bufif0_table", &stdlogic_table, nullptr, false);
  // bufif0 passes data while the enable is '0' or 'L' and gives 'Z' for '1' or 'H'. bufif1 swaps
  // the two, and the invif tables invert instead of passing.
  writeTable(bufif0_table, threeStateTable(Row::Pass, Row::Z));
  velkRebuildInPlace(bufif1_table, "bufif1_table", &stdlogic_table, nullptr, false);
  writeTable(bufif1_table, threeStateTable(Row::Z, Row::Pass));
  velkRebuildInPlace(invif0_table, "invif0_table", &stdlogic_table, nullptr, false);
  writeTable(invif0_table, threeStateTable(Row::Invert, Row::Z));
  velkRebuildInPlace(invif1_table, "invif1_table", &stdlogic_table, nullptr, false);
  writeTable(invif1_table, threeStateTable(Row::Z, Row::Invert));

  velkRebuildInPlace(To_StateCharTypeBase, "To_StateCharTypeBase", "", VelkStandardPkg::Character,
                     &VitalStateSymbolType);
  velkRebuildInPlace(To_StateCharType, "To_StateCharType", "", &To_StateCharTypeBase, 0, 22, To);
  velkRebuildInPlace(to_statechar, "to_statechar", &To_StateCharType, nullptr, false);
  // 23 bytes copy the symbols without the terminating NUL, one character per state symbol
  // position.
  writeBytes(to_statechar, kSymbols, 23);
  velkRebuildInPlace(To_TruthCharTypeBase, "To_TruthCharTypeBase", "", VelkStandardPkg::Character,
                     &VitalTruthSymbolType);
  velkRebuildInPlace(To_TruthCharType, "To_TruthCharType", "", &To_TruthCharTypeBase, 16, 21, To);
  velkRebuildInPlace(to_truthchar, "to_truthchar", &To_TruthCharType, nullptr, false);
  // Starts at offset 16 so that truth symbol position 16 ('X') gets its own character.
  writeBytes(to_truthchar, kSymbols + 16, 6);
  velkRebuildInPlace(TruthTableOutMapTypeBase, "TruthTableOutMapTypeBase", "", stdUlogic, &VitalTruthSymbolType);
  velkRebuildInPlace(TruthTableOutMapType, "TruthTableOutMapType", "", &TruthTableOutMapTypeBase, 16, 21, To);
  velkRebuildInPlace(truthtableoutmap, "truthtableoutmap", &TruthTableOutMapType, nullptr, false);
  writeTable(truthtableoutmap, kTruthTableOutMap);
  velkRebuildInPlace(StateTableOutMapTypeBase, "StateTableOutMapTypeBase", "", stdUlogic, &VitalStateSymbolType);
  velkRebuildInPlace(StateTableOutMapType, "StateTableOutMapType", "", &StateTableOutMapTypeBase, 0, 22, To);
  velkRebuildInPlace(statetableoutmap, "statetableoutmap", &StateTableOutMapType, nullptr, false);
  writeTable(statetableoutmap, stateTableOutMap());
  velkRebuildInPlace(ValidTruthTableInputTypeBase, "ValidTruthTableInputTypeBase", "", VelkStandardPkg::Boolean,
                     &VitalTruthSymbolType);
  velkRebuildInPlace(ValidTruthTableInputType, "ValidTruthTableInputType", "", &ValidTruthTableInputTypeBase, 16,
                     21, To);
  velkRebuildInPlace(validtruthtableinput, "validtruthtableinput", &ValidTruthTableInputType, nullptr, false);
  writeTable(validtruthtableinput, kValidTruthTableInput);
  velkRebuildInPlace(TruthTableMatchTypeBase, "TruthTableMatchTypeBase", "", VelkStandardPkg::Boolean, 2, false,
                     &logic.X01, &VitalTruthSymbolType);
  // 3 X01 rows * 6 truth symbols = 18 bytes, matching kTruthTableMatch.
  velkRebuildInPlace(TruthTableMatchType, "TruthTableMatchType", "", true, &TruthTableMatchTypeBase, 1, 3, To, 16,
                     21, To);
  velkRebuildInPlace(TruthTableMatchTypeSub1, "TruthTableMatchTypeSub1", "", VelkStandardPkg::Boolean,
                     &VitalTruthSymbolType);
  velkRebuildInPlace(truthtablematch, "truthtablematch", &TruthTableMatchType, nullptr, false);
  writeTable(truthtablematch, kTruthTableMatch);
  velkRebuildInPlace(ValidStateTableInputTypeBase, "ValidStateTableInputTypeBase", "", VelkStandardPkg::Boolean,
                     &VitalStateSymbolType);
  velkRebuildInPlace(ValidStateTableInputType, "ValidStateTableInputType", "", &ValidStateTableInputTypeBase, 0,
                     22, To);
  velkRebuildInPlace(validstatetableinput, "validstatetableinput", &ValidStateTableInputType, nullptr, false);
  writeTable(validstatetableinput, validStateTableInput());
  // Shares the input table's type, since both are Boolean per state symbol over 0 to 22.
  velkRebuildInPlace(validstatetablestate, "validstatetablestate", &ValidStateTableInputType, nullptr, false);
  writeTable(validstatetablestate, validStateTableState());
  velkRebuildInPlace(StateTableMatchTypeBase, "StateTableMatchTypeBase", "", VelkStandardPkg::Boolean, 3, false,
                     &logic.X01, &logic.X01, &VitalStateSymbolType);
  // The ranges 1 to 3, 1 to 3 and 0 to 22 give 207 bytes, the size stateTableMatch fills.
  velkRebuildInPlace(StateTableMatchType, "StateTableMatchType", "", true, &StateTableMatchTypeBase, 1, 3, To, 1, 3,
                     To, 0, 22, To);
  velkRebuildInPlace(StateTableMatchTypeSub2, "StateTableMatchTypeSub2", "", VelkStandardPkg::Boolean,
                     &VitalStateSymbolType);
  // The anonymous Boolean vector over the 23 state symbols is the row type of
  // StateTableMatchTypeSub1.
  velkRebuildInPlace(StateTableMatchTypeSub1, "StateTableMatchTypeSub1", "",
                     new VelkBitVectorType("", "", &StateTableMatchTypeSub2, 0, 22, To), &logic.X01);
  velkRebuildInPlace(statetablematch, "statetablematch", &StateTableMatchType, nullptr, false);
  writeTable(statetablematch, stateTableMatch());
  velkRebuildInPlace(Logic_UX01Z_TableBase, "Logic_UX01Z_TableBase", "", &logic.UX01Z, stdUlogic);
  velkRebuildInPlace(Logic_UX01Z_Table, "Logic_UX01Z_Table", "", &Logic_UX01Z_TableBase, 0, 8, To);
  velkRebuildInPlace(cvt_to_ux01z, "cvt_to_ux01z", &Logic_UX01Z_Table, nullptr, false);
  writeTable(cvt_to_ux01z, kCvtToUX01Z);
  velkRebuildInPlace(LogicCvtTableTypeBase, "LogicCvtTableTypeBase", "", VelkStandardPkg::Character, stdUlogic);
  velkRebuildInPlace(LogicCvtTableType, "LogicCvtTableType", "", &LogicCvtTableTypeBase, 0, 8, To);
  velkRebuildInPlace(logiccvttable, "logiccvttable", &LogicCvtTableType, nullptr, false);
  // One character for each std_ulogic position, in position order. Nine bytes leave out the
  // literal's NUL.
  writeBytes(logiccvttable, "UX01ZWLH-", 9);

  // ---- Errors and messages ----
  velkRebuildInPlace(VitalErrorSeverityTypeBase, "VitalErrorSeverityTypeBase", "", VelkStandardPkg::Severity_level,
                     &VitalErrorType);
  velkRebuildInPlace(VitalErrorSeverityType, "VitalErrorSeverityType", "", &VitalErrorSeverityTypeBase, 0, 8, To);
  velkRebuildInPlace(vitalerrorseverity, "vitalerrorseverity", &VitalErrorSeverityType, nullptr, false);
  // Negative delay and the three "too large"/"result" errors are warnings. The other five errors
  // are errors.
  writeTable(vitalerrorseverity, kErrorSeverity);
  // The trailing space in this message is part of the string and counts in its length.
  rebuildMessage(msgnegdel, "msgnegdel", "Negative delay. New output value not scheduled. Output signal is: ");
  rebuildMessage(msginpsym, "msginpsym", "Illegal symbol in the input portion of a Truth/State table.");
  rebuildMessage(msgoutsym, "msgoutsym", "Illegal symbol in the output portion of a Truth/State table.");
  rebuildMessage(msgstasym, "msgstasym", "Illegal symbol in the state portion of a State table.");
  rebuildMessage(msgvctlng, "msgvctlng", "Vector (array) lengths not equal. ");
  rebuildMessage(msgtabwidsml, "msgtabwidsml", "Width of the Truth/State table is too small.");
  rebuildMessage(msgtabwidlrg, "msgtabwidlrg", "Width of Truth/State table is too large. Extra elements are ignored.");
  rebuildMessage(msgtabressml, "msgtabressml", "Result of Truth/State table has too many elements.");
  rebuildMessage(msgtabreslrg, "msgtabreslrg", "Result of Truth/State table has too few elements.");
  rebuildMessage(msgunknown, "msgunknown", "Unknown error message.");
}

// The language destroys the members in reverse declaration order. The anonymous heap types are not
// released here.
Ieee_vital_primitives::~Ieee_vital_primitives() = default;
