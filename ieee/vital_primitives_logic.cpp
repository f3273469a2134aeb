// VITAL_Primitives function forms: the logic gates, buffers, three-state buffers and inverters,
// multiplexers and decoders. Each computes a UX01 (or UX01Z) value with the std_logic_1164
// operators and the package's tables and returns the caller's result-map entry for it; they hold
// no time, touch no signal and report nothing of their own.
//
// Vectors are read by position: a std_logic_vectorN travels as N bytes, the highest index first;
// VitalMUX and VInterMux see their operands as (length downto 1), so the leftmost select element is
// always the most significant bit whatever the select's own bounds.
#include <cstring>
#include <initializer_list>

#include "ieee/vital_primitives.h"
#include "ieee/vital_primitives_impl.h"
#include "ieee/vital_timing.h"

using namespace vital_primitives_impl;

namespace {

// The result map's entry for v (a map of 4 entries by UX01, or 5 by UX01Z); an index outside the
// map is reported and gives 'X'.
char mapped(const char* map, char v, int last) {
  if (!VelkBaseArrayType::checkRangeOfIndexOp(0, last, Velk::To, u8(v))) return sX;
  return map[u8(v)];
}
constexpr int kUX01 = 3, kUX01Z = 4;

const char* identityMap() { return IeeeVital_timing->vitaldefaultresultmap.value(); }

// ---- Gates ----

enum class Op { And, Or, Xor };

char apply(Op op, char a, char b) {
  switch (op) {
    case Op::And: return logicAnd(a, b);
    case Op::Or: return logicOr(a, b);
    case Op::Xor: return logicXor(a, b);
  }
  return sX;
}

// The chain ((first op v1) op v2) ..., inverted by NOT for the inverting forms, then mapped.
char gate(Op op, bool inverted, char first, const char* rest, int n, const char* map) {
  char result = first;
  for (int i = 0; i < n; ++i) result = apply(op, result, rest[i]);
  return mapped(map, inverted ? logicNot(result) : result, kUX01);
}
// The vector forms fold from '1' (AND) or '0' (OR, XOR), so a null vector gives that value.
char gateVector(Op op, bool inverted, const char* data, const VelkConstraints* b, const char* map) {
  return gate(op, inverted, op == Op::And ? s1 : s0, data, b->length(), map);
}
char gateOf(Op op, bool inverted, std::initializer_list<char> inputs, const char* map) {
  return gate(op, inverted, *inputs.begin(), inputs.begin() + 1, static_cast<int>(inputs.size()) - 1, map);
}

}  // namespace

char Ieee_vital_primitives::FQ(const char* Data, const VelkConstraints* DataB, const char* ResultMap) {
  return gateVector(Op::And, false, Data, DataB, ResultMap);
}
char Ieee_vital_primitives::FY(const char* Data, const VelkConstraints* DataB, const char* ResultMap) {
  return gateVector(Op::Or, false, Data, DataB, ResultMap);
}
char Ieee_vital_primitives::F16(const char* Data, const VelkConstraints* DataB, const char* ResultMap) {
  return gateVector(Op::Xor, false, Data, DataB, ResultMap);
}
char Ieee_vital_primitives::F1e(const char* Data, const VelkConstraints* DataB, const char* ResultMap) {
  return gateVector(Op::And, true, Data, DataB, ResultMap);
}
char Ieee_vital_primitives::F1n(const char* Data, const VelkConstraints* DataB, const char* ResultMap) {
  return gateVector(Op::Or, true, Data, DataB, ResultMap);
}
char Ieee_vital_primitives::F1w(const char* Data, const VelkConstraints* DataB, const char* ResultMap) {
  return gateVector(Op::Xor, true, Data, DataB, ResultMap);
}

char Ieee_vital_primitives::F2Q(char a, char b, const char* m) { return gateOf(Op::And, false, {a, b}, m); }
char Ieee_vital_primitives::F30(char a, char b, const char* m) { return gateOf(Op::Or, false, {a, b}, m); }
char Ieee_vital_primitives::F3a(char a, char b, const char* m) { return gateOf(Op::Xor, false, {a, b}, m); }
char Ieee_vital_primitives::F3k(char a, char b, const char* m) { return gateOf(Op::And, true, {a, b}, m); }
char Ieee_vital_primitives::F3w(char a, char b, const char* m) { return gateOf(Op::Or, true, {a, b}, m); }
char Ieee_vital_primitives::F3G(char a, char b, const char* m) { return gateOf(Op::Xor, true, {a, b}, m); }
char Ieee_vital_primitives::F3T(char a, char b, char c, const char* m) { return gateOf(Op::And, false, {a, b, c}, m); }
char Ieee_vital_primitives::F45(char a, char b, char c, const char* m) { return gateOf(Op::Or, false, {a, b, c}, m); }
char Ieee_vital_primitives::F4h(char a, char b, char c, const char* m) { return gateOf(Op::Xor, false, {a, b, c}, m); }
char Ieee_vital_primitives::F4v(char a, char b, char c, const char* m) { return gateOf(Op::And, true, {a, b, c}, m); }
char Ieee_vital_primitives::F4H(char a, char b, char c, const char* m) { return gateOf(Op::Or, true, {a, b, c}, m); }
char Ieee_vital_primitives::F4U(char a, char b, char c, const char* m) { return gateOf(Op::Xor, true, {a, b, c}, m); }
char Ieee_vital_primitives::F58(char a, char b, char c, char d, const char* m) {
  return gateOf(Op::And, false, {a, b, c, d}, m);
}
char Ieee_vital_primitives::F5n(char a, char b, char c, char d, const char* m) {
  return gateOf(Op::Or, false, {a, b, c, d}, m);
}
char Ieee_vital_primitives::F5C(char a, char b, char c, char d, const char* m) {
  return gateOf(Op::Xor, false, {a, b, c, d}, m);
}
char Ieee_vital_primitives::F5R(char a, char b, char c, char d, const char* m) {
  return gateOf(Op::And, true, {a, b, c, d}, m);
}
char Ieee_vital_primitives::F65(char a, char b, char c, char d, const char* m) {
  return gateOf(Op::Or, true, {a, b, c, d}, m);
}
char Ieee_vital_primitives::F6j(char a, char b, char c, char d, const char* m) {
  return gateOf(Op::Xor, true, {a, b, c, d}, m);
}

// ==== Buffers and three-state forms ====

char Ieee_vital_primitives::Fcf(char Data, const char* ResultMap) { return mapped(ResultMap, toUX01(Data), kUX01); }
char Ieee_vital_primitives::FcK(char Data, const char* ResultMap) { return mapped(ResultMap, FGJ(Data), kUX01Z); }
char Ieee_vital_primitives::FdL(char Data, const char* ResultMap) { return mapped(ResultMap, logicNot(Data), kUX01); }
// The three-state tables: row Enable, column Data.
char Ieee_vital_primitives::Fcs(char Data, char Enable, const char* ResultMap) {
  return mapped(ResultMap, lookup2(bufif0_table, Enable, Data, sX), kUX01Z);
}
char Ieee_vital_primitives::FcC(char Data, char Enable, const char* ResultMap) {
  return mapped(ResultMap, lookup2(bufif1_table, Enable, Data, sX), kUX01Z);
}
char Ieee_vital_primitives::FdW(char Data, char Enable, const char* ResultMap) {
  return mapped(ResultMap, lookup2(invif0_table, Enable, Data, sX), kUX01Z);
}
char Ieee_vital_primitives::Fe6(char Data, char Enable, const char* ResultMap) {
  return mapped(ResultMap, lookup2(invif1_table, Enable, Data, sX), kUX01Z);
}

// ==== Multiplexers ====

char Ieee_vital_primitives::Ffa(char Data1, char Data0, char dSelect, const char* ResultMap) {
  char result;
  switch (toX01(dSelect)) {
    case s0: result = toUX01(Data0); break;
    case s1: result = toUX01(Data1); break;
    default: result = FJF(Data1, Data0); break;
  }
  return mapped(ResultMap, result, kUX01);
}

char Ieee_vital_primitives::Ffn(const char* Data, const char* dSelect, const char* ResultMap) {
  auto d = [Data](int index) { return Data[3 - index]; };  // Data(3) is byte 0
  const char high = toX01(dSelect[0]), low = toX01(dSelect[1]);
  char result;
  if (high != sX && low != sX)
    result = toUX01(d((high == s1 ? 2 : 0) + (low == s1 ? 1 : 0)));
  else if (high == s0)  // "0X"
    result = FJF(d(1), d(0));
  else if (high == s1)  // "1X"
    result = FJF(d(2), d(3));
  else if (low == s0)  // "X0"
    result = FJF(d(2), d(0));
  else if (low == s1)  // "X1"
    result = FJF(d(3), d(1));
  else {  // "XX"
    const char upper = FJF(d(3), d(2));
    result = FJF(upper, FJF(d(1), d(0)));
  }
  return mapped(ResultMap, result, kUX01);
}

char Ieee_vital_primitives::FfA(const char* Data, const char* dSelect, const char* ResultMap) {
  // Data(7 downto 4) is bytes 0 to 3, Data(3 downto 0) bytes 4 to 7; dSelect(1 downto 0) bytes 1, 2.
  char result;
  switch (toX01(dSelect[0])) {
    case s0: result = Ffn(Data + 4, dSelect + 1, identityMap()); break;
    case s1: result = Ffn(Data, dSelect + 1, identityMap()); break;
    default: {
      const char lower = Ffn(Data + 4, dSelect + 1, identityMap());
      result = FJF(lower, Ffn(Data, dSelect + 1, identityMap()));
      break;
    }
  }
  return mapped(ResultMap, result, kUX01);
}

namespace {

// Byte `position` of an operand of n bytes seen as (n downto 1); a position outside it is reported
// and reads as 'X'.
char byteAt(const char* bytes, int n, int position) {
  if (position >= 0 && position < n) return bytes[position];
  VelkBaseArrayType::checkRangeOfIndexOp(n, 1, Velk::Downto, n - position);
  return sX;
}

// VInterMux on values: the leftmost select element picks the upper half of Data ('1'), the lower
// half ('0'), or their common value ('X').
char interMux(Ieee_vital_primitives& p, const char* data, int n, const char* select, int bits) {
  if (bits <= 0) return sX;
  if (bits == 1) return p.Ffa(byteAt(data, n, n - 2), byteAt(data, n, n - 1), select[0], identityMap());
  if (bits == 2) {
    const char four[4] = {byteAt(data, n, 0), byteAt(data, n, 1), byteAt(data, n, 2), byteAt(data, n, 3)};
    return p.Ffn(four, select, identityMap());
  }
  const int low = n / 2;
  const char* lower = data + (n - low);
  switch (toX01(select[0])) {
    case s0: return interMux(p, lower, low, select + 1, bits - 1);
    case s1: return interMux(p, data, n - low, select + 1, bits - 1);
    default: {
      const char fromLower = interMux(p, lower, low, select + 1, bits - 1);
      return p.FJF(fromLower, interMux(p, data, n - low, select + 1, bits - 1));
    }
  }
}

}  // namespace

char Ieee_vital_primitives::F1Nm(const char* Data, const VelkConstraints* DataB, const char* dSelect,
                                 const VelkConstraints* dSelectB) {
  return interMux(*this, Data, DataB->length(), dSelect, dSelectB->length());
}

char Ieee_vital_primitives::FeY(const char* Data, const VelkConstraints* DataB, const char* dSelect,
                                const VelkConstraints* dSelectB, const char* ResultMap) {
  int msb;
  if (!VelkType::powChecked(2, dSelectB->length(), msb)) return mapped(ResultMap, sX, kUX01);  // reported
  // "ldat" (msb downto 1), in transient memory: Data right-aligned, missing upper elements 'X',
  // surplus leftmost ones dropped.
  const int n = DataB->length();
  char* ldat = VelkMemPool::getTransientMemory(msb);
  std::memset(ldat, sX, static_cast<size_t>(msb));
  for (int i = n < msb ? n : msb; i >= 1; --i) ldat[msb - i] = Data[n - i];
  return mapped(ResultMap, interMux(*this, ldat, msb, dSelect, dSelectB->length()), kUX01);
}

// ==== Decoders ====

namespace {

// Element k of an n-bit decoder (2 ** n - 1 first): Enable and-ed, from the most significant data
// bit down, with each bit (bit j of k is 1) or its complement. Data(j) is byte n - 1 - j.
void decodeBits(int n, const char* data, char enable, const char* map, char* out) {
  for (int k = (1 << n) - 1; k >= 0; --k) {
    char v = enable;
    for (int j = n - 1; j >= 0; --j) {
      const char bit = data[n - 1 - j];
      v = logicAnd(v, (k >> j) & 1 ? bit : logicNot(bit));
    }
    out[(1 << n) - 1 - k] = mapped(map, v, kUX01);
  }
}

}  // namespace

char* Ieee_vital_primitives::Fh0(char Data, char Enable, const char* ResultMap) {
  char* out = VelkMemPool::getTransientMemory(2);
  decodeBits(1, &Data, Enable, ResultMap, out);
  return out;
}

char* Ieee_vital_primitives::Fha(const char* Data, char Enable, const char* ResultMap) {
  char* out = VelkMemPool::getTransientMemory(4);
  decodeBits(2, Data, Enable, ResultMap, out);
  return out;
}

char* Ieee_vital_primitives::Fhk(const char* Data, char Enable, const char* ResultMap) {
  // First the data term (d2 and d1) and d0 of each element, then Enable and the term, mapped.
  char term[8];
  for (int i = 7; i >= 0; --i) {
    char v = 0;
    for (int j = 2; j >= 0; --j) {
      const char bit = (i >> j) & 1 ? Data[2 - j] : logicNot(Data[2 - j]);
      v = j == 2 ? bit : logicAnd(v, bit);
    }
    term[7 - i] = v;
  }
  char* out = VelkMemPool::getTransientMemory(8);
  for (int i = 0; i <= 7; ++i) out[7 - i] = mapped(ResultMap, logicAnd(Enable, term[7 - i]), kUX01);
  return out;
}

namespace {

// VitalDECODER of n >= 1 bits, Data seen as (n - 1 downto 0): more than three bits split on the
// leftmost one, the decoder under Enable and that bit first, then under Enable and its complement.
char* decoder(Ieee_vital_primitives& p, VelkConstraints* result, const char* data, int n, char enable,
              const char* map) {
  if (n <= 3) {
    const char* fixed = n == 1 ? p.Fh0(data[0], enable, map) : n == 2 ? p.Fha(data, enable, map) : p.Fhk(data, enable, map);
    const int count = 1 << n;
    char* out = VelkMemPool::getTransientMemory(count);
    std::memcpy(out, fixed, static_cast<size_t>(count));
    result->setConstraints(count - 1, 0, Velk::Downto);
    return out;
  }
  VelkConstraints upperB, lowerB;
  const char* upper = decoder(p, &upperB, data + 1, n - 1, logicAnd(enable, data[0]), map);
  const char* lower = decoder(p, &lowerB, data + 1, n - 1, logicAnd(enable, logicNot(data[0])), map);
  return VelkBaseArrayType::conCat(nullptr, result, &IeeeStd_logic_1164->std_logic_vector, 97, upper, &upperB, 97,
                                   lower, &lowerB, 101);
}

}  // namespace

char* Ieee_vital_primitives::FgQ(VelkConstraints* result, const char* Data, const VelkConstraints* DataB, char Enable,
                                 const char* ResultMap) {
  const int n = DataB->length();
  int outputs = 0;
  if (n > 0 && VelkType::powChecked(2, n, outputs)) return decoder(*this, result, Data, n, Enable, ResultMap);
  // No data bits (or more than the result can hold, reported by the engine): one 'X', (0 to 0).
  char* out = VelkMemPool::getTransientMemory(1);
  out[0] = sX;
  result->setConstraints(0, 0, Velk::To);
  return out;
}
