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

  //
  // Table look-ups index through unsigned char; a byte outside 0..8 (no std_ulogic value) reads
  // as 'X', so no look-up ever leaves its table. Vector results come in transient memory with their
  // bounds written into the leading out-parameter; each vector function keeps its own
  // function-static "result" local, so none of them is re-entrant.

  // resolved (s : std_ulogic_vector) return std_ulogic: the resolution function of std_logic.
  int Fx(const char* s, const VelkConstraints* b);

  // "and", "nand", "or", "nor", "xor", "xnor" (l, r : std_ulogic) and "not" (l : std_ulogic).
  int F10(char l, char r);
  int F18(char l, char r);
  int F1g(char l, char r);
  int F1q(char l, char r);
  int F1y(char l, char r);
  int F1G(char l, char r);
  int F1M(char l);

  // The same operators on vectors, by position, result (1 to l'LENGTH). Operands of unequal
  // length: a FAILURE report, and l'LENGTH elements of 'U'.
  // std_logic_vector: F1W and, F2c nand, F2u or, F2K nor, F31 xor, F3h xnor, F3x not;
  // std_ulogic_vector: F24 and, F2k nand, F2C or, F2T nor, F39 xor, F3r xnor, F3D not.
  char* F1W(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r, const VelkConstraints* rb);
  char* F24(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r, const VelkConstraints* rb);
  char* F2c(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r, const VelkConstraints* rb);
  char* F2k(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r, const VelkConstraints* rb);
  char* F2u(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r, const VelkConstraints* rb);
  char* F2C(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r, const VelkConstraints* rb);
  char* F2K(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r, const VelkConstraints* rb);
  char* F2T(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r, const VelkConstraints* rb);
  char* F31(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r, const VelkConstraints* rb);
  char* F39(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r, const VelkConstraints* rb);
  char* F3h(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r, const VelkConstraints* rb);
  char* F3r(VelkConstraints* out, const char* l, const VelkConstraints* lb, const char* r, const VelkConstraints* rb);
  char* F3x(VelkConstraints* out, const char* l, const VelkConstraints* lb);
  char* F3D(VelkConstraints* out, const char* l, const VelkConstraints* lb);

  // Conversions to and between BIT and std_ulogic types. The vector forms keep the element order
  // and renumber the result (length - 1 downto 0). A BIT byte other than 0 or 1 leaves a vector
  // element 'U'; the scalar F49 reports it through the kernel's error operation and gives 'U'.
  int F3M(char s, char xmap);                                                         // To_bit
  char* F3V(VelkConstraints* out, const char* s, const VelkConstraints* sb, char xmap);  // To_bitvector (slv)
  char* F43(VelkConstraints* out, const char* s, const VelkConstraints* sb, char xmap);  // To_bitvector (sulv)
  int F49(char b);                                                                    // To_StdULogic
  char* F4g(VelkConstraints* out, const char* b, const VelkConstraints* bb);  // To_StdLogicVector (bit_vector)
  char* F4n(VelkConstraints* out, const char* s, const VelkConstraints* sb);  // To_StdLogicVector (sulv)
  char* F4u(VelkConstraints* out, const char* b, const VelkConstraints* bb);  // To_StdULogicVector (bit_vector)
  char* F4A(VelkConstraints* out, const char* s, const VelkConstraints* sb);  // To_StdULogicVector (slv)

  // Strength strippers To_X01, To_X01Z, To_UX01. Vector forms give (1 to length); from BIT they
  // give '0' and '1' (the scalar forms report any other byte and give 'U', the vector forms leave
  // that element 'U').
  char* F4G(VelkConstraints* out, const char* s, const VelkConstraints* sb);  // To_X01 (slv)
  char* F4M(VelkConstraints* out, const char* s, const VelkConstraints* sb);  // To_X01 (sulv)
  int F4T(char s);                                                           // To_X01 (std_ulogic)
  char* F4Z(VelkConstraints* out, const char* b, const VelkConstraints* bb);  // To_X01 (bit_vector) -> slv
  char* F55(VelkConstraints* out, const char* b, const VelkConstraints* bb);  // To_X01 (bit_vector) -> sulv
  int F5b(char b);                                                           // To_X01 (bit)
  char* F5h(VelkConstraints* out, const char* s, const VelkConstraints* sb);  // To_X01Z (slv)
  char* F5p(VelkConstraints* out, const char* s, const VelkConstraints* sb);  // To_X01Z (sulv)
  int F5v(char s);                                                           // To_X01Z (std_ulogic)
  char* F5B(VelkConstraints* out, const char* b, const VelkConstraints* bb);  // To_X01Z (bit_vector) -> slv
  char* F5H(VelkConstraints* out, const char* b, const VelkConstraints* bb);  // To_X01Z (bit_vector) -> sulv
  int F5N(char b);                                                           // To_X01Z (bit)
  char* F5U(VelkConstraints* out, const char* s, const VelkConstraints* sb);  // To_UX01 (slv)
  char* F60(VelkConstraints* out, const char* s, const VelkConstraints* sb);  // To_UX01 (sulv)
  int F66(char s);                                                           // To_UX01 (std_ulogic)
  char* F6c(VelkConstraints* out, const char* b, const VelkConstraints* bb);  // To_UX01 (bit_vector) -> slv
  char* F6i(VelkConstraints* out, const char* b, const VelkConstraints* bb);  // To_UX01 (bit_vector) -> sulv
  int F6q(char b);                                                           // To_UX01 (bit)

  // rising_edge and falling_edge of a std_ulogic signal, or of one element of a composite signal:
  // the element's 'EVENT, its current value and its 'LAST_VALUE, both read at the byte offset.
  int F6w(Velk__s1* s, int element, int offset);
  int F6C(Velk__s1* s, int element, int offset);

  // Is_X: TRUE for 'U', 'X', 'Z', 'W' and '-' (for a vector: any element).
  int F6I(const char* s, const VelkConstraints* sb);  // std_ulogic_vector
  int F6P(const char* s, const VelkConstraints* sb);  // std_logic_vector
  int F6V(char s);                                    // std_ulogic
};

extern Ieee_std_logic_1164* IeeeStd_logic_1164;
