// Values, bounds, memory and text helpers of the simulation engine.
//
// Contract:
//  - TIME is a signed 64-bit count of femtoseconds. Every TIME sum or difference in the engine and the
//    model goes through VelkTime::add / VelkTime::sub, which never overflow (they saturate at
//    +/-TIME'HIGH) and report the overflow through their bool form when the caller must know.
//  - Transient memory (VelkMemPool::getTransientMemory) stays valid until the engine's next safe point
//    (after a process activation, after a resolution call, at the end of elaboration). The model never
//    frees it; the engine reuses the same storage, so a long run stays flat.
//  - Records from MKConstr / MKConstrArr / getVelkConstraints stay valid for the rest of the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace Velk {
// Direction of a range. Unscoped on purpose: it converts to int, so "1" and "Velk::To" are the same.
enum Range : int { Downto = -1, To = 1 };
}  // namespace Velk

// The TIME helpers: one place for every TIME sum.
namespace VelkTime {
constexpr long long High = 0x7fffffffffffffffLL;  // TIME'HIGH
constexpr long long Left = -High;                 // TIME'LEFT (the value a TIME variable is reset to)

// a + b, saturated to [Left, High]. Returns false when the exact sum lies outside that range.
inline bool addChecked(long long a, long long b, long long& out) {
  long long r;
  if (__builtin_add_overflow(a, b, &r) || r < Left) {
    out = (b > 0) ? High : Left;
    return false;
  }
  out = r;
  return true;
}
inline long long add(long long a, long long b) {
  long long r;
  addChecked(a, b, r);
  return r;
}
inline bool subChecked(long long a, long long b, long long& out) {
  long long r;
  if (__builtin_sub_overflow(a, b, &r) || r < Left) {
    out = (b < 0) ? High : Left;
    return false;
  }
  out = r;
  return true;
}
inline long long sub(long long a, long long b) {
  long long r;
  subChecked(a, b, r);
  return r;
}
}  // namespace VelkTime

// Bounds of one array dimension: {left, right, direction (1 to, -1 downto), element count}.
struct VelkConstraints {
  int left = 0;
  int right = 0;
  int direction = 1;
  int elementCount = 0;

  VelkConstraints() = default;
  VelkConstraints(int l, int r, int dir) { setConstraints(l, r, dir); }
  // Sets the bounds and the element count (0 for a null range; computed in 64 bits, capped at INT_MAX).
  void setConstraints(int l, int r, int dir);
  int length() const { return elementCount; }
  bool isNull() const { return elementCount == 0; }
  // Position (0-based, leftmost element 0) of index i under these bounds; outside [0, length) when
  // the index is out of range.
  long long positionOf(int index) const {
    return direction == -1 ? (long long)left - index : (long long)index - left;
  }
};

// A bounds record valid for the rest of the run. The engine keeps one record per distinct (l, r, dir),
// so repeated calls cost no memory; callers treat the record as read-only.
VelkConstraints* MKConstr(int left, int right, int dir);
// ndims consecutive records (left, right, dir per dimension, rows first), valid for the rest of the run.
VelkConstraints* MKConstrArr(int ndims, ...);

// Engine memory services.
class VelkMemPool {
 public:
  // A block of size bytes (0 allowed), 16-byte aligned, contents unspecified. Blocks handed out
  // between two safe points are distinct. A negative size is treated as 0.
  static char* getTransientMemory(long long size);
  // count bounds records that live for the rest of the run (the caller keeps them).
  static VelkConstraints* getVelkConstraints(int count);

  // Engine side: the safe point. Everything handed out since the last safe point becomes free.
  // Inline: most safe points come after activations that took no transient memory.
  static void reclaimTransient() {
    if (transientTaken_) reclaimTransientBlocks();
  }
  static void reclaimTransientBlocks();
  static inline bool transientTaken_ = false;  // engine-internal: a block was handed out
  // Bytes currently handed out, and bytes reserved by the pool (for tests and benchmarks).
  static size_t transientBytesInUse();
  static size_t transientBytesReserved();
};

// Short-lived copies of scalar values (pointer valid until the next call of any VelkSA converter,
// counting eight calls: the engine keeps a small ring, so two converters in one expression are safe).
class VelkSA {
 public:
  static const char* charToMem(char v);
  static const char* intToMem(int v);
  static const char* int64ToMem(long long v);
  static const char* doubleToMem(double v);
};

// A text string of the engine (owned copy).
class VelkString {
 public:
  VelkString() = default;
  VelkString(const char* text) : text_(text ? text : "") {}  // NOLINT: implicit by design
  VelkString(const char* text, size_t length) : text_(text ? std::string(text, length) : std::string()) {}
  explicit VelkString(std::string text) : text_(std::move(text)) {}

  int length() const { return static_cast<int>(text_.size()); }
  const char* operator~() const { return text_.c_str(); }  // the characters, NUL-terminated
  operator const char*() const { return text_.c_str(); }   // NOLINT: implicit by design
  const std::string& str() const { return text_; }
  void removeLeading() {  // drops the first character, if any
    if (!text_.empty()) text_.erase(0, 1);
  }

  static VelkString itoa(int v);
  static VelkString lltoa(long long v);
  // The engine's image of a REAL: the shortest text that reads back as the same double
  // ("10", "1.5", "0.757", "1e+21", "inf", "-inf", "nan").
  static VelkString dtoa(double v);

 private:
  std::string text_;
};

// The engine's error exception. main catches it by reference and prints its text verbatim.
class VelkError : public std::exception {
 public:
  explicit VelkError(VelkString text) : text_(std::move(text)) {}
  const char* what() const noexcept override { return ~text_; }
  operator const VelkString&() const { return text_; }  // NOLINT: a VelkError reads as a VelkString
  const VelkString& text() const { return text_; }

 private:
  VelkString text_;
};

// Reports that two array lengths differ (dimension counted from 1).
void sizeNotMatching(int targetLength, int sourceLength, int dimension);
