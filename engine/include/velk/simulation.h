// Simulation control: what the command interpreter, the tests and the benchmarks drive the kernel with.
//
// Contract:
//  - initialize() runs the VHDL initialisation phase once: every net takes its initial effective value
//    (resolved from its drivers' initial values), then every registered process runs once, in
//    registration order. The run operations call it when it has not run yet.
//  - runUntil(t) runs every simulation cycle whose time is <= t (the stop time is inclusive) and then
//    leaves NOW at t, unless the run stopped early (stop request, a report at or above the stop
//    severity, the delta-cycle limit, a runtime fault); runAll() runs until no event is left.
//  - Messages (report, error) go through VelkMessages: layout, counts per severity, stop and exit
//    severities, and a capture hook for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "velk/kernel.h"

enum class VelkStopReason { None, Quiet, TimeReached, Stopped, DeltaLimit, Fault };

struct VelkRunStatistics {
  uint64_t valueChanges = 0;  // element value changes (events)
  uint64_t processRuns = 0;   // process activations
  uint64_t deltaCycles = 0;   // simulation cycles that did not advance time
  uint64_t cycles = 0;        // all simulation cycles
  uint64_t transactions = 0;  // transactions applied to drivers
};

class VelkSimulation {
 public:
  static void initialize();
  static bool isInitialized();
  static VelkStopReason runUntil(long long endTime);
  static VelkStopReason runFor(long long duration);  // runUntil(NOW + duration), saturated
  static VelkStopReason runAll();
  // Asks the running simulation to stop at the end of the current simulation cycle; the run returns
  // Stopped and a later run goes on from there. Safe to call from a signal handler (it only sets a
  // flag that the run polls once per cycle).
  static void requestStopFromSignal();
  // Drops a requestStopFromSignal() that came after the run's last check (outside a run).
  static void dropSignalStopRequest();

  static long long now();
  static uint64_t delta();  // delta count within the current time
  // The time of the next simulation cycle (NOW while a cycle is unfinished or a force waits), or -1
  // when nothing is left to do.
  static long long nextEventTime();
  static const VelkRunStatistics& statistics();
  static void setDeltaLimit(uint64_t limit);  // default 10000

  // The registered processes, in registration order.
  static const std::vector<Velk__s7*>& processes();
  // The root given to runTcl / setRoot (its children are the top of every path).
  static void setRoot(Velk__s6* root);
  static Velk__s6* root();
  // Finds a region, or a signal, by a "/"-separated path of labels without regard to case
  // ("/combinacional1_sim/u1/x1/o"). Null when there is none.
  static Velk__s6* findRegion(const std::string& path);
  static Velk__s1* findSignal(const std::string& path);

  // Forcing: the signal's net takes the value (its own byte size) in the next simulation cycle and
  // keeps it, whatever its drivers do, until release(); release() gives it its driven value again.
  static void force(Velk__s1* signal, const char* bytes);
  static void release(Velk__s1* signal);

  // Observer of value changes (the waveform dump): called once per changed net per cycle.
  using ChangeObserver = std::function<void(VelkNet* net)>;
  static void setChangeObserver(ChangeObserver observer);

  // Drops every process, net and pending event and sets NOW to 0 (tests; the standard types and
  // the package objects stay).
  static void resetForTests();
  // True while elaboration runs (between initDesign and the first run or endElaboration()).
  static bool elaborating();
  static void endElaboration();
};

// Message severities: the positions of VHDL's SEVERITY_LEVEL.
struct VelkSeverity {
  static constexpr int Note = 0, Warning = 1, Error = 2, Failure = 3;
};

struct VelkMessage {
  int severity;         // a VelkSeverity
  bool elaboration;     // reported during elaboration
  bool fromError;       // through VelkKernel::error
  long long time;
  uint64_t delta;
  std::string process;  // path of the reporting process, "" outside a process
  std::string text;     // the message text exactly as given
};

class VelkMessages {
 public:
  // Severity names for the command line: note, warning, error, failure (any letter case).
  static bool parseSeverity(const std::string& name, int& severity);
  static const char* severityName(int severity);  // "Note", "Warning", "Error", "Failure"

  static void setStopSeverity(int severity);  // default Failure
  static void setExitSeverity(int severity);  // default Error
  // True when a message at or above the exit severity was reported.
  static bool failed();
  static void resetCounts();

  // Tests: every message is also handed to the hook (and printed only when print is true).
  using Hook = std::function<void(const VelkMessage&)>;
  static void setHook(Hook hook, bool print);
  // Where the messages are printed (default stdout).
  static void setOutput(FILE* out);
  static FILE* output();

  // The engine's own entry point (VelkKernel::report and error come here).
  static void emit(int severity, bool fromError, const char* text, size_t length);
  // Prints "** Summary: ..." with the count per severity.
  static void printSummary();
};
