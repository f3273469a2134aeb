// Shared helpers of the VITAL_Primitives package body: value positions, NOW, record access and the
// checked reading of arrays by position. Internal to the ieee/vital_primitives*.cpp files.
#pragma once

#include <climits>
#include <cstring>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "velk/velk.h"

namespace vital_primitives_impl {

// std_ulogic positions.
constexpr char sU = 0, sX = 1, s0 = 2, s1 = 3, sZ = 4, sW = 5, sL = 6, sH = 7, sD = 8;

// EdgeType positions (eFall is the falling edge, a backslash; eRise the rising edge '/').
constexpr char eU = 0, eX = 1, e0 = 2, e1 = 3, eFall = 4, eRise = 5, eF = 6, eR = 7, ef = 8, er = 9, ex = 10, eV = 11;

// Table symbols (positions of VitalTableSymbolType).
enum : int { kFirstTruthSymbol = 16, kLastTruthSymbol = 21, kLastStateSymbol = 22 };

constexpr long long kHigh = VelkTime::High;  // TIME'HIGH
constexpr long long kOneNs = 1000000;

inline long long now() { return *globalKernel->getSimCurrentTime(); }

// GlitchMinTime: the earlier of two times not before NOW, the one not before NOW, or 0 fs.
inline long long glitchMinTime(long long t1, long long t2) {
  const long long t = now();
  if (t1 >= t) return t2 >= t && t2 < t1 ? t2 : t1;
  return t2 >= t ? t2 : 0;
}

inline unsigned char u8(char c) { return static_cast<unsigned char>(c); }

inline long long loadTime(const char* at) {
  long long v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
inline void storeTime(char* at, long long v) { std::memcpy(at, &v, sizeof v); }

// A byte of a table constant; an index outside the table reads as `outside`.
inline char lookup(const Velk__s4& table, int index, char outside) {
  return index >= 0 && index < table.byteLength() ? table.value()[index] : outside;
}
// An entry of a 9 by 9 table indexed by two std_ulogic values (row * 9 + column).
inline char lookup2(const Velk__s4& table, char row, char column, char outside) {
  const int index = u8(row) <= sD && u8(column) <= sD ? u8(row) * 9 + u8(column) : -1;
  return lookup(table, index, outside);
}

// A SchedType value.
struct SchedRec {
  long long inp0, inp1, InpX, Glch0, Glch1;
};
using SchedLayout = Ieee_vital_primitives::Sched;
static_assert(SchedLayout::Size == 5 * sizeof(long long), "SchedType is five TIME fields");

inline SchedRec loadSched(const char* p) {
  return {loadTime(p + SchedLayout::inp0), loadTime(p + SchedLayout::inp1), loadTime(p + SchedLayout::InpX),
          loadTime(p + SchedLayout::Glch0), loadTime(p + SchedLayout::Glch1)};
}
inline void storeSched(char* p, const SchedRec& s) {
  storeTime(p + SchedLayout::inp0, s.inp0);
  storeTime(p + SchedLayout::inp1, s.inp1);
  storeTime(p + SchedLayout::InpX, s.InpX);
  storeTime(p + SchedLayout::Glch0, s.Glch0);
  storeTime(p + SchedLayout::Glch1, s.Glch1);
}
// A fresh 40-byte block of transient memory holding s.
inline char* freshSched(const SchedRec& s) {
  char* block = VelkMemPool::getTransientMemory(SchedLayout::Size);
  storeSched(block, s);
  return block;
}

// A run of n records of size bytes read by position (0 = leftmost), under the bounds of the array
// it is: its left index and direction (a slice keeps the index values of its elements). A position
// outside the run is reported as that index against those bounds and reads as an all-zero record:
// nothing outside the run is touched.
struct RecordRun {
  const char* bytes;
  int n;
  int size;
  int left;
  int dir;  // 1 ascending, -1 descending

  // The index of the element at a position, held in INTEGER range.
  int indexAt(long long position) const {
    const long long index = left + position * dir;
    return index > INT_MAX ? INT_MAX : index < INT_MIN ? INT_MIN : static_cast<int>(index);
  }
  bool has(int position) const {
    if (position >= 0 && position < n) return true;
    VelkBaseArrayType::checkRangeOfIndexOp(left, indexAt(n - 1LL), dir, indexAt(position));
    return false;
  }
  const char* at(int position) const { return bytes + static_cast<long long>(position) * size; }
  RecordRun from(int position, int count) const {
    if (position < 0 || count <= 0 || position >= n) return {bytes, 0, size, indexAt(position), dir};
    return {at(position), count < n - position ? count : n - position, size, indexAt(position), dir};
  }
};

inline SchedRec schedAt(const RecordRun& run, int position) {
  return run.has(position) ? loadSched(run.at(position)) : SchedRec{0, 0, 0, 0, 0};
}
// Schedules under the bounds b (null: no elements).
inline RecordRun schedRun(const char* bytes, const VelkConstraints* b) {
  if (!b) return {bytes, 0, SchedLayout::Size, 1, 1};
  return {bytes, b->length(), SchedLayout::Size, b->left, b->direction == -1 ? -1 : 1};
}
// n schedules of a fixed-width subtype (n - 1 downto 0), or of a view (n - 1 + low downto low).
inline RecordRun schedDownto(const char* bytes, int n, int low = 0) {
  return {bytes, n, SchedLayout::Size, n - 1 + low, -1};
}

// The std_logic_1164 operators and conversions used here, as std_ulogic bytes.
inline Ieee_std_logic_1164& logic() { return *IeeeStd_logic_1164; }
inline char logicAnd(char a, char b) { return static_cast<char>(logic().F10(a, b)); }
inline char logicOr(char a, char b) { return static_cast<char>(logic().F1g(a, b)); }
inline char logicXor(char a, char b) { return static_cast<char>(logic().F1y(a, b)); }
inline char logicNot(char a) { return static_cast<char>(logic().F1M(a)); }
inline char toX01(char a) { return static_cast<char>(logic().F4T(a)); }
inline char toX01Z(char a) { return static_cast<char>(logic().F5v(a)); }
inline char toUX01(char a) { return static_cast<char>(logic().F66(a)); }

// A string literal as (bytes, bounds (1 to n)).
struct Text {
  const char* bytes;
  const VelkConstraints* bounds;
};
template <size_t N>
Text text(const char (&literal)[N]) {
  return {literal, MKConstr(1, static_cast<int>(N - 1), Velk::To)};
}

}  // namespace vital_primitives_impl
