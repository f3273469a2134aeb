// NUMERIC_STD: the package object, its local utilities, the conversions TO_INTEGER, TO_UNSIGNED and
// TO_SIGNED, and RESIZE.
#include "ieee/numeric_std.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "ieee/numeric_std_internal.h"

using namespace numeric_std_internal;

// Null until assigned; the constructor below reads the std_logic_1164 global in the same way and
// throws when that is null.
Ieee_numeric_std* IeeeNumeric_std = nullptr;

namespace {

constexpr char kCopyrightNotice[] = "UNSIGNED and SIGNED arithmetic on vectors";
// The length must match noticeBounds (1 to 41) in the constructor, or the constant would not fit
// its subtype.
static_assert(sizeof kCopyrightNotice - 1 == 41, "the notice is a STRING (1 to 41)");

// TRUE when either side is '-', or both sides are '0' or 'L', or both are '1' or 'H'.
constexpr std::array<char, 81> makeMatchTable() {
  // The table covers the nine std_ulogic positions; row l, column r is entry l * 9 + r.
  std::array<char, 81> table{};
  auto low = [](int v) { return v == s0 || v == sL; };
  auto high = [](int v) { return v == s1 || v == sH; };
  for (int l = 0; l < 9; ++l)
    for (int r = 0; r < 9; ++r)
      table[l * 9 + r] = (l == sD || r == sD || (low(l) && low(r)) || (high(l) && high(r))) ? kTrue : kFalse;
  return table;
}
constexpr std::array<char, 81> kMatchTable = makeMatchTable();

constexpr std::string_view kToIntegerNull = "NUMERIC_STD.TO_INTEGER: null detected, returning 0";
constexpr std::string_view kToIntegerMeta = "NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0";
constexpr std::string_view kToUnsignedTruncated = "NUMERIC_STD.TO_UNSIGNED: vector truncated";
constexpr std::string_view kToSignedTruncated = "NUMERIC_STD.TO_SIGNED: vector truncated";

}  // namespace

Ieee_numeric_std::Ieee_numeric_std(const VelkString& name)
    : Velk__s6(false, name, "NUMERIC_STD", nullptr, nullptr, 2, 308) {
  // Every member starts in its engine default state and is rebuilt here, in member order; a failure
  // leaves each member destructible, and unwinding destroys them in reverse order, then the base.
  if (!IeeeStd_logic_1164) throw VelkError(VelkString("NUMERIC_STD needs the std_logic_1164 package object"));
  const VelkEnumType* stdLogic = &IeeeStd_logic_1164->std_logic;
  const VelkEnumType* stdUlogic = VelkStdLogic::Std_ulogic;
  const VelkConstraints noticeBounds(1, 41, Velk::To);
  // (0 downto 1) is a null range: nau and nas hold no elements.
  const VelkConstraints nullBounds(0, 1, Velk::Downto);

  velkRebuildInPlace(copyrightnotice, "copyrightnotice", VelkStandardPkg::String, &noticeBounds, kCopyrightNotice,
                     false);
  velkRebuildInPlace(UNSIGNED, "UNSIGNED", "", stdLogic, VelkStandardPkg::Natural);
  velkRebuildInPlace(SIGNED, "SIGNED", "", stdLogic, VelkStandardPkg::Natural);
  velkRebuildInPlace(nau, "nau", &UNSIGNED, &nullBounds, nullptr, false);
  velkRebuildInPlace(nas, "nas", &SIGNED, &nullBounds, nullptr, false);
  velkRebuildInPlace(no_warning, "no_warning", VelkStandardPkg::Boolean, VelkSA::charToMem(kFalse), false);
  velkRebuildInPlace(BOOLEAN_TABLEBase, "BOOLEAN_TABLEBase", "", VelkStandardPkg::Boolean, 2, false, stdUlogic,
                     stdUlogic);
  velkRebuildInPlace(BOOLEAN_TABLE, "BOOLEAN_TABLE", "", true, &BOOLEAN_TABLEBase, 0, 8, Velk::To, 0, 8, Velk::To);
  velkRebuildInPlace(BOOLEAN_TABLESub1, "BOOLEAN_TABLESub1", "", VelkStandardPkg::Boolean, stdUlogic);
  velkRebuildInPlace(match_table, "match_table", &BOOLEAN_TABLE, nullptr, false);
  // The 81 precomputed entries are copied into the constant; a byteLength other than 81 goes to
  // sizeNotMatching.
  VELKMEMARRAYCPY(match_table.value(), match_table.byteLength(), kMatchTable.data(),
                  static_cast<int>(kMatchTable.size()));
}

Ieee_numeric_std::~Ieee_numeric_std() = default;

// ==== Local utilities ====

int Ieee_numeric_std::FG(int LEFT, int RIGHT) { return LEFT > RIGHT ? LEFT : RIGHT; }

int Ieee_numeric_std::F10(int LEFT, int RIGHT) { return LEFT < RIGHT ? LEFT : RIGHT; }

// Counts the bits of ARG as a SIGNED, sign included: ARG = 5 gives n = 5, then nbits 2, 3, 4 as n
// falls to 2, 1, 0, so 4; ARG = -6 gives n = 5 and also 4; ARG = -1 gives n = 0 and 1.
int Ieee_numeric_std::F1h(int ARG) {
  static IntLocal V1h0("nbits", VelkStandardPkg::Natural);
  static IntLocal V1h1("n", VelkStandardPkg::Natural);
  // The locals are function-static, so they are reset at each call before use.
  V1h0.setDefault();
  V1h1.setDefault();
  V1h1.set(ARG >= 0 ? ARG : ~ARG);  // -(ARG + 1): defined for INTEGER'LOW too
  V1h0.set(1);
  while (V1h1.get() > 0) {
    V1h0.set(V1h0.get() + 1);
    V1h1.set(V1h1.get() / 2);
  }
  return V1h0.get();
}

// Counts the bits of ARG as an UNSIGNED: ARG = 5 gives nbits 2, 3 as n falls to 2, 1, so 3; ARG 0
// or 1 gives 1.
int Ieee_numeric_std::F26(int ARG) {
  static IntLocal V260("nbits", VelkStandardPkg::Natural);
  static IntLocal V261("n", VelkStandardPkg::Natural);
  V260.setDefault();
  V261.setDefault();
  V261.set(ARG);
  V260.set(1);
  while (V261.get() > 1) {
    V260.set(V260.get() + 1);
    V261.set(V261.get() / 2);
  }
  return V260.get();
}

// ==== Helpers shared by the overload families ====

char* Ieee_numeric_std::nullResult(bool isSigned, VelkConstraints* out) {
  // The constant is copied to transient memory so the result has the same storage kind as every
  // other vector result.
  const Velk__s4& constant = isSigned ? nas : nau;
  char* block = transientCopy(constant.value(), constant.byteLength());
  out->setConstraints(0, 1, Velk::Downto);
  return block;
}

char* Ieee_numeric_std::resizeAs(bool isSigned, VelkConstraints* out, const char* arg, const VelkConstraints* argb,
                                 int size) {
  return isSigned ? FcK(out, arg, argb, size) : FcT(out, arg, argb, size);
}

char* Ieee_numeric_std::to01As(bool isSigned, VelkConstraints* out, const char* arg, const VelkConstraints* argb) {
  return isSigned ? Fgb(out, arg, argb, sX) : Fg3(out, arg, argb, sX);
}

char* Ieee_numeric_std::toVectorAs(bool isSigned, VelkConstraints* out, int number, int size) {
  return isSigned ? Fdm(out, number, size) : Fdd(out, number, size);
}

// ==== Conversions ====

int Ieee_numeric_std::FcZ(const char* ARG, const VelkConstraints* ARGb) {
  static IntLocal VcZ0("arg_left", VelkStandardPkg::Integer);
  static VecLocal VcZ1("xarg", &UNSIGNED);
  static IntLocal VcZ2("result", VelkStandardPkg::Natural);
  const int length = ARGb->length();
  VcZ0.set(leftOf(length));
  VcZ1.reset(downto(length), sU);
  VcZ2.set(0);
  // A null argument warns and yields 0 before any element is read.
  if (length < 1) {
    report(kToIntegerNull, kWarning);
    return 0;
  }
  const int argLeft = VcZ0.get();
  const VelkConstraints view(argLeft, 0, Velk::Downto);
  VelkConstraints b;
  const char* x01 = Fg3(&b, ARG, &view, sX);
  VcZ1.assign(x01, b.length());
  // Only the leftmost element is tested for sX after the Fg3 pass with XMAP sX.
  if (VcZ1.leftmost() == sX) {
    report(kToIntegerMeta, kWarning);
    return 0;
  }
  // Beyond 31 bits the sum wraps modulo 2**32 without a message; it is formed unsigned.
  uint32_t result = 0;
  // Doubling and adding each bit from the left: "101" gives 1, then 2, then 5.
  for (int i = argLeft; i >= 0; --i) {
    result += result;
    if (VcZ1.bytes()[argLeft - i] == s1) result += 1;
  }
  VcZ2.set(static_cast<int>(result));
  return VcZ2.get();
}

int Ieee_numeric_std::Fd5(const char* ARG, const VelkConstraints* ARGb) {
  static VecLocal Vd50("xarg", &SIGNED);
  const int length = ARGb->length();
  Vd50.reset(downto(length), sU);
  if (length < 1) {
    report(kToIntegerNull, kWarning);
    return 0;
  }
  VelkConstraints b;
  const char* x01 = Fgb(&b, ARG, ARGb, sX);
  Vd50.assign(x01, b.length());
  if (Vd50.leftmost() == sX) {
    report(kToIntegerMeta, kWarning);
    return 0;
  }
  // A non-negative SIGNED converts as the UNSIGNED of the same bits.
  if (Vd50.leftmost() == s0) return FcZ(Vd50.bytes(), Vd50.bounds());
  // Negative: -TO_INTEGER(UNSIGNED(-(XARG + 1))) - 1, the complement, which never negates INTEGER'LOW.
  VelkConstraints b1, b2;
  const char* t1 = Add88(&b1, Vd50.bytes(), Vd50.bounds(), 1);
  const char* t2 = Subtract37(&b2, t1, &b1);
  // Example "110" (-2): plus 1 is "111", negated "001", FcZ gives 1 and ~1 is -2; "100" (-4) gives
  // 3 and ~3 = -4.
  return ~FcZ(t2, &b2);
}

char* Ieee_numeric_std::Fdd(VelkConstraints* out, int ARG, int SIZE) {
  static VecLocal Vdd0("result", &UNSIGNED);
  static IntLocal Vdd1("i_val", VelkStandardPkg::Natural);
  Vdd0.reset(downto(SIZE), sU);
  Vdd1.set(ARG);
  // A size below 1 yields nau, with no truncation warning.
  if (SIZE < 1) return nullResult(false, out);
  const int left = SIZE - 1;
  for (int i = 0; i < SIZE; ++i) {
    // Bits are produced least significant first into element i: ARG = 6, SIZE = 3 gives "110".
    setElement(Vdd0.bytes(), left, i, VelkType::Mod(Vdd1.get(), 2) != 0 ? s1 : s0);
    Vdd1.set(Vdd1.get() / 2);
  }
  // A remainder left after SIZE bits means ARG did not fit: ARG = 9, SIZE = 3 yields "001" and the
  // warning.
  if (Vdd1.get() != 0) report(kToUnsignedTruncated, kWarning);
  return returnLocal(out, Vdd0);
}

char* Ieee_numeric_std::Fdm(VelkConstraints* out, int ARG, int SIZE) {
  static VecLocal Vdm0("result", &SIGNED);
  static ByteLocal Vdm1("b_val", &IeeeStd_logic_1164->std_logic);
  static IntLocal Vdm2("i_val", VelkStandardPkg::Integer);
  Vdm0.reset(downto(SIZE), sU);
  Vdm1.set(s0);
  Vdm2.set(ARG);
  if (SIZE < 1) return nullResult(true, out);
  if (ARG < 0) {
    Vdm1.set(s1);
    // A negative ARG becomes its complement, which cannot overflow, and every bit is inverted back
    // below.
    Vdm2.set(~ARG);  // -(ARG + 1)
  }
  const int left = SIZE - 1;
  for (int i = 0; i < SIZE; ++i) {
    // ARG = -3, SIZE = 3: i_val = 2 gives bits 1, 0, 1 from the right, i.e. "101", which is -3.
    setElement(Vdm0.bytes(), left, i, VelkType::Mod(Vdm2.get(), 2) != 0 ? logicNot(Vdm1.get()) : Vdm1.get());
    Vdm2.set(Vdm2.get() / 2);
  }
  // The leftmost bit must equal the sign: ARG = 4, SIZE = 3 yields "100" and the warning, since
  // the sign '0' was lost.
  if (Vdm2.get() != 0 || Vdm1.get() != Vdm0.leftmost()) report(kToSignedTruncated, kWarning);
  return returnLocal(out, Vdm0);
}

// ==== RESIZE ====

char* Ieee_numeric_std::FcK(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int NEW_SIZE) {
  static VecLocal VcK0("result", &SIGNED);
  static IntLocal VcK1("bound", VelkStandardPkg::Integer);
  const int length = ARGb->length();
  VcK0.reset(downto(NEW_SIZE), s0);
  // bound + 1 = MIN(length, NEW_SIZE) - 1 low elements are kept behind the sign.
  VcK1.set(F10(length, VcK0.length()) - 2);
  if (NEW_SIZE < 1) return nullResult(true, out);
  // A null argument yields NEW_SIZE '0' elements.
  if (length == 0) return returnLocal(out, VcK0);
  // The sign everywhere, then the low bound + 1 elements of ARG behind it.
  VcK0.assign(transientFill(ARG[0], NEW_SIZE), NEW_SIZE);
  const int bound = VcK1.get();
  // "1011" to 6: filled "111111", bound 2, the three elements "011" copied in, giving "111011";
  // "1011" to 2: bound 0, the last '1' copied, giving "11"; for NEW_SIZE 1 bound is -1 and only
  // the sign remains.
  if (bound >= 0) {
    const bool targetOk = checkSlice(*VcK0.bounds(), bound, 0);
    const bool sourceOk = checkSlice(downto(length), bound, 0);
    if (targetOk && sourceOk)
      VELKMEMARRAYCPY(VcK0.bytes() + (NEW_SIZE - 1 - bound), bound + 1, ARG + (length - 1 - bound), bound + 1);
  }
  return returnLocal(out, VcK0);
}

char* Ieee_numeric_std::FcT(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int NEW_SIZE) {
  static IntLocal VcT0("arg_left", VelkStandardPkg::Integer);
  static VecLocal VcT1("result", &UNSIGNED);
  const int length = ARGb->length();
  VcT0.set(leftOf(length));
  VcT1.reset(downto(NEW_SIZE), s0);
  if (NEW_SIZE < 1) return nullResult(false, out);
  const int argLeft = VcT0.get();
  // argLeft is -1 only for a null argument, which leaves NEW_SIZE '0' elements.
  if (argLeft == -1) return returnLocal(out, VcT1);
  char* result = VcT1.bytes();
  if (NEW_SIZE < length) {
    // The NEW_SIZE low-order elements.
    const bool targetOk = checkSlice(*VcT1.bounds(), NEW_SIZE - 1, 0);
    const bool sourceOk = checkSlice(downto(length), NEW_SIZE - 1, 0);
    // Narrowing keeps the rightmost NEW_SIZE elements: "101" to 2 gives "01".
    if (targetOk && sourceOk) VELKMEMARRAYCPY(result, NEW_SIZE, ARG + (length - NEW_SIZE), NEW_SIZE);
  } else {
    // '0' elements in front, then ARG.
    const int fill = NEW_SIZE - length;
    // Widening pads on the left: "101" to 5 gives "00" then "101", i.e. "00101".
    if (checkSlice(*VcT1.bounds(), NEW_SIZE - 1, argLeft + 1)) VELKMEMARRAYCPY(result, fill, transientFill(s0, fill), fill);
    if (checkSlice(*VcT1.bounds(), argLeft, 0)) VELKMEMARRAYCPY(result + fill, length, ARG, length);
  }
  return returnLocal(out, VcT1);
}
