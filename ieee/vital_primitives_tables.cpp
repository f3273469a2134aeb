// VITAL_Primitives truth and state tables and VitalResolve.
//
// A table is a two-dimensional array of table symbols, row by row: each row holds the input
// columns, for a state table then the state columns, and last the output columns. A look-up walks
// the rows from the first and takes the first row whose every input (and state) column matches,
// then maps that row's output symbols to std_ulogic; where no row matches, or an output symbol is
// illegal, every output is 'X'. Every table is read as (0 to rows - 1, 0 to columns - 1) whatever
// the caller's bounds, and each element read checks its column. Size errors are reported through
// VitalError and the call goes on. Working copies and results live in transient memory: a look-up
// takes no heap memory, whatever the table's size.
#include <algorithm>
#include <climits>
#include <cstring>

#include "ieee/vital_primitives.h"
#include "ieee/vital_primitives_impl.h"
#include "velk/velkgen.h"

using namespace vital_primitives_impl;

namespace {

struct TableView {
  const char* bytes;
  int rows, columns;
  // Element (row, column) after the column check; false when the column lies outside the table.
  bool at(int row, long long column, char& symbol) const {
    const int c = static_cast<int>(std::clamp<long long>(column, INT_MIN, INT_MAX));
    if (!VelkBaseArrayType::checkRangeOfIndexOp(0, columns - 1, Velk::To, c)) return false;
    symbol = bytes[static_cast<long long>(row) * columns + column];
    return true;
  }
};
TableView viewOf(const char* bytes, const VelkConstraints* bounds) {
  return {bytes, bounds[0].length(), bounds[1].length()};
}

// Routine names of the reports, as STRING (1 to 15).
Text truthRoutine() { return text("VitalTruthTable"); }
Text stateRoutine() { return text("VitalStateTable"); }

void copyBytes(char* to, const char* from, size_t n) {
  if (n > 0) std::memcpy(to, from, n);
}

// n bytes of transient memory (none for n <= 0), each set to fill.
char* filled(long long n, char fill) {
  const size_t size = n > 0 ? static_cast<size_t>(n) : 0;
  char* out = VelkMemPool::getTransientMemory(static_cast<long long>(size));
  if (size > 0) std::memset(out, fill, size);
  return out;
}

// To_X01 of n bytes, in transient memory.
char* toX01Image(const char* bytes, int n) {
  char* image = filled(n, sX);
  for (int i = 0; i < n; ++i) image[i] = toX01(bytes[i]);
  return image;
}

int clampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN + 1LL, INT_MAX)); }

}  // namespace

// ==== Output and match helpers ====

void Ieee_vital_primitives::FBv(Velk__s7* process, char TableOut, char& Result, char& Err) {
  Err = 0;
  if (!VelkBaseArrayType::checkRangeOfIndexOp(kFirstTruthSymbol, kLastTruthSymbol, Velk::To, u8(TableOut))) {
    Err = 1;
    Result = sX;
    return;
  }
  char out = truthtableoutmap.value()[u8(TableOut) - kFirstTruthSymbol];
  if (out == sD) {  // 'B' is no output symbol
    Err = 1;
    out = sX;
    const Text routine = truthRoutine();
    FqC(process, routine.bytes, routine.bounds, erroutsym, to_truthchar.value()[u8(TableOut) - kFirstTruthSymbol]);
  }
  Result = out;
}

void Ieee_vital_primitives::FC0(Velk__s7* process, char TableOut, char PrevOut, char& Result, char& Err) {
  Err = 0;
  if (!VelkBaseArrayType::checkRangeOfIndexOp(0, kLastStateSymbol, Velk::To, u8(TableOut))) {
    Err = 1;
    Result = sX;
    return;
  }
  char out = statetableoutmap.value()[u8(TableOut)];
  if (out == sD) {  // an edge symbol or 'B'
    Err = 1;
    out = sX;
    const Text routine = stateRoutine();
    FqC(process, routine.bytes, routine.bounds, erroutsym, to_statechar.value()[u8(TableOut)]);
  } else if (out == sW) {  // 'S': the previous output
    out = toX01Z(PrevOut);
  }
  Result = out;
}

void Ieee_vital_primitives::FCF(Velk__s7* process, char Symbol, char in2, char in2LastValue, char State, char& Err,
                                char& ReturnValue) {
  ReturnValue = 0;
  Err = 1;
  if (!VelkBaseArrayType::checkRangeOfIndexOp(0, kLastStateSymbol, Velk::To, u8(Symbol))) return;
  const Velk__s4& valid = State ? validstatetablestate : validstatetableinput;
  if (!valid.value()[u8(Symbol)]) {
    const Text routine = stateRoutine();
    FqC(process, routine.bytes, routine.bounds, State ? errstasym : errinpsym, to_statechar.value()[u8(Symbol)]);
    return;
  }
  Err = 0;
  // Both values must be X01; one that is not (a missing state input stays 'U') matches nothing.
  const bool lastOk = VelkBaseArrayType::checkRangeOfIndexOp(1, 3, Velk::To, u8(in2LastValue));
  const bool presentOk = VelkBaseArrayType::checkRangeOfIndexOp(1, 3, Velk::To, u8(in2));
  if (!lastOk || !presentOk) return;
  ReturnValue = statetablematch.value()[((u8(in2LastValue) - 1) * 3 + (u8(in2) - 1)) * 23 + u8(Symbol)];
}

// ==== StateTableLookUp ====

char* Ieee_vital_primitives::FDC(VelkConstraints* result, const char* StateTable, const VelkConstraints* StateTableB,
                                 const char* DataIn, const VelkConstraints* DataInB, const char* PrevDataIn,
                                 const VelkConstraints* PrevDataInB, int NumStates, const char* PrevOutputs,
                                 const VelkConstraints* PrevOutputsB) {
  const TableView table = viewOf(StateTable, StateTableB);
  const int inputsize = DataInB->length();
  const int states = NumStates > 0 ? NumStates : 0;
  const long long matchColumns = static_cast<long long>(inputsize) + states;  // inputs, then states
  const int outsize = clampToInt(table.columns - matchColumns);
  const int prevLength = PrevOutputsB->length();

  // "inputs" holds DataIn and then the present state (the first NumStates previous outputs);
  // "previnputs" the previous DataIn, its state columns 'X'. A column beyond the table is never
  // read, so neither holds more than the table's width.
  const size_t width = static_cast<size_t>(std::clamp<long long>(matchColumns, 0, table.columns));
  char* inputs = filled(static_cast<long long>(width), sU);
  char* previnputs = filled(static_cast<long long>(width), sX);
  copyBytes(inputs, DataIn, std::min<size_t>(static_cast<size_t>(inputsize), width));
  // Only the elements that exist are copied: missing state inputs stay 'U' and match nothing.
  VelkBaseArrayType::checkRangeOfSliceOp(PrevOutputsB->left, PrevOutputsB->right, PrevOutputsB->direction, 0,
                                         states - 1, Velk::To);
  if (static_cast<size_t>(inputsize) < width)
    copyBytes(inputs + inputsize, PrevOutputs,
              std::min({static_cast<size_t>(states), static_cast<size_t>(prevLength), width - inputsize}));
  VelkBaseArrayType::checkRangeOfSliceOp(PrevDataInB->left, PrevDataInB->right, PrevDataInB->direction, 0,
                                         inputsize - 1, Velk::To);
  copyBytes(previnputs, PrevDataIn,
            std::min({static_cast<size_t>(inputsize), static_cast<size_t>(PrevDataInB->length()), width}));

  const size_t outputs = outsize > 0 ? static_cast<size_t>(outsize) : 0;
  char* returnvalue = filled(outsize, sX);
  for (int i = 0; i < table.rows; ++i) {
    bool matched = true;
    for (long long j = 0; j < matchColumns && matched; ++j) {
      char symbol, err, match = 0;
      if (!table.at(i, j, symbol)) {
        matched = false;
        break;
      }
      FCF(nullptr, symbol, inputs[j], previnputs[j], j >= inputsize, err, match);
      matched = match != 0;
    }
    if (!matched) continue;
    // The outputs, matched from the right against the previous outputs.
    const int m = Fjq(outsize, prevLength);
    for (int k = 0; k < m; ++k) {
      char symbol = sX, previous = sX, temp = sU, err = 1;
      const int index = prevLength - k - 1;
      if (VelkBaseArrayType::checkRangeOfIndexOp(PrevOutputsB->left, PrevOutputsB->right, PrevOutputsB->direction,
                                                 index))
        previous = PrevOutputs[PrevOutputsB->positionOf(index)];
      if (table.at(i, table.columns - k - 1, symbol)) FC0(nullptr, symbol, previous, temp, err);
      returnvalue[outsize - k - 1] = temp;
      if (err) {
        std::memset(returnvalue, sX, outputs);
        break;
      }
    }
    break;
  }
  result->setConstraints(0, outsize - 1, Velk::To);
  return returnvalue;
}

// ==== VitalTruthTable ====

char* Ieee_vital_primitives::Fiw(VelkConstraints* result, const char* TruthTable, const VelkConstraints* TruthTableB,
                                 const char* DataIn, const VelkConstraints* DataInB) {
  const TableView table = viewOf(TruthTable, TruthTableB);
  const int inputsize = DataInB->length();
  const int outsize = clampToInt(static_cast<long long>(table.columns) - inputsize);
  result->setConstraints(outsize - 1, 0, Velk::Downto);
  if (outsize < 1) {
    const Text routine = truthRoutine();
    FpW(nullptr, routine.bytes, routine.bounds, errtabwidsml);
    return VelkMemPool::getTransientMemory(0);
  }
  const char* datainalias = toX01Image(DataIn, inputsize);
  // returnvalue (outsize - 1 downto 0): element e is byte outsize - 1 - e.
  char* returnvalue = filled(outsize, sX);
  for (int i = 0; i < table.rows; ++i) {
    int j = 0;
    for (; j < inputsize; ++j) {
      char symbol;
      if (!table.at(i, j, symbol) ||
          !VelkBaseArrayType::checkRangeOfIndexOp(kFirstTruthSymbol, kLastTruthSymbol, Velk::To, u8(symbol)))
        return returnvalue;  // no table symbol: the search stops, all 'X'
      const int place = u8(symbol) - kFirstTruthSymbol;
      if (!validtruthtableinput.value()[place]) {  // 'Z' stops the whole search
        const Text routine = truthRoutine();
        FqC(nullptr, routine.bytes, routine.bounds, errinpsym, to_truthchar.value()[place]);
        return returnvalue;
      }
      const char d = datainalias[j];
      if (!VelkBaseArrayType::checkRangeOfIndexOp(1, 3, Velk::To, u8(d)) ||
          !truthtablematch.value()[(u8(d) - 1) * 6 + place])
        break;
    }
    if (j < inputsize) continue;  // this row does not match
    // The outputs in table order: the last column is returnvalue(0), the rightmost byte.
    char err = 0;
    for (int k = table.columns - 1, index = 0; k >= inputsize; --k, ++index) {
      char symbol = sX;
      char& slot = returnvalue[outsize - 1 - index];
      if (!table.at(i, k, symbol)) err = 1;
      else FBv(nullptr, symbol, slot, err);
      if (err) break;
    }
    if (err) std::memset(returnvalue, sX, static_cast<size_t>(outsize));
    return returnvalue;
  }
  return returnvalue;
}

char Ieee_vital_primitives::FiE(const char* TruthTable, const VelkConstraints* TruthTableB, const char* DataIn,
                                const VelkConstraints* DataInB) {
  const Text routine = truthRoutine();
  const long long outsize = static_cast<long long>(TruthTableB[1].length()) - DataInB->length();
  if (outsize < 1) {
    FpW(nullptr, routine.bytes, routine.bounds, errtabwidsml);
    return sX;
  }
  VelkConstraints b;
  const char* tempresult = Fiw(&b, TruthTable, TruthTableB, DataIn, DataInB);
  if (outsize > 1) FpW(nullptr, routine.bytes, routine.bounds, errtabreslrg);
  return b.length() > 0 ? tempresult[b.length() - 1] : sX;  // tempresult(0): the last column
}

void Ieee_vital_primitives::FiN(Velk__s7* process, Velk__s1*, int ResultElem, int, const VelkConstraints* ResultB,
                                Velk__s2* ResultDriver, const char* TruthTable, const VelkConstraints* TruthTableB,
                                Velk__s1* DataIn, int, int DataInOffset, const VelkConstraints* DataInB) {
  const Text routine = truthRoutine();
  const int resleng = ResultB->length();
  VelkConstraints b;
  const char* tempresult = Fiw(&b, TruthTable, TruthTableB, DataIn->value() + DataInOffset, DataInB);
  const long long actreslen = static_cast<long long>(TruthTableB[1].length()) - DataInB->length();
  if (resleng > actreslen)
    FpW(process, routine.bytes, routine.bounds, errtabressml);
  else if (resleng < actreslen)
    FpW(process, routine.bytes, routine.bounds, errtabreslrg);
  // Result <= tempresult: the copy reports a length difference; only the elements it wrote are
  // scheduled.
  VELKMEMARRAYCPY(ResultDriver->value(), resleng, tempresult, b.length());
  const int written = std::min(resleng, b.length());
  if (written > 0) ResultDriver->__f24(ResultElem, written, 0);
}

void Ieee_vital_primitives::FiY(Velk__s7* process, Velk__s1*, int ResultElem, int, Velk__s2* ResultDriver,
                                const char* TruthTable, const VelkConstraints* TruthTableB, Velk__s1* DataIn, int,
                                int DataInOffset, const VelkConstraints* DataInB) {
  const Text routine = truthRoutine();
  const long long actreslen = static_cast<long long>(TruthTableB[1].length()) - DataInB->length();
  VelkConstraints b;
  const char* tempresult = Fiw(&b, TruthTable, TruthTableB, DataIn->value() + DataInOffset, DataInB);
  if (actreslen < 1)
    FpW(process, routine.bytes, routine.bounds, errtabressml);
  else if (actreslen > 1)
    FpW(process, routine.bytes, routine.bounds, errtabreslrg);
  if (actreslen < 1 || b.length() < 1) return;  // Result is not driven
  ResultDriver->value()[0] = tempresult[b.length() - 1];
  ResultDriver->__f24(ResultElem, 1, 0);
}

// ==== VitalStateTable ====

void Ieee_vital_primitives::Fjd(Velk__s7* process, char* Result, const VelkConstraints* ResultB, char* PreviousDataIn,
                                const VelkConstraints* PreviousDataInB, const char* StateTable,
                                const VelkConstraints* StateTableB, const char* DataIn,
                                const VelkConstraints* DataInB, int NumStates) {
  const Text routine = stateRoutine();
  const int inputsize = DataInB->length();
  const int resleng = ResultB->length();
  const int prevLength = PreviousDataInB->length();
  const long long outsize = static_cast<long long>(StateTableB[1].length()) - inputsize - (NumStates > 0 ? NumStates : 0);
  const char* datainalias = toX01Image(DataIn, inputsize);
  char* prevdataalias = toX01Image(PreviousDataIn, prevLength);
  char* resultalias = toX01Image(Result, resleng);
  const char* allX = filled(resleng, sX);

  if (prevLength < inputsize) {
    const Text info = text("PreviousDataIn<DataIn");
    Fqh(process, routine.bytes, routine.bounds, errvctlng, info.bytes, info.bounds);
    VELKMEMARRAYCPY(Result, resleng, allX, resleng);
    return;
  }
  if (outsize <= 0) {
    FpW(process, routine.bytes, routine.bounds, errtabwidsml);
    VELKMEMARRAYCPY(Result, resleng, allX, resleng);
    return;
  }
  if (resleng > outsize)
    FpW(process, routine.bytes, routine.bounds, errtabressml);
  else if (resleng < outsize)
    FpW(process, routine.bytes, routine.bounds, errtabreslrg);
  VelkConstraints b;
  const char* expresult = FDC(&b, StateTable, StateTableB, datainalias, MKConstr(0, inputsize - 1, Velk::To),
                              prevdataalias, MKConstr(0, prevLength - 1, Velk::To), NumStates, resultalias,
                              MKConstr(0, resleng - 1, Velk::To));
  // The rightmost min(resleng, outsize) outputs, right-aligned; the others 'X'.
  copyBytes(resultalias, allX, static_cast<size_t>(resleng > 0 ? resleng : 0));
  const int count = std::min(resleng, b.length());
  if (count > 0) copyBytes(resultalias + (resleng - count), expresult + (b.length() - count), static_cast<size_t>(count));
  VELKMEMARRAYCPY(Result, resleng, resultalias, resleng);
  copyBytes(prevdataalias, datainalias, static_cast<size_t>(inputsize));
  VELKMEMARRAYCPY(PreviousDataIn, prevLength, prevdataalias, prevLength);
}

void Ieee_vital_primitives::Fjq(Velk__s7* process, char& Result, char* PreviousDataIn,
                                const VelkConstraints* PreviousDataInB, const char* StateTable,
                                const VelkConstraints* StateTableB, const char* DataIn,
                                const VelkConstraints* DataInB) {
  char resultalias[1] = {Result};
  Fjd(process, resultalias, MKConstr(0, 0, Velk::To), PreviousDataIn, PreviousDataInB, StateTable, StateTableB, DataIn,
      DataInB, 1);
  Result = resultalias[0];
}

// ==== VitalResolve ====

void Ieee_vital_primitives::FjS(Velk__s7*, Velk__s1*, int qElem, int, Velk__s2* qDriver, Velk__s1* Data, int,
                                int DataOffset, const VelkConstraints* DataB) {
  // "udata" takes Data's bounds; its element at position p is Data's current value at position p.
  const int n = DataB->length();
  char* udata = filled(n, sU);
  copyBytes(udata, Data->value() + DataOffset, static_cast<size_t>(n > 0 ? n : 0));
  qDriver->value()[0] = static_cast<char>(IeeeStd_logic_1164->Fx(udata, DataB));
  qDriver->__f24(qElem, 1, 0);
}
