// NUMERIC_STD: the logical operators (through the std_logic_vector operators of std_logic_1164),
// STD_MATCH (through match_table) and TO_01, the normaliser of every arithmetic operand.
#include <string_view>

#include "ieee/numeric_std.h"
#include "ieee/numeric_std_internal.h"

using namespace numeric_std_internal;

// The locals of one TO_01 function. result takes the caller's type, UNSIGNED or SIGNED, and
// bad_element is a BOOLEAN byte that records any element that is not '0', '1', 'L' or 'H'.
struct Ieee_numeric_std::To01Locals {
  explicit To01Locals(const VelkType* type) : result("result", type) {}
  VecLocal result;
  ByteLocal bad_element{"bad_element", VelkStandardPkg::Boolean};
};

namespace {

// The NAU and NAS texts are chosen by isSigned in to01, and the two STD_MATCH texts are warnings
// that come before a FALSE result.
constexpr std::string_view kTo01NullUnsigned = "NUMERIC_STD.TO_01: null detected, returning NAU";
constexpr std::string_view kTo01NullSigned = "NUMERIC_STD.TO_01: null detected, returning NAS";
constexpr std::string_view kMatchNull = "NUMERIC_STD.STD_MATCH: null detected, returning FALSE";
constexpr std::string_view kMatchLength = "NUMERIC_STD.STD_MATCH: L'LENGTH /= R'LENGTH, returning FALSE";

// The elements of a std_logic_1164 vector operator's result (L'LENGTH of them, bounds (1 to L'LENGTH))
// stored into the operator's local and returned with the bounds (L'LENGTH - 1 downto 0).
template <class VectorOperator>
char* logical(VecLocal& result, VelkConstraints* out, const VelkConstraints* Lb, VectorOperator vectorOperator) {
  // The local is resized to (L'LENGTH - 1 downto 0) and filled with 'U' before the operator runs,
  // so its length always equals the operator's result length.
  result.reset(downto(Lb->length()), sU);
  VelkConstraints b;
  // The std_logic_1164 operator delivers its transient copy with the ascending bounds (1 to
  // L'LENGTH) written into b.
  const char* elements = vectorOperator(&b);
  result.assign(elements, b.length());
  // The bounds handed back are the local's, not b's. For example, an L of (7 downto 4) comes back
  // from the operator as (1 to 4) and leaves here as (3 downto 0).
  return returnLocal(out, result);
}

}  // namespace

// ==== Logical operators ====

char* Ieee_numeric_std::Fdt(VelkConstraints* out, const char* L, const VelkConstraints* Lb) {
  // The not operator uses F3x, which maps each byte through not_table. Each overload keeps its own
  // static local, built at its first call.
  static VecLocal Vdt0("result", &UNSIGNED);
  return logical(Vdt0, out, Lb, [&](VelkConstraints* b) { return IeeeStd_logic_1164->F3x(b, L, Lb); });
}
char* Ieee_numeric_std::Fen(VelkConstraints* out, const char* L, const VelkConstraints* Lb) {
  static VecLocal Ven0("result", &SIGNED);
  return logical(Ven0, out, Lb, [&](VelkConstraints* b) { return IeeeStd_logic_1164->F3x(b, L, Lb); });
}

// "and"
char* Ieee_numeric_std::FdB(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                             const VelkConstraints* Rb) {
  static VecLocal VdB0("result", &UNSIGNED);
  return logical(VdB0, out, Lb, [&](VelkConstraints* b) { return IeeeStd_logic_1164->F1W(b, L, Lb, R, Rb); });
}
char* Ieee_numeric_std::Few(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                             const VelkConstraints* Rb) {
  static VecLocal Vew0("result", &SIGNED);
  return logical(Vew0, out, Lb, [&](VelkConstraints* b) { return IeeeStd_logic_1164->F1W(b, L, Lb, R, Rb); });
}
// "or"
char* Ieee_numeric_std::FdJ(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                             const VelkConstraints* Rb) {
  static VecLocal VdJ0("result", &UNSIGNED);
  return logical(VdJ0, out, Lb, [&](VelkConstraints* b) { return IeeeStd_logic_1164->F2u(b, L, Lb, R, Rb); });
}
char* Ieee_numeric_std::FeE(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                             const VelkConstraints* Rb) {
  static VecLocal VeE0("result", &SIGNED);
  return logical(VeE0, out, Lb, [&](VelkConstraints* b) { return IeeeStd_logic_1164->F2u(b, L, Lb, R, Rb); });
}
// "nand"
char* Ieee_numeric_std::FdS(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                             const VelkConstraints* Rb) {
  static VecLocal VdS0("result", &UNSIGNED);
  return logical(VdS0, out, Lb, [&](VelkConstraints* b) { return IeeeStd_logic_1164->F2c(b, L, Lb, R, Rb); });
}
char* Ieee_numeric_std::FeM(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                             const VelkConstraints* Rb) {
  static VecLocal VeM0("result", &SIGNED);
  return logical(VeM0, out, Lb, [&](VelkConstraints* b) { return IeeeStd_logic_1164->F2c(b, L, Lb, R, Rb); });
}
// "nor"
char* Ieee_numeric_std::Fe0(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                             const VelkConstraints* Rb) {
  static VecLocal Ve00("result", &UNSIGNED);
  return logical(Ve00, out, Lb, [&](VelkConstraints* b) { return IeeeStd_logic_1164->F2K(b, L, Lb, R, Rb); });
}
char* Ieee_numeric_std::FeV(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                             const VelkConstraints* Rb) {
  static VecLocal VeV0("result", &SIGNED);
  return logical(VeV0, out, Lb, [&](VelkConstraints* b) { return IeeeStd_logic_1164->F2K(b, L, Lb, R, Rb); });
}
// "xor"
char* Ieee_numeric_std::Fe8(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                             const VelkConstraints* Rb) {
  static VecLocal Ve80("result", &UNSIGNED);
  return logical(Ve80, out, Lb, [&](VelkConstraints* b) { return IeeeStd_logic_1164->F31(b, L, Lb, R, Rb); });
}
char* Ieee_numeric_std::Ff3(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                             const VelkConstraints* Rb) {
  static VecLocal Vf30("result", &SIGNED);
  return logical(Vf30, out, Lb, [&](VelkConstraints* b) { return IeeeStd_logic_1164->F31(b, L, Lb, R, Rb); });
}
// "xnor"
char* Ieee_numeric_std::Feg(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                             const VelkConstraints* Rb) {
  static VecLocal Veg0("result", &UNSIGNED);
  return logical(Veg0, out, Lb, [&](VelkConstraints* b) { return IeeeStd_logic_1164->F3h(b, L, Lb, R, Rb); });
}
char* Ieee_numeric_std::Ffb(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                             const VelkConstraints* Rb) {
  static VecLocal Vfb0("result", &SIGNED);
  return logical(Vfb0, out, Lb, [&](VelkConstraints* b) { return IeeeStd_logic_1164->F3h(b, L, Lb, R, Rb); });
}

// ==== STD_MATCH ====

int Ieee_numeric_std::Ffk(char L, char R) {
  // The VHDL variable is reset to 'U' at every call, as on entry to the subprogram, and the result
  // never goes through it.
  static ByteLocal Vfk0("value", VelkStdLogic::Std_ulogic);
  Vfk0.set(sU);
  // match_table is read with 9 entries per row, so L = '1' (3) and R = '-' (8) read byte 3 * 9 + 8
  // = 35.
  return match_table.value()[position(L) * 9 + position(R)];
}

int Ieee_numeric_std::stdMatch(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  const int lLength = Lb->length();
  const int rLength = Rb->length();
  // The null check comes before the length check, so a null operand paired with a non-null one
  // reports the null text, not the length text.
  if (lLength < 1 || rLength < 1) {
    report(kMatchNull, kWarning);
    return kFalse;
  }
  if (lLength != rLength) {
    report(kMatchLength, kWarning);
    return kFalse;
  }
  const char* table = match_table.value();
  // The loop returns FALSE at the first pair whose table entry is 0, and TRUE only when every pair
  // matches.
  for (int i = 1; i <= lLength; ++i) {
    // LV and RV are the aliases (1 to L'LENGTH) and (1 to R'LENGTH).
    const bool lOk = VelkBaseArrayType::checkRangeOfIndexOp(1, lLength, Velk::To, i);
    const bool rOk = VelkBaseArrayType::checkRangeOfIndexOp(1, rLength, Velk::To, i);
    // Element i of each alias is byte i - 1 of its operand, so the operands are compared by
    // position, whatever their own bounds are.
    if (!lOk || !rOk || !table[position(L[i - 1]) * 9 + position(R[i - 1])]) return kFalse;
  }
  return kTrue;
}

// All four overloads share stdMatch, because the comparison needs only the bytes and the lengths.
int Ieee_numeric_std::Ffu(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  return stdMatch(L, Lb, R, Rb);
}
int Ieee_numeric_std::FfC(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  return stdMatch(L, Lb, R, Rb);
}
int Ieee_numeric_std::FfL(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  return stdMatch(L, Lb, R, Rb);
}
int Ieee_numeric_std::FfV(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb) {
  return stdMatch(L, Lb, R, Rb);
}

// ==== TO_01 ====

char* Ieee_numeric_std::to01(To01Locals& v, bool isSigned, VelkConstraints* out, const char* S,
                             const VelkConstraints* Sb, char XMAP) {
  const int length = Sb->length();
  // The reset comes before the null test, so a null call also leaves the local with null bounds.
  v.result.reset(downto(length), sU);
  v.bad_element.set(kFalse);
  if (length < 1) {
    report(isSigned ? kTo01NullSigned : kTo01NullUnsigned, kWarning);
    // The null branch returns before the loop, without reading S and without writing the local's
    // bytes.
    return nullResult(isSigned, out);
  }
  const int left = length - 1;
  // The loop runs from the leftmost index down, and elementAt and setElement place element i at
  // byte left - i.
  for (int i = left; i >= 0; --i) {
    switch (elementAt(S, left, i)) {
      case s0:
      case sL:
        setElement(v.result.bytes(), left, i, s0);
        break;
      case s1:
      case sH:
        setElement(v.result.bytes(), left, i, s1);
        break;
      // A metavalue marks the flag, and the loop goes on; the element's byte stays 'U' until the
      // fill below.
      default:
        v.bad_element.set(kTrue);
        break;
    }
  }
  // Once any element is bad, every element, the good ones too, becomes XMAP. For example, "1X0"
  // with XMAP '0' gives "000".
  if (v.bad_element.get()) v.result.fill(XMAP);
  return returnLocal(out, v.result);
}

// The UNSIGNED form keeps its own locals, and the SIGNED form below keeps a separate set, so the
// two never share state.
char* Ieee_numeric_std::Fg3(VelkConstraints* out, const char* S, const VelkConstraints* Sb, char XMAP) {
  static To01Locals Vg30(&UNSIGNED);
  return to01(Vg30, false, out, S, Sb, XMAP);
}

char* Ieee_numeric_std::Fgb(VelkConstraints* out, const char* S, const VelkConstraints* Sb, char XMAP) {
  static To01Locals Vgb0(&SIGNED);
  return to01(Vgb0, true, out, S, Sb, XMAP);
}
