// Argument parsing shared by the benchmark programs.
#pragma once

#include <cstdlib>

namespace benchcommon {

// A whole decimal number within [lo, hi].
inline bool parseCount(const char* text, long long lo, long long hi, long long& out) {
  char* end = nullptr;
  long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace benchcommon
