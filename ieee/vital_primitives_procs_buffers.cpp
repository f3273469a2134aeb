// The concurrent buffer, inverter, identity and enabled buffers and inverters. VitalBUF and VitalINV
// take their delay from the input's edge, VitalIDENT from the pair (previous output, input), the
// enabled forms from a data schedule and two enable schedules through the three-state GetSchedDelay.
#include "ieee/vital_primitives_procs_impl.h"
#include "velk/velkgen.h"

using P = Ieee_vital_primitives;

namespace vital_procs {
namespace {

// EdgeType positions of the rising edges and levels ('1', '/', 'R', 'r') and the falling ones
// ('0', '\', 'F', 'f').
bool risingOrHigh(char edge) { return edge == 3 || edge == 5 || edge == 7 || edge == 9; }
bool fallingOrLow(char edge) { return edge == 2 || edge == 4 || edge == 6 || edge == 8; }

template <class G>
void bindOutput(G& g, Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver) {
  g.callerProcess = process;
  g.q_signal = q, g.q_index = qIndex, g.q_offset = qOffset, g.q_driver = qDriver;
}

// ---- VitalBUF and VitalINV ----

template <class B>
constexpr bool kInverting = requires(B b) {
  b.new_schd;
};  // VitalINV declares a schedule it never uses

template <class B>
void buildBuffer(B& b) {
  b.nameConstraints = VelkMemPool::getVelkConstraints(1);
  buildLocals({{b.newvalue, "newvalue", ux01Type()}, {b.glitch_data, "glitch_data", glitchType()}});
  if constexpr (kInverting<B>) buildLocals({{b.new_schd, "new_schd", schedType()}});
  buildLocals({{b.dly, "dly", timeType()}, {b.glch, "glch", timeType()}});
}

template <class B>
char bufferValue(const B& b) {
  const char a = inputAt(b.a_signal, b.a_offset);
  return static_cast<char>(kInverting<B> ? logic().F1M(a) : logic().F66(a));
}

template <class B>
int executeBuffer(B& b) {
  // Any resumeState other than 1 or 2 marks the first run, and only then is scratchValue set to
  // whether every delay in tpd_a_q is zero; later runs keep the branch their resume state already
  // chose.
  if (b.resumeState != 1 && b.resumeState != 2) b.scratchValue = zero01(b.tpd_a_q);
  // State 1 is the zero-delay loop and state 2 the timed loop, so on the first run the zero-delay
  // test picks the loop and each later run stays in the loop that suspended it.
  const bool zeroDelayLoop = b.resumeState == 1 || (b.resumeState != 2 && b.scratchValue);
  if (zeroDelayLoop) {
    b.scratchValue = bufferValue(b);
    // The output is driven only when the computed value indexes an entry between 0 and kMapLast of
    // resultmap; otherwise nothing is driven this cycle.
    if (VelkBaseArrayType::checkRangeOfIndexOp(0, kMapLast, Velk::To, static_cast<unsigned char>(b.scratchValue)))
      driveNow(b.q_driver, b.q_index, b.resultmap + static_cast<unsigned char>(b.scratchValue), 1);
    // Waits on the input signal and resumes in state 1, so each later change re-enters the
    // zero-delay loop without recomputing the delay test.
    return suspend(b.a_signal, b.a_index, b.a_index, b.resumeState, 1);
  }
  b.scratchValue = bufferValue(b);
  b.newvalue.value()[0] = b.scratchValue;
  // scratchValue now holds the EdgeType of the input's last change, which picks the delay below.
  b.scratchValue = prims().FGU(b.a_signal, b.a_index, b.a_offset);
  // tpd_a_q holds 8-byte time values, so the rise delay sits at offset 0 and the fall delay at
  // offset 8.
  const long long tr01 = timeAt(b.tpd_a_q), tr10 = timeAt(b.tpd_a_q + 8);
  // A rising input makes a buffer rise and an inverter fall.
  const long long up = kInverting<B> ? tr10 : tr01, down = kInverting<B> ? tr01 : tr10;
  if (risingOrHigh(b.scratchValue)) {
    setTime(b.dly, up);
  } else if (fallingOrLow(b.scratchValue)) {
    setTime(b.dly, down);
  } else {
    // For an edge that is neither rising nor falling, such as one from or to 'X', the smaller of
    // the two delays is used, as kMin01 describes for VitalIDENT.
    b.scratchTime = prims().FjI(tr01, tr10);
    setTime(b.dly, b.scratchTime);
  }
  // Schedules the new value through the glitch handling with kMinusOneNs as the glitch time and
  // kMapLast as the bound of the output map.
  glitchOut(scalarOut(b), b.newvalue.value()[0], kMinusOneNs, kMapLast);
  // Resumes in state 2, so the next input change recomputes the value and the delay.
  return suspend(b.a_signal, b.a_index, b.a_index, b.resumeState, 2);
}

template <class B>
void bindBuffer(B& b, Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a,
                int aIndex, int aOffset, const char* tpdAQ, const char* resultMap) {
  // Every set funnels through here so that all primitives record the caller process and the output
  // target the same way.
  bindOutput(b, process, q, qIndex, qOffset, qDriver);
  b.a_signal = a, b.a_index = aIndex, b.a_offset = aOffset;
  b.tpd_a_q = tpdAQ, b.resultmap = resultMap;
}

// ---- VitalIDENT ----

// The delay of each (previous output, input) pair, both as X01Z, in the order of test; an entry is
// a VitalDelayType01Z position or one of the choices below.
// kZero: 0 fs; kMinFromZ: Minimum(trz1, trz0); kMinToZ: Minimum(tr0z, tr1z); kMin01: Minimum(tr01, tr10).
enum : signed char { tr01 = 0, tr10, tr0z, trz1, tr1z, trz0, kZero = -1, kMinFromZ = -2, kMinToZ = -3, kMin01 = -4 };
// One row of the VitalIDENT delay table: pair is matched against the two-element block built from
// the previous output and the input, and delay is either a VitalDelayType01Z position or one of
// the negative choices.
struct IdentKey {
  char pair[2];
  signed char delay;
};
// The X01Z codes that the pairs in kIdentKeys use.
constexpr char X = 1, L0 = 2, H1 = 3, Z = 4;
constexpr IdentKey kIdentKeys[] = {{{L0, L0}, tr10}, {{L0, H1}, tr01}, {{L0, Z}, tr0z},  {{L0, X}, tr01},
                                   {{H1, L0}, tr10}, {{H1, H1}, tr01}, {{H1, Z}, tr1z},  {{H1, X}, tr10},
                                   {{Z, L0}, trz0},  {{Z, H1}, trz1},  {{Z, Z}, kZero},  {{Z, X}, kMinFromZ},
                                   {{X, L0}, tr10},  {{X, H1}, tr01},  {{X, Z}, kMinToZ}};

int executeIdent(P::FdD& d) {
  // Same first-run test as the buffers, but over the six delays of a VitalDelayType01Z.
  if (d.resumeState != 1 && d.resumeState != 2) d.scratchValue = zero01z(d.tpd_a_q);
  if (d.resumeState == 1 || (d.resumeState != 2 && d.scratchValue)) {
    d.scratchValue = prims().FGJ(inputAt(d.a_signal, d.a_offset));
    // kZMapLast bounds the map here because VitalIDENT can drive 'Z' as well as 0, 1 and X.
    if (VelkBaseArrayType::checkRangeOfIndexOp(0, kZMapLast, Velk::To, static_cast<unsigned char>(d.scratchValue)))
      driveNow(d.q_driver, d.q_index, d.resultmap + static_cast<unsigned char>(d.scratchValue), 1);
    return suspend(d.a_signal, d.a_index, d.a_index, d.resumeState, 1);
  }
  // newvalue holds the value scheduled on the previous timed run, so it serves as the previous
  // output of the pair; before the first timed run it holds its initial value.
  d.scratchValue = static_cast<char>(logic().F5v(d.newvalue.value()[0]));
  d.scratchValue2 = static_cast<char>(logic().F5v(inputAt(d.a_signal, d.a_offset)));
  // Builds the two-element block (previous output, input) that is compared against each key's
  // pair.
  d.scratchBlock =
      VelkBaseArrayType::conCat(d.scratchBlock, d.nameConstraints, slvType(), 99, static_cast<int>(d.scratchValue), 99,
                                static_cast<int>(d.scratchValue2), 101);
  // Position p of the delay record is at byte offset 8 times p; for example trz1, position 3, is
  // read at offset 24.
  auto tpd = [&d](int position) { return timeAt(d.tpd_a_q + 8 * position); };
  // No table row has the pair (X, X), so that pair and any other unlisted one falls through to the
  // minimum of tr01 and tr10.
  signed char choice = kMin01;  // any other pair
  // The scan stops at the first entry that the comparison accepts, so the order of kIdentKeys
  // decides between rows.
  for (const IdentKey& key : kIdentKeys) {
    if (VELKMEMCMP(d.scratchBlock, key.pair, 2)) {
      choice = key.delay;
      break;
    }
  }
  // Non-negative choices are positions in the delay record; negative ones are handled below.
  if (choice >= 0) {
    setTime(d.dly, tpd(choice));
  } else if (choice == kZero) {
    setTime(d.dly, 0);
  } else {
    if (choice == kMinFromZ)
      d.scratchTime = prims().FjI(tpd(trz1), tpd(trz0));
    else if (choice == kMinToZ)
      d.scratchTime = prims().FjI(tpd(tr0z), tpd(tr1z));
    else
      d.scratchTime = prims().FjI(tpd(tr01), tpd(tr10));
    setTime(d.dly, d.scratchTime);
  }
  // The scheduled value is the mapped current input, which the next timed run reads back as the
  // previous output.
  d.scratchValue = prims().FGJ(inputAt(d.a_signal, d.a_offset));
  d.newvalue.value()[0] = d.scratchValue;
  glitchOut(scalarOut(d), d.newvalue.value()[0], kMinusOneNs, kZMapLast);
  return suspend(d.a_signal, d.a_index, d.a_index, d.resumeState, 2);
}

// ---- The enabled buffers and inverters ----

// The active-low forms complement their enable schedules, the inverters their data schedule; the
// classes that do so are the ones that hold the complements.
template <class E>
constexpr bool kActiveLow = requires(E e) {
  // The active-low forms are recognised by holding the complemented enable schedules.
  e.ne1_schd;
};
template <class E>
constexpr bool kInverter = requires(E e) {
  // The inverting forms are recognised by holding the complemented data schedule new_schd.
  e.new_schd;
};

using EnabledFunction = char (Prims::*)(char, char, const char*);

template <class E>
void buildEnabled(E& e) {
  e.nameConstraints = VelkMemPool::getVelkConstraints(1);
  const VelkType* sched = schedType();
  buildLocals({{e.newvalue, "newvalue", ux01zType()}});
  if constexpr (kInverter<E>) buildLocals({{e.new_schd, "new_schd", sched}});
  buildLocals({{e.glitch_data, "glitch_data", glitchType()},
               {e.d_schd, "d_schd", sched},
               {e.e1_schd, "e1_schd", sched},
               {e.e0_schd, "e0_schd", sched}});
  // Only a class that is both active-low and inverting gives its complement schedules the
  // defschedtype initial value here; the plain active-low form builds them without one.
  if constexpr (kActiveLow<E> && kInverter<E>) {
    const char* init = prims().defschedtype.value();
    buildLocals({{e.ne1_schd, "ne1_schd", sched, init}, {e.ne0_schd, "ne0_schd", sched, init}});
  } else if constexpr (kActiveLow<E>) {
    buildLocals({{e.ne1_schd, "ne1_schd", sched}, {e.ne0_schd, "ne0_schd", sched}});
  }
  buildLocals({{e.dly, "dly", timeType()}, {e.glch, "glch", timeType()}});
}

template <class E>
void bindEnabled(E& e, Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset,
                 const char* tpdDataQ, const char* tpdEnableQ, const char* resultMap) {
  bindOutput(e, process, q, qIndex, qOffset, qDriver);
  e.data_signal = data, e.data_index = dataIndex, e.data_offset = dataOffset;
  e.enable_signal = enable, e.enable_index = enableIndex, e.enable_offset = enableOffset;
  e.tpd_data_q = tpdDataQ, e.tpd_enable_q = tpdEnableQ, e.resultmap = resultMap;
  if constexpr (kActiveLow<E> && kInverter<E>) {  // VitalINVIF0 gives its complements their initial value again
    e.ne1_schd.reset(prims().defschedtype.value());
    e.ne0_schd.reset(prims().defschedtype.value());
  }
}

template <class E>
void dataPath(E& e, char edge) {
  // The inverting forms update the data schedule with FNM and the non-inverting ones with FK3,
  // both from the edge and tpd_data_q.
  if constexpr (kInverter<E>)
    prims().FNM(e.callerProcess, e.d_schd.value(), edge, e.tpd_data_q);
  else
    prims().FK3(e.callerProcess, e.d_schd.value(), edge, e.tpd_data_q);
}
template <class E>
void enablePath(E& e, char edge) {
  // The enable updates both the e1 and e0 schedules, with FVc for the active-low forms and FSw for
  // the others.
  if constexpr (kActiveLow<E>)
    prims().FVc(e.callerProcess, e.e1_schd.value(), e.e0_schd.value(), edge, e.tpd_enable_q);
  else
    prims().FSw(e.callerProcess, e.e1_schd.value(), e.e0_schd.value(), edge, e.tpd_enable_q);
}

template <class E>
int executeEnabled(E& e, EnabledFunction function) {
  auto data = [&e] { return inputAt(e.data_signal, e.data_offset); };
  auto enable = [&e] { return inputAt(e.enable_signal, e.enable_offset); };
  if (e.resumeState != 1 && e.resumeState != 2) {
    // The zero-delay loop is chosen only when both the data delays and the three-state enable
    // delays are all zero.
    e.scratchValue = zero01(e.tpd_data_q) && zero01z(e.tpd_enable_q);
    // When timing is in effect, the schedules are seeded from the inputs' initial values so that
    // the first timed run has a previous state to measure from.
    if (!e.scratchValue) {
      dataPath(e, initialEdge(data()));
      enablePath(e, initialEdge(enable()));
    }
  }
  if (e.resumeState == 1 || (e.resumeState != 2 && e.scratchValue)) {
    // The class's output function combines data and enable through resultmap, and the result is
    // driven immediately; no range check applies here.
    e.scratchValue = (prims().*function)(data(), enable(), e.resultmap);
    driveNow(e.q_driver, e.q_index, &e.scratchValue, 1);
    return suspend(e.data_signal, e.data_index, e.data_index, e.resumeState, 1);
  }
  // Each timed run first advances the data schedule, then the enable schedule, from the edges of
  // their last changes.
  e.scratchValue = prims().FGU(e.data_signal, e.data_index, e.data_offset);
  dataPath(e, e.scratchValue);
  e.scratchValue = prims().FGU(e.enable_signal, e.enable_index, e.enable_offset);
  enablePath(e, e.scratchValue);
  // The timed path evaluates with vitaldefaultresultzmap rather than the resultmap given to set.
  e.scratchValue = (prims().*function)(data(), enable(), timing().vitaldefaultresultzmap.value());
  e.newvalue.value()[0] = e.scratchValue;

  // By default the true schedules are used; the active-low and inverting forms replace them below
  // with their complements.
  const char* dataSched = e.d_schd.value();
  const char* enable1 = e.e1_schd.value();
  const char* enable0 = e.e0_schd.value();
  if constexpr (kActiveLow<E>) {
    // F152 produces the complement of a schedule, which is stored in the class's own ne1_schd and
    // ne0_schd so that the pointers taken below stay valid.
    e.scratchBlock = prims().F152(e.e1_schd.value());
    setSched(e.ne1_schd, e.scratchBlock);
    e.scratchBlock = prims().F152(e.e0_schd.value());
    setSched(e.ne0_schd, e.scratchBlock);
    enable1 = e.ne1_schd.value(), enable0 = e.ne0_schd.value();
  }
  if constexpr (kInverter<E>) {
    e.scratchBlock = prims().F152(e.d_schd.value());
    setSched(e.new_schd, e.scratchBlock);
    dataSched = e.new_schd.value();
  }
  // The glitch state is converted once and passed on, so the delay computation sees the value
  // currently pending on the output.
  e.scratchValue = prims().FIw(e.glitch_data.value());
  long long delay = 0, glitch = 0;
  // F10Y returns both the delay and the glitch time through its reference arguments, from the data
  // schedule and the two enable schedules.
  prims().F10Y(e.callerProcess, delay, glitch, e.newvalue.value()[0], e.scratchValue, dataSched, enable1, enable0);
  setTime(e.dly, delay);
  setTime(e.glch, glitch);
  // Unlike the buffers, the glitch time passed here is the computed one rather than kMinusOneNs.
  glitchOut(scalarOut(e), e.newvalue.value()[0], glitch, kZMapLast);
  return suspend(e.data_signal, e.data_index, e.data_index, e.resumeState, 2);
}

}  // namespace
}  // namespace vital_procs

using namespace vital_procs;

// VitalBUF
P::FcW::FcW() { buildBuffer(*this); }
// Binds the VitalBUF process to its output, input and delays; it must run before execute.
void P::FcW::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, const char* tpdAQ, const char* resultMap) {
  bindBuffer(*this, process, q, qIndex, qOffset, qDriver, a, aIndex, aOffset, tpdAQ, resultMap);
}
// Each call runs one pass of the process and returns what suspend returns for the wait that
// follows.
int P::FcW::execute() { return executeBuffer(*this); }

// VitalINV
P::Feh::Feh() { buildBuffer(*this); }
void P::Feh::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, const char* tpdAQ, const char* resultMap) {
  bindBuffer(*this, process, q, qIndex, qOffset, qDriver, a, aIndex, aOffset, tpdAQ, resultMap);
}
int P::Feh::execute() { return executeBuffer(*this); }

// VitalIDENT
P::FdD::FdD() {
  // VitalIDENT builds its locals directly instead of through buildBuffer, so it has no new_schd
  // and adds v2, a std_logic_vector with range 0 to 1 ascending.
  nameConstraints = VelkMemPool::getVelkConstraints(1);
  velkRebuildInPlace(v2, "v2", "", &logic().std_logic_vector, 0, 1, Velk::To);
  buildLocals({{newvalue, "newvalue", ux01zType()},
               {glitch_data, "glitch_data", glitchType()},
               {dly, "dly", timeType()},
               {glch, "glch", timeType()}});
}
void P::FdD::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, const char* tpdAQ, const char* resultMap) {
  // bindBuffer applies because VitalIDENT has the same input, delay and map members as the
  // buffers.
  bindBuffer(*this, process, q, qIndex, qOffset, qDriver, a, aIndex, aOffset, tpdAQ, resultMap);
}
int P::FdD::execute() { return executeIdent(*this); }

// VitalBUFIF1, VitalBUFIF0, VitalINVIF1, VitalINVIF0
P::Fds::Fds() { buildEnabled(*this); }
void P::Fds::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset,
                 const char* tpdDataQ, const char* tpdEnableQ, const char* resultMap) {
  bindEnabled(*this, process, q, qIndex, qOffset, qDriver, data, dataIndex, dataOffset, enable, enableIndex,
              enableOffset, tpdDataQ, tpdEnableQ, resultMap);
}
// Which enabled form runs follows from the members the class holds; the member passed here
// supplies only the output function.
int P::Fds::execute() { return executeEnabled(*this, &Prims::FcC); }

P::Fdb::Fdb() { buildEnabled(*this); }
void P::Fdb::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset,
                 const char* tpdDataQ, const char* tpdEnableQ, const char* resultMap) {
  bindEnabled(*this, process, q, qIndex, qOffset, qDriver, data, dataIndex, dataOffset, enable, enableIndex,
              enableOffset, tpdDataQ, tpdEnableQ, resultMap);
}
int P::Fdb::execute() { return executeEnabled(*this, &Prims::Fcs); }

P::FeN::FeN() { buildEnabled(*this); }
void P::FeN::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset,
                 const char* tpdDataQ, const char* tpdEnableQ, const char* resultMap) {
  bindEnabled(*this, process, q, qIndex, qOffset, qDriver, data, dataIndex, dataOffset, enable, enableIndex,
              enableOffset, tpdDataQ, tpdEnableQ, resultMap);
}
int P::FeN::execute() { return executeEnabled(*this, &Prims::Fe6); }

P::Fey::Fey() { buildEnabled(*this); }
void P::Fey::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset,
                 const char* tpdDataQ, const char* tpdEnableQ, const char* resultMap) {
  bindEnabled(*this, process, q, qIndex, qOffset, qDriver, data, dataIndex, dataOffset, enable, enableIndex,
              enableOffset, tpdDataQ, tpdEnableQ, resultMap);
}
int P::Fey::execute() { return executeEnabled(*this, &Prims::FdW); }
