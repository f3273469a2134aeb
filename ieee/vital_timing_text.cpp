// Text output of the VITAL_Timing report routines: LINE variables written through the textio
// package's WRITE procedures (always JUSTIFIED RIGHT, FIELD 0) and string concatenation.
#include "ieee/vital_timing_impl.h"
#include "std/textio.h"

namespace vital_timing_impl {

namespace {
// The justification argument of every WRITE call. The width is always 0.
constexpr char kRight = 0;
// Passed as the unit of the TIME WRITE, so that times print in ns.
constexpr long long kNs = 1000000;
// The range 1 to 0 is empty. It stands for a null LINE and for an omitted third concatenation
// operand.
const VelkConstraints kNullRange(1, 0, Velk::To);
}  // namespace

LineVar::LineVar(const char* name) : var(name, &StdTextio->Line) {}

const char* LineVar::text() const {
  // A null LINE gives a null text and the empty range, so length() is 0.
  const VelkStringVar* s = var.all();
  return s ? s->value() : nullptr;
}

const VelkConstraints* LineVar::bounds() const {
  const VelkStringVar* s = var.all();
  return s ? s->constraints() : &kNullRange;
}

void writeString(Velk__s7* process, LineVar& line, const char* bytes, const VelkConstraints* bounds) {
  StdTextio->Write7(process, line.var, bytes, bounds, kRight, 0);
}

void writeChar(Velk__s7* process, LineVar& line, char c) { StdTextio->Write4(process, line.var, c, kRight, 0); }

void writeInt(Velk__s7* process, LineVar& line, int v) { StdTextio->Write5(process, line.var, v, kRight, 0); }

void writeTimeNs(Velk__s7* process, LineVar& line, long long t) {
  StdTextio->Write8(process, line.var, t, kRight, 0, kNs);
}

void reportLine(const LineVar& line, char severity) {
  // The length is passed explicitly, so the text needs no terminator.
  globalKernel->report(line.text(), line.length(), severity);
}

char* concatStrings(VelkConstraints* out, const char* a, const VelkConstraints* ab, const char* b,
                    const VelkConstraints* bb, const char* c, const VelkConstraints* cb) {
  // Without a third operand, c stays null with an empty range, which gives a & b.
  if (!cb) cb = &kNullRange;
  return VelkBaseArrayType::conCat(nullptr, out, VelkStandardPkg::String, 97, a, ab, 97, b, bb, 97, c, cb, 101);
}

char* semicolonLineFeed(VelkConstraints* out) {
  return VelkBaseArrayType::conCat(nullptr, out, VelkStandardPkg::String, 99, static_cast<int>(';'), 99, 10, 101);
}

}  // namespace vital_timing_impl
