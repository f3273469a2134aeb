// VITAL_Timing skew checks: in phase (rise follows rise, fall follows fall) and out of phase (fall
// follows rise, rise follows fall) between two signals. An edge that cannot yet be called late is
// recorded in the caller's SkewData as expected, and the caller's Trigger signal is toggled at the
// moment it would become late, so that the check runs again then.
#include "ieee/vital_timing.h"
#include "ieee/vital_timing_impl.h"

using namespace vital_timing_impl;

namespace {

using SD = Ieee_vital_timing::SkewData;
using VelkTime::add;
using VelkTime::sub;

// Positions of VitalSkewExpectedType. None means nothing is pending. The others name the signal
// and the edge that is either expected late or reported late. They are kept in
// SkewData::ExpectedType and in the reporttype local.
enum : char { None = 0, S1r, S1f, S2r, S2f };  // VitalSkewExpectedType
// Passed to FW7 as skewPhase, where InPhase picks the " IN PHASE " wording and any other value
// picks " OUT OF PHASE ".
enum : char { InPhase = 0, OutPhase = 1 };     // SkewType

// The arguments of one check; limits are S1S2 then S2S1 for the first and the second edge kind
// (RiseRise and FallFall in phase, RiseFall and FallRise out of phase).
struct SkewArgs {
  Velk__s1* signal1;
  // The element selects the scalar for the event and last-event queries, and the offset selects
  // the byte in the value arrays.
  int element1, offset1;
  const char* name1;
  const VelkConstraints* name1Bounds;
  // The signal's delay. The rules compare the two delays and subtract them from now to place the
  // edge in time.
  long long d1;
  Velk__s1* signal2;
  int element2, offset2;
  const char* name2;
  const VelkConstraints* name2Bounds;
  long long d2;
  long long first12, first21, second12, second21;
  // When checkEnabled is zero, the rules and the trigger are skipped, but the signal history at
  // the end of skewCheck is still shifted.
  char checkEnabled, xOn, msgOn, msgSeverity;
  const char* header;
  const VelkConstraints* headerBounds;
  Velk__s1* trigger;
  int triggerElement, triggerOffset;
  // The driver of the trigger. Its value byte is set and then __f24 is called with the trigger
  // delay.
  Velk__s2* triggerDriver;
};

// The function-static locals of one check and the caller's record.
struct SkewLocals {
  // Holds None or the type of the edge reported by this call.
  Velk__s4& reportType;
  Velk__s4& reportTime;
  // Holds the delay after which the trigger is toggled. The notrigger value means nothing is
  // scheduled.
  Velk__s4& triggerDelay;
  // Cleared by possiblyReport, so that FW7 adds " POSSIBLE" to the message.
  Velk__s4& violationCertain;
  char* skewData;

  // Records a late edge and the time placed in the message. It leaves the caller's ExpectedType as
  // it is.
  void report(char type, long long at) {
    reportType.value()[0] = type;
    setTime(reportTime, at);
  }
  void possiblyReport(char type, long long at) {
    violationCertain.value()[0] = 0;
    report(type, at);
  }
  // Marks the edge as pending in the caller's record. The delay counts from now, so the trigger
  // changes when the edge would become late.
  void expect(char type, long long after) {
    skewData[SD::ExpectedType] = type;
    setTime(triggerDelay, after);
  }
};

// What the edge rules look at.
struct Edges {
  // The table letter is chosen in skewCheck from which signals had an event and whether their
  // values are alike. Zero means no event, and then no rule fires.
  char table;  // 'A' to 'F'
  bool s1Rose, s1Fell, s2Rose, s2Fell;
  // s1Old2 and s2Old2 are the times of each signal's event before the latest one, taken from the
  // SkewData history.
  long long now, d1, d2, lastEvent1, lastEvent2, s1Old2, s2Old2;
};

// rr12/rr21 are the RiseRise limits and ff12/ff21 the FallFall limits. Each case either reports an
// edge that is already late or expects one and sets the trigger delay.
void inPhaseRules(SkewLocals& l, const Edges& e, long long rr12, long long rr21, long long ff12, long long ff21) {
  const long long now = e.now, d1 = e.d1, d2 = e.d2;
  switch (e.table) {
    // Both signals changed at once. The difference of the delays is checked against one limit per
    // direction. For example, with d1=5, d2=1 and rr12=3, a rise on both gives 5-1=4>=3, so S2r is
    // reported at now-5+3.
    case 'A':
      if (e.s1Rose) {
        if (sub(d1, d2) >= rr12) l.report(S2r, add(sub(now, d1), rr12));
        else if (sub(d2, d1) >= rr21) l.report(S1r, add(sub(now, d2), rr21));
      } else if (e.s1Fell) {
        if (sub(d1, d2) >= ff12) l.report(S2f, add(sub(now, d1), ff12));
        else if (sub(d2, d1) >= ff21) l.report(S1f, add(sub(now, d2), ff21));
      }
      break;
    // Both signals changed at once but now differ. For example, with d1=2, d2=7 and rr12=10, the
    // first two tests fail and d2>d1, so S2r is expected after 7+10-2=15.
    case 'B':
      if (e.s1Rose) {
        if (d1 >= d2 && d2 > ff21) l.report(S1f, add(sub(now, d2), ff21));
        else if (d2 >= d1 && d1 > rr12) l.report(S2r, add(sub(now, d1), rr12));
        else if (d2 > d1) l.expect(S2r, sub(add(d2, rr12), d1));
        else if (d1 > d2) l.expect(S1r, sub(add(d1, rr21), d2));
        else if (rr12 < rr21) l.expect(S2r, rr12);
        else l.expect(S1r, rr21);
      } else if (e.s1Fell) {
        if (d1 >= d2 && d2 > rr21) l.report(S1r, add(sub(now, d2), rr21));
        else if (d2 >= d1 && d1 > ff12) l.report(S2f, add(sub(now, d1), ff12));
        else if (d2 > d1) l.expect(S2f, sub(add(d2, ff12), d1));
        else if (d1 > d2) l.expect(S1f, sub(add(d1, ff21), d2));
        else if (ff12 < ff21) l.expect(S2f, ff12);
        else l.expect(S1f, ff21);
      }
      break;
    // Only signal 1 changed and the values now differ. For example, with d1=d2=0 and rr12=5, 5>0,
    // so S2r is expected after 5. If the limit is already used up, it is reported.
    case 'C':
      if (e.s1Rose) {
        if (rr12 > sub(d1, d2)) l.expect(S2r, sub(add(d2, rr12), d1));
        else l.report(S2r, add(sub(now, d1), rr12));
      } else if (e.s1Fell) {
        if (ff12 > sub(d1, d2)) l.expect(S2f, sub(add(d2, ff12), d1));
        else l.report(S2f, add(sub(now, d1), ff12));
      }
      break;
    // Only signal 1 changed and the values are alike. Both comparisons with signal 2's last event
    // and its earlier event must hold, and the report is then marked as possible only.
    case 'D':
      if (e.s1Rose) {
        if (sub(d1, rr12) > add(e.lastEvent2, d2) && sub(e.s2Old2, d2) > add(sub(now, d1), rr12))
          l.possiblyReport(S2r, add(sub(now, d1), rr12));
      } else if (e.s1Fell) {
        if (sub(d1, ff12) > add(e.lastEvent2, d2) && sub(e.s2Old2, d2) > add(sub(now, d1), ff12))
          l.possiblyReport(S2f, add(sub(now, d1), ff12));
      }
      break;
    // Only signal 2 changed and the values differ. This mirrors case C with the S2S1 limits.
    case 'E':
      if (e.s2Rose) {
        if (rr21 > sub(d2, d1)) l.expect(S1r, sub(add(d1, rr21), d2));
        else l.report(S1r, add(sub(now, d2), rr21));
      } else if (e.s2Fell) {
        if (ff21 > sub(d2, d1)) l.expect(S1f, sub(add(d1, ff21), d2));
        else l.report(S1f, add(sub(now, d2), ff21));
      }
      break;
    // Only signal 2 changed and the values are alike. This mirrors case D with signal 1's history.
    case 'F':
      if (e.s2Rose) {
        if (sub(d2, rr21) > add(e.lastEvent1, d1) && sub(e.s1Old2, d1) > add(sub(now, d2), rr21))
          l.possiblyReport(S1r, add(sub(now, d2), rr21));
      } else if (e.s2Fell) {
        if (sub(d2, ff21) > add(e.lastEvent1, d1) && sub(e.s1Old2, d1) > add(sub(now, d2), ff21))
          l.possiblyReport(S1f, add(sub(now, d2), ff21));
      }
      break;
  }
}

// This mirrors inPhaseRules with opposite edges: a rise on one signal pairs with a fall on the
// other. rf12/rf21 are the RiseFall limits and fr12/fr21 the FallRise limits.
void outPhaseRules(SkewLocals& l, const Edges& e, long long rf12, long long rf21, long long fr12, long long fr21) {
  const long long now = e.now, d1 = e.d1, d2 = e.d2;
  switch (e.table) {
    case 'A':
      if (e.s1Rose) {
        if (sub(d1, d2) >= rf12) l.report(S2f, add(sub(now, d1), rf12));
        else if (sub(d2, d1) >= fr21) l.report(S1r, add(sub(now, d2), fr21));
      } else if (e.s1Fell) {
        if (sub(d1, d2) >= fr12) l.report(S2r, add(sub(now, d1), fr12));
        else if (sub(d2, d1) >= rf21) l.report(S1f, add(sub(now, d2), rf21));
      }
      break;
    case 'B':
      if (e.s1Rose) {
        // In case B, the d1>d2 test comes before d2>d1. On equal delays, S1f wins only when
        // rf21<rf12.
        if (d1 >= d2 && d2 > rf21) l.report(S1f, add(sub(now, d2), rf21));
        else if (d2 >= d1 && d1 > rf12) l.report(S2f, add(sub(now, d1), rf12));
        else if (d1 > d2) l.expect(S1f, sub(add(d1, rf21), d2));
        else if (d2 > d1) l.expect(S2f, sub(add(d2, rf12), d1));
        else if (rf21 < rf12) l.expect(S1f, rf21);
        else l.expect(S2f, rf12);
      } else if (e.s1Fell) {
        if (d1 >= d2 && d2 > fr21) l.report(S1r, add(sub(now, d2), fr21));
        else if (d2 >= d1 && d1 > fr12) l.report(S2r, add(sub(now, d1), fr12));
        else if (d1 > d2) l.expect(S1r, sub(add(d1, fr21), d2));
        else if (d2 > d1) l.expect(S2r, sub(add(d2, fr12), d1));
        else if (fr21 < fr12) l.expect(S1r, fr21);
        else l.expect(S2r, fr12);
      }
      break;
    case 'C':
      if (e.s1Rose) {
        if (rf12 > sub(d1, d2)) l.expect(S2f, sub(add(d2, rf12), d1));
        else l.report(S2f, add(sub(now, d1), rf12));
      } else if (e.s1Fell) {
        if (fr12 > sub(d1, d2)) l.expect(S2r, sub(add(d2, fr12), d1));
        else l.report(S2r, add(sub(now, d1), fr12));
      }
      break;
    case 'D':
      if (e.s1Rose) {
        if (sub(d1, rf12) > add(e.lastEvent2, d2) && sub(e.s2Old2, d2) > add(sub(now, d1), rf12))
          l.possiblyReport(S2f, add(sub(now, d1), rf12));
      } else if (e.s1Fell) {
        if (sub(d1, fr12) > add(e.lastEvent2, d2) && sub(e.s2Old2, d2) > add(sub(now, d1), fr12))
          l.possiblyReport(S2r, add(sub(now, d1), fr12));
      }
      break;
    case 'E':
      if (e.s2Rose) {
        if (rf21 > sub(d2, d1)) l.expect(S1f, sub(add(d1, rf21), d2));
        else l.report(S1f, add(sub(now, d2), rf21));
      } else if (e.s2Fell) {
        if (fr21 > sub(d2, d1)) l.expect(S1r, sub(add(d1, fr21), d2));
        else l.report(S1r, add(sub(now, d2), fr21));
      }
      break;
    case 'F':
      if (e.s2Rose) {
        if (sub(d2, rf21) > add(e.lastEvent1, d1) && sub(e.s1Old2, d1) > add(sub(now, d2), rf21))
          l.possiblyReport(S1f, add(sub(now, d2), rf21));
      } else if (e.s2Fell) {
        if (sub(d2, fr21) > add(e.lastEvent1, d1) && sub(e.s1Old2, d1) > add(sub(now, d2), fr21))
          l.possiblyReport(S1r, add(sub(now, d2), fr21));
      }
      break;
  }
}

// Each call resets the locals, settles any pending edge from SkewData and the trigger, runs the
// rule table, and reports. It then schedules the trigger and shifts the signal history.
void skewCheck(Ieee_vital_timing& pkg, bool inPhase, SkewLocals& l, Velk__s7* process, char& violation,
               const SkewArgs& a) {
  char* sd = l.skewData;
  // The locals are static, so they are reset on every call. Only SkewData carries state from one
  // call to the next.
  l.reportType.value()[0] = None;
  setTime(l.reportTime, VelkTime::Left);
  setTime(l.triggerDelay, VelkTime::Left);
  l.violationCertain.value()[0] = 1;
  const long long noTrigger = timeOf(pkg.notrigger);
  // This must follow the reset. The comparison against noTrigger at the end decides whether the
  // trigger is driven.
  setTime(l.triggerDelay, noTrigger);

  // The result is '0' unless a report is made with xOn set, in which case it becomes 'X'.
  violation = s0;
  const long long t = now();
  const bool event1 = a.signal1->__f2(a.element1);
  const bool event2 = a.signal2->__f2(a.element2);
  const char v1 = a.signal1->value()[a.offset1];
  const char v2 = a.signal2->value()[a.offset2];

  if (a.checkEnabled) {
    char& expected = sd[SD::ExpectedType];
    if (expected != None) {
      // An event on the trigger means the toggle scheduled earlier has arrived without the
      // expected edge. That edge is reported at now minus its own signal's delay.
      if (a.trigger->__f2(a.triggerElement)) {  // the expected edge is late
        if (expected == S1r || expected == S1f) l.report(expected, sub(t, a.d1));
        else if (expected == S2r || expected == S2f) l.report(expected, sub(t, a.d2));
        expected = None;
      } else if ((event1 || event2) && v1 != sX && v2 != sX) {
        setTime(l.triggerDelay, 0);  // cancels the pending toggle
        // Out of phase, a pending edge is dropped here. In phase, it is dropped only when a report
        // follows (see the clear after the report).
        if (!inPhase) expected = None;
      }
    }

    // These bytes are read at the same offsets as the previous values for the edge tables.
    const char* last1 = a.signal1->__f3();
    const char* last2 = a.signal2->__f3();
    Edges e{};
    e.s1Rose = event1 && edgeTable(pkg.posedge, last1[a.offset1], v1);
    // The fall table is consulted only if the rise table did not match, so an edge counts as at
    // most one of the two.
    e.s1Fell = event1 && !e.s1Rose && edgeTable(pkg.negedge, last1[a.offset1], v1);
    e.s2Rose = event2 && edgeTable(pkg.posedge, last2[a.offset2], v2);
    e.s2Fell = event2 && !e.s2Rose && edgeTable(pkg.negedge, last2[a.offset2], v2);
    e.now = t;
    e.d1 = a.d1;
    e.d2 = a.d2;
    e.lastEvent1 = a.signal1->getLastEvent(a.element1);
    e.lastEvent2 = a.signal2->getLastEvent(a.element2);
    e.s1Old2 = loadTime(sd + SD::Signal1Old2);
    e.s2Old2 = loadTime(sd + SD::Signal2Old2);
    // In phase, alike means equal values. Out of phase, alike means differing values.
    const bool alike = inPhase ? v1 == v2 : v1 != v2;
    e.table = 0;
    // For example, in phase, an event on signal 1 only with v1='1' and v2='0' is not alike, which
    // gives 'C'.
    if (event1 && event2) e.table = alike ? 'A' : 'B';
    else if (event1) e.table = alike ? 'D' : 'C';
    else if (event2) e.table = alike ? 'F' : 'E';
    if (inPhase)
      inPhaseRules(l, e, a.first12, a.first21, a.second12, a.second21);
    else
      outPhaseRules(l, e, a.first12, a.first21, a.second12, a.second21);

    // The type set by the trigger branch above or by the rules.
    const char type = l.reportType.value()[0];
    if (type != None) {
      if (a.msgOn) {
        // The late signal is named second; the limit is the one its edge had to keep.
        const bool lateIs1 = type == S1r || type == S1f;
        long long limit;
        // The limit is the one the late edge had to keep. For example, S2r in phase means signal 2
        // rose late after signal 1 rose, so the limit is first12 (S1S2 RiseRise).
        if (inPhase)
          limit = type == S1r ? a.first21 : type == S1f ? a.second21 : type == S2r ? a.first12 : a.second12;
        else
          limit = type == S1r ? a.second21 : type == S1f ? a.first21 : type == S2r ? a.second12 : a.first12;
        pkg.FW7(process, lateIs1 ? a.name2 : a.name1, lateIs1 ? a.name2Bounds : a.name1Bounds,
                lateIs1 ? a.name1 : a.name2, lateIs1 ? a.name1Bounds : a.name2Bounds, limit, timeOf(l.reportTime),
                a.header, a.headerBounds, a.msgSeverity, inPhase ? InPhase : OutPhase,
                l.violationCertain.value()[0]);
      }
      if (a.xOn) violation = sX;
      if (inPhase) expected = None;
    }

    // Only expect (a positive delay) or a cancelling event (delay 0) changes triggerDelay from
    // noTrigger.
    if (timeOf(l.triggerDelay) != noTrigger) {
      const char current = a.trigger->value()[a.triggerOffset];
      // A delay of 0 re-drives the current value, so no new event arrives. Otherwise the inverted
      // value makes the trigger change after the delay, and the check then runs again.
      a.triggerDriver->value()[0] = timeOf(l.triggerDelay) == 0 ? current : notLogic(current);
      a.triggerDriver->__f24(a.triggerElement, 1, timeOf(l.triggerDelay));
    }
  }

  // The history of both signals, shifted once per time.
  if (event1 && loadTime(sd + SD::Signal1Old1) != t) {
    // Old1 keeps the latest event time and Old2 the one before. Comparing against t shifts them
    // once per time even if the check runs several times then.
    storeTime(sd + SD::Signal1Old2, loadTime(sd + SD::Signal1Old1));
    storeTime(sd + SD::Signal1Old1, t);
  }
  if (event2 && loadTime(sd + SD::Signal2Old1) != t) {
    storeTime(sd + SD::Signal2Old2, loadTime(sd + SD::Signal2Old1));
    storeTime(sd + SD::Signal2Old1, t);
  }
}

}  // namespace

// ==== ReportSkewViolation ====

void Ieee_vital_timing::FW7(Velk__s7* process, const char* signal1Name, const VelkConstraints* name1Bounds,
                            const char* signal2Name, const VelkConstraints* name2Bounds, long long expectedTime,
                            long long occuranceTime, const char* headerMsg, const VelkConstraints* headerBounds,
                            char msgSeverity, char skewPhase, char violationFlag) {
  // The message reads: header, optional " POSSIBLE", phase, "SKEW VIOLATION ON " and the second
  // name, and optionally " WITH RESPECT TO " and the first name. A ';' and line feed follow, then
  // the occurrence time and the limit in ns.
  LineVar message("message");
  writeString(process, message, headerMsg, headerBounds);
  if (!violationFlag) writeString(process, message, Literal(" POSSIBLE"));
  if (skewPhase == InPhase)
    writeString(process, message, Literal(" IN PHASE "));
  else
    writeString(process, message, Literal(" OUT OF PHASE "));
  writeString(process, message, Literal("SKEW VIOLATION ON "));
  writeString(process, message, signal2Name, name2Bounds);
  // A null or empty first name leaves out the "WITH RESPECT TO" part.
  if (name1Bounds && name1Bounds->length() > 0) {
    writeString(process, message, Literal(" WITH RESPECT TO "));
    writeString(process, message, signal1Name, name1Bounds);
  }
  VelkConstraints endBounds;
  const char* end = semicolonLineFeed(&endBounds);
  writeString(process, message, end, &endBounds);
  writeString(process, message, Literal(" At : "));
  writeTimeNs(process, message, occuranceTime);
  writeString(process, message, Literal("; Skew Limit : "));
  writeTimeNs(process, message, expectedTime);
  // The LINE's string is freed by the LineVar destructor after the report.
  reportLine(message, msgSeverity);
}

// ==== VitalInPhaseSkewCheck, VitalOutPhaseSkewCheck ====

void Ieee_vital_timing::Fe9(Velk__s7* process, char& violation, char* skewData, Velk__s1* signal1, int element1,
                            int offset1, const char* signal1Name, const VelkConstraints* name1Bounds,
                            long long signal1Delay, Velk__s1* signal2, int element2, int offset2,
                            const char* signal2Name, const VelkConstraints* name2Bounds, long long signal2Delay,
                            long long skewS1S2RiseRise, long long skewS2S1RiseRise, long long skewS1S2FallFall,
                            long long skewS2S1FallFall, char checkEnabled, char xOn, char msgOn, char msgSeverity,
                            const char* headerMsg, const VelkConstraints* headerBounds, Velk__s1* trigger,
                            int triggerElement, int triggerOffset, Velk__s2* triggerDriver) {
  // These statics are shared by every call of Fe9 but are separate from FeY's. skewCheck resets
  // them before use.
  static Velk__s4 VJ("reporttype", &VitalSkewExpectedType, nullptr, true);
  static Velk__s4 VK("reporttime", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 VL("triggerdelay", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 VM("violationcertain", VelkStandardPkg::Boolean, nullptr, true);
  SkewLocals locals{VJ, VK, VL, VM, skewData};
  const SkewArgs args{signal1, element1, offset1, signal1Name, name1Bounds, signal1Delay,
                      signal2, element2, offset2, signal2Name, name2Bounds, signal2Delay,
                      skewS1S2RiseRise, skewS2S1RiseRise, skewS1S2FallFall, skewS2S1FallFall,
                      checkEnabled, xOn, msgOn, msgSeverity, headerMsg, headerBounds,
                      trigger, triggerElement, triggerOffset, triggerDriver};
  // true selects the in-phase rules, names and limit mapping.
  skewCheck(*this, true, locals, process, violation, args);
}

void Ieee_vital_timing::FeY(Velk__s7* process, char& violation, char* skewData, Velk__s1* signal1, int element1,
                            int offset1, const char* signal1Name, const VelkConstraints* name1Bounds,
                            long long signal1Delay, Velk__s1* signal2, int element2, int offset2,
                            const char* signal2Name, const VelkConstraints* name2Bounds, long long signal2Delay,
                            long long skewS1S2RiseFall, long long skewS2S1RiseFall, long long skewS1S2FallRise,
                            long long skewS2S1FallRise, char checkEnabled, char xOn, char msgOn, char msgSeverity,
                            const char* headerMsg, const VelkConstraints* headerBounds, Velk__s1* trigger,
                            int triggerElement, int triggerOffset, Velk__s2* triggerDriver) {
  static Velk__s4 VN("reporttype", &VitalSkewExpectedType, nullptr, true);
  static Velk__s4 VO("reporttime", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 VP("triggerdelay", VelkStandardPkg::Time, nullptr, true);
  static Velk__s4 VQ("violationcertain", VelkStandardPkg::Boolean, nullptr, true);
  SkewLocals locals{VN, VO, VP, VQ, skewData};
  const SkewArgs args{signal1, element1, offset1, signal1Name, name1Bounds, signal1Delay,
                      signal2, element2, offset2, signal2Name, name2Bounds, signal2Delay,
                      skewS1S2RiseFall, skewS2S1RiseFall, skewS1S2FallRise, skewS2S1FallRise,
                      checkEnabled, xOn, msgOn, msgSeverity, headerMsg, headerBounds,
                      trigger, triggerElement, triggerOffset, triggerDriver};
  // false selects the out-of-phase rules. Also, a pending edge is dropped as soon as either signal
  // has a new non-X event.
  skewCheck(*this, false, locals, process, violation, args);
}
