// The VITAL_Timing package object: construction of its 80 members in declaration order, the
// constant tables of its body, and the small lookups the subprograms share.
#include "ieee/vital_timing.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_timing_impl.h"
#include "velk/velkgen.h"

// Null until a package object is assigned to it; the lookups at the end of this file take the
// package by reference and never read this pointer.
Ieee_vital_timing* IeeeVital_timing = nullptr;

namespace {

using namespace vital_timing_impl;

// VitalEdgeSymbolType positions.
enum : int {
  // Positions follow the first 16 literals of VitalTableSymbolType in the same order, so
  // kEdgeSymbols is 16. That is the innermost row length of the edge table and the element range
  // (0 to 15) of VitalEdgeSymbolType.
  eRise = 0,   // '/'
  eFall,       // '\'
  eP, eN, er, ef, ep, en, eR, eF,
  eHat,        // '^'
  ev, eE, eA, eD,
  eAny,        // '*'
  kEdgeSymbols
};

// EdgeSymbolMatch: TRUE entries for each (last, new) pair of X01 values; all symbols FALSE when
// last equals new. Indexed ((last - 'X') * 3 + (new - 'X')) * 16 + symbol.
std::array<char, 144> edgeSymbolTable() {
  // Zero-initialised, so every pair and symbol not listed below stays FALSE. This includes the
  // three pairs where last equals new. 144 is 3 last values times 3 new values times 16 symbols.
  std::array<char, 144> t{};
  // One (last, new) pair with the symbols that are TRUE for it; count says how many of the six
  // slots are used.
  struct Entry {
    char last, value;
    std::array<int, 6> symbols;
    int count;
  };
  // Worked index: last '0' and new '1' sit at offsets 1 and 2 from sX, so the row starts at (1 * 3
  // + 2) * 16 = 80, and '/' (eRise) is set at byte 80.
  const Entry entries[] = {
      {sX, s0, {eN, eF, ev, eE, eD, eAny}, 6}, {sX, s1, {eP, eR, eHat, eE, eA, eAny}, 6},
      {s0, sX, {er, ep, eR, eA, eAny}, 5},     {s0, s1, {eRise, eP, ep, eR, eAny}, 5},
      {s1, sX, {ef, en, eF, eD, eAny}, 5},     {s1, s0, {eFall, eN, en, eF, eAny}, 5},
  };
  // Only the first count slots are read. In a five-symbol entry the sixth slot is
  // value-initialised to 0, which is eRise, so reading all six would wrongly set '/' for that
  // pair.
  for (const Entry& e : entries)
    for (int k = 0; k < e.count; ++k) t[static_cast<size_t>(((e.last - sX) * 3 + (e.value - sX)) * 16 + e.symbols[k])] = 1;
  return t;
}

// Posedge: from '0'/'L' to anything but '0'/'L', or from an unknown ('U' 'X' 'Z' 'W' '-') to
// '1'/'H'. Negedge is the same with '1'/'H' and '0'/'L' exchanged. Indexed old * 9 + new.
std::array<char, 81> edgeTableOf(bool rising) {
  // v is a std_ulogic position from 0 to 8, compared with the position constants.
  auto isLow = [](int v) { return v == s0 || v == sL; };
  auto isHigh = [](int v) { return v == s1 || v == sH; };
  std::array<char, 81> t{};
  // from is the row and to the column, giving byte from * 9 + to; the same layout is read by
  // edgeTable.
  for (int from = 0; from < 9; ++from) {
    for (int to = 0; to < 9; ++to) {
      bool fromStart = rising ? isLow(from) : isHigh(from);
      bool toStart = rising ? isLow(to) : isHigh(to);
      bool toEnd = rising ? isHigh(to) : isLow(to);
      // Neither low nor high covers 'U', 'X', 'Z', 'W' and '-', the same set for both directions.
      bool fromUnknown = !isLow(from) && !isHigh(from);
      // Rising examples: '0' to 'X' is TRUE (leaves low), 'X' to '1' is TRUE (unknown to high),
      // 'X' to '0' is FALSE, and '0' to 'L' is FALSE because both are low.
      t[static_cast<size_t>(from * 9 + to)] = boolByte((fromStart && !toStart) || (fromUnknown && toEnd));
    }
  }
  return t;
}

// Writes a constant's value bytes, never more than the constant holds.
void writeBytes(Velk__s4& constant, const void* bytes, size_t n, size_t at = 0) {
  // A negative byte length counts as zero, so nothing is written to such a constant.
  size_t length = constant.byteLength() > 0 ? static_cast<size_t>(constant.byteLength()) : 0;
  if (at >= length) return;
  // The copy is cut at the constant's end. For example, with 4 bytes, at 2 and n 4, only 2 bytes
  // are written.
  std::memcpy(constant.value() + at, bytes, std::min(n, length - at));
}
void zeroFill(Velk__s4& constant) {
  if (constant.byteLength() > 0) std::memset(constant.value(), 0, static_cast<size_t>(constant.byteLength()));
}
void writeByte(Velk__s4& constant, size_t at, char v) { writeBytes(constant, &v, 1, at); }
// Copies the 8 bytes of v in host byte order at offset at, truncated like any other write.
void writeTime(Velk__s4& constant, size_t at, long long v) { writeBytes(constant, &v, sizeof v, at); }

// N counts the literal's terminating NUL, so the STRING bounds 1 to N - 1 cover the visible
// characters only.
template <size_t N>
void rebuildMessage(Velk__s4& member, const char* name, const char (&text)[N]) {
  velkRebuildInPlace(member, name, VelkStandardPkg::String, MKConstr(1, static_cast<int>(N) - 1, Velk::To), text,
                     false);
}

}  // namespace

Ieee_vital_timing::Ieee_vital_timing(const VelkString& name)
    : Velk__s6(false, name, "VITAL_Timing", nullptr, nullptr, 2, 185),
      VitalTransitionType("VitalTransitionType", "", "tr01 tr10 tr0z trz1 tr1z trz0 tr0x trx1 tr1x trx0 trxz trzx"),
      VitalGlitchKindType("VitalGlitchKindType", "", "onevent ondetect vitalinertial vitaltransport"),
      VitalTableSymbolType("VitalTableSymbolType", "",
                           "'/' '\\' 'P' 'N' 'r' 'f' 'p' 'n' 'R' 'F' '^' 'v' 'E' 'A' 'D' '*' 'X' '0' '1' '-' 'B' 'Z' "
                           "'S'"),
      VitalSkewExpectedType("VitalSkewExpectedType", "", "none s1r s1f s2r s2f"),
      CheckType("CheckType", "", "setupcheck holdcheck recoverycheck removalcheck pulsewidcheck periodcheck"),
      SkewType("SkewType", "", "inphase outphase"),
      VitalErrorType("VitalErrorType", "", "errvctlng errnopath errnegpath errnegdel") {
  // The enumerations above are complete; every other member starts in its engine default state and
  // is rebuilt here in member order. A failure leaves each member destructible, and unwinding then
  // destroys the members in reverse order and the base.
  const VelkPhysicalType* time = VelkStandardPkg::Time;
  const VelkDiscreteType* natural = VelkStandardPkg::Natural;
  const VelkEnumType* stdUlogic = VelkStdLogic::Std_ulogic;
  const VelkBitType* boolean = VelkStandardPkg::Boolean;
  // Dereferenced here and used for several member types below, so the std_logic_1164 package
  // object must be built before this constructor runs.
  Ieee_std_logic_1164& logic = *IeeeStd_logic_1164;

  // ---- Package declaration ----
  velkRebuildInPlace(VitalDelayType, "VitalDelayType", "", time);
  // Each Base type is indexed by VitalTransitionType. The constrained subtypes take its first 2
  // (tr01, tr10), first 6 (through trz0) or all 12 literals.
  velkRebuildInPlace(VitalDelayType01Base, "VitalDelayType01Base", "", time, &VitalTransitionType);
  velkRebuildInPlace(VitalDelayType01, "VitalDelayType01", "", &VitalDelayType01Base, 0, 1, Velk::To);
  velkRebuildInPlace(VitalDelayType01ZBase, "VitalDelayType01ZBase", "", time, &VitalTransitionType);
  velkRebuildInPlace(VitalDelayType01Z, "VitalDelayType01Z", "", &VitalDelayType01ZBase, 0, 5, Velk::To);
  velkRebuildInPlace(VitalDelayType01ZXBase, "VitalDelayType01ZXBase", "", time, &VitalTransitionType);
  velkRebuildInPlace(VitalDelayType01ZX, "VitalDelayType01ZX", "", &VitalDelayType01ZXBase, 0, 11, Velk::To);
  velkRebuildInPlace(VitalDelayArrayType, "VitalDelayArrayType", "", &VitalDelayType, natural);
  velkRebuildInPlace(VitalDelayArrayType01, "VitalDelayArrayType01", "", &VitalDelayType01, natural);
  velkRebuildInPlace(VitalDelayArrayType01Z, "VitalDelayArrayType01Z", "", &VitalDelayType01Z, natural);
  velkRebuildInPlace(VitalDelayArrayType01ZX, "VitalDelayArrayType01ZX", "", &VitalDelayType01ZX, natural);
  velkRebuildInPlace(vitalzerodelay, "vitalzerodelay", &VitalDelayType, VelkSA::int64ToMem(0), false);
  velkRebuildInPlace(vitalzerodelay01, "vitalzerodelay01", &VitalDelayType01, nullptr, false);
  // Two 8-byte times at offsets 0 and 8: the tr01 and tr10 elements are both zero.
  writeTime(vitalzerodelay01, 0, 0);
  writeTime(vitalzerodelay01, 8, 0);
  velkRebuildInPlace(vitalzerodelay01z, "vitalzerodelay01z", &VitalDelayType01Z, nullptr, false);
  // The guard checks room for six 8-byte elements (48 bytes) before six int64 zeros are stored. A
  // smaller constant is left as rebuilt. The same holds at 96 bytes for the twelve elements below.
  if (vitalzerodelay01z.byteLength() >= 48) VELKMEMSETINT64(vitalzerodelay01z.value(), 0, 6);
  velkRebuildInPlace(vitalzerodelay01zx, "vitalzerodelay01zx", &VitalDelayType01ZX, nullptr, false);
  if (vitalzerodelay01zx.byteLength() >= 96) VELKMEMSETINT64(vitalzerodelay01zx.value(), 0, 12);

  // Descending subtypes of std_logic_vector with 2, 3, 4 and 8 elements.
  velkRebuildInPlace(std_logic_vector2, "std_logic_vector2", "", &logic.std_logic_vector, 1, 0, Velk::Downto);
  velkRebuildInPlace(std_logic_vector3, "std_logic_vector3", "", &logic.std_logic_vector, 2, 0, Velk::Downto);
  velkRebuildInPlace(std_logic_vector4, "std_logic_vector4", "", &logic.std_logic_vector, 3, 0, Velk::Downto);
  velkRebuildInPlace(std_logic_vector8, "std_logic_vector8", "", &logic.std_logic_vector, 7, 0, Velk::Downto);

  velkRebuildInPlace(VitalOutputMapTypeBase, "VitalOutputMapTypeBase", "", stdUlogic, stdUlogic);
  // The map subtypes cover std_ulogic positions 0 to 8, 0 to 3 ('U' 'X' '0' '1') and 0 to 4
  // (adding 'Z').
  velkRebuildInPlace(VitalOutputMapType, "VitalOutputMapType", "", &VitalOutputMapTypeBase, 0, 8, Velk::To);
  velkRebuildInPlace(VitalResultMapTypeBase, "VitalResultMapTypeBase", "", stdUlogic, &logic.UX01);
  velkRebuildInPlace(VitalResultMapType, "VitalResultMapType", "", &VitalResultMapTypeBase, 0, 3, Velk::To);
  velkRebuildInPlace(VitalResultZMapTypeBase, "VitalResultZMapTypeBase", "", stdUlogic, &logic.UX01Z);
  velkRebuildInPlace(VitalResultZMapType, "VitalResultZMapType", "", &VitalResultZMapTypeBase, 0, 4, Velk::To);
  // Each std_ulogic position maps to itself. The result maps copy only the first 4 or 5 bytes, the
  // identity on their shorter range.
  static const char kIdentity[9] = {sU, sX, s0, s1, sZ, sW, sL, sH, sD};
  velkRebuildInPlace(vitaldefaultoutputmap, "vitaldefaultoutputmap", &VitalOutputMapType, kIdentity, false);
  velkRebuildInPlace(vitaldefaultresultmap, "vitaldefaultresultmap", &VitalResultMapType, nullptr, false);
  writeBytes(vitaldefaultresultmap, kIdentity, 4);
  velkRebuildInPlace(vitaldefaultresultzmap, "vitaldefaultresultzmap", &VitalResultZMapType, nullptr, false);
  writeBytes(vitaldefaultresultzmap, kIdentity, 5);

  velkRebuildInPlace(VitalTimeArrayT, "VitalTimeArrayT", "", time, VelkStandardPkg::Integer);
  velkRebuildInPlace(VitalTimeArrayPT, "VitalTimeArrayPT", "", &VitalTimeArrayT);
  velkRebuildInPlace(VitalBoolArrayT, "VitalBoolArrayT", "", boolean, VelkStandardPkg::Integer);
  velkRebuildInPlace(VitalBoolArrayPT, "VitalBoolArrayPT", "", &VitalBoolArrayT);
  velkRebuildInPlace(VitalLogicArrayPT, "VitalLogicArrayPT", "", &logic.std_logic_vector);
  // The count 11 must equal the number of name/type pairs that follow; 4, 3, 5 and 6 play the same
  // part in the later record types.
  velkRebuildInPlace(VitalTimingDataType, "VitalTimingDataType", "", 11, "NotFirstFlag", boolean, "RefLast",
                     &logic.X01, "RefTime", time, "HoldEn", boolean, "TestLast", stdUlogic, "TestTime", time,
                     "SetupEn", boolean, "TestLastA", &VitalLogicArrayPT, "TestTimeA", &VitalTimeArrayPT, "HoldEnA",
                     &VitalBoolArrayPT, "SetupEnA", &VitalBoolArrayPT);
  velkRebuildInPlace(VitalPeriodDataType, "VitalPeriodDataType", "", 4, "Last", &logic.X01, "Rise", time, "Fall",
                     time, "NotFirstFlag", boolean);
  velkRebuildInPlace(vitalperioddatainit, "vitalperioddatainit", &VitalPeriodDataType, nullptr, false);
  // Zeroing first leaves every byte not written below at zero. The four writes then set Last to
  // 'X', both times to 0 and NotFirstFlag to FALSE.
  zeroFill(vitalperioddatainit);
  writeByte(vitalperioddatainit, PeriodData::Last, sX);
  writeTime(vitalperioddatainit, PeriodData::Rise, 0);
  writeTime(vitalperioddatainit, PeriodData::Fall, 0);
  writeByte(vitalperioddatainit, PeriodData::NotFirstFlag, 0);

  velkRebuildInPlace(VitalGlitchDataType, "VitalGlitchDataType", "", 4, "SchedTime", time, "GlitchTime", time,
                     "SchedValue", stdUlogic, "LastValue", stdUlogic);
  velkRebuildInPlace(VitalGlitchDataArrayType, "VitalGlitchDataArrayType", "", &VitalGlitchDataType, natural);
  velkRebuildInPlace(VitalPathType, "VitalPathType", "", 3, "InputChangeTime", time, "PathDelay", &VitalDelayType,
                     "PathCondition", boolean);
  velkRebuildInPlace(VitalPath01Type, "VitalPath01Type", "", 3, "InputChangeTime", time, "PathDelay",
                     &VitalDelayType01, "PathCondition", boolean);
  velkRebuildInPlace(VitalPath01ZType, "VitalPath01ZType", "", 3, "InputChangeTime", time, "PathDelay",
                     &VitalDelayType01Z, "PathCondition", boolean);
  velkRebuildInPlace(VitalPathArrayType, "VitalPathArrayType", "", &VitalPathType, natural);
  velkRebuildInPlace(VitalPathArray01Type, "VitalPathArray01Type", "", &VitalPath01Type, natural);
  velkRebuildInPlace(VitalPathArray01ZType, "VitalPathArray01ZType", "", &VitalPath01ZType, natural);
  // Sixteen elements of VitalTableSymbolType, one per edge-symbol position in the enum above.
  velkRebuildInPlace(VitalEdgeSymbolType, "VitalEdgeSymbolType", "", 0, 15, Velk::To, &VitalTableSymbolType);
  velkRebuildInPlace(VitalSkewDataType, "VitalSkewDataType", "", 5, "ExpectedType", &VitalSkewExpectedType,
                     "Signal1Old1", time, "Signal2Old1", time, "Signal1Old2", time, "Signal2Old2", time);
  velkRebuildInPlace(vitalskewdatainit, "vitalskewdatainit", &VitalSkewDataType, nullptr, false);
  zeroFill(vitalskewdatainit);
  // Byte 0 is the first VitalSkewExpectedType literal, none; all four times are 0.
  writeByte(vitalskewdatainit, SkewData::ExpectedType, 0);
  writeTime(vitalskewdatainit, SkewData::Signal1Old1, 0);
  writeTime(vitalskewdatainit, SkewData::Signal2Old1, 0);
  writeTime(vitalskewdatainit, SkewData::Signal1Old2, 0);
  writeTime(vitalskewdatainit, SkewData::Signal2Old2, 0);

  // ---- Package body ----
  velkRebuildInPlace(CheckInfoType, "CheckInfoType", "", 6, "Violation", boolean, "CheckKind", &CheckType, "ObsTime",
                     time, "ExpTime", time, "DetTime", time, "State", &logic.X01);
  velkRebuildInPlace(LogicCvtTableTypeBase, "LogicCvtTableTypeBase", "", VelkStandardPkg::Character, stdUlogic);
  velkRebuildInPlace(LogicCvtTableType, "LogicCvtTableType", "", &LogicCvtTableTypeBase, 0, 8, Velk::To);
  // The element subtype STRING (1 to 4) is anonymous and lives as long as the program.
  auto* hiLoElement = new VelkStringType("", "", VelkStandardPkg::String, 1, 4, Velk::To);
  velkRebuildInPlace(HiLoStrTypeBase, "HiLoStrTypeBase", "", hiLoElement, stdUlogic);
  velkRebuildInPlace(HiLoStrType, "HiLoStrType", "", &HiLoStrTypeBase, 1, 3, Velk::To);
  velkRebuildInPlace(logiccvttable, "logiccvttable", &LogicCvtTableType, nullptr, false);
  // Nine characters with no NUL, one per std_ulogic position in declaration order.
  writeBytes(logiccvttable, "UX01ZWLH-", 9);
  velkRebuildInPlace(hilostr, "hilostr", &HiLoStrType, nullptr, false);
  // Three 4-character STRING elements packed back to back at byte offsets 0, 4 and 8, for indices
  // 1, 2 and 3.
  writeBytes(hilostr, "  X ", 4, 0);
  writeBytes(hilostr, " Low", 4, 4);
  writeBytes(hilostr, "High", 4, 8);

  velkRebuildInPlace(EdgeSymbolMatchTypeBase, "EdgeSymbolMatchTypeBase", "", boolean, 3, false, &logic.X01,
                     &logic.X01, &VitalEdgeSymbolType);
  // Bounds 1 to 3 are the X01 positions ('X', '0', '1'), matching the sX to s1 check in
  // edgeSymbolMatch. The last dimension runs fastest in memory, so the flat order of
  // edgeSymbolTable fits directly.
  velkRebuildInPlace(EdgeSymbolMatchType, "EdgeSymbolMatchType", "", true, &EdgeSymbolMatchTypeBase, 1, 3, Velk::To,
                     1, 3, Velk::To, 0, 15, Velk::To);
  velkRebuildInPlace(EdgeSymbolMatchTypeSub2, "EdgeSymbolMatchTypeSub2", "", boolean, &VitalEdgeSymbolType);
  // The element subtype (0 to 15) of the row type is anonymous and lives as long as the program.
  auto* edgeRowElement = new VelkBitVectorType("", "", &EdgeSymbolMatchTypeSub2, 0, 15, Velk::To);
  velkRebuildInPlace(EdgeSymbolMatchTypeSub1, "EdgeSymbolMatchTypeSub1", "", edgeRowElement, &logic.X01);
  velkRebuildInPlace(edgesymbolmatch, "edgesymbolmatch", &EdgeSymbolMatchType, nullptr, false);
  const std::array<char, 144> symbols = edgeSymbolTable();
  writeBytes(edgesymbolmatch, symbols.data(), symbols.size());

  velkRebuildInPlace(EdgeRableBase, "EdgeRableBase", "", boolean, 2, false, stdUlogic, stdUlogic);
  // A 9 by 9 table over std_ulogic positions with old as the row and new as the column, the layout
  // edgeTableOf fills.
  velkRebuildInPlace(EdgeRable, "EdgeRable", "", true, &EdgeRableBase, 0, 8, Velk::To, 0, 8, Velk::To);
  velkRebuildInPlace(EdgeRableSub1, "EdgeRableSub1", "", boolean, stdUlogic);
  velkRebuildInPlace(posedge, "posedge", &EdgeRable, nullptr, false);
  const std::array<char, 81> rising = edgeTableOf(true);
  writeBytes(posedge, rising.data(), rising.size());
  velkRebuildInPlace(negedge, "negedge", &EdgeRable, nullptr, false);
  const std::array<char, 81> falling = edgeTableOf(false);
  writeBytes(negedge, falling.data(), falling.size());

  velkRebuildInPlace(notrigger, "notrigger", time, VelkSA::int64ToMem(-1000000), false);
  velkRebuildInPlace(VitalErrorSeverityTypeBase, "VitalErrorSeverityTypeBase", "", VelkStandardPkg::Severity_level,
                     &VitalErrorType);
  velkRebuildInPlace(VitalErrorSeverityType, "VitalErrorSeverityType", "", &VitalErrorSeverityTypeBase, 0, 3,
                     Velk::To);
  // Indexed 0 to 3 by VitalErrorType position, one severity byte per error kind.
  velkRebuildInPlace(vitalerrorseverity, "vitalerrorseverity", &VitalErrorSeverityType, nullptr, false);
  static const char kSeverities[4] = {2, 1, 1, 1};  // errvctlng ERROR, the others WARNING
  writeBytes(vitalerrorseverity, kSeverities, 4);
  rebuildMessage(msgnopath, "msgnopath", "No Delay Path Condition TRUE.  0-delay used. Output signal is: ");
  rebuildMessage(msgnegpath, "msgnegpath", "Path Delay less than time since input. 0 delay used. Output signal is: ");
  rebuildMessage(msgnegdel, "msgnegdel", "Negative delay. New output value not scheduled. Output signal is: ");
  rebuildMessage(msgvctlng, "msgvctlng", "Vector (array) lengths not equal. ");
  rebuildMessage(msgunknown, "msgunknown", "Unknown error message.");
}

Ieee_vital_timing::~Ieee_vital_timing() = default;

// ==== Lookups shared by the subprograms ====

namespace vital_timing_impl {

// Both range checks run before the results are combined, because each check sits left of && ok. An
// out-of-range old value therefore does not skip the check of new, and either failure makes the
// result FALSE. Example: old '0' (2) and new '1' (3) read byte 2 * 9 + 3 = 21, which is TRUE in
// posedge.
bool edgeTable(const Velk__s4& table, char oldValue, char newValue) {
  bool ok = VelkBaseArrayType::checkRangeOfIndexOp(0, 8, Velk::To, oldValue);
  ok = VelkBaseArrayType::checkRangeOfIndexOp(0, 8, Velk::To, newValue) && ok;
  return ok && table.value()[oldValue * 9 + newValue] != 0;
}

// All three checks always run, and any failure gives FALSE without a read. Example: last '1',
// value '0' and symbol eFall give ((2 * 3) + 1) * 16 + 1 = 113, which is set by the {s1, s0}
// entry.
bool edgeSymbolMatch(const Ieee_vital_timing& pkg, char last, char value, int symbol) {
  bool ok = VelkBaseArrayType::checkRangeOfIndexOp(sX, s1, Velk::To, last);
  ok = VelkBaseArrayType::checkRangeOfIndexOp(sX, s1, Velk::To, value) && ok;
  ok = VelkBaseArrayType::checkRangeOfIndexOp(0, kEdgeSymbols - 1, Velk::To, symbol) && ok;
  return ok && pkg.edgesymbolmatch.value()[((last - sX) * 3 + (value - sX)) * 16 + symbol] != 0;
}

// Each helper forwards one value to the std_logic_1164 package object and narrows the returned
// position to char. That object must exist before any of them is called.
char toX01(char v) { return static_cast<char>(IeeeStd_logic_1164->F4T(v)); }
char toX01Z(char v) { return static_cast<char>(IeeeStd_logic_1164->F5v(v)); }
char notLogic(char v) { return static_cast<char>(IeeeStd_logic_1164->F1M(v)); }

}  // namespace vital_timing_impl
