// Package IEEE.VITAL_Primitives as one object: the types and constants of its declaration and body,
// the body's helpers (messages, glitch-on-event output, edges, schedule records and their algebra)
// and the function forms of the primitives, the truth and state tables and VitalResolve. The single
// instance is IeeeVital_primitives, created after std_logic_1164, textio and VITAL_Timing.
//
// Value shapes (one byte per enumeration value, holding the literal's position):
//  - std_ulogic 'U' 0, 'X' 1, '0' 2, '1' 3, 'Z' 4, 'W' 5, 'L' 6, 'H' 7, '-' 8.
//  - EdgeType 'U' 0, 'X' 1, '0' 2, '1' 3, '\' 4, '/' 5, 'F' 6, 'R' 7, 'f' 8, 'r' 9, 'x' 10, 'V' 11.
//  - Table symbols are positions of VITAL_Timing's VitalTableSymbolType ('/' 0 ... 'X' 16, '0' 17,
//    '1' 18, '-' 19, 'B' 20, 'Z' 21, 'S' 22); a truth symbol is 16 to 21, never an offset from 0.
//  - GlitchDataType (24 bytes): SchedTime @0, GlitchTime @8 (TIME), SchedValue @16, CurrentValue @17.
//  - SchedType (40 bytes): inp0 @0, inp1 @8, InpX @16, Glch0 @24, Glch1 @32 (absolute TIMEs).
//  - A constrained array (result map, std_logic_vectorN, SchedArrayN) travels as its bytes alone,
//    leftmost element first (the highest index of a descending one); an unconstrained one as bytes
//    and bounds. Array and record results are fresh blocks of the engine's transient memory; an
//    unconstrained result also writes its bounds into the record passed first.
// TIME sums saturate (VelkTime::add / sub). Messages go through VitalError and ReportGlitch at the
// severities of the package's tables. The subprograms keep no state from one call to the next (their
// VHDL variables are locals of the call), so nested and recursive calls never share a variable.
#pragma once

#include "velk/velk.h"

class Ieee_vital_primitives : public Velk__s6 {
 public:
  explicit Ieee_vital_primitives(const VelkString& name);
  ~Ieee_vital_primitives() override;

  // Positions of the body's VitalErrorType.
  enum ErrorId : char {
    errnegdel = 0,
    errinpsym,
    erroutsym,
    errstasym,
    errvctlng,
    errtabwidsml,
    errtabwidlrg,
    errtabressml,
    errtabreslrg
  };
  // Positions of VitalGlitchModeType.
  enum GlitchMode : char { messageplusx = 0, messageonly, xonly, noglitch };

  // ---- Record layouts (byte offsets and sizes of the values) ----
  struct GlitchData {  // GlitchDataType
    static constexpr int SchedTime = 0, GlitchTime = 8, SchedValue = 16, CurrentValue = 17, Size = 24;
  };
  struct Sched {  // SchedType
    static constexpr int inp0 = 0, inp1 = 8, InpX = 16, Glch0 = 24, Glch1 = 32, Size = 40;
  };

  // ---- Package declaration ----
  VelkEnumType VitalTruthSymbolType;  // 'X' to 'Z' of VitalTableSymbolType (16 to 21)
  VelkEnumType VitalStateSymbolType;  // '/' to 'S' (0 to 22)
  VelkArrayType VitalTruthTableTypeSub1;
  VelkArrayType VitalTruthTableType;  // (NATURAL range <>, NATURAL range <>) of VitalTruthSymbolType
  VelkArrayType VitalStateTableTypeSub1;
  VelkArrayType VitalStateTableType;  // (NATURAL range <>, NATURAL range <>) of VitalStateSymbolType
  Velk__s4 vitaldefdelay01;
  Velk__s4 vitaldefdelay01z;
  VelkArrayType VitalTimeArray;
  VelkEnumType VitalGlitchModeType;
  Velk__s4 primglitchmode;  // xonly

  // ---- Package body: types and constants ----
  VelkEnumType EdgeType;
  VelkArrayType EdgeArray;
  VelkArrayType EdgeX1TableBase;
  VelkArrayType EdgeX1Table;
  VelkArrayType EdgeX2TableBase;
  VelkArrayType EdgeX2Table;
  VelkArrayType EdgeX2TableSub1;
  VelkArrayType EdgeX3TableBase;
  VelkArrayType EdgeX3Table;
  VelkArrayType EdgeX3TableSub2;
  VelkArrayType EdgeX3TableSub1;
  VelkArrayType EdgeX4TableBase;
  VelkArrayType EdgeX4Table;
  VelkArrayType EdgeX4TableSub3;
  VelkArrayType EdgeX4TableSub2;
  VelkArrayType EdgeX4TableSub1;
  VelkArrayType LogicToEdgeTBase;
  VelkArrayType LogicToEdgeT;
  VelkArrayType LogicToEdgeTSub1;
  VelkArrayType LogicToLevelTBase;
  VelkArrayType LogicToLevelT;
  VelkRecordType GlitchDataType;
  VelkArrayType GlitchDataArrayType;
  VelkRecordType SchedType;
  VelkArrayType SchedArray;
  Velk__s4 defschedtype;  // (TIME'HIGH, TIME'HIGH, 0, 0, 0)
  Velk__s4 defschedand;   // (TIME'HIGH, 0, 0, TIME'HIGH, 0)
  VelkArrayType SchedArray2;
  VelkArrayType SchedArray3;
  VelkArrayType SchedArray4;
  VelkArrayType SchedArray8;
  VelkArrayType TimeArray2;
  VelkArrayType TimeArray3;
  VelkArrayType TimeArray4;
  VelkArrayType TimeArray8;
  VelkArrayType GlitchArray2;
  VelkArrayType GlitchArray3;
  VelkArrayType GlitchArray4;
  VelkArrayType GlitchArray8;
  VelkArrayType EdgeArray2;
  VelkArrayType EdgeArray3;
  VelkArrayType EdgeArray4;
  VelkArrayType EdgeArray8;
  Velk__s4 defschedarray2;  // two records of 0 fs
  VelkArrayType stdlogic_tableBase;
  VelkArrayType stdlogic_table;
  VelkArrayType stdlogic_tableSub1;
  Velk__s4 initialedge;   // EdgeType by std_ulogic
  Velk__s4 logictoedge;   // EdgeType by (last, new): last * 9 + new
  Velk__s4 logictolevel;  // EdgeType by std_ulogic
  Velk__s4 bufif0_table;  // UX01Z by (Enable, Data): Enable * 9 + Data
  Velk__s4 bufif1_table;
  Velk__s4 invif0_table;
  Velk__s4 invif1_table;
  VelkArrayType To_StateCharTypeBase;
  VelkArrayType To_StateCharType;
  Velk__s4 to_statechar;  // by state symbol (0 to 22)
  VelkArrayType To_TruthCharTypeBase;
  VelkArrayType To_TruthCharType;
  Velk__s4 to_truthchar;  // by truth symbol (place symbol - 16)
  VelkArrayType TruthTableOutMapTypeBase;
  VelkArrayType TruthTableOutMapType;
  Velk__s4 truthtableoutmap;
  VelkArrayType StateTableOutMapTypeBase;
  VelkArrayType StateTableOutMapType;
  Velk__s4 statetableoutmap;
  VelkBitVectorType ValidTruthTableInputTypeBase;
  VelkBitVectorType ValidTruthTableInputType;
  Velk__s4 validtruthtableinput;
  VelkArrayType TruthTableMatchTypeBase;
  VelkArrayType TruthTableMatchType;
  VelkBitVectorType TruthTableMatchTypeSub1;
  Velk__s4 truthtablematch;  // (X01 input - 1) * 6 + (symbol - 16)
  VelkBitVectorType ValidStateTableInputTypeBase;
  VelkBitVectorType ValidStateTableInputType;
  Velk__s4 validstatetableinput;
  Velk__s4 validstatetablestate;
  VelkArrayType StateTableMatchTypeBase;
  VelkArrayType StateTableMatchType;
  VelkBitVectorType StateTableMatchTypeSub2;
  VelkArrayType StateTableMatchTypeSub1;
  Velk__s4 statetablematch;  // ((last - 1) * 3 + (present - 1)) * 23 + symbol
  VelkArrayType Logic_UX01Z_TableBase;
  VelkArrayType Logic_UX01Z_Table;
  Velk__s4 cvt_to_ux01z;
  VelkArrayType LogicCvtTableTypeBase;
  VelkArrayType LogicCvtTableType;
  Velk__s4 logiccvttable;
  VelkEnumType VitalErrorType;
  VelkArrayType VitalErrorSeverityTypeBase;
  VelkArrayType VitalErrorSeverityType;
  Velk__s4 vitalerrorseverity;  // SEVERITY_LEVEL by error id
  Velk__s4 msgnegdel;
  Velk__s4 msginpsym;
  Velk__s4 msgoutsym;
  Velk__s4 msgstasym;
  Velk__s4 msgvctlng;
  Velk__s4 msgtabwidsml;
  Velk__s4 msgtabwidlrg;
  Velk__s4 msgtabressml;
  Velk__s4 msgtabreslrg;
  Velk__s4 msgunknown;

  // ==== Body utilities and messages ====
  int Fjq(int i1, int i2);                         // Minimum (INTEGER)
  long long FjI(long long t1, long long t2);       // Minimum (TIME)
  int Fk2(int i1, int i2);                         // Maximum (INTEGER)
  long long Fkk(long long t1, long long t2);       // Maximum (TIME)
  long long FkF(long long Time1, long long Time2);  // GlitchMinTime: the earlier time not before NOW, else 0
  // VitalMessage: the text of an error id, bounds (1 to its length); any id above 8 gives msgunknown.
  char* Fp4(VelkConstraints* result, char ErrorId);
  // VitalError: reports Routine & ": " & message [& Info] at the severity of the id.
  void FpW(Velk__s7* process, const char* Routine, const VelkConstraints* RoutineB, char ErrorId);
  void Fqh(Velk__s7* process, const char* Routine, const VelkConstraints* RoutineB, char ErrorId, const char* Info,
           const VelkConstraints* InfoB);
  void FqC(Velk__s7* process, const char* Routine, const VelkConstraints* RoutineB, char ErrorId, char Info);
  // ReportGlitch: reports only when PreemptedTime <= NewTime.
  void Frc(Velk__s7* process, const char* GlitchRoutine, const VelkConstraints* GlitchRoutineB,
           const char* OutSignalName, const VelkConstraints* OutSignalNameB, long long PreemptedTime,
           char PreemptedValue, long long NewTime, char NewValue, int Index, char IsArraySignal, char MsgSeverity);

  // ==== Glitch-on-event output ====
  // VitalGlitchOnEvent for a std_logic output (the output is reached through the driver alone).
  void Ftn(Velk__s7* process, Velk__s1* OutSignal, int OutSignalElem, int OutSignalOffset, Velk__s2* OutSignalDriver,
           const char* OutSignalName, const VelkConstraints* OutSignalNameB, char* GlitchData, char NewValue,
           long long NewDelay, char Mode, long long GlitchDelay, char MsgSeverity);
  // VitalGlitchOnEvent for a std_logic_vector output; OutSignalElem is the element index of its
  // leftmost element.
  void Fwv(Velk__s7* process, Velk__s1* OutSignal, int OutSignalElem, int OutSignalOffset,
           const VelkConstraints* OutSignalB, Velk__s2* OutSignalDriver, const char* OutSignalName,
           const VelkConstraints* OutSignalNameB, char* GlitchData, const VelkConstraints* GlitchDataB,
           const char* NewValue, const VelkConstraints* NewValueB, const char* NewDelay,
           const VelkConstraints* NewDelayB, char Mode, const char* GlitchDelay, const VelkConstraints* GlitchDelayB,
           char MsgSeverity);

  // ==== Edges, current values, delay paths and schedule delays ====
  char FGJ(char s);                              // To_UX01Z
  char FGU(Velk__s1* s, int sElem, int sOffset);  // GetEdge of a signal
  // GetEdge over vectors: Edge(n) := LogicToEdge(LastS(n), s(n)); LastS(n) := s(n).
  void FHf(Velk__s7* process, Velk__s1* s, int sElem, int sOffset, const VelkConstraints* sB, char* LastS,
           const VelkConstraints* LastSB, char* Edge, const VelkConstraints* EdgeB);
  char FIk(char Value);                // ToEdge
  char FIw(const char* GlitchData);    // CurValue of a GlitchDataType record
  char* FIU(VelkConstraints* result, const char* GlitchData, const VelkConstraints* GlitchDataB);  // CurValue
  char FJF(char a, char b);            // VitalSame
  // BufPath and InvPath (tpd: the two TIMEs of a VitalDelayType01).
  void FK3(Velk__s7* process, char* Schd, char Iedg, const char* tpd);
  void FLE(Velk__s7* process, char* Schd, const VelkConstraints* SchdB, const char* Iedg, const VelkConstraints* IedgB,
           const char* tpd, const VelkConstraints* tpdB);
  void FNM(Velk__s7* process, char* Schd, char Iedg, const char* tpd);
  void FQk(Velk__s7* process, char* Schd, const VelkConstraints* SchdB, const char* Iedg, const VelkConstraints* IedgB,
           const char* tpd, const VelkConstraints* tpdB);
  // BufEnab and InvEnab (tpd: the six TIMEs of a VitalDelayType01Z).
  void FSw(Velk__s7* process, char* Schd1, char* Schd0, char Iedg, const char* tpd);
  void FVc(Velk__s7* process, char* Schd1, char* Schd0, char Iedg, const char* tpd);
  // GetSchedDelay: scalar, arrays, three-state.
  void FXW(Velk__s7* process, long long& NewDelay, long long& GlchDelay, char NewValue, char CurValue,
           const char* NewSched);
  void FYX(Velk__s7* process, char* NewDelay, const VelkConstraints* NewDelayB, char* GlchDelay,
           const VelkConstraints* GlchDelayB, const char* NewValue, const VelkConstraints* NewValueB,
           const char* CurValue, const VelkConstraints* CurValueB, const char* NewSched,
           const VelkConstraints* NewSchedB);
  void F10Y(Velk__s7* process, long long& NewDelay, long long& GlchDelay, char NewValue, char CurValue,
            const char* NewSched, const char* EnSched1, const char* EnSched0);
  char* F152(const char* a);  // NOT of a SchedType

  // ==== Schedule algebra (each SchedType result is a fresh 40-byte block) ====
  char* F15w(const char* a, const char* b);  // AND
  char* F16j(const char* a, const char* b);  // OR
  char* F178(const char* a, const char* b);  // NAND
  char* F17X(const char* a, const char* b);  // NOR
  char* F18Q(const char* ab, const char* ai, const char* bb, const char* bi);  // VitalXOR2
  char* F1ap(const char* ab, const char* ai, const char* bb, const char* bi);  // VitalXNOR2
  char* F1c1(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb, const char* ci);
  char* F1cB(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb, const char* ci);
  char* F1de(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb, const char* ci,
             const char* db, const char* di);
  char* F1e3(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb, const char* ci,
             const char* db, const char* di);
  // VitalXOR / VitalXNOR over arrays, read by position from the left. One element gives DataB(1)
  // (XOR) or NOT DataI(1) (XNOR), no element defschedtype.
  char* F1eF(const char* DataB, const VelkConstraints* DataBB, const char* DataI, const VelkConstraints* DataIB);
  char* F1fN(const char* DataB, const VelkConstraints* DataBB, const char* DataI, const VelkConstraints* DataIB);
  char* F1h0(const char* d1, const char* d0, const char* sb, const char* SI);  // VitalMUX2
  char* F1hr(const char* Data, const char* sb, const char* SI);                // VitalMUX4 (4, 2, 2 records)
  char* F1in(const char* Data, const char* sb, const char* SI);                // VitalMUX8 (8, 3, 3 records)
  char* F1jp(const char* Data, const VelkConstraints* DataB, const char* sb, const VelkConstraints* sbB,
             const char* SI, const VelkConstraints* SIB);  // VInterMux (Data read by position)
  char* F1mI(const char* Data, const VelkConstraints* DataB, const char* sb, const VelkConstraints* sbB,
             const char* SI, const VelkConstraints* SIB);  // VitalMUX
  char* F1pi(VelkConstraints* result, const char* DataB, const char* DataI, const char* Enable);  // VitalDECODER2
  char* F1pN(VelkConstraints* result, const char* DataB, const char* DataI, const char* Enable);  // VitalDECODER4
  char* F1r4(VelkConstraints* result, const char* DataB, const char* DataI, const char* Enable);  // VitalDECODER8
  // VitalDECODER: 2 ** DataB'LENGTH records; DataI must be as long as DataB (a mismatch is reported
  // and gives defschedarray2, as no data does).
  char* F1ua(VelkConstraints* result, const char* DataB, const VelkConstraints* DataBB, const char* DataI,
             const VelkConstraints* DataIB, const char* Enable);

  // ==== Logic gate functions (ResultMap: 4 bytes by UX01) ====
  char FQ(const char* Data, const VelkConstraints* DataB, const char* ResultMap);   // VitalAND
  char FY(const char* Data, const VelkConstraints* DataB, const char* ResultMap);   // VitalOR
  char F16(const char* Data, const VelkConstraints* DataB, const char* ResultMap);  // VitalXOR
  char F1e(const char* Data, const VelkConstraints* DataB, const char* ResultMap);  // VitalNAND
  char F1n(const char* Data, const VelkConstraints* DataB, const char* ResultMap);  // VitalNOR
  char F1w(const char* Data, const VelkConstraints* DataB, const char* ResultMap);  // VitalXNOR
  char F2Q(char a, char b, const char* ResultMap);                                  // VitalAND2
  char F30(char a, char b, const char* ResultMap);                                  // VitalOR2
  char F3a(char a, char b, const char* ResultMap);                                  // VitalXOR2
  char F3k(char a, char b, const char* ResultMap);                                  // VitalNAND2
  char F3w(char a, char b, const char* ResultMap);                                  // VitalNOR2
  char F3G(char a, char b, const char* ResultMap);                                  // VitalXNOR2
  char F3T(char a, char b, char c, const char* ResultMap);                          // VitalAND3
  char F45(char a, char b, char c, const char* ResultMap);                          // VitalOR3
  char F4h(char a, char b, char c, const char* ResultMap);                          // VitalXOR3
  char F4v(char a, char b, char c, const char* ResultMap);                          // VitalNAND3
  char F4H(char a, char b, char c, const char* ResultMap);                          // VitalNOR3
  char F4U(char a, char b, char c, const char* ResultMap);                          // VitalXNOR3
  char F58(char a, char b, char c, char d, const char* ResultMap);                  // VitalAND4
  char F5n(char a, char b, char c, char d, const char* ResultMap);                  // VitalOR4
  char F5C(char a, char b, char c, char d, const char* ResultMap);                  // VitalXOR4
  char F5R(char a, char b, char c, char d, const char* ResultMap);                  // VitalNAND4
  char F65(char a, char b, char c, char d, const char* ResultMap);                  // VitalNOR4
  char F6j(char a, char b, char c, char d, const char* ResultMap);                  // VitalXNOR4

  // ==== Buffers, three-state, multiplexers and decoders ====
  char Fcf(char Data, const char* ResultMap);               // VitalBUF
  char Fcs(char Data, char Enable, const char* ResultMap);  // VitalBUFIF0 (ResultMap: 5 bytes by UX01Z)
  char FcC(char Data, char Enable, const char* ResultMap);  // VitalBUFIF1
  char FcK(char Data, const char* ResultMap);               // VitalIDENT (5-byte map)
  char FdL(char Data, const char* ResultMap);               // VitalINV
  char FdW(char Data, char Enable, const char* ResultMap);  // VitalINVIF0
  char Fe6(char Data, char Enable, const char* ResultMap);  // VitalINVIF1
  char Ffa(char Data1, char Data0, char dSelect, const char* ResultMap);  // VitalMUX2
  char Ffn(const char* Data, const char* dSelect, const char* ResultMap);  // VitalMUX4 (4 and 2 bytes)
  char FfA(const char* Data, const char* dSelect, const char* ResultMap);  // VitalMUX8 (8 and 3 bytes)
  char FeY(const char* Data, const VelkConstraints* DataB, const char* dSelect, const VelkConstraints* dSelectB,
           const char* ResultMap);  // VitalMUX (2 ** 31 or more data inputs: refused, ResultMap('X'))
  // VInterMux: the unmapped UX01 value of 2 ** dSelect'LENGTH data values, both read by position (a
  // position Data lacks is reported and reads as 'X').
  char F1Nm(const char* Data, const VelkConstraints* DataB, const char* dSelect, const VelkConstraints* dSelectB);
  char* Fh0(char Data, char Enable, const char* ResultMap);         // VitalDECODER2: 2 bytes
  char* Fha(const char* Data, char Enable, const char* ResultMap);  // VitalDECODER4: 4 bytes
  char* Fhk(const char* Data, char Enable, const char* ResultMap);  // VitalDECODER8: 8 bytes
  char* FgQ(VelkConstraints* result, const char* Data, const VelkConstraints* DataB, char Enable,
            const char* ResultMap);  // VitalDECODER: 2 ** Data'LENGTH bytes (none, or too many: one 'X')

  // ==== Truth and state tables, VitalResolve ====
  // A table travels as its bytes, row by row, and two bounds records (rows, then columns).
  void FBv(Velk__s7* process, char TableOut, char& Result, char& Err);               // TruthOutputX01Z
  void FC0(Velk__s7* process, char TableOut, char PrevOut, char& Result, char& Err);  // StateOutputX01Z
  void FCF(Velk__s7* process, char Symbol, char in2, char in2LastValue, char State, char& Err,
           char& ReturnValue);  // StateMatch
  // StateTableLookUp: outsize bytes, bounds (0 to outsize - 1).
  char* FDC(VelkConstraints* result, const char* StateTable, const VelkConstraints* StateTableB, const char* DataIn,
            const VelkConstraints* DataInB, const char* PrevDataIn, const VelkConstraints* PrevDataInB, int NumStates,
            const char* PrevOutputs, const VelkConstraints* PrevOutputsB);
  // VitalTruthTable: vector and scalar functions, vector and scalar procedures.
  char* Fiw(VelkConstraints* result, const char* TruthTable, const VelkConstraints* TruthTableB, const char* DataIn,
            const VelkConstraints* DataInB);
  char FiE(const char* TruthTable, const VelkConstraints* TruthTableB, const char* DataIn,
           const VelkConstraints* DataInB);
  void FiN(Velk__s7* process, Velk__s1* Result, int ResultElem, int ResultOffset, const VelkConstraints* ResultB,
           Velk__s2* ResultDriver, const char* TruthTable, const VelkConstraints* TruthTableB, Velk__s1* DataIn,
           int DataInElem, int DataInOffset, const VelkConstraints* DataInB);
  void FiY(Velk__s7* process, Velk__s1* Result, int ResultElem, int ResultOffset, Velk__s2* ResultDriver,
           const char* TruthTable, const VelkConstraints* TruthTableB, Velk__s1* DataIn, int DataInElem,
           int DataInOffset, const VelkConstraints* DataInB);
  // VitalStateTable on variables: vector and scalar forms.
  void Fjd(Velk__s7* process, char* Result, const VelkConstraints* ResultB, char* PreviousDataIn,
           const VelkConstraints* PreviousDataInB, const char* StateTable, const VelkConstraints* StateTableB,
           const char* DataIn, const VelkConstraints* DataInB, int NumStates);
  void Fjq(Velk__s7* process, char& Result, char* PreviousDataIn, const VelkConstraints* PreviousDataInB,
           const char* StateTable, const VelkConstraints* StateTableB, const char* DataIn,
           const VelkConstraints* DataInB);
  // VitalResolve: q <= resolved(Data), zero delay.
  void FjS(Velk__s7* process, Velk__s1* q, int qElem, int qOffset, Velk__s2* qDriver, Velk__s1* Data, int DataElem,
           int DataOffset, const VelkConstraints* DataB);

  // ==== Concurrent procedures ====
  // The concurrent forms of the primitives are nested procedure-object classes of this class, one
  // per procedure, defined in ieee/vital_primitives_procs.h.
  // ---- begin nested procedure-object classes ----
  class F6A;  // VitalAND2
  class F6Q;  // VitalOR2
  class F7k;  // VitalNAND2
  class F7B;  // VitalNOR2
  class F8a;  // VitalAND3
  class F8v;  // VitalOR3
  class F98;  // VitalNAND3
  class F9t;  // VitalNOR3
  class Faa;  // VitalAND4
  class Faz;  // VitalOR4
  class Fbk;  // VitalNAND4
  class FbJ;  // VitalNOR4
  class F75;  // VitalXOR2
  class F7R;  // VitalXNOR2
  class F8P;  // VitalXOR3
  class F9M;  // VitalXNOR3
  class FaX;  // VitalXOR4
  class Fc7;  // VitalXNOR4
  class FcW;  // VitalBUF
  class Feh;  // VitalINV
  class FdD;  // VitalIDENT
  class Fds;  // VitalBUFIF1
  class Fdb;  // VitalBUFIF0
  class FeN;  // VitalINVIF1
  class Fey;  // VitalINVIF0
  class F1J;  // VitalAND (vector)
  class F1V;  // VitalOR (vector)
  class F2h;  // VitalNAND (vector)
  class F2u;  // VitalNOR (vector)
  class F26;  // VitalXOR (vector)
  class F2F;  // VitalXNOR (vector)
  class FjB;  // VitalStateTable (std_logic_vector Result)
  class FjK;  // VitalStateTable (std_logic Result)
  class Fg9;  // VitalMUX2
  class Fgq;  // VitalMUX4
  class FgF;  // VitalMUX8
  class FfQ;  // VitalMUX
  class FhR;  // VitalDECODER2
  class Fi6;  // VitalDECODER4
  class Fim;  // VitalDECODER8
  class FhB;  // VitalDECODER
  // ---- end nested procedure-object classes ----

 private:
  // VitalError's three forms: no Info (info null, infoChar < 0), a STRING Info, a CHARACTER Info.
  void vitalError(const char* routine, const VelkConstraints* routineB, char errorId, const char* info,
                  const VelkConstraints* infoB, int infoChar);
  void glitchOnEventElement(Velk__s7* process, Velk__s2* driver, int element, const char* name,
                            const VelkConstraints* nameB, char* glitchData, char newValue, long long newDelay,
                            char mode, long long glitchDelay, char msgSeverity, int index, bool isArray);
};

extern Ieee_vital_primitives* IeeeVital_primitives;
