// Helpers shared by the implementation files of the VITAL_Timing package object: reading and writing
// record fields and function-static locals, literal strings with their bounds, and the LINE
// variables of the report routines.
#pragma once

#include <cstring>

#include "ieee/vital_timing.h"
#include "velk/velk.h"

namespace vital_timing_impl {

// std_ulogic positions.
enum : char { sU = 0, sX, s0, s1, sZ, sW, sL, sH, sD };

inline long long loadTime(const char* p) {
  long long v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void storeTime(char* p, long long v) { std::memcpy(p, &v, sizeof v); }

// Function-static locals: a TIME at byte 0, or a one-byte value.
inline long long timeOf(const Velk__s4& local) { return loadTime(local.value()); }
inline void setTime(Velk__s4& local, long long v) { storeTime(local.value(), v); }

inline long long now() { return *globalKernel->getSimCurrentTime(); }
inline char boolByte(bool b) { return b ? 1 : 0; }

// A literal STRING with bounds (1 to its length).
struct Literal {
  const char* text;
  VelkConstraints bounds;
  template <size_t N>
  explicit Literal(const char (&chars)[N]) : text(chars), bounds(1, static_cast<int>(N) - 1, Velk::To) {}
};

// A LINE variable of a report routine, built on the caller's stack. Its string is freed when the
// variable goes out of scope, also when an exception passes.
class LineVar {
 public:
  explicit LineVar(const char* name);
  ~LineVar() { var.deallocate(); }
  LineVar(const LineVar&) = delete;
  LineVar& operator=(const LineVar&) = delete;

  // The characters of the designated string (null and a null range when the LINE is null).
  const char* text() const;
  const VelkConstraints* bounds() const;
  int length() const { return bounds()->length(); }

  VelkAccessVar var;
};

// WRITE (RIGHT, field 0) of a STRING, a literal, a CHARACTER, an INTEGER and a TIME in ns.
void writeString(Velk__s7* process, LineVar& line, const char* bytes, const VelkConstraints* bounds);
inline void writeString(Velk__s7* process, LineVar& line, const Literal& text) {
  writeString(process, line, text.text, &text.bounds);
}
void writeChar(Velk__s7* process, LineVar& line, char c);
void writeInt(Velk__s7* process, LineVar& line, int v);
void writeTimeNs(Velk__s7* process, LineVar& line, long long t);
// Reports the text of a LINE with its exact length.
void reportLine(const LineVar& line, char severity);

// a & b [& c] of STRING values through the engine's concatenation (the result in transient memory,
// its bounds in out).
char* concatStrings(VelkConstraints* out, const char* a, const VelkConstraints* ab, const char* b,
                    const VelkConstraints* bb, const char* c = nullptr, const VelkConstraints* cb = nullptr);

// The string ';' & LF (two characters), as the report routines write it between their two lines.
char* semicolonLineFeed(VelkConstraints* out);

// Whether std_ulogic positions old -> new form an edge of the posedge or negedge table of the
// package (both positions checked against 'U' to '-' first; a failing one is reported: no edge).
bool edgeTable(const Velk__s4& table, char oldValue, char newValue);

// EdgeSymbolMatch(last, value, symbol): last and value checked against 'X' to '1', the symbol
// against '/' to '*'; a failing index is reported and gives FALSE.
bool edgeSymbolMatch(const Ieee_vital_timing& pkg, char last, char value, int symbol);

// std_logic_1164 conversions as bytes.
char toX01(char v);
char toX01Z(char v);
char notLogic(char v);

}  // namespace vital_timing_impl
