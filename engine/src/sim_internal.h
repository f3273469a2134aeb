// Engine-internal hooks shared by the kernel's translation units (not part of the public interface).
#pragma once

#include <string>

namespace velk::internal {
// Reports an engine error (severity Error, as VelkKernel::error does).
void reportError(const std::string& text);
// A report at or above the stop severity asks the running simulation to stop.
void stopForSeverity();
// True when such a report stopped a run since the last resetStopFlags().
bool severityStopHappened();
void resetStopFlags();
}  // namespace velk::internal
