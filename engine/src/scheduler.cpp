// The simulation cycle: signals, drivers, waits, processes and the timed queue.
//
// One cycle: advance time (or count a delta) -> apply the driver transactions that are due ->
// compute the effective value of every touched net (resolving where the type says so) -> record
// events ('EVENT, 'LAST_VALUE, 'LAST_EVENT) and wake the processes whose armed waits they hit ->
// run those processes. A model error (an exception from a resolution function or a process) ends
// the run inside a cycle; the next run finishes that cycle first. The timed queue holds exactly one
// live entry per driver element with pending transactions, at the time of its first one; stale
// entries are skipped by generation number, and dropped from a slot once they outnumber its live
// ones. Storage is reused from cycle to cycle, so a steady-state run allocates nothing.
#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>

#include "sim_internal.h"
#include "sim_state.h"
#include "velk/velk.h"

namespace velk::detail {

using velk::internal::reportError;

// The timed queue: one slot per distinct pending time, holding the driver elements whose earliest
// transaction falls then, in the order they were queued. Slots are kept sorted by time, the
// earliest last; emptied slots are reused, so a steady-state run allocates nothing.
struct SlotEntry {
  DriverElement* element;
  uint32_t generation;
};

struct TimeSlot {
  long long time = 0;
  std::vector<SlotEntry> entries;
  size_t firstLive = 0;  // entries before it are known to be superseded
  size_t superseded = 0;  // entries superseded since the slot was last compacted
};

class TimedQueue {
 public:
  bool empty() const { return slots_.empty(); }
  TimeSlot* front() const { return slots_.back(); }

  void push(long long t, DriverElement* e, uint32_t generation) {
    TimeSlot* s = last_;
    if (!s || s->time != t) s = slotAt(t);
    s->entries.push_back(SlotEntry{e, generation});
  }
  // An element's entry at time t was superseded. A slot whose time lies far ahead (TIME'HIGH, say)
  // may never be reached: once its superseded entries are half of its list (and at least
  // kCompactionFloor), they are dropped.
  [[gnu::noinline]] void supersede(long long t) {
    auto it = std::lower_bound(slots_.begin(), slots_.end(), t,
                               [](const TimeSlot* a, long long time) { return a->time > time; });
    if (it == slots_.end() || (*it)->time != t) return;  // (the slot being applied right now)
    TimeSlot* s = *it;
    if (++s->superseded < kCompactionFloor || 2 * s->superseded < s->entries.size()) return;
    size_t kept = 0;
    for (size_t k = s->firstLive; k < s->entries.size(); ++k) {
      const SlotEntry& entry = s->entries[k];
      if (entry.generation == entry.element->generation) s->entries[kept++] = entry;
    }
    s->entries.resize(kept);
    s->firstLive = 0;
    s->superseded = 0;
  }
  // Takes the earliest slot out of the queue; the caller hands it back with recycle().
  TimeSlot* popFront() {
    TimeSlot* s = slots_.back();
    slots_.pop_back();
    if (last_ == s) last_ = nullptr;
    return s;
  }
  void recycle(TimeSlot* s) {
    s->entries.clear();
    s->firstLive = 0;
    s->superseded = 0;
    spare_.push_back(s);
  }
  void clear() {
    while (!slots_.empty()) recycle(popFront());
  }

 private:
  static constexpr size_t kCompactionFloor = 16;

  TimeSlot* slotAt(long long t) {
    // The new time is most often the earliest (or the only) one, or the latest.
    auto it = slots_.end();
    if (!slots_.empty() && slots_.back()->time <= t) {
      it = slots_.front()->time <= t ? slots_.begin()
                                     : std::lower_bound(slots_.begin(), slots_.end(), t,
                                                        [](const TimeSlot* a, long long time) { return a->time > time; });
      if ((*it)->time == t) return last_ = *it;
    }
    TimeSlot* s = takeSpare();
    s->time = t;
    if (it == slots_.end()) slots_.push_back(s);
    else slots_.insert(it, s);
    return last_ = s;
  }
  TimeSlot* takeSpare() {
    if (spare_.empty()) return new TimeSlot;
    TimeSlot* s = spare_.back();
    spare_.pop_back();
    return s;
  }

  std::vector<TimeSlot*> slots_;  // by time, descending
  std::vector<TimeSlot*> spare_;
  TimeSlot* last_ = nullptr;      // the slot of the last push
};

// The phases of a simulation cycle, in order. A model error ends a run inside a phase (its list keeps
// what is left to do) and records it; the next run finishes the cycle from there.
enum class CyclePhase : uint8_t {
  Transactions,  // the due transactions and the forces are applied
  Nets,          // the touched nets (dirtyNets, in order) take their new values
  Changes,       // the observer hears of the changed nets
  Processes,     // the woken processes (runList, in order) run
  Finished,      // nothing of the cycle is left to do
};

struct SimState {
  uint64_t generation = 1;
  bool initialized = false;
  bool elaborationDone = false;
  long long& now() { return globalKernel->now_; }
  uint64_t delta = 0;  // of the last cycle at NOW; 0 for the first (at 0 fs: the initialisation)
  bool cycleAtNow = false;  // a cycle has run at NOW (false once a run moved NOW on without one)
  uint64_t cycle = 0;  // number of the current cycle; 0 during initialisation
  size_t initNext = 0;      // the next process of the initialisation to run
  bool initialValuesSet = false;
  CyclePhase phase = CyclePhase::Finished;
  uint64_t deltaLimit = 10000;
  bool stopRequested = false;
  bool severityStop = false;
  VelkRunStatistics stats;

  TimedQueue queue;
  std::vector<NetImpl*> nets;
  std::vector<NetImpl*> dirtyNets;
  std::vector<NetImpl*> forcedPending;
  std::vector<NetImpl*> changedNets;
  std::vector<Velk__s7*> processes;
  std::vector<Velk__s7*> runList;
  std::vector<DriverState*> driverStates;
  // Nets merged away and the state of a reset kernel: kept (never freed) because model objects
  // may still point at them.
  std::vector<NetImpl*> retiredNets;
  std::vector<DriverState*> retiredDrivers;
  Velk__s6* root = nullptr;
  VelkSimulation::ChangeObserver observer;
};

namespace {
SimState* simState = nullptr;
[[gnu::cold, gnu::noinline]] SimState& createSimState() {
  simState = new SimState;  // never destroyed: signals may outlive main
  return *simState;
}
inline SimState& simFast() { return simState ? *simState : createSimState(); }
}  // namespace

SimState& sim() { return simFast(); }

uint64_t currentGeneration() { return sim().generation; }

NetImpl* netOf(const Velk__s1* s) { return static_cast<NetImpl*>(s->net()); }

void NetImpl::allocate(int bytes, int elements, int elemSize) {
  byteSize = bytes;
  elementCount = elements;
  elementSize = elemSize;
  anyEventCycle = kNever;
  if (elements == 1 && bytes > 0 && bytes <= static_cast<int>(sizeof inlineValue)) {
    std::memset(inlineValue, 0, sizeof inlineValue);
    std::memset(inlineLast, 0, sizeof inlineLast);
    inlineLastEvent = VelkTime::Left;
    inlineEventCycle = kNever;
    value = inlineValue;
    lastValue = inlineLast;
    lastEventTime = &inlineLastEvent;
    eventCycle = &inlineEventCycle;
    return;
  }
  valueStore.assign(static_cast<size_t>(bytes > 0 ? bytes : 0), 0);
  lastStore.assign(valueStore.size(), 0);
  lastEventStore.assign(static_cast<size_t>(elements > 0 ? elements : 0), VelkTime::Left);
  eventCycleStore.assign(lastEventStore.size(), kNever);
  // Never-null pointers, even for an empty net.
  valueStore.reserve(1);
  lastStore.reserve(1);
  lastEventStore.reserve(1);
  eventCycleStore.reserve(1);
  value = valueStore.data();
  lastValue = lastStore.data();
  lastEventTime = lastEventStore.data();
  eventCycle = eventCycleStore.data();
}

void registerNet(NetImpl* net) {
  net->generation = sim().generation;
  sim().nets.push_back(net);
}

namespace {

// A net for signals that are not initialised yet: reading it yields nothing useful but is safe.
NetImpl* emptyNet() {
  static NetImpl* n = [] {
    auto* e = new NetImpl;
    e->allocate(0, 0, 0);
    e->alive = false;
    return e;
  }();
  return n;
}

// Element bytes as one integer. The common sizes get fixed-size copies (no library call, no
// partial-word stall on the compare that follows).
inline uint64_t loadElement(const char* p, int size) {
  switch (size) {
    case 1:
      return static_cast<unsigned char>(*p);
    case 4: {
      uint32_t v;
      std::memcpy(&v, p, 4);
      return v;
    }
    case 8: {
      uint64_t v;
      std::memcpy(&v, p, 8);
      return v;
    }
    default: {
      uint64_t v = 0;
      std::memcpy(&v, p, static_cast<size_t>(size));
      return v;
    }
  }
}

inline void storeElement(char* p, uint64_t v, int size) {
  switch (size) {
    case 1:
      *p = static_cast<char>(v);
      return;
    case 4: {
      uint32_t w = static_cast<uint32_t>(v);
      std::memcpy(p, &w, 4);
      return;
    }
    case 8:
      std::memcpy(p, &v, 8);
      return;
    default:
      std::memcpy(p, &v, static_cast<size_t>(size));
  }
}

inline void pushQueue(SimState& s, DriverElement& e) {
  e.generation++;
  e.queued = true;
  e.queuedTime = e.first().time;
  s.queue.push(e.queuedTime, &e, e.generation);
}

// The element's first pending transaction is no longer at its queue entry's time (a transport
// assignment scheduled an earlier one, an inertial one deleted it): the entry moves to it.
[[gnu::noinline]] void moveEntry(SimState& s, DriverElement& e) {
  e.generation++;  // the old entry is superseded
  e.queued = false;
  s.queue.supersede(e.queuedTime);
  if (e.hasPending()) pushQueue(s, e);
}

// After transactions were added to the element's waveform: its queue entry is at its first one.
inline void requeue(SimState& s, DriverElement& e) {
  if (!e.hasPending()) return;
  if (e.queued) {
    if (e.queuedTime > e.first().time) moveEntry(s, e);
    return;
  }
  pushQueue(s, e);
}

// Transport: deletes the element's pending transactions at or after t and appends (t, value).
inline void transport(SimState& s, DriverElement& e, long long t, uint64_t value) {
  std::vector<Transaction>& p = e.pending;
  if (!p.empty()) {  // (an applied waveform is emptied at once: this is the rarer case)
    while (p.size() > e.head && p.back().time >= t) p.pop_back();
    if (p.size() == e.head) {
      p.clear();
      e.head = 0;
    }
  }
  p.push_back(Transaction{t, value});
  requeue(s, e);
}

// Drops the applied transactions before head (no allocation: the vector keeps its capacity).
[[gnu::noinline]] void dropApplied(DriverElement& e) {
  e.pending.erase(e.pending.begin(), e.pending.begin() + e.head);
  e.head = 0;
}

inline void markDirty(SimState& s, NetImpl* net) {
  if (!net->dirty) {
    net->dirty = true;
    s.dirtyNets.push_back(net);
  }
}


void wakeProcess(SimState& s, Velk__s7* p);

// Records an event on element e of the net and wakes the processes waiting on it.
inline void recordEvent(SimState& s, long long now, NetImpl* net, int e) {
  net->lastEventTime[e] = now;
  net->anyLastEventTime = now;
  net->eventCycle[e] = s.cycle;
  net->anyEventCycle = s.cycle;
  s.stats.valueChanges++;
  if (s.observer && !net->changed) {  // the changed list only feeds the observer
    net->changed = true;
    s.changedNets.push_back(net);
  }
  for (const Sensitivity& sens : net->sensitivity) {
    if (sens.wait->isArmed() && e >= sens.lo && e <= sens.hi) wakeProcess(s, sens.wait->process());
  }
}

// The value element e of the net is driven to, from its sources.
uint64_t drivenValue(NetImpl* net, int e) {
  const size_t n = net->drivers.size();
  if (net->resolved && net->elementSize == 1) {
    if (n == 1) {
      const uint64_t v = net->drivers[0]->elements[static_cast<size_t>(e)].current;
      if (v < 16 && net->singleResolved[v] >= 0) return static_cast<uint64_t>(net->singleResolved[v]);
    }
    if (net->scratch.size() < n) net->scratch.resize(n);
    for (size_t i = 0; i < n; ++i) net->scratch[i] = static_cast<char>(net->drivers[i]->elements[static_cast<size_t>(e)].current);
    int r = net->resolved->resolve(net->scratch.data(), static_cast<int>(n));
    VelkMemPool::reclaimTransient();
    const auto v = static_cast<unsigned char>(net->scratch[0]);
    if (n == 1 && v < 16 && r >= 0 && r < 128) net->singleResolved[v] = static_cast<signed char>(r);
    return static_cast<uint64_t>(static_cast<unsigned char>(r));
  }
  if (n > 1 && !net->multipleSourcesReported) {
    net->multipleSourcesReported = true;
    std::string who = net->members.empty() ? std::string("?") : net->members.front()->path();
    reportError("signal " + who + " is not resolved and has " + std::to_string(n) +
                " sources; the last source's value is used");
  }
  return net->drivers[n - 1]->elements[static_cast<size_t>(e)].current;
}

// Computes the new effective value of a touched net and records its events.
void updateNet(NetImpl* net, bool withEvents) {
  SimState& s = sim();
  const long long now = s.now();
  net->dirty = false;
  const int size = net->elementSize;
  for (int e = 0; e < net->elementCount; ++e) {
    char* slot = net->value + static_cast<size_t>(e) * static_cast<size_t>(size);
    uint64_t next;
    if (net->forced) {
      next = loadElement(net->forcedValue.data() + static_cast<size_t>(e) * static_cast<size_t>(size), size);
    } else if (!net->drivers.empty()) {
      next = drivenValue(net, e);
    } else {
      continue;  // no source: the value stays
    }
    uint64_t old = loadElement(slot, size);
    if (old == next) continue;
    if (withEvents) {
      storeElement(net->lastValue + (slot - net->value), old, size);
      storeElement(slot, next, size);
      recordEvent(s, now, net, e);
    } else {
      storeElement(slot, next, size);
      storeElement(net->lastValue + (slot - net->value), next, size);
    }
  }
}

inline void wakeProcess(SimState& s, Velk__s7* p) {
  auto* st = static_cast<ProcessState*>(p->state_);
  for (VelkWaitInfo* w : p->waits_) w->setStatus(false);
  if (st && !st->queued && st->registered) {
    st->queued = true;
    s.runList.push_back(p);
  }
}

// The common net: one scalar element, one source, neither resolved nor forced.
inline void updateSimpleNet(SimState& s, long long now, NetImpl* net, uint64_t next) {
  net->dirty = false;
  const int size = net->elementSize;
  const uint64_t old = loadElement(net->value, size);
  if (old == next) return;
  storeElement(net->lastValue, old, size);
  storeElement(net->value, next, size);
  recordEvent(s, now, net, 0);
}

struct CurrentProcessGuard {
  explicit CurrentProcessGuard(Velk__s7* p) { globalKernel->setCurrentProcess(p); }
  ~CurrentProcessGuard() {
    globalKernel->setCurrentProcess(nullptr);
    VelkMemPool::reclaimTransient();
  }
};

void runProcess(Velk__s7* p) {
  simFast().stats.processRuns++;
  CurrentProcessGuard guard(p);
  p->execute();
}

// A net whose only source is one driver element of its one element, neither resolved nor forced:
// it takes the element's value as it is.
inline bool isSimpleNet(const NetImpl* net) {
  return net->elementCount == 1 && net->drivers.size() == 1 && !net->forced && !net->resolved;
}

// The applied transactions before head are dropped once they are this many and as many as the
// pending ones.
constexpr uint32_t kAppliedDropFloor = 8;

// Phase 1: the transactions due at NOW go to their drivers, and the forces and releases asked for
// since the last cycle take effect.
void applyTransactions(SimState& s) {
  const long long now = s.now();
  while (!s.queue.empty() && s.queue.front()->time <= now) {
    TimeSlot* slot = s.queue.popFront();
    // requeue() only adds later times: the slot's list stays as it is while it is walked.
    for (size_t k = slot->firstLive; k < slot->entries.size(); ++k) {
      const SlotEntry top = slot->entries[k];
      DriverElement& e = *top.element;
      if (top.generation != e.generation) continue;  // superseded
      e.queued = false;
      if (e.hasPending() && e.first().time <= now) {
        e.current = e.first().value;
        e.head++;
        if (e.head == e.pending.size()) {
          e.pending.clear();
          e.head = 0;
        } else if (e.head >= kAppliedDropFloor && e.head >= e.pendingCount()) {
          dropApplied(e);
        }
        s.stats.transactions++;
        if (NetImpl* net = e.owner->net) {
          // A simple net takes its value at once (nothing else can change it in this cycle); every
          // other one waits for all the transactions.
          if (!net->dirty && isSimpleNet(net)) {
            updateSimpleNet(s, now, net, e.current);
          } else {
            markDirty(s, net);
          }
        }
      }
      requeue(s, e);
    }
    s.queue.recycle(slot);
  }
  if (s.forcedPending.empty()) return;
  for (NetImpl* net : s.forcedPending) {
    net->forceChange = false;
    markDirty(s, net);
  }
  s.forcedPending.clear();
}

// Phase 2: every touched net takes its new effective value (resolved where its type says so) and
// records its events. A resolution function that raises leaves its net first in the list: the next
// run resolves it again and goes on from there.
void updateNets(SimState& s) {
  if (s.dirtyNets.empty()) return;
  const long long now = s.now();
  size_t i = 0;
  try {
    for (; i < s.dirtyNets.size(); ++i) {
      NetImpl* net = s.dirtyNets[i];
      if (isSimpleNet(net)) {
        updateSimpleNet(s, now, net, net->drivers[0]->elements[0].current);
      } else {
        updateNet(net, true);
      }
    }
  } catch (...) {
    s.dirtyNets.erase(s.dirtyNets.begin(), s.dirtyNets.begin() + static_cast<long>(i));
    s.phase = CyclePhase::Nets;
    throw;
  }
  s.dirtyNets.clear();
}

// Phase 3: the observer hears of every net that changed (once per net; an observer that raises
// hears of them all again).
void reportChanges(SimState& s) {
  if (s.changedNets.empty()) return;
  if (s.observer) {
    try {
      for (NetImpl* net : s.changedNets) s.observer(net);
    } catch (...) {
      s.phase = CyclePhase::Changes;
      throw;
    }
  }
  for (NetImpl* net : s.changedNets) net->changed = false;
  s.changedNets.clear();
}

// Phase 4: the processes woken in this cycle run, in the order they were woken. The list is run in
// place (processes cannot wake others while they run: events happen only in the update phase). A
// process that raises a model error is done; the ones after it stay for the next run.
void runWoken(SimState& s) {
  const size_t n = s.runList.size();
  size_t i = 0;
  try {
    for (; i < n; ++i) {
      Velk__s7* p = s.runList[i];
      static_cast<ProcessState*>(p->state_)->queued = false;
      runProcess(p);
    }
  } catch (...) {
    s.runList.erase(s.runList.begin(), s.runList.begin() + static_cast<long>(i + 1));
    s.phase = CyclePhase::Processes;
    throw;
  }
  s.runList.clear();
}

// Runs the current cycle's phases from the given one on.
inline void runCycle(SimState& s, CyclePhase from) {
  switch (from) {
    case CyclePhase::Transactions:
      applyTransactions(s);
      [[fallthrough]];
    case CyclePhase::Nets:
      updateNets(s);
      [[fallthrough]];
    case CyclePhase::Changes:
      reportChanges(s);
      [[fallthrough]];
    case CyclePhase::Processes:
      runWoken(s);
      [[fallthrough]];
    case CyclePhase::Finished:
      break;
  }
}

long long peekNextTime() {
  SimState& s = sim();
  while (!s.queue.empty()) {
    TimeSlot* slot = s.queue.front();
    while (slot->firstLive < slot->entries.size()) {
      const SlotEntry& top = slot->entries[slot->firstLive];
      if (top.generation == top.element->generation) return slot->time;
      slot->firstLive++;
    }
    s.queue.recycle(s.queue.popFront());
  }
  return -1;
}

DriverState* driverStateOf(Velk__s2* d);

}  // namespace

bool mergeNets(NetImpl* port, NetImpl* actual, const char* portName) {
  if (port == actual) return true;
  if (port->byteSize != actual->byteSize || port->elementCount != actual->elementCount) {
    reportError(std::string("port ") + portName + " and its actual differ in size (" +
                std::to_string(port->byteSize) + " and " + std::to_string(actual->byteSize) +
                " bytes); the port stays unbound");
    return false;
  }
  for (Velk__s1* m : port->members) {
    m->net_ = actual;
    actual->members.push_back(m);
  }
  port->members.clear();
  for (DriverState* d : port->drivers) {
    d->net = actual;
    actual->drivers.push_back(d);
  }
  port->drivers.clear();
  actual->sensitivity.insert(actual->sensitivity.end(), port->sensitivity.begin(), port->sensitivity.end());
  port->sensitivity.clear();
  actual->attributes |= port->attributes;
  if (!actual->resolved) actual->resolved = port->resolved;
  port->alive = false;
  SimState& s = sim();
  s.nets.erase(std::remove(s.nets.begin(), s.nets.end(), port), s.nets.end());
  s.retiredNets.push_back(port);
  return true;
}

namespace {
DriverState* driverStateOf(Velk__s2* d) { return static_cast<DriverState*>(d->state_); }
}  // namespace

}  // namespace velk::detail

using namespace velk::detail;

// ---------------------------------------------------------------------------------------------------
// internal hooks

void velk::internal::stopForSeverity() {
  sim().stopRequested = true;
  sim().severityStop = true;
}
bool velk::internal::severityStopHappened() { return sim().severityStop; }
void velk::internal::resetStopFlags() {
  sim().severityStop = false;
  sim().stopRequested = false;
}

// ---------------------------------------------------------------------------------------------------
// Velk__s1

Velk__s1::Velk__s1(const char* name) : name_(name ? name : ""), net_(velk::detail::emptyNet()) {}

Velk__s1::~Velk__s1() {
  NetImpl* net = netOf(this);
  if (net->alive && net->generation == currentGeneration()) {
    auto& m = net->members;
    m.erase(std::remove(m.begin(), m.end(), this), m.end());
  }
}

void Velk__s1::initialize(const char* name, const VelkType* type, Velk__s6* owner, int kind, const char* initBytes) {
  const VelkConstraints* bounds = nullptr;
  if (auto* arr = dynamic_cast<const VelkBaseArrayType*>(type)) bounds = arr->constraints(1);
  initialize(name, type, bounds, owner, kind, initBytes);
}

void Velk__s1::initialize(const char* name, const VelkType* type, const VelkConstraints* bounds, Velk__s6* owner,
                          int kind, const char* initBytes) {
  name_ = name ? name : "";
  type_ = type;
  owner_ = owner;
  kind_ = kind;
  int elements = 1, elemSize = type ? type->byteSize() : 0;
  const VelkType* scalar = type;
  if (auto* arr = dynamic_cast<const VelkBaseArrayType*>(type)) {
    long long count = 1;
    if (arr->isConstrained()) {
      for (int d = 1; d <= arr->dimensions(); ++d) count *= arr->constraints(d)->length();
      bounds_ = *arr->constraints(1);
    } else if (bounds) {
      count = bounds->length();
      bounds_ = *bounds;
    } else {
      count = 0;
    }
    elements = static_cast<int>(count);
    scalar = arr->elementType();
    elemSize = arr->elementSize();
  }
  if (elemSize > kMaxElementSize) {
    reportError("signals with elements of more than 8 bytes are not supported");
    elemSize = 0;
    elements = 0;
  }
  auto* net = new NetImpl;
  net->allocate(elements * elemSize, elements, elemSize);
  net->type = type;
  if (auto* e = dynamic_cast<const VelkEnumType*>(scalar); e && e->isResolved()) net->resolved = e;
  net->members.push_back(this);
  net_ = net;
  registerNet(net);
  if (initBytes) {
    std::memcpy(net->value, initBytes, static_cast<size_t>(net->byteSize));
  } else if (scalar) {
    scalar->fillDefault(net->value, net->byteSize);
  }
  std::memcpy(net->lastValue, net->value, static_cast<size_t>(net->byteSize));
  if (owner) owner->signals_.push_back(this);
}

void Velk__s1::setDefaultValue(const char* bytes) {
  NetImpl* net = netOf(this);
  if (bytes) {
    std::memcpy(net->value, bytes, static_cast<size_t>(net->byteSize));
  } else if (type_) {
    const VelkType* scalar = type_;
    if (auto* arr = dynamic_cast<const VelkBaseArrayType*>(type_)) scalar = arr->elementType();
    if (scalar) scalar->fillDefault(net->value, net->byteSize);
  }
  std::memcpy(net->lastValue, net->value, static_cast<size_t>(net->byteSize));
}

void Velk__s1::registerAttrib(int code) {
  attributes_ |= code;
  netOf(this)->attributes |= code;
}

void Velk__s1::__f4(VelkWaitInfo* wait) { __f4(wait, 0, net_->elementCount - 1); }

void Velk__s1::__f4(VelkWaitInfo* wait, int lo, int hi) {
  if (!wait || hi < lo) return;
  auto& sens = netOf(this)->sensitivity;
  for (Sensitivity& s : sens) {
    if (s.wait == wait) {  // widen an existing entry rather than add a duplicate
      s.lo = std::min(s.lo, lo);
      s.hi = std::max(s.hi, hi);
      return;
    }
  }
  sens.push_back(Sensitivity{wait, lo, hi});
}

VelkWaitInfo* Velk__s1::findWaitInfo(int lo, int hi, Velk__s7* p) {
  NetImpl* net = netOf(this);
  for (const Sensitivity& s : net->sensitivity)
    if (s.wait->process() == p && s.lo <= lo && s.hi >= hi) return s.wait;
  VelkWaitInfo* wait = nullptr;
  if (p && !p->waits_.empty()) {
    wait = p->waits_.front();
  } else {
    wait = new VelkWaitInfo(p);
    if (p && p->state_) static_cast<ProcessState*>(p->state_)->ownedWaits.push_back(wait);
  }
  if (hi >= lo) __f4(wait, lo, hi);
  return wait;
}

bool Velk__s1::__f2() const { return net_->anyEventCycle == sim().cycle && sim().cycle != 0; }

bool Velk__s1::__f2(int element) const {
  if (element < 0 || element >= net_->elementCount) return false;
  return net_->eventCycle[element] == sim().cycle && sim().cycle != 0;
}

long long Velk__s1::getLastEvent() const {
  NetImpl* net = netOf(this);
  if (net->anyEventCycle == kNever) return VelkTime::High;
  return VelkTime::sub(sim().now(), net->anyLastEventTime);
}

long long Velk__s1::getLastEvent(int element) const {
  if (element < 0 || element >= net_->elementCount || net_->eventCycle[element] == kNever) return VelkTime::High;
  return VelkTime::sub(sim().now(), net_->lastEventTime[element]);
}

std::string Velk__s1::path() const { return (owner_ ? owner_->path() : std::string()) + "/" + name_; }

// ---------------------------------------------------------------------------------------------------
// Velk__s2

Velk__s2::Velk__s2(Velk__s7* process, Velk__s1* signal, const VelkConstraints* slice)
    : process_(process), signal_(signal) {
  if (slice) reportError("drivers of a slice are not supported; the driver drives the whole signal");
  auto* st = new DriverState;
  st->driver = this;
  NetImpl* net = netOf(signal);
  st->elementSize = net->elementSize;
  st->elements.resize(static_cast<size_t>(net->elementCount));
  for (size_t i = 0; i < st->elements.size(); ++i) {
    DriverElement& e = st->elements[i];
    e.owner = st;
    e.index = static_cast<int>(i);
    e.pending.reserve(4);
  }
  buffer_.assign(static_cast<size_t>(net->byteSize > 0 ? net->byteSize : 1), 0);
  state_ = st;
  sim().driverStates.push_back(st);
}

Velk__s2::~Velk__s2() {
  // Drivers belong to the engine; one destroyed by its owner stops being a source.
  auto* st = driverStateOf(this);
  if (!st) return;
  if (st->net && st->net->alive && st->net->generation == currentGeneration()) {
    auto& d = st->net->drivers;
    d.erase(std::remove(d.begin(), d.end(), st), d.end());
  }
  for (DriverElement& e : st->elements) e.generation++;  // invalidate queue entries
  st->driver = nullptr;  // the state itself stays: stale queue entries may still point at it
}

void Velk__s2::__f5() {
  DriverState* st = driverStateOf(this);
  if (st->net) return;
  NetImpl* net = netOf(signal_);
  if (!net->alive && net->elementCount == 0) return;  // signal never initialised
  st->net = net;
  for (size_t i = 0; i < st->elements.size(); ++i)
    st->elements[i].current = loadElement(net->value + i * static_cast<size_t>(st->elementSize), st->elementSize);
  net->drivers.push_back(st);
}

namespace {

[[gnu::cold, gnu::noinline]] void reportNegativeDelay(long long delay, const Velk__s2* d) {
  reportError("negative delay " + std::to_string(delay) + " fs in an assignment to " + d->signal()->path() +
              "; nothing scheduled");
}

[[gnu::cold, gnu::noinline]] void reportBeyondHigh(const Velk__s2* d) {
  reportError("assignment to " + d->signal()->path() + " beyond TIME'HIGH; nothing scheduled");
}

[[gnu::cold, gnu::noinline]] void reportOutsideElements(int element, int count, const Velk__s2* d) {
  reportError("elements " + std::to_string(element) + " to " + std::to_string((long long)element + count - 1) +
              " lie outside " + d->signal()->path() + "; nothing scheduled");
}

inline bool checkedTime(long long delay, long long& t, const Velk__s2* d) {
  if (delay < 0) {
    reportNegativeDelay(delay, d);
    return false;
  }
  if (!VelkTime::addChecked(sim().now(), delay, t)) {
    reportBeyondHigh(d);
    return false;
  }
  return true;
}

inline bool checkedRange(int element, int count, const DriverState* st, const Velk__s2* d) {
  if (count < 0 || element < 0 || static_cast<long long>(element) + count > static_cast<long long>(st->elements.size())) {
    reportOutsideElements(element, count, d);
    return false;
  }
  return true;
}

// The common checks of a scheduling call: the driver's state, or null when nothing may be scheduled
// (the reason is reported); t receives NOW + delay.
DriverState* prepareSchedule(Velk__s2* d, int element, int count, long long delay, long long& t) {
  DriverState* st = driverStateOf(d);
  if (!st->net) d->__f5();
  if (!checkedTime(delay, t, d) || !checkedRange(element, count, st, d)) return nullptr;
  return st;
}

}  // namespace

namespace {
// Every other transport call: several elements, the checks and their reports.
[[gnu::noinline]] void scheduleTransport(Velk__s2* d, int element, int count, long long delay) {
  d->lastCount_ = 0;
  long long t;
  DriverState* st = prepareSchedule(d, element, count, delay, t);
  if (!st) return;
  SimState& s = sim();
  for (int i = 0; i < count; ++i) {
    transport(s, st->elements[static_cast<size_t>(element + i)], t,
              loadElement(d->buffer_.data() + static_cast<size_t>(i) * st->elementSize, st->elementSize));
  }
  d->lastElement_ = element;
  d->lastCount_ = count;
  d->lastTime_ = t;
}

}  // namespace

void Velk__s2::__f24(int element, int count, long long delay) {
  // The common call: one element of a completed driver, a valid time.
  auto* fast = static_cast<DriverState*>(state_);
  if (count == 1 && fast->net && delay >= 0 && element >= 0 && static_cast<size_t>(element) < fast->elements.size()) {
    SimState& s = simFast();
    long long t;
    if (VelkTime::addChecked(s.now(), delay, t)) {
      transport(s, fast->elements[static_cast<size_t>(element)], t, loadElement(buffer_.data(), fast->elementSize));
      lastElement_ = element;
      lastCount_ = 1;
      lastTime_ = t;
      return;
    }
  }
  scheduleTransport(this, element, count, delay);
}

void Velk__s2::__f17(long long delay, long long rejectLimit) {
  (void)delay;
  DriverState* st = driverStateOf(this);
  SimState& s = sim();
  if (lastCount_ == 0) return;
  if (rejectLimit < 0) rejectLimit = 0;
  const long long windowStart = VelkTime::sub(lastTime_, rejectLimit);
  for (int i = 0; i < lastCount_; ++i) {
    DriverElement& e = st->elements[static_cast<size_t>(lastElement_ + i)];
    // The transaction that __f24 scheduled: the last one at its time (later waveform elements may
    // follow it). Nothing to do once it has been applied.
    size_t last = e.pending.size();
    while (last > e.head && e.pending[last - 1].time > lastTime_) --last;
    if (last == e.head || e.pending[last - 1].time != lastTime_) continue;
    --last;
    // Walking back from it inside the rejection window, keep the run of transactions with its value
    // directly before it; delete the rest of the window.
    uint64_t v = e.pending[last].value;
    size_t keepFrom = last;  // first index of the kept run
    while (keepFrom > e.head && e.pending[keepFrom - 1].time >= windowStart && e.pending[keepFrom - 1].value == v) --keepFrom;
    size_t dropFrom = keepFrom;
    while (dropFrom > e.head && e.pending[dropFrom - 1].time >= windowStart) --dropFrom;
    if (dropFrom == keepFrom) continue;
    e.pending.erase(e.pending.begin() + static_cast<long>(dropFrom), e.pending.begin() + static_cast<long>(keepFrom));
    // The first transaction is gone: so that no cycle happens at its time, the element's queue entry
    // moves to the new first one.
    if (dropFrom == e.head && e.queued) moveEntry(s, e);
  }
}

void Velk__s2::__f12(int element, int count, long long delay) {
  long long t;
  DriverState* st = prepareSchedule(this, element, count, delay, t);
  if (!st) return;
  for (int i = 0; i < count; ++i) {
    DriverElement& e = st->elements[static_cast<size_t>(element + i)];
    if (e.hasPending() && e.pending.back().time >= t) {
      reportError("waveform elements of an assignment to " + signal_->path() +
                  " are not in ascending time order; element dropped");
      continue;
    }
    e.pending.push_back(Transaction{t, loadElement(buffer_.data() + static_cast<size_t>(i) * st->elementSize, st->elementSize)});
    requeue(sim(), e);
  }
}

void Velk__s2::__f25() { __f24(0, static_cast<int>(driverStateOf(this)->elements.size()), 0); }
void Velk__s2::__f26() { __f25(); }

// ---------------------------------------------------------------------------------------------------
// Waits and processes

VelkWaitInfo::VelkWaitInfo(Velk__s7* process) : process_(process) {
  if (process) process->waits_.push_back(this);
}

VelkWaitInfo::~VelkWaitInfo() {
  SimState& s = sim();
  for (NetImpl* net : s.nets) {
    auto& v = net->sensitivity;
    v.erase(std::remove_if(v.begin(), v.end(), [this](const Sensitivity& x) { return x.wait == this; }), v.end());
  }
  if (process_) {
    auto& w = process_->waits_;
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
  }
}

void* Velk__s7::operator new(size_t size) { return ::operator new(size); }
void Velk__s7::operator delete(void* p) noexcept { ::operator delete(p); }

Velk__s7::Velk__s7(const char* file, const char* label, Velk__s6* parent)
    : file_(file ? file : ""), label_(label ? label : ""), parent_(parent) {
  state_ = new ProcessState;
  if (parent) parent->processes_.push_back(this);
}

Velk__s7::~Velk__s7() {
  auto* st = static_cast<ProcessState*>(state_);
  SimState& s = sim();
  if (st && st->registered) {
    s.processes.erase(std::remove(s.processes.begin(), s.processes.end(), this), s.processes.end());
    s.runList.erase(std::remove(s.runList.begin(), s.runList.end(), this), s.runList.end());
  }
  if (st) {
    for (VelkWaitInfo* w : st->ownedWaits) delete w;
  }
  for (VelkWaitInfo* w : waits_) w->process_ = nullptr;
  if (parent_) {
    auto& v = parent_->processes_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  delete st;
}

void Velk__s7::addVariable(Velk__s4* variable) { variables_.push_back(variable); }
void Velk__s7::disable() {
  for (VelkWaitInfo* w : waits_) w->setStatus(false);
}
VelkWaitInfo* Velk__s7::getWaitInfo() { return waits_.empty() ? nullptr : waits_.front(); }

std::string Velk__s7::path() const {
  std::string shown = label_;
  size_t blank = shown.find(' ');
  if (!shown.empty() && shown[0] == ':' && blank != std::string::npos) shown = shown.substr(blank + 1);
  return (parent_ ? parent_->path() : std::string()) + "/" + shown;
}

VelkConcSigAssign::~VelkConcSigAssign() {
  delete wait_;
  delete driver_;
}

namespace {
// The tags of a concurrent assignment's signal list.
constexpr int kWholeSignal = 97, kElementRange = 99, kEndOfList = 101;
}  // namespace

void VelkConcSigAssign::setUp(Velk__s1* target, va_list args) {
  driver_ = new Velk__s2(this, target, nullptr);
  driver_->__f5();
  for (;;) {
    int tag = va_arg(args, int);
    if (tag == kEndOfList) break;
    if (tag == kWholeSignal || tag == kElementRange) {
      Velk__s1* s = va_arg(args, Velk__s1*);
      int lo = 0, hi = s ? s->elementCount() - 1 : -1;
      if (tag == kElementRange) {
        lo = va_arg(args, int);
        hi = va_arg(args, int);
      }
      if (!wait_) wait_ = new VelkWaitInfo(this);
      if (s) s->__f4(wait_, lo, hi);
    } else {
      reportError(std::string("concurrent assignment ") + label() + ": unknown tag " + std::to_string(tag) +
                  " in its signal list");
      break;
    }
  }
}

void VelkConcSigAssign::execute() {
  call_(body_, parent(), driver_);
  if (wait_) wait_->setStatus(true);
}

void VelkDesign::addProcess(Velk__s7* process, int kind) {
  (void)kind;
  if (!process) return;
  auto* st = static_cast<ProcessState*>(process->state_);
  if (st->registered) return;
  st->registered = true;
  sim().processes.push_back(process);
}

// ---------------------------------------------------------------------------------------------------
// VelkSimulation

bool VelkSimulation::elaborating() { return globalKernel && !sim().elaborationDone; }

void VelkSimulation::endElaboration() {
  if (sim().elaborationDone) return;
  sim().elaborationDone = true;
  VelkMemPool::reclaimTransient();
}

bool VelkSimulation::isInitialized() { return sim().initialized; }

void VelkSimulation::initialize() {
  SimState& s = sim();
  if (s.initialized) return;
  endElaboration();
  if (!s.initialValuesSet) {
    // Initial effective values from the drivers' initial values: no events. A resolution function
    // that raises stops the loop; the next call computes them all again.
    for (NetImpl* net : s.nets) {
      if (!net->drivers.empty()) updateNet(net, false);
      net->dirty = false;
    }
    s.dirtyNets.clear();
    s.cycle = 0;
    s.delta = 0;
    s.cycleAtNow = true;
    s.initialValuesSet = true;
  }
  // Every process once, in registration order. A model error stops the phase; the next call goes on
  // with the process after the one that raised it.
  while (s.initNext < s.processes.size()) runProcess(s.processes[s.initNext++]);
  s.initialized = true;
}

namespace {

// Set by requestStopFromSignal(), polled once per cycle.
volatile std::sig_atomic_t signalStopRequested = 0;

// A bounded run that ends with no cycle at its end time moves NOW there; the first cycle at the new
// time (a force, say) is that time's delta 0.
void moveNowTo(SimState& s, long long endTime) {
  if (endTime <= s.now()) return;
  s.now() = endTime;
  s.delta = 0;
  s.cycleAtNow = false;
}

// The delta limit ends the run. Its report is at the stop severity: the stop it asks for is this
// run's, used up here (a later run meets the limit again and reports it again).
[[gnu::cold, gnu::noinline]] void reportDeltaLimit(SimState& s) {
  std::string text = "delta cycle limit " + std::to_string(s.deltaLimit) + " reached at " + std::to_string(s.now()) +
                     " fs; the run stops";
  VelkMessages::emit(VelkSeverity::Failure, true, text.data(), text.size());
  s.stopRequested = false;
}

// Moves to the next cycle: NOW to the next event's time, or one more delta at NOW. False, with the
// reason, when the run ends instead.
inline bool startCycle(SimState& s, long long endTime, bool bounded, VelkStopReason& reason) {
  const long long next = !s.forcedPending.empty() ? s.now() : peekNextTime();
  if (next < 0) {
    if (bounded) moveNowTo(s, endTime);
    reason = bounded ? VelkStopReason::TimeReached : VelkStopReason::Quiet;
    return false;
  }
  if (bounded && next > endTime) {
    moveNowTo(s, endTime);
    reason = VelkStopReason::TimeReached;
    return false;
  }
  if (next > s.now() || !s.cycleAtNow) {
    s.now() = std::max(next, s.now());
    s.delta = 0;
    s.cycleAtNow = true;
  } else {
    s.delta++;
    s.stats.deltaCycles++;
    if (s.delta > s.deltaLimit) {
      s.delta--;
      reportDeltaLimit(s);
      reason = VelkStopReason::DeltaLimit;
      return false;
    }
  }
  s.cycle++;
  s.stats.cycles++;
  return true;
}

VelkStopReason runLoop(long long endTime, bool bounded) {
  SimState& s = sim();
  VelkSimulation::initialize();
  // First the rest of a cycle that a model error interrupted in the last run, if any (in that same
  // cycle: its processes still read the events that woke them).
  CyclePhase from = s.phase;
  s.phase = CyclePhase::Finished;  // (a phase that raises again records itself again)
  for (;;) {
    runCycle(s, from);
    // A stop asked for in that cycle (or before this run: in the initialisation, which may have run
    // before this call) ends the run here and is used up by it.
    if (s.stopRequested || signalStopRequested) {
      s.stopRequested = false;
      signalStopRequested = 0;
      return VelkStopReason::Stopped;
    }
    VelkStopReason reason = VelkStopReason::None;
    if (!startCycle(s, endTime, bounded, reason)) return reason;
    from = CyclePhase::Transactions;
  }
}

}  // namespace

VelkStopReason VelkSimulation::runUntil(long long endTime) { return runLoop(endTime, true); }

VelkStopReason VelkSimulation::runFor(long long duration) {
  return runUntil(VelkTime::add(sim().now(), duration < 0 ? 0 : duration));
}

VelkStopReason VelkSimulation::runAll() { return runLoop(VelkTime::High, false); }

void VelkSimulation::requestStopFromSignal() { signalStopRequested = 1; }
void VelkSimulation::dropSignalStopRequest() { signalStopRequested = 0; }

long long VelkSimulation::now() { return globalKernel ? sim().now() : 0; }
uint64_t VelkSimulation::delta() { return sim().delta; }

long long VelkSimulation::nextEventTime() {
  SimState& s = sim();
  if (s.phase != CyclePhase::Finished || !s.forcedPending.empty()) return s.now();
  return peekNextTime();
}

const VelkRunStatistics& VelkSimulation::statistics() { return sim().stats; }
void VelkSimulation::setDeltaLimit(uint64_t limit) { sim().deltaLimit = limit; }
const std::vector<Velk__s7*>& VelkSimulation::processes() { return sim().processes; }
void VelkSimulation::setRoot(Velk__s6* root) { sim().root = root; }
Velk__s6* VelkSimulation::root() { return sim().root; }

void VelkSimulation::force(Velk__s1* signal, const char* bytes) {
  NetImpl* net = netOf(signal);
  if (!net->alive) return;
  net->forcedValue.assign(bytes, bytes + net->byteSize);
  net->forced = true;
  if (!net->forceChange) {
    net->forceChange = true;
    sim().forcedPending.push_back(net);
  }
}

void VelkSimulation::release(Velk__s1* signal) {
  NetImpl* net = netOf(signal);
  if (!net->alive || !net->forced) return;
  net->forced = false;
  if (!net->forceChange) {
    net->forceChange = true;
    sim().forcedPending.push_back(net);
  }
}

void VelkSimulation::setChangeObserver(ChangeObserver observer) { sim().observer = std::move(observer); }

void VelkSimulation::resetForTests() {
  SimState& s = sim();
  s.generation++;
  // The objects stay (the model may still hold them); the kernel forgets them.
  for (Velk__s7* p : s.processes) static_cast<ProcessState*>(p->state_)->registered = false;
  for (Velk__s7* p : s.runList) static_cast<ProcessState*>(p->state_)->queued = false;
  for (NetImpl* n : s.nets) n->alive = false;
  for (DriverState* d : s.driverStates) {
    for (DriverElement& e : d->elements) {
      e.generation++;
      e.queued = false;  // the queue is emptied below
    }
  }
  s.processes.clear();
  s.runList.clear();
  s.retiredNets.insert(s.retiredNets.end(), s.nets.begin(), s.nets.end());
  s.retiredDrivers.insert(s.retiredDrivers.end(), s.driverStates.begin(), s.driverStates.end());
  s.nets.clear();
  s.dirtyNets.clear();
  s.forcedPending.clear();
  s.changedNets.clear();
  s.queue.clear();
  s.driverStates.clear();
  s.initialized = false;
  s.initialValuesSet = false;
  s.initNext = 0;
  s.phase = CyclePhase::Finished;
  s.cycleAtNow = false;
  s.elaborationDone = false;
  s.stopRequested = false;
  s.severityStop = false;
  s.delta = 0;
  s.cycle = 0;
  s.stats = VelkRunStatistics{};
  s.root = nullptr;
  s.observer = nullptr;
  s.now() = 0;
  VelkMessages::resetCounts();
  VelkMemPool::reclaimTransient();
}
