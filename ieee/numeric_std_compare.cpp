// NUMERIC_STD: the relational operators in their six overloads and the body's compare functions.
// Vectors of different lengths are extended to a common length; a number too wide for the vector
// decides by its sign alone. A null operand or a metavalue is reported (once) and gives FALSE, or TRUE
// for "/=".
#include <string_view>

#include "ieee/numeric_std.h"
#include "ieee/numeric_std_internal.h"

using namespace numeric_std_internal;

// Locals for the two-vector forms of compare: each operand's left index, the common length, and
// each operand's TO_01 image. Each operator owns a static instance, so these values persist
// between calls, and compare resets every one of them at the start of each call.
struct Ieee_numeric_std::CompareLocals {
  // l01 and r01 take the operand type (UNSIGNED or SIGNED) given by the operator; the integer
  // locals have fixed standard types.
  explicit CompareLocals(const VelkType* type) : l01("l01", type), r01("r01", type) {}
  IntLocal l_left{"l_left", VelkStandardPkg::Integer};
  IntLocal r_left{"r_left", VelkStandardPkg::Integer};
  // Holds the length both operands are resized to before relate runs, as computed by FG from the
  // two lengths.
  IntLocal size{"size", VelkStandardPkg::Natural};
  VecLocal l01, r01;
};

// The vector operand's locals: "l_left" and "l01" when the number is on the right, "r_left" and
// "r01" when it is on the left.
struct Ieee_numeric_std::CompareNumberLocals {
  // numberLeft only chooses names; the same two locals hold the vector operand whichever side it
  // is on.
  CompareNumberLocals(const VelkType* type, bool numberLeft)
      : vec_left(numberLeft ? "r_left" : "l_left", VelkStandardPkg::Integer),
        vec01(numberLeft ? "r01" : "l01", type) {}
  IntLocal vec_left;
  VecLocal vec01;
};

namespace {

// One entry per relation: the warning for a null operand, the warning for a metavalue, and the
// value returned after either warning.
struct RelationTexts {
  std::string_view nullMessage;
  std::string_view metaMessage;
  char failResult;  // after either message
};

// In the order of Ieee_numeric_std::Relation: >, <, <=, >=, =, /=.
constexpr RelationTexts kRelationTexts[] = {
    {"NUMERIC_STD.\">\": null argument detected, returning FALSE", "NUMERIC_STD.\">\": metavalue detected, returning FALSE",
     kFalse},
    {"NUMERIC_STD.\"<\": null argument detected, returning FALSE", "NUMERIC_STD.\"<\": metavalue detected, returning FALSE",
     kFalse},
    {"NUMERIC_STD.\"<=\": null argument detected, returning FALSE",
     "NUMERIC_STD.\"<=\": metavalue detected, returning FALSE", kFalse},
    {"NUMERIC_STD.\">=\": null argument detected, returning FALSE",
     "NUMERIC_STD.\">=\": metavalue detected, returning FALSE", kFalse},
    {"NUMERIC_STD.\"=\": null argument detected, returning FALSE", "NUMERIC_STD.\"=\": metavalue detected, returning FALSE",
     kFalse},
    {"NUMERIC_STD.\"/=\": null argument detected, returning TRUE", "NUMERIC_STD.\"/=\": metavalue detected, returning TRUE",
     kTrue},
};
// These compile-time checks pin the lengths of the messages in entries 0, 2 and 5; editing those
// texts means updating these counts.
static_assert(kRelationTexts[0].nullMessage.size() == 56 && kRelationTexts[0].metaMessage.size() == 52);
static_assert(kRelationTexts[2].nullMessage.size() == 57 && kRelationTexts[2].metaMessage.size() == 53);
static_assert(kRelationTexts[5].nullMessage.size() == 56 && kRelationTexts[5].metaMessage.size() == 52);

// The std_logic_vector type supplies the element-by-element array ordering behind both the
// unsigned order and signedOrder.
const VelkArrayType& logicVector() { return IeeeStd_logic_1164->std_logic_vector; }

}  // namespace

// ==== Compare functions of the body ====

int Ieee_numeric_std::Fc7(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  // Equality is a plain element and length match. It is used for both UNSIGNED (Fc7) and SIGNED
  // (Fcq), so callers must first bring both operands to one length holding only '0' and '1'.
  return VelkBaseArrayType::Equal(L, Lb->length(), R, Rb->length());
}
int Ieee_numeric_std::Fcq(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  return VelkBaseArrayType::Equal(L, Lb->length(), R, Rb->length());
}
int Ieee_numeric_std::FcE(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  // Array ordering equals numeric order only for equal-length '0'/'1' operands, which compare and
  // compareNumber guarantee before calling relate.
  return logicVector().lessthan(L, Lb->length(), R, Rb->length());
}
int Ieee_numeric_std::FdK(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  // This is the unsigned "<=" used directly for LessEqual; relate negates it to get Greater.
  return logicVector().lessthanEqual(L, Lb->length(), R, Rb->length());
}

namespace {

// Two's complement order as unsigned order: the sign elements inverted, then the array ordering.
int signedOrder(VecLocal& intern_l, VecLocal& intern_r, bool orEqual, const char* L, const VelkConstraints* Lb,
                const char* R, const VelkConstraints* Rb) {
  // Both operands are copied into ascending locals that start at index 0, so bytes()[0] is each
  // operand's leftmost (sign) element.
  const int lLength = Lb->length();
  const int rLength = Rb->length();
  intern_l.reset(VelkConstraints(0, leftOf(lLength), Velk::To), sU);
  intern_r.reset(VelkConstraints(0, leftOf(rLength), Velk::To), sU);
  intern_l.assign(L, lLength);
  intern_r.assign(R, rLength);
  // Flipping the sign element turns two's complement order into unsigned order. For example, -1 =
  // "1111" and 1 = "0001" become "0111" and "1001", and "0111" < "1001" gives -1 < 1.
  for (VecLocal* intern : {&intern_l, &intern_r}) {
    const int last = leftOf(intern->length());
    // The sign element is inverted only when the range check accepts index 0.
    if (VelkBaseArrayType::checkRangeOfIndexOp(0, last, Velk::To, 0)) {
      const char inverted = logicNot(intern->bytes()[0]);
      if (VelkBaseArrayType::checkRangeOfIndexOp(0, last, Velk::To, 0)) intern->bytes()[0] = inverted;
    }
  }
  // orEqual selects "<=" (Fe2) or "<" (FcW) on the inverted copies.
  return orEqual ? logicVector().lessthanEqual(intern_l.bytes(), intern_l.length(), intern_r.bytes(), intern_r.length())
                 : logicVector().lessthan(intern_l.bytes(), intern_l.length(), intern_r.bytes(), intern_r.length());
}

}  // namespace

int Ieee_numeric_std::FcW(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  // The intern locals are static, so each of FcW and Fe2 overwrites its own pair on every call.
  static VecLocal VcW0("intern_l", &SIGNED);
  static VecLocal VcW1("intern_r", &SIGNED);
  return signedOrder(VcW0, VcW1, false, L, Lb, R, Rb);
}
int Ieee_numeric_std::Fe2(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  static VecLocal Ve20("intern_l", &SIGNED);
  static VecLocal Ve21("intern_r", &SIGNED);
  return signedOrder(Ve20, Ve21, true, L, Lb, R, Rb);
}

// ==== Shared bodies ====

// The relation on two operands of one length holding '0' and '1' only.
int Ieee_numeric_std::relate(Relation relation, bool isSigned, const char* L, const VelkConstraints* Lb,
                             const char* R, const VelkConstraints* Rb) {
  // Only "<", "<=" and "=" are computed directly; ">", ">=" and "/=" are their negations. For
  // example, Greater on "0011" and "0010": FdK gives FALSE, and Not turns it into TRUE.
  switch (relation) {
    case Relation::Greater:
      // The int result is narrowed to a char bit value for VelkBitType::Not.
      return VelkBitType::Not(static_cast<char>(isSigned ? Fe2(L, Lb, R, Rb) : FdK(L, Lb, R, Rb)));
    case Relation::Less:
      return isSigned ? FcW(L, Lb, R, Rb) : FcE(L, Lb, R, Rb);
    case Relation::LessEqual:
      return isSigned ? Fe2(L, Lb, R, Rb) : FdK(L, Lb, R, Rb);
    case Relation::GreaterEqual:
      return VelkBitType::Not(static_cast<char>(isSigned ? FcW(L, Lb, R, Rb) : FcE(L, Lb, R, Rb)));
    case Relation::Equal:
      return isSigned ? Fcq(L, Lb, R, Rb) : Fc7(L, Lb, R, Rb);
    case Relation::NotEqual:
      return VelkBitType::Not(static_cast<char>(isSigned ? Fcq(L, Lb, R, Rb) : Fc7(L, Lb, R, Rb)));
  }
  // Reached only if relation holds none of the six enumerated values.
  return kFalse;
}

int Ieee_numeric_std::compare(CompareLocals& v, Relation relation, bool isSigned, const char* L,
                              const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  // Indexing by the enum value depends on kRelationTexts listing the relations in the Relation
  // order.
  const RelationTexts& texts = kRelationTexts[static_cast<int>(relation)];
  const int lLength = Lb->length();
  const int rLength = Rb->length();
  // All locals are set before the null test, so a null call still leaves them reset.
  v.l_left.set(leftOf(lLength));
  v.r_left.set(leftOf(rLength));
  v.size.set(FG(lLength, rLength));
  v.l01.reset(VelkConstraints(v.l_left.get(), 0, Velk::Downto), sU);
  v.r01.reset(VelkConstraints(v.r_left.get(), 0, Velk::Downto), sU);
  // If either operand is empty, the result is FALSE, or TRUE for "/=", after the null warning.
  if (lLength < 1 || rLength < 1) {
    report(texts.nullMessage, kWarning);
    return texts.failResult;
  }
  // Both operands are converted before either is tested.
  const VelkConstraints lView = *v.l01.bounds();
  const VelkConstraints rView = *v.r01.bounds();
  VelkConstraints b;
  // b is reused for the second conversion, so l01 must take its length before R is converted.
  const char* x01 = to01As(isSigned, &b, L, &lView);
  v.l01.assign(x01, b.length());
  x01 = to01As(isSigned, &b, R, &rView);
  v.r01.assign(x01, b.length());
  // An 'X' in the leftmost position marks a metavalue in the converted operand, and either operand
  // having one yields the fail result.
  if (v.l01.leftmost() == sX || v.r01.leftmost() == sX) {
    report(texts.metaMessage, kWarning);
    return texts.failResult;
  }
  const int size = v.size.get();
  VelkConstraints lb, rb;
  const char* l = resizeAs(isSigned, &lb, v.l01.bytes(), v.l01.bounds(), size);
  const char* r = resizeAs(isSigned, &rb, v.r01.bytes(), v.r01.bounds(), size);
  return relate(relation, isSigned, l, &lb, r, &rb);
}

int Ieee_numeric_std::compareNumber(CompareNumberLocals& v, Relation relation, bool isSigned, bool numberLeft,
                                    int number, const char* vec, const VelkConstraints* vecb) {
  // The relation's texts are chosen exactly as in compare.
  const RelationTexts& texts = kRelationTexts[static_cast<int>(relation)];
  const int length = vecb->length();
  v.vec_left.set(leftOf(length));
  v.vec01.reset(VelkConstraints(v.vec_left.get(), 0, Velk::Downto), sU);
  // Only the vector can be null; the number is never tested.
  if (length < 1) {
    report(texts.nullMessage, kWarning);
    return texts.failResult;
  }
  // The vector is renumbered left downto 0 before conversion, as in compare.
  const VelkConstraints view = *v.vec01.bounds();
  VelkConstraints b;
  const char* x01 = to01As(isSigned, &b, vec, &view);
  v.vec01.assign(x01, b.length());
  if (v.vec01.leftmost() == sX) {
    report(texts.metaMessage, kWarning);
    return texts.failResult;
  }
  // The number's width is computed by F1h for SIGNED or F26 for UNSIGNED. For example, for
  // Greater368 with a 4-element vector and R = 20: if that width exceeds 4, then greater = (20 <
  // 0) = false, and the result is FALSE without converting the number.
  if ((isSigned ? F1h(number) : F26(number)) > length) {
    // Too wide for the vector: beyond every value of it, on the side of its sign. (A NATURAL that gets
    // here is positive.)
    const bool greater = numberLeft ? number > 0 : number < 0;  // the left operand is the greater
    // Equal and NotEqual are fixed here because the too-wide number cannot equal any value of the
    // vector.
    switch (relation) {
      case Relation::Greater:
      case Relation::GreaterEqual:
        return greater ? kTrue : kFalse;
      case Relation::Less:
      case Relation::LessEqual:
        return greater ? kFalse : kTrue;
      case Relation::Equal:
        return kFalse;
      case Relation::NotEqual:
        return kTrue;
    }
  }
  VelkConstraints nb;
  // The number is converted to exactly the vector's length, so relate gets equal-length operands.
  const char* converted = toVectorAs(isSigned, &nb, number, v.vec01.length());
  // The number keeps its own side so that the asymmetric relations stay oriented as L relation R.
  return numberLeft ? relate(relation, isSigned, converted, &nb, v.vec01.bytes(), v.vec01.bounds())
                    : relate(relation, isSigned, v.vec01.bytes(), v.vec01.bounds(), converted, &nb);
}

// ==== Operators ====

// ">"
int Ieee_numeric_std::Greater336(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  // Each operator constructs its own locals on the first call with its operand type; later calls
  // reuse and reset them.
  static CompareLocals V336(&UNSIGNED);
  return compare(V336, Relation::Greater, false, L, Lb, R, Rb);
}
int Ieee_numeric_std::Greater344(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  static CompareLocals V344(&SIGNED);
  return compare(V344, Relation::Greater, true, L, Lb, R, Rb);
}
int Ieee_numeric_std::Greater352(int L, const char* R, const VelkConstraints* Rb) {
  // Number on the left: the vector's locals are named "r_left" and "r01".
  static CompareNumberLocals V352(&UNSIGNED, true);
  return compareNumber(V352, Relation::Greater, false, true, L, R, Rb);
}
int Ieee_numeric_std::Greater360(int L, const char* R, const VelkConstraints* Rb) {
  static CompareNumberLocals V360(&SIGNED, true);
  return compareNumber(V360, Relation::Greater, true, true, L, R, Rb);
}
int Ieee_numeric_std::Greater368(const char* L, const VelkConstraints* Lb, int R) {
  static CompareNumberLocals V368(&UNSIGNED, false);
  // The arguments are passed as (number, vector), but numberLeft = false keeps the result as L >
  // R.
  return compareNumber(V368, Relation::Greater, false, false, R, L, Lb);
}
int Ieee_numeric_std::Greater376(const char* L, const VelkConstraints* Lb, int R) {
  static CompareNumberLocals V376(&SIGNED, false);
  return compareNumber(V376, Relation::Greater, true, false, R, L, Lb);
}

// "<"
int Ieee_numeric_std::Less384(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  // The same pattern applies as for ">": the UNSIGNED forms pass isSigned = false, the SIGNED
  // forms pass true.
  static CompareLocals V384(&UNSIGNED);
  return compare(V384, Relation::Less, false, L, Lb, R, Rb);
}
int Ieee_numeric_std::Less392(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  static CompareLocals V392(&SIGNED);
  return compare(V392, Relation::Less, true, L, Lb, R, Rb);
}
int Ieee_numeric_std::Less400(int L, const char* R, const VelkConstraints* Rb) {
  static CompareNumberLocals V400(&UNSIGNED, true);
  return compareNumber(V400, Relation::Less, false, true, L, R, Rb);
}
int Ieee_numeric_std::Less408(int L, const char* R, const VelkConstraints* Rb) {
  static CompareNumberLocals V408(&SIGNED, true);
  return compareNumber(V408, Relation::Less, true, true, L, R, Rb);
}
int Ieee_numeric_std::Less416(const char* L, const VelkConstraints* Lb, int R) {
  static CompareNumberLocals V416(&UNSIGNED, false);
  return compareNumber(V416, Relation::Less, false, false, R, L, Lb);
}
int Ieee_numeric_std::Less424(const char* L, const VelkConstraints* Lb, int R) {
  static CompareNumberLocals V424(&SIGNED, false);
  return compareNumber(V424, Relation::Less, true, false, R, L, Lb);
}

// "<="
int Ieee_numeric_std::LessEqual432(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  // For two vectors, "<=" goes through relate to FdK (UNSIGNED) or Fe2 (SIGNED).
  static CompareLocals V432(&UNSIGNED);
  return compare(V432, Relation::LessEqual, false, L, Lb, R, Rb);
}
int Ieee_numeric_std::LessEqual440(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  static CompareLocals V440(&SIGNED);
  return compare(V440, Relation::LessEqual, true, L, Lb, R, Rb);
}
int Ieee_numeric_std::LessEqual448(int L, const char* R, const VelkConstraints* Rb) {
  static CompareNumberLocals V448(&UNSIGNED, true);
  return compareNumber(V448, Relation::LessEqual, false, true, L, R, Rb);
}
int Ieee_numeric_std::LessEqual456(int L, const char* R, const VelkConstraints* Rb) {
  static CompareNumberLocals V456(&SIGNED, true);
  return compareNumber(V456, Relation::LessEqual, true, true, L, R, Rb);
}
int Ieee_numeric_std::LessEqual464(const char* L, const VelkConstraints* Lb, int R) {
  static CompareNumberLocals V464(&UNSIGNED, false);
  return compareNumber(V464, Relation::LessEqual, false, false, R, L, Lb);
}
int Ieee_numeric_std::LessEqual472(const char* L, const VelkConstraints* Lb, int R) {
  static CompareNumberLocals V472(&SIGNED, false);
  return compareNumber(V472, Relation::LessEqual, true, false, R, L, Lb);
}

// ">="
int Ieee_numeric_std::GreaterEqual480(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  // The division code also calls this to test a window against the divisor, so the null and
  // metavalue rules here apply inside that loop too.
  static CompareLocals V480(&UNSIGNED);
  return compare(V480, Relation::GreaterEqual, false, L, Lb, R, Rb);
}
int Ieee_numeric_std::GreaterEqual488(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  static CompareLocals V488(&SIGNED);
  return compare(V488, Relation::GreaterEqual, true, L, Lb, R, Rb);
}
int Ieee_numeric_std::GreaterEqual496(int L, const char* R, const VelkConstraints* Rb) {
  static CompareNumberLocals V496(&UNSIGNED, true);
  return compareNumber(V496, Relation::GreaterEqual, false, true, L, R, Rb);
}
int Ieee_numeric_std::GreaterEqual504(int L, const char* R, const VelkConstraints* Rb) {
  static CompareNumberLocals V504(&SIGNED, true);
  return compareNumber(V504, Relation::GreaterEqual, true, true, L, R, Rb);
}
int Ieee_numeric_std::GreaterEqual512(const char* L, const VelkConstraints* Lb, int R) {
  static CompareNumberLocals V512(&UNSIGNED, false);
  return compareNumber(V512, Relation::GreaterEqual, false, false, R, L, Lb);
}
int Ieee_numeric_std::GreaterEqual520(const char* L, const VelkConstraints* Lb, int R) {
  static CompareNumberLocals V520(&SIGNED, false);
  return compareNumber(V520, Relation::GreaterEqual, true, false, R, L, Lb);
}

// "="
int Ieee_numeric_std::Equal528(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  // "=" on vectors of different lengths compares them after resizing both to the common length,
  // not element by element as given.
  static CompareLocals V528(&UNSIGNED);
  return compare(V528, Relation::Equal, false, L, Lb, R, Rb);
}
int Ieee_numeric_std::Equal536(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  static CompareLocals V536(&SIGNED);
  return compare(V536, Relation::Equal, true, L, Lb, R, Rb);
}
int Ieee_numeric_std::Equal544(int L, const char* R, const VelkConstraints* Rb) {
  static CompareNumberLocals V544(&UNSIGNED, true);
  return compareNumber(V544, Relation::Equal, false, true, L, R, Rb);
}
int Ieee_numeric_std::Equal552(int L, const char* R, const VelkConstraints* Rb) {
  static CompareNumberLocals V552(&SIGNED, true);
  return compareNumber(V552, Relation::Equal, true, true, L, R, Rb);
}
int Ieee_numeric_std::Equal560(const char* L, const VelkConstraints* Lb, int R) {
  static CompareNumberLocals V560(&UNSIGNED, false);
  return compareNumber(V560, Relation::Equal, false, false, R, L, Lb);
}
int Ieee_numeric_std::Equal568(const char* L, const VelkConstraints* Lb, int R) {
  static CompareNumberLocals V568(&SIGNED, false);
  return compareNumber(V568, Relation::Equal, true, false, R, L, Lb);
}

// "/="
int Ieee_numeric_std::notEqual576(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  // The division code calls this to test a result against the one-element "0"; it then gets the
  // resizing, warnings and fail results of compare.
  static CompareLocals V576(&UNSIGNED);
  return compare(V576, Relation::NotEqual, false, L, Lb, R, Rb);
}
int Ieee_numeric_std::notEqual584(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  static CompareLocals V584(&SIGNED);
  // The division code uses this SIGNED form to test a cut-off slice against its extension.
  return compare(V584, Relation::NotEqual, true, L, Lb, R, Rb);
}
int Ieee_numeric_std::notEqual592(int L, const char* R, const VelkConstraints* Rb) {
  static CompareNumberLocals V592(&UNSIGNED, true);
  return compareNumber(V592, Relation::NotEqual, false, true, L, R, Rb);
}
int Ieee_numeric_std::notEqual600(int L, const char* R, const VelkConstraints* Rb) {
  static CompareNumberLocals V600(&SIGNED, true);
  return compareNumber(V600, Relation::NotEqual, true, true, L, R, Rb);
}
int Ieee_numeric_std::notEqual608(const char* L, const VelkConstraints* Lb, int R) {
  static CompareNumberLocals V608(&UNSIGNED, false);
  return compareNumber(V608, Relation::NotEqual, false, false, R, L, Lb);
}
int Ieee_numeric_std::notEqual616(const char* L, const VelkConstraints* Lb, int R) {
  static CompareNumberLocals V616(&SIGNED, false);
  // Vector on the left, SIGNED number on the right: the number is converted as SIGNED to the
  // vector's length unless it is too wide.
  return compareNumber(V616, Relation::NotEqual, true, false, R, L, Lb);
}
