// The concurrent decoders: VitalDECODER2 on a scalar data input, and one body for VitalDECODER4,
// VitalDECODER8 and the generic VitalDECODER over a data vector. The output is a vector: its value,
// schedules, delays and glitch records are arrays, assigned in one call for the whole vector.
#include <algorithm>
#include <climits>
#include <type_traits>

#include "ieee/vital_primitives_procs_impl.h"
#include "velk/velkgen.h"

using P = Ieee_vital_primitives;

namespace vital_procs {
namespace {

// Passed with name bounds 1 to 1, matching its single character.
const char kQ[] = "q";

// Bytes of n schedule records, held in INTEGER range.
int schedBytes(long long n) { return static_cast<int>(std::clamp<long long>(n * kSched, 0, INT_MAX)); }

// The timed loop's tail for the vector output: CurValue of every glitch record, GetSchedDelay of
// every element, then VitalGlitchOnEvent over q. Only the first `count` elements (those the decoder
// computed in this pass) are handed on when q is longer than the decoded value.
template <class D>
void vectorOut(D& d, const VelkConstraints& q, int count) {
  // `part` covers the first `count` elements of q. When count reaches q's length, each array keeps
  // its own bounds. Example: q length 8 and count 4 hand on only elements 0..3 by position.
  const VelkConstraints part = leftPart(q, count);
  const bool whole = count >= q.length();
  // One choice of bounds is applied to every array passed below, so they all describe the same
  // number of elements.
  auto bounds = [&](const Velk__s4& local) { return whole ? local.constraints() : &part; };
  // FIU receives nameConstraints along with the glitch records; the result goes into scratchBlock,
  // which FYX reads with nameConstraints as its bounds when the whole vector is used.
  d.scratchBlock = prims().FIU(d.nameConstraints, d.glitch_data.value(), d.glitch_data.constraints());
  prims().FYX(d.callerProcess, d.dly.value(), bounds(d.dly), d.glch.value(), bounds(d.glch), d.newvalue.value(),
              bounds(d.newvalue), d.scratchBlock, whole ? d.nameConstraints : &part, d.new_schd.value(),
              bounds(d.new_schd));
  // Reset to 1 to 1 here because Fwv reads nameConstraints as the bounds of kQ, not of the scratch
  // block.
  d.nameConstraints->setConstraints(1, 1, Velk::To);
  prims().Fwv(d.callerProcess, d.q_signal, d.q_index, d.q_offset, whole ? &q : &part, d.q_driver, kQ, d.nameConstraints,
              d.glitch_data.value(), bounds(d.glitch_data), d.newvalue.value(), bounds(d.newvalue), d.dly.value(),
              bounds(d.dly), Prims::xonly, d.glch.value(), bounds(d.glch), 1);
}

// ---- VitalDECODER2 ----

void buildDecoder2(P::FhR& d) {
  Prims& p = prims();
  // One constraints object per decoder, reused as an output-bounds argument by the calls in
  // executeDecoder2 and vectorOut.
  d.nameConstraints = VelkMemPool::getVelkConstraints(1);
  // enable_schd starts from defschedtype. The other locals take no initial value, so buildLocals
  // gives them a null default.
  buildLocals({{d.newvalue, "newvalue", &timing().std_logic_vector2},
               {d.glitch_data, "glitch_data", &p.GlitchArray2},
               {d.new_schd, "new_schd", &p.SchedArray2},
               {d.dly, "dly", &p.TimeArray2},
               {d.glch, "glch", &p.TimeArray2},
               {d.enable_schd, "enable_schd", schedType(), p.defschedtype.value()},
               {d.data_bschd, "data_bschd", schedType()},
               {d.data_ischd, "data_ischd", schedType()}});
}

// resumeState 1 resumes the zero-delay wait and 2 resumes the timed wait. Any other value is the
// first run, which picks the loop and, for the timed loop, seeds the schedules from the inputs'
// initial edges.
int executeDecoder2(P::FhR& d) {
  Prims& p = prims();
  Velk__s7* caller = d.callerProcess;
  auto data = [&d] { return inputAt(d.data_signal, d.data_offset); };
  auto enable = [&d] { return inputAt(d.enable_signal, d.enable_offset); };
  if (d.resumeState != 1 && d.resumeState != 2) {
    // scratchValue holds the all-zero-delay flag only until the branch below. It is overwritten at
    // the FGU calls, and later runs are steered by resumeState alone.
    d.scratchValue = zero01(d.tpd_enable_q) && zero01(d.tpd_data_q);
    if (!d.scratchValue) {
      p.FK3(caller, d.data_bschd.value(), initialEdge(data()), d.tpd_data_q);
      p.FNM(caller, d.data_ischd.value(), initialEdge(data()), d.tpd_data_q);
      p.FK3(caller, d.enable_schd.value(), initialEdge(enable()), d.tpd_enable_q);
    }
  }
  // Taken on a zero-delay resume, or on a first run whose delays are all zero.
  if (d.resumeState == 1 || (d.resumeState != 2 && d.scratchValue)) {
    d.scratchBlock = p.Fh0(data(), enable(), d.resultmap);
    // The two decoded bytes are driven at once with no scheduling; the process then waits on data
    // with state 1.
    driveNow(d.q_driver, d.q_index, d.scratchBlock, 2);
    return suspend(d.data_signal, d.data_index, d.data_index, d.resumeState, 1);
  }
  // Each input's current value goes through FGU into scratchValue before its schedule is updated.
  // Data updates both data_bschd (FK3) and data_ischd (FNM).
  d.scratchValue = p.FGU(d.data_signal, d.data_index, d.data_offset);
  p.FK3(caller, d.data_bschd.value(), d.scratchValue, d.tpd_data_q);
  d.scratchValue = p.FGU(d.data_signal, d.data_index, d.data_offset);
  p.FNM(caller, d.data_ischd.value(), d.scratchValue, d.tpd_data_q);
  d.scratchValue = p.FGU(d.enable_signal, d.enable_index, d.enable_offset);
  p.FK3(caller, d.enable_schd.value(), d.scratchValue, d.tpd_enable_q);
  d.scratchBlock = p.Fh0(data(), enable(), d.resultmap);
  VELKMEMARRAYCPY(d.newvalue.value(), d.newvalue.byteLength(), d.scratchBlock, 2);
  // F1pi combines the three schedules and writes the result's bounds into nameConstraints; that
  // length sizes the copy on the next line.
  d.scratchBlock = p.F1pi(d.nameConstraints, d.data_bschd.value(), d.data_ischd.value(), d.enable_schd.value());
  VELKMEMARRAYCPY(d.new_schd.value(), d.new_schd.byteLength(), d.scratchBlock, schedBytes(d.nameConstraints->length()));
  // Both elements of the two-element value are handed on.
  vectorOut(d, *timing().std_logic_vector2.constraints(1), 2);
  return suspend(d.data_signal, d.data_index, d.data_index, d.resumeState, 2);
}

// ---- VitalDECODER4, VitalDECODER8, VitalDECODER ----

template <class D>
constexpr bool kGeneric = requires(D d) {
  d.data_constraints;
};

template <class D>
const VelkConstraints& dataBounds(const D& d) {
  // The generic form reads the pointer stored by bindDecoder; Fi6 uses std_logic_vector2's bounds
  // and any other fixed type uses std_logic_vector3's.
  if constexpr (kGeneric<D>)
    return *d.data_constraints;
  else if constexpr (std::is_same_v<D, P::Fi6>)
    return *timing().std_logic_vector2.constraints(1);
  else
    return *timing().std_logic_vector3.constraints(1);
}
template <class D>
const VelkConstraints& qBounds(const D& d) {
  // Same choice for the output: stored q bounds, or std_logic_vector4 for Fi6 and
  // std_logic_vector8 otherwise.
  if constexpr (kGeneric<D>)
    return *d.q_constraints;
  else if constexpr (std::is_same_v<D, P::Fi6>)
    return *timing().std_logic_vector4.constraints(1);
  else
    return *timing().std_logic_vector8.constraints(1);
}

// A decoded value or schedule array in transient memory and its element count.
struct Decoded {
  const char* bytes;
  // Element count of `bytes`; executeDecoder uses it to limit both the driven and the handed-on
  // elements.
  int length;
};

// The value of the zero-delay loop, of the timed loop, and the schedule form.
struct DecoderForm {
  // Used on the zero-delay path. The generic entry takes its length from the bounds it writes to
  // `out`.
  Decoded (*zeroValue)(const char* data, const VelkConstraints& dataB, char enable, const char* map,
                       VelkConstraints* out);
  Decoded (*value)(const char* data, const VelkConstraints& dataB, char enable, const char* map, VelkConstraints* out);
  // Combines the data and enable schedules and writes the result's bounds into `out`;
  // executeDecoder takes the schedule count from there.
  char* (*schedule)(VelkConstraints* out, const Velk__s4& dataB, const Velk__s4& dataI, const Velk__s4& enable);
};

Decoded generic(const char* data, const VelkConstraints& dataB, char enable, const char* map, VelkConstraints* out) {
  // FgQ writes the result's bounds into `out`, so the length is read back from it after the call.
  const char* bytes = prims().FgQ(out, data, &dataB, enable, map);
  return {bytes, out->length()};
}

// Both loops call Fha and report a fixed 4 elements, ignoring the bounds arguments.
const DecoderForm kDecoder4{
    [](const char* data, const VelkConstraints&, char enable, const char* map, VelkConstraints*) {
      return Decoded{prims().Fha(data, enable, map), 4};
    },
    [](const char* data, const VelkConstraints&, char enable, const char* map, VelkConstraints*) {
      return Decoded{prims().Fha(data, enable, map), 4};
    },
    [](VelkConstraints* out, const Velk__s4& b, const Velk__s4& i, const Velk__s4& e) {
      return prims().F1pN(out, b.value(), i.value(), e.value());
    }};
// The zero-delay loop uses the generic form, so its length comes from `out`; the timed loop uses
// Fhk with a fixed 8.
const DecoderForm kDecoder8{
    generic,
    [](const char* data, const VelkConstraints&, char enable, const char* map, VelkConstraints*) {
      return Decoded{prims().Fhk(data, enable, map), 8};
    },
    [](VelkConstraints* out, const Velk__s4& b, const Velk__s4& i, const Velk__s4& e) {
      return prims().F1r4(out, b.value(), i.value(), e.value());
    }};
const DecoderForm kDecoder{
    generic, generic, [](VelkConstraints* out, const Velk__s4& b, const Velk__s4& i, const Velk__s4& e) {
      // Only this form passes the data schedules' bounds, since the generic data width varies.
      return prims().F1ua(out, b.value(), b.constraints(), i.value(), i.constraints(), e.value());
    }};

struct DecoderTypes {
  const VelkType *newvalue, *glitch, *sched, *time, *dataEdge, *dataSched;
  // A null value leaves lastdata unbounded at construction.
  const VelkConstraints* lastdata;  // the fixed forms' bounds of "lastdata"; null: bounded by set()
};

template <class D>
void buildDecoder(D& d, const DecoderTypes& t) {
  d.nameConstraints = VelkMemPool::getVelkConstraints(1);
  // allzerodelay starts at kTrue; lastdata takes its fixed bounds when DecoderTypes provides them.
  buildLocals({{d.lastdata, "lastdata", slvType(), nullptr, t.lastdata},
               {d.newvalue, "newvalue", t.newvalue},
               {d.glitch_data, "glitch_data", t.glitch},
               {d.new_schd, "new_schd", t.sched},
               {d.dly, "dly", t.time},
               {d.glch, "glch", t.time},
               {d.enable_schd, "enable_schd", schedType()},
               {d.enable_edge, "enable_edge", &prims().EdgeType},
               {d.data_edge, "data_edge", t.dataEdge},
               {d.data_bschd, "data_bschd", t.dataSched},
               {d.data_ischd, "data_ischd", t.dataSched},
               {d.allzerodelay, "allzerodelay", booleanType(), VelkSA::charToMem(kTrue)}});
}

// Carries the set() arguments so the three vector decoders share one binding routine.
struct Binding {
  Velk__s7* process;
  Velk__s1* q;
  int qIndex, qOffset;
  const VelkConstraints* qBounds;  // the generic form's; null for the fixed forms
  Velk__s2* qDriver;
  Velk__s1* data;
  int dataIndex, dataOffset;
  const VelkConstraints* dataBounds;
  Velk__s1* enable;
  int enableIndex, enableOffset;
  const char* tpdDataQ;
  const VelkConstraints* tpdDataQBounds;
  const char* tpdEnableQ;
  const char* resultMap;
};

template <class D>
void bindDecoder(D& d, const Binding& b) {
  // Only the generic form rebinds its locals, because the fixed forms' sizes are set in their
  // constructors.
  if constexpr (kGeneric<D>) {
    // Copies of the caller's bounds are handed to reboundAll.
    const VelkConstraints q(b.qBounds->left, b.qBounds->right, b.qBounds->direction);
    const VelkConstraints data(b.dataBounds->left, b.dataBounds->right, b.dataBounds->direction);
    // The widest elements first: a size they cannot take fails before the smaller locals allocate.
    reboundAll({{d.new_schd, q},
                {d.data_bschd, data},
                {d.data_ischd, data},
                {d.glitch_data, q},
                {d.dly, q},
                {d.glch, q},
                {d.newvalue, q},
                {d.lastdata, data},
                {d.data_edge, data}});
    // The pointers themselves are kept, and dataBounds and qBounds read them on every execute.
    // Since reboundAll runs first, a failed rebound leaves every field of d unchanged.
    d.q_constraints = b.qBounds;
    d.data_constraints = b.dataBounds;
  }
  d.callerProcess = b.process;
  d.q_signal = b.q, d.q_index = b.qIndex, d.q_offset = b.qOffset, d.q_driver = b.qDriver;
  d.data_signal = b.data, d.data_index = b.dataIndex, d.data_offset = b.dataOffset;
  d.enable_signal = b.enable, d.enable_index = b.enableIndex, d.enable_offset = b.enableOffset;
  d.tpd_data_q = b.tpdDataQ, d.tpd_data_q_constraints = b.tpdDataQBounds;
  d.tpd_enable_q = b.tpdEnableQ, d.resultmap = b.resultMap;
  // Checked against the data length chosen by dataBounds. Null delay bounds skip the check.
  checkDelayCount(b.tpdDataQBounds, dataBounds(d).length());
  // Filling lastdata with kU makes the first edge detection compare against U.
  fillLocal(d.lastdata, kU);
  // Restoring kTrue lets the next first run decide the delay mode again. Only that first run can
  // clear it.
  d.allzerodelay.reset(VelkSA::charToMem(kTrue));
}

template <class D>
int executeDecoder(D& d, const DecoderForm& form) {
  Prims& p = prims();
  const VelkConstraints& data = dataBounds(d);
  const VelkConstraints& q = qBounds(d);
  const int dataDelays = delayCount(d.tpd_data_q_constraints, data.length());
  // Points at this data port's elements within the signal's value.
  const char* dataBytes = d.data_signal->value() + d.data_offset;
  // The wait covers data_index through data_index + length - 1, clamped to int.
  const int last = lastIndex(d.data_index, data.length());
  Velk__s7* caller = d.callerProcess;
  auto enable = [&d] { return inputAt(d.enable_signal, d.enable_offset); };

  if (d.resumeState != 1 && d.resumeState != 2) {
    // The enable delay first, then the data delays.
    if (!zero01(d.tpd_enable_q) || !allZero01(data, d.tpd_data_q, dataDelays)) d.allzerodelay.value()[0] = kFalse;
    if (d.allzerodelay.value()[0] == kFalse) {
      initialPathOverArray(false, caller, data, d.data_signal, d.data_offset, d.data_bschd, *d.data_bschd.constraints(),
                           d.tpd_data_q, dataDelays);
      initialPathOverArray(true, caller, data, d.data_signal, d.data_offset, d.data_ischd, *d.data_ischd.constraints(),
                           d.tpd_data_q, dataDelays);
      p.FK3(caller, d.enable_schd.value(), initialEdge(enable()), d.tpd_enable_q);
    }
  }
  // Taken on a zero-delay resume, or on a first run with every delay zero.
  if (d.resumeState == 1 || (d.resumeState != 2 && d.allzerodelay.value()[0] != kFalse)) {
    const Decoded value = form.zeroValue(dataBytes, data, enable(), d.resultmap, d.nameConstraints);
    d.scratchBlock = const_cast<char*>(value.bytes);
    // Only the elements the decoder computed are assigned; a longer q keeps its other elements.
    VELKMEMARRAYCPY(d.q_driver->value(), q.length(), value.bytes, value.length);
    // Example: q of 8 and a decoded length of 4 assign 4 elements starting at q_index.
    d.q_driver->__f24(d.q_index, std::min(q.length(), value.length), 0);
    return suspend(d.data_signal, d.data_index, last, d.resumeState, 1);
  }

  // FHf compares the data with lastdata to fill data_edge; both schedule updates below read
  // data_edge.
  p.FHf(caller, d.data_signal, d.data_index, d.data_offset, &data, d.lastdata.value(), d.lastdata.constraints(),
        d.data_edge.value(), d.data_edge.constraints());
  // nameConstraints serves as the delay view here. form.value and form.schedule then overwrite it,
  // so this order must stay.
  pathOverArray(false, caller, data, d.data_bschd, d.data_bschd.constraints(), d.data_edge, d.tpd_data_q, dataDelays,
                d.nameConstraints);
  pathOverArray(true, caller, data, d.data_ischd, d.data_ischd.constraints(), d.data_edge, d.tpd_data_q, dataDelays,
                d.nameConstraints);
  d.scratchValue = p.FGU(d.enable_signal, d.enable_index, d.enable_offset);
  p.FK3(caller, d.enable_schd.value(), d.scratchValue, d.tpd_enable_q);
  // Called after the edge and schedule updates, since the generic form writes nameConstraints.
  const Decoded value = form.value(dataBytes, data, enable(), d.resultmap, d.nameConstraints);
  d.scratchBlock = const_cast<char*>(value.bytes);
  VELKMEMARRAYCPY(d.newvalue.value(), d.newvalue.byteLength(), value.bytes, value.length);
  d.scratchBlock = form.schedule(d.nameConstraints, d.data_bschd, d.data_ischd, d.enable_schd);
  // Read right after form.schedule, because vectorOut later resets nameConstraints.
  const int schedules = d.nameConstraints->length();
  VELKMEMARRAYCPY(d.new_schd.value(), d.new_schd.byteLength(), d.scratchBlock, schedBytes(schedules));
  // Hands on only as many elements as q, the decoded value and the schedules all have. Example: 8,
  // 4 and 4 give 4.
  vectorOut(d, q, std::min({q.length(), value.length, schedules}));
  // The process waits on the data range with state 2, so later runs stay in the timed loop.
  return suspend(d.data_signal, d.data_index, last, d.resumeState, 2);
}

}  // namespace
}  // namespace vital_procs

using namespace vital_procs;

// VitalDECODER2
P::FhR::FhR() { buildDecoder2(*this); }
// Only stores the bindings: this form checks no delay bounds and rebounds nothing.
void P::FhR::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset,
                 const char* tpdDataQ, const char* tpdEnableQ, const char* resultMap) {
  callerProcess = process;
  q_signal = q, q_index = qIndex, q_offset = qOffset, q_driver = qDriver;
  data_signal = data, data_index = dataIndex, data_offset = dataOffset;
  enable_signal = enable, enable_index = enableIndex, enable_offset = enableOffset;
  tpd_data_q = tpdDataQ, tpd_enable_q = tpdEnableQ, resultmap = resultMap;
  // enable_schd goes back to defschedtype on each binding.
  enable_schd.reset(prims().defschedtype.value());  // every binding restarts the enable schedule
}
int P::FhR::execute() { return executeDecoder2(*this); }

// VitalDECODER4
P::Fi6::Fi6() {
  Prims& p = prims();
  // lastdata is bounded 1 downto 0, two elements, the same length as std_logic_vector2 data.
  buildDecoder(*this, {&timing().std_logic_vector4, &p.GlitchArray4, &p.SchedArray4, &p.TimeArray4, &p.EdgeArray2,
                       &p.SchedArray2, MKConstr(1, 0, Velk::Downto)});
}
void P::Fi6::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset,
                 const char* tpdDataQ, const VelkConstraints* tpdDataQBounds, const char* tpdEnableQ,
                 const char* resultMap) {
  // The bound pointers stay null because kGeneric is false for Fi6, so bindDecoder never reads
  // them.
  bindDecoder(*this, {process, q, qIndex, qOffset, nullptr, qDriver, data, dataIndex, dataOffset, nullptr, enable,
                      enableIndex, enableOffset, tpdDataQ, tpdDataQBounds, tpdEnableQ, resultMap});
}
int P::Fi6::execute() { return executeDecoder(*this, kDecoder4); }

// VitalDECODER8
P::Fim::Fim() {
  Prims& p = prims();
  // lastdata is bounded 2 downto 0, three elements, the same length as std_logic_vector3 data.
  buildDecoder(*this, {&timing().std_logic_vector8, &p.GlitchArray8, &p.SchedArray8, &p.TimeArray8, &p.EdgeArray3,
                       &p.SchedArray3, MKConstr(2, 0, Velk::Downto)});
}
void P::Fim::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data,
                 int dataIndex, int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset,
                 const char* tpdDataQ, const VelkConstraints* tpdDataQBounds, const char* tpdEnableQ,
                 const char* resultMap) {
  bindDecoder(*this, {process, q, qIndex, qOffset, nullptr, qDriver, data, dataIndex, dataOffset, nullptr, enable,
                      enableIndex, enableOffset, tpdDataQ, tpdDataQBounds, tpdEnableQ, resultMap});
}
int P::Fim::execute() { return executeDecoder(*this, kDecoder8); }

// VitalDECODER
P::FhB::FhB() {
  Prims& p = prims();
  // No fixed lastdata bounds: set() rebounds lastdata and the other arrays to the caller's data
  // and q bounds.
  buildDecoder(*this, {slvType(), &p.GlitchDataArrayType, &p.SchedArray, &p.VitalTimeArray, &p.EdgeArray, &p.SchedArray,
                       nullptr});
}
void P::FhB::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, const VelkConstraints* qBounds,
                 Velk__s2* qDriver, Velk__s1* data, int dataIndex, int dataOffset, const VelkConstraints* dataBounds,
                 Velk__s1* enable, int enableIndex, int enableOffset, const char* tpdDataQ,
                 const VelkConstraints* tpdDataQBounds, const char* tpdEnableQ, const char* resultMap) {
  // Passes both bound pointers, which bindDecoder uses to size the locals and then stores.
  bindDecoder(*this, {process, q, qIndex, qOffset, qBounds, qDriver, data, dataIndex, dataOffset, dataBounds, enable,
                      enableIndex, enableOffset, tpdDataQ, tpdDataQBounds, tpdEnableQ, resultMap});
}
int P::FhB::execute() { return executeDecoder(*this, kDecoder); }
