// Text I/O objects of the engine: access values (LINE), designated strings, files, token parsing.
//
// Contract:
//  - VelkAccessVar is 24 bytes at 4-byte alignment and trivially copyable, so that it can live inside
//    record values that are copied byte-wise. It designates a heap object (a VelkStringVar for a
//    LINE) or nothing. Destroying or copying it never frees; deallocate() does.
//  - A VelkStringVar holds characters with bounds (1 to n); taking characters off the front and
//    appending never read or write outside its storage, whatever the lengths asked for.
//  - VelkFileVar maps the external names "STD_INPUT" and "STD_OUTPUT" to the process's standard input
//    and output; other names are files opened in the given mode. Reading a line of any length is safe.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "velk/types.h"

class VelkStringVar;

class alignas(4) VelkAccessVar {
 public:
  VelkAccessVar() { clear(); }
  VelkAccessVar(const char* name, const VelkAccessType* type);

  bool isPointerNull() const { return designated() == nullptr; }
  // The designated string (a LINE's text); null when the access value is null.
  VelkStringVar* all() const;
  // The designated object, whatever it is.
  Velk__s4* allObject() const { return designated(); }
  const VelkAccessType* accessType() const;

  void setValue(Velk__s4* object);  // designate object (null: make the access value null)
  // Frees the designated object (if any) and makes the access value null.
  void deallocate();
  // Gives the designated object's elements their type's default value.
  void setValuesDefaultValue();

 private:
  Velk__s4* designated() const {
    Velk__s4* p;
    std::memcpy(&p, raw_, sizeof p);
    return p;
  }
  void clear() { std::memset(raw_, 0, sizeof raw_); }
  unsigned char raw_[24];
};
static_assert(sizeof(VelkAccessVar) == 24, "access values are 24 bytes");
static_assert(alignof(VelkAccessVar) == 4, "access values are 4-byte aligned");
static_assert(std::is_trivially_copyable_v<VelkAccessVar>, "access values are copied byte-wise");

// The characters a LINE designates, with bounds (1 to n).
class VelkStringVar : public Velk__s4 {
 public:
  VelkStringVar(const char* name, const VelkType* type, const VelkConstraints* bounds, const char* chars);

  int length() const { return constraints()->length(); }
  // Drops leading white space (blanks, tabs and other isspace characters).
  void removeLeadingSpace();
  // The character at a 0-based position; NUL outside the string.
  char getRawData(int position) const;
  // Copies count characters from position first to dst (only those that exist; returns how many).
  int copyRawData(char* dst, int first, int count) const;
  // Takes n characters off the front (all of them when n >= length; nothing when n <= 0).
  void removeHead(int n);
  // Copies the next blank-delimited token, NUL-terminated, into buf (at most capacity-1 characters;
  // a longer token is not taken and false is returned) and takes it off the line. False when there is
  // no token.
  bool getToken(char* buf, size_t capacity);
  bool getToken(std::string& token);
  // Replaces the contents with n characters (growing as needed).
  void expandIfNeededAndAssign(const char* chars, int n);
  void append(const char* text);
  void append(const char* text, int n);
  VelkString toString() const;
};

class VelkFileVar : public VelkDeclaration {
 public:
  // openKind: 1 read, 2 write, 6 append (the values fileMode() returns).
  VelkFileVar(const char* name, const VelkFileType* type, const char* externalName, int openKind);
  ~VelkFileVar() override;

  int fileMode() const { return mode_; }
  const VelkFileType* fileType() const { return type_; }
  bool isOpen() const { return stream_ != nullptr; }

  // True at the end of a file open for reading, and for a file not open for reading.
  bool Endfile();
  // Reads the next line (without its line end) into line; returns its character count, -1 at the
  // end of the file or when the file is not open for reading.
  int ReadLine(std::string& line);
  // Writes text and a line end. Does nothing on a file not open for writing.
  void WriteLine(const char* text);
  void WriteLine(const char* text, int length);
  void flush();

  // Tests and the command interpreter may redirect the standard streams.
  static void redirectStandard(FILE* input, FILE* output);

 private:
  const VelkFileType* type_ = nullptr;
  std::string externalName_;
  FILE* stream_ = nullptr;
  bool ownsStream_ = false;
  bool standard_ = false;
  int mode_ = 0;
};

class VelkUtils {
 public:
  // Converts a whole token to INTEGER. False on failure; out is then non-zero when the token is a
  // number out of range and 0 when it is no number.
  static bool getInt(const char* token, int& out);
  // Converts a whole token to REAL: a decimal number (an optional sign, digits with an optional
  // fraction, an optional exponent). False, with out unchanged, for any other text and for a number
  // beyond the range of REAL.
  static bool getReal(const char* token, double& out);
  static int strcasecmp(const char* a, const char* b);
  static int strncasecmp(const char* a, const char* b, size_t n);
};
