// NUMERIC_STD: shifts and rotates. The body functions XSLL, XSRL, XSRA, XROL and XROR work on
// std_logic_vector values viewed as (ARG'LENGTH - 1 downto 0); SHIFT_LEFT and its siblings take a
// NATURAL count, sll, srl, rol and ror an INTEGER count whose sign chooses the direction.
//
// In bytes (byte 0 the leftmost element): a left shift or rotation moves elements toward byte 0, a right
// one toward the end.
#include <climits>

#include "ieee/numeric_std.h"
#include "ieee/numeric_std_internal.h"

using namespace numeric_std_internal;

struct Ieee_numeric_std::ShiftLocals {
  IntLocal arg_l{"arg_l", VelkStandardPkg::Integer};
  VecLocal result{"result", &IeeeStd_logic_1164->std_logic_vector};
};

struct Ieee_numeric_std::RotateLocals {
  IntLocal arg_l{"arg_l", VelkStandardPkg::Integer};
  VecLocal result{"result", &IeeeStd_logic_1164->std_logic_vector};
  IntLocal countm{"countm", VelkStandardPkg::Integer};
};

namespace {

// A NATURAL count below 0 comes only from a caller outside the package: it is reported as out of
// NATURAL's range and never used to form a slice.
bool naturalCount(int count) {
  if (count >= 0) return true;
  VelkBaseArrayType::printErrorForIndexCheck(0, INT_MAX, Velk::To, count);
  return false;
}

}  // namespace

// ==== XSLL and XSRL ====

char* Ieee_numeric_std::logicalShift(ShiftLocals& v, bool toLeft, VelkConstraints* out, const char* ARG,
                                     const VelkConstraints* ARGb, int COUNT) {
  const int length = ARGb->length();
  v.arg_l.set(leftOf(length));
  v.result.reset(downto(length), s0);
  const int argL = v.arg_l.get();
  if (naturalCount(COUNT) && COUNT <= argL) {
    const VelkConstraints xarg(argL, 0, Velk::Downto);
    const int moved = argL - COUNT + 1;
    if (toLeft) {
      // RESULT(ARG_L downto COUNT) := XARG(ARG_L - COUNT downto 0)
      const bool targetOk = checkSlice(*v.result.bounds(), argL, COUNT);
      const bool sourceOk = checkSlice(xarg, argL - COUNT, 0);
      if (targetOk && sourceOk) VELKMEMARRAYCPY(v.result.bytes(), moved, ARG + COUNT, moved);
    } else {
      // RESULT(ARG_L - COUNT downto 0) := XARG(ARG_L downto COUNT)
      const bool targetOk = checkSlice(*v.result.bounds(), argL - COUNT, 0);
      const bool sourceOk = checkSlice(xarg, argL, COUNT);
      if (targetOk && sourceOk) VELKMEMARRAYCPY(v.result.bytes() + COUNT, moved, ARG, moved);
    }
  }
  return returnLocal(out, v.result);
}

char* Ieee_numeric_std::F7y(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  static ShiftLocals V7y0;
  return logicalShift(V7y0, true, out, ARG, ARGb, COUNT);
}

char* Ieee_numeric_std::F8g(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  static ShiftLocals V8g0;
  return logicalShift(V8g0, false, out, ARG, ARGb, COUNT);
}

// ==== XSRA ====

char* Ieee_numeric_std::F8X(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  static IntLocal V8X0("arg_l", VelkStandardPkg::Integer);
  static VecLocal V8X1("result", &IeeeStd_logic_1164->std_logic_vector);
  static IntLocal V8X2("xcount", VelkStandardPkg::Natural);
  const int length = ARGb->length();
  V8X0.set(leftOf(length));
  V8X1.reset(downto(length), sU);
  V8X2.set(COUNT);
  if (length <= 1 || V8X2.get() == 0) {
    // ARG itself, with its own bounds.
    return passOn(out, ARG, *ARGb);
  }
  const int argL = V8X0.get();
  if (naturalCount(V8X2.get())) {
    if (V8X2.get() > argL) V8X2.set(argL);
    const int xcount = V8X2.get();
    const VelkConstraints xarg(argL, 0, Velk::Downto);
    // RESULT(ARG_L - xcount downto 0) := XARG(ARG_L downto xcount)
    const bool targetOk = checkSlice(*V8X1.bounds(), argL - xcount, 0);
    const bool sourceOk = checkSlice(xarg, argL, xcount);
    if (targetOk && sourceOk) VELKMEMARRAYCPY(V8X1.bytes() + xcount, length - xcount, ARG, length - xcount);
    // RESULT(ARG_L downto ARG_L - xcount + 1) := (others => XARG(ARG_L))
    const char sign = elementAt(ARG, argL, argL);
    if (checkSlice(*V8X1.bounds(), argL, argL - xcount + 1))
      VELKMEMARRAYCPY(V8X1.bytes(), xcount, transientFill(sign, xcount), xcount);
  }
  return returnLocal(out, V8X1);
}

// ==== XROL and XROR ====

char* Ieee_numeric_std::rotate(RotateLocals& v, bool toLeft, VelkConstraints* out, const char* ARG,
                               const VelkConstraints* ARGb, int COUNT) {
  const int length = ARGb->length();
  v.arg_l.set(leftOf(length));
  v.result.reset(downto(length), sU);
  v.result.assign(ARG, length);
  v.countm.setDefault();
  const int argL = v.arg_l.get();
  if (argL == -1) {
    // COUNT mod 0: reported, never evaluated; the result is the empty vector.
    globalKernel->error("Divide by zero (mod) error", "", "", "");
    return returnLocal(out, v.result);
  }
  v.countm.set(VelkType::Mod(COUNT, argL + 1));
  const int countm = v.countm.get();
  if (countm != 0) {
    const VelkConstraints& result = *v.result.bounds();
    const VelkConstraints xarg(argL, 0, Velk::Downto);
    char* bytes = v.result.bytes();
    if (toLeft) {
      // RESULT(ARG_L downto countm) := XARG(ARG_L - countm downto 0)
      bool targetOk = checkSlice(result, argL, countm);
      bool sourceOk = checkSlice(xarg, argL - countm, 0);
      if (targetOk && sourceOk) VELKMEMARRAYCPY(bytes, length - countm, ARG + countm, length - countm);
      // RESULT(countm - 1 downto 0) := XARG(ARG_L downto ARG_L - countm + 1)
      targetOk = checkSlice(result, countm - 1, 0);
      sourceOk = checkSlice(xarg, argL, argL - countm + 1);
      if (targetOk && sourceOk) VELKMEMARRAYCPY(bytes + (length - countm), countm, ARG, countm);
    } else {
      // RESULT(ARG_L - countm downto 0) := XARG(ARG_L downto countm)
      bool targetOk = checkSlice(result, argL - countm, 0);
      bool sourceOk = checkSlice(xarg, argL, countm);
      if (targetOk && sourceOk) VELKMEMARRAYCPY(bytes + countm, length - countm, ARG, length - countm);
      // RESULT(ARG_L downto ARG_L - countm + 1) := XARG(countm - 1 downto 0)
      targetOk = checkSlice(result, argL, argL - countm + 1);
      sourceOk = checkSlice(xarg, countm - 1, 0);
      if (targetOk && sourceOk) VELKMEMARRAYCPY(bytes, countm, ARG + (length - countm), countm);
    }
  }
  return returnLocal(out, v.result);
}

char* Ieee_numeric_std::Fa9(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  static RotateLocals Va90;
  return rotate(Va90, true, out, ARG, ARGb, COUNT);
}

char* Ieee_numeric_std::Fbb(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  static RotateLocals Vbb0;
  return rotate(Vbb0, false, out, ARG, ARGb, COUNT);
}

// ==== NATURAL counts ====

char* Ieee_numeric_std::byNaturalCount(CountOp xfunction, bool isSigned, VelkConstraints* out, const char* ARG,
                                       const VelkConstraints* ARGb, int COUNT) {
  if (ARGb->length() < 1) return nullResult(isSigned, out);
  VelkConstraints b;
  const char* result = (this->*xfunction)(&b, ARG, ARGb, COUNT);
  return passOn(out, result, b);
}

char* Ieee_numeric_std::FaA(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byNaturalCount(&Ieee_numeric_std::F7y, false, out, ARG, ARGb, COUNT);
}
char* Ieee_numeric_std::FaI(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byNaturalCount(&Ieee_numeric_std::F8g, false, out, ARG, ARGb, COUNT);
}
char* Ieee_numeric_std::FaR(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byNaturalCount(&Ieee_numeric_std::F7y, true, out, ARG, ARGb, COUNT);
}
char* Ieee_numeric_std::FaZ(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byNaturalCount(&Ieee_numeric_std::F8X, true, out, ARG, ARGb, COUNT);
}
char* Ieee_numeric_std::Fb7(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byNaturalCount(&Ieee_numeric_std::Fa9, false, out, ARG, ARGb, COUNT);
}
char* Ieee_numeric_std::Fbf(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byNaturalCount(&Ieee_numeric_std::Fbb, false, out, ARG, ARGb, COUNT);
}
char* Ieee_numeric_std::Fbp(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byNaturalCount(&Ieee_numeric_std::Fa9, true, out, ARG, ARGb, COUNT);
}
char* Ieee_numeric_std::Fbx(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byNaturalCount(&Ieee_numeric_std::Fbb, true, out, ARG, ARGb, COUNT);
}

// ==== INTEGER counts ====

char* Ieee_numeric_std::byIntegerCount(CountOp forward, CountOp backward, bool isRotation, VelkConstraints* out,
                                       const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  CountOp chosen = forward;
  int count = COUNT;
  if (COUNT < 0) {
    chosen = backward;
    // -COUNT in 64 bits: INTEGER'LOW has no INTEGER negation. Its magnitude 2**31 exceeds every length,
    // so a shift by it fills completely, as INTEGER'HIGH does; a rotation takes it modulo the length.
    const long long magnitude = -static_cast<long long>(COUNT);
    const int length = ARGb->length();
    if (magnitude <= INT_MAX)
      count = static_cast<int>(magnitude);
    else
      count = isRotation ? (length > 0 ? static_cast<int>(magnitude % length) : 0) : INT_MAX;
  }
  VelkConstraints b;
  const char* result = (this->*chosen)(&b, ARG, ARGb, count);
  return passOn(out, result, b);
}

char* Ieee_numeric_std::FbF(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byIntegerCount(&Ieee_numeric_std::FaA, &Ieee_numeric_std::FaI, false, out, ARG, ARGb, COUNT);
}
// sll and srl of SIGNED shift in '0' either way: the right shift is that of UNSIGNED.
char* Ieee_numeric_std::FbN(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byIntegerCount(&Ieee_numeric_std::FaR, &Ieee_numeric_std::FaI, false, out, ARG, ARGb, COUNT);
}
char* Ieee_numeric_std::FbW(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byIntegerCount(&Ieee_numeric_std::FaI, &Ieee_numeric_std::FaA, false, out, ARG, ARGb, COUNT);
}
char* Ieee_numeric_std::Fc4(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byIntegerCount(&Ieee_numeric_std::FaI, &Ieee_numeric_std::FaR, false, out, ARG, ARGb, COUNT);
}
char* Ieee_numeric_std::Fcc(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byIntegerCount(&Ieee_numeric_std::Fb7, &Ieee_numeric_std::Fbf, true, out, ARG, ARGb, COUNT);
}
char* Ieee_numeric_std::Fck(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byIntegerCount(&Ieee_numeric_std::Fbp, &Ieee_numeric_std::Fbx, true, out, ARG, ARGb, COUNT);
}
char* Ieee_numeric_std::Fcu(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byIntegerCount(&Ieee_numeric_std::Fbf, &Ieee_numeric_std::Fb7, true, out, ARG, ARGb, COUNT);
}
char* Ieee_numeric_std::FcC(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT) {
  return byIntegerCount(&Ieee_numeric_std::Fbx, &Ieee_numeric_std::Fbp, true, out, ARG, ARGb, COUNT);
}
