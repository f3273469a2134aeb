// Text I/O objects: access values, the strings LINEs designate, text files and token conversion.
//
// A VelkStringVar keeps its characters in the value storage of its Velk__s4 base, bounds (1 to n);
// taking characters off the front moves the rest down, appending grows the storage geometrically, so
// building a message line costs amortised constant time per character.
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine_text.h"
#include "velk/velk.h"

namespace {

using velk::detail::isBlank;
using velk::detail::reportAt;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// VelkAccessVar: bytes 0..7 the designated object, 8..15 the access type, the rest zero.

VelkAccessVar::VelkAccessVar(const char* name, const VelkAccessType* type) {
  (void)name;
  clear();
  std::memcpy(raw_ + 8, &type, sizeof type);
}

// dynamic_cast gives null both when nothing is designated and when the designated object is not a
// VelkStringVar, so callers must check the result.
VelkStringVar* VelkAccessVar::all() const { return dynamic_cast<VelkStringVar*>(designated()); }

const VelkAccessType* VelkAccessVar::accessType() const {
  const VelkAccessType* t;
  std::memcpy(&t, raw_ + 8, sizeof t);
  return t;
}

// Only bytes 0..7 change and the previously designated object is not deleted; deallocate is what
// frees it.
void VelkAccessVar::setValue(Velk__s4* object) { std::memcpy(raw_, &object, sizeof object); }

// The designated pointer is read before the slot is cleared, so the access reads null once the
// object is deleted; with no designated object this deletes a null pointer, which does nothing.
void VelkAccessVar::deallocate() {
  Velk__s4* p = designated();
  setValue(nullptr);
  delete p;
}

void VelkAccessVar::setValuesDefaultValue() {
  if (Velk__s4* p = designated()) p->setDefaultValue(nullptr);
}

// ---------------------------------------------------------------------------------------------------
// VelkStringVar

VelkStringVar::VelkStringVar(const char* name, const VelkType* type, const VelkConstraints* bounds,
                             const char* chars)
    : Velk__s4(name, type ? type : VelkStandardPkg::String, bounds, chars, false) {
  // The contract is (1 to n) whatever bounds were given.
  int n = byteLength_;
  // The given bounds are discarded: five characters declared as (0 to 4) end up as (1 to 5).
  bounds_[0].setConstraints(1, n, Velk::To);
  ndims_ = 1;
}

// All-blank text becomes empty, since i reaches n and removeHead drops everything.
void VelkStringVar::removeLeadingSpace() {
  int n = length();
  int i = 0;
  while (i < n && isBlank(value_[i])) ++i;
  removeHead(i);
}

char VelkStringVar::getRawData(int position) const {
  // An out-of-range position yields NUL instead of an error.
  return position >= 0 && position < length() ? value_[position] : '\0';
}

int VelkStringVar::copyRawData(char* dst, int first, int count) const {
  int n = length();
  // Nothing is copied for a null destination, a start outside the line or a non-positive count;
  // otherwise the count is clipped, so length 10, first 7, count 5 copies 3.
  if (!dst || first < 0 || first >= n || count <= 0) return 0;
  int available = n - first;
  int taken = count < available ? count : available;
  std::memcpy(dst, value_ + first, static_cast<size_t>(taken));
  return taken;
}

void VelkStringVar::removeHead(int n) {
  int len = length();
  if (n <= 0) return;
  // Dropping at least the whole length empties the line; memmove is needed because source and
  // destination overlap. For example, "ab cd" with n = 3 leaves "cd" with bounds (1 to 2).
  int rest = n >= len ? 0 : len - n;
  if (rest > 0) std::memmove(value_, value_ + n, static_cast<size_t>(rest));
  bounds_[0].setConstraints(1, rest, Velk::To);
  byteLength_ = rest;
}

bool VelkStringVar::getToken(char* buf, size_t capacity) {
  int len = length();
  int start = 0;
  while (start < len && isBlank(value_[start])) ++start;
  int end = start;
  while (end < len && !isBlank(value_[end])) ++end;
  size_t size = static_cast<size_t>(end - start);
  // The token plus its terminating NUL must fit, so "abcd" into capacity 4 fails; on any failure,
  // including a line of only blanks, the line is left untouched.
  if (size == 0 || !buf || size >= capacity) return false;
  std::memcpy(buf, value_ + start, size);
  buf[size] = '\0';
  // Only through the token's end is removed, so the blank after it stays for the next call to
  // skip.
  removeHead(end);
  return true;
}

bool VelkStringVar::getToken(std::string& token) {
  int len = length();
  int start = 0;
  while (start < len && isBlank(value_[start])) ++start;
  int end = start;
  while (end < len && !isBlank(value_[end])) ++end;
  // Unlike the buffer version this one has no size limit; it fails only when no token remains.
  if (end == start) return false;
  token.assign(value_ + start, static_cast<size_t>(end - start));
  removeHead(end);
  return true;
}

void VelkStringVar::expandIfNeededAndAssign(const char* chars, int n) {
  if (n < 0 || !chars) n = 0;
  // A source inside our own storage is copied out first, because ensureStorage may move the
  // storage and memcpy must not overlap.
  if (n > 0 && chars >= value_ && chars < value_ + capacity_) {  // the source is our own storage
    std::string copy(chars, static_cast<size_t>(n));
    expandIfNeededAndAssign(copy.data(), n);
    return;
  }
  ensureStorage(n);
  if (n > 0) std::memcpy(value_, chars, static_cast<size_t>(n));
  bounds_[0].setConstraints(1, n, Velk::To);
  byteLength_ = n;
}

void VelkStringVar::append(const char* text) {
  if (text) append(text, static_cast<int>(std::strlen(text)));
}

void VelkStringVar::append(const char* text, int n) {
  if (!text || n <= 0) return;
  int len = length();
  // The sum is formed in long long so two large ints cannot overflow before the check.
  long long total = (long long)len + n;
  if (total > INT_MAX) {
    reportAt(2, "Line " + name_ + " would exceed " + std::to_string(INT_MAX) + " characters: nothing appended");
    return;
  }
  if (total > capacity_) {
    // The offset is taken before growing because ensureStorage may move value_, which would leave
    // text pointing at freed storage; text is rebuilt from the offset afterwards.
    long long offset = text >= value_ && text < value_ + capacity_ ? text - value_ : -1;
    // Capacity at least doubles: capacity 10, length 9, appending 4 gives total 13 and grows to
    // 20.
    long long grown = capacity_ * 2 > total ? capacity_ * 2 : total;
    ensureStorage(grown > INT_MAX ? INT_MAX : grown);
    if (offset >= 0) text = value_ + offset;  // the text was part of this line
  }
  // memmove, not memcpy, since text may lie inside this line, for instance when a line is appended
  // to itself.
  std::memmove(value_ + len, text, static_cast<size_t>(n));
  bounds_[0].setConstraints(1, static_cast<int>(total), Velk::To);
  byteLength_ = static_cast<int>(total);
}

VelkString VelkStringVar::toString() const { return VelkString(value_, static_cast<size_t>(length())); }

// ---------------------------------------------------------------------------------------------------
// VelkFileVar

namespace {

FILE* redirectedInput = nullptr;
FILE* redirectedOutput = nullptr;

// Mode 1 reads; 2 truncates and 6 appends, matching the fopen modes chosen below.
bool isWriteMode(int mode) { return mode == 2 || mode == 6; }

}  // namespace

void VelkFileVar::redirectStandard(FILE* input, FILE* output) {
  redirectedInput = input;
  redirectedOutput = output;
}

VelkFileVar::VelkFileVar(const char* name, const VelkFileType* type, const char* externalName, int openKind)
    : VelkDeclaration(name), type_(type), externalName_(externalName ? externalName : ""), mode_(openKind) {
  if (openKind != 1 && !isWriteMode(openKind)) {
    reportAt(2, "File " + name_ + ": unknown open kind " + std::to_string(openKind) + " for \"" + externalName_ +
                    "\"");
    return;
  }
  // The standard names open no file; stream_ just marks the object as open, and the actual stream
  // is chosen at each use by currentStream.
  if (externalName_ == "STD_INPUT" || externalName_ == "STD_OUTPUT") {
    bool input = externalName_ == "STD_INPUT";
    if (input != (openKind == 1)) {
      reportAt(2, "File " + name_ + ": \"" + externalName_ + "\" cannot be opened in " +
                      (openKind == 1 ? "read" : "write") + " mode");
      return;
    }
    standard_ = true;
    stream_ = input ? stdin : stdout;
    return;
  }
  stream_ = std::fopen(externalName_.c_str(), openKind == 1 ? "r" : (openKind == 2 ? "w" : "a"));
  if (!stream_) {
    reportAt(2, "File " + name_ + ": cannot open \"" + externalName_ + "\": " + std::strerror(errno));
    return;
  }
  // Only fopen'd streams are owned, so the destructor never closes stdin or stdout.
  ownsStream_ = true;
}

VelkFileVar::~VelkFileVar() {
  if (ownsStream_ && stream_) std::fclose(stream_);
}

namespace {

// A failed open keeps a null stream and passes through unchanged; a standard file picks up a
// redirection made even after it was opened.
FILE* currentStream(FILE* stream, bool standard, int mode) {
  if (!stream || !standard) return stream;
  if (mode == 1) return redirectedInput ? redirectedInput : stdin;
  return redirectedOutput ? redirectedOutput : stdout;
}

}  // namespace

bool VelkFileVar::Endfile() {
  FILE* f = currentStream(stream_, standard_, mode_);
  // Unopened and write-mode files report end of file.
  if (!f || mode_ != 1) return true;
  // One character is read and pushed back to look ahead without consuming it.
  int c = std::fgetc(f);
  if (c == EOF) return true;
  std::ungetc(c, f);
  return false;
}

int VelkFileVar::ReadLine(std::string& line) {
  line.clear();
  FILE* f = currentStream(stream_, standard_, mode_);
  if (!f || mode_ != 1) return -1;
  bool any = false;
  for (int c; (c = std::getc(f)) != EOF;) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  // -1 only when nothing at all was read, so an empty line returns 0 and a last line with no
  // newline is still returned.
  if (!any) return -1;
  if (!line.empty() && line.back() == '\r') line.pop_back();  // a CR LF line end
  return line.size() > INT_MAX ? INT_MAX : static_cast<int>(line.size());
}

void VelkFileVar::WriteLine(const char* text) { WriteLine(text, text ? static_cast<int>(std::strlen(text)) : 0); }

void VelkFileVar::WriteLine(const char* text, int length) {
  FILE* f = currentStream(stream_, standard_, mode_);
  if (!f || !isWriteMode(mode_)) return;
  // The newline is written even for null or empty text, giving an empty line.
  if (text && length > 0) std::fwrite(text, 1, static_cast<size_t>(length), f);
  std::fputc('\n', f);
}

void VelkFileVar::flush() {
  FILE* f = currentStream(stream_, standard_, mode_);
  if (f && isWriteMode(mode_)) std::fflush(f);
}

// ---------------------------------------------------------------------------------------------------
// VelkUtils

bool VelkUtils::getInt(const char* token, int& out) {
  out = 0;
  if (!token) return false;
  const char* p = token;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
  long long v = 0;
  bool overflow = false;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    if (!overflow) {
      v = v * 10 + (*p - '0');
      // Accumulation stops past INT_MAX + 1 (which still lets -2147483648 fit), but the scan goes
      // on so trailing junk is still caught.
      if (v > (long long)INT_MAX + 1) overflow = true;
    }
  }
  // out is still 0 here, so "12a" fails with out 0.
  if (*p != '\0') return false;  // not the whole token: no number
  if (negative) v = -v;
  if (overflow || v > INT_MAX || v < INT_MIN) {
    // A failure with out non-zero tells the caller the token was a number but out of range.
    out = negative ? INT_MIN : INT_MAX;  // non-zero: a number out of range
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

namespace {

// A whole decimal number: an optional sign, digits with an optional fraction (".5" and "5." as
// well) and an optional exponent of at least one digit. No blanks, no hexadecimal form, no
// infinity or NaN.
bool isDecimalNumber(const char* p) {
  auto digits = [&p] {
    const char* start = p;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    return p != start;
  };
  if (*p == '+' || *p == '-') ++p;
  const bool whole = digits();
  bool fraction = false;
  if (*p == '.') {
    ++p;
    fraction = digits();
  }
  if (!whole && !fraction) return false;
  if (*p == 'e' || *p == 'E') {
    ++p;
    if (*p == '+' || *p == '-') ++p;
    if (!digits()) return false;
  }
  return *p == '\0';
}

}  // namespace

bool VelkUtils::getReal(const char* token, double& out) {
  // The stricter pre-check rejects forms strtod would take, such as leading blanks, "inf" or
  // "0x1p3".
  if (!token || !isDecimalNumber(token)) return false;
  char* end = nullptr;
  double v = std::strtod(token, &end);
  if (end == token || *end != '\0') return false;
  // "1e400" parses to infinity and is rejected.
  if (!std::isfinite(v)) return false;  // beyond the range of REAL
  out = v;
  return true;
}

int VelkUtils::strcasecmp(const char* a, const char* b) {
  // size_t(-1) acts as no length limit; the loop stops at the first NUL.
  return strncasecmp(a, b, static_cast<size_t>(-1));
}

int VelkUtils::strncasecmp(const char* a, const char* b, size_t n) {
  // Null arguments compare as empty strings.
  const unsigned char* x = reinterpret_cast<const unsigned char*>(a ? a : "");
  const unsigned char* y = reinterpret_cast<const unsigned char*>(b ? b : "");
  for (size_t i = 0; i < n; ++i) {
    // Only ASCII A-Z are folded; other bytes compare by their unsigned value.
    int cx = x[i] >= 'A' && x[i] <= 'Z' ? x[i] + 32 : x[i];
    int cy = y[i] >= 'A' && y[i] <= 'Z' ? y[i] + 32 : y[i];
    if (cx != cy) return cx - cy;
    if (cx == 0) return 0;
  }
  return 0;
}
