// VITAL_Timing: Minimum and Maximum, error messages, and the delay values: widening to six
// transitions, the delay of one transition, and the selection among delay paths.
#include <cstring>

#include "ieee/vital_timing.h"
#include "ieee/vital_timing_impl.h"
#include "velk/velkgen.h"

using namespace vital_timing_impl;

namespace {

// Offsets of the transitions in a VitalDelayType01Z value.
enum : int { tr01 = 0, tr10 = 8, tr0z = 16, trz1 = 24, tr1z = 32, trz0 = 40 };

// The value classes the delay tables choose by.
enum class Level { Low, High, Z, Unknown };
// Classifies a value for the delay tables: s0 and sL are Low, s1 and sH are High, sZ is Z, and any
// other value falls to Unknown, so an unexpected byte still gets a delay rather than an error.
Level levelOf(char v) {
  switch (v) {
    case s0:
    case sL:
      return Level::Low;
    case s1:
    case sH:
      return Level::High;
    case sZ:
      return Level::Z;
    default:
      return Level::Unknown;  // 'U' 'X' 'W' '-'
  }
}

// Copies n bytes into freshly obtained transient memory and returns that copy, so callers can hand
// out a result that does not alias a static working variable; n must not be negative.
char* copyToTransient(const char* bytes, int n) {
  char* out = VelkMemPool::getTransientMemory(n);
  std::memcpy(out, bytes, static_cast<size_t>(n));
  return out;
}

}  // namespace

// ==== Minimum, Maximum ====

long long Ieee_vital_timing::F7Q(long long t1, long long t2) { return t1 < t2 ? t1 : t2; }

// Returns the larger of the two times, the counterpart of F7Q above, which returns the smaller;
// the transition tables below use both to pick between candidate delays.
long long Ieee_vital_timing::F89(long long t1, long long t2) { return t1 > t2 ? t1 : t2; }

// ==== VitalMessage, VitalError ====

char* Ieee_vital_timing::F9w(VelkConstraints* result, char errorId) {
  // The id selects the message text and the number of characters to take from it; ids 0 to 3 have
  // their own text and any other id gets the unknown-error text.
  const Velk__s4* text;
  int count;
  switch (errorId) {
    case 0:
      text = &msgvctlng, count = 34;
      break;
    case 1:
      text = &msgnopath, count = 63;
      break;
    case 2:
      text = &msgnegpath, count = 71;
      break;
    case 3:
      text = &msgnegdel, count = 66;
      break;
    default:
      text = &msgunknown, count = 22;
      break;
  }
  // The count is clamped to the text's stored byte length, so the copy never reads past it; with a
  // 30-byte text and count 34, only 30 bytes are copied.
  if (text->byteLength() < count) count = text->byteLength();
  char* out = copyToTransient(text->value(), count);
  // The result is described to the caller as an ascending string indexed 1 to count.
  result->setConstraints(1, count, Velk::To);
  return out;
}

namespace {

// Routine & ": " & VitalMessage(ErrorId) & Info, reported with the error's severity. The severity
// table is read only for an id it has an entry for; another id is reported as an index error and
// its message, the unknown-error text, goes out as an ERROR.
void reportError(Ieee_vital_timing& pkg, const char* routine, const VelkConstraints* routineBounds, char errorId,
                 int infoTag, const char* info, const VelkConstraints* infoBounds, char infoChar) {
  // Default severity for an id outside 0 to 3; the range check below reports such an id and leaves
  // this default in place.
  char severity = 2;
  if (VelkBaseArrayType::checkRangeOfIndexOp(0, 3, Velk::To, errorId))
    severity = pkg.vitalerrorseverity.value()[static_cast<int>(errorId)];
  // F9w fills these bounds, which conCat needs to know how many message characters to take.
  VelkConstraints messageBounds;
  char* message = pkg.F9w(&messageBounds, errorId);
  static const Literal kColon(": ");
  VelkConstraints bounds;
  char* text;
  // The tag gives the kind of Info: 97 passes it as a string with bounds, 99 passes it as one
  // character, and any other tag leaves Info out; in each conCat call the tags 97 and 99 announce
  // the operand that follows and 101 ends the list.
  if (infoTag == 97)
    text = VelkBaseArrayType::conCat(nullptr, &bounds, VelkStandardPkg::String, 97, routine, routineBounds, 97,
                                     kColon.text, &kColon.bounds, 97, message, &messageBounds, 97, info, infoBounds,
                                     101);
  else if (infoTag == 99)
    text = VelkBaseArrayType::conCat(nullptr, &bounds, VelkStandardPkg::String, 97, routine, routineBounds, 97,
                                     kColon.text, &kColon.bounds, 97, message, &messageBounds, 99,
                                     static_cast<int>(infoChar), 101);
  else
    text = VelkBaseArrayType::conCat(nullptr, &bounds, VelkStandardPkg::String, 97, routine, routineBounds, 97,
                                     kColon.text, &kColon.bounds, 97, message, &messageBounds, 101);
  // Only bounds.length() characters of the concatenation are reported, with the severity chosen
  // above.
  globalKernel->report(text, bounds.length(), severity);
}

}  // namespace

// Form without Info; tag 101 makes reportError append nothing after the message.
void Ieee_vital_timing::Fa2(Velk__s7*, const char* routine, const VelkConstraints* routineBounds, char errorId) {
  reportError(*this, routine, routineBounds, errorId, 101, nullptr, nullptr, 0);
}

// Form whose Info is a string with its own bounds.
void Ieee_vital_timing::Fap(Velk__s7*, const char* routine, const VelkConstraints* routineBounds, char errorId,
                            const char* info, const VelkConstraints* infoBounds) {
  reportError(*this, routine, routineBounds, errorId, 97, info, infoBounds, 0);
}

// Form whose Info is a single character.
void Ieee_vital_timing::FaI(Velk__s7*, const char* routine, const VelkConstraints* routineBounds, char errorId,
                            char info) {
  reportError(*this, routine, routineBounds, errorId, 99, nullptr, nullptr, info);
}

// ==== VitalExtendToFillDelay ====

char* Ieee_vital_timing::F70(long long delay) {
  // Six 8-byte times, one per transition of a VitalDelayType01Z value, all set to the same delay;
  // 5 ns in gives 5 ns in every slot.
  char* filled = VelkMemPool::getTransientMemory(48);
  VELKMEMSETINT64(filled, delay, 6);
  // The returned value is a second transient copy of the filled 48 bytes.
  return copyToTransient(filled, 48);
}

// Widens a rise/fall pair to six transitions: rise (offset 0) feeds 01, 0z and z1, and fall
// (offset 8) feeds 10, 1z and z0; with rise 3 and fall 4 the result is 01=3, 10=4, 0z=3, z1=3,
// 1z=4, z0=4.
char* Ieee_vital_timing::F76(const char* delay) {
  static Velk__s4 V0("delay01z", &VitalDelayType01Z, nullptr, true);
  // Each call begins from the variable's default before all six slots are overwritten, so no value
  // from an earlier call survives in it.
  V0.setDefaultValue(nullptr);
  char* d = V0.value();
  const long long rise = loadTime(delay), fall = loadTime(delay + 8);
  storeTime(d + tr01, rise);
  storeTime(d + tr0z, rise);
  storeTime(d + trz1, rise);
  storeTime(d + tr10, fall);
  storeTime(d + tr1z, fall);
  storeTime(d + trz0, fall);
  return copyToTransient(d, 48);
}

// The value already has six transitions, so it is returned as a transient copy unchanged.
char* Ieee_vital_timing::F7c(const char* delay) { return copyToTransient(delay, 48); }

// ==== VitalCalcDelay ====

long long Ieee_vital_timing::F7n(char, char, long long delay) { return delay; }

// Delay of one transition from a rise/fall pair. With rise 2 and fall 5: any change to Low gives 5
// and to High gives 2; '1' to 'Z' gives 5; 'X' to 'Z' gives the larger, 5; 'Z' to 'X' gives the
// smaller, 2.
long long Ieee_vital_timing::F7y(char newVal, char oldVal, const char* delay) {
  static Velk__s4 V1("result", VelkStandardPkg::Time, nullptr, true);
  // The working variable starts at TIME'LEFT, and the result passes through it before being
  // returned.
  setTime(V1, VelkTime::Left);
  const long long rise = loadTime(delay), fall = loadTime(delay + 8);
  const Level from = levelOf(oldVal);
  long long result;
  switch (levelOf(newVal)) {  // by the new value first
    case Level::Low:
      result = fall;
      break;
    case Level::High:
      result = rise;
      break;
    case Level::Z:
      result = from == Level::Low ? rise : from == Level::High ? fall : F89(fall, rise);
      break;
    default:
      result = from == Level::Low    ? rise
               : from == Level::High ? fall
               : from == Level::Z    ? F7Q(fall, rise)
                                     : F89(fall, rise);
      break;
  }
  setTime(V1, result);
  return timeOf(V1);
}

// Delay of one transition from a six-value delay. With 01=1, 10=2, 0z=3, z1=4, 1z=5, z0=6: '0' to
// 'X' gives min(1,3)=1, 'Z' to 'X' gives min(4,6)=4, 'Z' to 'Z' gives max(3,5)=5, and 'X' to 'X'
// gives max(2,1)=2.
long long Ieee_vital_timing::F7I(char newVal, char oldVal, const char* delay) {
  static Velk__s4 V2("result", VelkStandardPkg::Time, nullptr, true);
  setTime(V2, VelkTime::Left);
  // Reads the 8-byte time at a transition's offset within the delay value.
  auto d = [delay](int at) { return loadTime(delay + at); };
  const Level to = levelOf(newVal);
  // Rows by the old value, columns by the new one: '0'/'L', '1'/'H', 'Z', unknown.
  long long result;
  switch (levelOf(oldVal)) {
    case Level::Low:
      // Low to Low still returns a delay, the 10 value, just as High to High returns the 01 value;
      // no case returns zero for an unchanged level.
      result = to == Level::Low ? d(tr10) : to == Level::High ? d(tr01) : to == Level::Z ? d(tr0z) : F7Q(d(tr01), d(tr0z));
      break;
    case Level::High:
      result = to == Level::Low ? d(tr10) : to == Level::High ? d(tr01) : to == Level::Z ? d(tr1z) : F7Q(d(tr10), d(tr1z));
      break;
    case Level::Z:
      result = to == Level::Low    ? d(trz0)
               : to == Level::High ? d(trz1)
               : to == Level::Z    ? F89(d(tr0z), d(tr1z))
                                   : F7Q(d(trz1), d(trz0));
      break;
    default:
      result = to == Level::Low    ? F89(d(tr10), d(trz0))
               : to == Level::High ? F89(d(tr01), d(trz1))
               : to == Level::Z    ? F89(d(tr1z), d(tr0z))
                                   : F89(d(tr10), d(tr01));
      break;
  }
  setTime(V2, result);
  return timeOf(V2);
}

// ==== VitalSelectPathDelay ====

namespace {

// The three forms differ in the path record (stride, offset of PathCondition) and in the delay
// calculation. Among the enabled paths, those whose input changed most recently win, among them the
// smallest delay; the result is that delay less the time since the change, or the default delay
// when no path applies or the change lies longer ago than the delay.
template <class CalcPath, class CalcDefault>
long long selectPathDelay(Velk__s4& tmpDelay, Velk__s4& inputAge, Velk__s4& propDelay, const char* paths,
                          const VelkConstraints* pathBounds, int stride, int conditionOffset, char ignoreDefaultDelay,
                          CalcPath calcPath, CalcDefault calcDefault) {
  // The input age and the selected delay start at TIME'HIGH, so the first enabled path is never
  // skipped by the age test and always sets the delay.
  setTime(tmpDelay, VelkTime::Left);
  setTime(inputAge, VelkTime::High);
  setTime(propDelay, VelkTime::High);
  // Without bounds there are no paths and the default rules below decide the result.
  const int n = pathBounds ? pathBounds->length() : 0;
  for (int k = 0; k < n; ++k) {  // left bound to right bound, in the array's own direction
    const char* path = paths + static_cast<long long>(k) * stride;
    // A path whose PathCondition byte is zero is ignored.
    if (!path[conditionOffset]) continue;
    const long long changed = loadTime(path + Ieee_vital_timing::Path::InputChangeTime);
    // A smaller value at InputChangeTime wins and is later subtracted from the delay; a path with
    // a larger value than the best so far is skipped.
    if (changed > timeOf(inputAge)) continue;
    setTime(tmpDelay, calcPath(path + Ieee_vital_timing::Path::PathDelay));
    // A strictly smaller age replaces the delay even if the new delay is larger; an equal age
    // replaces it only with a smaller delay. With two paths of age 2 and delays 7 and 4, the delay
    // ends at 4 and the result is 2.
    if (changed < timeOf(inputAge) || timeOf(tmpDelay) < timeOf(propDelay)) setTime(propDelay, timeOf(tmpDelay));
    setTime(inputAge, changed);
  }
  // No path was taken: the default delay is used unless ignoreDefaultDelay is set, in which case
  // TIME'HIGH is returned.
  if (timeOf(propDelay) == VelkTime::High) {
    if (!ignoreDefaultDelay) setTime(propDelay, calcDefault());
  } else if (timeOf(inputAge) > timeOf(propDelay)) {
    // The age exceeds the delay, for example age 5 with delay 3, so the default delay applies
    // instead of a negative remainder.
    setTime(propDelay, calcDefault());
  } else {
    // Remaining delay; an age equal to the delay gives zero.
    setTime(propDelay, VelkTime::sub(timeOf(propDelay), timeOf(inputAge)));
  }
  return timeOf(propDelay);
}

}  // namespace

// Form with one TIME per path and a plain TIME default; F7n returns its delay unchanged, so the
// value and name arguments play no part in the delay itself.
long long Ieee_vital_timing::FfM(char newValue, char oldValue, const char*, const VelkConstraints*,
                                 const char* paths, const VelkConstraints* pathBounds, long long defaultDelay,
                                 char ignoreDefaultDelay) {
  // This form's working variables, handed to the shared selection routine.
  static Velk__s4 V3("tmpdelay", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 V4("inputage", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 V5("propdelay", VelkStandardPkg::Time, nullptr, true);
  return selectPathDelay(
      V3, V4, V5, paths, pathBounds, Path::Size, Path::Condition, ignoreDefaultDelay,
      [&](const char* d) { return F7n(newValue, oldValue, loadTime(d)); },
      [&] { return F7n(newValue, oldValue, defaultDelay); });
}

// Form with a rise/fall delay per path; each candidate and the default go through F7y with the new
// and old values.
long long Ieee_vital_timing::Fhj(char newValue, char oldValue, const char*, const VelkConstraints*,
                                 const char* paths, const VelkConstraints* pathBounds, const char* defaultDelay,
                                 char ignoreDefaultDelay) {
  static Velk__s4 V6("tmpdelay", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 V7("inputage", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 V8("propdelay", VelkStandardPkg::Time, nullptr, true);
  return selectPathDelay(
      V6, V7, V8, paths, pathBounds, Path::Size01, Path::Condition01, ignoreDefaultDelay,
      [&](const char* d) { return F7y(newValue, oldValue, d); },
      [&] { return F7y(newValue, oldValue, defaultDelay); });
}

// Form with a six-transition delay per path; each candidate and the default go through F7I with
// the new and old values.
long long Ieee_vital_timing::FiL(char newValue, char oldValue, const char*, const VelkConstraints*,
                                 const char* paths, const VelkConstraints* pathBounds, const char* defaultDelay,
                                 char ignoreDefaultDelay) {
  static Velk__s4 V9("tmpdelay", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 Va("inputage", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 Vb("propdelay", VelkStandardPkg::Time, nullptr, true);
  return selectPathDelay(
      V9, Va, Vb, paths, pathBounds, Path::Size01Z, Path::Condition01Z, ignoreDefaultDelay,
      [&](const char* d) { return F7I(newValue, oldValue, d); },
      [&] { return F7I(newValue, oldValue, defaultDelay); });
}
