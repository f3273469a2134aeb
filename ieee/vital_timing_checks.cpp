// VITAL_Timing timing checks: setup/hold (scalar and vector test signal), recovery/removal and
// period/pulse width, with their shared evaluation (InternalTimingCheck) and report
// (ReportViolation). Each check keeps its history in the caller's record and returns 'X' in
// Violation for a violation under XOn, '0' otherwise.
#include <cstring>
#include <memory>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_timing.h"
#include "ieee/vital_timing_impl.h"

using namespace vital_timing_impl;

namespace {

using CI = Ieee_vital_timing::CheckInfo;
using TD = Ieee_vital_timing::TimingData;
using PD = Ieee_vital_timing::PeriodData;

// Positions of the CheckType literals. Fy0 indexes its text table by these values, so the order
// here and in that table must stay the same.
enum : char { SetupCheck = 0, HoldCheck, RecoveryCheck, RemovalCheck, PulseWidCheck, PeriodCheck };
// The symbol argument that edgeSymbolMatch takes is the literal's position in VitalEdgeSymbolType,
// counted from '/' at 0.
enum : int { SymP = 2, SymN = 3, Symp = 6, Symn = 7 };  // 'P' 'N' 'p' 'n' of VitalEdgeSymbolType

bool isTrue(char b) { return b != 0; }

// Resets a "checkinfo" local: Violation FALSE, CheckKind SetupCheck, the three times TIME'LEFT.
void resetCheckInfo(Velk__s4& checkInfo) {
  // The object is function-static, so it is reset at each call to get the fresh value a local has.
  // State is not set here and keeps whatever setDefaultValue gives it.
  checkInfo.setDefaultValue(nullptr);
  char* ci = checkInfo.value();
  ci[CI::Violation] = 0;
  ci[CI::CheckKind] = SetupCheck;
  storeTime(ci + CI::ObsTime, VelkTime::Left);
  storeTime(ci + CI::ExpTime, VelkTime::Left);
  storeTime(ci + CI::DetTime, VelkTime::Left);
}

// Steps 1 to 5 of the scalar setup/hold and the recovery/removal checks: record the first values,
// find the reference edge and the test event, and update the enables.
void updateScalarHistory(const Ieee_vital_timing& pkg, char* td, char testValue, char refValue, char refTransition,
                         char& refEdge, char& testEvent, char setupOnTest, char setupOnRef, char holdOnRef,
                         char holdOnTest) {
  // On the first call the last values are seeded from the current ones, so the record's initial
  // 'X' does not count as a reference edge. A test value of 'Z' still counts as an event, because
  // toX01 stores 'X' here while the comparison below uses toX01Z.
  if (!isTrue(td[TD::NotFirstFlag])) {
    td[TD::TestLast] = toX01(testValue);
    td[TD::RefLast] = toX01(refValue);
    td[TD::NotFirstFlag] = 1;
  }
  // The edge is judged between the previous and the current X01 value under the symbol the caller
  // chose. RefLast must be updated only after this comparison.
  refEdge = boolByte(edgeSymbolMatch(pkg, td[TD::RefLast], toX01(refValue), static_cast<int>(refTransition)));
  td[TD::RefLast] = toX01(refValue);
  if (isTrue(refEdge)) {
    // On a reference edge, setup stays enabled only if it already was and setupOnRef allows it.
    // Hold is enabled anew from holdOnRef alone.
    storeTime(td + TD::RefTime, now());
    td[TD::SetupEn] = boolByte(isTrue(td[TD::SetupEn]) && isTrue(setupOnRef));
    td[TD::HoldEn] = boolByte(isTrue(holdOnRef));
  }
  testEvent = boolByte(td[TD::TestLast] != toX01Z(testValue));
  td[TD::TestLast] = toX01Z(testValue);
  // On a test event the enables swap roles: setup is enabled anew from setupOnTest, and hold
  // survives only if it was on and holdOnTest allows it.
  if (isTrue(testEvent)) {
    storeTime(td + TD::TestTime, now());
    td[TD::SetupEn] = boolByte(isTrue(setupOnTest));
    td[TD::HoldEn] = boolByte(isTrue(td[TD::HoldEn]) && isTrue(holdOnTest));
  }
}

// The element of a designated array object at index i (its own bounds checked first; a failing
// index is reported and gives null).
char* elementOf(Velk__s4* array, int index, int elementSize) {
  // Only the first dimension is used. positionOf turns the index into a zero-based position, which
  // is then scaled by the element size: 1 for logic and BOOLEAN, 8 for TIME.
  const VelkConstraints* b = array->constraints(1);
  if (!VelkBaseArrayType::checkRangeOfIndexOp(b->left, b->right, b->direction, index)) return nullptr;
  return array->value() + b->positionOf(index) * elementSize;
}

// The element histories of the vector check live as long as the program: they are kept here as
// well as in the caller's record, so that they stay reachable whatever becomes of the record.
std::vector<const VelkDeclaration*>& keptForTheRun() {
  // The vector is allocated with new and never deleted, so it stays valid until the end of the run
  // whatever the order of static destruction.
  static auto* kept = new std::vector<const VelkDeclaration*>;
  return *kept;
}

// Access values sit in the record as raw bytes at fixed offsets. Copying with memcpy makes no
// assumption about the alignment of those offsets.
VelkAccessVar loadAccess(const char* p) {
  VelkAccessVar v;
  std::memcpy(static_cast<void*>(&v), p, sizeof v);
  return v;
}
void storeAccess(char* p, const VelkAccessVar& v) { std::memcpy(p, static_cast<const void*>(&v), sizeof v); }

}  // namespace

// ==== ReportViolation ====

void Ieee_vital_timing::Fy0(Velk__s7* process, const char* testSignalName, const VelkConstraints* testNameBounds,
                            const char* refSignalName, const VelkConstraints* refNameBounds, const char* headerMsg,
                            const VelkConstraints* headerBounds, char* checkInfo, char msgSeverity) {
  LineVar message("message");
  // Nothing is written or reported for a record that holds no violation. This lets callers pass
  // every check result through.
  if (!isTrue(checkInfo[CI::Violation])) return;
  writeString(process, message, headerMsg, headerBounds);
  static const Literal kKinds[] = {Literal(" SETUP "),   Literal(" HOLD "),        Literal(" RECOVERY "),
                                   Literal(" REMOVAL "), Literal(" PULSE WIDTH "), Literal(" PERIOD ")};
  const char kind = checkInfo[CI::CheckKind];
  // The range check keeps an unexpected kind from indexing past the six texts. Such a kind simply
  // gets no word.
  if (kind >= SetupCheck && kind <= PeriodCheck) writeString(process, message, kKinds[static_cast<int>(kind)]);
  const char state = checkInfo[CI::State];
  // The hilostr strings are stored four bytes each for 'X', '0' and '1' in that order. For
  // example, state s1 starts at offset (s1 - sX) * 4 = 8. Any other state prints no level word.
  if (VelkBaseArrayType::checkRangeOfIndexOp(sX, s1, Velk::To, state)) {
    static const VelkConstraints kFour(1, 4, Velk::To);
    writeString(process, message, hilostr.value() + (state - sX) * 4, &kFour);
  }
  writeString(process, message, Literal(" VIOLATION ON "));
  writeString(process, message, testSignalName, testNameBounds);
  // The period and pulse checks pass empty bounds (1 to 0), so their reports name only the test
  // signal.
  if (refNameBounds && refNameBounds->length() > 0) {
    writeString(process, message, Literal(" WITH RESPECT TO "));
    writeString(process, message, refSignalName, refNameBounds);
  }
  VelkConstraints endBounds;
  // The header line ends with a semicolon and a line feed, and the three times follow on their own
  // line.
  const char* end = semicolonLineFeed(&endBounds);
  writeString(process, message, end, &endBounds);
  writeString(process, message, Literal("  Expected := "));
  writeTimeNs(process, message, loadTime(checkInfo + CI::ExpTime));
  writeString(process, message, Literal("; Observed := "));
  writeTimeNs(process, message, loadTime(checkInfo + CI::ObsTime));
  writeString(process, message, Literal("; At : "));
  writeTimeNs(process, message, loadTime(checkInfo + CI::DetTime));
  // The whole message goes out as one report at the caller's severity.
  reportLine(message, msgSeverity);
}

// ==== InternalTimingCheck ====

void Ieee_vital_timing::FBv(Velk__s7*, char testSignal, char, long long testDelay, long long refDelay,
                            long long setupHigh, long long setupLow, long long holdHigh, long long holdLow,
                            long long refTime, char refEdge, long long testTime, char testEvent, char& setupEn,
                            char& holdEn, char* checkInfo, char msgOn) {
  // These are function-static TIME locals, set to TIME'LEFT at every call as fresh locals would
  // be.
  static Velk__s4 Vk("bias", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 Vl("actualobstime", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 Vm("bc", VelkStandardPkg::Time, nullptr, true);
  setTime(Vk, VelkTime::Left);
  setTime(Vl, VelkTime::Left);
  setTime(Vm, VelkTime::Left);
  char& violation = checkInfo[CI::Violation];
  char& kind = checkInfo[CI::CheckKind];
  char& state = checkInfo[CI::State];
  char* obs = checkInfo + CI::ObsTime;
  char* exp = checkInfo + CI::ExpTime;
  // A check fails when the observed time is shorter than the expected one. The exception is an
  // observed time of 0 when the opposite limit (bc) is also 0. For example, test and reference
  // changing at the same instant with a zero hold limit give no setup violation.
  auto judge = [&] {
    const long long o = loadTime(obs), bc = timeOf(Vm);
    return boolByte(o < loadTime(exp) && !(o == bc && bc == 0));
  };

  // A reference edge triggers only the setup evaluation. Because of the else-if, a test event at
  // the same call is not checked for hold.
  if (isTrue(refEdge)) {  // setup side
    if (isTrue(setupEn)) {
      // Observed setup is the time from the last test event to this reference edge. The expected
      // time depends on the test level: setupLow for '0', setupHigh for '1', and the larger of the
      // two for 'X'.
      storeTime(obs, VelkTime::sub(refTime, testTime));
      state = toX01(testSignal);
      switch (state) {
        case s0:
          storeTime(exp, setupLow), setTime(Vm, holdHigh);
          break;
        case s1:
          storeTime(exp, setupHigh), setTime(Vm, holdLow);
          break;
        default:
          storeTime(exp, F89(setupHigh, setupLow)), setTime(Vm, F89(holdHigh, holdLow));
          break;
      }
      violation = judge();
      // With a zero expected setup the result is reported as a hold check instead.
      kind = loadTime(exp) == 0 ? HoldCheck : SetupCheck;
      // setupEn refers to the caller's record, so clearing it allows one setup evaluation per
      // enabling.
      setupEn = 0;
    } else {
      violation = 0;
    }
  } else if (isTrue(testEvent) && isTrue(holdEn)) {  // hold side
    // Observed hold is the time from the reference edge to this test event. The new test value
    // selects the hold limit of the level that was held, and that level is stored as State.
    storeTime(obs, VelkTime::sub(testTime, refTime));
    state = toX01(testSignal);
    switch (state) {
      case s0:
        storeTime(exp, holdHigh), state = s1, setTime(Vm, setupLow);
        break;
      case s1:
        storeTime(exp, holdLow), state = s0, setTime(Vm, setupHigh);
        break;
      default:
        storeTime(exp, F89(holdHigh, holdLow)), setTime(Vm, F89(setupHigh, setupLow));
        break;
    }
    violation = judge();
    kind = loadTime(exp) == 0 ? SetupCheck : HoldCheck;
    // After a hold violation, hold stays off until a reference edge turns it on again. This
    // prevents a second report for later test events.
    holdEn = boolByte(!isTrue(violation));
  } else {
    violation = 0;
  }

  // The corrections below only shape the report, so they run only when a violation will be
  // reported.
  if (!(isTrue(msgOn) && isTrue(violation))) return;
  // Report the times as seen outside the model's internal delays.
  setTime(Vl, VelkTime::sub(VelkTime::sub(testTime, testDelay), VelkTime::sub(refTime, refDelay)));
  setTime(Vk, VelkTime::sub(testDelay, refDelay));
  if (timeOf(Vl) < 0) {  // a setup case
    // The kind is chosen again from the sign of the external distance, and the expected limit is
    // taken again from the level in State.
    if (kind == HoldCheck) {
      kind = SetupCheck;
      storeTime(exp, state == s0 ? setupLow : state == s1 ? setupHigh : F89(setupHigh, setupLow));
    }
    storeTime(obs, VelkTime::sub(0, timeOf(Vl)));
    // The expected time is shifted by the bias so that it is compared on the same external scale
    // as the observed time.
    storeTime(exp, VelkTime::add(loadTime(exp), timeOf(Vk)));
    storeTime(checkInfo + CI::DetTime, VelkTime::sub(refTime, refDelay));
  } else {  // a hold case
    // The converse case: the external distance is not negative, so the report becomes a hold
    // report with the hold limit of the held level.
    if (kind == SetupCheck) {
      kind = HoldCheck;
      switch (state) {
        case s0:
          storeTime(exp, holdHigh), state = s1;
          break;
        case s1:
          storeTime(exp, holdLow), state = s0;
          break;
        default:
          storeTime(exp, F89(holdHigh, holdLow));
          break;
      }
    }
    storeTime(obs, timeOf(Vl));
    storeTime(exp, VelkTime::sub(loadTime(exp), timeOf(Vk)));
    // The detection time is the test event as seen outside the model.
    storeTime(checkInfo + CI::DetTime, VelkTime::sub(testTime, testDelay));
  }
}

// ==== VitalTimingDataInit ====

char* Ieee_vital_timing::F4q() {
  char* td = VelkMemPool::getTransientMemory(TD::Size);
  // The record starts zeroed, with both last values at 'X' and all enables off. The four access
  // fields hold no histories until the vector setup/hold check creates them on its first call.
  std::memset(td, 0, TD::Size);
  td[TD::NotFirstFlag] = 0;
  td[TD::RefLast] = sX;
  storeTime(td + TD::RefTime, 0);
  td[TD::HoldEn] = 0;
  td[TD::TestLast] = sX;
  storeTime(td + TD::TestTime, 0);
  td[TD::SetupEn] = 0;
  storeAccess(td + TD::TestLastA, VelkAccessVar("", &VitalLogicArrayPT));
  storeAccess(td + TD::TestTimeA, VelkAccessVar("", &VitalTimeArrayPT));
  storeAccess(td + TD::HoldEnA, VelkAccessVar("", &VitalBoolArrayPT));
  storeAccess(td + TD::SetupEnA, VelkAccessVar("", &VitalBoolArrayPT));
  // The caller receives a second transient copy, not the working buffer.
  char* result = VelkMemPool::getTransientMemory(TD::Size);
  std::memcpy(result, td, TD::Size);
  return result;
}

// ==== VitalSetupHoldCheck (scalar) ====

void Ieee_vital_timing::FaV(Velk__s7* process, char& violation, char* timingData, Velk__s1* testSignal, int,
                            int testOffset, const char* testSignalName, const VelkConstraints* testNameBounds,
                            long long testDelay, Velk__s1* refSignal, int, int refOffset, const char* refSignalName,
                            const VelkConstraints* refNameBounds, long long refDelay, long long setupHigh,
                            long long setupLow, long long holdHigh, long long holdLow, char checkEnabled,
                            char refTransition, const char* headerMsg, const VelkConstraints* headerBounds, char xOn,
                            char msgOn, char msgSeverity, char enableSetupOnTest, char enableSetupOnRef,
                            char enableHoldOnRef, char enableHoldOnTest) {
  static Velk__s4 Vn("checkinfo", &CheckInfoType, nullptr, true);
  static Velk__s4 Vo("refedge", VelkStandardPkg::Boolean, nullptr, true);
  static Velk__s4 Vp("testevent", VelkStandardPkg::Boolean, nullptr, true);
  static Velk__s4 Vq("testdly", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 Vr("refdly", VelkStandardPkg::Time, nullptr, true);
  resetCheckInfo(Vn);
  char& refEdge = Vo.value()[0];
  char& testEvent = Vp.value()[0];
  refEdge = 0;
  testEvent = 0;
  // Negative delays are clamped to 0 by Maximum. For example, a testDelay of -3 ns is used as 0.
  setTime(Vq, F89(0, testDelay));
  setTime(Vr, F89(0, refDelay));

  // Only the byte offset selects the element; the element index arguments are not used.
  const char testValue = testSignal->value()[testOffset];
  const char refValue = refSignal->value()[refOffset];
  char* td = timingData;
  updateScalarHistory(*this, td, testValue, refValue, refTransition, refEdge, testEvent, enableSetupOnTest,
                      enableSetupOnRef, enableHoldOnRef, enableHoldOnTest);
  // The history is updated before the enable test, so a disabled call still keeps the record
  // current for later enabled calls.
  violation = s0;
  if (!isTrue(checkEnabled)) return;
  char* ci = Vn.value();
  // SetupEn and HoldEn are passed by reference into the caller's record, so FBv's changes to them
  // persist between calls.
  FBv(process, testValue, refValue, timeOf(Vq), timeOf(Vr), setupHigh, setupLow, holdHigh, holdLow,
      loadTime(td + TD::RefTime), refEdge, loadTime(td + TD::TestTime), testEvent, td[TD::SetupEn], td[TD::HoldEn], ci,
      msgOn);
  if (isTrue(ci[CI::Violation])) {
    if (isTrue(msgOn))
      Fy0(process, testSignalName, testNameBounds, refSignalName, refNameBounds, headerMsg, headerBounds, ci,
          msgSeverity);
    // With xOn off, a violation is only reported and Violation stays '0'.
    if (isTrue(xOn)) violation = sX;
  }
}

// ==== VitalSetupHoldCheck (vector) ====

void Ieee_vital_timing::FbS(Velk__s7* process, char& violation, char* timingData, Velk__s1* testSignal, int,
                            int testOffset, const VelkConstraints* testBounds, const char* testSignalName,
                            const VelkConstraints* testNameBounds, long long testDelay, Velk__s1* refSignal, int,
                            int refOffset, const char* refSignalName, const VelkConstraints* refNameBounds,
                            long long refDelay, long long setupHigh, long long setupLow, long long holdHigh,
                            long long holdLow, char checkEnabled, char refTransition, const char* headerMsg,
                            const VelkConstraints* headerBounds, char xOn, char msgOn, char msgSeverity,
                            char enableSetupOnTest, char enableSetupOnRef, char enableHoldOnRef,
                            char enableHoldOnTest) {
  // The direction is normalised to -1 for downto and 1 otherwise. For example, with (7 downto 0),
  // position k = 0 is index 7 and k = 7 is index 0.
  const int left = testBounds->left, dir = testBounds->direction == -1 ? -1 : 1, n = testBounds->length();
  static Velk__s4 Vs("checkinfo", &CheckInfoType, nullptr, true);
  static Velk__s4 Vt("refedge", VelkStandardPkg::Boolean, nullptr, true);
  // The static is built with the first call's bounds, and resetConstr below gives it this call's
  // bounds each time.
  static Velk__s4 Vu("testevent", &VitalBoolArrayT, MKConstr(testBounds->left, testBounds->right, dir), nullptr,
                     true);
  static Velk__s4 Vv("testdly", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 Vw("refdly", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 Vx("changedallatonce", VelkStandardPkg::Boolean, nullptr, true);
  LineVar strptr1("strptr1");
  resetCheckInfo(Vs);
  char& refEdge = Vt.value()[0];
  refEdge = 0;
  Vu.resetConstr(testBounds->left, testBounds->right, dir);
  // A null range has length 0 and nothing to clear.
  if (Vu.byteLength() > 0) std::memset(Vu.value(), 0, static_cast<size_t>(Vu.byteLength()));
  char* testEvent = Vu.value();  // element at position k (index left + k * dir)
  setTime(Vv, F89(0, testDelay));
  setTime(Vw, F89(0, refDelay));
  char& changedAllAtOnce = Vx.value()[0];
  // This starts TRUE and is cleared as soon as one element's last event time differs from the
  // latest event time.
  changedAllAtOnce = 1;

  char* td = timingData;
  const char* test = testSignal->value() + testOffset;
  const char refValue = refSignal->value()[refOffset];
  auto index = [&](int k) { return left + k * dir; };

  // The first call sizes all four histories to the test signal's bounds. Later calls with other
  // bounds reach only the indices those histories hold, through elementOf.
  if (!isTrue(td[TD::NotFirstFlag])) {
    // The histories of the elements, for the rest of the program.
    auto make = [&](int at, const VelkBaseArrayType* type) {
      VelkAccessVar access = loadAccess(td + at);
      std::unique_ptr<VelkBaseArrayType> bounded;
      // The TIME and logic histories are built as array types and the BOOLEAN history as a bit
      // vector, each constrained to the test bounds.
      if (auto* a = dynamic_cast<const VelkArrayType*>(type))
        bounded = std::make_unique<VelkArrayType>("", "", a, testBounds->left, testBounds->right, dir);
      else
        bounded = std::make_unique<VelkBitVectorType>("", "", static_cast<const VelkBitVectorType*>(type),
                                                      testBounds->left, testBounds->right, dir);
      auto object = std::make_unique<Velk__s4>("", bounded.get(), nullptr, false);
      std::vector<const VelkDeclaration*>& kept = keptForTheRun();
      kept.reserve(kept.size() + 2);  // the only step that may fail, before anything is handed over
      kept.push_back(bounded.release());
      kept.push_back(object.get());
      // Ownership passes here: the bounded type goes to the kept list and the object goes to the
      // access value, so neither unique_ptr deletes anything at scope end.
      access.setValue(object.release());
      access.setValuesDefaultValue();
      storeAccess(td + at, access);
    };
    make(TD::TestLastA, &IeeeStd_logic_1164->std_logic_vector);
    make(TD::TestTimeA, &VitalTimeArrayT);
    make(TD::HoldEnA, &VitalBoolArrayT);
    make(TD::SetupEnA, &VitalBoolArrayT);
    // Elements are seeded from the current test values, so the first call sees no events. Indices
    // that fail elementOf are skipped.
    Velk__s4* testLast = loadAccess(td + TD::TestLastA).allObject();
    for (int k = 0; k < n; ++k)
      if (char* e = elementOf(testLast, index(k), 1)) *e = toX01(test[k]);
    td[TD::RefLast] = toX01(refValue);
    td[TD::NotFirstFlag] = 1;
  }
  Velk__s4* testLastA = loadAccess(td + TD::TestLastA).allObject();
  Velk__s4* testTimeA = loadAccess(td + TD::TestTimeA).allObject();
  Velk__s4* holdEnA = loadAccess(td + TD::HoldEnA).allObject();
  Velk__s4* setupEnA = loadAccess(td + TD::SetupEnA).allObject();
  violation = s0;
  // Without all four histories the check only reports this and returns with Violation '0'.
  if (!testLastA || !testTimeA || !holdEnA || !setupEnA) {
    // A record whose element histories were never made (not first used by this check).
    static const Literal kMissing("VitalSetupHoldCheck: TimingData holds no element histories of the test signal");
    globalKernel->report(kMissing.text, kMissing.bounds.length(), 2);
    return;
  }

  // One reference edge and one RefTime serve all elements. Only the enables are kept per element.
  refEdge = boolByte(edgeSymbolMatch(*this, td[TD::RefLast], toX01(refValue), static_cast<int>(refTransition)));
  td[TD::RefLast] = toX01(refValue);
  if (isTrue(refEdge)) {
    storeTime(td + TD::RefTime, now());
    for (int k = 0; k < n; ++k) {
      if (char* e = elementOf(setupEnA, index(k), 1)) *e = boolByte(isTrue(*e) && isTrue(enableSetupOnRef));
      if (char* e = elementOf(holdEnA, index(k), 1)) *e = boolByte(isTrue(enableHoldOnRef));
    }
  }
  for (int k = 0; k < n; ++k) {
    char* last = elementOf(testLastA, index(k), 1);
    if (!last) continue;
    testEvent[k] = boolByte(*last != toX01Z(test[k]));
    *last = toX01Z(test[k]);
    if (isTrue(testEvent[k])) {
      if (char* e = elementOf(testTimeA, index(k), 8)) storeTime(e, now());
      if (char* e = elementOf(setupEnA, index(k), 1)) *e = boolByte(isTrue(enableSetupOnTest));
      if (char* e = elementOf(holdEnA, index(k), 1)) *e = boolByte(isTrue(*e) && isTrue(enableHoldOnTest));
      // TD::TestTime holds the time of the latest event on any element, which the scan below
      // compares against.
      storeTime(td + TD::TestTime, now());
    }
  }
  // If any element's last event time differs from TestTime, the bus did not change all at once,
  // and each violation is then named with its own index.
  for (int k = 0; k < n; ++k) {
    const char* e = elementOf(testTimeA, index(k), 8);
    if (e && loadTime(e) != loadTime(td + TD::TestTime)) {
      changedAllAtOnce = 0;
      break;
    }
  }

  if (!isTrue(checkEnabled)) return;
  char* ci = Vs.value();
  // The same check record is overwritten for each element, so each violation is reported before
  // the next element is evaluated.
  for (int k = 0; k < n; ++k) {
    const int i = index(k);
    char* testTime = elementOf(testTimeA, i, 8);
    char* setupEn = elementOf(setupEnA, i, 1);
    char* holdEn = elementOf(holdEnA, i, 1);
    if (!testTime || !setupEn || !holdEn) continue;
    FBv(process, test[k], refValue, timeOf(Vv), timeOf(Vw), setupHigh, setupLow, holdHigh, holdLow,
        loadTime(td + TD::RefTime), refEdge, loadTime(testTime), testEvent[k], *setupEn, *holdEn, ci, msgOn);
    if (!isTrue(ci[CI::Violation])) continue;
    if (isTrue(msgOn)) {
      // When the whole bus changed together, only the element at the left index reports, under a
      // name like D(...). Violations on the other elements still set 'X'.
      if (isTrue(changedAllAtOnce) && i == left) {
        static const Literal kAll("(...)");
        VelkConstraints nameBounds;
        const char* name = concatStrings(&nameBounds, testSignalName, testNameBounds, kAll.text, &kAll.bounds);
        Fy0(process, name, &nameBounds, refSignalName, refNameBounds, headerMsg, headerBounds, ci, msgSeverity);
      } else if (!isTrue(changedAllAtOnce)) {
        // The index text is appended to the name, giving for example D(3). The line's text is
        // freed after each report.
        writeInt(process, strptr1, i);
        static const Literal kOpen("("), kClose(")");
        VelkConstraints withOpen, nameBounds;
        const char* open = concatStrings(&withOpen, testSignalName, testNameBounds, kOpen.text, &kOpen.bounds);
        const char* name = concatStrings(&nameBounds, open, &withOpen, strptr1.text(), strptr1.bounds(), kClose.text,
                                         &kClose.bounds);
        Fy0(process, name, &nameBounds, refSignalName, refNameBounds, headerMsg, headerBounds, ci, msgSeverity);
        strptr1.var.deallocate();
      }
    }
    if (isTrue(xOn)) violation = sX;
  }
}

// ==== VitalRecoveryRemovalCheck ====

void Ieee_vital_timing::FcK(Velk__s7* process, char& violation, char* timingData, Velk__s1* testSignal, int,
                            int testOffset, const char* testSignalName, const VelkConstraints* testNameBounds,
                            long long testDelay, Velk__s1* refSignal, int, int refOffset, const char* refSignalName,
                            const VelkConstraints* refNameBounds, long long refDelay, long long recovery,
                            long long removal, char activeLow, char checkEnabled, char refTransition,
                            const char* headerMsg, const VelkConstraints* headerBounds, char xOn, char msgOn,
                            char msgSeverity, char enableRecOnTest, char enableRecOnRef, char enableRemOnRef,
                            char enableRemOnTest) {
  static Velk__s4 Vy("checkinfo", &CheckInfoType, nullptr, true);
  static Velk__s4 Vz("refedge", VelkStandardPkg::Boolean, nullptr, true);
  static Velk__s4 VA("testevent", VelkStandardPkg::Boolean, nullptr, true);
  static Velk__s4 VB("testdly", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 VC("refdly", VelkStandardPkg::Time, nullptr, true);
  resetCheckInfo(Vy);
  char& refEdge = Vz.value()[0];
  char& testEvent = VA.value()[0];
  refEdge = 0;
  testEvent = 0;
  setTime(VB, F89(0, testDelay));
  setTime(VC, F89(0, refDelay));

  const char testValue = testSignal->value()[testOffset];
  const char refValue = refSignal->value()[refOffset];
  char* td = timingData;
  updateScalarHistory(*this, td, testValue, refValue, refTransition, refEdge, testEvent, enableRecOnTest,
                      enableRecOnRef, enableRemOnRef, enableRemOnTest);
  violation = s0;
  if (!isTrue(checkEnabled)) return;
  char* ci = Vy.value();
  const bool low = isTrue(activeLow);
  // Recovery and removal reuse the setup/hold evaluation. When active low, recovery is the limit
  // for a '1' test level and removal the limit for '0'; when active high the sides swap, and the
  // other two limits are 0. For example, activeLow with recovery 5 ns passes setupHigh 5 and
  // setupLow 0.
  FBv(process, testValue, refValue, timeOf(VB), timeOf(VC), low ? recovery : 0, low ? 0 : recovery, low ? 0 : removal,
      low ? removal : 0, loadTime(td + TD::RefTime), refEdge, loadTime(td + TD::TestTime), testEvent, td[TD::SetupEn],
      td[TD::HoldEn], ci, msgOn);
  if (isTrue(ci[CI::Violation])) {
    // FBv's setup and hold kinds are renamed to recovery and removal for the report.
    ci[CI::CheckKind] = ci[CI::CheckKind] == SetupCheck ? RecoveryCheck : RemovalCheck;
    if (isTrue(msgOn))
      Fy0(process, testSignalName, testNameBounds, refSignalName, refNameBounds, headerMsg, headerBounds, ci,
          msgSeverity);
    if (isTrue(xOn)) violation = sX;
  }
}

// ==== VitalPeriodPulseCheck ====

void Ieee_vital_timing::Fdk(Velk__s7* process, char& violation, char* periodData, Velk__s1* testSignal, int,
                            int testOffset, const char* testSignalName, const VelkConstraints* testNameBounds,
                            long long testDelay, long long period, long long pulseWidthHigh,
                            long long pulseWidthLow, char checkEnabled, const char* headerMsg,
                            const VelkConstraints* headerBounds, char xOn, char msgOn, char msgSeverity) {
  static Velk__s4 VD("testdly", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 VE("checkinfo", &CheckInfoType, nullptr, true);
  static Velk__s4 VF("periodobs", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 VG("pulsetest", VelkStandardPkg::Boolean, nullptr, true);
  static Velk__s4 VH("periodtest", VelkStandardPkg::Boolean, nullptr, true);
  static Velk__s4 VI("testvalue", &IeeeStd_logic_1164->X01, nullptr, true);
  // A negative test delay is clamped to 0, as in the other checks.
  setTime(VD, F89(0, testDelay));
  resetCheckInfo(VE);
  setTime(VF, VelkTime::Left);
  char& pulseTest = VG.value()[0];
  char& periodTest = VH.value()[0];
  char& testValue = VI.value()[0];
  pulseTest = 0;
  periodTest = 0;
  testValue = toX01(testSignal->value()[testOffset]);

  char* pd = periodData;
  char* ci = VE.value();
  char& last = pd[PD::Last];
  if (!isTrue(pd[PD::NotFirstFlag])) {
    // The edge times start in the past by the largest limit, so the first real edges cannot fail.
    // For example, period 10 and widths 4 and 3 give -10 ns, and a first rise at 2 ns observes a
    // 12 ns period.
    const long long start = VelkTime::sub(0, F89(period, F89(pulseWidthHigh, pulseWidthLow)));
    storeTime(pd + PD::Rise, start);
    storeTime(pd + PD::Fall, start);
    // Seeding last from the current value makes the first call return at the no-change test.
    last = toX01(testSignal->value()[testOffset]);
    pd[PD::NotFirstFlag] = 1;
  }
  violation = s0;
  // last refers into the caller's record. Without a change of X01 value there is nothing to
  // measure.
  if (last == testValue) return;
  const long long t = now();

  // A period starts with a rising or a falling edge.
  if (edgeSymbolMatch(*this, last, testValue, SymP)) {
    setTime(VF, VelkTime::sub(t, loadTime(pd + PD::Rise)));
    storeTime(pd + PD::Rise, t);
    periodTest = 1;
  } else if (edgeSymbolMatch(*this, last, testValue, SymN)) {
    setTime(VF, VelkTime::sub(t, loadTime(pd + PD::Fall)));
    storeTime(pd + PD::Fall, t);
    periodTest = 1;
  }
  // A pulse ends with the edge that leaves its level.
  if (edgeSymbolMatch(*this, last, testValue, Symp)) {
    // A pulse is measured from the opposite edge's time, which this call has not changed. A
    // falling time is used for a low pulse and a rising time for a high pulse.
    storeTime(ci + CI::ObsTime, VelkTime::sub(t, loadTime(pd + PD::Fall)));
    storeTime(ci + CI::ExpTime, pulseWidthLow);
    pulseTest = 1;
  } else if (edgeSymbolMatch(*this, last, testValue, Symn)) {
    storeTime(ci + CI::ObsTime, VelkTime::sub(t, loadTime(pd + PD::Rise)));
    storeTime(ci + CI::ExpTime, pulseWidthHigh);
    pulseTest = 1;
  }

  // Empty bounds (1 to 0) tell Fy0 that there is no reference signal to name.
  static const VelkConstraints kNoRef(1, 0, Velk::To);
  // The violation flag is set in the check record only when a message is wanted. Without it Fy0
  // reports nothing, while xOn alone still sets 'X'.
  if (isTrue(pulseTest) && isTrue(checkEnabled) && loadTime(ci + CI::ObsTime) < loadTime(ci + CI::ExpTime)) {
    if (isTrue(xOn)) violation = sX;
    if (isTrue(msgOn)) {
      ci[CI::Violation] = 1;
      ci[CI::CheckKind] = PulseWidCheck;
      storeTime(ci + CI::DetTime, VelkTime::sub(t, timeOf(VD)));
      // State is the level of the pulse that ended, which selects the level word in the report.
      ci[CI::State] = last;
      Fy0(process, testSignalName, testNameBounds, "", &kNoRef, headerMsg, headerBounds, ci, msgSeverity);
    }
  }
  if (isTrue(periodTest) && isTrue(checkEnabled)) {
    // The period result reuses the check record after any pulse report has already been written.
    storeTime(ci + CI::ObsTime, timeOf(VF));
    storeTime(ci + CI::ExpTime, period);
    if (loadTime(ci + CI::ObsTime) < loadTime(ci + CI::ExpTime)) {
      if (isTrue(xOn)) violation = sX;
      if (isTrue(msgOn)) {
        // The check's own record carries the violation to the report, as for a pulse.
        ci[CI::Violation] = 1;
        ci[CI::CheckKind] = PeriodCheck;
        storeTime(ci + CI::DetTime, VelkTime::sub(t, timeOf(VD)));
        ci[CI::State] = testValue;
        Fy0(process, testSignalName, testNameBounds, "", &kNoRef, headerMsg, headerBounds, ci, msgSeverity);
      }
    }
  }
  // last is updated only after both checks, since the edge matching above needs the previous
  // value.
  last = testValue;
}
