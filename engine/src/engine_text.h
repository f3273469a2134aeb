// Small text helpers shared by the engine's translation units.
#pragma once

#include <cctype>
#include <string>

#include "velk/velk.h"

namespace velk::detail {

// An engine message at the given severity (through the kernel when it exists).
inline void reportAt(int severity, const std::string& text) {
  if (globalKernel)
    globalKernel->report(text.c_str(), static_cast<int>(text.size()), severity);
  else
    VelkMessages::emit(severity, false, text.data(), text.size());
}

inline bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace velk::detail
