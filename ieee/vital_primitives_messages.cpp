// VITAL_Primitives body utilities and messages (Minimum, Maximum, GlitchMinTime, VitalMessage,
// VitalError, ReportGlitch) and the glitch-on-event output stage of the concurrent procedures.
#include <cstring>

#include "ieee/vital_primitives.h"
#include "ieee/vital_primitives_impl.h"
#include "std/textio.h"

using namespace vital_primitives_impl;

// ==== Minimum, Maximum, GlitchMinTime ====

int Ieee_vital_primitives::Fjq(int i1, int i2) { return i1 < i2 ? i1 : i2; }
long long Ieee_vital_primitives::FjI(long long t1, long long t2) { return t1 < t2 ? t1 : t2; }
int Ieee_vital_primitives::Fk2(int i1, int i2) { return i1 > i2 ? i1 : i2; }
// Only a comparison is made, so no TIME or INTEGER value can overflow; on equal operands the
// second one is returned, which is the same value.
long long Ieee_vital_primitives::Fkk(long long t1, long long t2) { return t1 > t2 ? t1 : t2; }

// A time equal to NOW is not past.
long long Ieee_vital_primitives::FkF(long long Time1, long long Time2) { return glitchMinTime(Time1, Time2); }

// ==== VitalMessage and VitalError ====

char* Ieee_vital_primitives::Fp4(VelkConstraints* result, char ErrorId) {
  // Entry k is the message of id k; the check on the next line reads only ids up to errtabreslrg,
  // so there must be an entry for each of them in this order.
  Velk__s4* const messages[] = {&msgnegdel,    &msginpsym,    &msgoutsym,    &msgstasym,   &msgvctlng,
                                &msgtabwidsml, &msgtabwidlrg, &msgtabressml, &msgtabreslrg};
  // u8 turns a negative id byte into a large one, so it also falls to msgunknown instead of
  // indexing before the array.
  const Velk__s4& message = u8(ErrorId) <= errtabreslrg ? *messages[u8(ErrorId)] : msgunknown;
  const int length = message.byteLength();
  char* bytes = VelkMemPool::getTransientMemory(length);
  // A message of length 0 copies nothing; the result then has the null bounds (1 to 0).
  if (length > 0) std::memcpy(bytes, message.value(), static_cast<size_t>(length));
  result->setConstraints(1, length, Velk::To);
  return bytes;
}

// Routine & ": " & VitalMessage(ErrorId) [& Info], at the severity of the id. An id outside the
// severity table is reported by the index check and its message goes out as an ERROR.
void Ieee_vital_primitives::vitalError(const char* routine, const VelkConstraints* routineB, char errorId,
                                       const char* info, const VelkConstraints* infoB, int infoChar) {
  VelkConstraints messageB;
  const char* message = Fp4(&messageB, errorId);
  const Text colon = text(": ");
  VelkConstraints out;
  char* bytes;
  // In each call here, 97 precedes an array operand with its bounds, 99 a single character and 101
  // closes the list. A non-null info selects the string form, a non-negative infoChar the
  // character form, and otherwise the message ends after VitalMessage.
  if (info)
    bytes = VelkBaseArrayType::conCat(nullptr, &out, VelkStandardPkg::String, 97, routine, routineB, 97, colon.bytes,
                                      colon.bounds, 97, message, &messageB, 97, info, infoB, 101);
  else if (infoChar >= 0)
    bytes = VelkBaseArrayType::conCat(nullptr, &out, VelkStandardPkg::String, 97, routine, routineB, 97, colon.bytes,
                                      colon.bounds, 97, message, &messageB, 99, infoChar, 101);
  else
    bytes = VelkBaseArrayType::conCat(nullptr, &out, VelkStandardPkg::String, 97, routine, routineB, 97, colon.bytes,
                                      colon.bounds, 97, message, &messageB, 101);
  // Kept when the index check fails; that check reports the bad id itself, so the message still
  // goes out.
  int severity = 2;
  if (VelkBaseArrayType::checkRangeOfIndexOp(0, errtabreslrg, Velk::To, u8(errorId)))
    severity = u8(vitalerrorseverity.value()[u8(errorId)]);
  // The length comes from the bounds conCat filled in, not from a terminator.
  globalKernel->report(bytes, out.length(), severity);
}

void Ieee_vital_primitives::FpW(Velk__s7*, const char* Routine, const VelkConstraints* RoutineB, char ErrorId) {
  vitalError(Routine, RoutineB, ErrorId, nullptr, nullptr, -1);
}

void Ieee_vital_primitives::Fqh(Velk__s7*, const char* Routine, const VelkConstraints* RoutineB, char ErrorId,
                                const char* Info, const VelkConstraints* InfoB) {
  // A null Info becomes an empty string so the string form is still chosen and the message ends in
  // nothing after the text.
  vitalError(Routine, RoutineB, ErrorId, Info ? Info : "", InfoB, -1);
}

void Ieee_vital_primitives::FqC(Velk__s7*, const char* Routine, const VelkConstraints* RoutineB, char ErrorId,
                                char Info) {
  // u8 keeps every character, including bytes above 127, non-negative, so the character form is
  // always chosen.
  vitalError(Routine, RoutineB, ErrorId, nullptr, nullptr, u8(Info));
}

// ==== ReportGlitch ====

namespace {

// A LINE local of one call: its string is freed when the call ends, also when an exception passes.
struct LineVar {
  explicit LineVar(const char* name) : line(name, &StdTextio->Line) {}
  // Frees the string also when the call is left by an exception before its explicit deallocation.
  ~LineVar() { line.deallocate(); }
  // Copies are forbidden so that each line belongs to exactly one LineVar.
  LineVar(const LineVar&) = delete;
  LineVar& operator=(const LineVar&) = delete;
  // The designated characters and their bounds (a null line gives no characters).
  const char* bytes() const { return line.all() ? line.all()->value() : ""; }
  const VelkConstraints* bounds() const {
    // A null line reads as the empty range (1 to 0), so conCat gets a valid zero-length operand.
    return line.all() ? line.all()->constraints() : MKConstr(1, 0, Velk::To);
  }
  VelkAccessVar line;
};

}  // namespace

void Ieee_vital_primitives::Frc(Velk__s7* process, const char* GlitchRoutine, const VelkConstraints* GlitchRoutineB,
                                const char* OutSignalName, const VelkConstraints* OutSignalNameB,
                                long long PreemptedTime, char PreemptedValue, long long NewTime, char NewValue,
                                int Index, char IsArraySignal, char MsgSeverity) {
  // The SIDE position passed to every Write call here, always with field width 0.
  constexpr char right = 0;
  LineVar strptr1("strptr1"), strptr2("strptr2"), strptr3("strptr3"), strptr4("strptr4"), strptr5("strptr5");
  Std_textio& io = *StdTextio;
  // Times are written in units of kOneNs, that is in nanoseconds.
  io.Write8(process, strptr1.line, PreemptedTime, right, 0, kOneNs);
  io.Write8(process, strptr2.line, NewTime, right, 0, kOneNs);
  // A value past sD has no entry in the conversion table and shows as '?'.
  auto letter = [this](char v) { return u8(v) <= sD ? logiccvttable.value()[u8(v)] : '?'; };
  io.Write4(process, strptr3.line, letter(PreemptedValue), right, 0);
  io.Write4(process, strptr4.line, letter(NewValue), right, 0);
  // An array element's text is its index in parentheses, for example "(3)"; a scalar gets a single
  // blank, so the port name is always followed by something.
  if (IsArraySignal) {
    const Text open = text("("), close = text(")");
    io.Write7(process, strptr5.line, open.bytes, open.bounds, right, 0);
    io.Write5(process, strptr5.line, Index, right, 0);
    io.Write7(process, strptr5.line, close.bytes, close.bounds, right, 0);
  } else {
    const Text blank = text(" ");
    io.Write7(process, strptr5.line, blank.bytes, blank.bounds, right, 0);
  }

  // The report goes out only when the preempted time is not later than the new one: PreemptedTime
  // 5 ns and NewTime 10 ns reports, 10 ns and 5 ns stays silent. The five lines are written in
  // either case.
  if (PreemptedTime <= NewTime) {  // the assertion "PreemptedTime > NewTime" fails
    const Text port = text(": GLITCH Detected on port "), preempted = text("; Preempted Future Value := "),
               at = text(" @ "), scheduled = text("; Newly Scheduled Value := "), end = text(";");
    VelkConstraints out;
    // The pieces read: routine, port text, signal name, index text, preempted value @ time, new
    // value @ time, then ';'.
    char* message = VelkBaseArrayType::conCat(
        nullptr, &out, VelkStandardPkg::String, 97, GlitchRoutine, GlitchRoutineB, 97, port.bytes, port.bounds, 97,
        OutSignalName, OutSignalNameB, 97, strptr5.bytes(), strptr5.bounds(), 97, preempted.bytes, preempted.bounds,
        97, strptr3.bytes(), strptr3.bounds(), 97, at.bytes, at.bounds, 97, strptr1.bytes(), strptr1.bounds(), 97,
        scheduled.bytes, scheduled.bounds, 97, strptr4.bytes(), strptr4.bounds(), 97, at.bytes, at.bounds, 97,
        strptr2.bytes(), strptr2.bounds(), 97, end.bytes, end.bounds, 101);
    globalKernel->report(message, out.length(), u8(MsgSeverity));
  }
  for (LineVar* l : {&strptr1, &strptr2, &strptr3, &strptr4, &strptr5}) l->line.deallocate();
}

// ==== VitalGlitchOnEvent ====

namespace {

using GlitchLayout = Ieee_vital_primitives::GlitchData;

struct GlitchRec {
  long long SchedTime, GlitchTime;
  char SchedValue, CurrentValue;
};
// Each field is read at its offset in the GlitchData layout, the times with memcpy, so the record
// needs no alignment.
GlitchRec loadGlitch(const char* p) {
  return {loadTime(p + GlitchLayout::SchedTime), loadTime(p + GlitchLayout::GlitchTime), p[GlitchLayout::SchedValue],
          p[GlitchLayout::CurrentValue]};
}
void storeGlitch(char* p, const GlitchRec& g) {
  storeTime(p + GlitchLayout::SchedTime, g.SchedTime);
  storeTime(p + GlitchLayout::GlitchTime, g.GlitchTime);
  p[GlitchLayout::SchedValue] = g.SchedValue;
  p[GlitchLayout::CurrentValue] = g.CurrentValue;
}

// One waveform element of v after delay on one element of the driver; inertial with the delay as
// the pulse-rejection limit, or transport.
void assign(Velk__s2* driver, int element, char v, long long delay, bool inertial) {
  driver->value()[0] = v;
  driver->__f24(element, 1, delay);
  // Only the inertial form makes the second call, with the delay as both of its arguments.
  if (inertial) driver->__f17(delay, delay);
}

}  // namespace

// One output element: the scalar procedure's body, also each turn of the vector procedure.
void Ieee_vital_primitives::glitchOnEventElement(Velk__s7* process, Velk__s2* driver, int element, const char* name,
                                                 const VelkConstraints* nameB, char* glitchData, char newValue,
                                                 long long newDelay, char mode, long long glitchDelay,
                                                 char msgSeverity, int index, bool isArray) {
  const Text routine = text("VitalGlitchOnEvent");
  GlitchRec g = loadGlitch(glitchData);
  // A negative delay leaves the glitch data as it was and schedules nothing.
  if (newDelay < 0) {  // nothing is scheduled; reported only when it would change the value
    if (newValue != g.SchedValue) Fqh(process, routine.bytes, routine.bounds, errnegdel, name, nameB);
    return;
  }
  bool noglitchdet = false, oldglitch = false;
  long long dly = newDelay;
  // SchedTime not after NOW: the last scheduled value is now current. With no glitch delay, a
  // repeat of that value only stores the record and returns without a transaction.
  if (g.SchedTime <= now()) {  // nothing pending
    g.CurrentValue = g.SchedValue;
    if (glitchDelay <= 0) {
      if (newValue == g.SchedValue) {
        storeGlitch(glitchData, g);
        return;
      }
      noglitchdet = true;
    }
  } else if (g.GlitchTime <= now()) {  // a glitch in progress
    g.CurrentValue = sX;
    oldglitch = true;
    if (g.SchedValue == newValue) dly = FjI(VelkTime::sub(g.SchedTime, now()), newDelay);
  } else if (g.SchedValue == newValue && g.SchedTime == g.GlitchTime && glitchDelay <= 0) {
    noglitchdet = true;  // the same value is pending and no glitch
    dly = FjI(VelkTime::sub(g.SchedTime, now()), newDelay);
  }

  // Every path that reaches here sets the new schedule time from the possibly shortened dly.
  g.SchedTime = VelkTime::add(now(), dly);
  if (oldglitch) {
    assign(driver, element, newValue, dly, true);
  } else if (noglitchdet) {
    g.GlitchTime = VelkTime::add(now(), dly);
    assign(driver, element, newValue, dly, true);
  } else {  // a new glitch
    // With NOW 0, an old GlitchTime of 3 ns and glitchDelay 5 ns this keeps 3 ns; an old
    // GlitchTime already before NOW gives NOW + 5 ns.
    g.GlitchTime = FkF(g.GlitchTime, VelkTime::add(now(), glitchDelay));
    if (mode == messageplusx || mode == messageonly)
      Frc(process, routine.bytes, routine.bounds, name, nameB, g.GlitchTime, g.SchedValue, VelkTime::add(now(), dly),
          newValue, index, isArray, msgSeverity);
    if (mode == messageplusx || mode == xonly) {
      // The 'X' runs from NOW to GlitchTime; the new value follows as a transport assignment, so
      // it is added after that 'X' instead of being scheduled inertially like it.
      assign(driver, element, sX, VelkTime::sub(g.GlitchTime, now()), true);
      assign(driver, element, newValue, dly, false);
    } else {
      assign(driver, element, newValue, dly, true);
    }
  }
  // Updated last, because the branches above compare newValue with the previously scheduled value.
  g.SchedValue = newValue;
  storeGlitch(glitchData, g);
}

void Ieee_vital_primitives::Ftn(Velk__s7* process, Velk__s1*, int OutSignalElem, int, Velk__s2* OutSignalDriver,
                                const char* OutSignalName, const VelkConstraints* OutSignalNameB, char* GlitchData,
                                char NewValue, long long NewDelay, char Mode, long long GlitchDelay,
                                char MsgSeverity) {
  // A scalar output reports index 0 and no parentheses; the two unnamed parameters are not used.
  glitchOnEventElement(process, OutSignalDriver, OutSignalElem, OutSignalName, OutSignalNameB, GlitchData, NewValue,
                       NewDelay, Mode, GlitchDelay, MsgSeverity, 0, false);
}

void Ieee_vital_primitives::Fwv(Velk__s7* process, Velk__s1*, int OutSignalElem, int,
                                const VelkConstraints* OutSignalB, Velk__s2* OutSignalDriver,
                                const char* OutSignalName, const VelkConstraints* OutSignalNameB, char* GlitchData,
                                const VelkConstraints* GlitchDataB, const char* NewValue,
                                const VelkConstraints* NewValueB, const char* NewDelay,
                                const VelkConstraints* NewDelayB, char Mode, const char* GlitchDelay,
                                const VelkConstraints* GlitchDelayB, char MsgSeverity) {
  const int length = OutSignalB->length();
  // Every array must have the output's length; on a mismatch one errvctlng report names the signal
  // and no element is scheduled.
  if (length != GlitchDataB->length() || length != NewValueB->length() || length != NewDelayB->length() ||
      length != GlitchDelayB->length()) {
    const Text routine = text("VitalGlitchOnEvent");
    Fqh(process, routine.bytes, routine.bounds, errvctlng, OutSignalName, OutSignalNameB);
    return;
  }
  // Only the order of the bounds is used; a null range gives length 0 and the loop does nothing.
  const int direction = OutSignalB->left > OutSignalB->right ? -1 : 1;
  for (int n = 0; n < length; ++n) {  // the n-th element from the left of every argument
    // Computed in long long so that left plus the offset cannot overflow: for (7 downto 0), n = 0
    // gives 7 and n = 3 gives 4.
    const long long index = static_cast<long long>(OutSignalB->left) + static_cast<long long>(n) * direction;
    // The TIME arrays hold 8 bytes per element and are read by position, the leftmost element
    // first, whatever their own bounds.
    const long long delay = loadTime(NewDelay + 8LL * n);
    const long long glitchDelay = loadTime(GlitchDelay + 8LL * n);
    // Driver elements, GlitchData records and NewValue bytes are all taken at position n from the
    // left.
    glitchOnEventElement(process, OutSignalDriver, OutSignalElem + n, OutSignalName, OutSignalNameB,
                         GlitchData + static_cast<long long>(GlitchLayout::Size) * n, NewValue[n], delay, Mode,
                         glitchDelay, MsgSeverity, static_cast<int>(index), true);
  }
}
