#include "ieee/std_logic_1164.h"

#include <algorithm>
#include <cstring>

#include "model/velkgen.h"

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
constexpr char kCvtToX01[9] = {sX, sX, s0, s1, sX, sX, s0, s1, sX};
constexpr char kCvtToX01Z[9] = {sX, sX, s0, s1, sZ, sX, s0, s1, sX};
constexpr char kCvtToUX01[9] = {sU, sX, s0, s1, sX, sX, s0, s1, sX};

// Writes a table constant's value bytes (never more than the constant holds).
template <size_t N>
void writeTable(Velk__s4& constant, const char (&bytes)[N]) {
  size_t length = constant.byteLength() > 0 ? static_cast<size_t>(constant.byteLength()) : 0;
  std::memcpy(constant.value(), bytes, std::min(length, N));
}

}  // namespace

Ieee_std_logic_1164::Ieee_std_logic_1164(const VelkString& name)
    : Velk__s6(false, name, "std_logic_1164", nullptr, nullptr, 2, 143),
      std_ulogic("std_ulogic", "", "'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'") {
  // Every other member starts in its engine default state and is rebuilt here, in member order.
  // A failure leaves each member in a destructible state; unwinding then destroys the members in
  // reverse order and the base.
  const VelkEnumType* stdUlogic = VelkStdLogic::Std_ulogic;
  const VelkDiscreteType* natural = VelkStandardPkg::Natural;

  velkRebuildInPlace(std_ulogic_vector, "std_ulogic_vector", "", stdUlogic, natural);
  velkRebuildInPlace(std_logic, "std_logic", "", 0, 8, Velk::To, stdUlogic, &std_ulogic_vector,
                     &Ieee_std_logic_1164::Fx, this);
  velkRebuildInPlace(std_logic_vector, "std_logic_vector", "", &std_logic, natural);
  velkRebuildInPlace(X01, "X01", "", 1, 3, Velk::To, stdUlogic);
  velkRebuildInPlace(X01Z, "X01Z", "", 1, 4, Velk::To, stdUlogic);
  velkRebuildInPlace(UX01, "UX01", "", 0, 3, Velk::To, stdUlogic);
  velkRebuildInPlace(UX01Z, "UX01Z", "", 0, 4, Velk::To, stdUlogic);

  velkRebuildInPlace(stdlogic_1dBase, "stdlogic_1dBase", "", stdUlogic, stdUlogic);
  velkRebuildInPlace(stdlogic_1d, "stdlogic_1d", "", &stdlogic_1dBase, 0, 8, Velk::To);
  velkRebuildInPlace(stdlogic_tableBase, "stdlogic_tableBase", "", stdUlogic, 2, false, stdUlogic, stdUlogic);
  velkRebuildInPlace(stdlogic_table, "stdlogic_table", "", true, &stdlogic_tableBase, 0, 8, Velk::To, 0, 8, Velk::To);
  velkRebuildInPlace(stdlogic_tableSub1, "stdlogic_tableSub1", "", stdUlogic, stdUlogic);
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

int Ieee_std_logic_1164::Fx(const char* s, const VelkConstraints* b) {
  static Velk__s4 Vp0("result", VelkStdLogic::Std_ulogic, nullptr, true);
  char* result = Vp0.value();
  result[0] = sZ;
  const int length = b->length();
  if (length == 1) return static_cast<unsigned char>(s[0]);
  // Element i (s'LEFT to s'RIGHT by the direction) lies at byte (i - s'LEFT) * direction, so the
  // drivers are the bytes 0 to length - 1 in order.
  const char* table = resolution_table.value();
  for (int k = 0; k < length; ++k) {
    result[0] = table[static_cast<unsigned char>(result[0]) * 9 + static_cast<unsigned char>(s[k])];
  }
  return static_cast<unsigned char>(result[0]);
}
