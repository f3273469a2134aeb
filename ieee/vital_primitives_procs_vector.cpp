// The concurrent AND, OR, NAND, NOR, XOR and XNOR gates over one std_logic_vector input Data, with
// one path delay per element. The AND family folds the element schedules left to right; the XOR
// family keeps a buffered and an inverted schedule per element and reduces both arrays at once.
#include "ieee/vital_primitives_procs_impl.h"

using P = Ieee_vital_primitives;

namespace vital_procs {
namespace {

using VectorFunction = char (Prims::*)(const char*, const VelkConstraints*, const char*);

// Selects one of the six gates for the shared template: the member function gives the zero-delay
// output (and the XOR family's timed value), the two flags steer the fold and the inversion.
struct VectorGateForm {
  VectorFunction function;  // the function form: the zero-delay value, and the XOR family's new value
  // Ignored by the XOR family, whose two forms differ only in `inverting`.
  bool orFold;              // AND family: fold with OR from '0' instead of AND from '1'
  // For XOR and XNOR it chooses between the two array schedule operators and the single-element
  // paths in exclusiveOrSchedule.
  bool inverting;           // NAND, NOR: inverted paths and the complement of the fold; XNOR: the XNOR form
};

// True only for gate types that have a `datab_schd` member, so that member alone sorts a type into
// the XOR family; every `if constexpr` below branches on it to pick the one-array or the two-array
// layout.
template <class V>
constexpr bool kExclusiveOr = requires(V v) {
  v.datab_schd;
};

template <class V>
void buildVectorGate(V& v) {
  // A one-element constraint object for the timed path updates; the XOR family takes a second one
  // because it runs two of them per event.
  v.nameConstraints = VelkMemPool::getVelkConstraints(1);
  if constexpr (kExclusiveOr<V>) v.aliasConstraints = VelkMemPool::getVelkConstraints(1);
  const VelkType* sched = schedType();
  buildLocals({{v.lastdata, "lastdata", slvType()}, {v.data_edge, "data_edge", &prims().EdgeArray}});
  if constexpr (kExclusiveOr<V>)
    buildLocals({{v.datab_schd, "datab_schd", &prims().SchedArray}, {v.datai_schd, "datai_schd", &prims().SchedArray}});
  else
    buildLocals({{v.data_schd, "data_schd", &prims().SchedArray}});
  // `allzerodelay` starts true and is only lowered by execute, so a gate stays in the zero-delay
  // branch until a nonzero delay is seen.
  buildLocals({{v.newvalue, "newvalue", ux01Type()},
               {v.glitch_data, "glitch_data", glitchType()},
               {v.new_schd, "new_schd", sched},
               {v.dly, "dly", timeType()},
               {v.glch, "glch", timeType()},
               {v.allzerodelay, "allzerodelay", booleanType(), VelkSA::charToMem(kTrue)}});
}

template <class V>
void bindVectorGate(V& v, Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                    int dataIndex, int dataOffset, const VelkConstraints* dataBounds, const char* tpdDataQ,
                    const VelkConstraints* tpdDataQBounds, const char* resultMap) {
  // A local copy of Data's bounds, read when the arrays below are sized.
  const VelkConstraints d(dataBounds->left, dataBounds->right, dataBounds->direction);
  // The schedule arrays first: a size they cannot take fails before the smaller locals allocate.
  if constexpr (kExclusiveOr<V>) {
    // The XOR schedules are indexed by position (1 to length), not by Data's indices, because the
    // array operators read them from the left; Data(7 downto 0) gives both the bounds (1 to 8).
    const VelkConstraints byPosition(1, d.length(), Velk::To);
    reboundAll({{v.datab_schd, byPosition}, {v.datai_schd, byPosition}, {v.lastdata, d}, {v.data_edge, d}});
  } else {
    // The AND family keeps Data's own bounds, so foldedValue can look up an element's schedule by
    // the same index as the element.
    reboundAll({{v.data_schd, d}, {v.lastdata, d}, {v.data_edge, d}});
  }
  v.callerProcess = process;
  v.q_signal = q, v.q_index = qIndex, v.q_offset = qOffset, v.q_driver = qDriver;
  v.data_signal = data, v.data_index = dataIndex, v.data_offset = dataOffset, v.data_constraints = dataBounds;
  v.tpd_data_q = tpdDataQ, v.tpd_data_q_constraints = tpdDataQBounds;
  v.resultmap = resultMap;
  checkDelayCount(tpdDataQBounds, d.length());
  // With every last value 'U', the first edge computation sees each element as changing from 'U'.
  fillLocal(v.lastdata, kU);
  // Reset on every binding, so a rebound gate checks its delays again instead of staying in the
  // timed branch from an earlier binding.
  v.allzerodelay.reset(VelkSA::charToMem(kTrue));
}

// The XOR family's output schedule. The array forms pair the elements themselves and need two of
// them; one element is its own path (XOR: buffered; XNOR: the complement of the inverted one), and
// no element leaves the schedule as it was, after the index error of the missing element.
template <class V>
void exclusiveOrSchedule(V& v, bool xnor, int length) {
  // Two or more elements take the array operator, which carries the buffered and inverted folds
  // together.
  if (length >= 2) {
    v.scratchBlock = xnor ? prims().F1fN(v.datab_schd.value(), v.datab_schd.constraints(), v.datai_schd.value(),
                                         v.datai_schd.constraints())
                          : prims().F1eF(v.datab_schd.value(), v.datab_schd.constraints(), v.datai_schd.value(),
                                         v.datai_schd.constraints());
    setSched(v.new_schd, v.scratchBlock);
  } else if (length == 1) {
    if (xnor) {
      // One element under XNOR: the complement of the inverted path's schedule.
      v.scratchBlock = prims().F152(v.datai_schd.value());
      setSched(v.new_schd, v.scratchBlock);
    } else {
      // One element under XOR: the buffered path's schedule, used as it is.
      setSched(v.new_schd, v.datab_schd.value());
    }
  } else {
    indexOk(*v.datab_schd.constraints(), 1);
  }
}

// The AND family's new value and schedule: the fold from the leftmost element's schedule (which thus
// enters twice), then the complement for NAND and NOR.
template <class V>
void foldedValue(V& v, const VectorGateForm& form, const VelkConstraints& data) {
  // The value is built in place in `newvalue`, its one element.
  char& newValue = v.newvalue.value()[0];
  // The fold's starting value: '0' for the OR fold, '1' for the AND fold, so the first element
  // decides the running value.
  newValue = form.orFold ? k0 : k1;
  const VelkConstraints& schdBounds = *v.data_schd.constraints();
  // An empty Data (only after a rebinding in the timed loop) has no leftmost schedule: reported, not read.
  if (indexOk(schdBounds, data.left)) setSched(v.new_schd, v.data_schd.value());
  // k counts positions from Data's left end; each element is read by its position in the signal,
  // and its schedule by the index it has in the schedule's bounds.
  for (int k = 0; k < data.length(); ++k) {
    const int i = indexAt(data, k);
    const char element = inputAt(v.data_signal, v.data_offset + data.positionOf(i));
    v.scratchValue = static_cast<char>(form.orFold ? logic().F1g(newValue, element) : logic().F10(newValue, element));
    newValue = v.scratchValue;
    // An index the schedule array lacks is reported by indexOk and its schedule is skipped, while
    // its value still enters the fold.
    const char* schd = indexOk(schdBounds, i) ? elementOf(v.data_schd, schdBounds.positionOf(i), kSched) : nullptr;
    if (!schd) continue;
    v.scratchBlock = form.orFold ? prims().F16j(v.new_schd.value(), schd) : prims().F15w(v.new_schd.value(), schd);
    setSched(v.new_schd, v.scratchBlock);
  }
  // NAND and NOR complement the folded value and swap the schedule's 0 and 1 fields, after the
  // whole fold, not per element.
  if (form.inverting) {
    v.scratchValue = static_cast<char>(logic().F1M(newValue));
    newValue = v.scratchValue;
    v.scratchBlock = prims().F152(v.new_schd.value());
    setSched(v.new_schd, v.scratchBlock);
  }
}

template <class V>
int executeVectorGate(V& v, const VectorGateForm& form) {
  const VelkConstraints& data = *v.data_constraints;
  const int length = data.length();
  const int tpdCount = delayCount(v.tpd_data_q_constraints, length);
  const char* dataBytes = v.data_signal->value() + v.data_offset;
  const int last = lastIndex(v.data_index, length);
  Velk__s7* caller = v.callerProcess;

  // Neither resume state: the first call, which checks the delays and sets up the path schedules
  // once.
  if (v.resumeState != 1 && v.resumeState != 2) {
    // Any delay that is not zero ends zero-delay mode; nothing here sets the flag back to true.
    if (!allZero01(data, v.tpd_data_q, tpdCount)) v.allzerodelay.value()[0] = kFalse;
    if (v.allzerodelay.value()[0] == kFalse) {
      if constexpr (kExclusiveOr<V>) {
        // The XOR family seeds both arrays: the buffered paths, then the inverted ones.
        initialPathOverArray(false, caller, data, v.data_signal, v.data_offset, v.datab_schd, data, v.tpd_data_q,
                             tpdCount);
        initialPathOverArray(true, caller, data, v.data_signal, v.data_offset, v.datai_schd, data, v.tpd_data_q,
                             tpdCount);
      } else {
        initialPathOverArray(form.inverting, caller, data, v.data_signal, v.data_offset, v.data_schd,
                             *v.data_schd.constraints(), v.tpd_data_q, tpdCount);
      }
    }
  }
  // The zero-delay branch: re-entered from a state-1 suspension, or taken on the first call while
  // every delay is zero; a state-2 resume never comes here.
  if (v.resumeState == 1 || (v.resumeState != 2 && v.allzerodelay.value()[0] != kFalse)) {
    // Calls the form's member function on the whole Data vector with the caller's result map and
    // drives the output at once.
    v.scratchValue = (prims().*form.function)(dataBytes, &data, v.resultmap);
    driveNow(v.q_driver, v.q_index, &v.scratchValue, 1);
    // The final argument records which branch the next execute resumes in.
    return suspend(v.data_signal, v.data_index, last, v.resumeState, 1);
  }

  // Derives each element's edge from `lastdata` and the current value, then stores the current
  // value; the path updates below read these edges, so this call must come first.
  prims().FHf(caller, v.data_signal, v.data_index, v.data_offset, &data, v.lastdata.value(), v.lastdata.constraints(),
              v.data_edge.value(), v.data_edge.constraints());
  if constexpr (kExclusiveOr<V>) {
    for (bool inverted : {false, true}) {
      // Both constraint objects are set to Data's bounds again before each of the two passes, so
      // the inverted pass starts from the same bounds as the buffered one.
      v.nameConstraints->setConstraints(data.left, data.right, data.direction);
      v.aliasConstraints->setConstraints(data.left, data.right, data.direction);
      pathOverArray(inverted, caller, data, inverted ? v.datai_schd : v.datab_schd, v.nameConstraints, v.data_edge,
                    v.tpd_data_q, tpdCount, v.aliasConstraints);
    }
    // The timed XOR value uses the default result map, not the caller's `resultmap`.
    v.scratchValue = (prims().*form.function)(dataBytes, &data, timing().vitaldefaultresultmap.value());
    v.newvalue.value()[0] = v.scratchValue;
    // `inverting` tells XNOR apart from XOR here.
    exclusiveOrSchedule(v, form.inverting, length);
  } else {
    pathOverArray(form.inverting, caller, data, v.data_schd, v.data_schd.constraints(), v.data_edge, v.tpd_data_q,
                  tpdCount, v.nameConstraints);
    foldedValue(v, form, data);
  }
  // Both families end here with the value in `newvalue` and its schedule in `new_schd`.
  schedOut(scalarOut(v), v.newvalue.value()[0], v.new_schd, v.scratchValue);
  return suspend(v.data_signal, v.data_index, last, v.resumeState, 2);
}

// The six forms; each pairs a zero-delay member function with the two flags that set its fold or
// inversion.
const VectorGateForm kAnd{&Prims::FQ, false, false};
const VectorGateForm kOr{&Prims::FY, true, false};
const VectorGateForm kNand{&Prims::F1e, false, true};
const VectorGateForm kNor{&Prims::F1n, true, true};
// XOR and XNOR leave `orFold` false because their path never reads it.
const VectorGateForm kXor{&Prims::F16, false, false};
const VectorGateForm kXnor{&Prims::F1w, false, true};

}  // namespace
}  // namespace vital_procs

using namespace vital_procs;

// VitalAND, VitalOR, VitalNAND, VitalNOR, VitalXOR and VitalXNOR over a vector
P::F1J::F1J() { buildVectorGate(*this); }
// Binds the gate to its process, output driver, Data signal and delays; it must run before
// execute, which reads each of these fields.
void P::F1J::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, const VelkConstraints* dataBounds, const char* tpdDataQ,
                 const VelkConstraints* tpdDataQBounds, const char* resultMap) {
  bindVectorGate(*this, process, q, qIndex, qOffset, qDriver, data, dataIndex, dataOffset, dataBounds, tpdDataQ,
                 tpdDataQBounds, resultMap);
}
int P::F1J::execute() { return executeVectorGate(*this, kAnd); }

P::F1V::F1V() { buildVectorGate(*this); }
void P::F1V::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, const VelkConstraints* dataBounds, const char* tpdDataQ,
                 const VelkConstraints* tpdDataQBounds, const char* resultMap) {
  bindVectorGate(*this, process, q, qIndex, qOffset, qDriver, data, dataIndex, dataOffset, dataBounds, tpdDataQ,
                 tpdDataQBounds, resultMap);
}
int P::F1V::execute() { return executeVectorGate(*this, kOr); }

P::F2h::F2h() { buildVectorGate(*this); }
void P::F2h::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, const VelkConstraints* dataBounds, const char* tpdDataQ,
                 const VelkConstraints* tpdDataQBounds, const char* resultMap) {
  bindVectorGate(*this, process, q, qIndex, qOffset, qDriver, data, dataIndex, dataOffset, dataBounds, tpdDataQ,
                 tpdDataQBounds, resultMap);
}
int P::F2h::execute() { return executeVectorGate(*this, kNand); }

P::F2u::F2u() { buildVectorGate(*this); }
void P::F2u::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, const VelkConstraints* dataBounds, const char* tpdDataQ,
                 const VelkConstraints* tpdDataQBounds, const char* resultMap) {
  bindVectorGate(*this, process, q, qIndex, qOffset, qDriver, data, dataIndex, dataOffset, dataBounds, tpdDataQ,
                 tpdDataQBounds, resultMap);
}
int P::F2u::execute() { return executeVectorGate(*this, kNor); }

P::F26::F26() { buildVectorGate(*this); }
void P::F26::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, const VelkConstraints* dataBounds, const char* tpdDataQ,
                 const VelkConstraints* tpdDataQBounds, const char* resultMap) {
  bindVectorGate(*this, process, q, qIndex, qOffset, qDriver, data, dataIndex, dataOffset, dataBounds, tpdDataQ,
                 tpdDataQBounds, resultMap);
}
int P::F26::execute() { return executeVectorGate(*this, kXor); }

P::F2F::F2F() { buildVectorGate(*this); }
void P::F2F::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, const VelkConstraints* dataBounds, const char* tpdDataQ,
                 const VelkConstraints* tpdDataQBounds, const char* resultMap) {
  bindVectorGate(*this, process, q, qIndex, qOffset, qDriver, data, dataIndex, dataOffset, dataBounds, tpdDataQ,
                 tpdDataQBounds, resultMap);
}
int P::F2F::execute() { return executeVectorGate(*this, kXnor); }
