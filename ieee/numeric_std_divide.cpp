// NUMERIC_STD: "/", "rem" and "mod" in their six overloads, all resting on DIVMOD, a restoring binary
// long division of two UNSIGNED values. A null operand gives nau or nas and a metavalue an all-'X'
// result, silently; a zero divisor is reported by DIVMOD, which then runs on (the quotient comes out all
// '1', the remainder is the dividend). The forms with a number warn when the result does not fit.
#include <string_view>

#include "ieee/numeric_std.h"
#include "ieee/numeric_std_internal.h"

using namespace numeric_std_internal;

// The locals of the two-vector forms. Each form uses those that its VHDL body declares: "xl" and "xr"
// all but "rem" of SIGNED; "xnum", "xdenom" and the sign flag ("qneg" or "rneg") the SIGNED forms.
struct Ieee_numeric_std::DivideLocals {
  DivideLocals(const VelkType* type, const VelkType* unsignedType, const char* flagName)
      : xl("xl", type),
        xr("xr", type),
        fquot("fquot", unsignedType),
        fremain("fremain", unsignedType),
        xnum("xnum", unsignedType),
        xdenom("xdenom", unsignedType),
        negative(flagName, VelkStandardPkg::Boolean) {}
  IntLocal l_left{"l_left", VelkStandardPkg::Integer};
  IntLocal r_left{"r_left", VelkStandardPkg::Integer};
  VecLocal xl, xr, fquot, fremain, xnum, xdenom;
  ByteLocal negative;
};

// The locals of the forms with a number: the width, the number as a vector of that width, and the
// widened result ("quot" for "/", "xrem" for "rem" and "mod").
struct Ieee_numeric_std::DivideNumberLocals {
  DivideNumberLocals(const VelkType* type, bool numberLeft, bool quotient)
      : width(numberLeft ? "l_length" : "r_length", VelkStandardPkg::Natural),
        xnumber(numberLeft ? "xl" : "xr", type),
        widened(quotient ? "quot" : "xrem", type) {}
  IntLocal width;
  VecLocal xnumber;
  VecLocal widened;
};

namespace {

constexpr std::string_view kDivideByZero = "DIV, MOD, or REM by zero";
constexpr std::string_view kInternalError = "internal error in the division algorithm";
constexpr std::string_view kQuotientTruncated = "NUMERIC_STD.\"/\": Quotient Truncated";
constexpr std::string_view kRemainderTruncated = "NUMERIC_STD.\"rem\": Remainder Truncated";
constexpr std::string_view kModulusTruncated = "NUMERIC_STD.\"mod\": Modulus Truncated";

// The one-element literal "0".
const char kZero = s0;
const VelkConstraints& zeroBounds() {
  static const VelkConstraints bounds(0, 0, Velk::To);
  return bounds;
}

}  // namespace

// ==== DIVMOD ====

void Ieee_numeric_std::F57(Velk__s7* process, const char* NUM, const VelkConstraints* NUMb, const char* XDENOM,
                           const VelkConstraints* XDENOMb, char* XQUOT, const VelkConstraints* XQUOTb, char* XREMAIN,
                           const VelkConstraints* XREMAINb) {
  (void)process;
  static VecLocal V570("temp", &UNSIGNED);
  static VecLocal V571("quot", &UNSIGNED);
  static IntLocal V572("topbit", VelkStandardPkg::Integer);
  const int numLength = NUMb->length();
  const int denomLength = XDENOMb->length();
  (void)lengthOf(numLength + 1LL);  // temp holds one element more than NUM
  V570.reset(VelkConstraints(numLength, 0, Velk::Downto), sU);
  V571.reset(downto(FG(numLength, denomLength)), sU);
  V572.setDefault();

  // temp := "0" & NUM; quot := (others => '0')
  VelkConstraints b;
  const char* joined = VelkBaseArrayType::conCat(nullptr, &b, &UNSIGNED, 97, &kZero, &zeroBounds(), 97, NUM, NUMb, 101);
  V570.assign(joined, b.length());
  V571.assign(transientFill(s0, V571.length()), V571.length());

  // The index of the divisor's most significant '1'.
  const int denomLeft = denomLength - 1;
  V572.set(-1);
  for (int j = denomLeft; j >= 0; --j) {
    if (elementAt(XDENOM, denomLeft, j) == s1) {
      V572.set(j);
      break;
    }
  }
  const int topbit = V572.get();
  if (topbit < 0) report(kDivideByZero, kError);

  char* temp = V570.bytes();
  const VelkConstraints& tempBounds = *V570.bounds();
  const int quotLeft = V571.bounds()->left;
  const VelkConstraints denomView(denomLeft, 0, Velk::Downto);
  const VelkConstraints denomSlice(topbit, 0, Velk::Downto);
  for (int j = numLength - (topbit + 1); j >= 0; --j) {
    // w := temp(topbit + j + 1 downto j); d := "0" & DENOM(topbit downto 0)
    const int high = topbit + j + 1;
    const bool windowOk = checkSlice(tempBounds, high, j);
    const VelkConstraints windowBounds(high, j, Velk::Downto);
    char* window = temp + (numLength - high);
    checkSlice(denomView, topbit, 0);
    VelkConstraints db;
    const char* d = VelkBaseArrayType::conCat(nullptr, &db, &UNSIGNED, 97, &kZero, &zeroBounds(), 97,
                                              XDENOM + (denomLeft - topbit), &denomSlice, 101);
    if (windowOk && GreaterEqual480(window, &windowBounds, d, &db)) {
      const char* difference = Subtract96(&b, window, &windowBounds, d, &db);
      VELKMEMARRAYCPY(window, windowBounds.length(), difference, b.length());
      setElement(V571.bytes(), quotLeft, j, s1);
    }
    if (elementAt(temp, numLength, high) != s0) report(kInternalError, kError);
  }

  // XQUOT := RESIZE(quot, XQUOT'LENGTH); XREMAIN := RESIZE(temp, XREMAIN'LENGTH)
  const char* quotient = FcT(&b, V571.bytes(), V571.bounds(), XQUOTb->length());
  VELKMEMARRAYCPY(XQUOT, XQUOTb->length(), quotient, b.length());
  const char* remainder = FcT(&b, temp, &tempBounds, XREMAINb->length());
  VELKMEMARRAYCPY(XREMAIN, XREMAINb->length(), remainder, b.length());
}

// ==== Two vectors ====

char* Ieee_numeric_std::divide(DivideLocals& v, Division kind, bool isSigned, VelkConstraints* out, const char* L,
                               const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  const int lLength = Lb->length();
  const int rLength = Rb->length();
  v.l_left.set(leftOf(lLength));
  v.r_left.set(leftOf(rLength));
  const VelkConstraints lView(v.l_left.get(), 0, Velk::Downto);
  const VelkConstraints rView(v.r_left.get(), 0, Velk::Downto);
  // "rem" of SIGNED declares no "xl" and "xr": its TO_01 images go straight into "xnum" and "xdenom".
  const bool direct = isSigned && kind == Division::Remainder;
  if (!direct) {
    v.xl.reset(lView, sU);
    v.xr.reset(rView, sU);
  }
  v.fquot.reset(lView, sU);
  v.fremain.reset(rView, sU);
  if (isSigned) {
    v.xnum.reset(lView, sU);
    v.xdenom.reset(rView, sU);
    v.negative.set(kFalse);
  }
  if (lLength < 1 || rLength < 1) return nullResult(isSigned, out);

  VecLocal& result = kind == Division::Quotient ? v.fquot : v.fremain;
  VecLocal& l01 = direct ? v.xnum : v.xl;
  VecLocal& r01 = direct ? v.xdenom : v.xr;
  VelkConstraints b;
  const char* x01 = to01As(isSigned, &b, L, &lView);
  l01.assign(x01, b.length());
  x01 = to01As(isSigned, &b, R, &rView);
  r01.assign(x01, b.length());
  if (l01.leftmost() == sX || r01.leftmost() == sX) {
    result.fill(sX);
    return returnLocal(out, result);
  }

  if (!isSigned) {
    F57(nullptr, v.xl.bytes(), v.xl.bounds(), v.xr.bytes(), v.xr.bounds(), v.fquot.bytes(), v.fquot.bounds(),
        v.fremain.bytes(), v.fremain.bounds());
    return returnLocal(out, result);
  }

  // Magnitudes: xnum := abs L, xdenom := abs R; the flag records the sign the result needs.
  auto magnitude = [this, &b](VecLocal& target, const VecLocal& source) {
    if (source.leftmost() == s1) {
      const char* negated = Subtract37(&b, source.bytes(), source.bounds());
      target.assign(negated, b.length());
      return true;
    }
    target.assign(source.bytes(), source.length());
    return false;
  };
  const bool lNegative = magnitude(v.xnum, l01);
  const bool rNegative = magnitude(v.xdenom, r01);
  switch (kind) {
    case Division::Quotient:  // qneg: the operands' signs differ
      v.negative.set(lNegative != rNegative ? kTrue : kFalse);
      break;
    case Division::Remainder:  // rneg: the sign of L
      v.negative.set(lNegative ? kTrue : kFalse);
      break;
    case Division::Modulus:  // rneg: the sign of R
      v.negative.set(rNegative ? kTrue : kFalse);
      break;
  }
  F57(nullptr, v.xnum.bytes(), v.xnum.bounds(), v.xdenom.bytes(), v.xdenom.bounds(), v.fquot.bytes(),
      v.fquot.bounds(), v.fremain.bytes(), v.fremain.bounds());

  // result := a - b, "-" of two UNSIGNED, copied back into the result.
  auto assignDifference = [this, &b, &result](const char* a, const VelkConstraints* ab, const char* c,
                                              const VelkConstraints* cb) {
    const char* difference = Subtract96(&b, a, ab, c, cb);
    result.assign(difference, b.length());
  };
  const bool negative = v.negative.get() == kTrue;
  if (kind != Division::Modulus) {
    if (negative) assignDifference(&kZero, &zeroBounds(), result.bytes(), result.bounds());
    return returnLocal(out, result);
  }
  // "mod" takes the sign of R. L's sign is read from L as given: only a '1' counts, not an 'H'.
  auto nonZero = [this, &result]() {
    return notEqual576(result.bytes(), result.bounds(), &kZero, &zeroBounds()) == kTrue;
  };
  const bool lSignOne = L[0] == s1;
  if (negative && lSignOne) {
    assignDifference(&kZero, &zeroBounds(), result.bytes(), result.bounds());
  } else if (negative && nonZero()) {
    assignDifference(result.bytes(), result.bounds(), v.xdenom.bytes(), v.xdenom.bounds());
  } else if (lSignOne && nonZero()) {
    assignDifference(v.xdenom.bytes(), v.xdenom.bounds(), result.bytes(), result.bounds());
  }
  return returnLocal(out, result);
}

char* Ieee_numeric_std::Divide192(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                                  const VelkConstraints* Rb) {
  static DivideLocals V1920(&UNSIGNED, &UNSIGNED, "");
  return divide(V1920, Division::Quotient, false, out, L, Lb, R, Rb);
}
char* Ieee_numeric_std::Divide200(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                                  const VelkConstraints* Rb) {
  static DivideLocals V2000(&SIGNED, &UNSIGNED, "qneg");
  return divide(V2000, Division::Quotient, true, out, L, Lb, R, Rb);
}
char* Ieee_numeric_std::F44(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                            const VelkConstraints* Rb) {
  static DivideLocals V440(&UNSIGNED, &UNSIGNED, "");
  return divide(V440, Division::Remainder, false, out, L, Lb, R, Rb);
}
char* Ieee_numeric_std::F4c(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                            const VelkConstraints* Rb) {
  static DivideLocals V4c0(&SIGNED, &UNSIGNED, "rneg");
  return divide(V4c0, Division::Remainder, true, out, L, Lb, R, Rb);
}
char* Ieee_numeric_std::F4T(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                            const VelkConstraints* Rb) {
  static DivideLocals V4T0(&UNSIGNED, &UNSIGNED, "");
  return divide(V4T0, Division::Modulus, false, out, L, Lb, R, Rb);
}
char* Ieee_numeric_std::F51(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                            const VelkConstraints* Rb) {
  static DivideLocals V510(&SIGNED, &UNSIGNED, "rneg");
  return divide(V510, Division::Modulus, true, out, L, Lb, R, Rb);
}

// ==== A vector and a number ====
// The number becomes a vector of width MAX(its bits, the vector's length) and keeps its side; the
// two-vector form's result, widened to that width, is cut back to the vector's length, with a warning
// when the part cut off is more than an extension.

char* Ieee_numeric_std::divideNumber(DivideNumberLocals& v, Division kind, bool isSigned, bool numberLeft,
                                     VelkConstraints* out, const char* vec, const VelkConstraints* vecb, int number) {
  const int length = vecb->length();
  const int bits = isSigned ? F1h(number) : F26(number);
  v.width.set(numberLeft ? FG(bits, length) : FG(length, bits));
  const int width = v.width.get();
  v.xnumber.reset(downto(width), sU);
  v.widened.reset(downto(width), sU);
  // "rem" (NATURAL, UNSIGNED) alone has no null test: its inner "rem" gives nau, widened to '0's.
  const bool nullTest = !(kind == Division::Remainder && !isSigned && numberLeft);
  if (nullTest && length < 1) return nullResult(isSigned, out);

  VelkConstraints b;
  const char* converted = toVectorAs(isSigned, &b, number, width);
  v.xnumber.assign(converted, b.length());
  if (kind == Division::Quotient && !numberLeft && width > length) {
    // The divisor has more bits than the dividend: the quotient is taken as 0 without dividing.
    v.widened.fill(s0);
  } else {
    VectorOp op = nullptr;
    switch (kind) {
      case Division::Quotient:
        op = isSigned ? &Ieee_numeric_std::Divide200 : &Ieee_numeric_std::Divide192;
        break;
      case Division::Remainder:
        op = isSigned ? &Ieee_numeric_std::F4c : &Ieee_numeric_std::F44;
        break;
      case Division::Modulus:
        op = isSigned ? &Ieee_numeric_std::F51 : &Ieee_numeric_std::F4T;
        break;
    }
    VelkConstraints rb;
    const char* result = numberLeft ? (this->*op)(&rb, v.xnumber.bytes(), v.xnumber.bounds(), vec, vecb)
                                    : (this->*op)(&rb, vec, vecb, v.xnumber.bytes(), v.xnumber.bounds());
    const char* resized = resizeAs(isSigned, &b, result, &rb, width);
    v.widened.assign(resized, b.length());
  }

  // The (vector, number) quotient cannot lose anything and is not tested.
  const bool tested = !(kind == Division::Quotient && !numberLeft);
  const int widenedLeft = width - 1;
  if (tested && width > length && elementAt(v.widened.bytes(), widenedLeft, 0) != sX) {
    // widened(width - 1 downto length) /= (others => '0') for UNSIGNED, or the element below the slice
    // for SIGNED.
    const int cut = width - length;
    const char fill = isSigned ? elementAt(v.widened.bytes(), widenedLeft, length - 1) : s0;
    checkSlice(*v.widened.bounds(), widenedLeft, length);
    const VelkConstraints sliceBounds(widenedLeft, length, Velk::Downto);
    const char* extension = transientFill(fill, cut);
    const int differs = isSigned ? notEqual584(v.widened.bytes(), &sliceBounds, extension, &sliceBounds)
                                 : notEqual576(v.widened.bytes(), &sliceBounds, extension, &sliceBounds);
    if (differs) {
      report(kind == Division::Quotient    ? kQuotientTruncated
             : kind == Division::Remainder ? kRemainderTruncated
                                           : kModulusTruncated,
             kWarning);
    }
  }
  return resizeAs(isSigned, out, v.widened.bytes(), v.widened.bounds(), length);
}

char* Ieee_numeric_std::Divide208(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R) {
  static DivideNumberLocals V2080(&UNSIGNED, false, true);
  return divideNumber(V2080, Division::Quotient, false, false, out, L, Lb, R);
}
char* Ieee_numeric_std::Divide216(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb) {
  static DivideNumberLocals V2160(&UNSIGNED, true, true);
  return divideNumber(V2160, Division::Quotient, false, true, out, R, Rb, L);
}
char* Ieee_numeric_std::Divide224(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R) {
  static DivideNumberLocals V2240(&SIGNED, false, true);
  return divideNumber(V2240, Division::Quotient, true, false, out, L, Lb, R);
}
char* Ieee_numeric_std::Divide232(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb) {
  static DivideNumberLocals V2320(&SIGNED, true, true);
  return divideNumber(V2320, Division::Quotient, true, true, out, R, Rb, L);
}
char* Ieee_numeric_std::F4k(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R) {
  static DivideNumberLocals V4k0(&UNSIGNED, false, false);
  return divideNumber(V4k0, Division::Remainder, false, false, out, L, Lb, R);
}
char* Ieee_numeric_std::F4u(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb) {
  static DivideNumberLocals V4u0(&UNSIGNED, true, false);
  return divideNumber(V4u0, Division::Remainder, false, true, out, R, Rb, L);
}
char* Ieee_numeric_std::F4C(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R) {
  static DivideNumberLocals V4C0(&SIGNED, false, false);
  return divideNumber(V4C0, Division::Remainder, true, false, out, L, Lb, R);
}
char* Ieee_numeric_std::F4K(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb) {
  static DivideNumberLocals V4K0(&SIGNED, true, false);
  return divideNumber(V4K0, Division::Remainder, true, true, out, R, Rb, L);
}
char* Ieee_numeric_std::F59(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R) {
  static DivideNumberLocals V590(&UNSIGNED, false, false);
  return divideNumber(V590, Division::Modulus, false, false, out, L, Lb, R);
}
char* Ieee_numeric_std::F5h(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb) {
  static DivideNumberLocals V5h0(&UNSIGNED, true, false);
  return divideNumber(V5h0, Division::Modulus, false, true, out, R, Rb, L);
}
char* Ieee_numeric_std::F5r(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R) {
  static DivideNumberLocals V5r0(&SIGNED, false, false);
  return divideNumber(V5r0, Division::Modulus, true, false, out, L, Lb, R);
}
char* Ieee_numeric_std::F5z(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb) {
  static DivideNumberLocals V5z0(&SIGNED, true, false);
  return divideNumber(V5z0, Division::Modulus, true, true, out, R, Rb, L);
}
