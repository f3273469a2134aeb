// VITAL_Timing: output scheduling with glitch handling (VitalGlitch, ReportGlitch) and the path,
// wire and signal delay procedures that hand values to it.
//
// Every TIME sum goes through VelkTime (saturating at TIME'HIGH); a delay that would take a
// transaction beyond TIME'HIGH is handed to the engine, which reports it and schedules nothing.
#include "ieee/vital_timing.h"
#include "ieee/vital_timing_impl.h"

using namespace vital_timing_impl;

namespace {

using GD = Ieee_vital_timing::GlitchData;

// Values of the mode argument; OnEvent and OnDetect both take the glitch-detection branch and
// differ only in how the 'X' is scheduled.
enum : char { OnEvent = 0, OnDetect = 1, VitalInertial = 2, VitalTransport = 3 };

// One signal assignment of a std_ulogic value: transport, or inertial with the delay as the pulse
// rejection limit.
void assign(Velk__s2* driver, int element, char value, long long delay, bool inertial) {
  driver->value()[0] = value;
  driver->__f24(element, 1, delay);
  // Only the inertial form makes the second call, passing the delay as both arguments; the
  // transport form stops after scheduling.
  if (inertial) driver->__f17(delay, delay);
}

}  // namespace

// ==== VitalGlitch ====

void Ieee_vital_timing::FnX(Velk__s7* process, Velk__s1*, int element, int, Velk__s2* driver, char* glitchData,
                            const char* outSignalName, const VelkConstraints* nameBounds, char newValue,
                            long long newDelay, char mode, char xOn, char negPreemptOn, char msgOn,
                            char msgSeverity) {
  // Working flags reset on every call: a new glitch is assumed until a case below clears it, and
  // negative preemption is assumed off.
  static Velk__s4 Vc("newglitch", VelkStandardPkg::Boolean, nullptr, true);
  static Velk__s4 Vd("dly", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 Ve("negpreemptglitch", VelkStandardPkg::Boolean, nullptr, true);
  char& newGlitch = Vc.value()[0];
  char& negPreempt = Ve.value()[0];
  newGlitch = 1;
  setTime(Vd, newDelay);
  negPreempt = 0;

  // References into the caller's glitch record, so every update below is written back to it.
  char& schedValue = glitchData[GD::SchedValue];
  char* schedTime = glitchData + GD::SchedTime;
  char* glitchTime = glitchData + GD::GlitchTime;

  // A negative delay schedules nothing and leaves the record untouched; it is reported only when
  // the new value differs from the one scheduled.
  if (newDelay < 0) {
    if (newValue != schedValue) {
      static const Literal kRoutine("VitalGlitch");
      Fap(process, kRoutine.text, &kRoutine.bounds, 3 /* errnegdel */, outSignalName, nameBounds);
    }
    return;
  }
  const long long t = now();

  // Inertial and transport modes bypass glitch detection but still update the record at the end.
  if (mode == VitalInertial) {
    assign(driver, element, newValue, timeOf(Vd), true);
  } else if (mode == VitalTransport) {
    assign(driver, element, newValue, timeOf(Vd), false);
  } else {
    // Glitch detection: the first case that holds applies.
    const long long newTime = VelkTime::add(t, timeOf(Vd));
    // Nothing pending and the same value requested: return without scheduling and without touching
    // the record.
    if (loadTime(schedTime) <= t) {  // nothing pending
      if (newValue == schedValue) return;
      newGlitch = 0;
      storeTime(glitchTime, newTime);
    } else if (newTime <= loadTime(glitchTime) && newTime <= loadTime(schedTime)) {  // negative preemption
      if (schedValue != newValue && negPreemptOn && t > 0) {
        newGlitch = 1;
        negPreempt = 1;
      } else {
        newGlitch = 0;
      }
      storeTime(glitchTime, newTime);
    } else if (loadTime(glitchTime) <= t) {  // a glitch is already in progress: no new one
      // Same value pending: the delay is cut to the time left before the pending transaction. At
      // t=10 with schedTime 15 and newDelay 8, dly becomes min(5, 8) = 5, so it lands at 15.
      if (schedValue == newValue) setTime(Vd, F7Q(VelkTime::sub(loadTime(schedTime), t), newDelay));
      newGlitch = 0;
    } else if (schedValue == newValue && loadTime(schedTime) == loadTime(glitchTime)) {  // same value pending
      // Same shortening as above; the glitch time then moves to the new landing time.
      setTime(Vd, F7Q(VelkTime::sub(loadTime(schedTime), t), newDelay));
      newGlitch = 0;
      storeTime(glitchTime, VelkTime::add(t, timeOf(Vd)));
    }
    // Otherwise the pending transaction is a glitch.

    if (newGlitch) {
      // The preempted value is reported at the glitch time and the new value at now plus the delay
      // in use.
      if (msgOn) {
        static const Literal kRoutine("VitalGlitch");
        static const Literal kNegRoutine("VitalGlitch-Neg");
        const Literal& routine = negPreempt ? kNegRoutine : kRoutine;
        Fki(process, routine.text, &routine.bounds, outSignalName, nameBounds, loadTime(glitchTime), schedValue,
            VelkTime::add(t, timeOf(Vd)), newValue, 0, 0, msgSeverity);
      }
      if (xOn) {
        // OnDetect drives 'X' at once; OnEvent drives it inertially at the glitch time, that is,
        // glitchTime minus now from now.
        if (mode == OnDetect) {
          assign(driver, element, sX, 0, false);
        } else {
          assign(driver, element, sX, VelkTime::sub(loadTime(glitchTime), t), true);
        }
        // After negative preemption, the new value goes out when the old transaction was due;
        // otherwise it goes out after the delay in use.
        const long long at = negPreempt ? VelkTime::sub(loadTime(schedTime), t) : timeOf(Vd);
        assign(driver, element, newValue, at, false);
      } else {
        assign(driver, element, newValue, timeOf(Vd), true);
      }
    } else {
      assign(driver, element, newValue, timeOf(Vd), true);
    }
  }

  // Record what was scheduled.
  if (!negPreempt) {
    // Normally the record holds the new value and its landing time; after negative preemption it
    // holds 'X' and keeps the old scheduled time.
    schedValue = newValue;
    storeTime(schedTime, VelkTime::add(t, timeOf(Vd)));
  } else {
    schedValue = sX;
  }
}

// ==== ReportGlitch ====

void Ieee_vital_timing::Fki(Velk__s7* process, const char* glitchRoutine, const VelkConstraints* routineBounds,
                            const char* outSignalName, const VelkConstraints* nameBounds, long long preemptedTime,
                            char preemptedValue, long long newTime, char newValue, int index, char isArraySignal,
                            char msgSeverity) {
  // Buffers 1 and 2 hold the two times, 3 and 4 the two value characters, and 5 the element
  // suffix.
  LineVar strptr1("strptr1"), strptr2("strptr2"), strptr3("strptr3"), strptr4("strptr4"), strptr5("strptr5");
  writeTimeNs(process, strptr1, preemptedTime);
  writeTimeNs(process, strptr2, newTime);
  // The value bytes index the character table; one outside it is reported and writes nothing.
  if (VelkBaseArrayType::checkRangeOfIndexOp(0, 8, Velk::To, preemptedValue))
    writeChar(process, strptr3, logiccvttable.value()[static_cast<int>(preemptedValue)]);
  if (VelkBaseArrayType::checkRangeOfIndexOp(0, 8, Velk::To, newValue))
    writeChar(process, strptr4, logiccvttable.value()[static_cast<int>(newValue)]);
  // An array element is shown as its index in parentheses, index 3 giving "(3)"; a scalar port
  // gets a single space.
  if (isArraySignal) {
    writeString(process, strptr5, Literal("("));
    writeInt(process, strptr5, index);
    writeString(process, strptr5, Literal(")"));
  } else {
    writeString(process, strptr5, Literal(" "));
  }

  static const Literal kDetected(": GLITCH Detected on port ");
  static const Literal kPreempted("; Preempted Future Value := ");
  static const Literal kNegative("; Negative Preempted Value := ");
  static const Literal kAt(" @ ");
  static const Literal kScheduled("; Newly Scheduled Value := ");
  static const Literal kEnd(";");
  // A preempted time later than the new time marks negative preemption; glitch time 20 with new
  // time 15 selects the Negative wording.
  const Literal& kind = preemptedTime <= newTime ? kPreempted : kNegative;
  VelkConstraints bounds;
  // The pieces are joined in order: routine, detection text, port name, suffix, preemption
  // wording, preempted value @ its time, newly scheduled value @ its time, and a closing
  // semicolon.
  const char* text = VelkBaseArrayType::conCat(
      nullptr, &bounds, VelkStandardPkg::String, 97, glitchRoutine, routineBounds, 97, kDetected.text,
      &kDetected.bounds, 97, outSignalName, nameBounds, 97, strptr5.text(), strptr5.bounds(), 97, kind.text,
      &kind.bounds, 97, strptr3.text(), strptr3.bounds(), 97, kAt.text, &kAt.bounds, 97, strptr1.text(),
      strptr1.bounds(), 97, kScheduled.text, &kScheduled.bounds, 97, strptr4.text(), strptr4.bounds(), 97, kAt.text,
      &kAt.bounds, 97, strptr2.text(), strptr2.bounds(), 97, kEnd.text, &kEnd.bounds, 101);
  // Reported with the caller's message severity.
  globalKernel->report(text, bounds.length(), msgSeverity);
}

// ==== VitalPathDelay, VitalPathDelay01, VitalPathDelay01Z ====

namespace {

// The steps the three forms share. select(oldValue) returns the delay for OutTemp from oldValue.
template <class Select>
void pathDelay(Ieee_vital_timing& pkg, Velk__s4& propDelay, Velk__s7* process, Velk__s1* outSignal, int element,
               int byteOffset, Velk__s2* driver, char* glitchData, const char* outSignalName,
               const VelkConstraints* nameBounds, char outTemp, char mode, char xOn, char msgOn, char msgSeverity,
               char negPreemptOn, bool hasRejectFastPath, char rejectFastPath, Select select) {
  // propDelay starts at TIME'LEFT and is set once a delay is computed.
  setTime(propDelay, VelkTime::Left);
  char& schedValue = glitchData[GD::SchedValue];
  char& lastValue = glitchData[GD::LastValue];
  // The scheduled time is read once, before FnX rewrites the record.
  const long long schedTime = loadTime(glitchData + GD::SchedTime);
  const long long t = now();
  // A pending value that has matured (also after a negative preemption) is the output's value now.
  if (loadTime(glitchData + GD::GlitchTime) <= schedTime && schedTime <= t) schedValue = lastValue;
  // The pending value has matured and equals the new value, so there is nothing to schedule.
  if (schedTime <= t && schedValue == outTemp) return;
  // Only the two forms with a rejectFastPath argument reach this test; with that flag set, a value
  // equal to the pending one is dropped even before it matures.
  if (hasRejectFastPath && schedValue == outTemp && rejectFastPath) return;
  // The delay is chosen for the transition from lastValue, the value last handed on, not from the
  // signal's present value.
  setTime(propDelay, select(lastValue));
  // Updated before scheduling, so the next call measures its transition from this value; the early
  // returns above leave it unchanged.
  lastValue = outTemp;
  pkg.FnX(process, outSignal, element, byteOffset, driver, glitchData, outSignalName, nameBounds, outTemp,
          timeOf(propDelay), mode, xOn, negPreemptOn, msgOn, msgSeverity);
}

}  // namespace

// Plain-TIME form: delays come from FfM and there is no reject-fast-path test.
void Ieee_vital_timing::F8f(Velk__s7* process, Velk__s1* outSignal, int element, int byteOffset, Velk__s2* driver,
                            char* glitchData, const char* outSignalName, const VelkConstraints* nameBounds,
                            char outTemp, const char* paths, const VelkConstraints* pathBounds,
                            long long defaultDelay, char mode, char xOn, char msgOn, char msgSeverity,
                            char negPreemptOn, char ignoreDefaultDelay) {
  static Velk__s4 Vf("propdelay", VelkStandardPkg::Time, nullptr, true);
  pathDelay(*this, Vf, process, outSignal, element, byteOffset, driver, glitchData, outSignalName, nameBounds,
            outTemp, mode, xOn, msgOn, msgSeverity, negPreemptOn, false, 0, [&](char oldValue) {
              return FfM(outTemp, oldValue, outSignalName, nameBounds, paths, pathBounds, defaultDelay,
                         ignoreDefaultDelay);
            });
}

// Rise/fall form: delays come from Fhj, and rejectFastPath can drop a repeat of the pending value.
void Ieee_vital_timing::F8L(Velk__s7* process, Velk__s1* outSignal, int element, int byteOffset, Velk__s2* driver,
                            char* glitchData, const char* outSignalName, const VelkConstraints* nameBounds,
                            char outTemp, const char* paths, const VelkConstraints* pathBounds,
                            const char* defaultDelay, char mode, char xOn, char msgOn, char msgSeverity,
                            char negPreemptOn, char ignoreDefaultDelay, char rejectFastPath) {
  static Velk__s4 Vg("propdelay", VelkStandardPkg::Time, nullptr, true);
  pathDelay(*this, Vg, process, outSignal, element, byteOffset, driver, glitchData, outSignalName, nameBounds,
            outTemp, mode, xOn, msgOn, msgSeverity, negPreemptOn, true, rejectFastPath, [&](char oldValue) {
              return Fhj(outTemp, oldValue, outSignalName, nameBounds, paths, pathBounds, defaultDelay,
                         ignoreDefaultDelay);
            });
}

// Six-transition form: delays come from FiL, and rejectFastPath can drop a repeat of the pending
// value.
void Ieee_vital_timing::F9j(Velk__s7* process, Velk__s1* outSignal, int element, int byteOffset, Velk__s2* driver,
                            char* glitchData, const char* outSignalName, const VelkConstraints* nameBounds,
                            char outTemp, const char* paths, const VelkConstraints* pathBounds,
                            const char* defaultDelay, char mode, char xOn, char msgOn, char msgSeverity,
                            const char* /* outputMap: the value goes out unmapped */, char negPreemptOn,
                            char ignoreDefaultDelay, char rejectFastPath) {
  static Velk__s4 Vh("propdelay", VelkStandardPkg::Time, nullptr, true);
  pathDelay(*this, Vh, process, outSignal, element, byteOffset, driver, glitchData, outSignalName, nameBounds,
            outTemp, mode, xOn, msgOn, msgSeverity, negPreemptOn, true, rejectFastPath, [&](char oldValue) {
              return FiL(outTemp, oldValue, outSignalName, nameBounds, paths, pathBounds, defaultDelay,
                         ignoreDefaultDelay);
            });
}

// ==== VitalWireDelay, VitalSignalDelay ====
// OutSig <= TRANSPORT InSig AFTER the delay of InSig's transition. The delay is not tested here: the
// engine reports a negative one and schedules nothing.

void Ieee_vital_timing::F9u(Velk__s7*, Velk__s1*, int outElement, int, Velk__s2* driver, Velk__s1* inSig, int,
                            int inOffset, long long twire) {
  // The input byte at inOffset goes out unchanged, as a transport assignment after twire.
  assign(driver, outElement, inSig->value()[inOffset], twire, false);
}

// Rise/fall form: the delay comes from F7y with the current input byte as the new value and the
// byte from inSig->__f3() at the same offset as the old value.
void Ieee_vital_timing::F9D(Velk__s7*, Velk__s1*, int outElement, int, Velk__s2* driver, Velk__s1* inSig, int,
                            int inOffset, const char* twire) {
  static Velk__s4 Vi("delay", VelkStandardPkg::Time, nullptr, true);
  setTime(Vi, VelkTime::Left);
  const char value = inSig->value()[inOffset];
  setTime(Vi, F7y(value, inSig->__f3()[inOffset], twire));
  assign(driver, outElement, value, timeOf(Vi), false);
}

void Ieee_vital_timing::F9M(Velk__s7*, Velk__s1*, int outElement, int, Velk__s2* driver, Velk__s1* inSig, int,
                            int inOffset, const char* twire) {
  static Velk__s4 Vj("delay", VelkStandardPkg::Time, nullptr, true);
  setTime(Vj, VelkTime::Left);
  const char value = inSig->value()[inOffset];
  // Six-transition form: the same as above, but the delay comes from F7I.
  setTime(Vj, F7I(value, inSig->__f3()[inOffset], twire));
  assign(driver, outElement, value, timeOf(Vj), false);
}

void Ieee_vital_timing::F9W(Velk__s7*, Velk__s1*, int outElement, int, Velk__s2* driver, Velk__s1* inSig, int,
                            int inOffset, long long dly) {
  // Same as the single-delay wire form: the input byte goes out by transport after dly.
  assign(driver, outElement, inSig->value()[inOffset], dly, false);
}
