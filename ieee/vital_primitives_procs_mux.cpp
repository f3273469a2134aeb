// The concurrent multiplexers: VitalMUX2 on scalars, and one body for VitalMUX4, VitalMUX8 and the
// generic VitalMUX over a data vector and a select vector. The select has a buffered and an inverted
// schedule; the schedule form of the multiplexer combines them with the data schedules.
#include "ieee/vital_primitives_procs_impl.h"

using P = Ieee_vital_primitives;

namespace vital_procs {
namespace {

// ---- VitalMUX2 ----

void buildMux2(P::Fg9& m) {
  const VelkType* sched = schedType();
  const VelkType* edge = &prims().EdgeType;
  m.nameConstraints = VelkMemPool::getVelkConstraints(1);
  buildLocals({{m.newvalue, "newvalue", ux01Type()},
               {m.glitch_data, "glitch_data", glitchType()},
               {m.new_schd, "new_schd", sched},
               {m.dly, "dly", timeType()},
               {m.glch, "glch", timeType()},
               {m.d1_schd, "d1_schd", sched},
               {m.d0_schd, "d0_schd", sched},
               {m.dsel_bschd, "dsel_bschd", sched},
               {m.dsel_ischd, "dsel_ischd", sched},
               {m.d1_edge, "d1_edge", edge},
               {m.d0_edge, "d0_edge", edge},
               {m.dsel_edge, "dsel_edge", edge}});
}

// Runs one activation of the process. resumeState picks the path: 1 resumes the zero-delay path
// and 2 the timed path. Any other value is the first activation, which chooses the path from the
// delays and, for the timed path, primes the schedules. Each path suspends with its own state, so
// later activations do not test the delays again.
int executeMux2(P::Fg9& m) {
  Prims& p = prims();
  Velk__s7* caller = m.callerProcess;
  // These lambdas read their input through inputAt each time they are called, so each read gives
  // the signal's value at that moment.
  auto d1 = [&m] { return inputAt(m.d1_signal, m.d1_offset); };
  auto d0 = [&m] { return inputAt(m.d0_signal, m.d0_offset); };
  auto dsel = [&m] { return inputAt(m.dsel_signal, m.dsel_offset); };
  if (m.resumeState != 1 && m.resumeState != 2) {
    // scratchValue holds a flag here (both data delays zero), and scratchValue2 holds the all-zero
    // flag over all three delays. For example, zero tpd_d1_q and tpd_d0_q with a nonzero
    // tpd_dsel_q give false, which selects the timed path.
    m.scratchValue = zero01(m.tpd_d1_q) && zero01(m.tpd_d0_q);
    m.scratchValue2 = m.scratchValue && zero01(m.tpd_dsel_q);
    if (!m.scratchValue2) {
      // Each schedule is primed from its input's initial edge and its delay. dsel feeds both
      // select schedules: the buffered one through FK3 and the inverted one through FNM.
      p.FK3(caller, m.d1_schd.value(), initialEdge(d1()), m.tpd_d1_q);
      p.FK3(caller, m.d0_schd.value(), initialEdge(d0()), m.tpd_d0_q);
      p.FK3(caller, m.dsel_bschd.value(), initialEdge(dsel()), m.tpd_dsel_q);
      p.FNM(caller, m.dsel_ischd.value(), initialEdge(dsel()), m.tpd_dsel_q);
    }
  }
  // The zero-delay path is taken on resumption in state 1, or on the first activation when
  // scratchValue2 is true.
  if (m.resumeState == 1 || (m.resumeState != 2 && m.scratchValue2)) {
    // The value uses the caller's result map and goes to the driver at once, with no schedule
    // involved.
    m.scratchValue = p.Ffa(d1(), d0(), dsel(), m.resultmap);
    driveNow(m.q_driver, m.q_index, &m.scratchValue, 1);
    // The process returns with resumeState 1, so the next activation comes straight back to this
    // path.
    return suspend(m.d1_signal, m.d1_index, m.d1_index, m.resumeState, 1);
  }
  // On the timed path, each input's present value refreshes its schedule with its delay. dsel is
  // read once for the buffered schedule and once more for the inverted one.
  m.scratchValue = p.FGU(m.d1_signal, m.d1_index, m.d1_offset);
  p.FK3(caller, m.d1_schd.value(), m.scratchValue, m.tpd_d1_q);
  m.scratchValue = p.FGU(m.d0_signal, m.d0_index, m.d0_offset);
  p.FK3(caller, m.d0_schd.value(), m.scratchValue, m.tpd_d0_q);
  m.scratchValue = p.FGU(m.dsel_signal, m.dsel_index, m.dsel_offset);
  p.FK3(caller, m.dsel_bschd.value(), m.scratchValue, m.tpd_dsel_q);
  m.scratchValue = p.FGU(m.dsel_signal, m.dsel_index, m.dsel_offset);
  p.FNM(caller, m.dsel_ischd.value(), m.scratchValue, m.tpd_dsel_q);
  // The timed value is evaluated with the package's default result map; m.resultmap is used only
  // on the zero-delay path.
  m.scratchValue = p.Ffa(d1(), d0(), dsel(), timing().vitaldefaultresultmap.value());
  m.newvalue.value()[0] = m.scratchValue;
  // F1h0 combines both data schedules with both select schedules into one transient block.
  // setSched copies that block into new_schd before schedOut drives q from newvalue and that
  // schedule.
  m.scratchBlock = p.F1h0(m.d1_schd.value(), m.d0_schd.value(), m.dsel_bschd.value(), m.dsel_ischd.value());
  setSched(m.new_schd, m.scratchBlock);
  schedOut(scalarOut(m), m.newvalue.value()[0], m.new_schd, m.scratchValue);
  // State 2 keeps every later activation on the timed path.
  return suspend(m.d1_signal, m.d1_index, m.d1_index, m.resumeState, 2);
}

// ---- VitalMUX4, VitalMUX8, VitalMUX ----

// What differs between the three vector forms: the value of the timed loop and the schedule form.
struct MuxForm {
  // Evaluates the output from the data and select bytes. Only the generic form reads the bounds
  // pointers; the fixed forms ignore them.
  char (*value)(const char* data, const VelkConstraints* dataB, const char* dsel, const VelkConstraints* dselB,
                const char* map);
  // Combines the data schedule with the buffered and inverted select schedules into a transient
  // block for setSched.
  char* (*schedule)(const Velk__s4& data, const Velk__s4& dselB, const Velk__s4& dselI);
};

// The fixed widths need no bounds, so kMux4 and kMux8 discard them and call their own evaluation
// and schedule routines.
const MuxForm kMux4{[](const char* d, const VelkConstraints*, const char* s, const VelkConstraints*, const char* m) {
                      return prims().Ffn(d, s, m);
                    },
                    [](const Velk__s4& d, const Velk__s4& b, const Velk__s4& i) {
                      return prims().F1hr(d.value(), b.value(), i.value());
                    }};
const MuxForm kMux8{[](const char* d, const VelkConstraints*, const char* s, const VelkConstraints*, const char* m) {
                      return prims().FfA(d, s, m);
                    },
                    [](const Velk__s4& d, const Velk__s4& b, const Velk__s4& i) {
                      return prims().F1in(d.value(), b.value(), i.value());
                    }};
const MuxForm kMux{[](const char* d, const VelkConstraints* db, const char* s, const VelkConstraints* sb,
                      const char* m) { return prims().FeY(d, db, s, sb, m); },
                   [](const Velk__s4& d, const Velk__s4& b, const Velk__s4& i) {
                     // The generic form passes each schedule's own bounds with its values, because
                     // its widths are only known after set().
                     return prims().F1mI(d.value(), d.constraints(), b.value(), b.constraints(), i.value(),
                                         i.constraints());
                   }};

// True only for a type with a data_constraints member, which among the forms here is the generic
// VitalMUX. The fixed forms fall through to the if constexpr branches below.
template <class M>
constexpr bool kGeneric = requires(M m) {
  m.data_constraints;
};

// The bounds of data and dsel: the fixed subtypes of VITAL_Timing, or the actuals'.
template <class M>
const VelkConstraints& dataBounds(const M& m) {
  // MUX4 (Fgq) has four data bits and MUX8 has eight, taken from the first bounds record of
  // VITAL_Timing's 4-bit and 8-bit vector subtypes. Any other non-generic type takes the 8-bit
  // branch.
  if constexpr (kGeneric<M>)
    return *m.data_constraints;
  else if constexpr (std::is_same_v<M, P::Fgq>)
    return *timing().std_logic_vector4.constraints(1);
  else
    return *timing().std_logic_vector8.constraints(1);
}
template <class M>
const VelkConstraints& dselBounds(const M& m) {
  // Select widths follow the data widths: 2 bits for 4 inputs and 3 bits for 8 inputs.
  if constexpr (kGeneric<M>)
    return *m.dsel_constraints;
  else if constexpr (std::is_same_v<M, P::Fgq>)
    return *timing().std_logic_vector2.constraints(1);
  else
    return *timing().std_logic_vector3.constraints(1);
}

// Locals in member order; the fixed forms have their widths, the generic one gets its bounds in set().
template <class M>
void buildMux(M& m, const VelkType* dataSched, const VelkType* dataEdge, const VelkType* dselEdge,
              const VelkType* dselSched, const VelkConstraints* dataB, const VelkConstraints* dselB) {
  m.nameConstraints = VelkMemPool::getVelkConstraints(1);
  // lastdata and lastdsel get the fixed bounds passed in, or null for the generic form, whose
  // arrays are sized in bindMux. allzerodelay starts true and is cleared only when a nonzero delay
  // is seen.
  buildLocals({{m.lastdata, "lastdata", slvType(), nullptr, dataB},
               {m.lastdsel, "lastdsel", slvType(), nullptr, dselB},
               {m.newvalue, "newvalue", ux01Type()},
               {m.glitch_data, "glitch_data", glitchType()},
               {m.new_schd, "new_schd", schedType()},
               {m.dly, "dly", timeType()},
               {m.glch, "glch", timeType()},
               {m.data_schd, "data_schd", dataSched},
               {m.data_edge, "data_edge", dataEdge},
               {m.dsel_edge, "dsel_edge", dselEdge},
               {m.dsel_bschd, "dsel_bschd", dselSched},
               {m.dsel_ischd, "dsel_ischd", dselSched},
               {m.allzerodelay, "allzerodelay", booleanType(), VelkSA::charToMem(kTrue)}});
}

// One vector input as set() receives it: the signal, its index for the wait and its byte offset
// into the signal's value.
struct VectorIn {
  Velk__s1* signal;
  int index, offset;
  const VelkConstraints* bounds;  // the generic form's actual bounds; null for the fixed forms
};

// Binds a vector multiplexer to its actuals and resets its per-run locals. It must run before the
// first execute, because executeMux reads every field set here.
template <class M>
void bindMux(M& m, Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, VectorIn data,
             VectorIn dsel, const char* tpdDataQ, const VelkConstraints* tpdDataQBounds, const char* tpdDselQ,
             const VelkConstraints* tpdDselQBounds, const char* resultMap) {
  if constexpr (kGeneric<M>) {
    // Local copies of the actual bounds, so the locals are resized to the caller's left, right and
    // direction.
    const VelkConstraints d(data.bounds->left, data.bounds->right, data.bounds->direction);
    const VelkConstraints s(dsel.bounds->left, dsel.bounds->right, dsel.bounds->direction);
    // The schedule arrays first: a size they cannot take fails before the smaller locals allocate.
    reboundAll({{m.data_schd, d},
                {m.dsel_bschd, s},
                {m.dsel_ischd, s},
                {m.lastdata, d},
                {m.data_edge, d},
                {m.lastdsel, s},
                {m.dsel_edge, s}});
    // The pointers are kept after the resize so that dataBounds and dselBounds return the actual
    // bounds in executeMux.
    m.data_constraints = data.bounds;
    m.dsel_constraints = dsel.bounds;
  }
  m.callerProcess = process;
  m.q_signal = q, m.q_index = qIndex, m.q_offset = qOffset, m.q_driver = qDriver;
  m.data_signal = data.signal, m.data_index = data.index, m.data_offset = data.offset;
  m.dsel_signal = dsel.signal, m.dsel_index = dsel.index, m.dsel_offset = dsel.offset;
  m.tpd_data_q = tpdDataQ, m.tpd_data_q_constraints = tpdDataQBounds;
  m.tpd_dsel_q = tpdDselQ, m.tpd_dsel_q_constraints = tpdDselQBounds;
  m.resultmap = resultMap;
  // Checks each delay array against the width it applies to. For example, MUX4 checks tpd_data_q
  // against 4 elements and tpd_dsel_q against 2.
  checkDelayCount(tpdDataQBounds, dataBounds(m).length());
  checkDelayCount(tpdDselQBounds, dselBounds(m).length());
  // Both last-value arrays start all 'U'. allzerodelay is set true again because the first
  // activation can only clear it.
  fillLocal(m.lastdata, kU);
  fillLocal(m.lastdsel, kU);
  m.allzerodelay.reset(VelkSA::charToMem(kTrue));
}

// The same state machine as executeMux2, applied to vectors: the first activation chooses and
// primes, state 1 is zero delay and state 2 is timed. Bounds come from dataBounds and dselBounds,
// so the fixed forms store none.
template <class M>
int executeMux(M& m, const MuxForm& form) {
  const VelkConstraints& data = dataBounds(m);
  const VelkConstraints& dsel = dselBounds(m);
  // The number of delays in each tpd array, derived from its bounds and the width it covers.
  const int dataDelays = delayCount(m.tpd_data_q_constraints, data.length());
  const int dselDelays = delayCount(m.tpd_dsel_q_constraints, dsel.length());
  const char* dataBytes = m.data_signal->value() + m.data_offset;
  const char* dselBytes = m.dsel_signal->value() + m.dsel_offset;
  // The wait covers the data signal from data_index to last, which lastIndex derives from the data
  // width.
  const int last = lastIndex(m.data_index, data.length());
  Velk__s7* caller = m.callerProcess;

  if (m.resumeState != 1 && m.resumeState != 2) {
    // The select delays first, then the data delays.
    if (!allZero01(dsel, m.tpd_dsel_q, dselDelays) || !allZero01(data, m.tpd_data_q, dataDelays))
      m.allzerodelay.value()[0] = kFalse;
    // The || skips the data check as soon as a select delay is nonzero. Either kind of nonzero
    // delay clears allzerodelay, and only then are the three schedules primed.
    if (m.allzerodelay.value()[0] == kFalse) {
      // The first argument is true only for the inverted select schedule; data and the buffered
      // select pass false.
      initialPathOverArray(false, caller, data, m.data_signal, m.data_offset, m.data_schd, *m.data_schd.constraints(),
                           m.tpd_data_q, dataDelays);
      initialPathOverArray(false, caller, dsel, m.dsel_signal, m.dsel_offset, m.dsel_bschd, *m.dsel_bschd.constraints(),
                           m.tpd_dsel_q, dselDelays);
      initialPathOverArray(true, caller, dsel, m.dsel_signal, m.dsel_offset, m.dsel_ischd, *m.dsel_ischd.constraints(),
                           m.tpd_dsel_q, dselDelays);
    }
  }
  // On the zero-delay path the value always comes from the generic FeY with explicit bounds and
  // the caller's result map, whatever the form.
  if (m.resumeState == 1 || (m.resumeState != 2 && m.allzerodelay.value()[0] != kFalse)) {
    m.scratchValue = prims().FeY(dataBytes, &data, dselBytes, &dsel, m.resultmap);
    driveNow(m.q_driver, m.q_index, &m.scratchValue, 1);
    return suspend(m.data_signal, m.data_index, last, m.resumeState, 1);
  }

  // FHf receives data with lastdata and data_edge, and pathOverArray then reads data_edge with the
  // data delays to update data_schd. dsel follows the same steps, with its one edge array feeding
  // both select schedules.
  prims().FHf(caller, m.data_signal, m.data_index, m.data_offset, &data, m.lastdata.value(), m.lastdata.constraints(),
              m.data_edge.value(), m.data_edge.constraints());
  pathOverArray(false, caller, data, m.data_schd, m.data_schd.constraints(), m.data_edge, m.tpd_data_q, dataDelays,
                m.nameConstraints);
  prims().FHf(caller, m.dsel_signal, m.dsel_index, m.dsel_offset, &dsel, m.lastdsel.value(), m.lastdsel.constraints(),
              m.dsel_edge.value(), m.dsel_edge.constraints());
  pathOverArray(false, caller, dsel, m.dsel_bschd, m.dsel_bschd.constraints(), m.dsel_edge, m.tpd_dsel_q, dselDelays,
                m.nameConstraints);
  pathOverArray(true, caller, dsel, m.dsel_ischd, m.dsel_ischd.constraints(), m.dsel_edge, m.tpd_dsel_q, dselDelays,
                m.nameConstraints);
  // form.value selects the fixed or generic evaluation and is given the default result map.
  m.scratchValue = form.value(dataBytes, &data, dselBytes, &dsel, timing().vitaldefaultresultmap.value());
  m.newvalue.value()[0] = m.scratchValue;
  // form.schedule combines the three schedules; setSched and schedOut then drive q as in
  // executeMux2.
  m.scratchBlock = form.schedule(m.data_schd, m.dsel_bschd, m.dsel_ischd);
  setSched(m.new_schd, m.scratchBlock);
  schedOut(scalarOut(m), m.newvalue.value()[0], m.new_schd, m.scratchValue);
  return suspend(m.data_signal, m.data_index, last, m.resumeState, 2);
}

}  // namespace
}  // namespace vital_procs

using namespace vital_procs;

// VitalMUX2
P::Fg9::Fg9() { buildMux2(*this); }
// Stores the actuals only. Fg9 has no bounds to size, so this must simply precede execute().
void P::Fg9::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* d1, int d1Index,
                 int d1Offset, Velk__s1* d0, int d0Index, int d0Offset, Velk__s1* dsel, int dselIndex, int dselOffset,
                 const char* tpdD1Q, const char* tpdD0Q, const char* tpdDselQ, const char* resultMap) {
  callerProcess = process;
  q_signal = q, q_index = qIndex, q_offset = qOffset, q_driver = qDriver;
  d1_signal = d1, d1_index = d1Index, d1_offset = d1Offset;
  d0_signal = d0, d0_index = d0Index, d0_offset = d0Offset;
  dsel_signal = dsel, dsel_index = dselIndex, dsel_offset = dselOffset;
  tpd_d1_q = tpdD1Q, tpd_d0_q = tpdD0Q, tpd_dsel_q = tpdDselQ, resultmap = resultMap;
}
int P::Fg9::execute() { return executeMux2(*this); }

// VitalMUX4
P::Fgq::Fgq() {
  Prims& p = prims();
  // MUX4 locals: 4-bit data schedule and edge arrays, 2-bit select arrays, lastdata as 3 downto 0
  // and lastdsel as 1 downto 0.
  buildMux(*this, &p.SchedArray4, &p.EdgeArray4, &p.EdgeArray2, &p.SchedArray2, MKConstr(3, 0, Velk::Downto),
           MKConstr(1, 0, Velk::Downto));
}
void P::Fgq::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, Velk__s1* dsel, int dselIndex, int dselOffset, const char* tpdDataQ,
                 const VelkConstraints* tpdDataQBounds, const char* tpdDselQ, const VelkConstraints* tpdDselQBounds,
                 const char* resultMap) {
  // Null bounds in VectorIn, because the fixed forms take their widths from dataBounds and
  // dselBounds.
  bindMux(*this, process, q, qIndex, qOffset, qDriver, {data, dataIndex, dataOffset, nullptr},
          {dsel, dselIndex, dselOffset, nullptr}, tpdDataQ, tpdDataQBounds, tpdDselQ, tpdDselQBounds, resultMap);
}
int P::Fgq::execute() { return executeMux(*this, kMux4); }

// VitalMUX8
P::FgF::FgF() {
  Prims& p = prims();
  // MUX8 locals: 8-bit data arrays, 3-bit select arrays, lastdata as 7 downto 0 and lastdsel as 2
  // downto 0.
  buildMux(*this, &p.SchedArray8, &p.EdgeArray8, &p.EdgeArray3, &p.SchedArray3, MKConstr(7, 0, Velk::Downto),
           MKConstr(2, 0, Velk::Downto));
}
void P::FgF::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, Velk__s1* dsel, int dselIndex, int dselOffset, const char* tpdDataQ,
                 const VelkConstraints* tpdDataQBounds, const char* tpdDselQ, const VelkConstraints* tpdDselQBounds,
                 const char* resultMap) {
  bindMux(*this, process, q, qIndex, qOffset, qDriver, {data, dataIndex, dataOffset, nullptr},
          {dsel, dselIndex, dselOffset, nullptr}, tpdDataQ, tpdDataQBounds, tpdDselQ, tpdDselQBounds, resultMap);
}
int P::FgF::execute() { return executeMux(*this, kMux8); }

// VitalMUX
P::FfQ::FfQ() {
  Prims& p = prims();
  // Unconstrained array types and null bounds; bindMux sizes every vector local from the actuals
  // passed to set().
  buildMux(*this, &p.SchedArray, &p.EdgeArray, &p.EdgeArray, &p.SchedArray, nullptr, nullptr);
}
void P::FfQ::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, const VelkConstraints* dataBounds, Velk__s1* dsel, int dselIndex,
                 int dselOffset, const VelkConstraints* dselBounds, const char* tpdDataQ,
                 const VelkConstraints* tpdDataQBounds, const char* tpdDselQ, const VelkConstraints* tpdDselQBounds,
                 const char* resultMap) {
  // The actual bounds travel in VectorIn, and bindMux keeps the pointers, so they must stay valid
  // while the instance runs.
  bindMux(*this, process, q, qIndex, qOffset, qDriver, {data, dataIndex, dataOffset, dataBounds},
          {dsel, dselIndex, dselOffset, dselBounds}, tpdDataQ, tpdDataQBounds, tpdDselQ, tpdDselQBounds, resultMap);
}
int P::FfQ::execute() { return executeMux(*this, kMux); }
