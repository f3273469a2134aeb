/*
 * Raw-memory helpers: a length-guarded equality test, an array copy that reports a size mismatch
 * through sizeNotMatching (always dimension 1 there), a fill of 64-bit slots, and a dimension size
 * check that reports through the same function.
 */
#include "velk/velkgen.h"

#include <algorithm>
#include <cstring>

#include "velk/values.h"

bool VELKMEMCMP(const void* a, const void* b, int length) {
  // Zero or negative lengths compare equal without touching either pointer.
  if (length <= 0) return true;
  return std::memcmp(a, b, static_cast<size_t>(length)) == 0;
}

int VELKMEMARRAYCPY(void* target, int targetLength, const void* source, int sourceLength) {
  if (targetLength != sourceLength) sizeNotMatching(targetLength, sourceLength, 1);
  // If sizeNotMatching returns, only the shorter length is copied, e.g. target 4 and source 6 copy
  // 4 bytes, yet 6 is returned; memmove allows overlapping ranges.
  int count = std::min(targetLength, sourceLength);
  if (count > 0) std::memmove(target, source, static_cast<size_t>(count));
  return sourceLength;
}

void VELKMEMSETINT64(void* target, long long value, int count) {
  // Each slot takes the value's bytes in the host's order (low half first on the supported targets).
  auto* slot = static_cast<char*>(target);
  for (int i = 0; i < count; ++i, slot += sizeof value) std::memcpy(slot, &value, sizeof value);
}

void COMPAREDIMSIZE(int first, int second, int dimension) {
  if (first != second) sizeNotMatching(first, second, dimension);
}
