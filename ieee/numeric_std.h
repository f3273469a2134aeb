// Package IEEE.NUMERIC_STD as one object: the vector types UNSIGNED and SIGNED, the null constants, the
// match table of STD_MATCH and every subprogram of the package (member functions). The single instance
// is IeeeNumeric_std; it is built after the std_logic_1164 object, whose std_logic it uses.
//
// Values: an UNSIGNED or SIGNED operand is its std_ulogic bytes, leftmost (most significant, for SIGNED
// the sign) first, with its bounds. Every subprogram reads an operand by position through the view
// (length - 1 downto 0), whatever its own bounds. A vector result is written into transient memory and
// its bounds into the leading VelkConstraints out-parameter: (length - 1 downto 0), or (0 downto 1) with
// no bytes for the null results nau and nas. Scalars travel as int (BOOLEAN 0 or 1) or char (std_ulogic).
//
// Each subprogram keeps its VHDL locals in function-static engine objects, reset at every call, so no
// member is re-entrant; the fixed nesting (an operator calling conversions, RESIZE, TO_01 or another
// operator) never shares a local. Warnings are reported unconditionally (no_warning is never read).
#pragma once

#include "velk/velk.h"

class Ieee_numeric_std : public Velk__s6 {
 public:
  explicit Ieee_numeric_std(const VelkString& name);
  ~Ieee_numeric_std() override;

  // ---- Package declaration and body: types and constants ----
  Velk__s4 copyrightnotice;      // STRING (1 to 41), never read
  VelkArrayType UNSIGNED;        // array (NATURAL range <>) of std_logic
  VelkArrayType SIGNED;          // array (NATURAL range <>) of std_logic
  Velk__s4 nau;                  // UNSIGNED (0 downto 1)
  Velk__s4 nas;                  // SIGNED (0 downto 1)
  Velk__s4 no_warning;           // BOOLEAN FALSE, never read
  VelkArrayType BOOLEAN_TABLEBase;
  VelkArrayType BOOLEAN_TABLE;   // array (std_ulogic, std_ulogic) of BOOLEAN
  VelkBitVectorType BOOLEAN_TABLESub1;
  Velk__s4 match_table;          // entry (l, r) at byte l * 9 + r

  // ==== Local utilities ====
  int FG(int LEFT, int RIGHT);   // MAX
  int F10(int LEFT, int RIGHT);  // MIN
  int F1h(int ARG);              // SIGNED_NUM_BITS
  int F26(int ARG);              // UNSIGNED_NUM_BITS

  // ==== Conversions and resize ====
  int FcZ(const char* ARG, const VelkConstraints* ARGb);          // TO_INTEGER (UNSIGNED)
  int Fd5(const char* ARG, const VelkConstraints* ARGb);          // TO_INTEGER (SIGNED)
  char* Fdd(VelkConstraints* out, int ARG, int SIZE);             // TO_UNSIGNED
  char* Fdm(VelkConstraints* out, int ARG, int SIZE);             // TO_SIGNED
  char* FcK(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int NEW_SIZE);  // RESIZE (SIGNED)
  char* FcT(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int NEW_SIZE);  // RESIZE (UNSIGNED)

  // ==== Shifts and rotates ====
  // Body functions on std_logic_vector, result (ARG'LENGTH - 1 downto 0).
  char* F7y(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // XSLL
  char* F8g(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // XSRL
  char* F8X(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // XSRA
  char* Fa9(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // XROL
  char* Fbb(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // XROR
  // NATURAL counts.
  char* FaA(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // SHIFT_LEFT U
  char* FaI(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // SHIFT_RIGHT U
  char* FaR(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // SHIFT_LEFT S
  char* FaZ(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // SHIFT_RIGHT S
  char* Fb7(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // ROTATE_LEFT U
  char* Fbf(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // ROTATE_RIGHT U
  char* Fbp(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // ROTATE_LEFT S
  char* Fbx(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // ROTATE_RIGHT S
  // INTEGER counts: a negative count turns the direction round.
  char* FbF(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // sll U
  char* FbN(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // sll S
  char* FbW(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // srl U
  char* Fc4(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // srl S
  char* Fcc(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // rol U
  char* Fck(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // rol S
  char* Fcu(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // ror U
  char* FcC(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb, int COUNT);  // ror S

  // ==== Logical operators, STD_MATCH, TO_01 ====
  char* Fdt(VelkConstraints* out, const char* L, const VelkConstraints* Lb);  // "not" U
  char* Fen(VelkConstraints* out, const char* L, const VelkConstraints* Lb);  // "not" S
  char* FdB(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* Few(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* FdJ(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* FeE(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* FdS(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* FeM(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* Fe0(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* FeV(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* Fe8(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* Ff3(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* Feg(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* Ffb(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  int Ffk(char L, char R);  // STD_MATCH (std_ulogic)
  int Ffu(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);  // UNSIGNED
  int FfC(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);  // SIGNED
  int FfL(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);  // std_logic_vector
  int FfV(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);  // std_ulogic_vector
  char* Fg3(VelkConstraints* out, const char* S, const VelkConstraints* Sb, char XMAP);  // TO_01 U
  char* Fgb(VelkConstraints* out, const char* S, const VelkConstraints* Sb, char XMAP);  // TO_01 S

  // ==== Arithmetic ====
  char* Fx(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb);          // abs
  char* Subtract37(VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb);  // unary "-"
  char* Add46(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* Add54(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* Add63(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R);  // (U, N)
  char* Add71(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb);  // (N, U)
  char* Add88(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R);  // (S, I)
  char* Add80(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb);  // (I, S)
  char* Subtract96(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                   const VelkConstraints* Rb);
  char* Subtract104(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                    const VelkConstraints* Rb);
  char* Subtract112(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R);
  char* Subtract120(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb);
  char* Subtract128(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R);
  char* Subtract136(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb);
  char* Multiply144(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                    const VelkConstraints* Rb);
  char* Multiply152(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                    const VelkConstraints* Rb);
  char* Multiply160(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R);
  char* Multiply168(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb);
  char* Multiply176(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R);
  char* Multiply184(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb);

  // ==== Comparison ====
  // Body functions on two non-null operands of equal length holding '0' and '1' only.
  int Fc7(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);  // UNSIGNED_EQUAL
  int Fcq(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);  // SIGNED_EQUAL
  int FcE(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);  // UNSIGNED_LESS
  int FcW(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);  // SIGNED_LESS
  int FdK(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);  // UNSIGNED_LESS_OR_EQUAL
  int Fe2(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);  // SIGNED_LESS_OR_EQUAL
  // Operators, overloads in the order (U, U), (S, S), (N, U), (I, S), (U, N), (S, I).
  int Greater336(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  int Greater344(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  int Greater352(int L, const char* R, const VelkConstraints* Rb);
  int Greater360(int L, const char* R, const VelkConstraints* Rb);
  int Greater368(const char* L, const VelkConstraints* Lb, int R);
  int Greater376(const char* L, const VelkConstraints* Lb, int R);
  int Less384(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  int Less392(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  int Less400(int L, const char* R, const VelkConstraints* Rb);
  int Less408(int L, const char* R, const VelkConstraints* Rb);
  int Less416(const char* L, const VelkConstraints* Lb, int R);
  int Less424(const char* L, const VelkConstraints* Lb, int R);
  int LessEqual432(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  int LessEqual440(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  int LessEqual448(int L, const char* R, const VelkConstraints* Rb);
  int LessEqual456(int L, const char* R, const VelkConstraints* Rb);
  int LessEqual464(const char* L, const VelkConstraints* Lb, int R);
  int LessEqual472(const char* L, const VelkConstraints* Lb, int R);
  int GreaterEqual480(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  int GreaterEqual488(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  int GreaterEqual496(int L, const char* R, const VelkConstraints* Rb);
  int GreaterEqual504(int L, const char* R, const VelkConstraints* Rb);
  int GreaterEqual512(const char* L, const VelkConstraints* Lb, int R);
  int GreaterEqual520(const char* L, const VelkConstraints* Lb, int R);
  int Equal528(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  int Equal536(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  int Equal544(int L, const char* R, const VelkConstraints* Rb);
  int Equal552(int L, const char* R, const VelkConstraints* Rb);
  int Equal560(const char* L, const VelkConstraints* Lb, int R);
  int Equal568(const char* L, const VelkConstraints* Lb, int R);
  int notEqual576(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  int notEqual584(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  int notEqual592(int L, const char* R, const VelkConstraints* Rb);
  int notEqual600(int L, const char* R, const VelkConstraints* Rb);
  int notEqual608(const char* L, const VelkConstraints* Lb, int R);
  int notEqual616(const char* L, const VelkConstraints* Lb, int R);

  // ==== Division ====
  // DIVMOD: restoring division of NUM by XDENOM into the caller's XQUOT and XREMAIN (written in place).
  void F57(Velk__s7* process, const char* NUM, const VelkConstraints* NUMb, const char* XDENOM,
           const VelkConstraints* XDENOMb, char* XQUOT, const VelkConstraints* XQUOTb, char* XREMAIN,
           const VelkConstraints* XREMAINb);
  char* Divide192(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                  const VelkConstraints* Rb);
  char* Divide200(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R,
                  const VelkConstraints* Rb);
  char* Divide208(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R);  // (U, N)
  char* Divide216(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb);  // (N, U)
  char* Divide224(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R);  // (S, I)
  char* Divide232(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb);  // (I, S)
  char* F44(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* F4c(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* F4k(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R);  // rem (U, N)
  char* F4u(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb);  // rem (N, U)
  char* F4C(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R);  // rem (S, I)
  char* F4K(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb);  // rem (I, S)
  char* F4T(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* F51(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* F59(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R);  // mod (U, N)
  char* F5h(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb);  // mod (N, U)
  char* F5r(VelkConstraints* out, const char* L, const VelkConstraints* Lb, int R);  // mod (S, I)
  char* F5z(VelkConstraints* out, int L, const char* R, const VelkConstraints* Rb);  // mod (I, S)

 private:
  // Locals of the shared bodies (defined in the implementation).
  struct ShiftLocals;
  struct RotateLocals;
  struct To01Locals;
  struct AdderLocals;
  struct AddSubLocals;
  struct MultiplyLocals;
  struct CompareLocals;
  struct CompareNumberLocals;
  struct DivideLocals;
  struct DivideNumberLocals;

  using VectorOp = char* (Ieee_numeric_std::*)(VelkConstraints*, const char*, const VelkConstraints*, const char*,
                                              const VelkConstraints*);
  using CountOp = char* (Ieee_numeric_std::*)(VelkConstraints*, const char*, const VelkConstraints*, int);
  enum class Relation { Greater, Less, LessEqual, GreaterEqual, Equal, NotEqual };
  enum class Division { Quotient, Remainder, Modulus };

  // ADD_UNSIGNED and ADD_SIGNED: ripple-carry sum of L and R plus the carry C. R is read through L's
  // bounds, so both must have the same length; only the two-vector "+" and "-" call them, with operands
  // of one common length.
  char* F2E(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb,
            char C);
  char* F3T(VelkConstraints* out, const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb,
            char C);

  // Shared bodies of the overload families.
  char* resizeAs(bool isSigned, VelkConstraints* out, const char* arg, const VelkConstraints* argb, int size);
  char* to01As(bool isSigned, VelkConstraints* out, const char* arg, const VelkConstraints* argb);
  char* toVectorAs(bool isSigned, VelkConstraints* out, int number, int size);
  char* nullResult(bool isSigned, VelkConstraints* out);
  char* byNaturalCount(CountOp xfunction, bool isSigned, VelkConstraints* out, const char* ARG,
                       const VelkConstraints* ARGb, int COUNT);
  char* byIntegerCount(CountOp forward, CountOp backward, bool isRotation, VelkConstraints* out, const char* ARG,
                       const VelkConstraints* ARGb, int COUNT);
  char* logicalShift(ShiftLocals& v, bool toLeft, VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb,
                     int COUNT);
  char* rotate(RotateLocals& v, bool toLeft, VelkConstraints* out, const char* ARG, const VelkConstraints* ARGb,
               int COUNT);
  char* to01(To01Locals& v, bool isSigned, VelkConstraints* out, const char* S, const VelkConstraints* Sb, char XMAP);
  int stdMatch(const char* L, const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* addSub(AddSubLocals& v, bool isSigned, bool subtract, VelkConstraints* out, const char* L,
               const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* multiply(MultiplyLocals& v, bool isSigned, VelkConstraints* out, const char* L, const VelkConstraints* Lb,
                 const char* R, const VelkConstraints* Rb);
  char* withNumber(VectorOp op, bool isSigned, bool numberLeft, VelkConstraints* out, const char* vec,
                   const VelkConstraints* vecb, int number);
  int relate(Relation relation, bool isSigned, const char* L, const VelkConstraints* Lb, const char* R,
             const VelkConstraints* Rb);
  int compare(CompareLocals& v, Relation relation, bool isSigned, const char* L, const VelkConstraints* Lb,
              const char* R, const VelkConstraints* Rb);
  int compareNumber(CompareNumberLocals& v, Relation relation, bool isSigned, bool numberLeft, int number,
                    const char* vec, const VelkConstraints* vecb);
  char* divide(DivideLocals& v, Division kind, bool isSigned, VelkConstraints* out, const char* L,
               const VelkConstraints* Lb, const char* R, const VelkConstraints* Rb);
  char* divideNumber(DivideNumberLocals& v, Division kind, bool isSigned, bool numberLeft, VelkConstraints* out,
                     const char* vec, const VelkConstraints* vecb, int number);
};

extern Ieee_numeric_std* IeeeNumeric_std;
