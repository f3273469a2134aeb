// Package STD.textio as one object: the types LINE, TEXT, SIDE and WIDTH, the files INPUT and
// OUTPUT, and the procedures READLINE, READ, WRITELINE and WRITE as member functions. The single
// instance is StdTextio.
//
// Argument shapes: the first argument of every procedure is the calling process (unused). A LINE
// is a VelkAccessVar passed by reference; it is null or designates a VelkStringVar with bounds
// (1 to n). Out parameters are references (BIT, BOOLEAN and CHARACTER as one byte, INTEGER as int,
// REAL as double, TIME as a 64-bit count of fs); a BIT_VECTOR or STRING travels as its element
// bytes and its bounds. JUSTIFIED is the position of a SIDE literal (0 RIGHT, 1 LEFT).
//
// Messages go out through the kernel's report with severity 2 (ERROR); the BIT_VECTOR read without
// GOOD reports its too-few-characters and invalid-data messages with severity 3 (FAILURE). No
// procedure raises an exception for bad input; a failed read leaves VALUE unchanged (the BIT_VECTOR
// reads keep the elements written before a bad character) and never reports success.
//
// Not re-entrant: every READ and WRITE formats in the same two scratch buffers, and READLINE reads
// into one line buffer.
#pragma once

#include "velk/velk.h"

class Std_textio : public Velk__s6 {
 public:
  explicit Std_textio(const VelkString& name);
  ~Std_textio() override;

  VelkAccessType Line;    // access STRING
  VelkFileType Text;      // file of STRING
  VelkEnumType Side;      // (RIGHT, LEFT)
  VelkIntegerType Width;  // NATURAL range
  VelkFileVar INPUT;      // the standard input
  VelkFileVar OUTPUT;     // the standard output

  // READLINE (file F: TEXT; L: inout LINE). Lines of any length are delivered whole.
  void Readline(Velk__s7* process, VelkFileVar& F, VelkAccessVar& L);

  // READ (L: inout LINE; VALUE: out BIT [; GOOD: out BOOLEAN])
  void Read1(Velk__s7* process, VelkAccessVar& L, char& VALUE, char& GOOD);
  void Read2(Velk__s7* process, VelkAccessVar& L, char& VALUE);
  // READ (L: inout LINE; VALUE: out BIT_VECTOR [; GOOD: out BOOLEAN])
  void Read3(Velk__s7* process, VelkAccessVar& L, char* VALUE, const VelkConstraints* VALUEbounds, char& GOOD);
  void Read4(Velk__s7* process, VelkAccessVar& L, char* VALUE, const VelkConstraints* VALUEbounds);
  // READ (L: inout LINE; VALUE: out BOOLEAN [; GOOD: out BOOLEAN])
  void Read5(Velk__s7* process, VelkAccessVar& L, char& VALUE, char& GOOD);
  void Read6(Velk__s7* process, VelkAccessVar& L, char& VALUE);
  // READ (L: inout LINE; VALUE: out CHARACTER [; GOOD: out BOOLEAN])
  void Read7(Velk__s7* process, VelkAccessVar& L, char& VALUE, char& GOOD);
  void Read8(Velk__s7* process, VelkAccessVar& L, char& VALUE);
  // READ (L: inout LINE; VALUE: out INTEGER [; GOOD: out BOOLEAN])
  void Read9(Velk__s7* process, VelkAccessVar& L, int& VALUE, char& GOOD);
  void Read10(Velk__s7* process, VelkAccessVar& L, int& VALUE);
  // READ (L: inout LINE; VALUE: out REAL [; GOOD: out BOOLEAN])
  void Read11(Velk__s7* process, VelkAccessVar& L, double& VALUE, char& GOOD);
  void Read12(Velk__s7* process, VelkAccessVar& L, double& VALUE);
  // READ (L: inout LINE; VALUE: out STRING [; GOOD: out BOOLEAN])
  void Read13(Velk__s7* process, VelkAccessVar& L, char* VALUE, const VelkConstraints* VALUEbounds, char& GOOD);
  void Read14(Velk__s7* process, VelkAccessVar& L, char* VALUE, const VelkConstraints* VALUEbounds);
  // READ (L: inout LINE; VALUE: out TIME [; GOOD: out BOOLEAN])
  void Read15(Velk__s7* process, VelkAccessVar& L, long long& VALUE, char& GOOD);
  void Read16(Velk__s7* process, VelkAccessVar& L, long long& VALUE);

  // WRITELINE (file F: TEXT; L: inout LINE): writes the line, frees its string, L becomes null.
  void Writeline(Velk__s7* process, VelkFileVar& F, VelkAccessVar& L);

  // WRITE (L: inout LINE; VALUE: in ...; JUSTIFIED: in SIDE; FIELD: in WIDTH): the value's text,
  // padded with blanks to FIELD characters (before it for RIGHT, after it for LEFT, never cut), is
  // appended to L; a null L gets a new line.
  void Write1(Velk__s7* process, VelkAccessVar& L, char VALUE, char JUSTIFIED, int FIELD);  // BIT
  void Write2(Velk__s7* process, VelkAccessVar& L, const char* VALUE, const VelkConstraints* VALUEbounds,
              char JUSTIFIED, int FIELD);                                                        // BIT_VECTOR
  void Write3(Velk__s7* process, VelkAccessVar& L, char VALUE, char JUSTIFIED, int FIELD);       // BOOLEAN
  void Write4(Velk__s7* process, VelkAccessVar& L, char VALUE, char JUSTIFIED, int FIELD);       // CHARACTER
  void Write5(Velk__s7* process, VelkAccessVar& L, int VALUE, char JUSTIFIED, int FIELD);        // INTEGER
  // REAL: DIGITS 0 gives the engine's image, otherwise DIGITS digits after the point.
  void Write6(Velk__s7* process, VelkAccessVar& L, double VALUE, char JUSTIFIED, int FIELD, int DIGITS);
  void Write7(Velk__s7* process, VelkAccessVar& L, const char* VALUE, const VelkConstraints* VALUEbounds,
              char JUSTIFIED, int FIELD);  // STRING
  // TIME: VALUE / UNIT as the engine's REAL image, padded, then a blank and the unit's name.
  void Write8(Velk__s7* process, VelkAccessVar& L, long long VALUE, char JUSTIFIED, int FIELD, long long UNIT);
};

extern Std_textio* StdTextio;
