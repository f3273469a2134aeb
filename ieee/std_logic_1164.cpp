/*
 * Implements the std_logic_1164 package on the engine. The constructor builds the package's types
 * and fills its table constants, and the subprograms read those tables by std_ulogic position.
 * Every vector function follows one pattern: a function-static result local is built at the first
 * call, restarted with each call's bounds and zeroed, written element by element, and then
 * delivered as a transient copy with its bounds written into out. Two-operand operators go through
 * gateVector with a Gate record; one-operand maps go through mapVector with an element rule. Each
 * table read in this file goes through ix, so a byte outside 0..8 never indexes past a table.
 */
#include "ieee/std_logic_1164.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "velk/velkgen.h"

// Starts null, while callers such as the numeric_std operators dereference it directly. It must
// point to a constructed package before any of those calls.
Ieee_std_logic_1164* IeeeStd_logic_1164 = nullptr;

namespace {

// std_ulogic positions.
enum : char { sU = 0, sX, s0, s1, sZ, sW, sL, sH, sD };

// Rows and columns in the order U X 0 1 Z W L H -.
constexpr char kResolutionTable[81] = {
    sU, sU, sU, sU, sU, sU, sU, sU, sU,  // U
    sU, sX, sX, sX, sX, sX, sX, sX, sX,  // X
    sU, sX, s0, sX, s0, s0, s0, s0, sX,  // 0
    sU, sX, sX, s1, s1, s1, s1, s1, sX,  // 1
    sU, sX, s0, s1, sZ, sW, sL, sH, sX,  // Z
    sU, sX, s0, s1, sW, sW, sW, sW, sX,  // W
    sU, sX, s0, s1, sL, sW, sL, sW, sX,  // L
    sU, sX, s0, s1, sH, sW, sW, sH, sX,  // H
    sU, sX, sX, sX, sX, sX, sX, sX, sX,  // -
};

// Each two-operand table has row l and column r, so entry (l, r) sits at byte l * 9 + r, the index
// at2 forms. For example, 'L' and '1' read byte 6 * 9 + 3 = 57.
constexpr char kAndTable[81] = {
    sU, sU, s0, sU, sU, sU, s0, sU, sU,  // U
    sU, sX, s0, sX, sX, sX, s0, sX, sX,  // X
    s0, s0, s0, s0, s0, s0, s0, s0, s0,  // 0
    sU, sX, s0, s1, sX, sX, s0, s1, sX,  // 1
    sU, sX, s0, sX, sX, sX, s0, sX, sX,  // Z
    sU, sX, s0, sX, sX, sX, s0, sX, sX,  // W
    s0, s0, s0, s0, s0, s0, s0, s0, s0,  // L
    sU, sX, s0, s1, sX, sX, s0, s1, sX,  // H
    sU, sX, s0, sX, sX, sX, s0, sX, sX,  // -
};

constexpr char kOrTable[81] = {
    sU, sU, sU, s1, sU, sU, sU, s1, sU,  // U
    sU, sX, sX, s1, sX, sX, sX, s1, sX,  // X
    sU, sX, s0, s1, sX, sX, s0, s1, sX,  // 0
    s1, s1, s1, s1, s1, s1, s1, s1, s1,  // 1
    sU, sX, sX, s1, sX, sX, sX, s1, sX,  // Z
    sU, sX, sX, s1, sX, sX, sX, s1, sX,  // W
    sU, sX, s0, s1, sX, sX, s0, s1, sX,  // L
    s1, s1, s1, s1, s1, s1, s1, s1, s1,  // H
    sU, sX, sX, s1, sX, sX, sX, s1, sX,  // -
};

constexpr char kXorTable[81] = {
    sU, sU, sU, sU, sU, sU, sU, sU, sU,  // U
    sU, sX, sX, sX, sX, sX, sX, sX, sX,  // X
    sU, sX, s0, s1, sX, sX, s0, s1, sX,  // 0
    sU, sX, s1, s0, sX, sX, s1, s0, sX,  // 1
    sU, sX, sX, sX, sX, sX, sX, sX, sX,  // Z
    sU, sX, sX, sX, sX, sX, sX, sX, sX,  // W
    sU, sX, s0, s1, sX, sX, s0, s1, sX,  // L
    sU, sX, s1, s0, sX, sX, s1, s0, sX,  // H
    sU, sX, sX, sX, sX, sX, sX, sX, sX,  // -
};

//                                U   X   0   1   Z   W   L   H   -
constexpr char kNotTable[9] = {sU, sX, s1, s0, sX, sX, s1, s0, sX};
// The X01, X01Z and UX01 strength strippers are indexed by the operand's position. They are stored
// into the cvt_to_* constants, whose element types are the X01, X01Z and UX01 subtypes.
constexpr char kCvtToX01[9] = {sX, sX, s0, s1, sX, sX, s0, s1, sX};
constexpr char kCvtToX01Z[9] = {sX, sX, s0, s1, sZ, sX, s0, s1, sX};
constexpr char kCvtToUX01[9] = {sU, sX, s0, s1, sX, sX, s0, s1, sX};

// Writes a table constant's value bytes (never more than the constant holds).
template <size_t N>
void writeTable(Velk__s4& constant, const char (&bytes)[N]) {
  // A constant with a non-positive byte length receives nothing. If the constant holds fewer bytes
  // than the table, the table's tail is dropped; if it holds more, its extra bytes keep their
  // engine default.
  size_t length = constant.byteLength() > 0 ? static_cast<size_t>(constant.byteLength()) : 0;
  std::memcpy(constant.value(), bytes, std::min(length, N));
}

}  // namespace

// The base is given this package's name, and std_ulogic is built in the initialiser list from its
// nine literals, because every later rebuild takes VelkStdLogic::Std_ulogic or a member built
// before it.
Ieee_std_logic_1164::Ieee_std_logic_1164(const VelkString& name)
    : Velk__s6(false, name, "std_logic_1164", nullptr, nullptr, 2, 143),
      std_ulogic("std_ulogic", "", "'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'") {
  // Every other member starts in its engine default state and is rebuilt here, in member order.
  // A failure leaves each member in a destructible state; unwinding then destroys the members in
  // reverse order and the base.
  const VelkEnumType* stdUlogic = VelkStdLogic::Std_ulogic;
  // NATURAL is the index type of both unconstrained vector types built below.
  const VelkDiscreteType* natural = VelkStandardPkg::Natural;

  // std_logic (the next line) names std_ulogic_vector and takes the resolution function Fx with
  // this package. The vector type therefore has to be rebuilt first, and Fx reads
  // resolution_table, which is filled further down.
  velkRebuildInPlace(std_ulogic_vector, "std_ulogic_vector", "", stdUlogic, natural);
  velkRebuildInPlace(std_logic, "std_logic", "", 0, 8, Velk::To, stdUlogic, &std_ulogic_vector,
                     &Ieee_std_logic_1164::Fx, this);
  velkRebuildInPlace(std_logic_vector, "std_logic_vector", "", &std_logic, natural);
  // The subtype ranges are std_ulogic positions: X01 is 1 to 3 ('X' to '1'), X01Z is 1 to 4, UX01
  // is 0 to 3 and UX01Z is 0 to 4.
  velkRebuildInPlace(X01, "X01", "", 1, 3, Velk::To, stdUlogic);
  velkRebuildInPlace(X01Z, "X01Z", "", 1, 4, Velk::To, stdUlogic);
  velkRebuildInPlace(UX01, "UX01", "", 0, 3, Velk::To, stdUlogic);
  velkRebuildInPlace(UX01Z, "UX01Z", "", 0, 4, Velk::To, stdUlogic);

  // The base type comes before its constrained form, and stdlogic_table comes before the constants
  // typed by it. Moving a rebuild after a member that takes its address would hand that member an
  // unbuilt type.
  velkRebuildInPlace(stdlogic_1dBase, "stdlogic_1dBase", "", stdUlogic, stdUlogic);
  velkRebuildInPlace(stdlogic_1d, "stdlogic_1d", "", &stdlogic_1dBase, 0, 8, Velk::To);
  velkRebuildInPlace(stdlogic_tableBase, "stdlogic_tableBase", "", stdUlogic, 2, false, stdUlogic, stdUlogic);
  velkRebuildInPlace(stdlogic_table, "stdlogic_table", "", true, &stdlogic_tableBase, 0, 8, Velk::To, 0, 8, Velk::To);
  velkRebuildInPlace(stdlogic_tableSub1, "stdlogic_tableSub1", "", stdUlogic, stdUlogic);
  // Each table constant is filled straight after it is rebuilt, because the rebuild gives it
  // storage sized by its type, and writeTable copies only as many bytes as that storage holds.
  velkRebuildInPlace(resolution_table, "resolution_table", &stdlogic_table, nullptr, false);
  writeTable(resolution_table, kResolutionTable);
  velkRebuildInPlace(and_table, "and_table", &stdlogic_table, nullptr, false);
  writeTable(and_table, kAndTable);
  velkRebuildInPlace(or_table, "or_table", &stdlogic_table, nullptr, false);
  writeTable(or_table, kOrTable);
  velkRebuildInPlace(xor_table, "xor_table", &stdlogic_table, nullptr, false);
  writeTable(xor_table, kXorTable);
  velkRebuildInPlace(not_table, "not_table", &stdlogic_1d, nullptr, false);
  writeTable(not_table, kNotTable);

  // The conversion tables have X01, X01Z or UX01 elements and are indexed by the nine std_ulogic
  // positions (0 to 8).
  velkRebuildInPlace(logic_x01_tableBase, "logic_x01_tableBase", "", &X01, stdUlogic);
  velkRebuildInPlace(logic_x01_table, "logic_x01_table", "", &logic_x01_tableBase, 0, 8, Velk::To);
  velkRebuildInPlace(logic_x01z_tableBase, "logic_x01z_tableBase", "", &X01Z, stdUlogic);
  velkRebuildInPlace(logic_x01z_table, "logic_x01z_table", "", &logic_x01z_tableBase, 0, 8, Velk::To);
  velkRebuildInPlace(logic_ux01_tableBase, "logic_ux01_tableBase", "", &UX01, stdUlogic);
  velkRebuildInPlace(logic_ux01_table, "logic_ux01_table", "", &logic_ux01_tableBase, 0, 8, Velk::To);
  velkRebuildInPlace(cvt_to_x01, "cvt_to_x01", &logic_x01_table, nullptr, false);
  writeTable(cvt_to_x01, kCvtToX01);
  velkRebuildInPlace(cvt_to_x01z, "cvt_to_x01z", &logic_x01z_table, nullptr, false);
  writeTable(cvt_to_x01z, kCvtToX01Z);
  velkRebuildInPlace(cvt_to_ux01, "cvt_to_ux01", &logic_ux01_table, nullptr, false);
  writeTable(cvt_to_ux01, kCvtToUX01);
}

Ieee_std_logic_1164::~Ieee_std_logic_1164() = default;

// ==== Subprograms ====

namespace {

// Table index of a std_ulogic byte. Only 0..8 are std_ulogic values; any other byte reads as 'X',
// the unknown value, so that a look-up never leaves its 9 or 81 entries.
inline unsigned ix(char v) {
  // For example, 'H' (7) stays 7, while a byte of 12 or a negative char, which becomes 128 or more
  // as unsigned char, reads as position 1.
  const unsigned position = static_cast<unsigned char>(v);
  return position <= 8 ? position : static_cast<unsigned>(sX);
}
// Both readers return the entry as an unsigned byte, so a table entry is never sign-extended into
// a negative int.
inline int at1(const Velk__s4& table, char v) { return static_cast<unsigned char>(table.value()[ix(v)]); }
inline int at2(const Velk__s4& table, char l, char r) {
  return static_cast<unsigned char>(table.value()[ix(l) * 9 + ix(r)]);
}

// Element count of an operand (a bounds record never holds a negative count; read it as 0 if one does).
inline int lengthOf(const VelkConstraints* b) { return std::max(b->length(), 0); }

// Result bounds of the two alias shapes: (1 to length) and (length - 1 downto 0).
VelkConstraints ascending(int length) { return VelkConstraints(1, length, Velk::To); }
// For a length of 0 this gives (-1 downto 0), a null range, just as ascending(0) gives the null
// range (1 to 0).
VelkConstraints descending(int length) { return VelkConstraints(length - 1, 0, Velk::Downto); }

// The function-static "result" local of a vector function: built at its first call with that call's
// bounds and no initial value, kept to the end of the program.
Velk__s4 resultLocal(const VelkType* type, const VelkConstraints& bounds) {
  // The bounds are copied into the local only at construction. Each call then replaces them
  // through restart, so the first call's length does not fix later results.
  return Velk__s4("result", type, &bounds, nullptr, true);
}

// Start of a call: the local takes the call's bounds and every byte becomes 0 ('U', or BIT '0').
char* restart(Velk__s4& result, const VelkConstraints& bounds) {
  // The reset must come before the memset, because resetConstr resizes the storage to the new
  // bounds and the byte length read next is that of the new bounds.
  result.resetConstr(bounds.left, bounds.right, bounds.direction);
  if (result.byteLength() > 0) std::memset(result.value(), 0, static_cast<size_t>(result.byteLength()));
  return result.value();
}

// End of a call: the caller gets a copy of the local's bytes in transient memory, and its bounds.
char* deliver(const Velk__s4& result, VelkConstraints* out, const VelkConstraints& bounds) {
  // A null result gives a zero-byte transient block. The bounds passed in are written to out as
  // they are, even when they are null.
  const int n = result.byteLength();
  char* copy = VelkMemPool::getTransientMemory(n);
  if (n > 0) std::memcpy(copy, result.value(), static_cast<size_t>(n));
  out->setConstraints(bounds.left, bounds.right, bounds.direction);
  return copy;
}

// A two-operand logical operator: its table, whether the entry then goes through not_table, and the
// FAILURE text for operands of unequal length.
struct Gate {
  // This is a pointer to a member, so the one constexpr Gate works for whichever package object
  // gate is given.
  const Velk__s4 Ieee_std_logic_1164::*table;
  bool inverted;
  std::string_view mismatch;
};

constexpr Gate kAnd{&Ieee_std_logic_1164::and_table, false,
                    "arguments of overloaded 'and' operator are not of the same length"};
constexpr Gate kNand{&Ieee_std_logic_1164::and_table, true,
                     "arguments of overloaded 'nand' operator are not of the same length"};
constexpr Gate kOr{&Ieee_std_logic_1164::or_table, false,
                   "arguments of overloaded 'or' operator are not of the same length"};
constexpr Gate kNor{&Ieee_std_logic_1164::or_table, true,
                    "arguments of overloaded 'nor' operator are not of the same length"};
constexpr Gate kXor{&Ieee_std_logic_1164::xor_table, false,
                    "arguments of overloaded 'xor' operator are not of the same length"};
constexpr Gate kXnor{&Ieee_std_logic_1164::xor_table, true,
                     "arguments of overloaded 'xnor' operator are not of the same length"};
// The report passes these sizes as lengths, so the assertion pins each text to its byte count; a
// change to any text needs its new length here.
static_assert(kAnd.mismatch.size() == 65 && kNand.mismatch.size() == 66 && kOr.mismatch.size() == 64 &&
              kNor.mismatch.size() == 65 && kXor.mismatch.size() == 65 && kXnor.mismatch.size() == 66);

int gate(const Ieee_std_logic_1164& pkg, const Gate& g, char l, char r) {
  const int v = at2(pkg.*g.table, l, r);
  // The inverted operators apply not_table to the plain entry. For example, nand of '1' and 'H'
  // reads and_table (3, 7), which is '1', and not_table then turns it into '0'.
  return g.inverted ? at1(pkg.not_table, static_cast<char>(v)) : v;
}

// The two-operand vector operators: operands read by position, result (1 to l'LENGTH). Unequal
// lengths are reported (FAILURE) and the result stays all 'U'.
char* gateVector(const Ieee_std_logic_1164& pkg, const Gate& g, Velk__s4& result, VelkConstraints* out,
                 const char* l, const VelkConstraints* lb, const char* r, const VelkConstraints* rb) {
  // The result length is that of l alone. When the lengths differ, the function returns l'LENGTH
  // elements, all 'U' from the zeroing in restart.
  const int n = lengthOf(lb);
  const int m = lengthOf(rb);
  const VelkConstraints bounds = ascending(n);
  char* bytes = restart(result, bounds);
  if (n != m) {
    // Severity 3 is above the error level 2 that numeric_std uses. Whatever the report does next,
    // no element is computed, and the function still reaches deliver if control returns.
    globalKernel->report(g.mismatch.data(), static_cast<int>(g.mismatch.size()), 3);
  } else {
    for (int k = 0; k < n; ++k) {  // element k + 1 of the (1 to n) aliases
      // With n equal to m this index check always passes; the loop reads l and r strictly by
      // position, whatever their own bounds are.
      if (!VelkBaseArrayType::checkRangeOfIndexOp(1, m, Velk::To, k + 1)) continue;
      bytes[k] = static_cast<char>(gate(pkg, g, l[k], r[k]));
    }
  }
  return deliver(result, out, bounds);
}

enum class Shape { Descending, Ascending };

// The one-operand vector functions: byte k of the result comes from byte k of the operand through
// rule, which gives the new byte, or -1 to leave the element 0. The descending shape checks each
// index i of its alias (n - 1 downto 0), element i being byte n - 1 - i.
template <class Rule>
char* mapVector(Velk__s4& result, VelkConstraints* out, const char* s, const VelkConstraints* sb, Shape shape,
                Rule rule) {
  const int n = lengthOf(sb);
  const VelkConstraints bounds = shape == Shape::Descending ? descending(n) : ascending(n);
  char* bytes = restart(result, bounds);
  for (int k = 0; k < n; ++k) {
    // The index n - 1 - k lies in (n - 1 downto 0) for every k below n, so the check passes for
    // every byte. The ascending shape makes no per-element check.
    if (shape == Shape::Descending && !VelkBaseArrayType::checkRangeOfIndexOp(n - 1, 0, Velk::Downto, n - 1 - k))
      continue;
    const int v = rule(s[k]);
    // A rule result of -1 leaves the byte at 0, which is 'U' in a std_ulogic result. For example,
    // fromBit on a stray byte 5 leaves that element 'U'.
    if (v >= 0) bytes[k] = static_cast<char>(v);
  }
  return deliver(result, out, bounds);
}

// Element rules.
int fromBit(char b) { return b == 0 ? s0 : b == 1 ? s1 : -1; }  // BIT 0 '0', BIT 1 '1', else none
// xmap is returned as its unsigned byte unchanged, so the caller's choice of BIT '0' or '1' lands
// in the element as given.
int toBit(char v, char xmap) {  // '0' 'L' give 0, '1' 'H' give 1, every other value xmap
  switch (static_cast<unsigned char>(v)) {
    case s0:
    case sL:
      return 0;
    case s1:
    case sH:
      return 1;
    default:
      return static_cast<unsigned char>(xmap);
  }
}
int copyOf(char v) { return static_cast<unsigned char>(v); }
auto through(const Velk__s4& table) {
  // The lambda holds a reference to the table member, which lives as long as the package object.
  return [&table](char v) { return at1(table, v); };
}
auto toBitWith(char xmap) {
  return [xmap](char v) { return toBit(v, xmap); };
}

// The scalar conversions from BIT: a byte other than 0 or 1 runs off the end of the VHDL function.
int scalarFromBit(char b, const char* missingReturn) {
  // BIT bytes 0 and 1 map to positions 2 and 3. Any other byte raises the engine's missing-return
  // error, and 'U' is returned if control comes back.
  const int v = fromBit(b);
  if (v >= 0) return v;
  globalKernel->error(missingReturn, "", "", "");
  return sU;
}
constexpr const char* kToStdULogicNoReturn = "Function To_StdULogic ended without a Return statement";
constexpr const char* kToX01NoReturn = "Function To_X01 ended without a Return statement";
constexpr const char* kToX01ZNoReturn = "Function To_X01Z ended without a Return statement";
constexpr const char* kToUX01NoReturn = "Function To_UX01 ended without a Return statement";

bool isMetaValue(char v) {
  // Going through ix, an out-of-range byte counts as 'X' and is therefore a metavalue. Only '0',
  // '1', 'L' and 'H' are not metavalues.
  switch (ix(v)) {
    case s0:
    case s1:
    case sL:
    case sH:
      return false;
    default:
      return true;
  }
}

int isXVector(const char* s, const VelkConstraints* sb) {
  const int n = lengthOf(sb);
  for (int k = 0; k < n; ++k) {
    // The scan stops at the first metavalue. A null vector has no elements and gives 0.
    if (isMetaValue(s[k])) return 1;
  }
  return 0;
}

// rising_edge / falling_edge: 'EVENT of the element, then its value, then its 'LAST_VALUE, both at
// the element's byte offset and both seen through To_X01; each step short-circuits.
int edge(Ieee_std_logic_1164& pkg, Velk__s1* s, int element, int offset, int after, int before) {
  // Each step returns 0 as soon as it fails, so the current and last values are read only for an
  // element with an event.
  if (!s->__f2(element)) return 0;
  // An offset outside the signal's bytes gives 0 without either value being read.
  if (offset < 0 || offset >= s->byteSize()) return 0;
  // The comparison is made after To_X01, so strength does not count. For example, a value of 'H'
  // with a last value of 'L' reads as '1' over '0', which is a rising edge.
  if (pkg.F4T(s->value()[offset]) != after) return 0;
  return pkg.F4T(s->__f3()[offset]) == before ? 1 : 0;
}

}  // namespace

// ---- Resolution ----

int Ieee_std_logic_1164::Fx(const char* s, const VelkConstraints* b) {
  // This is one byte of std_ulogic, and the loop uses it as the accumulator; it is set to 'Z' at
  // each call.
  static Velk__s4 Vp0("result", VelkStdLogic::Std_ulogic, nullptr, true);
  char* result = Vp0.value();
  // 'Z' is the start value because row Z of the table gives back the other operand. For the
  // drivers '0' and 'H', the accumulator goes from 'Z' to '0' and then stays '0'. With no drivers
  // the loop does not run, and 'Z' is returned.
  result[0] = sZ;
  const int length = lengthOf(b);
  // A single driver is the resolved value (a byte that is no std_ulogic value counts as 'X').
  if (length == 1) return static_cast<int>(ix(s[0]));
  // Element i (s'LEFT to s'RIGHT by the direction) lies at byte (i - s'LEFT) * direction, so the
  // drivers are the bytes 0 to length - 1 in order.
  for (int k = 0; k < length; ++k) result[0] = static_cast<char>(at2(resolution_table, result[0], s[k]));
  // The result is the unsigned byte, so a table entry is never returned negative.
  return static_cast<unsigned char>(result[0]);
}

// ---- Logical operators on std_ulogic ----

int Ieee_std_logic_1164::F10(char l, char r) { return gate(*this, kAnd, l, r); }
// Each scalar operator is one gate look-up. The inverted ones apply not_table to the and, or or
// xor entry.
int Ieee_std_logic_1164::F18(char l, char r) { return gate(*this, kNand, l, r); }
int Ieee_std_logic_1164::F1g(char l, char r) { return gate(*this, kOr, l, r); }
int Ieee_std_logic_1164::F1q(char l, char r) { return gate(*this, kNor, l, r); }
int Ieee_std_logic_1164::F1y(char l, char r) { return gate(*this, kXor, l, r); }
int Ieee_std_logic_1164::F1G(char l, char r) { return gate(*this, kXnor, l, r); }
// A non-std_ulogic byte reads as 'X' through ix, so not of it gives the 'X' entry.
int Ieee_std_logic_1164::F1M(char l) { return at1(not_table, l); }

// ---- Logical operators on vectors ----

char* Ieee_std_logic_1164::F1W(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r,
                               const VelkConstraints* rb) {
  // Each vector operator has its own static local, typed std_logic_vector here and
  // std_ulogic_vector in its twin. The bounds passed at construction come from the first call
  // only.
  static Velk__s4 Vp1 = resultLocal(&std_logic_vector, ascending(lengthOf(lb)));
  return gateVector(*this, kAnd, Vp1, out, l, lb, r, rb);
}
char* Ieee_std_logic_1164::F24(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r,
                               const VelkConstraints* rb) {
  static Velk__s4 Vp2 = resultLocal(&std_ulogic_vector, ascending(lengthOf(lb)));
  return gateVector(*this, kAnd, Vp2, out, l, lb, r, rb);
}
char* Ieee_std_logic_1164::F2c(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r,
                               const VelkConstraints* rb) {
  static Velk__s4 Vp3 = resultLocal(&std_logic_vector, ascending(lengthOf(lb)));
  return gateVector(*this, kNand, Vp3, out, l, lb, r, rb);
}
char* Ieee_std_logic_1164::F2k(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r,
                               const VelkConstraints* rb) {
  static Velk__s4 Vp4 = resultLocal(&std_ulogic_vector, ascending(lengthOf(lb)));
  return gateVector(*this, kNand, Vp4, out, l, lb, r, rb);
}
char* Ieee_std_logic_1164::F2u(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r,
                               const VelkConstraints* rb) {
  static Velk__s4 Vp5 = resultLocal(&std_logic_vector, ascending(lengthOf(lb)));
  return gateVector(*this, kOr, Vp5, out, l, lb, r, rb);
}
char* Ieee_std_logic_1164::F2C(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r,
                               const VelkConstraints* rb) {
  static Velk__s4 Vp6 = resultLocal(&std_ulogic_vector, ascending(lengthOf(lb)));
  return gateVector(*this, kOr, Vp6, out, l, lb, r, rb);
}
char* Ieee_std_logic_1164::F2K(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r,
                               const VelkConstraints* rb) {
  static Velk__s4 Vp7 = resultLocal(&std_logic_vector, ascending(lengthOf(lb)));
  return gateVector(*this, kNor, Vp7, out, l, lb, r, rb);
}
char* Ieee_std_logic_1164::F2T(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r,
                               const VelkConstraints* rb) {
  static Velk__s4 Vp8 = resultLocal(&std_ulogic_vector, ascending(lengthOf(lb)));
  return gateVector(*this, kNor, Vp8, out, l, lb, r, rb);
}
char* Ieee_std_logic_1164::F31(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r,
                               const VelkConstraints* rb) {
  static Velk__s4 Vp9 = resultLocal(&std_logic_vector, ascending(lengthOf(lb)));
  return gateVector(*this, kXor, Vp9, out, l, lb, r, rb);
}
char* Ieee_std_logic_1164::F39(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r,
                               const VelkConstraints* rb) {
  static Velk__s4 Vpa = resultLocal(&std_ulogic_vector, ascending(lengthOf(lb)));
  return gateVector(*this, kXor, Vpa, out, l, lb, r, rb);
}
char* Ieee_std_logic_1164::F3h(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r,
                               const VelkConstraints* rb) {
  static Velk__s4 Vpb = resultLocal(&std_logic_vector, ascending(lengthOf(lb)));
  return gateVector(*this, kXnor, Vpb, out, l, lb, r, rb);
}
char* Ieee_std_logic_1164::F3r(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r,
                               const VelkConstraints* rb) {
  static Velk__s4 Vpc = resultLocal(&std_ulogic_vector, ascending(lengthOf(lb)));
  return gateVector(*this, kXnor, Vpc, out, l, lb, r, rb);
}
char* Ieee_std_logic_1164::F3x(VelkConstraints* out, const char* l, const VelkConstraints* lb) {
  static Velk__s4 Vpd = resultLocal(&std_logic_vector, ascending(lengthOf(lb)));
  // The not operators use the ascending shape, so the result is (1 to l'LENGTH) and its bytes are
  // those of l in order, each mapped through not_table.
  return mapVector(Vpd, out, l, lb, Shape::Ascending, through(not_table));
}
char* Ieee_std_logic_1164::F3D(VelkConstraints* out, const char* l, const VelkConstraints* lb) {
  static Velk__s4 Vpe = resultLocal(&std_ulogic_vector, ascending(lengthOf(lb)));
  return mapVector(Vpe, out, l, lb, Shape::Ascending, through(not_table));
}

// ---- Conversions to and between BIT and std_ulogic types ----

int Ieee_std_logic_1164::F3M(char s, char xmap) { return toBit(s, xmap); }
char* Ieee_std_logic_1164::F3V(VelkConstraints* out, const char* s, const VelkConstraints* sb, char xmap) {
  // In a BIT_VECTOR result, zeroing gives BIT '0', and every element is then overwritten by
  // toBit's 0, 1 or xmap.
  static Velk__s4 Vpf = resultLocal(VelkStandardPkg::Bit_vector, descending(lengthOf(sb)));
  return mapVector(Vpf, out, s, sb, Shape::Descending, toBitWith(xmap));
}
char* Ieee_std_logic_1164::F43(VelkConstraints* out, const char* s, const VelkConstraints* sb, char xmap) {
  static Velk__s4 Vpg = resultLocal(VelkStandardPkg::Bit_vector, descending(lengthOf(sb)));
  return mapVector(Vpg, out, s, sb, Shape::Descending, toBitWith(xmap));
}
int Ieee_std_logic_1164::F49(char b) { return scalarFromBit(b, kToStdULogicNoReturn); }
char* Ieee_std_logic_1164::F4g(VelkConstraints* out, const char* b, const VelkConstraints* bb) {
  static Velk__s4 Vph = resultLocal(&std_logic_vector, descending(lengthOf(bb)));
  // This function and the F4u conversion below map a BIT byte other than 0 or 1 to no element,
  // leaving 'U' in the result rather than raising an error, unlike the scalar F49.
  return mapVector(Vph, out, b, bb, Shape::Descending, fromBit);
}
char* Ieee_std_logic_1164::F4n(VelkConstraints* out, const char* s, const VelkConstraints* sb) {
  static Velk__s4 Vpi = resultLocal(&std_logic_vector, descending(lengthOf(sb)));
  // The copy keeps every byte, whatever its value, and gives the result the descending bounds (n -
  // 1 downto 0).
  return mapVector(Vpi, out, s, sb, Shape::Descending, copyOf);
}
char* Ieee_std_logic_1164::F4u(VelkConstraints* out, const char* b, const VelkConstraints* bb) {
  static Velk__s4 Vpj = resultLocal(&std_ulogic_vector, descending(lengthOf(bb)));
  return mapVector(Vpj, out, b, bb, Shape::Descending, fromBit);
}
char* Ieee_std_logic_1164::F4A(VelkConstraints* out, const char* s, const VelkConstraints* sb) {
  static Velk__s4 Vpk = resultLocal(&std_ulogic_vector, descending(lengthOf(sb)));
  return mapVector(Vpk, out, s, sb, Shape::Descending, copyOf);
}

// ---- To_X01 ----

char* Ieee_std_logic_1164::F4G(VelkConstraints* out, const char* s, const VelkConstraints* sb) {
  static Velk__s4 Vpl = resultLocal(&std_logic_vector, ascending(lengthOf(sb)));
  return mapVector(Vpl, out, s, sb, Shape::Ascending, through(cvt_to_x01));
}
char* Ieee_std_logic_1164::F4M(VelkConstraints* out, const char* s, const VelkConstraints* sb) {
  static Velk__s4 Vpm = resultLocal(&std_ulogic_vector, ascending(lengthOf(sb)));
  return mapVector(Vpm, out, s, sb, Shape::Ascending, through(cvt_to_x01));
}
// For example, 'L' gives '0', 'H' gives '1', and 'Z', 'W', 'U' and '-' give 'X'.
int Ieee_std_logic_1164::F4T(char s) { return at1(cvt_to_x01, s); }
char* Ieee_std_logic_1164::F4Z(VelkConstraints* out, const char* b, const VelkConstraints* bb) {
  static Velk__s4 Vpn = resultLocal(&std_logic_vector, ascending(lengthOf(bb)));
  // The BIT-to-X01 forms need no table, since BIT 0 and 1 are already '0' and '1'.
  return mapVector(Vpn, out, b, bb, Shape::Ascending, fromBit);
}
char* Ieee_std_logic_1164::F55(VelkConstraints* out, const char* b, const VelkConstraints* bb) {
  static Velk__s4 Vpo = resultLocal(&std_ulogic_vector, ascending(lengthOf(bb)));
  return mapVector(Vpo, out, b, bb, Shape::Ascending, fromBit);
}
int Ieee_std_logic_1164::F5b(char b) { return scalarFromBit(b, kToX01NoReturn); }

// ---- To_X01Z ----

char* Ieee_std_logic_1164::F5h(VelkConstraints* out, const char* s, const VelkConstraints* sb) {
  static Velk__s4 Vpp = resultLocal(&std_logic_vector, ascending(lengthOf(sb)));
  return mapVector(Vpp, out, s, sb, Shape::Ascending, through(cvt_to_x01z));
}
char* Ieee_std_logic_1164::F5p(VelkConstraints* out, const char* s, const VelkConstraints* sb) {
  static Velk__s4 Vpq = resultLocal(&std_ulogic_vector, ascending(lengthOf(sb)));
  return mapVector(Vpq, out, s, sb, Shape::Ascending, through(cvt_to_x01z));
}
// The only difference from To_X01 is that 'Z' is kept.
int Ieee_std_logic_1164::F5v(char s) { return at1(cvt_to_x01z, s); }
char* Ieee_std_logic_1164::F5B(VelkConstraints* out, const char* b, const VelkConstraints* bb) {
  static Velk__s4 Vpr = resultLocal(&std_logic_vector, ascending(lengthOf(bb)));
  return mapVector(Vpr, out, b, bb, Shape::Ascending, fromBit);
}
char* Ieee_std_logic_1164::F5H(VelkConstraints* out, const char* b, const VelkConstraints* bb) {
  static Velk__s4 Vps = resultLocal(&std_ulogic_vector, ascending(lengthOf(bb)));
  return mapVector(Vps, out, b, bb, Shape::Ascending, fromBit);
}
int Ieee_std_logic_1164::F5N(char b) { return scalarFromBit(b, kToX01ZNoReturn); }

// ---- To_UX01 ----

char* Ieee_std_logic_1164::F5U(VelkConstraints* out, const char* s, const VelkConstraints* sb) {
  static Velk__s4 Vpt = resultLocal(&std_logic_vector, ascending(lengthOf(sb)));
  return mapVector(Vpt, out, s, sb, Shape::Ascending, through(cvt_to_ux01));
}
char* Ieee_std_logic_1164::F60(VelkConstraints* out, const char* s, const VelkConstraints* sb) {
  static Velk__s4 Vpu = resultLocal(&std_ulogic_vector, ascending(lengthOf(sb)));
  return mapVector(Vpu, out, s, sb, Shape::Ascending, through(cvt_to_ux01));
}
// 'U' is kept, and every other metavalue becomes 'X'.
int Ieee_std_logic_1164::F66(char s) { return at1(cvt_to_ux01, s); }
char* Ieee_std_logic_1164::F6c(VelkConstraints* out, const char* b, const VelkConstraints* bb) {
  static Velk__s4 Vpv = resultLocal(&std_logic_vector, ascending(lengthOf(bb)));
  return mapVector(Vpv, out, b, bb, Shape::Ascending, fromBit);
}
char* Ieee_std_logic_1164::F6i(VelkConstraints* out, const char* b, const VelkConstraints* bb) {
  static Velk__s4 Vpw = resultLocal(&std_ulogic_vector, ascending(lengthOf(bb)));
  return mapVector(Vpw, out, b, bb, Shape::Ascending, fromBit);
}
int Ieee_std_logic_1164::F6q(char b) { return scalarFromBit(b, kToUX01NoReturn); }

// ---- Edges and Is_X ----

int Ieee_std_logic_1164::F6w(Velk__s1* s, int element, int offset) { return edge(*this, s, element, offset, s1, s0); }
// The falling edge is the rising edge with the two values swapped: the current value must be '0'
// and the last value '1'.
int Ieee_std_logic_1164::F6C(Velk__s1* s, int element, int offset) { return edge(*this, s, element, offset, s0, s1); }
int Ieee_std_logic_1164::F6I(const char* s, const VelkConstraints* sb) { return isXVector(s, sb); }
// Both vector Is_X overloads scan by byte and ignore the operand's bounds.
int Ieee_std_logic_1164::F6P(const char* s, const VelkConstraints* sb) { return isXVector(s, sb); }
int Ieee_std_logic_1164::F6V(char s) { return isMetaValue(s) ? 1 : 0; }
