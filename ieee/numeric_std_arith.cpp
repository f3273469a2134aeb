// NUMERIC_STD: abs, negation, "+", "-" and "*". Operands are normalised with TO_01 (map value 'X'):
// a null operand gives nau or nas and a metavalue an all-'X' result, both silently. Sums and
// differences wrap at the result width; "*" gives the full product of L'LENGTH + R'LENGTH elements.
// The carry chains go through the std_ulogic tables of std_logic_1164.
#include "ieee/numeric_std.h"
#include "ieee/numeric_std_internal.h"

using namespace numeric_std_internal;

// Arithmetic on std_ulogic vectors is done here by keeping each overload's working vectors and
// integers in function-local statics, so each call to an overload resets and reuses the same
// storage. The vector "+" and "-" bring both operands to a common size, normalise them, then hand
// them to one shared ripple-carry adder; subtraction feeds the inverted right operand with a
// carry-in of '1'. "*" builds its product by repeated calls to the "+" and "-" overloads on
// vectors as wide as the product. Negation is a bit loop of its own, and abs reuses it. The number
// overloads turn the integer into a vector and then dispatch through a member pointer to the
// vector overloads.
struct Ieee_numeric_std::AdderLocals {
  explicit AdderLocals(const VelkType* type) : result("result", type) {}
  // Left index of the sum; the result and the loop both run from this index down to 0.
  IntLocal l_left{"l_left", VelkStandardPkg::Integer};
  VecLocal result;
  // Carry between positions, seeded from the carry-in C before the loop.
  ByteLocal cbit{"cbit", &IeeeStd_logic_1164->std_logic};
};

// Working state of "+" and "-": the common operand size and both operands after resizing and
// normalising.
struct Ieee_numeric_std::AddSubLocals {
  explicit AddSubLocals(const VelkType* type) : l01("l01", type), r01("r01", type) {}
  IntLocal size{"size", VelkStandardPkg::Natural};
  VecLocal l01, r01;
};

// Working state of "*": the operands' left indices, their normalised copies, the running product
// and the shifted addend.
struct Ieee_numeric_std::MultiplyLocals {
  explicit MultiplyLocals(const VelkType* type)
      : xl("xl", type), xr("xr", type), result("result", type), adval("adval", type) {}
  IntLocal l_left{"l_left", VelkStandardPkg::Integer};
  IntLocal r_left{"r_left", VelkStandardPkg::Integer};
  VecLocal xl, xr, result, adval;
};

namespace {

// ADD_UNSIGNED and ADD_SIGNED: a ripple-carry adder from bit 0. R is read through L's bounds.
char* addWithCarry(IntLocal& l_left, VecLocal& result, ByteLocal& cbit, VelkConstraints* out, const char* L,
                   const VelkConstraints* Lb, const char* R, char C) {
  // Every position index comes from L's length, so R must have at least as many elements as L.
  l_left.set(leftOf(Lb->length()));
  const int lLeft = l_left.get();
  result.reset(VelkConstraints(lLeft, 0, Velk::Downto), sU);
  cbit.set(C);
  // The carry out of the top position is dropped, so the sum wraps. For example, 0011 + 0001 with
  // C = '0' gives 0100: bit 0 yields sum 0 carry 1, bit 1 sum 0 carry 1, bit 2 sum 1 carry 0.
  for (int i = 0; i <= lLeft; ++i) {
    const char xl = elementAt(L, lLeft, i);
    const char xr = elementAt(R, lLeft, i);
    const char carry = cbit.get();
    setElement(result.bytes(), lLeft, i, logicXor(logicXor(carry, xl), xr));
    // The carry is the majority of the carry, xl and xr; through the std_ulogic tables an 'X'
    // input can make both sum and carry 'X'.
    cbit.set(logicOr(logicOr(logicAnd(carry, xl), logicAnd(carry, xr)), logicAnd(xl, xr)));
  }
  return returnLocal(out, result);
}

}  // namespace

// ==== ADD_UNSIGNED, ADD_SIGNED ====

char* Ieee_numeric_std::F2E(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                            const VelkConstraints* /*Rb: of L's length*/, char C) {
  // One static per overload, so this UNSIGNED adder never shares its result buffer with the SIGNED
  // one.
  static AdderLocals V2E0(&UNSIGNED);
  return addWithCarry(V2E0.l_left, V2E0.result, V2E0.cbit, out, L, Lb, R, C);
}

char* Ieee_numeric_std::F3T(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                            const VelkConstraints* /*Rb: of L's length*/, char C) {
  static AdderLocals V3T0(&SIGNED);
  return addWithCarry(V3T0.l_left, V3T0.result, V3T0.cbit, out, L, Lb, R, C);
}

// ==== Unary "-" and abs ====

char* Ieee_numeric_std::Subtract37(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb) {
  static IntLocal V370("arg_left", VelkStandardPkg::Integer);
  static VecLocal V371("result", &SIGNED);
  static VecLocal V372("xarg01", &SIGNED);
  static ByteLocal V373("cbit", &IeeeStd_logic_1164->std_logic);
  const int length = ARGb->length();
  V370.set(leftOf(length));
  const int argLeft = V370.get();
  V371.reset(VelkConstraints(argLeft, 0, Velk::Downto), sU);
  V372.reset(VelkConstraints(argLeft, 0, Velk::Downto), sU);
  // The carry starts at '1' for the "+1" of two's complement; every local is reset before the null
  // check.
  V373.set(s1);
  // An empty ARG yields the null SIGNED result.
  if (length < 1) return nullResult(true, out);
  VelkConstraints b;
  const char* x01 = Fgb(&b, ARG, ARGb, sX);
  V372.assign(x01, b.length());
  // An operand that normalised to 'X' is returned as it is, with no negation.
  if (V372.leftmost() == sX) return returnLocal(out, V372);
  // Two's complement: invert and add one.
  for (int i = 0; i <= argLeft; ++i) {
    const char inverted = logicNot(elementAt(V372.bytes(), argLeft, i));
    setElement(V371.bytes(), argLeft, i, logicXor(inverted, V373.get()));
    // The carry stays '1' only while every lower input bit was '0'. For 0110 this gives 1010: bit
    // 0 gives 0 with carry kept, bit 1 gives 1 and clears the carry, and the higher bits are plain
    // inversions. 1000 maps to itself.
    V373.set(logicAnd(V373.get(), logicNot(elementAt(V372.bytes(), argLeft, i))));
  }
  return returnLocal(out, V371);
}

char* Ieee_numeric_std::Fx(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb) {
  static IntLocal Vx0("arg_left", VelkStandardPkg::Integer);
  static VecLocal Vx1("result", &SIGNED);
  const int length = ARGb->length();
  Vx0.set(leftOf(length));
  Vx1.reset(downto(length), sU);
  if (length < 1) return nullResult(true, out);
  // The operand is normalised through a downto view of its own length, whatever its declared
  // direction.
  const VelkConstraints view(Vx0.get(), 0, Velk::Downto);
  VelkConstraints b;
  const char* x01 = Fgb(&b, ARG, &view, sX);
  Vx1.assign(x01, b.length());
  if (Vx1.leftmost() == sX) return returnLocal(out, Vx1);
  // Only a leading '1' triggers negation; the most negative value stays negative because
  // Subtract37 maps it to itself.
  if (Vx1.leftmost() == s1) {
    // Vx1 is both the input to Subtract37 and the target of the copy that follows it.
    const char* negated = Subtract37(&b, Vx1.bytes(), Vx1.bounds());
    Vx1.assign(negated, b.length());
  }
  return returnLocal(out, Vx1);
}

// ==== "+" and "-" of two vectors ====

char* Ieee_numeric_std::addSub(AddSubLocals& v, bool isSigned, bool subtract, VelkConstraints* out, const char* L,
                               const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  const int lLength = Lb->length();
  const int rLength = Rb->length();
  v.size.set(FG(lLength, rLength));
  const int size = v.size.get();
  // Both locals are reset to size before any early return, so a null call still leaves them sized
  // for this call.
  v.l01.reset(downto(size), sU);
  v.r01.reset(downto(size), sU);
  if (lLength < 1 || rLength < 1) return nullResult(isSigned, out);
  // Both operands at SIZE elements, 'L' and 'H' as '0' and '1'; a metavalue makes the whole operand 'X'.
  VelkConstraints rb, xb;
  const char* resized = resizeAs(isSigned, &rb, L, Lb, size);
  const char* x01 = to01As(isSigned, &xb, resized, &rb);
  v.l01.assign(x01, xb.length());
  // The first operand that normalises to 'X' becomes the result, and R is never examined.
  if (v.l01.leftmost() == sX) return returnLocal(out, v.l01);
  resized = resizeAs(isSigned, &rb, R, Rb, size);
  x01 = to01As(isSigned, &xb, resized, &rb);
  v.r01.assign(x01, xb.length());
  if (v.r01.leftmost() == sX) return returnLocal(out, v.r01);
  // L - R is L + not R + 1. Both adder operands have SIZE elements.
  const char* right = v.r01.bytes();
  VelkConstraints notb = *v.r01.bounds();
  // notb is copied from r01's bounds before the call, so an unsubtracted right operand also
  // carries valid bounds.
  if (subtract) right = isSigned ? Fen(&notb, right, v.r01.bounds()) : Fdt(&notb, right, v.r01.bounds());
  // For 5 - 3 in four bits: 0101 + 1100 with a carry-in of '1' gives 10010; the top carry is
  // dropped, leaving 0010.
  const char carry = subtract ? s1 : s0;
  VelkConstraints sb;
  const char* sum = isSigned ? F3T(&sb, v.l01.bytes(), v.l01.bounds(), right, &notb, carry)
                             : F2E(&sb, v.l01.bytes(), v.l01.bounds(), right, &notb, carry);
  return passOn(out, sum, sb);
}

char* Ieee_numeric_std::Add46(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                              const VelkConstraints* Rb) {
  static AddSubLocals V460(&UNSIGNED);
  return addSub(V460, false, false, out, L, Lb, R, Rb);
}
char* Ieee_numeric_std::Add54(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                              const VelkConstraints* Rb) {
  static AddSubLocals V540(&SIGNED);
  return addSub(V540, true, false, out, L, Lb, R, Rb);
}
char* Ieee_numeric_std::Subtract96(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                                   const VelkConstraints* Rb) {
  static AddSubLocals V960(&UNSIGNED);
  return addSub(V960, false, true, out, L, Lb, R, Rb);
}
char* Ieee_numeric_std::Subtract104(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                                    const VelkConstraints* Rb) {
  static AddSubLocals V1040(&SIGNED);
  return addSub(V1040, true, true, out, L, Lb, R, Rb);
}

// ==== "*" of two vectors ====

char* Ieee_numeric_std::multiply(MultiplyLocals& v, bool isSigned, VelkConstraints* out, const char* L,
                                 const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  const int lLength = Lb->length();
  const int rLength = Rb->length();
  // The lengths are summed in 64 bits so that two large lengths cannot overflow int before
  // lengthOf sees them.
  const int product = lengthOf(static_cast<long long>(lLength) + rLength);
  v.l_left.set(leftOf(lLength));
  v.r_left.set(leftOf(rLength));
  const int lLeft = v.l_left.get();
  const int rLeft = v.r_left.get();
  v.xl.reset(VelkConstraints(lLeft, 0, Velk::Downto), sU);
  v.xr.reset(VelkConstraints(rLeft, 0, Velk::Downto), sU);
  // The product starts at all '0' because every step adds into it.
  v.result.reset(downto(product), s0);
  v.adval.reset(downto(product), sU);
  // A negative left index on either side gives the null result before any operand is read.
  if (lLeft < 0 || rLeft < 0) return nullResult(isSigned, out);
  // SIGNED operands go to TO_01 with their own bounds, UNSIGNED ones through the view; only the length
  // matters to TO_01.
  const VelkConstraints lView(lLeft, 0, Velk::Downto);
  const VelkConstraints rView(rLeft, 0, Velk::Downto);
  VelkConstraints b;
  const char* x01 = to01As(isSigned, &b, L, isSigned ? Lb : &lView);
  v.xl.assign(x01, b.length());
  x01 = to01As(isSigned, &b, R, isSigned ? Rb : &rView);
  v.xr.assign(x01, b.length());
  // Only the left element is tested, since a metavalue turns the whole operand into 'X'; the
  // result is then all 'X' at the full product length.
  if (elementAt(v.xl.bytes(), lLeft, lLeft) == sX || elementAt(v.xr.bytes(), rLeft, rLeft) == sX) {
    v.result.fill(sX);
    return returnLocal(out, v.result);
  }
  // Shift and add; for SIGNED the sign bit weighs -2**L_LEFT and is subtracted after the loop.
  const char* adval = resizeAs(isSigned, &b, v.xr.bytes(), v.xr.bounds(), product);
  v.adval.assign(adval, b.length());
  // For SIGNED the loop stops below the sign bit, which is handled after the loop.
  const int lastStep = isSigned ? lLeft - 1 : lLeft;
  for (int i = 0; i <= lastStep; ++i) {
    if (elementAt(v.xl.bytes(), lLeft, i) == s1) {
      const char* sum = isSigned ? Add54(&b, v.result.bytes(), v.result.bounds(), v.adval.bytes(), v.adval.bounds())
                                 : Add46(&b, v.result.bytes(), v.result.bounds(), v.adval.bytes(), v.adval.bounds());
      v.result.assign(sum, b.length());
    }
    const char* shifted = isSigned ? FaR(&b, v.adval.bytes(), v.adval.bounds(), 1)
                                   : FaA(&b, v.adval.bytes(), v.adval.bounds(), 1);
    // The addend doubles at each step, so at step i it holds R times 2**i.
    v.adval.assign(shifted, b.length());
  }
  // After the loop adval holds R times 2**lLeft. For example, with L = 11 (-1) and R = 01 on 2
  // bits, the loop adds 0001, adval becomes 0010, and 0001 - 0010 gives 1111, which is -1.
  if (isSigned && elementAt(v.xl.bytes(), lLeft, lLeft) == s1) {
    const char* difference = Subtract104(&b, v.result.bytes(), v.result.bounds(), v.adval.bytes(), v.adval.bounds());
    v.result.assign(difference, b.length());
  }
  return returnLocal(out, v.result);
}

char* Ieee_numeric_std::Multiply144(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                                    const VelkConstraints* Rb) {
  static MultiplyLocals V1440(&UNSIGNED);
  return multiply(V1440, false, out, L, Lb, R, Rb);
}
char* Ieee_numeric_std::Multiply152(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                                    const VelkConstraints* Rb) {
  static MultiplyLocals V1520(&SIGNED);
  return multiply(V1520, true, out, L, Lb, R, Rb);
}

// ==== Overloads with a NATURAL or INTEGER operand ====
// The number becomes a vector of the other operand's length (TO_UNSIGNED or TO_SIGNED, which warn when
// it does not fit and keep its low bits) and keeps its side.

char* Ieee_numeric_std::withNumber(VectorOp op, bool isSigned, bool numberLeft, VelkConstraints* out,
                                   const char* vec, const VelkConstraints* vecb, int number) {
  VelkConstraints nb, b;
  // The number is given the vector's length, so for "*" the product is twice that length.
  const char* converted = toVectorAs(isSigned, &nb, number, vecb->length());
  // The number stays on its original side, which matters for "-": Subtract120 computes L - R with
  // L as the number, not R - L.
  const char* result = numberLeft ? (this->*op)(&b, converted, &nb, vec, vecb) : (this->*op)(&b, vec, vecb, converted, &nb);
  return passOn(out, result, b);
}

char* Ieee_numeric_std::Add63(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R) {
  return withNumber(&Ieee_numeric_std::Add46, false, false, out, L, Lb, R);
}
char* Ieee_numeric_std::Add71(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb) {
  // The vector operand here is R, and the number L is passed last to keep the signature of
  // withNumber.
  return withNumber(&Ieee_numeric_std::Add46, false, true, out, R, Rb, L);
}
char* Ieee_numeric_std::Add88(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R) {
  return withNumber(&Ieee_numeric_std::Add54, true, false, out, L, Lb, R);
}
char* Ieee_numeric_std::Add80(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb) {
  return withNumber(&Ieee_numeric_std::Add54, true, true, out, R, Rb, L);
}
char* Ieee_numeric_std::Subtract112(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R) {
  return withNumber(&Ieee_numeric_std::Subtract96, false, false, out, L, Lb, R);
}
char* Ieee_numeric_std::Subtract120(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb) {
  return withNumber(&Ieee_numeric_std::Subtract96, false, true, out, R, Rb, L);
}
char* Ieee_numeric_std::Subtract128(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R) {
  return withNumber(&Ieee_numeric_std::Subtract104, true, false, out, L, Lb, R);
}
char* Ieee_numeric_std::Subtract136(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb) {
  return withNumber(&Ieee_numeric_std::Subtract104, true, true, out, R, Rb, L);
}
char* Ieee_numeric_std::Multiply160(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R) {
  return withNumber(&Ieee_numeric_std::Multiply144, false, false, out, L, Lb, R);
}
char* Ieee_numeric_std::Multiply168(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb) {
  // The number becomes an UNSIGNED of R's length and is multiplied on the left.
  return withNumber(&Ieee_numeric_std::Multiply144, false, true, out, R, Rb, L);
}
char* Ieee_numeric_std::Multiply176(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R) {
  return withNumber(&Ieee_numeric_std::Multiply152, true, false, out, L, Lb, R);
}
char* Ieee_numeric_std::Multiply184(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb) {
  return withNumber(&Ieee_numeric_std::Multiply152, true, true, out, R, Rb, L);
}
