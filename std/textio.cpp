#include "std/textio.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

Std_textio* StdTextio = nullptr;

namespace {

constexpr int kError = 2;
constexpr int kFailure = 3;
constexpr size_t BUFF_INITIAL_LEN = 1024;

const char* const kEmptyLine = "Textio read:: called on empty string or line";
const char* const kInvalidBit = "Invalid data, only \"0\" and \"1\" are allowed";
const char* const kInvalidBoolean = "Invalid data, only \"true\" and \"false\" are allowed";
const char* const kNullLine = "TEXTIO function READ: Line Type of parameter is NULL";
const char* const kNotReal = "Read a non-real, a real is expected";
const char* const kTimeOutOfRange = "time value is out of range";

// The line buffer READLINE reads into: 1024 bytes from static initialisation on, growing for a
// longer line, never freed (reachable through this pointer until the process ends).
std::string* makeLineBuffer() {
  auto* b = new std::string;
  b->reserve(BUFF_INITIAL_LEN);
  return b;
}
std::string* const buffer = makeLineBuffer();

// A scratch buffer: allocated at its first use with BUFF_INITIAL_LEN bytes; a request larger than
// its capacity replaces it by one of twice the request (the old contents are not kept). Never
// handed out for more bytes than it holds; lives until the process ends.
struct ScratchBuffer {
  char* data = nullptr;
  size_t capacity = 0;

  char* get(size_t count) {
    if (!data || count > capacity) {
      size_t size = !data && count <= BUFF_INITIAL_LEN ? BUFF_INITIAL_LEN
                                                       : (count > SIZE_MAX / 2 ? count : 2 * count);
      char* fresh = new char[size];  // the old buffer stays intact if this throws
      delete[] data;
      data = fresh;
      capacity = size;
    }
    return data;
  }
};

ScratchBuffer scratch1;
ScratchBuffer scratch2;

char* getBuffer1(size_t count) { return scratch1.get(count); }
char* getBuffer2(size_t count) { return scratch2.get(count); }

// Advances text past blanks (' ' only); returns how many were skipped.
[[maybe_unused]] int removeLeadingSpace(char*& text) {
  int skipped = 0;
  while (*text == ' ') {
    ++text;
    ++skipped;
  }
  return skipped;
}

// READ(TIME) units, smallest first: fs to sec each 1000 times the one before, min 60 sec, hr 60 min.
const char* const kTimeUnits[] = {"fs", "ps", "ns", "us", "ms", "sec", "min", "hr"};
constexpr int kTimeUnitCount = static_cast<int>(sizeof kTimeUnits / sizeof kTimeUnits[0]);

int findTimeUnit(const char* name) {
  for (int i = 0; i < kTimeUnitCount; ++i)
    if (VelkUtils::strcasecmp(name, kTimeUnits[i]) == 0) return i;
  return -1;
}

// number units of kTimeUnits[unit] in fs, scaled one step at a time in double and truncated toward
// zero. False when the result is no finite number inside the 64-bit range of TIME.
bool scaleTime(double number, int unit, long long& out) {
  double v = number;
  for (int step = 1; step <= unit; ++step) v *= step <= 5 ? 1000.0 : 60.0;
  double t = std::trunc(v);
  if (!(t > -0x1p63 && t < 0x1p63)) return false;  // also false for NaN and infinities
  out = static_cast<long long>(t);
  return true;
}

void report(const char* text, int severity = kError) { globalKernel->report(text, severity); }
void report(const std::string& text, int severity = kError) { globalKernel->report(text.c_str(), severity); }

// The line a READ takes its value from. Null when L is null (nullMessage reported, when given) or
// designates an empty line (reported); GOOD, when given, is then FALSE.
VelkStringVar* lineToRead(VelkAccessVar& L, const char* nullMessage, char* good) {
  VelkStringVar* s = L.all();
  if (!s || s->length() == 0) {
    if (s) report(kEmptyLine);
    else if (nullMessage) report(nullMessage);
    if (good) *good = 0;
    return nullptr;
  }
  return s;
}


// The next blank-delimited token of s (taken off the line) in scratch buffer 1, or null when none.
char* fetchToken(VelkStringVar& s) {
  size_t capacity = static_cast<size_t>(s.length()) + 1;
  char* token = getBuffer1(capacity);
  token[capacity - 1] = '\0';
  return s.getToken(token, capacity) ? token : nullptr;
}

int lengthOf(const VelkConstraints* bounds) { return bounds && bounds->length() > 0 ? bounds->length() : 0; }

// The widened field: FIELD, or the text's length when that is larger (a text is never cut).
size_t widen(int field, size_t length) { return std::max(field > 0 ? static_cast<size_t>(field) : 0, length); }

// Writes text padded with blanks to width characters, then a NUL, into dst (width + 1 bytes at
// least, width >= length): blanks after the text for LEFT (1), before it otherwise. Copies by
// length, so a text holding NUL characters is kept whole.
void padInto(char* dst, const char* text, size_t length, size_t width, char justified) {
  size_t blanks = width - length;
  if (justified == 1) {
    if (length) std::memcpy(dst, text, length);
    std::memset(dst + length, ' ', blanks);
  } else {
    std::memset(dst, ' ', blanks);
    if (length) std::memcpy(dst + blanks, text, length);
  }
  dst[width] = '\0';
}

VelkStringVar* newLine(const char* text, size_t length) {
  return new VelkStringVar("tline", VelkStandardPkg::String, MKConstr(1, static_cast<int>(length), 1), text);
}

// Appends length characters (at most INT_MAX) to L's string; a null L gets a new line holding them.
void appendToLine(VelkAccessVar& L, const char* text, size_t length) {
  if (L.isPointerNull())
    L.setValue(newLine(text, length));
  else if (VelkStringVar* s = L.all())
    s->append(text, static_cast<int>(length));
}

// The common steps of WRITE: pad text to the widened field in scratch, then append it to L.
void writePadded(VelkAccessVar& L, const char* text, size_t length, char justified, int field,
                 ScratchBuffer& scratch, size_t extra) {
  size_t w = widen(field, length);
  char* padded = scratch.get(w + extra);
  padInto(padded, text, length, w, justified);
  appendToLine(L, padded, w);
}

const char* typeName(const VelkFileVar& F) { return F.fileType() ? F.fileType()->declName() : ""; }

}  // namespace

Std_textio::Std_textio(const VelkString& name)
    : Velk__s6(false, name, "", "", "", 2, 0),
      Line("Line", "", VelkStandardPkg::String),
      Text("Text", "", VelkStandardPkg::String, true),
      Side("Side", "", "Right Left"),
      Width("Width", "", 0, static_cast<int>(VelkStandardPkg::Integer->high()), Velk::To, VelkStandardPkg::Integer),
      INPUT("INPUT", &Text, "STD_INPUT", 1),
      OUTPUT("OUTPUT", &Text, "STD_OUTPUT", 2) {}

Std_textio::~Std_textio() = default;

// ---------------------------------------------------------------------------------------------------
// READLINE

void Std_textio::Readline(Velk__s7*, VelkFileVar& F, VelkAccessVar& L) {
  if (F.fileMode() != 1) report(std::string("This file is not open in read mode") + typeName(F));
  if (F.Endfile()) {
    report("already at the end of file, nothing to read");
    return;
  }
  int n = F.ReadLine(*buffer);  // the whole line, however long
  if (n < 0) n = 0;
  if (VelkStringVar* s = L.all())
    s->expandIfNeededAndAssign(buffer->data(), n);
  else
    L.setValue(newLine(buffer->data(), static_cast<size_t>(n)));
}

// ---------------------------------------------------------------------------------------------------
// READ of BIT, BOOLEAN, CHARACTER

void Std_textio::Read1(Velk__s7*, VelkAccessVar& L, char& VALUE, char& GOOD) {
  VelkStringVar* s = lineToRead(L, nullptr, &GOOD);
  if (!s) return;
  s->removeLeadingSpace();
  char c = s->getRawData(0);
  if (s->length() > 0 && (c == '0' || c == '1')) {
    VALUE = static_cast<char>(c - '0');
    GOOD = 1;
    s->removeHead(1);
  } else {
    GOOD = 0;  // another character, or only blanks
  }
}

void Std_textio::Read2(Velk__s7*, VelkAccessVar& L, char& VALUE) {
  VelkStringVar* s = lineToRead(L, kInvalidBit, nullptr);
  if (!s) return;
  s->removeLeadingSpace();
  if (s->length() == 0) return;
  char c = s->getRawData(0);
  if (c == '0' || c == '1') {
    VALUE = static_cast<char>(c - '0');
    s->removeHead(1);
  } else {
    report(kInvalidBit);
  }
}

namespace {

// The BOOLEAN word at the front of s (blanks already removed): "false" (five characters) or "true"
// (four), without regard to case. Takes the word off and sets value; false when there is none.
bool matchBoolean(VelkStringVar& s, char& value) {
  char* word = getBuffer1(6);
  int n = s.length();
  if (n >= 5) {
    s.copyRawData(word, 0, 5);
    word[5] = '\0';
    if (VelkUtils::strncasecmp(word, "false", 5) == 0) {
      value = 0;
      s.removeHead(5);
      return true;
    }
  } else if (n == 4) {
    s.copyRawData(word, 0, 4);
    word[4] = '\0';
  } else {
    return false;
  }
  if (VelkUtils::strncasecmp(word, "true", 4) == 0) {
    value = 1;
    s.removeHead(4);
    return true;
  }
  return false;
}

}  // namespace

void Std_textio::Read5(Velk__s7*, VelkAccessVar& L, char& VALUE, char& GOOD) {
  GOOD = 0;
  VelkStringVar* s = lineToRead(L, nullptr, nullptr);
  if (!s) return;
  s->removeLeadingSpace();
  if (matchBoolean(*s, VALUE)) GOOD = 1;
}

void Std_textio::Read6(Velk__s7*, VelkAccessVar& L, char& VALUE) {
  VelkStringVar* s = lineToRead(L, kInvalidBoolean, nullptr);
  if (!s) return;
  s->removeLeadingSpace();
  if (!matchBoolean(*s, VALUE)) report(kInvalidBoolean);  // too short, or some other word
}

void Std_textio::Read7(Velk__s7*, VelkAccessVar& L, char& VALUE, char& GOOD) {
  GOOD = 0;
  VelkStringVar* s = L.all();
  if (!s || s->length() == 0) return;
  s->removeLeadingSpace();
  if (s->length() == 0) return;
  VALUE = s->getRawData(0);
  GOOD = 1;
  s->removeHead(1);
}

void Std_textio::Read8(Velk__s7*, VelkAccessVar& L, char& VALUE) {
  VelkStringVar* s = L.all();
  if (!s) return;
  if (s->length() == 0) {
    report(kEmptyLine);
    VALUE = '?';
    return;
  }
  VALUE = s->getRawData(0);
  s->removeHead(1);
}

// ---------------------------------------------------------------------------------------------------
// READ of BIT_VECTOR

namespace {

// Copies n line characters through scratch buffer 1 into value as bits, leftmost first. Stops at
// the first character that is no bit and returns false; the elements before it stay written.
bool readBits(const VelkStringVar& s, char* value, int n) {
  char* chars = getBuffer1(static_cast<size_t>(n) + 1);
  s.copyRawData(chars, 0, n);
  chars[n] = '\0';
  for (int i = 0; i < n; ++i) {
    if (chars[i] != '0' && chars[i] != '1') return false;
    value[i] = static_cast<char>(chars[i] - '0');
  }
  return true;
}

}  // namespace

void Std_textio::Read3(Velk__s7*, VelkAccessVar& L, char* VALUE, const VelkConstraints* VALUEbounds, char& GOOD) {
  VelkStringVar* s = lineToRead(L, nullptr, &GOOD);
  if (!s) return;
  s->removeLeadingSpace();
  int n = lengthOf(VALUEbounds);
  if (s->length() < n || !readBits(*s, VALUE, n)) {
    GOOD = 0;
    return;
  }
  GOOD = 1;
  s->removeHead(n);
}

void Std_textio::Read4(Velk__s7*, VelkAccessVar& L, char* VALUE, const VelkConstraints* VALUEbounds) {
  VelkStringVar* s = lineToRead(L, nullptr, nullptr);
  if (!s) return;
  s->removeLeadingSpace();
  int n = lengthOf(VALUEbounds);
  if (s->length() < n) {
    report(std::string("read(Line,Bit_Vector) -- line has too few characters, ") + ~VelkString::itoa(s->length()) +
               ", for bit_vector of " + ~VelkString::itoa(n) + " bits",
           kFailure);
    return;
  }
  if (!readBits(*s, VALUE, n)) {
    report("read(Line,Bit_Vector) -- Invalid data, only \"0\" and \"1\" are allowed", kFailure);
    return;
  }
  s->removeHead(n);
}

// ---------------------------------------------------------------------------------------------------
// READ of INTEGER and REAL

void Std_textio::Read9(Velk__s7*, VelkAccessVar& L, int& VALUE, char& GOOD) {
  GOOD = 0;
  VelkStringVar* s = lineToRead(L, nullptr, nullptr);
  if (!s) return;
  s->removeLeadingSpace();
  int number = 0;
  const char* token = fetchToken(*s);
  if (token && VelkUtils::getInt(token, number)) {
    VALUE = number;
    GOOD = 1;
  }
}

void Std_textio::Read10(Velk__s7*, VelkAccessVar& L, int& VALUE) {
  VelkStringVar* s = lineToRead(L, kNullLine, nullptr);
  if (!s) return;
  s->removeLeadingSpace();
  int number = 0;
  const char* token = fetchToken(*s);
  if (token && VelkUtils::getInt(token, number))
    VALUE = number;
  else if (number != 0)
    report("integer value is out of range");
  else
    report("Read a non-integer, a integer is expected");
}

void Std_textio::Read11(Velk__s7*, VelkAccessVar& L, double& VALUE, char& GOOD) {
  VelkStringVar* s = lineToRead(L, nullptr, &GOOD);
  if (!s) return;
  s->removeLeadingSpace();
  double number = 0.0;
  const char* token = fetchToken(*s);
  if (token && VelkUtils::getReal(token, number)) {
    VALUE = number;
    GOOD = 1;
  } else {
    GOOD = 0;
  }
}

void Std_textio::Read12(Velk__s7*, VelkAccessVar& L, double& VALUE) {
  VelkStringVar* s = lineToRead(L, kNotReal, nullptr);
  if (!s) return;
  s->removeLeadingSpace();
  double number = 0.0;
  const char* token = fetchToken(*s);
  if (token && VelkUtils::getReal(token, number))
    VALUE = number;
  else
    report(kNotReal);
}

// ---------------------------------------------------------------------------------------------------
// READ of STRING

namespace {

// Copies the first n characters of s through scratch buffer 1 into value and takes them off.
void takeString(VelkStringVar& s, char* value, int n) {
  char* chars = getBuffer1(static_cast<size_t>(n) + 1);
  s.copyRawData(chars, 0, n);
  chars[n] = '\0';
  std::memcpy(value, chars, static_cast<size_t>(n));
  s.removeHead(n);
}

}  // namespace

void Std_textio::Read13(Velk__s7*, VelkAccessVar& L, char* VALUE, const VelkConstraints* VALUEbounds, char& GOOD) {
  VelkStringVar* s = L.all();
  if (!s) {
    GOOD = 0;
    return;
  }
  int n = lengthOf(VALUEbounds);
  if (n == 0) {  // nothing to read: always succeeds, the line is left alone
    GOOD = 1;
    return;
  }
  if (s->length() == 0) {
    GOOD = 0;
    return;
  }
  s->removeLeadingSpace();
  if (s->length() < n) {
    GOOD = 0;
    return;
  }
  GOOD = 1;
  takeString(*s, VALUE, n);
}

void Std_textio::Read14(Velk__s7*, VelkAccessVar& L, char* VALUE, const VelkConstraints* VALUEbounds) {
  int n = lengthOf(VALUEbounds);
  if (n == 0) return;
  VelkStringVar* s = lineToRead(L, kNullLine, nullptr);
  if (!s) return;
  s->removeLeadingSpace();
  if (s->length() < n) {
    report("length of string read is less than the string size");
    return;
  }
  takeString(*s, VALUE, n);
}

// ---------------------------------------------------------------------------------------------------
// READ of TIME

void Std_textio::Read15(Velk__s7*, VelkAccessVar& L, long long& VALUE, char& GOOD) {
  GOOD = 0;
  VelkStringVar* s = L.all();
  if (!s || s->length() == 0) return;
  s->removeLeadingSpace();
  double number = 0.0;
  const char* token = fetchToken(*s);
  if (!token || !VelkUtils::getReal(token, number)) return;
  s->removeLeadingSpace();
  const char* unitName = fetchToken(*s);
  if (!unitName) return;
  int unit = findTimeUnit(unitName);
  long long fs = 0;
  if (unit < 0 || !scaleTime(number, unit, fs)) return;
  VALUE = fs;
  GOOD = 1;
}

void Std_textio::Read16(Velk__s7*, VelkAccessVar& L, long long& VALUE) {
  VelkStringVar* s = L.all();
  if (!s) {
    report("TEXTIO read: empty line is read");
    return;
  }
  if (s->length() == 0) {
    report(kEmptyLine);
    return;
  }
  s->removeLeadingSpace();
  double number = 0.0;
  const char* token = fetchToken(*s);
  if (!token || !VelkUtils::getReal(token, number)) {
    report("value is missing");
    return;
  }
  s->removeLeadingSpace();
  const char* unitName = fetchToken(*s);
  if (!unitName) {
    report("unit is missing");
    return;
  }
  int unit = findTimeUnit(unitName);
  if (unit < 0) {
    report(std::string("read ") + unitName + " a unit is expected");
    return;
  }
  long long fs = 0;
  if (!scaleTime(number, unit, fs)) {
    report(kTimeOutOfRange);
    return;
  }
  VALUE = fs;
}

// ---------------------------------------------------------------------------------------------------
// WRITELINE

void Std_textio::Writeline(Velk__s7*, VelkFileVar& F, VelkAccessVar& L) {
  if (F.fileMode() != 2 && F.fileMode() != 6) {
    const std::string type = typeName(F);
    report("This file is not open in write mode" + (type.empty() ? std::string() : " " + type));
  }
  if (VelkStringVar* s = L.all()) {
    VelkString text = s->toString();
    F.WriteLine(~text, text.length());
    L.deallocate();  // the line's string is freed and L becomes null
  } else {
    F.WriteLine("", 0);
  }
}

// ---------------------------------------------------------------------------------------------------
// WRITE

void Std_textio::Write1(Velk__s7*, VelkAccessVar& L, char VALUE, char JUSTIFIED, int FIELD) {
  VelkString image = VelkStandardPkg::Bit->toString(&VALUE);  // "'0'" or "'1'"
  image.removeLeading();
  char bit = image.str().empty() ? '\0' : image.str()[0];
  size_t imageWidth = image.length() > 1 ? static_cast<size_t>(image.length() - 1) : 1;
  size_t w = widen(FIELD, imageWidth);
  char* padded = getBuffer1(w + 5);
  padInto(padded, &bit, 1, w, JUSTIFIED);
  appendToLine(L, padded, w);
}

void Std_textio::Write2(Velk__s7*, VelkAccessVar& L, const char* VALUE, const VelkConstraints* VALUEbounds,
                        char JUSTIFIED, int FIELD) {
  VelkString text = VelkStandardPkg::Bit_vector->textIoString(VALUE, VALUEbounds);
  writePadded(L, ~text, static_cast<size_t>(text.length()), JUSTIFIED, FIELD, scratch1, 5);
}

void Std_textio::Write3(Velk__s7*, VelkAccessVar& L, char VALUE, char JUSTIFIED, int FIELD) {
  // The literal in capitals, "FALSE" or "TRUE"; the engine's own image is in lower case.
  std::string text = VelkStandardPkg::Boolean->toString(&VALUE).str();
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  writePadded(L, text.data(), text.size(), JUSTIFIED, FIELD, scratch1, 5);
}

void Std_textio::Write4(Velk__s7*, VelkAccessVar& L, char VALUE, char JUSTIFIED, int FIELD) {
  writePadded(L, &VALUE, 1, JUSTIFIED, FIELD, scratch1, 5);
}

void Std_textio::Write5(Velk__s7*, VelkAccessVar& L, int VALUE, char JUSTIFIED, int FIELD) {
  VelkString text = VelkStandardPkg::Integer->toString(reinterpret_cast<const char*>(&VALUE));
  writePadded(L, ~text, static_cast<size_t>(text.length()), JUSTIFIED, FIELD, scratch1, 5);
}

void Std_textio::Write6(Velk__s7*, VelkAccessVar& L, double VALUE, char JUSTIFIED, int FIELD, int DIGITS) {
  char* text;
  size_t length;
  if (DIGITS == 0) {
    VelkString image = VelkStandardPkg::Real->toString(reinterpret_cast<const char*>(&VALUE));
    length = static_cast<size_t>(image.length());
    text = getBuffer1(length + 1);
    std::memcpy(text, ~image, length + 1);
  } else {
    int measured = std::snprintf(nullptr, 0, "%.*f", DIGITS, VALUE);
    if (measured < 0) {  // the text would not even fit an int
      report("WRITE(REAL): the text of the value is too long, nothing is written");
      return;
    }
    length = static_cast<size_t>(measured);
    text = getBuffer1(length + 1);
    std::snprintf(text, length + 1, "%.*f", DIGITS, VALUE);
  }
  writePadded(L, text, length, JUSTIFIED, FIELD, scratch2, 1);
}

void Std_textio::Write7(Velk__s7*, VelkAccessVar& L, const char* VALUE, const VelkConstraints* VALUEbounds,
                        char JUSTIFIED, int FIELD) {
  size_t n = static_cast<size_t>(lengthOf(VALUEbounds));
  char* chars = getBuffer2(n + 1);
  if (n) std::memcpy(chars, VALUE, n);
  chars[n] = '\0';
  writePadded(L, chars, n, JUSTIFIED, FIELD, scratch1, 1);
}

void Std_textio::Write8(Velk__s7*, VelkAccessVar& L, long long VALUE, char JUSTIFIED, int FIELD, long long UNIT) {
  const char* unitName = VelkStandardPkg::Time->getEquivalentUnitLiteralName(UNIT);
  if (!unitName) report("invalid UNIT");
  VelkString number = VelkString::dtoa(static_cast<double>(VALUE) / static_cast<double>(UNIT));
  size_t length = static_cast<size_t>(number.length());
  size_t w = widen(FIELD, length);
  char* padded = getBuffer2(w + 5);
  padInto(padded, ~number, length, w, JUSTIFIED);
  if (L.isPointerNull()) {
    std::unique_ptr<VelkStringVar> line(newLine(padded, w));
    line->append(" ");
    if (unitName) line->append(unitName);
    L.setValue(line.release());
  } else if (VelkStringVar* s = L.all()) {
    s->append(padded, static_cast<int>(w));
    s->append(" ");
    if (unitName) s->append(unitName);
  }
}
