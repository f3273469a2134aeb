// Package VPACKAGE of the Vorcale cell library as one object: the types and constants the cells share
// (the input glitch record, the character table of std_ulogic, the error texts and their severities,
// multi-dimensional std_logic arrays, the memory collision kinds, five state tables) and the package's
// subprograms as plain member functions. The single instance is VorcaleVpackage.
//
// Conventions of the subprograms: a procedure takes the calling process first (null when called from
// package code); a STRING or std_logic_vector argument is its element bytes and its bounds; an
// array-valued function takes a leading out-parameter for the result's bounds and returns the bytes in
// the engine's transient memory. Messages go through the kernel's report with their exact length.
// Unlike the IEEE packages, these subprograms keep their locals on the stack: they hold no state
// between calls and may be called again while one of them runs.
#pragma once

#include "velk/velk.h"

class Vorcale_vpackage : public Velk__s6 {
 public:
  explicit Vorcale_vpackage(const VelkString& name);
  ~Vorcale_vpackage() override;

  // ---- Declarations, in the package's order ----
  VelkEnumType VorcaleErrorType;  // errvctlng errnopath errnegpath errnegdel
  VelkArrayType VorcaleErrorSeverityTypeBase;
  VelkArrayType VorcaleErrorSeverityType;  // array (VorcaleErrorType) of SEVERITY_LEVEL
  VelkEnumType VorcaleGlitchKindType;      // onevent ondetect vitalinertial vitaltransport
  VelkRecordType VorcaleGlitchDataType;    // SchedTime, GlitchTime, SchedValue, LastValue
  VelkArrayType LogicCvtTableTypeBase;
  VelkArrayType LogicCvtTableType;  // array (std_ulogic) of CHARACTER
  VelkArrayType std_logic_vector1;
  VelkArrayType std_logic_vector2Sub1;
  VelkArrayType std_logic_vector2;
  VelkArrayType std_logic_vector3Sub2;
  VelkArrayType std_logic_vector3Sub1;
  VelkArrayType std_logic_vector3;
  VelkArrayType std_logic_vector4Sub3;
  VelkArrayType std_logic_vector4Sub2;
  VelkArrayType std_logic_vector4Sub1;
  VelkArrayType std_logic_vector4;
  VelkEnumType memory_collision_type;  // read_a_write_b read_b_write_a write_a_write_b
  Velk__s4 k_ff_o_tab;                 // state tables: symbol positions, row by row
  Velk__s4 k_sff_o_tab;
  Velk__s4 k_latch_o_tab;
  Velk__s4 k_latche_o_tab;
  Velk__s4 k_fdd_o_tab;
  Velk__s4 vorcaleerrorseverity;  // (ERROR, WARNING, WARNING, WARNING)
  Velk__s4 logiccvttable;         // "UX01ZWLH-"
  Velk__s4 vorcalemsgnopath;
  Velk__s4 vorcalemsgnegpath;
  Velk__s4 vorcalemsgnegdel;
  Velk__s4 vorcalemsgvctlng;
  Velk__s4 vorcalemsgunknown;

  // Field offsets of a VorcaleGlitchDataType value (natural alignment) and its size.
  static constexpr int kGlitchSchedTime = 0;
  static constexpr int kGlitchGlitchTime = 8;
  static constexpr int kGlitchSchedValue = 16;
  static constexpr int kGlitchLastValue = 17;
  static constexpr int kGlitchDataSize = 24;

  // ==== Subprograms ====

  // VectorToInteger: the element with the highest index is the most significant bit; only '1' counts
  // as a one; the value wraps around in 32 bits.
  int FU0(const char* v, const VelkConstraints* vBounds);
  // HexInitToVector16 / 32: INIT (4 downto 1) or (8 downto 1), leftmost digit the top nibble; an
  // unknown digit gives XXXX and a WARNING. Result (15 downto 0) or (31 downto 0).
  char* FTn(VelkConstraints* out, const char* init);
  char* FTy(VelkConstraints* out, const char* init);
  // Vector4ToInteger / Vector5ToInteger: 0 to 15 (31), or 16 (32) when an element is not '0' or '1'.
  int FTI(const char* v);
  int FTT(const char* v);
  // IsZeroOneVector: TRUE when every element is '0' or '1' (also for a null vector).
  char FU6(const char* v, const VelkConstraints* vBounds);
  // VectorToBitString: STRING (length downto 1), highest index leftmost; values other than U X 0 1 as X.
  char* FUc(VelkConstraints* out, const char* v, const VelkConstraints* vBounds);
  // MinimumTime / MaximumTime.
  long long FUk(long long a, long long b);
  long long FUu(long long a, long long b);
  // CellErrorMessage: the text of an error id; any id outside the enumeration gives the unknown text.
  char* FUA(VelkConstraints* out, char errorId);
  // VectorToHexString of slv (length-1 downto 0): STRING (size downto 1), right-aligned, lower-case
  // digits; a nibble that is not all '0'/'1', and every position left of the last digit, keep NUL.
  char* FUJ(VelkConstraints* out, const char* slv, const VelkConstraints* slvBounds, int size);

  // ReportInvalidAddress: WARNING, then every memory element := 'X'.
  void FUR(Velk__s7* process, const char* address, const VelkConstraints* addressBounds, char* memory,
           const VelkConstraints* memoryBounds);
  // PortWordOverlap of the words addressed on two ports of different widths.
  void FVh(Velk__s7* process, int addressA, int addressB, int widthA, int widthB, char& overlap, int& low,
           int& high, int& lowA, int& highA, int& lowB, int& highB);
  // ReportCollision: operation "write" (WARNING, memory(high downto low) := 'X') or "read" (WARNING).
  void FVC(Velk__s7* process, const char* address, const VelkConstraints* addressBounds, int low, int high,
           const char* operation, const VelkConstraints* operationBounds, const char* writePort,
           const VelkConstraints* writePortBounds, const char* readPort, const VelkConstraints* readPortBounds,
           const char* instance, const VelkConstraints* instanceBounds, char* memory,
           const VelkConstraints* memoryBounds);
  // ReportCellError: routine & " :    " & the error's text & info, at the error's severity; an id
  // outside the enumeration is reported with the unknown text at ERROR.
  void FVL(Velk__s7* process, const char* routine, const VelkConstraints* routineBounds, char errorId,
           const char* info, const VelkConstraints* infoBounds);

  // ReportAttributeValue, one form per type of the value (5) and of the reference value (8).
  void FX3(Velk__s7* process, const char* s1, const VelkConstraints* b1, const char* s2, const VelkConstraints* b2,
           const char* s3, const VelkConstraints* b3, const char* s4, const VelkConstraints* b4, const char* value,
           const VelkConstraints* valueBounds, const char* s6, const VelkConstraints* b6, const char* s7,
           const VelkConstraints* b7, const char* reference, const VelkConstraints* referenceBounds,
           const char* s9, const VelkConstraints* b9, char severity);
  void FXy(Velk__s7* process, const char* s1, const VelkConstraints* b1, const char* s2, const VelkConstraints* b2,
           const char* s3, const VelkConstraints* b3, const char* s4, const VelkConstraints* b4, int value,
           const char* s6, const VelkConstraints* b6, const char* s7, const VelkConstraints* b7, int reference,
           const char* s9, const VelkConstraints* b9, char severity);
  void FY3(Velk__s7* process, const char* s1, const VelkConstraints* b1, const char* s2, const VelkConstraints* b2,
           const char* s3, const VelkConstraints* b3, const char* s4, const VelkConstraints* b4, char value,
           const char* s6, const VelkConstraints* b6, const char* s7, const VelkConstraints* b7,
           const char* reference, const VelkConstraints* referenceBounds, const char* s9, const VelkConstraints* b9,
           char severity);
  void FYz(Velk__s7* process, const char* s1, const VelkConstraints* b1, const char* s2, const VelkConstraints* b2,
           const char* s3, const VelkConstraints* b3, const char* s4, const VelkConstraints* b4, int value,
           const char* s6, const VelkConstraints* b6, const char* s7, const VelkConstraints* b7,
           const char* reference, const VelkConstraints* referenceBounds, const char* s9, const VelkConstraints* b9,
           char severity);
  void FZ5(Velk__s7* process, const char* s1, const VelkConstraints* b1, const char* s2, const VelkConstraints* b2,
           const char* s3, const VelkConstraints* b3, const char* s4, const VelkConstraints* b4, double value,
           const char* s6, const VelkConstraints* b6, const char* s7, const VelkConstraints* b7,
           const char* reference, const VelkConstraints* referenceBounds, const char* s9, const VelkConstraints* b9,
           char severity);
  // ReportRamCollision: heading with the simulation time, then the text of the collision kind.
  void FZs(Velk__s7* process, const char* t1, const VelkConstraints* b1, const char* t2, const VelkConstraints* b2,
           const char* t3, const VelkConstraints* b3, char kind, const char* addressA,
           const VelkConstraints* addressABounds, const char* addressB, const VelkConstraints* addressBBounds,
           char severity);
  // CheckSimulatorResolution: reports at ERROR only when 1 ps is not representable (never with fs).
  void FZx(Velk__s7* process, const char* cell, const VelkConstraints* cellBounds);

  // ReportCellGlitch: the glitch message, issued only when PreemptedTime <= NewTime.
  void FW8(Velk__s7* process, const char* routine, const VelkConstraints* routineBounds, const char* outName,
           const VelkConstraints* outNameBounds, long long preemptedTime, char preemptedValue, long long newTime,
           char newValue, int index, char isArraySignal, char msgSeverity);
  // RejectInputGlitch: rejects an input change inside the window the last accepted change opened;
  // on a glitch the output is driven back to oldValue at once and its pending transactions go.
  void FWx(Velk__s7* process, char& inputGlitch, Velk__s1* outSignal, int outIndex, int outOffset,
           Velk__s2* outDriver, char* glitchData, const char* inputName, const VelkConstraints* inputNameBounds,
           char newValue, char oldValue, long long pulseLimit, char msgOn, char msgSeverity);
};

extern Vorcale_vpackage* VorcaleVpackage;
