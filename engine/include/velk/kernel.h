// Kernel, design hierarchy, signals, drivers and processes of the simulation engine.
//
// Contract (what the model relies on):
//  - VelkDesign::initDesign() creates the kernel and design singletons (globalKernel, globalDesign).
//    First it puts /dev/null (read-only) on each closed standard descriptor 0 to 2, so that no file
//    the program opens takes one's place, and blocks SIGINT and SIGTERM until the session's handlers
//    take them (interrupts.h).
//  - Elaboration: VelkConfigDecl::instantiate calls the factory, links the returned object under its
//    parent, runs its archImplement(VelkConfigDecl*) once and returns the object unchanged;
//    connectSig calls the port-map callback, whose Velk__s6::connectSig joins a port (found by name
//    without regard to case) with an actual signal. Whatever was registered on the port before the
//    binding (attributes, sensitivity, drivers) stays in force; an unbound port keeps its own value.
//  - Simulation cycle (VHDL): every registered process runs once at initialisation, then whenever a
//    signal on one of its armed waits has an event; the engine disarms its waits when it wakes it.
//    A process that returns without arming a wait never runs again.
//  - Drivers keep a projected waveform per element. __f24 deletes every pending transaction at or
//    after NOW + delay and appends one; __f17 right after makes it inertial; __f12 appends a later
//    element; __f25 / __f26 assign the whole signal with zero delay. The buffer is copied at each call.
//    A negative delay, or a time beyond TIME'HIGH, is reported and nothing is scheduled.
//  - Signals: an event only on a change of value. 'LAST_EVENT is TIME'HIGH and 'LAST_VALUE the current
//    value before the first event. A signal of a resolved subtype is resolved through its resolution
//    function with the driving values of all its sources.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "velk/types.h"

class Velk__s1;
class Velk__s2;
class Velk__s6;
class Velk__s7;
class VelkConfigDecl;
class VelkWaitInfo;
class VelkNet;

// ---------------------------------------------------------------------------------------------------
// Kernel

class VelkKernel {
 public:
  VelkKernel();
  ~VelkKernel();

  // Parses the command line (options only; the script is taken by runTcl). Bad options are
  // reported and end the program with exit code 2 (or 0 for --help).
  int getOptions(int argc, char** argv);
  // Runs the command interpreter on the elaborated hierarchy below root and returns the exit code.
  int runTcl(VelkConfigDecl* config, Velk__s6* root, const char* rootName, int argc, char** argv);

  // Messages. report prints exactly length characters (the text need not end in NUL).
  // Severity 0 NOTE, 1 WARNING, 2 ERROR, 3 FAILURE.
  void report(const char* message, int length, int severity);
  void report(const char* message, int severity);
  // Prints format with each "%s" replaced, in order, by a1, a2, a3 (nothing else in format is special).
  void error(const char* format, const char* a1 = "", const char* a2 = "", const char* a3 = "");
  // An unexpected failure: prints a fatal message (with the current exception's text if there is one).
  void fatalError();

  const long long* getSimCurrentTime() const { return &now_; }
  long long now() const { return now_; }
  // The process whose execute() is running (null outside a process). Tests may set it.
  Velk__s7* getCurrentProcess() const { return currentProcess_; }
  void setCurrentProcess(Velk__s7* p) { currentProcess_ = p; }

  // Called (as a plain function) by the stimulus bodies with their source line and file.
  void (*lineHook)(int line, const char* file);

  // Engine-internal state (not for model code).
  long long now_ = 0;
  Velk__s7* currentProcess_ = nullptr;
};

class VelkDesign {
 public:
  static void initDesign();
  // Registers a process (or a concurrent assignment) with the design; kind is passed through.
  void addProcess(Velk__s7* process, int kind);
};

extern VelkKernel* globalKernel;
extern VelkDesign* globalDesign;

// ---------------------------------------------------------------------------------------------------
// Regions

class VelkRegion : public VelkDeclaration {
 public:
  VelkRegion() = default;
  explicit VelkRegion(const char* name) : VelkDeclaration(name) {}
  ~VelkRegion() override;
  // Registers a generic or variable of the region (in declaration order).
  void addVar(Velk__s4* variable);
  const std::vector<Velk__s4*>& variables() const { return variables_; }

 protected:
  std::vector<Velk__s4*> variables_;
};

// One (formal name, actual signal) association of a port map.
struct VelkPortAssoc {
  const char* formal;
  Velk__s1* actual;
};

using VelkFactoryFn = Velk__s6* (*)(Velk__s6* parent, const char* instanceName, int count,
                                    const char* const* values);
using VelkPortMapFn = void (*)(Velk__s6* parent, Velk__s6* child, int count, const VelkPortAssoc* pairs);

// Region: root, entities, architectures, blocks and packages.
class Velk__s6 : public VelkRegion {
 public:
  Velk__s6() = default;
  // blockKind: 1 root/entity/architecture/instance, 2 package, 16 block statement. The last integer
  // is kept and never interpreted.
  Velk__s6(bool flag, const char* instanceName, const char* unitName, const char* archName,
           const char* location, int blockKind, int tag);
  ~Velk__s6() override;

  virtual void addVariable(Velk__s4* variable);
  virtual void disable();
  virtual void setStrength0(int strength);
  virtual void setStrength1(int strength);
  virtual void setRiseDelay(int delay);
  virtual void setRiseDelay(Velk__s4* parameter);
  virtual void setRiseDelay(Velk__s6* region, int (Velk__s6::*member)());
  virtual void setFallDelay(int delay);
  virtual void setFallDelay(Velk__s4* parameter);
  virtual void setFallDelay(Velk__s6* region, int (Velk__s6::*member)());
  virtual void moduleInstantiate();
  virtual void paramAssign();
  virtual void setDefparam();
  virtual void paramValue();
  virtual void genModuleInstantiate();
  virtual void genParamAssign();
  virtual void genSetDefparam();
  virtual void genParamValue();
  virtual void archImplement(VelkConfigDecl* config);
  virtual void archImplement();
  virtual void connectSigs();

  void addChild(Velk__s6* child);
  void addBlock(Velk__s6* block);
  // Joins the port named formal (found without regard to case) with actual. bounds null: the whole
  // signal (the only form the engine supports; a partial association is reported).
  void connectSig(const char* formal, Velk__s1* actual, const VelkConstraints* bounds);

  const char* getEntyName() const { return unitName_.c_str(); }
  const char* getArchName() const { return archName_.c_str(); }
  const char* getArchFileName() const { return location_.c_str(); }
  const char* instanceName() const { return declName(); }
  int blockKind() const { return blockKind_; }

  // Hierarchy, for the engine and the command interpreter.
  Velk__s6* parent() const { return parent_; }
  const std::vector<Velk__s6*>& children() const { return children_; }
  const std::vector<Velk__s1*>& signals() const { return signals_; }
  const std::vector<Velk__s7*>& processes() const { return processes_; }
  // "/label/label/..." from the top region below the root.
  std::string path() const;

  // Engine-internal state (not for model code).
  std::string unitName_, archName_, location_;
  int blockKind_ = 0;
  int tag_ = 0;
  bool flag_ = false;
  Velk__s6* parent_ = nullptr;
  std::vector<Velk__s6*> children_;
  std::vector<Velk__s1*> signals_;
  std::vector<Velk__s7*> processes_;
};

// Elaboration configuration.
class VelkConfigDecl {
 public:
  explicit VelkConfigDecl(const char* name);
  ~VelkConfigDecl();
  const char* name() const { return name_.c_str(); }

  // Calls factory(parent, label, count, values), links the child under parent, runs its
  // archImplement(this) once and returns it. The values (any pointers, null for an omitted generic)
  // are passed on as a list of untyped value pointers. A generic takes one or two of them (an array
  // generic: value and bounds), so the list holds twice as many slots as values given plus one, the
  // slots after the values null: a factory reading its count of generics never reads past it. A
  // count above the number of values given is handed on unchanged with a list of 2 * count + 1
  // slots, null after the values: the generics without a value read as omitted, and the factory
  // reports a count above its own generics.
  template <class... Values>
  Velk__s6* instantiate(Velk__s6* parent, const char* label, const char* entityName, VelkFactoryFn factory,
                        int count, Values... values) {
    const char* list[2 * sizeof...(Values) + 1] = {asValuePointer(values)...};
    return instantiateList(parent, label, entityName, factory, count, list, static_cast<int>(sizeof...(Values)));
  }
  // Calls portMap(parent, child, count, pairs) with the (formal name, signal) pairs given; a count
  // above the number of pairs is reported and cut down to it.
  template <class... Pairs>
  void connectSig(Velk__s6* parent, Velk__s6* child, VelkPortMapFn portMap, int count, Pairs... pairs) {
    static_assert(sizeof...(Pairs) % 2 == 0, "formal name and signal pairs expected");
    std::vector<VelkPortAssoc> list;
    collectPairs(list, pairs...);
    connectList(parent, child, portMap, count, list);
  }
  void enterBlock(const char* name);
  void exitBlock(const char* name);

  // values: at least 2 * given + 1 readable slots.
  Velk__s6* instantiateList(Velk__s6* parent, const char* label, const char* entityName, VelkFactoryFn factory,
                            int count, const char* const* values, int given);
  void connectList(Velk__s6* parent, Velk__s6* child, VelkPortMapFn portMap, int count,
                   const std::vector<VelkPortAssoc>& pairs);

 private:
  template <class T>
  static const char* asValuePointer(T* p) {
    return reinterpret_cast<const char*>(p);
  }
  static const char* asValuePointer(std::nullptr_t) { return nullptr; }
  static void collectPairs(std::vector<VelkPortAssoc>&) {}
  template <class... Rest>
  static void collectPairs(std::vector<VelkPortAssoc>& list, const char* formal, Velk__s1* actual, Rest... rest) {
    list.push_back(VelkPortAssoc{formal, actual});
    collectPairs(list, rest...);
  }
  std::string name_;
  std::vector<std::string> blocks_;
};

// ---------------------------------------------------------------------------------------------------
// Signals

// Signal kinds passed to Velk__s1::initialize.
enum VelkSignalKind : int { VelkInPort = 1, VelkOutPort = 2, VelkInoutPort = 3, VelkDeclaredSignal = 32 };

// Engine-side state of a net: the signals joined by port association share one. Read-only for the
// model; the accessors of Velk__s1 read it.
class VelkNet {
 public:
  char* value = nullptr;      // current effective value
  char* lastValue = nullptr;  // value before the last event of each element
  long long* lastEventTime = nullptr;  // per element; VelkTime::Left before any event
  uint64_t* eventCycle = nullptr;      // per element: cycle number of its last event
  uint64_t anyEventCycle = 0;          // cycle number of the last event of any element
  int byteSize = 0;
  int elementCount = 0;
  int elementSize = 0;
};

class Velk__s1 {
 public:
  explicit Velk__s1(const char* name = nullptr);
  virtual ~Velk__s1();
  Velk__s1(const Velk__s1&) = delete;
  Velk__s1& operator=(const Velk__s1&) = delete;

  // kind: VelkSignalKind. initBytes: initial value bytes, or null (storage left at the type's
  // default; setDefaultValue then makes that explicit). An array type must be constrained.
  void initialize(const char* name, const VelkType* type, Velk__s6* owner, int kind, const char* initBytes);
  void initialize(const char* name, const VelkType* type, const VelkConstraints* bounds, Velk__s6* owner,
                  int kind, const char* initBytes);
  void setDefaultValue(const char* bytes);  // null: the type's leftmost value
  // Attribute codes handed over by the model (2 'LAST_EVENT read, 6 'EVENT and 'LAST_VALUE read,
  // 7 passed to a subprogram as a signal parameter). The engine keeps every attribute of every
  // signal, so the codes are only recorded.
  void registerAttrib(int code);
  int attributes() const { return attributes_; }

  // Sensitivity: the whole signal (or the elements lo..hi) joins the given wait.
  void __f4(VelkWaitInfo* wait);
  void __f4(VelkWaitInfo* wait, int lo, int hi);
  // The wait record of process p on which elements lo..hi are sensitive, created (and made
  // sensitive) when there is none. Never null.
  VelkWaitInfo* findWaitInfo(int lo, int hi, Velk__s7* p);

  // 'EVENT: an event of the signal (or of one element) in the current simulation cycle.
  bool __f2() const;
  bool __f2(int element) const;
  // 'LAST_VALUE: the value before the last event, per element (read at the element's byte offset).
  const char* __f3() const { return net_->lastValue; }
  // 'LAST_EVENT: time since the last event of the signal (any element) or of one element;
  // TIME'HIGH before the first one.
  long long getLastEvent() const;
  long long getLastEvent(int element) const;

  // Current value bytes (read the byte at the argument's byte offset).
  const char* value() const { return net_->value; }
  const VelkType* type() const { return type_; }
  const char* name() const { return name_.c_str(); }
  int kind() const { return kind_; }
  Velk__s6* owner() const { return owner_; }
  VelkNet* net() const { return net_; }
  int byteSize() const { return net_->byteSize; }
  int elementCount() const { return net_->elementCount; }
  const VelkConstraints* bounds() const { return &bounds_; }
  std::string path() const;

  // Engine-internal state (not for model code).
  std::string name_;
  const VelkType* type_ = nullptr;
  Velk__s6* owner_ = nullptr;
  VelkNet* net_;
  int kind_ = 0;
  int attributes_ = 0;
  VelkConstraints bounds_;
};

// A driver of one process on one signal: a value buffer and a projected waveform per element.
class Velk__s2 {
 public:
  // slice: null for the whole signal (the only form the engine supports).
  Velk__s2(Velk__s7* process, Velk__s1* signal, const VelkConstraints* slice);
  ~Velk__s2();
  Velk__s2(const Velk__s2&) = delete;
  Velk__s2& operator=(const Velk__s2&) = delete;

  // Completes the driver: it becomes a source of its signal, driving the signal's current value.
  void __f5();
  // The value buffer: the model writes the new bytes from byte 0 before each scheduling call.
  char* value() { return buffer_.data(); }
  int bufferSize() const { return static_cast<int>(buffer_.size()); }

  // Transport: deletes the pending transactions of elements element..element+count-1 at or after
  // NOW + delay and appends one with the buffer's bytes (byte 0 is element `element`).
  void __f24(int element, int count, long long delay);
  // Makes the transaction just scheduled by __f24 inertial, with the given pulse-rejection limit.
  void __f17(long long delay, long long rejectLimit);
  // Appends a later waveform element (must lie after the previous one).
  void __f12(int element, int count, long long delay);
  // Zero-delay assignment of the whole signal from the buffer (two entry points, same effect).
  void __f25();
  void __f26();

  Velk__s1* signal() const { return signal_; }
  Velk__s7* process() const { return process_; }

  // Engine-internal state (not for model code).
  Velk__s7* process_;
  Velk__s1* signal_;
  std::vector<char> buffer_;
  void* state_ = nullptr;  // engine-side waveform state
  int lastElement_ = 0, lastCount_ = 0;
  long long lastTime_ = 0;
};

// ---------------------------------------------------------------------------------------------------
// Processes

class VelkWaitInfo {
 public:
  explicit VelkWaitInfo(Velk__s7* process);
  ~VelkWaitInfo();
  VelkWaitInfo(const VelkWaitInfo&) = delete;
  VelkWaitInfo& operator=(const VelkWaitInfo&) = delete;

  // Arms the wait (the model passes true when its process suspends on it); the engine clears it.
  void setStatus(bool armed) { armed_ = armed; }
  bool isArmed() const { return armed_; }
  Velk__s7* process() const { return process_; }

  // Engine-internal state (not for model code).
  bool armed_ = false;
  Velk__s7* process_;
};

class Velk__s7 {
 public:
  Velk__s7(const char* file, const char* label, Velk__s6* parent);
  virtual ~Velk__s7();
  Velk__s7(const Velk__s7&) = delete;
  Velk__s7& operator=(const Velk__s7&) = delete;

  virtual void addVariable(Velk__s4* variable);
  virtual void disable();
  virtual VelkWaitInfo* getWaitInfo();
  virtual void resolveHierRef() {}
  virtual void execute() {}
  virtual void reset() {}
  virtual void setupAccelerate() {}
  virtual bool isSetup() { return false; }
  virtual bool isSetupHold() { return false; }
  virtual bool isHold() { return false; }
  virtual bool isRecovery() { return false; }
  virtual bool isRecRem() { return false; }
  virtual bool isRemoval() { return false; }
  virtual bool isWidth() { return false; }
  virtual bool isPeriod() { return false; }
  virtual bool doTwoSigSensitivityMatch(Velk__s1*, int, int, int, Velk__s1*, int, int, int) { return false; }
  virtual bool doOneSigSensitivityMatch(Velk__s1*, int, int, int) { return false; }
  virtual int setTchkProcDelay(int, const long long*) { return 0; }
  virtual int setSetupTchkProcDelay(int, const long long*) { return 0; }
  virtual int setHoldTchkProcDelay(int, const long long*) { return 0; }

  // Resume state: which wait the process suspended at (0: from the top).
  int resumeState = 0;

  const char* label() const { return label_.c_str(); }
  const char* file() const { return file_.c_str(); }
  Velk__s6* parent() const { return parent_; }
  const std::vector<Velk__s4*>& variables() const { return variables_; }
  // "<region path>/<label>" (a label ":1436 VITALBehavior" shows as "VITALBehavior").
  std::string path() const;

  static void* operator new(size_t size);
  static void operator delete(void* p) noexcept;
  static void* operator new(size_t, void* where) noexcept { return where; }
  static void operator delete(void*, void*) noexcept {}

  // Engine-internal state (not for model code).
  std::string file_, label_;
  Velk__s6* parent_;
  std::vector<Velk__s4*> variables_;
  std::vector<VelkWaitInfo*> waits_;
  void* state_ = nullptr;  // engine-side scheduling state
};

// A concurrent signal assignment: the engine makes the target's driver and calls body(region, driver)
// at initialisation and on every event of the signals of its list. The list after the target:
//   97, Velk__s1* signal               the whole signal
//   99, Velk__s1* signal, int lo, int hi  elements lo..hi
//   101                                 the end
class VelkConcSigAssign : public Velk__s7 {
 public:
  template <class Region>
  VelkConcSigAssign(const char* label, Region* region, int line, const char* file,
                    void (*body)(Region*, Velk__s2*), Velk__s1* target, ...)
      : Velk__s7(file, label, static_cast<Velk__s6*>(region)), line_(line) {
    body_ = reinterpret_cast<void (*)()>(body);
    call_ = &callBody<Region>;
    va_list args;
    va_start(args, target);
    setUp(target, args);
    va_end(args);
  }
  ~VelkConcSigAssign() override;
  void execute() override;
  int line() const { return line_; }
  Velk__s2* driver() const { return driver_; }

 private:
  template <class Region>
  static void callBody(void (*body)(), Velk__s6* region, Velk__s2* driver) {
    reinterpret_cast<void (*)(Region*, Velk__s2*)>(body)(static_cast<Region*>(region), driver);
  }
  void setUp(Velk__s1* target, va_list args);

  int line_;
  void (*body_)() = nullptr;
  void (*call_)(void (*)(), Velk__s6*, Velk__s2*) = nullptr;
  Velk__s2* driver_ = nullptr;
  VelkWaitInfo* wait_ = nullptr;
};
