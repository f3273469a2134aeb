// Shared pieces of the procedure objects: locals, delay arrays, zero-delay drive, the wait and the
// glitch-on-event output.
#include <climits>
#include <cstring>

#include "ieee/vital_primitives_procs_impl.h"
#include "velk/velkgen.h"

namespace vital_procs {

namespace {

const char kQ[] = "q";  // the output's name in VitalGlitchOnEvent's messages

// Compares only the first dimension's left, right and direction; reboundAll uses it to leave
// locals that already have the wanted bounds untouched.
bool sameBounds(const VelkConstraints& a, const VelkConstraints& b) {
  return a.left == b.left && a.right == b.right && a.direction == b.direction;
}

}  // namespace

// Each local is rebuilt in place from its name, type and optional initial value, taking the
// bounded overload only when bounds are given.
void buildLocals(std::initializer_list<Local> locals) {
  for (const Local& l : locals) {
    if (l.bounds)
      velkRebuildInPlace(l.member, l.name, l.type, l.bounds, l.init, false);
    else
      velkRebuildInPlace(l.member, l.name, l.type, l.init, false);
    // A local built without an initial value has its default set to null after the rebuild.
    if (!l.init) l.member.setDefaultValue(nullptr);
  }
}

// Re-constrains a list of array locals as one step: if any resetConstr throws, the locals already
// changed get their old bounds back before the exception goes on.
void reboundAll(std::initializer_list<Rebound> locals) {
  constexpr size_t kMax = 12;  // the most array locals any procedure object has
  VelkConstraints old[kMax];
  bool changed[kMax] = {};
  size_t done = 0;
  try {
    for (const Rebound& r : locals) {
      // The bookkeeping arrays hold kMax entries, so processing stops there and any later entries
      // in the list are not rebound.
      if (done == kMax) break;
      // The first dimension's bounds are saved before any change so the catch block can restore
      // them.
      old[done] = *r.member.constraints(1);
      changed[done] = !sameBounds(old[done], r.bounds);
      if (changed[done]) r.member.resetConstr(r.bounds.left, r.bounds.right, r.bounds.direction);
      ++done;
    }
  } catch (...) {
    // Storage only grows, so going back to the old bounds allocates nothing.
    size_t k = 0;
    for (const Rebound& r : locals) {
      // Only the first `done` entries are restored; the entry that threw never reached ++done.
      // Example: if the third of nine throws, done is 2 and only the first two are put back.
      if (k == done) break;
      if (changed[k]) r.member.resetConstr(old[k].left, old[k].right, old[k].direction);
      ++k;
    }
    // Rethrows the original exception after the rollback.
    throw;
  }
  // Defaults are cleared only after every rebound has succeeded, so a failed call leaves them as
  // they were.
  size_t k = 0;
  for (const Rebound& r : locals) {
    if (k == done) break;
    // Only locals whose bounds actually changed lose their default; unchanged ones keep it.
    if (changed[k]) r.member.setDefaultValue(nullptr);
    ++k;
  }
}

// Sets every byte of the local to `value`, skipping the memset for a zero-length local, then calls
// reset(nullptr).
void fillLocal(Velk__s4& local, char value) {
  if (local.byteLength() > 0) std::memset(local.value(), value, static_cast<size_t>(local.byteLength()));
  local.reset(nullptr);
}

char initialEdge(char value) {
  const Velk__s4& table = prims().initialedge;
  // The unsigned cast keeps a negative char from giving a negative table position.
  const int position = static_cast<unsigned char>(value);
  // Any byte at or past the table's length maps to kX instead of being read out of range.
  return position < table.byteLength() ? table.value()[position] : kX;
}

// Compares the kDelay01 bytes of tpd with the zero-delay constant; zero01z does the same over
// kDelay01Z bytes.
bool zero01(const char* tpd) {
  return VelkBaseArrayType::Equal(tpd, kDelay01, timing().vitalzerodelay01.value(), kDelay01);
}
bool zero01z(const char* tpd) {
  return VelkBaseArrayType::Equal(tpd, kDelay01Z, timing().vitalzerodelay01z.value(), kDelay01Z);
}

int lastIndex(int first, int length) {
  // Summed in long long so first + length - 1 cannot overflow. Example: first INT_MAX, length 2
  // gives INT_MAX + 1, which is clamped to INT_MAX.
  const long long last = static_cast<long long>(first) + length - 1;
  return last > INT_MAX ? INT_MAX : (last < INT_MIN ? INT_MIN : static_cast<int>(last));
}

// Bounds of the first `count` elements of b, keeping b's left end and direction. A count of 0 or
// less gives the null range 0 to -1.
VelkConstraints leftPart(const VelkConstraints& b, int count) {
  if (count <= 0) return VelkConstraints(0, -1, Velk::To);
  return VelkConstraints(b.left, indexAt(b, count - 1), dirOf(b));
}

char* elementOf(Velk__s4& local, long long pos, int size) {
  // Null when pos is negative or the element would run past the local. Example: size 4, byteLength
  // 8: pos 1 ends at byte 8 and is returned; pos 2 would end at 12 and gives null.
  if (pos < 0 || (pos + 1) * size > local.byteLength()) return nullptr;
  return local.value() + pos * size;
}

void checkDelayCount(const VelkConstraints* tpdBounds, int inputLength) {
  // Null delay bounds skip the check; fewer delays than inputs are passed to sizeNotMatching.
  if (tpdBounds && tpdBounds->length() < inputLength) sizeNotMatching(inputLength, tpdBounds->length(), 1);
}

// True when every in-range element that has its own delay has a zero 0/1 delay. Elements past
// tpdCount are not checked, so an empty input or tpdCount 0 gives true.
bool allZero01(const VelkConstraints& input, const char* tpd, int tpdCount) {
  const int length = input.length();
  for (int k = 0; k < length && k < tpdCount; ++k) {
    if (!indexOk(input, indexAt(input, k))) continue;
    if (!zero01(delayAt(tpd, tpdCount, k))) return false;
  }
  return true;
}

void pathOverArray(bool inverted, Velk__s7* caller, const VelkConstraints& input, Velk__s4& schd,
                   const VelkConstraints* schdView, const Velk__s4& edge, const char* tpd, int tpdCount,
                   VelkConstraints* tpdView) {
  // `inverted` selects FQk over FLE here and FNM over FK3 below, so one body serves both schedule
  // kinds.
  const auto arrayPath = inverted ? &Prims::FQk : &Prims::FLE;
  const int length = input.length();
  if (tpdCount >= length) {
    // With at least one delay per element, tpdView takes the input's bounds and a single array
    // call covers every element.
    tpdView->setConstraints(input.left, input.right, input.direction);
    (prims().*arrayPath)(caller, schd.value(), schdView, edge.value(), edge.constraints(), tpd, tpdView);
    return;
  }
  // The elements with a delay of their own go through the array form, seen as the input's left
  // part; the others take 0 fs one by one.
  const VelkConstraints covered = leftPart(input, tpdCount);
  *tpdView = covered;
  (prims().*arrayPath)(caller, schd.value(), &covered, edge.value(), edge.constraints(), tpd, tpdView);
  const auto path = inverted ? &Prims::FNM : &Prims::FK3;
  const VelkConstraints& edgeBounds = *edge.constraints();
  for (int k = tpdCount; k < length; ++k) {
    const int i = indexAt(input, k);
    char* s = elementOf(schd, k, kSched);
    // Elements that have no schedule slot, or whose index lies outside the edge array, are
    // skipped.
    if (!s || !indexOk(edgeBounds, i)) continue;
    (prims().*path)(caller, s, edge.value()[edgeBounds.positionOf(i)], zeroDelay01());
  }
}

// Builds each element's starting schedule from initialEdge of the signal's current value and that
// element's delay. Elements outside the schedule view or the input, or with no slot, are skipped.
void initialPathOverArray(bool inverted, Velk__s7* caller, const VelkConstraints& input, const Velk__s1* signal,
                          int offset, Velk__s4& schd, const VelkConstraints& schdView, const char* tpd, int tpdCount) {
  const auto path = inverted ? &Prims::FNM : &Prims::FK3;
  const int length = input.length();
  for (int k = 0; k < length; ++k) {
    const int i = indexAt(input, k);
    if (!indexOk(schdView, i) || !indexOk(input, i)) continue;
    char* s = elementOf(schd, schdView.positionOf(i), kSched);
    if (!s) continue;
    (prims().*path)(caller, s, initialEdge(inputAt(signal, offset + input.positionOf(i))), delayAt(tpd, tpdCount, k));
  }
}

void driveNow(Velk__s2* driver, int element, const char* bytes, int count) {
  // A count of 0 or less copies nothing, but __f24 is still called with that count.
  if (count > 0) std::memcpy(driver->value(), bytes, static_cast<size_t>(count));
  driver->__f24(element, count, 0);
}

int suspend(Velk__s1* first, int lo, int hi, int& resumeState, int state) {
  // Marks the process's wait info for lo..hi and records `state`, so the next execute takes the
  // matching branch. The 1 it returns becomes execute's result.
  first->findWaitInfo(lo, hi, globalKernel->getCurrentProcess())->setStatus(true);
  resumeState = state;
  return 1;
}

void glitchOut(const ScalarOut& o, char newValue, long long glitchDelay, int mapLast) {
  const int position = static_cast<unsigned char>(newValue);
  // newValue's unsigned byte must lie within 0..mapLast to index resultmap; outside that range
  // nothing is scheduled.
  if (!VelkBaseArrayType::checkRangeOfIndexOp(0, mapLast, Velk::To, position)) return;
  // The name bounds are set to 1 to 1 to match the one-character kQ.
  o.nameConstraints->setConstraints(1, 1, Velk::To);
  prims().Ftn(o.caller, o.q_signal, o.q_index, o.q_offset, o.q_driver, kQ, o.nameConstraints, o.glitch_data.value(),
              o.resultmap[position], timeOf(o.dly), Prims::xonly, glitchDelay, 1);
}

void schedOut(const ScalarOut& o, char newValue, const Velk__s4& newSched, char& scratchValue) {
  // FXW fills `delay` and `glitch`; these are stored in dly and glch before glitchOut uses the
  // glitch value.
  scratchValue = prims().FIw(o.glitch_data.value());
  long long delay = 0, glitch = 0;
  prims().FXW(o.caller, delay, glitch, newValue, scratchValue, newSched.value());
  setTime(o.dly, delay);
  setTime(o.glch, glitch);
  glitchOut(o, newValue, glitch, kMapLast);
}

}  // namespace vital_procs
