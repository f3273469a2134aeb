// The concurrent AND, OR, NAND, NOR, XOR and XNOR gates with two, three and four scalar inputs: one
// body for all eighteen, driven by a description of each gate (its function form, the path of its
// inputs, the chain of two-operand operations that gives its value and schedule).
#include "ieee/vital_primitives_procs_impl.h"

using P = Ieee_vital_primitives;

namespace vital_procs {
namespace {

// How an input's edges reach the output: a non-inverting path, an inverting one, or both (the
// exclusive-or gates keep a buffered and an inverted schedule per input).
enum class Path : char { Buf, Inv, Both };
// The operations a step can apply. Not takes one operand: its right operand is replaced by kU in
// the value chain and ignored. The exclusive-or gates take their schedule from xorSchedule, so
// schedOp never receives Not.
enum class Op : char { And, Or, Nand, Nor, Xor, Not };
// An operand: an input (0 to 3) or the result of an earlier step (kStep + its number).
constexpr signed char kStep = 4;
// One operation in a gate's chain. Step s writes its result into values[s] and, for the AND
// family, into blocks[s]. A later step reads that result through kStep + s. For example, kNand4's
// third step {Nand, T0, T1} combines the results of steps 0 and 1.
struct Step {
  Op op;
  signed char left, right;
};

// The description of one gate. runGate and its passes read only this and the GateView, so the
// eighteen gates differ only in these constants. An AND-family form has at most three steps, which
// matches the three schedule temporaries in GateView::blocks.
struct GateForm {
  // The count of inputs, 2 to 4. allZero reads values[inputs - 2], so a form needs at least two
  // inputs.
  int inputs;
  // Selects which primitive each input's edge goes through: FK3 for Buf, FNM for Inv. Both runs
  // FK3 on the buffered schedule and FNM on the inverted one.
  Path path;
  char (*function)(const char* values, const char* map);  // the function form of the zero-delay loop
  Step steps[4];  // the new value, each result in the next 8-bit temporary (AND family: also the schedule)
  int stepCount;
  // Null for the AND family. When set, timedPass builds the combined schedule with it instead of
  // running the steps over the schedules, and `steps` then gives only the new value.
  char* (*xorSchedule)(const char* const* pairs);  // exclusive-or: the schedule form over (b, i) pairs
};

// One input as the passes see it. index is passed to FGU and to suspend; offset selects the
// input's byte within the signal's value.
struct GateInput {
  Velk__s1* signal;
  int index;
  int offset;
  const char* tpd;
  Velk__s4* bschd;            // the schedule of the input's path (buffered path of an exclusive-or gate)
  Velk__s4* ischd = nullptr;  // exclusive-or gates: the inverted path
};

// A per-activation view of a gate object. Its references and pointers name the object's own
// members, so results written here survive into the next activation. A values or blocks slot stays
// null when the gate class has no scratch member for it.
struct GateView {
  // 1 means the zero-delay loop and 2 means the timed loop. runGate treats any other value as the
  // first activation.
  int& resumeState;
  ScalarOut out;
  Velk__s4& newvalue;
  Velk__s4& new_schd;
  GateInput in[4];
  char* values[4];   // scratchValue, scratchValue2, ...
  char** blocks[3];  // scratchBlock, scratchBlock2, ...
};

// Applies one operation to two std_ulogic values through the std_logic_1164 functions. Not leaves
// the switch and falls to the one-operand function, so r is not used.
char valueOp(Op op, char l, char r) {
  Ieee_std_logic_1164& s = logic();
  switch (op) {
    case Op::And:
      return static_cast<char>(s.F10(l, r));
    case Op::Or:
      return static_cast<char>(s.F1g(l, r));
    case Op::Nand:
      return static_cast<char>(s.F18(l, r));
    case Op::Nor:
      return static_cast<char>(s.F1q(l, r));
    case Op::Xor:
      return static_cast<char>(s.F1y(l, r));
    case Op::Not:
      break;
  }
  return static_cast<char>(s.F1M(l));
}

// The schedule counterpart of valueOp. It combines two 40-byte schedules and returns a transient
// block that stays valid until the activation ends.
char* schedOp(Op op, const char* l, const char* r) {
  switch (op) {
    case Op::And:
      return prims().F15w(l, r);
    case Op::Or:
      return prims().F16j(l, r);
    case Op::Nand:
      return prims().F178(l, r);
    case Op::Nor:
      return prims().F17X(l, r);
    default:
      return prims().F152(l);  // not reached: the exclusive-or gates use their schedule form
  }
}

// Zero-delay test from the left with short-circuit: temporary k holds the test of inputs 0 to k + 1.
bool allZero(const GateForm& g, GateView& v) {
  // Builds the test in the temporaries. With three inputs: k = 1 stores zero(a) && zero(b) in
  // values[0], then k = 2 stores values[0] && zero(c) in values[1]. Once a test is false, later
  // delays are not compared.
  for (int k = 1; k < g.inputs; ++k) {
    const bool before = k == 1 ? zero01(v.in[0].tpd) : *v.values[k - 2] != 0;
    *v.values[k - 1] = before && zero01(v.in[k].tpd);
  }
  // With two inputs this reads values[0]; with four inputs it reads values[2].
  return *v.values[g.inputs - 2] != 0;
}

// Seeds every input schedule from the InitialEdge of the input's current value. runGate calls it
// once, just before the first timed pass.
void initialPaths(const GateForm& g, GateView& v) {
  Velk__s7* caller = v.out.caller;
  for (int k = 0; k < g.inputs; ++k) {
    const GateInput& x = v.in[k];
    const char edge = initialEdge(inputAt(x.signal, x.offset));
    if (g.path == Path::Inv)
      prims().FNM(caller, x.bschd->value(), edge, x.tpd);
    else
      prims().FK3(caller, x.bschd->value(), edge, x.tpd);
    // An exclusive-or input also seeds its inverted schedule from the same edge and delay.
    if (g.path == Path::Both) prims().FNM(caller, x.ischd->value(), edge, x.tpd);
  }
}

// The zero-delay loop. It reads the current input values in order a to d, applies the function
// form through the result map, and drives q with no delay. It then waits in state 1, so every
// later activation comes straight back here without testing the delays again.
int zeroDelayPass(const GateForm& g, GateView& v) {
  // A local array, because the function forms take the values as one contiguous list.
  char values[4];
  for (int k = 0; k < g.inputs; ++k) values[k] = inputAt(v.in[k].signal, v.in[k].offset);
  *v.values[0] = g.function(values, v.out.resultmap);
  driveNow(v.out.q_driver, v.out.q_index, v.values[0], 1);
  // The wait record is found through the first input's element alone (lo = hi = its index).
  // suspend arms it and stores the state.
  return suspend(v.in[0].signal, v.in[0].index, v.in[0].index, v.resumeState, 1);
}

// One round of the timed loop. It updates each input's schedule from the input's edge, computes
// the new value and the combined schedule, hands them to schedOut, and waits in state 2.
int timedPass(const GateForm& g, GateView& v) {
  Velk__s7* caller = v.out.caller;
  // The first value temporary doubles as the edge holder. The step loop below overwrites it with
  // step 0's result, so the schedule updates must come first.
  char& edge = *v.values[0];
  for (int k = 0; k < g.inputs; ++k) {
    const GateInput& x = v.in[k];
    // FGU gives the edge of the input from its signal, index and offset.
    edge = prims().FGU(x.signal, x.index, x.offset);
    if (g.path == Path::Inv)
      prims().FNM(caller, x.bschd->value(), edge, x.tpd);
    else
      prims().FK3(caller, x.bschd->value(), edge, x.tpd);
    if (g.path == Path::Both) {
      // The inverted schedule of an exclusive-or input gets its own FGU reading rather than
      // reusing the byte above.
      edge = prims().FGU(x.signal, x.index, x.offset);
      prims().FNM(caller, x.ischd->value(), edge, x.tpd);
    }
  }

  // An operand below kStep is an input's current value; any other operand is an earlier step's
  // result.
  auto value = [&](signed char operand) {
    return operand < kStep ? inputAt(v.in[operand].signal, v.in[operand].offset) : *v.values[operand - kStep];
  };
  // For kAnd3: values[0] = a AND b, then values[1] = values[0] AND c. Step s always writes slot s,
  // so T0 reads back the first result.
  for (int s = 0; s < g.stepCount; ++s) {
    const Step& step = g.steps[s];
    *v.values[s] = valueOp(step.op, value(step.left), step.op == Op::Not ? kU : value(step.right));
  }
  // The last step holds the gate's value. For the XNOR forms this is the result of Not.
  v.newvalue.value()[0] = *v.values[g.stepCount - 1];

  if (g.xorSchedule) {
    // Per input, in order a to d, a buffered and then an inverted schedule: 4, 6 or 8 entries for
    // 2, 3 or 4 inputs.
    const char* pairs[8];
    for (int k = 0; k < g.inputs; ++k) {
      pairs[2 * k] = v.in[k].bschd->value();
      pairs[2 * k + 1] = v.in[k].ischd->value();
    }
    *v.blocks[0] = g.xorSchedule(pairs);
    // The combined schedule is copied into new_schd, because the block that xorSchedule returns is
    // transient.
    setSched(v.new_schd, *v.blocks[0]);
  } else {
    // Same rule as `value`: an input's schedule, or the block an earlier step produced.
    auto sched = [&](signed char operand) -> const char* {
      return operand < kStep ? v.in[operand].bschd->value() : *v.blocks[operand - kStep];
    };
    // The AND family repeats its value chain over schedules with the same operands. For kNand4:
    // blocks[0] = And(a, b), blocks[1] = And(c, d), blocks[2] = Nand(blocks[0], blocks[1]).
    for (int s = 0; s < g.stepCount; ++s)
      *v.blocks[s] = schedOp(g.steps[s].op, sched(g.steps[s].left), sched(g.steps[s].right));
    setSched(v.new_schd, *v.blocks[g.stepCount - 1]);
  }

  // schedOut writes CurValue of glitch_data into values[0], which reuses the temporary one more
  // time after the step results.
  schedOut(v.out, v.newvalue.value()[0], v.new_schd, *v.values[0]);
  // State 2 sends the next activation straight to timedPass, skipping both the delay test and the
  // initial path seeding.
  return suspend(v.in[0].signal, v.in[0].index, v.in[0].index, v.resumeState, 2);
}

// Dispatches on the stored state. If the state is neither 1 nor 2, all delays zero choose the
// zero-delay loop; otherwise the paths are seeded and the timed loop starts. v is taken by value,
// but its members refer to the gate object.
int runGate(const GateForm& g, GateView v) {
  if (v.resumeState == 1) return zeroDelayPass(g, v);
  if (v.resumeState != 2) {
    if (allZero(g, v)) return zeroDelayPass(g, v);
    initialPaths(g, v);
  }
  return timedPass(g, v);
}

// ---- The members of a gate class, found by name ----

template <class G>
concept ExclusiveOr = requires(G g) {
  // Gate classes are told apart by their members: only an exclusive-or gate has ab_schd.
  g.ab_schd;
};
template <class G>
concept ThreeInputs = requires(G g) {
  // A c input marks a three- or four-input gate; ThreeInputs is therefore also true for four-input
  // classes.
  g.c_signal;
};
template <class G>
concept FourInputs = requires(G g) {
  // A d input marks a four-input gate.
  g.d_signal;
};

// The locals in member order: the input schedules (exclusive-or gates: all buffered ones, then all
// inverted ones), then the five locals every gate has.
template <class G>
void buildGate(G& g) {
  // buildLocals rebuilds members in the order they are listed. The separate calls below follow
  // member order: a and b, then c and d only where the class has them.
  g.nameConstraints = VelkMemPool::getVelkConstraints(1);
  const VelkType* sched = schedType();
  if constexpr (ExclusiveOr<G>) {
    // Exclusive-or gates list all buffered schedules before any inverted one, matching their
    // member order.
    buildLocals({{g.ab_schd, "ab_schd", sched}, {g.bb_schd, "bb_schd", sched}});
    if constexpr (ThreeInputs<G>) buildLocals({{g.cb_schd, "cb_schd", sched}});
    if constexpr (FourInputs<G>) buildLocals({{g.db_schd, "db_schd", sched}});
    buildLocals({{g.ai_schd, "ai_schd", sched}, {g.bi_schd, "bi_schd", sched}});
    if constexpr (ThreeInputs<G>) buildLocals({{g.ci_schd, "ci_schd", sched}});
    if constexpr (FourInputs<G>) buildLocals({{g.di_schd, "di_schd", sched}});
  } else {
    buildLocals({{g.a_schd, "a_schd", sched}, {g.b_schd, "b_schd", sched}});
    if constexpr (ThreeInputs<G>) buildLocals({{g.c_schd, "c_schd", sched}});
    if constexpr (FourInputs<G>) buildLocals({{g.d_schd, "d_schd", sched}});
  }
  // These five come last in every gate class, after the input schedules.
  buildLocals({{g.newvalue, "newvalue", ux01Type()},
               {g.glitch_data, "glitch_data", glitchType()},
               {g.new_schd, "new_schd", sched},
               {g.dly, "dly", timeType()},
               {g.glch, "glch", timeType()}});
}

// The output half of a set() call, gathered so that bindGate takes one argument for it.
struct Output {
  Velk__s1* signal;
  int index, offset;
  Velk__s2* driver;
};
// One input of a set() call, with its delay, in the order a to d.
struct Input {
  Velk__s1* signal;
  int index, offset;
  const char* tpd;
};

// Copies a set() call's actuals into the gate's members. in[2] and in[3] are read only when the
// class has c or d members, so the caller must pass at least as many inputs as the class has, in
// order a to d.
template <class G>
void bindGate(G& g, Velk__s7* process, Output q, std::initializer_list<Input> inputs, const char* resultMap) {
  const Input* in = inputs.begin();
  g.callerProcess = process;
  g.q_signal = q.signal, g.q_index = q.index, g.q_offset = q.offset, g.q_driver = q.driver;
  g.a_signal = in[0].signal, g.a_index = in[0].index, g.a_offset = in[0].offset, g.tpd_a_q = in[0].tpd;
  g.b_signal = in[1].signal, g.b_index = in[1].index, g.b_offset = in[1].offset, g.tpd_b_q = in[1].tpd;
  if constexpr (ThreeInputs<G>)
    g.c_signal = in[2].signal, g.c_index = in[2].index, g.c_offset = in[2].offset, g.tpd_c_q = in[2].tpd;
  if constexpr (FourInputs<G>)
    g.d_signal = in[3].signal, g.d_index = in[3].index, g.d_offset = in[3].offset, g.tpd_d_q = in[3].tpd;
  // The map is kept as a pointer; the function forms and schedOut read it in each activation.
  g.resultmap = resultMap;
}

// Builds a fresh GateView over the object's members on every activation and runs the gate's form.
template <class G>
int executeGate(G& g, const GateForm& form) {
  // Slot 0 of values and blocks always exists. A form uses values[0] to values[stepCount - 1] (and
  // up to values[inputs - 2] in allZero) and blocks[0] to blocks[stepCount - 1], so its class must
  // provide a scratch member for each of those slots.
  GateView v{g.resumeState, scalarOut(g), g.newvalue, g.new_schd, {}, {&g.scratchValue}, {&g.scratchBlock}};
  if constexpr (requires { g.scratchValue2; }) v.values[1] = &g.scratchValue2;
  if constexpr (requires { g.scratchValue3; }) v.values[2] = &g.scratchValue3;
  if constexpr (requires { g.scratchValue4; }) v.values[3] = &g.scratchValue4;
  if constexpr (requires { g.scratchBlock2; }) v.blocks[1] = &g.scratchBlock2;
  if constexpr (requires { g.scratchBlock3; }) v.blocks[2] = &g.scratchBlock3;
  if constexpr (ExclusiveOr<G>) {
    // An exclusive-or input carries both schedules, so the Path::Both code and the (b, i) pairs
    // can reach them.
    v.in[0] = {g.a_signal, g.a_index, g.a_offset, g.tpd_a_q, &g.ab_schd, &g.ai_schd};
    v.in[1] = {g.b_signal, g.b_index, g.b_offset, g.tpd_b_q, &g.bb_schd, &g.bi_schd};
    if constexpr (ThreeInputs<G>) v.in[2] = {g.c_signal, g.c_index, g.c_offset, g.tpd_c_q, &g.cb_schd, &g.ci_schd};
    if constexpr (FourInputs<G>) v.in[3] = {g.d_signal, g.d_index, g.d_offset, g.tpd_d_q, &g.db_schd, &g.di_schd};
  } else {
    // Other gates leave ischd null; only Path::Both and xorSchedule read it.
    v.in[0] = {g.a_signal, g.a_index, g.a_offset, g.tpd_a_q, &g.a_schd};
    v.in[1] = {g.b_signal, g.b_index, g.b_offset, g.tpd_b_q, &g.b_schd};
    if constexpr (ThreeInputs<G>) v.in[2] = {g.c_signal, g.c_index, g.c_offset, g.tpd_c_q, &g.c_schd};
    if constexpr (FourInputs<G>) v.in[3] = {g.d_signal, g.d_index, g.d_offset, g.tpd_d_q, &g.d_schd};
  }
  return runGate(form, v);
}

// ---- The eighteen gates ----

constexpr signed char T0 = kStep, T1 = kStep + 1, T2 = kStep + 2;

// The schedule form receives the pairs as (ab, ai, bb, bi), input by input.
char* xor2(const char* const* s) { return prims().F18Q(s[0], s[1], s[2], s[3]); }
char* xnor2(const char* const* s) { return prims().F1ap(s[0], s[1], s[2], s[3]); }
char* xor3(const char* const* s) { return prims().F1c1(s[0], s[1], s[2], s[3], s[4], s[5]); }
char* xnor3(const char* const* s) { return prims().F1cB(s[0], s[1], s[2], s[3], s[4], s[5]); }
// Four inputs give eight schedules, in the order a to d with the buffered one of each input first.
char* xor4(const char* const* s) { return prims().F1de(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]); }
char* xnor4(const char* const* s) { return prims().F1e3(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]); }

// One And step gives both the value and, through schedOp, the schedule; the edges go through the
// buffered path.
const GateForm kAnd2{
    2, Path::Buf, [](const char* v, const char* m) { return prims().F2Q(v[0], v[1], m); }, {{Op::And, 0, 1}},
    1, nullptr};
const GateForm kOr2{
    2, Path::Buf, [](const char* v, const char* m) { return prims().F30(v[0], v[1], m); }, {{Op::Or, 0, 1}},
    1, nullptr};
// The inverting gates run their inputs through the inverted path, FNM.
const GateForm kNand2{
    2, Path::Inv, [](const char* v, const char* m) { return prims().F3k(v[0], v[1], m); }, {{Op::Nand, 0, 1}},
    1, nullptr};
const GateForm kNor2{
    2, Path::Inv, [](const char* v, const char* m) { return prims().F3w(v[0], v[1], m); }, {{Op::Nor, 0, 1}},
    1, nullptr};
// Chained from the left: values[0] = a AND b, then values[1] = values[0] AND c.
const GateForm kAnd3{3,
                     Path::Buf,
                     [](const char* v, const char* m) { return prims().F3T(v[0], v[1], v[2], m); },
                     {{Op::And, 0, 1}, {Op::And, T0, 2}},
                     2,
                     nullptr};
const GateForm kOr3{3,
                    Path::Buf,
                    [](const char* v, const char* m) { return prims().F45(v[0], v[1], v[2], m); },
                    {{Op::Or, 0, 1}, {Op::Or, T0, 2}},
                    2,
                    nullptr};
// The inversion is applied only at the last step: values[0] = a AND b, then values[1] = values[0]
// NAND c.
const GateForm kNand3{3,
                      Path::Inv,
                      [](const char* v, const char* m) { return prims().F4v(v[0], v[1], v[2], m); },
                      {{Op::And, 0, 1}, {Op::Nand, T0, 2}},
                      2,
                      nullptr};
const GateForm kNor3{3,
                     Path::Inv,
                     [](const char* v, const char* m) { return prims().F4H(v[0], v[1], v[2], m); },
                     {{Op::Or, 0, 1}, {Op::Nor, T0, 2}},
                     2,
                     nullptr};
// Three steps: ((a AND b) AND c) AND d, which uses values[0] to values[2] and blocks[0] to
// blocks[2].
const GateForm kAnd4{4,
                     Path::Buf,
                     [](const char* v, const char* m) { return prims().F58(v[0], v[1], v[2], v[3], m); },
                     {{Op::And, 0, 1}, {Op::And, T0, 2}, {Op::And, T1, 3}},
                     3,
                     nullptr};
const GateForm kOr4{4,
                    Path::Buf,
                    [](const char* v, const char* m) { return prims().F5n(v[0], v[1], v[2], v[3], m); },
                    {{Op::Or, 0, 1}, {Op::Or, T0, 2}, {Op::Or, T1, 3}},
                    3,
                    nullptr};
// Grouped as (a AND b) NAND (c AND d). The second step reads only inputs, and the third combines
// T0 and T1.
const GateForm kNand4{4,
                      Path::Inv,
                      [](const char* v, const char* m) { return prims().F5R(v[0], v[1], v[2], v[3], m); },
                      {{Op::And, 0, 1}, {Op::And, 2, 3}, {Op::Nand, T0, T1}},
                      3,
                      nullptr};
// Grouped as (a OR b) NOR (c OR d), like kNand4.
const GateForm kNor4{4,
                     Path::Inv,
                     [](const char* v, const char* m) { return prims().F65(v[0], v[1], v[2], v[3], m); },
                     {{Op::Or, 0, 1}, {Op::Or, 2, 3}, {Op::Nor, T0, T1}},
                     3,
                     nullptr};
// A single Xor step gives the value; the schedule comes from xor2 over both paths of each input.
const GateForm kXor2{
    2, Path::Both, [](const char* v, const char* m) { return prims().F3a(v[0], v[1], m); }, {{Op::Xor, 0, 1}}, 1, xor2};
// Not inverts T0. Its right operand 0 is only a placeholder, because the value chain substitutes
// kU for it.
const GateForm kXnor2{2,
                      Path::Both,
                      [](const char* v, const char* m) { return prims().F3G(v[0], v[1], m); },
                      {{Op::Xor, 0, 1}, {Op::Not, T0, 0}},
                      2,
                      xnor2};
const GateForm kXor3{3,
                     Path::Both,
                     [](const char* v, const char* m) { return prims().F4h(v[0], v[1], v[2], m); },
                     {{Op::Xor, 0, 1}, {Op::Xor, T0, 2}},
                     2,
                     xor3};
// Three steps: ((a XOR b) XOR c), then Not of T1. Its class therefore needs values[0] to
// values[2].
const GateForm kXnor3{3,
                      Path::Both,
                      [](const char* v, const char* m) { return prims().F4U(v[0], v[1], v[2], m); },
                      {{Op::Xor, 0, 1}, {Op::Xor, T0, 2}, {Op::Not, T1, 0}},
                      3,
                      xnor3};
const GateForm kXor4{4,
                     Path::Both,
                     [](const char* v, const char* m) { return prims().F5C(v[0], v[1], v[2], v[3], m); },
                     {{Op::Xor, 0, 1}, {Op::Xor, T0, 2}, {Op::Xor, T1, 3}},
                     3,
                     xor4};
// The only form with four steps; Not of T2 lands in values[3], so its class needs scratchValue4.
const GateForm kXnor4{4,
                      Path::Both,
                      [](const char* v, const char* m) { return prims().F6j(v[0], v[1], v[2], v[3], m); },
                      {{Op::Xor, 0, 1}, {Op::Xor, T0, 2}, {Op::Xor, T1, 3}, {Op::Not, T2, 0}},
                      4,
                      xnor4};

}  // namespace
}  // namespace vital_procs

using namespace vital_procs;

// VitalAND2
P::F6A::F6A() { buildGate(*this); }
// Stores the actuals for later activations. q, then a and b with their delays, map to Output and
// Input in argument order.
void P::F6A::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, const char* tpdAQ, const char* tpdBQ,
                 const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver}, {{a, aIndex, aOffset, tpdAQ}, {b, bIndex, bOffset, tpdBQ}},
           resultMap);
}
// Each activation of the process runs one pass of the AND2 form, as chosen by the stored state.
int P::F6A::execute() { return executeGate(*this, kAnd2); }

// VitalOR2
P::F6Q::F6Q() { buildGate(*this); }
void P::F6Q::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, const char* tpdAQ, const char* tpdBQ,
                 const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver}, {{a, aIndex, aOffset, tpdAQ}, {b, bIndex, bOffset, tpdBQ}},
           resultMap);
}
int P::F6Q::execute() { return executeGate(*this, kOr2); }

// VitalNAND2
P::F7k::F7k() { buildGate(*this); }
void P::F7k::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, const char* tpdAQ, const char* tpdBQ,
                 const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver}, {{a, aIndex, aOffset, tpdAQ}, {b, bIndex, bOffset, tpdBQ}},
           resultMap);
}
int P::F7k::execute() { return executeGate(*this, kNand2); }

// VitalNOR2
P::F7B::F7B() { buildGate(*this); }
void P::F7B::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, const char* tpdAQ, const char* tpdBQ,
                 const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver}, {{a, aIndex, aOffset, tpdAQ}, {b, bIndex, bOffset, tpdBQ}},
           resultMap);
}
int P::F7B::execute() { return executeGate(*this, kNor2); }

// VitalAND3
P::F8a::F8a() { buildGate(*this); }
// The third input, c, is bound because the class has c members, which makes ThreeInputs true.
void P::F8a::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset,
                 const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver},
           {{a, aIndex, aOffset, tpdAQ}, {b, bIndex, bOffset, tpdBQ}, {c, cIndex, cOffset, tpdCQ}}, resultMap);
}
int P::F8a::execute() { return executeGate(*this, kAnd3); }

// VitalOR3
P::F8v::F8v() { buildGate(*this); }
void P::F8v::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset,
                 const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver},
           {{a, aIndex, aOffset, tpdAQ}, {b, bIndex, bOffset, tpdBQ}, {c, cIndex, cOffset, tpdCQ}}, resultMap);
}
int P::F8v::execute() { return executeGate(*this, kOr3); }

// VitalNAND3
P::F98::F98() { buildGate(*this); }
void P::F98::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset,
                 const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver},
           {{a, aIndex, aOffset, tpdAQ}, {b, bIndex, bOffset, tpdBQ}, {c, cIndex, cOffset, tpdCQ}}, resultMap);
}
int P::F98::execute() { return executeGate(*this, kNand3); }

// VitalNOR3
P::F9t::F9t() { buildGate(*this); }
void P::F9t::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset,
                 const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver},
           {{a, aIndex, aOffset, tpdAQ}, {b, bIndex, bOffset, tpdBQ}, {c, cIndex, cOffset, tpdCQ}}, resultMap);
}
int P::F9t::execute() { return executeGate(*this, kNor3); }

// VitalAND4
P::Faa::Faa() { buildGate(*this); }
void P::Faa::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, Velk__s1* d,
                 int dIndex, int dOffset, const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* tpdDQ,
                 const char* resultMap) {
  // The input list's order fixes in[0] to in[3], and with it which schedule and delay pair with
  // each input in the forms' steps.
  bindGate(*this, process, {q, qIndex, qOffset, qDriver},
           {{a, aIndex, aOffset, tpdAQ},
            {b, bIndex, bOffset, tpdBQ},
            {c, cIndex, cOffset, tpdCQ},
            {d, dIndex, dOffset, tpdDQ}},
           resultMap);
}
int P::Faa::execute() { return executeGate(*this, kAnd4); }

// VitalOR4
P::Faz::Faz() { buildGate(*this); }
void P::Faz::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, Velk__s1* d,
                 int dIndex, int dOffset, const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* tpdDQ,
                 const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver},
           {{a, aIndex, aOffset, tpdAQ},
            {b, bIndex, bOffset, tpdBQ},
            {c, cIndex, cOffset, tpdCQ},
            {d, dIndex, dOffset, tpdDQ}},
           resultMap);
}
int P::Faz::execute() { return executeGate(*this, kOr4); }

// VitalNAND4
P::Fbk::Fbk() { buildGate(*this); }
void P::Fbk::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, Velk__s1* d,
                 int dIndex, int dOffset, const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* tpdDQ,
                 const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver},
           {{a, aIndex, aOffset, tpdAQ},
            {b, bIndex, bOffset, tpdBQ},
            {c, cIndex, cOffset, tpdCQ},
            {d, dIndex, dOffset, tpdDQ}},
           resultMap);
}
int P::Fbk::execute() { return executeGate(*this, kNand4); }

// VitalNOR4
P::FbJ::FbJ() { buildGate(*this); }
void P::FbJ::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, Velk__s1* d,
                 int dIndex, int dOffset, const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* tpdDQ,
                 const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver},
           {{a, aIndex, aOffset, tpdAQ},
            {b, bIndex, bOffset, tpdBQ},
            {c, cIndex, cOffset, tpdCQ},
            {d, dIndex, dOffset, tpdDQ}},
           resultMap);
}
int P::FbJ::execute() { return executeGate(*this, kNor4); }

// VitalXOR2
P::F75::F75() { buildGate(*this); }
void P::F75::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, const char* tpdAQ, const char* tpdBQ,
                 const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver}, {{a, aIndex, aOffset, tpdAQ}, {b, bIndex, bOffset, tpdBQ}},
           resultMap);
}
// Resolves to the exclusive-or branch of executeGate, because the class has ab_schd.
int P::F75::execute() { return executeGate(*this, kXor2); }

// VitalXNOR2
P::F7R::F7R() { buildGate(*this); }
void P::F7R::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, const char* tpdAQ, const char* tpdBQ,
                 const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver}, {{a, aIndex, aOffset, tpdAQ}, {b, bIndex, bOffset, tpdBQ}},
           resultMap);
}
int P::F7R::execute() { return executeGate(*this, kXnor2); }

// VitalXOR3
P::F8P::F8P() { buildGate(*this); }
void P::F8P::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset,
                 const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver},
           {{a, aIndex, aOffset, tpdAQ}, {b, bIndex, bOffset, tpdBQ}, {c, cIndex, cOffset, tpdCQ}}, resultMap);
}
int P::F8P::execute() { return executeGate(*this, kXor3); }

// VitalXNOR3
P::F9M::F9M() { buildGate(*this); }
void P::F9M::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset,
                 const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver},
           {{a, aIndex, aOffset, tpdAQ}, {b, bIndex, bOffset, tpdBQ}, {c, cIndex, cOffset, tpdCQ}}, resultMap);
}
int P::F9M::execute() { return executeGate(*this, kXnor3); }

// VitalXOR4
P::FaX::FaX() { buildGate(*this); }
void P::FaX::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, Velk__s1* d,
                 int dIndex, int dOffset, const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* tpdDQ,
                 const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver},
           {{a, aIndex, aOffset, tpdAQ},
            {b, bIndex, bOffset, tpdBQ},
            {c, cIndex, cOffset, tpdCQ},
            {d, dIndex, dOffset, tpdDQ}},
           resultMap);
}
int P::FaX::execute() { return executeGate(*this, kXor4); }

// VitalXNOR4
P::Fc7::Fc7() { buildGate(*this); }
void P::Fc7::set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
                 int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, Velk__s1* d,
                 int dIndex, int dOffset, const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* tpdDQ,
                 const char* resultMap) {
  bindGate(*this, process, {q, qIndex, qOffset, qDriver},
           {{a, aIndex, aOffset, tpdAQ},
            {b, bIndex, bOffset, tpdBQ},
            {c, cIndex, cOffset, tpdCQ},
            {d, dIndex, dOffset, tpdDQ}},
           resultMap);
}
// Four Xor-chain steps and Not for the value, and xnor4 over eight schedules for the timing.
int P::Fc7::execute() { return executeGate(*this, kXnor4); }
