// Package IEEE.std_logic_1164 as one object: its types, the constant tables of its body and its
// subprograms (member functions). The single instance is IeeeStd_logic_1164.
//
// A std_ulogic value is one byte holding the position of its literal:
//   'U' 0, 'X' 1, '0' 2, '1' 3, 'Z' 4, 'W' 5, 'L' 6, 'H' 7, '-' 8.
// The two-dimensional tables are stored row by row: the entry for (l, r) is the byte at l * 9 + r.
#pragma once

#include "velk/velk.h"

class Ieee_std_logic_1164 : public Velk__s6 {
 public:
  explicit Ieee_std_logic_1164(const VelkString& name);
  ~Ieee_std_logic_1164() override;

  // ---- Package declaration ----
  VelkEnumType std_ulogic;          // the package's own literal list; the types below rest on the engine's
  VelkArrayType std_ulogic_vector;  // array (NATURAL range <>) of std_ulogic
  VelkEnumType std_logic;           // resolved std_ulogic (resolution function Fx)
  VelkArrayType std_logic_vector;   // array (NATURAL range <>) of std_logic
  VelkEnumType X01;                 // 'X' to '1'
  VelkEnumType X01Z;                // 'X' to 'Z'
  VelkEnumType UX01;                // 'U' to '1'
  VelkEnumType UX01Z;               // 'U' to 'Z'

  // ---- Package body: types and tables ----
  VelkArrayType stdlogic_1dBase;
  VelkArrayType stdlogic_1d;  // array (std_ulogic) of std_ulogic
  VelkArrayType stdlogic_tableBase;
  VelkArrayType stdlogic_table;  // array (std_ulogic, std_ulogic) of std_ulogic
  VelkArrayType stdlogic_tableSub1;
  Velk__s4 resolution_table;  // row: value resolved so far, column: next driver
  Velk__s4 and_table;
  Velk__s4 or_table;
  Velk__s4 xor_table;
  Velk__s4 not_table;
  VelkArrayType logic_x01_tableBase;
  VelkArrayType logic_x01_table;  // array (std_ulogic) of X01
  VelkArrayType logic_x01z_tableBase;
  VelkArrayType logic_x01z_table;  // array (std_ulogic) of X01Z
  VelkArrayType logic_ux01_tableBase;
  VelkArrayType logic_ux01_table;  // array (std_ulogic) of UX01
  Velk__s4 cvt_to_x01;
  Velk__s4 cvt_to_x01z;
  Velk__s4 cvt_to_ux01;

  // ==== Subprograms ====
  // Plain member functions named F and a base-62 running number. Scalars travel as one byte and
  // return their position as int; vectors as bytes plus bounds. Add further subprograms below.

  // resolved (s : std_ulogic_vector) return std_ulogic: the resolution function of std_logic.
  int Fx(const char* s, const VelkConstraints* b);
};

extern Ieee_std_logic_1164* IeeeStd_logic_1164;
