// The concurrent VitalStateTable, with a vector and with a scalar Result: the table's outputs from
// the inputs, their previous values and the present state, driven with zero delay on every change
// of DataIn. A table too narrow for any output ends the procedure (execute() returns 0).
#include <algorithm>
#include <climits>
#include <cstring>

#include "ieee/vital_primitives_procs_impl.h"
#include "velk/velkgen.h"

using P = Ieee_vital_primitives;

namespace vital_procs {
namespace {

// The routine name passed to FpW with every report from this file.
const char kRoutine[] = "VitalStateTable";

void reportTable(Velk__s7* caller, VelkConstraints* nameConstraints, char errorId) {
  // Sets the bounds to 1 through the name's length, which is sizeof minus the terminating null;
  // "VitalStateTable" gives 1 to 15.
  nameConstraints->setConstraints(1, static_cast<int>(sizeof kRoutine - 1), Velk::To);
  prims().FpW(caller, kRoutine, nameConstraints, errorId);
}

// Reads an INTEGER local back with memcpy, which places no alignment demand on the local's bytes.
int intOf(const Velk__s4& local) {
  int v;
  std::memcpy(&v, local.value(), sizeof v);
  return v;
}

// The number of a table's columns (its second bounds record).
int columnsOf(const VelkConstraints* tableBounds) { return tableBounds ? tableBounds[1].length() : 0; }

// columns - inputs - states, held in INTEGER range.
int outputColumns(int columns, int inputs, long long states) {
  // Computed in long long so the subtraction cannot overflow int. For example, 6 columns, 3 inputs
  // and 1 state give 2 outputs; a table that is too narrow gives 0 or less, which the execute
  // functions report as errtabwidsml.
  const long long n = static_cast<long long>(columns) - inputs - states;
  return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

// (0 to length - 1), no elements for a length of 0 or less.
VelkConstraints zeroBased(int length) { return VelkConstraints(0, std::max(length, 0) - 1, Velk::To); }

// Copies a transient result of `length` bytes into a local.
void copyInto(Velk__s4& local, const char* block, int length) {
  VELKMEMARRAYCPY(local.value(), local.byteLength(), block, length);
}

// DataIn as X01 into datainalias.
template <class T>
void dataInAsX01(T& t) {
  // The copy length is read from nameConstraints after F4G, which receives it as its first
  // argument.
  t.scratchBlock = logic().F4G(t.nameConstraints, t.datain_signal->value() + t.datain_offset, t.datain_constraints);
  copyInto(t.datainalias, t.scratchBlock, t.nameConstraints->length());
}

// The look-up of this pass into expresult, then prevdata := datainalias.
template <class T>
void lookUp(T& t, int numStates) {
  // The look-up receives the X01 inputs, the previous inputs in prevdata, the present state in
  // resultalias and numStates. The copy into expresult takes its length from nameConstraints after
  // the call.
  t.scratchBlock = prims().FDC(t.nameConstraints, t.statetable, t.statetable_constraints, t.datainalias.value(),
                               t.datainalias.constraints(), t.prevdata.value(), t.prevdata.constraints(), numStates,
                               t.resultalias.value(), t.resultalias.constraints());
  copyInto(t.expresult, t.scratchBlock, t.nameConstraints->length());
}

template <class T>
int waitOnDataIn(T& t) {
  // prevdata takes this pass's inputs before the wait, so the next look-up sees them as the
  // previous values.
  copyInto(t.prevdata, t.datainalias.value(), t.datainalias.byteLength());
  // Waits on DataIn from datain_index over inputsize elements and resumes in state 1, which skips
  // the width checks.
  return suspend(t.datain_signal, t.datain_index, lastIndex(t.datain_index, intOf(t.inputsize)), t.resumeState, 1);
}

// Result <= resultalias, every element with zero delay.
void driveResult(P::FjB& t) {
  // Copies resleng bytes of resultalias into the driver and schedules all of them, from
  // result_index, with delay 0.
  const int length = intOf(t.resleng);
  VELKMEMARRAYCPY(t.result_driver->value(), length, t.resultalias.value(), t.resultalias.byteLength());
  t.result_driver->__f24(t.result_index, length, 0);
}

// resultalias := all 'X'.
void resultAllX(P::FjB& t) {
  const int length = t.resultalias.byteLength();
  // A transient block of the local's byte length is filled with 'X' and copied in, so every
  // element of resultalias becomes 'X'.
  t.scratchBlock = VelkMemPool::getTransientMemory(length);
  std::memset(t.scratchBlock, kX, static_cast<size_t>(length));
  copyInto(t.resultalias, t.scratchBlock, length);
}

// Each activation runs the width checks only on the first pass. It then converts DataIn to X01,
// takes Result's present value as the state and runs the look-up. Finally it drives Result with
// the outputs placed over an all-'X' background.
int executeVectorTable(P::FjB& t) {
  const int outsize = intOf(t.outsize), resleng = intOf(t.resleng);
  if (t.resumeState != 1) {
    // With no output columns, Result is driven all 'X' once, and resumeState 0 with return 0 ends
    // the procedure without waiting on DataIn.
    if (outsize <= 0) {
      reportTable(t.callerProcess, t.nameConstraints, Prims::errtabwidsml);
      resultAllX(t);
      driveResult(t);
      t.resumeState = 0;
      return 0;
    }
    // A width mismatch is reported but does not stop the procedure; the copy below moves
    // min(resleng, outsize) elements.
    if (resleng > outsize)
      reportTable(t.callerProcess, t.nameConstraints, Prims::errtabressml);
    else if (resleng < outsize)
      reportTable(t.callerProcess, t.nameConstraints, Prims::errtabreslrg);
  }
  dataInAsX01(t);
  // Result's present value, converted by F4G like DataIn, becomes resultalias and serves as the
  // present state for the look-up.
  t.scratchBlock = logic().F4G(t.nameConstraints, t.result_signal->value() + t.result_offset, t.result_constraints);
  copyInto(t.resultalias, t.scratchBlock, t.nameConstraints->length());
  lookUp(t, t.numstates);
  // resultalias is cleared to 'X' only after the look-up has read it, so positions the outputs do
  // not cover are driven 'X'. For example, resleng 4 with outsize 2 leaves two positions 'X'.
  resultAllX(t);

  // The outputs aligned on the right of Result.
  t.resultSliceLeft = prims().Fk2(0, resleng - outsize);
  const VelkConstraints& r = *t.resultalias.constraints();
  // Both slices are range-checked before the copy. If either check fails, nothing is copied and
  // Result is driven all 'X'.
  const bool resultOk =
      VelkBaseArrayType::checkRangeOfSliceOp(r.left, r.right, r.direction, t.resultSliceLeft, resleng - 1, Velk::To);
  t.expResultSliceLeft = prims().Fk2(0, outsize - resleng);
  const VelkConstraints& e = *t.expresult.constraints();
  const bool expectedOk =
      VelkBaseArrayType::checkRangeOfSliceOp(e.left, e.right, e.direction, t.expResultSliceLeft, outsize - 1, Velk::To);
  const int count = std::min(resleng, outsize);
  if (resultOk && expectedOk)
    VELKMEMARRAYCPY(t.resultalias.value() + t.resultSliceLeft, count, t.expresult.value() + t.expResultSliceLeft,
                    count);
  driveResult(t);
  return waitOnDataIn(t);
}

// The scalar form uses one state column and a Result of one element. An outsize over 1 is
// reported, and only the rightmost output is driven.
int executeScalarTable(P::FjK& t) {
  const int outsize = intOf(t.outsize);
  if (t.resumeState != 1) {
    if (outsize <= 0) {
      reportTable(t.callerProcess, t.nameConstraints, Prims::errtabwidsml);
      t.result_driver->value()[0] = kX;
      t.result_driver->__f24(t.result_index, 1, 0);
      t.resumeState = 0;
      return 0;
    }
    if (outsize > 1) reportTable(t.callerProcess, t.nameConstraints, Prims::errtabreslrg);
  }
  // Result's present value, read through F4T, is the single state element passed to the look-up.
  t.scratchValue = static_cast<char>(logic().F4T(inputAt(t.result_signal, t.result_offset)));
  t.resultalias.value()[0] = t.scratchValue;
  dataInAsX01(t);
  lookUp(t, 1);
  // Result follows the rightmost output.
  if (indexOk(*t.expresult.constraints(), outsize - 1)) {
    // For example, outsize 3 drives expresult[2]; indexOk skips the drive when that index lies
    // outside expresult's bounds.
    t.result_driver->value()[0] = t.expresult.value()[outsize - 1];
    t.result_driver->__f24(t.result_index, 1, 0);
  }
  return waitOnDataIn(t);
}

}  // namespace
}  // namespace vital_procs

using namespace vital_procs;

// VitalStateTable with a std_logic_vector Result
P::FjB::FjB() {
  // The locals are declared without bounds, and set() gives them their sizes, so set() must run
  // before execute().
  nameConstraints = VelkMemPool::getVelkConstraints(1);
  buildLocals({{inputsize, "inputsize", integerType()},
               {outsize, "outsize", integerType()},
               {resleng, "resleng", integerType()},
               {prevdata, "prevdata", slvType()},
               {datainalias, "datainalias", slvType()},
               {resultalias, "resultalias", slvType()},
               {expresult, "expresult", slvType()}});
}

void P::FjB::set(Velk__s7* process, Velk__s1* result, int resultIndex, int resultOffset,
                 const VelkConstraints* resultBounds, Velk__s2* resultDriver, const char* statetable,
                 const VelkConstraints* statetableBounds, Velk__s1* datain, int datainIndex, int datainOffset,
                 const VelkConstraints* datainBounds, int numStates) {
  // inputs, outputs and length size the locals below. For example, an 8-element DataIn gives
  // prevdata and datainalias the range 0 to 7.
  const int inputs = datainBounds->length();
  const int outputs = outputColumns(columnsOf(statetableBounds), inputs, numStates);
  const int length = resultBounds->length();
  reboundAll({{prevdata, zeroBased(inputs)},
              {datainalias, zeroBased(inputs)},
              {resultalias, zeroBased(length)},
              {expresult, zeroBased(outputs)}});
  callerProcess = process;
  result_signal = result, result_index = resultIndex, result_offset = resultOffset;
  result_constraints = resultBounds, result_driver = resultDriver;
  // this-> is required because the statetable parameter hides the member.
  this->statetable = statetable, statetable_constraints = statetableBounds;
  datain_signal = datain, datain_index = datainIndex, datain_offset = datainOffset, datain_constraints = datainBounds;
  numstates = numStates;
  // The counts are stored as INTEGER locals and read back with intOf in the execute functions.
  inputsize.reset(VelkSA::intToMem(inputs));
  outsize.reset(VelkSA::intToMem(outputs));
  resleng.reset(VelkSA::intToMem(length));
  datainalias.setDefaultValue(nullptr);
  resultalias.setDefaultValue(nullptr);
  expresult.setDefaultValue(nullptr);
  // prevdata starts all 'X', and these are the previous inputs the first look-up sees.
  fillLocal(prevdata, kX);
}

int P::FjB::execute() { return executeVectorTable(*this); }

// VitalStateTable with a std_logic Result
P::FjK::FjK() {
  nameConstraints = VelkMemPool::getVelkConstraints(1);
  // Only resultalias has fixed bounds here, 0 to 0, holding the one-element scalar Result, so
  // set() does not rebound it.
  buildLocals({{inputsize, "inputsize", integerType()},
               {outsize, "outsize", integerType()},
               {prevdata, "prevdata", slvType()},
               {datainalias, "datainalias", slvType()},
               {resultalias, "resultalias", slvType(), nullptr, MKConstr(0, 0, Velk::To)},
               {expresult, "expresult", slvType()}});
}

void P::FjK::set(Velk__s7* process, Velk__s1* result, int resultIndex, int resultOffset, Velk__s2* resultDriver,
                 const char* statetable, const VelkConstraints* statetableBounds, Velk__s1* datain, int datainIndex,
                 int datainOffset, const VelkConstraints* datainBounds) {
  const int inputs = datainBounds->length();
  // The scalar form always counts one state column.
  const int outputs = outputColumns(columnsOf(statetableBounds), inputs, 1);
  reboundAll({{prevdata, zeroBased(inputs)}, {datainalias, zeroBased(inputs)}, {expresult, zeroBased(outputs)}});
  callerProcess = process;
  result_signal = result, result_index = resultIndex, result_offset = resultOffset, result_driver = resultDriver;
  this->statetable = statetable, statetable_constraints = statetableBounds;
  datain_signal = datain, datain_index = datainIndex, datain_offset = datainOffset, datain_constraints = datainBounds;
  inputsize.reset(VelkSA::intToMem(inputs));
  outsize.reset(VelkSA::intToMem(outputs));
  datainalias.setDefaultValue(nullptr);
  expresult.setDefaultValue(nullptr);
  fillLocal(prevdata, kX);
}

int P::FjK::execute() { return executeScalarTable(*this); }
