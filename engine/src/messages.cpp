// Kernel messages: report, error and fatal output, counts per severity, stop and exit severities.
//
// Layout (documented in the README):
//   during elaboration   ** Error (elaboration): <text>
//   during the run       ** Warning: <text>
//                           at <time> fs, delta <d>, process <path>
// The text is printed exactly as given (a single trailing line feed of an error() text is dropped, so
// that texts ending in "\n" do not leave an empty line).
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iterator>

#include "sim_internal.h"
#include "velk/velk.h"

namespace {

// Counts and both name tables are indexed by severity value from 0 up to Failure; parseSeverity
// returns the table position itself as the severity, and printSummary reads counts[3] down to
// counts[0] as failure, error, warning and note.
constexpr int kSeverities = VelkSeverity::Failure + 1;

// Reached only through state(), so it is built on first use and shared by every function here. The
// defaults make a Failure stop a run and an Error or Failure make failed() true.
struct MessageState {
  std::array<uint64_t, kSeverities> counts{};
  int stopSeverity = VelkSeverity::Failure;
  int exitSeverity = VelkSeverity::Error;
  VelkMessages::Hook hook;
  // When false, only the hook sees a message; it is still counted and can still stop the run.
  bool print = true;
  // Null means stdout; see output().
  FILE* out = nullptr;
};

MessageState& state() {
  static MessageState s;
  return s;
}

// Out-of-range values go to the nearest end (7 becomes Failure, -1 becomes Note), so no caller can
// index counts or the name tables out of range.
int clampSeverity(int severity) { return std::clamp(severity, VelkSeverity::Note, VelkSeverity::Failure); }

}  // namespace

// The match ignores case ("ERROR" gives 2). On no match, severity is left untouched and the result
// is false, so the caller's default stands.
bool VelkMessages::parseSeverity(const std::string& name, int& severity) {
  static const char* const names[kSeverities] = {"note", "warning", "error", "failure"};
  for (int i = 0; i < kSeverities; ++i) {
    if (VelkUtils::strcasecmp(name.c_str(), names[i]) == 0) {
      severity = i;
      return true;
    }
  }
  return false;
}

const char* VelkMessages::severityName(int severity) {
  static const char* const names[kSeverities] = {"Note", "Warning", "Error", "Failure"};
  return names[clampSeverity(severity)];
}

void VelkMessages::setStopSeverity(int severity) { state().stopSeverity = clampSeverity(severity); }
void VelkMessages::setExitSeverity(int severity) { state().exitSeverity = clampSeverity(severity); }

void velk::internal::reportError(const std::string& text) {
  VelkMessages::emit(VelkSeverity::Error, true, text.data(), text.size());
}

// Checks every level from the exit severity upward; with the exit severity at Error, any number of
// warnings and no error or failure gives false.
bool VelkMessages::failed() {
  const MessageState& s = state();
  for (int sev = s.exitSeverity; sev <= VelkSeverity::Failure; ++sev)
    if (s.counts[static_cast<size_t>(sev)] != 0) return true;
  return false;
}

// Only the counts go; the stop and exit severities and the hook stay.
void VelkMessages::resetCounts() { state().counts.fill(0); }

void VelkMessages::setHook(Hook hook, bool print) {
  state().hook = std::move(hook);
  state().print = print;
}

void VelkMessages::setOutput(FILE* out) { state().out = out; }
FILE* VelkMessages::output() { return state().out ? state().out : stdout; }

// The message is counted before the hook and the printing, so it counts even when print is off. It
// stops the run only after both have seen it.
void VelkMessages::emit(int severity, bool fromError, const char* text, size_t length) {
  MessageState& s = state();
  severity = clampSeverity(severity);
  s.counts[static_cast<size_t>(severity)]++;

  VelkMessage m;
  m.severity = severity;
  m.fromError = fromError;
  m.elaboration = VelkSimulation::elaborating();
  m.time = VelkSimulation::now();
  m.delta = VelkSimulation::delta();
  // The path is filled only when a kernel exists and a process is current; otherwise it stays
  // empty and the printed line leaves out its process part.
  Velk__s7* p = globalKernel ? globalKernel->getCurrentProcess() : nullptr;
  if (p) m.process = p->path();
  // A null text gives an empty message whatever length says.
  m.text.assign(text ? text : "", text ? length : 0);

  if (s.hook) s.hook(m);
  if (s.print) {
    FILE* out = output();
    std::string shown = m.text;
    // Only one trailing line feed is dropped, and only for error-path texts: "a\n\n" still prints
    // one empty line, and a report's "a\n" keeps its line feed.
    if (fromError && !shown.empty() && shown.back() == '\n') shown.pop_back();
    std::fprintf(out, "** %s%s: ", severityName(severity), m.elaboration ? " (elaboration)" : "");
    std::fwrite(shown.data(), 1, shown.size(), out);
    std::fputc('\n', out);
    if (!m.elaboration) {
      std::fprintf(out, "   at %lld fs, delta %llu", m.time, static_cast<unsigned long long>(m.delta));
      if (!m.process.empty()) std::fprintf(out, ", process %s", m.process.c_str());
      std::fputc('\n', out);
    }
  }
  // The severity is compared after clamping; a message during elaboration never stops anything.
  if (severity >= s.stopSeverity && !m.elaboration) velk::internal::stopForSeverity();
}

// Each word is plural unless its count is exactly 1, e.g. "1 failure, 0 errors, 2 warnings, 0
// notes".
void VelkMessages::printSummary() {
  const MessageState& s = state();
  std::fprintf(output(), "** Summary: %llu failure%s, %llu error%s, %llu warning%s, %llu note%s\n",
               static_cast<unsigned long long>(s.counts[3]), s.counts[3] == 1 ? "" : "s",
               static_cast<unsigned long long>(s.counts[2]), s.counts[2] == 1 ? "" : "s",
               static_cast<unsigned long long>(s.counts[1]), s.counts[1] == 1 ? "" : "s",
               static_cast<unsigned long long>(s.counts[0]), s.counts[0] == 1 ? "" : "s");
}

// ---------------------------------------------------------------------------------------------------
// VelkKernel's message operations

void VelkKernel::report(const char* message, int length, int severity) {
  // A null message or a length of zero or less reports an empty text rather than reading the
  // pointer.
  VelkMessages::emit(severity, false, message, message && length > 0 ? static_cast<size_t>(length) : 0);
}

void VelkKernel::report(const char* message, int severity) {
  VelkMessages::emit(severity, false, message, message ? std::strlen(message) : 0);
}

// Each "%s" takes the next argument in order; a fourth one and null arguments give empty text. Any
// other '%' is copied as it is, so "%s at %d" with a1 "x" gives "x at %d". A lone '%' at the end
// is kept, because p[1] is then the terminator.
void VelkKernel::error(const char* format, const char* a1, const char* a2, const char* a3) {
  // Only "%s" is special; the format is never handed to a printf-family function.
  const char* args[] = {a1 ? a1 : "", a2 ? a2 : "", a3 ? a3 : ""};
  std::string text;
  size_t next = 0;
  for (const char* p = format ? format : ""; *p; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      text += next < std::size(args) ? args[next] : "";
      ++next;
      ++p;
    } else {
      text += *p;
    }
  }
  VelkMessages::emit(VelkSeverity::Error, true, text.data(), text.size());
}

// Outside a catch there is no current exception and the text stays "unexpected failure". A
// std::exception adds ": " and its what(); any other exception is caught and adds nothing.
void VelkKernel::fatalError() {
  std::string text = "unexpected failure";
  if (std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      text += ": ";
      text += ex.what();
    } catch (...) {
    }
  }
  VelkMessages::emit(VelkSeverity::Failure, true, text.data(), text.size());
}
