// Shared pieces of the procedure objects of VITAL_Primitives: building and re-bounding their locals,
// reading inputs, the zero-delay tests, driving with zero delay, arming the wait and the output tail
// of the timed loops. Internal to the ieee/vital_primitives_procs*.cpp files (and their tests).
//
// Every body runs inside its owner's execute(): the running process is the owner, NOW is the
// kernel's time, and transient blocks stay valid until the activation ends.
#pragma once

#include <initializer_list>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "ieee/vital_primitives_procs.h"
#include "ieee/vital_timing.h"
#include "velk/velk.h"

namespace vital_procs {

using Prims = Ieee_vital_primitives;
inline Prims& prims() { return *IeeeVital_primitives; }
inline Ieee_vital_timing& timing() { return *IeeeVital_timing; }
inline Ieee_std_logic_1164& logic() { return *IeeeStd_logic_1164; }

// std_ulogic and BOOLEAN positions.
constexpr char kU = 0, kX = 1, k0 = 2, k1 = 3;
constexpr char kFalse = 0, kTrue = 1;
// Value sizes.
constexpr int kSched = Prims::Sched::Size, kGlitch = Prims::GlitchData::Size;
constexpr int kDelay01 = 16, kDelay01Z = 48;
constexpr long long kMinusOneNs = -1000000;  // the glitch delay of the buffers: no glitch window
// Highest index of the two kinds of result map (UX01, UX01Z).
constexpr int kMapLast = 3, kZMapLast = 4;

// Type objects of the locals.
inline const VelkType* schedType() { return &prims().SchedType; }
inline const VelkType* glitchType() { return &prims().GlitchDataType; }
inline const VelkType* timeType() { return VelkStandardPkg::Time; }
inline const VelkType* booleanType() { return VelkStandardPkg::Boolean; }
inline const VelkType* integerType() { return VelkStandardPkg::Integer; }
inline const VelkType* ux01Type() { return &logic().UX01; }
inline const VelkType* ux01zType() { return &logic().UX01Z; }
inline const VelkType* slvType() { return &logic().std_logic_vector; }

// ---- Construction ----

// One local of a procedure object: its member, stored name, type, initial bytes (null: the type's
// default value) and, for an array local of fixed bounds, those bounds.
struct Local {
  Velk__s4& member;
  const char* name;
  const VelkType* type;
  const char* init = nullptr;
  const VelkConstraints* bounds = nullptr;
};
// Rebuilds each default-constructed local in place, in order. A rebuild that throws leaves its member
// in its default state (so the owner's unwinding destroys every member exactly once) and propagates.
void buildLocals(std::initializer_list<Local> locals);

// New bounds for an array local whose bounds come with the actuals.
struct Rebound {
  Velk__s4& member;
  VelkConstraints bounds;
};
// Gives every local its new bounds, all of them or none: when one cannot take them (too large), the
// bounds already changed are put back and the exception propagates. A local whose bounds changed
// takes its type's default value; one already bounded so keeps its value.
void reboundAll(std::initializer_list<Rebound> locals);

// Fills a local's value bytes with one byte (an all-'U' or all-'X' vector) and keeps them.
void fillLocal(Velk__s4& local, char value);

// ---- Values and positions ----

inline char inputAt(const Velk__s1* s, long long offset) { return s->value()[offset]; }
// The InitialEdge table entry of a std_ulogic value.
char initialEdge(char value);
// Byte-for-byte equality of a VitalDelayType01 (16 bytes) or VitalDelayType01Z (48 bytes) with the
// package's zero-delay constant.
bool zero01(const char* tpd);
bool zero01z(const char* tpd);
inline const char* zeroDelay01() { return timing().vitalzerodelay01.value(); }

inline long long timeOf(const Velk__s4& local) {
  long long t;
  __builtin_memcpy(&t, local.value(), sizeof t);
  return t;
}
inline void setTime(Velk__s4& local, long long t) { __builtin_memcpy(local.value(), &t, sizeof t); }
inline long long timeAt(const char* p) {
  long long t;
  __builtin_memcpy(&t, p, sizeof t);
  return t;
}
// Copies a 40-byte SchedType result into a schedule local.
inline void setSched(Velk__s4& local, const char* sched) { __builtin_memcpy(local.value(), sched, kSched); }

inline int dirOf(const VelkConstraints& b) { return b.direction == -1 ? -1 : 1; }
// The index of the element at position k (0 = leftmost) of a range.
inline int indexAt(const VelkConstraints& b, int k) {
  return static_cast<int>(static_cast<long long>(b.left) + static_cast<long long>(k) * dirOf(b));
}
// The last element index of a run of `length` elements from `first` (length 0: first - 1), saturated.
int lastIndex(int first, int length);
// The first `count` elements of a range (count 0: a null range).
VelkConstraints leftPart(const VelkConstraints& b, int count);
// Index check of i against a range, reported when it fails.
inline bool indexOk(const VelkConstraints& b, int i) {
  return VelkBaseArrayType::checkRangeOfIndexOp(b.left, b.right, b.direction, i);
}
// Element at position pos of a local's value (size bytes each), or null outside its storage.
char* elementOf(Velk__s4& local, long long pos, int size);

// ---- Delay arrays ----

// The number of delays the caller's array holds (its bounds; none given: as many as the input).
inline int delayCount(const VelkConstraints* tpdBounds, int inputLength) {
  return tpdBounds ? tpdBounds->length() : inputLength;
}
// Reports a delay array with fewer elements than its input; the missing delays count as 0 fs.
void checkDelayCount(const VelkConstraints* tpdBounds, int inputLength);
// The delay of the input element at position k: the caller's, or 0 fs past the end of its array.
inline const char* delayAt(const char* tpd, int tpdCount, int k) {
  return k < tpdCount ? tpd + static_cast<long long>(kDelay01) * k : zeroDelay01();
}
// True when the first `length` delays of the input are all zero (those it has no delay for count
// as zero); the elements are taken from the left and each index is checked against `input`.
bool allZero01(const VelkConstraints& input, const char* tpd, int tpdCount);
// BufPath or InvPath of every element schedule of an array input from its edge and its delay.
// schdView is the bounds under which the schedules are seen; tpdView receives the input's bounds,
// under which the delays are seen. A delay array shorter than the input is never read past its end:
// the elements it has no delay for take 0 fs.
void pathOverArray(bool inverted, Velk__s7* caller, const VelkConstraints& input, Velk__s4& schd,
                   const VelkConstraints* schdView, const Velk__s4& edge, const char* tpd, int tpdCount,
                   VelkConstraints* tpdView);
// BufPath or InvPath of the element schedules from the InitialEdge of the input's current values
// (the start of a timed loop); each index is checked against schdView and the input's bounds.
void initialPathOverArray(bool inverted, Velk__s7* caller, const VelkConstraints& input, const Velk__s1* signal,
                          int offset, Velk__s4& schd, const VelkConstraints& schdView, const char* tpd, int tpdCount);

// ---- Scheduling and waiting ----

// Zero-delay assignment of count elements from bytes, the first at element index `element`.
void driveNow(Velk__s2* driver, int element, const char* bytes, int count);
// WAIT ON the inputs: arms the owner's wait record found through the first input's elements lo..hi,
// stores the state and returns 1.
int suspend(Velk__s1* first, int lo, int hi, int& resumeState, int state);

// The output half of a primitive with one std_ulogic output q.
struct ScalarOut {
  Velk__s7* caller;
  Velk__s1* q_signal;
  int q_index;
  int q_offset;
  Velk__s2* q_driver;
  Velk__s4& glitch_data;
  Velk__s4& dly;
  Velk__s4& glch;
  VelkConstraints* nameConstraints;
  const char* resultmap;
};
template <class Object>
ScalarOut scalarOut(Object& o) {
  return {o.callerProcess, o.q_signal, o.q_index, o.q_offset,        o.q_driver,
          o.glitch_data,   o.dly,      o.glch,    o.nameConstraints, o.resultmap};
}
// VitalGlitchOnEvent: ResultMap(newValue) on q after dly, mode XOnly, severity WARNING, with the
// given glitch delay; newValue is index-checked against the map (0 to mapLast) first.
void glitchOut(const ScalarOut& o, char newValue, long long glitchDelay, int mapLast);
// The tail of a timed loop with a combined schedule: CurValue of glitch_data into scratchValue,
// GetSchedDelay of newValue from newSched into dly and glch, then glitchOut with glch.
void schedOut(const ScalarOut& o, char newValue, const Velk__s4& newSched, char& scratchValue);

}  // namespace vital_procs
