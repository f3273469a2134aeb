// Engine-internal state of the simulation kernel: nets, driver waveforms, process states, the timed
// queue. Shared by scheduler.cpp (the simulation cycle) and hierarchy.cpp (port association).
#pragma once

#include <cstdint>
#include <vector>

#include "velk/simulation.h"

namespace velk::detail {

constexpr uint64_t kNever = ~0ULL;

// The most bytes of one signal element: its value is held in one integer.
constexpr int kMaxElementSize = 8;

struct Transaction {
  long long time;
  uint64_t value;  // the element's bytes (at most kMaxElementSize)
};

struct DriverState;

// One scalar element of a driver: its driving value and its projected waveform.
struct DriverElement {
  uint64_t current = 0;
  // Sorted by time (strictly increasing), from index head on; the applied ones before head are
  // dropped once they are 8 or more and as many as the pending ones, so the vector holds at most
  // max(2 x pending, pending + 8).
  std::vector<Transaction> pending;
  uint32_t head = 0;
  uint32_t generation = 0;  // matches the live queue entry
  long long queuedTime = 0;  // the live entry's time: that of the first pending transaction
  bool queued = false;       // the element has a live queue entry (it has pending transactions)
  DriverState* owner = nullptr;
  int index = 0;

  bool hasPending() const { return head < pending.size(); }
  const Transaction& first() const { return pending[head]; }
  size_t pendingCount() const { return pending.size() - head; }
};

struct NetImpl;

struct DriverState {
  Velk__s2* driver = nullptr;
  NetImpl* net = nullptr;  // the net it is a source of (null until completed)
  std::vector<DriverElement> elements;
  int elementSize = 0;
};

struct Sensitivity {
  VelkWaitInfo* wait;
  int lo, hi;
};

struct NetImpl : VelkNet {
  // What every event reads first, together.
  bool dirty = false;
  bool forced = false;
  bool forceChange = false;  // force or release waiting for the next cycle
  bool changed = false;      // an element changed in the current cycle
  bool alive = true;         // false once merged into another net
  bool multipleSourcesReported = false;
  int attributes = 0;
  const VelkEnumType* resolved = nullptr;  // resolution of a resolved subtype, or null
  std::vector<DriverState*> drivers;
  std::vector<Sensitivity> sensitivity;
  long long anyLastEventTime = VelkTime::Left;
  // The storage of a net of one element of at most 8 bytes: in the net itself.
  alignas(8) char inlineValue[8] = {};
  alignas(8) char inlineLast[8] = {};
  long long inlineLastEvent = VelkTime::Left;
  uint64_t inlineEventCycle = kNever;

  uint64_t generation = 0;
  const VelkType* type = nullptr;
  std::vector<char> valueStore, lastStore;
  std::vector<long long> lastEventStore;
  std::vector<uint64_t> eventCycleStore;
  std::vector<Velk__s1*> members;  // the signals that share this net
  std::vector<char> forcedValue;
  std::vector<char> scratch;  // resolution input, one byte per driver
  // Resolution functions are pure: the result for one source of value v (v < 16), or -1 until known.
  signed char singleResolved[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  void allocate(int bytes, int elements, int elemSize);
};

struct ProcessState {
  bool queued = false;
  bool registered = false;
  std::vector<VelkWaitInfo*> ownedWaits;  // wait records the engine made for findWaitInfo
};

// The kernel's one instance of all of the above.
struct SimState;
SimState& sim();
uint64_t currentGeneration();
NetImpl* netOf(const Velk__s1* s);
// Joins the port's net into the actual's net (port association).
bool mergeNets(NetImpl* port, NetImpl* actual, const char* portName);
void registerNet(NetImpl* net);

}  // namespace velk::detail
