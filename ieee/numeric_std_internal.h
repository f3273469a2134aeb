// Internal helpers of the NUMERIC_STD implementation files: std_ulogic positions, the views and checks
// of positional operands, transient results, reports, and the function-static local objects.
#pragma once

#include <climits>
#include <cstring>
#include <string_view>

#include "ieee/numeric_std.h"
#include "ieee/std_logic_1164.h"
#include "velk/velkgen.h"
#include "velk/velk.h"

namespace numeric_std_internal {

// std_ulogic positions; BOOLEAN bytes.
constexpr char sU = 0, sX = 1, s0 = 2, s1 = 3, sZ = 4, sW = 5, sL = 6, sH = 7, sD = 8;
constexpr char kFalse = 0, kTrue = 1;
constexpr int kWarning = 1, kError = 2;

// Leftmost index of the view (length - 1 downto 0); -1 for a null length. A negative SIZE or NEW_SIZE
// gives -1 too, so no bound is ever formed by an overflowing subtraction (every such range is null).
inline int leftOf(int length) { return length > 0 ? length - 1 : -1; }
inline VelkConstraints downto(int length) { return VelkConstraints(leftOf(length), 0, Velk::Downto); }

// A length formed from two lengths; beyond INTEGER the engine's "too large" error is raised.
inline int lengthOf(long long length) {
  if (length > INT_MAX) throw VelkError(VelkString("NUMERIC_STD: vector result too long"));
  return static_cast<int>(length);
}

inline void report(std::string_view text, int severity) {
  globalKernel->report(text.data(), static_cast<int>(text.size()), severity);
}

inline char* transientCopy(const char* bytes, int length) {
  char* block = VelkMemPool::getTransientMemory(length);
  if (length > 0) std::memcpy(block, bytes, static_cast<size_t>(length));
  return block;
}
inline char* transientFill(char value, int length) {
  char* block = VelkMemPool::getTransientMemory(length);
  if (length > 0) std::memset(block, value, static_cast<size_t>(length));
  return block;
}

// Element i of the view (left downto 0) over bytes, after the engine's index check. A failing index
// has been reported and is never used on the storage: it reads as 'U' and is not written.
inline char elementAt(const char* bytes, int left, int i) {
  return VelkBaseArrayType::checkRangeOfIndexOp(left, 0, Velk::Downto, i) ? bytes[left - i] : sU;
}
inline void setElement(char* bytes, int left, int i, char value) {
  if (VelkBaseArrayType::checkRangeOfIndexOp(left, 0, Velk::Downto, i)) bytes[left - i] = value;
}
// The slice (high downto low) of an array with the given bounds.
inline bool checkSlice(const VelkConstraints& bounds, int high, int low) {
  return VelkBaseArrayType::checkRangeOfSliceOp(bounds.left, bounds.right, bounds.direction, high, low, Velk::Downto);
}

inline int position(char value) { return static_cast<unsigned char>(value); }
// The std_ulogic operators of std_logic_1164 on positions.
inline char logicAnd(char l, char r) { return static_cast<char>(IeeeStd_logic_1164->F10(l, r)); }
inline char logicOr(char l, char r) { return static_cast<char>(IeeeStd_logic_1164->F1g(l, r)); }
inline char logicXor(char l, char r) { return static_cast<char>(IeeeStd_logic_1164->F1y(l, r)); }
inline char logicNot(char l) { return static_cast<char>(IeeeStd_logic_1164->F1M(l)); }

// ---- Function-static locals ----
// Each VHDL variable or constant of a subprogram is an engine object built at the first call and
// reset at every call; these wrappers give it a typed face.

// INTEGER or NATURAL.
class IntLocal {
 public:
  IntLocal(const char* name, const VelkType* type) : object_(name, type, nullptr, true) {}
  void set(int value) { object_.resetValue(VelkSA::intToMem(value)); }
  void setDefault() { object_.setDefaultValue(nullptr); }
  int get() const {
    int value;
    std::memcpy(&value, object_.value(), sizeof value);
    return value;
  }

 private:
  Velk__s4 object_;
};

// One byte: std_logic or BOOLEAN.
class ByteLocal {
 public:
  ByteLocal(const char* name, const VelkType* type) : object_(name, type, nullptr, true) {}
  void set(char value) { object_.value()[0] = value; }
  char get() const { return object_.value()[0]; }

 private:
  Velk__s4 object_;
};

// A one-dimensional vector; its storage follows the bounds given at each call.
class VecLocal {
 public:
  VecLocal(const char* name, const VelkType* type) : object_(name, type, noBounds(), nullptr, true) {}
  void reset(const VelkConstraints& bounds, char fill) {
    object_.resetConstr(bounds.left, bounds.right, bounds.direction);
    this->fill(fill);
  }
  void fill(char value) {
    if (length() > 0) std::memset(bytes(), value, static_cast<size_t>(length()));
  }
  // Array assignment from a value of the same length (a mismatch is reported, never overrun).
  void assign(const char* source, int sourceLength) { VELKMEMARRAYCPY(bytes(), length(), source, sourceLength); }
  char* bytes() { return object_.value(); }
  const char* bytes() const { return object_.value(); }
  int length() const { return object_.byteLength(); }
  const VelkConstraints* bounds() const { return object_.constraints(1); }
  char leftmost() const { return bytes()[0]; }  // the leftmost element of a non-null vector

 private:
  static const VelkConstraints* noBounds() {
    static const VelkConstraints bounds(0, 1, Velk::Downto);
    return &bounds;
  }
  Velk__s4 object_;
};

// The transient copy of a vector local, its bounds written into out.
inline char* returnLocal(VelkConstraints* out, const VecLocal& local) {
  char* block = transientCopy(local.bytes(), local.length());
  *out = *local.bounds();
  return block;
}
// A transient copy of a vector result, its bounds passed on.
inline char* passOn(VelkConstraints* out, const char* bytes, const VelkConstraints& bounds) {
  char* block = transientCopy(bytes, bounds.length());
  *out = bounds;
  return block;
}

}  // namespace numeric_std_internal
