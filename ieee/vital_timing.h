// Package IEEE.VITAL_Timing as one object: the types, subtypes and constants of its declaration and
// body (members, in declaration order) and its subprograms (member functions named F and a base-62
// number). The single instance is IeeeVital_timing, created after std_logic_1164 and textio.
//
// Values: TIME is a signed 64-bit count of fs; std_ulogic, BOOLEAN, SEVERITY_LEVEL and every
// enumeration of the package are one byte holding the literal's position. Record values hold their
// fields at natural alignment (TIME 8, access values 4 and 24 bytes wide); the offsets below are the
// ones the engine's record types compute and the ones the subprograms and the cells address.
//
// The subprograms keep their locals as function-static engine objects (built at the first call,
// reset at every call), so none of them is re-entrant: they run on the simulation thread only.
#pragma once

#include "velk/velk.h"

class Ieee_vital_timing : public Velk__s6 {
 public:
  explicit Ieee_vital_timing(const VelkString& name);
  ~Ieee_vital_timing() override;

  // ---- Record layouts (byte offsets and sizes of the values) ----
  struct GlitchData {  // VitalGlitchDataType
    static constexpr int SchedTime = 0, GlitchTime = 8, SchedValue = 16, LastValue = 17, Size = 24;
  };
  struct Path {  // VitalPathType, VitalPath01Type, VitalPath01ZType: delay at 8, then the condition
    static constexpr int InputChangeTime = 0, PathDelay = 8;
    static constexpr int Condition = 16, Condition01 = 24, Condition01Z = 56;
    static constexpr int Size = 24, Size01 = 32, Size01Z = 64;
  };
  struct TimingData {  // VitalTimingDataType
    static constexpr int NotFirstFlag = 0, RefLast = 1, RefTime = 8, HoldEn = 16, TestLast = 17, TestTime = 24,
                         SetupEn = 32, TestLastA = 36, TestTimeA = 60, HoldEnA = 84, SetupEnA = 108, Size = 136;
  };
  struct PeriodData {  // VitalPeriodDataType
    static constexpr int Last = 0, Rise = 8, Fall = 16, NotFirstFlag = 24, Size = 32;
  };
  struct SkewData {  // VitalSkewDataType
    static constexpr int ExpectedType = 0, Signal1Old1 = 8, Signal2Old1 = 16, Signal1Old2 = 24, Signal2Old2 = 32,
                         Size = 40;
  };
  struct CheckInfo {  // CheckInfoType (package body)
    static constexpr int Violation = 0, CheckKind = 1, ObsTime = 8, ExpTime = 16, DetTime = 24, State = 32,
                         Size = 40;
  };

  // ---- Package declaration ----
  VelkEnumType VitalTransitionType;  // tr01 tr10 tr0z trz1 tr1z trz0 tr0x trx1 tr1x trx0 trxz trzx
  VelkPhysicalType VitalDelayType;   // subtype of TIME
  VelkArrayType VitalDelayType01Base;
  VelkArrayType VitalDelayType01;  // (tr01 to tr10) of TIME
  VelkArrayType VitalDelayType01ZBase;
  VelkArrayType VitalDelayType01Z;  // (tr01 to trz0) of TIME
  VelkArrayType VitalDelayType01ZXBase;
  VelkArrayType VitalDelayType01ZX;  // (tr01 to trzx) of TIME
  VelkArrayType VitalDelayArrayType;
  VelkArrayType VitalDelayArrayType01;
  VelkArrayType VitalDelayArrayType01Z;
  VelkArrayType VitalDelayArrayType01ZX;
  Velk__s4 vitalzerodelay;
  Velk__s4 vitalzerodelay01;
  Velk__s4 vitalzerodelay01z;
  Velk__s4 vitalzerodelay01zx;
  VelkArrayType std_logic_vector2;  // (1 downto 0)
  VelkArrayType std_logic_vector3;  // (2 downto 0)
  VelkArrayType std_logic_vector4;  // (3 downto 0)
  VelkArrayType std_logic_vector8;  // (7 downto 0)
  VelkArrayType VitalOutputMapTypeBase;
  VelkArrayType VitalOutputMapType;  // array (std_ulogic) of std_ulogic
  VelkArrayType VitalResultMapTypeBase;
  VelkArrayType VitalResultMapType;  // array (UX01) of std_ulogic
  VelkArrayType VitalResultZMapTypeBase;
  VelkArrayType VitalResultZMapType;  // array (UX01Z) of std_ulogic
  Velk__s4 vitaldefaultoutputmap;
  Velk__s4 vitaldefaultresultmap;
  Velk__s4 vitaldefaultresultzmap;
  VelkArrayType VitalTimeArrayT;
  VelkAccessType VitalTimeArrayPT;
  VelkBitVectorType VitalBoolArrayT;
  VelkAccessType VitalBoolArrayPT;
  VelkAccessType VitalLogicArrayPT;
  VelkRecordType VitalTimingDataType;
  VelkRecordType VitalPeriodDataType;
  Velk__s4 vitalperioddatainit;
  VelkEnumType VitalGlitchKindType;  // onevent ondetect vitalinertial vitaltransport
  VelkRecordType VitalGlitchDataType;
  VelkArrayType VitalGlitchDataArrayType;
  VelkRecordType VitalPathType;
  VelkRecordType VitalPath01Type;
  VelkRecordType VitalPath01ZType;
  VelkArrayType VitalPathArrayType;
  VelkArrayType VitalPathArray01Type;
  VelkArrayType VitalPathArray01ZType;
  VelkEnumType VitalTableSymbolType;  // '/' '\' 'P' 'N' 'r' 'f' 'p' 'n' 'R' 'F' '^' 'v' 'E' 'A' 'D' '*' 'X' '0' '1' '-' 'B' 'Z' 'S'
  VelkEnumType VitalEdgeSymbolType;   // '/' to '*'
  VelkEnumType VitalSkewExpectedType;  // none s1r s1f s2r s2f
  VelkRecordType VitalSkewDataType;
  Velk__s4 vitalskewdatainit;

  // ---- Package body ----
  VelkEnumType CheckType;  // setupcheck holdcheck recoverycheck removalcheck pulsewidcheck periodcheck
  VelkRecordType CheckInfoType;
  VelkArrayType LogicCvtTableTypeBase;
  VelkArrayType LogicCvtTableType;  // array (std_ulogic) of CHARACTER
  VelkArrayType HiLoStrTypeBase;
  VelkArrayType HiLoStrType;  // array (X01) of STRING (1 to 4)
  Velk__s4 logiccvttable;
  Velk__s4 hilostr;
  VelkArrayType EdgeSymbolMatchTypeBase;
  VelkArrayType EdgeSymbolMatchType;  // array (X01, X01, VitalEdgeSymbolType) of BOOLEAN
  VelkBitVectorType EdgeSymbolMatchTypeSub2;
  VelkArrayType EdgeSymbolMatchTypeSub1;
  Velk__s4 edgesymbolmatch;
  VelkArrayType EdgeRableBase;
  VelkArrayType EdgeRable;  // array (std_ulogic, std_ulogic) of BOOLEAN
  VelkBitVectorType EdgeRableSub1;
  Velk__s4 posedge;
  Velk__s4 negedge;
  VelkEnumType SkewType;  // inphase outphase
  Velk__s4 notrigger;
  VelkEnumType VitalErrorType;  // errvctlng errnopath errnegpath errnegdel
  VelkArrayType VitalErrorSeverityTypeBase;
  VelkArrayType VitalErrorSeverityType;
  Velk__s4 vitalerrorseverity;
  Velk__s4 msgnopath;
  Velk__s4 msgnegpath;
  Velk__s4 msgnegdel;
  Velk__s4 msgvctlng;
  Velk__s4 msgunknown;

  // ==== Subprograms ====
  // Procedures take the calling process first. A signal argument is (signal, element index, byte
  // offset), plus the process's driver for an OUT or INOUT signal; a STRING is (bytes, bounds).

  // -- Messages and errors --
  long long F7Q(long long t1, long long t2);  // Minimum
  long long F89(long long t1, long long t2);  // Maximum
  // VitalMessage: the text of an error id, in transient memory; its bounds (1 to n) go to result.
  char* F9w(VelkConstraints* result, char errorId);
  // VitalError (Routine, ErrorId), (.., Info : STRING), (.., Info : CHARACTER).
  void Fa2(Velk__s7* process, const char* routine, const VelkConstraints* routineBounds, char errorId);
  void Fap(Velk__s7* process, const char* routine, const VelkConstraints* routineBounds, char errorId,
           const char* info, const VelkConstraints* infoBounds);
  void FaI(Velk__s7* process, const char* routine, const VelkConstraints* routineBounds, char errorId, char info);

  // -- Delay values --
  // VitalExtendToFillDelay of a VitalDelayType, VitalDelayType01, VitalDelayType01Z: the six delays
  // tr01 tr10 tr0z trz1 tr1z trz0 (48 bytes of transient memory).
  char* F70(long long delay);
  char* F76(const char* delay);
  char* F7c(const char* delay);
  // VitalCalcDelay (NewVal, OldVal, Delay) for VitalDelayType, VitalDelayType01, VitalDelayType01Z.
  long long F7n(char newVal, char oldVal, long long delay);
  long long F7y(char newVal, char oldVal, const char* delay);
  long long F7I(char newVal, char oldVal, const char* delay);
  // VitalSelectPathDelay for VitalPathArrayType, VitalPathArray01Type, VitalPathArray01ZType.
  long long FfM(char newValue, char oldValue, const char* outSignalName, const VelkConstraints* nameBounds,
                const char* paths, const VelkConstraints* pathBounds, long long defaultDelay,
                char ignoreDefaultDelay);
  long long Fhj(char newValue, char oldValue, const char* outSignalName, const VelkConstraints* nameBounds,
                const char* paths, const VelkConstraints* pathBounds, const char* defaultDelay,
                char ignoreDefaultDelay);
  long long FiL(char newValue, char oldValue, const char* outSignalName, const VelkConstraints* nameBounds,
                const char* paths, const VelkConstraints* pathBounds, const char* defaultDelay,
                char ignoreDefaultDelay);

  // -- Glitch handling --
  // VitalGlitch: schedules NewValue on the output driver after NewDelay by Mode, updating GlitchData.
  void FnX(Velk__s7* process, Velk__s1* outSignal, int element, int byteOffset, Velk__s2* driver, char* glitchData,
           const char* outSignalName, const VelkConstraints* nameBounds, char newValue, long long newDelay, char mode,
           char xOn, char negPreemptOn, char msgOn, char msgSeverity);
  // ReportGlitch.
  void Fki(Velk__s7* process, const char* glitchRoutine, const VelkConstraints* routineBounds,
           const char* outSignalName, const VelkConstraints* nameBounds, long long preemptedTime, char preemptedValue,
           long long newTime, char newValue, int index, char isArraySignal, char msgSeverity);

  // -- Path, wire and signal delays --
  // VitalPathDelay, VitalPathDelay01, VitalPathDelay01Z.
  void F8f(Velk__s7* process, Velk__s1* outSignal, int element, int byteOffset, Velk__s2* driver, char* glitchData,
           const char* outSignalName, const VelkConstraints* nameBounds, char outTemp, const char* paths,
           const VelkConstraints* pathBounds, long long defaultDelay, char mode, char xOn, char msgOn,
           char msgSeverity, char negPreemptOn, char ignoreDefaultDelay);
  void F8L(Velk__s7* process, Velk__s1* outSignal, int element, int byteOffset, Velk__s2* driver, char* glitchData,
           const char* outSignalName, const VelkConstraints* nameBounds, char outTemp, const char* paths,
           const VelkConstraints* pathBounds, const char* defaultDelay, char mode, char xOn, char msgOn,
           char msgSeverity, char negPreemptOn, char ignoreDefaultDelay, char rejectFastPath);
  void F9j(Velk__s7* process, Velk__s1* outSignal, int element, int byteOffset, Velk__s2* driver, char* glitchData,
           const char* outSignalName, const VelkConstraints* nameBounds, char outTemp, const char* paths,
           const VelkConstraints* pathBounds, const char* defaultDelay, char mode, char xOn, char msgOn,
           char msgSeverity, const char* outputMap, char negPreemptOn, char ignoreDefaultDelay,
           char rejectFastPath);
  // VitalWireDelay for VitalDelayType, VitalDelayType01, VitalDelayType01Z; VitalSignalDelay.
  void F9u(Velk__s7* process, Velk__s1* outSig, int outElement, int outOffset, Velk__s2* driver, Velk__s1* inSig,
           int inElement, int inOffset, long long twire);
  void F9D(Velk__s7* process, Velk__s1* outSig, int outElement, int outOffset, Velk__s2* driver, Velk__s1* inSig,
           int inElement, int inOffset, const char* twire);
  void F9M(Velk__s7* process, Velk__s1* outSig, int outElement, int outOffset, Velk__s2* driver, Velk__s1* inSig,
           int inElement, int inOffset, const char* twire);
  void F9W(Velk__s7* process, Velk__s1* outSig, int outElement, int outOffset, Velk__s2* driver, Velk__s1* inSig,
           int inElement, int inOffset, long long dly);

  // -- Timing checks --
  // ReportViolation (body-local).
  void Fy0(Velk__s7* process, const char* testSignalName, const VelkConstraints* testNameBounds,
           const char* refSignalName, const VelkConstraints* refNameBounds, const char* headerMsg,
           const VelkConstraints* headerBounds, char* checkInfo, char msgSeverity);
  // InternalTimingCheck (body-local).
  void FBv(Velk__s7* process, char testSignal, char refSignal, long long testDelay, long long refDelay,
           long long setupHigh, long long setupLow, long long holdHigh, long long holdLow, long long refTime,
           char refEdge, long long testTime, char testEvent, char& setupEn, char& holdEn, char* checkInfo,
           char msgOn);
  // VitalTimingDataInit: a fresh VitalTimingDataType value in transient memory.
  char* F4q();
  // VitalSetupHoldCheck with a std_ulogic and with a std_logic_vector test signal.
  void FaV(Velk__s7* process, char& violation, char* timingData, Velk__s1* testSignal, int testElement,
           int testOffset, const char* testSignalName, const VelkConstraints* testNameBounds, long long testDelay,
           Velk__s1* refSignal, int refElement, int refOffset, const char* refSignalName,
           const VelkConstraints* refNameBounds, long long refDelay, long long setupHigh, long long setupLow,
           long long holdHigh, long long holdLow, char checkEnabled, char refTransition, const char* headerMsg,
           const VelkConstraints* headerBounds, char xOn, char msgOn, char msgSeverity, char enableSetupOnTest,
           char enableSetupOnRef, char enableHoldOnRef, char enableHoldOnTest);
  void FbS(Velk__s7* process, char& violation, char* timingData, Velk__s1* testSignal, int testElement,
           int testOffset, const VelkConstraints* testBounds, const char* testSignalName,
           const VelkConstraints* testNameBounds, long long testDelay, Velk__s1* refSignal, int refElement,
           int refOffset, const char* refSignalName, const VelkConstraints* refNameBounds, long long refDelay,
           long long setupHigh, long long setupLow, long long holdHigh, long long holdLow, char checkEnabled,
           char refTransition, const char* headerMsg, const VelkConstraints* headerBounds, char xOn, char msgOn,
           char msgSeverity, char enableSetupOnTest, char enableSetupOnRef, char enableHoldOnRef,
           char enableHoldOnTest);
  // VitalRecoveryRemovalCheck.
  void FcK(Velk__s7* process, char& violation, char* timingData, Velk__s1* testSignal, int testElement,
           int testOffset, const char* testSignalName, const VelkConstraints* testNameBounds, long long testDelay,
           Velk__s1* refSignal, int refElement, int refOffset, const char* refSignalName,
           const VelkConstraints* refNameBounds, long long refDelay, long long recovery, long long removal,
           char activeLow, char checkEnabled, char refTransition, const char* headerMsg,
           const VelkConstraints* headerBounds, char xOn, char msgOn, char msgSeverity, char enableRecOnTest,
           char enableRecOnRef, char enableRemOnRef, char enableRemOnTest);
  // VitalPeriodPulseCheck.
  void Fdk(Velk__s7* process, char& violation, char* periodData, Velk__s1* testSignal, int testElement,
           int testOffset, const char* testSignalName, const VelkConstraints* testNameBounds, long long testDelay,
           long long period, long long pulseWidthHigh, long long pulseWidthLow, char checkEnabled,
           const char* headerMsg, const VelkConstraints* headerBounds, char xOn, char msgOn, char msgSeverity);

  // -- Skew checks --
  // ReportSkewViolation (body-local).
  void FW7(Velk__s7* process, const char* signal1Name, const VelkConstraints* name1Bounds, const char* signal2Name,
           const VelkConstraints* name2Bounds, long long expectedTime, long long occuranceTime,
           const char* headerMsg, const VelkConstraints* headerBounds, char msgSeverity, char skewPhase,
           char violationFlag);
  // VitalInPhaseSkewCheck (limits RiseRise and FallFall) and VitalOutPhaseSkewCheck (limits
  // RiseFall and FallRise), each S1S2 then S2S1.
  void Fe9(Velk__s7* process, char& violation, char* skewData, Velk__s1* signal1, int element1, int offset1,
           const char* signal1Name, const VelkConstraints* name1Bounds, long long signal1Delay, Velk__s1* signal2,
           int element2, int offset2, const char* signal2Name, const VelkConstraints* name2Bounds,
           long long signal2Delay, long long skewS1S2RiseRise, long long skewS2S1RiseRise,
           long long skewS1S2FallFall, long long skewS2S1FallFall, char checkEnabled, char xOn, char msgOn,
           char msgSeverity, const char* headerMsg, const VelkConstraints* headerBounds, Velk__s1* trigger,
           int triggerElement, int triggerOffset, Velk__s2* triggerDriver);
  void FeY(Velk__s7* process, char& violation, char* skewData, Velk__s1* signal1, int element1, int offset1,
           const char* signal1Name, const VelkConstraints* name1Bounds, long long signal1Delay, Velk__s1* signal2,
           int element2, int offset2, const char* signal2Name, const VelkConstraints* name2Bounds,
           long long signal2Delay, long long skewS1S2RiseFall, long long skewS2S1RiseFall,
           long long skewS1S2FallRise, long long skewS2S1FallRise, char checkEnabled, char xOn, char msgOn,
           char msgSeverity, const char* headerMsg, const VelkConstraints* headerBounds, Velk__s1* trigger,
           int triggerElement, int triggerOffset, Velk__s2* triggerDriver);
};

extern Ieee_vital_timing* IeeeVital_timing;
