// The concurrent procedures of IEEE.VITAL_Primitives as resumable procedure objects: one class per
// procedure, nested in Ieee_vital_primitives and named like the package's subprograms.
//
// Contract of every class:
//  - The constructor builds the procedure's locals (one Velk__s4 per local, stored under its VHDL
//    name) and registers nothing: sensitivity and the output's driver belong to the owner process.
//  - set(process, actuals in VHDL order) binds one concurrent call: each signal parameter as (signal,
//    element index, byte offset[, bounds for a vector][, the owner's driver for an output]); delay
//    values and result maps as pointers to the caller's bytes, which must outlive the object. A later
//    set() rebinds without restarting the body. The vector forms bound their array locals here.
//  - execute() runs the body from resumeState to its next WAIT, arms that wait through the running
//    process (the owner) and returns 1; only a state table too narrow for an output ends the body,
//    and execute() then returns 0 with resumeState back at the start.
//  - resumeState: 1 = suspended in the zero-delay loop (the state tables: in their loop), 2 = in the
//    timed loop, any other value = the start. The loop is chosen once, at the first activation.
//  - The wait is looked up through the first input alone (findWaitInfo on its element range); the
//    owner makes every input of the call sensitive on its own wait record.
// One object serves one concurrent call and is not re-entrant; it runs on the simulation thread.
// The members are public and in the procedure's order: tests and owners may read them.
#pragma once

#include "ieee/vital_primitives.h"
#include "velk/velk.h"

// ==== AND, OR, NAND and NOR with two, three and four inputs ====

class Ieee_vital_primitives::F6A {  // VitalAND2
 public:
  // Builds the seven Velk__s4 locals, a_schd through glch. Every signal pointer below stays
  // nullptr until set() binds it, so set() has to come before the first execute().
  F6A();
  // Actuals follow VHDL order: output q with its driver, inputs a and b, then the delays and the
  // map. tpdAQ and tpdBQ must each hold two delay values, matching their fixed 0 to 1 bounds, and
  // resultMap must hold four entries, matching 0 to 3.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, const char* tpdAQ, const char* tpdBQ,
           const char* resultMap);
  // Returns 1 on every call here, because ending the body is left to the state tables. Each call
  // continues from resumeState.
  int execute();

  // Starts at 0, so the first execute() runs from the start and fixes the loop that later
  // activations resume in.
  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 a_schd, b_schd, newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0;
  char* scratchBlock = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // As the first input, a supplies the element range used to find the wait record. b is seen only
  // because the owner made it sensitive on that same record.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  const char* tpd_a_q = nullptr;
  // Fixed ascending range 0 to 1, so the bytes behind tpd_a_q are read as a two-element delay
  // array, and set() takes no bounds for it.
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  // Fixed range 0 to 3, so resultMap must provide four entries.
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F6Q {  // VitalOR2
 public:
  // Builds the same seven locals as AND2, a_schd through glch.
  F6Q();
  // Binds q and qDriver first, then a and b. The delays and the map are taken as bare pointers
  // whose bounds are the fixed members below, not parameters.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, const char* tpdAQ, const char* tpdBQ,
           const char* resultMap);
  // Yields 1 on every call; the owner can count on a wait being armed through its process
  // afterwards.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 a_schd, b_schd, newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0;
  char* scratchBlock = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // a is the lookup input for the wait record, so rebinding a through a later set() changes which
  // element range the next wait is found through.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  // Two delay values, range 0 to 1, the same shape as tpd_a_q_bounds.
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  // Four result entries, range 0 to 3.
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F7k {  // VitalNAND2
 public:
  // Builds seven locals under their VHDL names, matching the other two-input gates member for
  // member.
  F7k();
  // The parameter list is identical to the AND2 and OR2 forms, so an owner can bind any of the
  // four two-input gates with the same actuals.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, const char* tpdAQ, const char* tpdBQ,
           const char* resultMap);
  // Returns 1 each time and leaves the next resumption point in resumeState.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 a_schd, b_schd, newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0;
  char* scratchBlock = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, hence the one whose element range the wait lookup uses.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  // Range 0 to 3: four result entries.
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F7B {  // VitalNOR2
 public:
  // Seven locals, a_schd through glch.
  F7B();
  // Same actuals as the other two-input gates. A later set() swaps these pointers without
  // resetting resumeState, so the body goes on in the loop it already chose.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, const char* tpdAQ, const char* tpdBQ,
           const char* resultMap);
  // Returns 1 on each call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 a_schd, b_schd, newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0;
  char* scratchBlock = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it alone keys the wait lookup.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  // Two-element delay array, range 0 to 1; tpd_b_q_bounds has the same shape.
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F8a {  // VitalAND3
 public:
  // Builds eight locals: a_schd, b_schd and c_schd, then the five that the two-input gates also
  // keep.
  F8a();
  // Adds c and tpdCQ to the two-input list, in VHDL order: q and its driver, then a, b and c, then
  // the three delays, then the map. Each delay is two values wide.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, const char* tpdAQ,
           const char* tpdBQ, const char* tpdCQ, const char* resultMap);
  // Returns 1 on every activation.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 a_schd, b_schd, c_schd, newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0, scratchValue2 = 0;
  char* scratchBlock = nullptr;
  char* scratchBlock2 = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // a, the first of three inputs, is the only one used to look up the wait; b and c depend on the
  // owner's sensitivity set.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  Velk__s1* c_signal = nullptr;
  int c_index = 0, c_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  // Third two-element delay array, range 0 to 1, for input c.
  const char* tpd_c_q = nullptr;
  VelkConstraints tpd_c_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F8v {  // VitalOR3
 public:
  // Eight locals: one schedule per input plus the five shared ones.
  F8v();
  // Same actuals as AND3, including the three two-element delays and the four-entry map.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, const char* tpdAQ,
           const char* tpdBQ, const char* tpdCQ, const char* resultMap);
  // Returns 1 and records in resumeState which loop to resume.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 a_schd, b_schd, c_schd, newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0, scratchValue2 = 0;
  char* scratchBlock = nullptr;
  char* scratchBlock2 = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it is the one used for the wait lookup.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  Velk__s1* c_signal = nullptr;
  int c_index = 0, c_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* tpd_c_q = nullptr;
  VelkConstraints tpd_c_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  // Range 0 to 3, so resultMap must provide four entries.
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F98 {  // VitalNAND3
 public:
  // Eight locals, as for the other three-input gates.
  F98();
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, const char* tpdAQ,
           const char* tpdBQ, const char* tpdCQ, const char* resultMap);
  // Returns 1 on each call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 a_schd, b_schd, c_schd, newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0, scratchValue2 = 0;
  char* scratchBlock = nullptr;
  char* scratchBlock2 = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it keys the wait lookup; b and c do not.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  Velk__s1* c_signal = nullptr;
  int c_index = 0, c_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* tpd_c_q = nullptr;
  VelkConstraints tpd_c_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F9t {  // VitalNOR3
 public:
  // Eight locals, a_schd through glch.
  F9t();
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, const char* tpdAQ,
           const char* tpdBQ, const char* tpdCQ, const char* resultMap);
  // Returns 1 on each call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 a_schd, b_schd, c_schd, newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0, scratchValue2 = 0;
  char* scratchBlock = nullptr;
  char* scratchBlock2 = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it keys the wait lookup.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  Velk__s1* c_signal = nullptr;
  int c_index = 0, c_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* tpd_c_q = nullptr;
  VelkConstraints tpd_c_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::Faa {  // VitalAND4
 public:
  // Builds nine locals: the four schedules a_schd to d_schd and the five shared ones.
  Faa();
  // Four inputs a to d come first, then four delays tpdAQ to tpdDQ, each two delay values wide,
  // then the four-entry map.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, Velk__s1* d,
           int dIndex, int dOffset, const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* tpdDQ,
           const char* resultMap);
  // Returns 1 each call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 a_schd, b_schd, c_schd, d_schd, newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0, scratchValue2 = 0, scratchValue3 = 0;
  char* scratchBlock = nullptr;
  char* scratchBlock2 = nullptr;
  char* scratchBlock3 = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // a alone keys the wait lookup; b, c and d are reached only through the owner's sensitivity.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  Velk__s1* c_signal = nullptr;
  int c_index = 0, c_offset = 0;
  Velk__s1* d_signal = nullptr;
  int d_index = 0, d_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* tpd_c_q = nullptr;
  VelkConstraints tpd_c_q_bounds{0, 1, Velk::To};
  // Fourth two-element delay array, range 0 to 1, for input d.
  const char* tpd_d_q = nullptr;
  VelkConstraints tpd_d_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::Faz {  // VitalOR4
 public:
  // Nine locals, one schedule for each of the four inputs plus five shared ones.
  Faz();
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, Velk__s1* d,
           int dIndex, int dOffset, const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* tpdDQ,
           const char* resultMap);
  // Returns 1 each call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 a_schd, b_schd, c_schd, d_schd, newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0, scratchValue2 = 0, scratchValue3 = 0;
  char* scratchBlock = nullptr;
  char* scratchBlock2 = nullptr;
  char* scratchBlock3 = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it keys the wait lookup.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  Velk__s1* c_signal = nullptr;
  int c_index = 0, c_offset = 0;
  Velk__s1* d_signal = nullptr;
  int d_index = 0, d_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* tpd_c_q = nullptr;
  VelkConstraints tpd_c_q_bounds{0, 1, Velk::To};
  const char* tpd_d_q = nullptr;
  VelkConstraints tpd_d_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::Fbk {  // VitalNAND4
 public:
  // Nine locals, as for the other four-input gates.
  Fbk();
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, Velk__s1* d,
           int dIndex, int dOffset, const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* tpdDQ,
           const char* resultMap);
  // Returns 1 each call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 a_schd, b_schd, c_schd, d_schd, newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0, scratchValue2 = 0, scratchValue3 = 0;
  char* scratchBlock = nullptr;
  char* scratchBlock2 = nullptr;
  char* scratchBlock3 = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it keys the wait lookup.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  Velk__s1* c_signal = nullptr;
  int c_index = 0, c_offset = 0;
  Velk__s1* d_signal = nullptr;
  int d_index = 0, d_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* tpd_c_q = nullptr;
  VelkConstraints tpd_c_q_bounds{0, 1, Velk::To};
  const char* tpd_d_q = nullptr;
  VelkConstraints tpd_d_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::FbJ {  // VitalNOR4
 public:
  // Nine locals, a_schd through glch.
  FbJ();
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, Velk__s1* d,
           int dIndex, int dOffset, const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* tpdDQ,
           const char* resultMap);
  // Returns 1 each call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 a_schd, b_schd, c_schd, d_schd, newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0, scratchValue2 = 0, scratchValue3 = 0;
  char* scratchBlock = nullptr;
  char* scratchBlock2 = nullptr;
  char* scratchBlock3 = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it keys the wait lookup.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  Velk__s1* c_signal = nullptr;
  int c_index = 0, c_offset = 0;
  Velk__s1* d_signal = nullptr;
  int d_index = 0, d_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* tpd_c_q = nullptr;
  VelkConstraints tpd_c_q_bounds{0, 1, Velk::To};
  const char* tpd_d_q = nullptr;
  VelkConstraints tpd_d_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

// ==== XOR and XNOR with two, three and four inputs: a buffered and an inverted schedule per input ====

class Ieee_vital_primitives::F75 {  // VitalXOR2
 public:
  // Builds nine locals: buffered ab_schd and bb_schd, inverted ai_schd and bi_schd, and the five
  // shared with the AND family.
  F75();
  // Same actuals as the two-input AND family; only the body's schedules differ.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, const char* tpdAQ, const char* tpdBQ,
           const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  // Declared in pairs per input, so XOR2 keeps four schedules where AND2 keeps two.
  Velk__s4 ab_schd, bb_schd, ai_schd, bi_schd;
  Velk__s4 newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0;
  char* scratchBlock = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so its element range keys the wait lookup.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F7R {  // VitalXNOR2
 public:
  // Nine locals, the same set as XOR2.
  F7R();
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, const char* tpdAQ, const char* tpdBQ,
           const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 ab_schd, bb_schd, ai_schd, bi_schd;
  Velk__s4 newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0, scratchValue2 = 0;
  char* scratchBlock = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it keys the wait lookup.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F8P {  // VitalXOR3
 public:
  // Builds eleven locals: six schedules, a buffered and an inverted one for each of a, b and c,
  // plus the five shared ones.
  F8P();
  // Same actuals as the three-input AND family: three two-element delays and a four-entry map.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, const char* tpdAQ,
           const char* tpdBQ, const char* tpdCQ, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 ab_schd, bb_schd, cb_schd, ai_schd, bi_schd, ci_schd;
  Velk__s4 newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0, scratchValue2 = 0;
  char* scratchBlock = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it keys the wait lookup.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  Velk__s1* c_signal = nullptr;
  int c_index = 0, c_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* tpd_c_q = nullptr;
  VelkConstraints tpd_c_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F9M {  // VitalXNOR3
 public:
  // Eleven locals, the same schedules as XOR3.
  F9M();
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, const char* tpdAQ,
           const char* tpdBQ, const char* tpdCQ, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 ab_schd, bb_schd, cb_schd, ai_schd, bi_schd, ci_schd;
  Velk__s4 newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0, scratchValue2 = 0, scratchValue3 = 0;
  char* scratchBlock = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it keys the wait lookup.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  Velk__s1* c_signal = nullptr;
  int c_index = 0, c_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* tpd_c_q = nullptr;
  VelkConstraints tpd_c_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::FaX {  // VitalXOR4
 public:
  // Builds thirteen locals: eight schedules, a buffered and an inverted one for each of a to d,
  // plus the five shared ones.
  FaX();
  // Same actuals as the four-input AND family: four two-element delays, then the four-entry map.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, Velk__s1* d,
           int dIndex, int dOffset, const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* tpdDQ,
           const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 ab_schd, bb_schd, cb_schd, db_schd, ai_schd, bi_schd, ci_schd, di_schd;
  Velk__s4 newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0, scratchValue2 = 0, scratchValue3 = 0;
  char* scratchBlock = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it keys the wait lookup.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  Velk__s1* c_signal = nullptr;
  int c_index = 0, c_offset = 0;
  Velk__s1* d_signal = nullptr;
  int d_index = 0, d_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* tpd_c_q = nullptr;
  VelkConstraints tpd_c_q_bounds{0, 1, Velk::To};
  const char* tpd_d_q = nullptr;
  VelkConstraints tpd_d_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::Fc7 {  // VitalXNOR4
 public:
  // Thirteen locals, the same schedules as XOR4.
  Fc7();
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, Velk__s1* b, int bIndex, int bOffset, Velk__s1* c, int cIndex, int cOffset, Velk__s1* d,
           int dIndex, int dOffset, const char* tpdAQ, const char* tpdBQ, const char* tpdCQ, const char* tpdDQ,
           const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 ab_schd, bb_schd, cb_schd, db_schd, ai_schd, bi_schd, ci_schd, di_schd;
  Velk__s4 newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0, scratchValue2 = 0, scratchValue3 = 0, scratchValue4 = 0;
  char* scratchBlock = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it keys the wait lookup.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  Velk__s1* b_signal = nullptr;
  int b_index = 0, b_offset = 0;
  Velk__s1* c_signal = nullptr;
  int c_index = 0, c_offset = 0;
  Velk__s1* d_signal = nullptr;
  int d_index = 0, d_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* tpd_b_q = nullptr;
  VelkConstraints tpd_b_q_bounds{0, 1, Velk::To};
  const char* tpd_c_q = nullptr;
  VelkConstraints tpd_c_q_bounds{0, 1, Velk::To};
  const char* tpd_d_q = nullptr;
  VelkConstraints tpd_d_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

// ==== Buffers, inverters and enabled buffers ====

class Ieee_vital_primitives::FcW {  // VitalBUF
 public:
  // Builds four locals: newvalue, glitch_data, dly and glch. With a single input there are no
  // per-input schedules.
  FcW();
  // Takes q and its driver, then one input a, one two-element delay array and a four-entry map.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, const char* tpdAQ, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 newvalue, glitch_data, dly, glch;
  char scratchValue = 0;
  long long scratchTime = 0;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // Sole input, and so the one the wait lookup uses.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  const char* tpd_a_q = nullptr;
  // Range 0 to 1, so tpdAQ must hold two delay values.
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::Feh {  // VitalINV
 public:
  // Builds five locals; unlike BUF it also keeps new_schd.
  Feh();
  // Same actuals as the BUF form.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, const char* tpdAQ, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 newvalue, glitch_data, new_schd, dly, glch;
  char scratchValue = 0;
  long long scratchTime = 0;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // Sole input, so it keys the wait lookup.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  const char* tpd_a_q = nullptr;
  VelkConstraints tpd_a_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::FdD {  // VitalIDENT: its delay keyed by (previous output, input)
 public:
  // Builds four Velk__s4 locals: newvalue, glitch_data, dly and glch.
  FdD();
  // Same shape as BUF, but tpdAQ must hold six delay values and resultMap five entries, as the
  // bounds below give.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* a, int aIndex,
           int aOffset, const char* tpdAQ, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  VelkArrayType v2;  // the body's subtype std_logic_vector (0 to 1); never used
  Velk__s4 newvalue, glitch_data, dly, glch;
  char scratchValue = 0;
  VelkConstraints* nameConstraints = nullptr;
  char* scratchBlock = nullptr;
  char scratchValue2 = 0;
  long long scratchTime = 0;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // Sole input, so it keys the wait lookup.
  Velk__s1* a_signal = nullptr;
  int a_index = 0, a_offset = 0;
  const char* tpd_a_q = nullptr;
  // Six elements, range 0 to 5, against two for BUF and INV.
  VelkConstraints tpd_a_q_bounds{0, 5, Velk::To};
  const char* resultmap = nullptr;
  // Five entries, range 0 to 4, one more than the four-entry maps of the gates.
  VelkConstraints resultmap_bounds{0, 4, Velk::To};
};

class Ieee_vital_primitives::Fds {  // VitalBUFIF1
 public:
  // Builds seven locals: d_schd for data, e1_schd and e0_schd for enable, and four shared ones.
  Fds();
  // Data comes first, then enable. tpdDataQ holds two delay values, tpdEnableQ six and resultMap
  // five, as the fixed bounds below require.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset, const char* tpdDataQ,
           const char* tpdEnableQ, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 newvalue, glitch_data, d_schd, e1_schd, e0_schd, dly, glch;
  char scratchValue = 0;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // data precedes enable in the actuals, so the wait lookup uses data's element range rather than
  // enable's.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  Velk__s1* enable_signal = nullptr;
  int enable_index = 0, enable_offset = 0;
  const char* tpd_data_q = nullptr;
  VelkConstraints tpd_data_q_bounds{0, 1, Velk::To};
  const char* tpd_enable_q = nullptr;
  // Six-element range 0 to 5 for the enable path, against two elements for data.
  VelkConstraints tpd_enable_q_bounds{0, 5, Velk::To};
  const char* resultmap = nullptr;
  // Five entries, range 0 to 4.
  VelkConstraints resultmap_bounds{0, 4, Velk::To};
};

class Ieee_vital_primitives::Fdb {  // VitalBUFIF0
 public:
  // Builds nine locals: the seven of BUFIF1 plus ne1_schd and ne0_schd.
  Fdb();
  // Same actuals as BUFIF1, with a six-value enable delay and a five-entry map.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset, const char* tpdDataQ,
           const char* tpdEnableQ, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 newvalue, glitch_data, d_schd, e1_schd, e0_schd, ne1_schd, ne0_schd, dly, glch;
  char scratchValue = 0;
  char* scratchBlock = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it keys the wait lookup.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  Velk__s1* enable_signal = nullptr;
  int enable_index = 0, enable_offset = 0;
  const char* tpd_data_q = nullptr;
  VelkConstraints tpd_data_q_bounds{0, 1, Velk::To};
  const char* tpd_enable_q = nullptr;
  // Six elements, range 0 to 5.
  VelkConstraints tpd_enable_q_bounds{0, 5, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 4, Velk::To};
};

class Ieee_vital_primitives::FeN {  // VitalINVIF1
 public:
  // Builds eight locals: the seven of BUFIF1 plus new_schd.
  FeN();
  // Same actuals as BUFIF1.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset, const char* tpdDataQ,
           const char* tpdEnableQ, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 newvalue, new_schd, glitch_data, d_schd, e1_schd, e0_schd, dly, glch;
  char scratchValue = 0;
  char* scratchBlock = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it keys the wait lookup.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  Velk__s1* enable_signal = nullptr;
  int enable_index = 0, enable_offset = 0;
  const char* tpd_data_q = nullptr;
  VelkConstraints tpd_data_q_bounds{0, 1, Velk::To};
  const char* tpd_enable_q = nullptr;
  // Six elements, range 0 to 5.
  VelkConstraints tpd_enable_q_bounds{0, 5, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 4, Velk::To};
};

class Ieee_vital_primitives::Fey {  // VitalINVIF0
 public:
  // Builds ten locals, the most among the enabled forms: the eight of INVIF1 plus ne1_schd and
  // ne0_schd.
  Fey();
  // Same actuals as the other enabled buffers and inverters.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset, const char* tpdDataQ,
           const char* tpdEnableQ, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 newvalue, new_schd, glitch_data, d_schd, e1_schd, e0_schd, ne1_schd, ne0_schd, dly, glch;
  char scratchValue = 0;
  char* scratchBlock = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // First input, so it keys the wait lookup.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  Velk__s1* enable_signal = nullptr;
  int enable_index = 0, enable_offset = 0;
  const char* tpd_data_q = nullptr;
  VelkConstraints tpd_data_q_bounds{0, 1, Velk::To};
  const char* tpd_enable_q = nullptr;
  VelkConstraints tpd_enable_q_bounds{0, 5, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 4, Velk::To};
};

// ==== AND, OR, NAND, NOR, XOR and XNOR over a vector input ====

class Ieee_vital_primitives::F1J {  // VitalAND
 public:
  // Builds nine locals. The array locals among them receive their bounds only in set(), so their
  // sizes are unknown before it runs.
  F1J();
  // data is a vector whose bounds come as dataBounds, and the delay array's bounds come as
  // tpdDataQBounds; the object keeps both pointers. resultMap keeps the fixed four entries.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, const VelkConstraints* dataBounds, const char* tpdDataQ,
           const VelkConstraints* tpdDataQBounds, const char* resultMap);
  // Returns 1 each call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  char* scratchBlock = nullptr;
  Velk__s4 lastdata, data_edge, data_schd, newvalue, glitch_data, new_schd, dly, glch, allzerodelay;
  char scratchValue = 0;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // Only input, so its element range is the one the wait lookup uses.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  // Holds the bounds object given to set() by pointer, so that object must stay valid while the
  // object may read it.
  const VelkConstraints* data_constraints = nullptr;
  const char* tpd_data_q = nullptr;
  // The delay bounds come from the caller, unlike the fixed 0 to 1 of the scalar gates, so
  // tpd_data_q must hold as many delay values as these bounds span.
  const VelkConstraints* tpd_data_q_constraints = nullptr;
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F1V {  // VitalOR
 public:
  // Nine locals, as for the vector AND; the array ones are bounded in set().
  F1V();
  // Same actuals as the vector AND.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, const VelkConstraints* dataBounds, const char* tpdDataQ,
           const VelkConstraints* tpdDataQBounds, const char* resultMap);
  // Returns 1 each call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  char* scratchBlock = nullptr;
  Velk__s4 lastdata, data_edge, data_schd, newvalue, glitch_data, new_schd, dly, glch, allzerodelay;
  char scratchValue = 0;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // Only input, so it keys the wait lookup.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  // The caller's bounds, held by pointer.
  const VelkConstraints* data_constraints = nullptr;
  const char* tpd_data_q = nullptr;
  const VelkConstraints* tpd_data_q_constraints = nullptr;
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F2h {  // VitalNAND
 public:
  // Nine locals, as for the vector AND.
  F2h();
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, const VelkConstraints* dataBounds, const char* tpdDataQ,
           const VelkConstraints* tpdDataQBounds, const char* resultMap);
  // Returns 1 each call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  char* scratchBlock = nullptr;
  Velk__s4 lastdata, data_edge, data_schd, newvalue, glitch_data, new_schd, dly, glch, allzerodelay;
  char scratchValue = 0;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // Only input, so it keys the wait lookup.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  const VelkConstraints* data_constraints = nullptr;
  const char* tpd_data_q = nullptr;
  const VelkConstraints* tpd_data_q_constraints = nullptr;
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F2u {  // VitalNOR
 public:
  // Nine locals, as for the vector AND.
  F2u();
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, const VelkConstraints* dataBounds, const char* tpdDataQ,
           const VelkConstraints* tpdDataQBounds, const char* resultMap);
  // Returns 1 each call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  char* scratchBlock = nullptr;
  Velk__s4 lastdata, data_edge, data_schd, newvalue, glitch_data, new_schd, dly, glch, allzerodelay;
  char scratchValue = 0;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // Only input, so it keys the wait lookup.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  const VelkConstraints* data_constraints = nullptr;
  const char* tpd_data_q = nullptr;
  const VelkConstraints* tpd_data_q_constraints = nullptr;
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F26 {  // VitalXOR
 public:
  // Builds ten locals: datab_schd and datai_schd take the place of the single data_schd of the
  // vector AND.
  F26();
  // Same actuals as the vector AND: the data bounds and the delay bounds are both held by pointer.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, const VelkConstraints* dataBounds, const char* tpdDataQ,
           const VelkConstraints* tpdDataQBounds, const char* resultMap);
  // Returns 1 each call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  char* scratchBlock = nullptr;
  Velk__s4 lastdata, data_edge, datab_schd, datai_schd, newvalue, glitch_data, new_schd, dly, glch, allzerodelay;
  char scratchValue = 0;
  VelkConstraints* nameConstraints = nullptr;
  VelkConstraints* aliasConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // Only input, so it keys the wait lookup.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  const VelkConstraints* data_constraints = nullptr;
  const char* tpd_data_q = nullptr;
  const VelkConstraints* tpd_data_q_constraints = nullptr;
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::F2F {  // VitalXNOR
 public:
  // Ten locals, as for the vector XOR.
  F2F();
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, const VelkConstraints* dataBounds, const char* tpdDataQ,
           const VelkConstraints* tpdDataQBounds, const char* resultMap);
  // Returns 1 each call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  char* scratchBlock = nullptr;
  Velk__s4 lastdata, data_edge, datab_schd, datai_schd, newvalue, glitch_data, new_schd, dly, glch, allzerodelay;
  char scratchValue = 0;
  VelkConstraints* nameConstraints = nullptr;
  VelkConstraints* aliasConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // Only input, so it keys the wait lookup.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  const VelkConstraints* data_constraints = nullptr;
  const char* tpd_data_q = nullptr;
  const VelkConstraints* tpd_data_q_constraints = nullptr;
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

// ==== State tables ====

class Ieee_vital_primitives::FjB {  // VitalStateTable: a std_logic_vector Result
 public:
  // Builds seven locals: inputsize, outsize and resleng, then prevdata, datainalias, resultalias
  // and expresult. Their sizes depend on bounds that only set() supplies.
  FjB();
  // Result is the output, with resultBounds and resultDriver. statetable is the caller's bytes,
  // shaped by statetableBounds. datain is the input vector, with datainBounds. numStates comes
  // last.
  void set(Velk__s7* process, Velk__s1* result, int resultIndex, int resultOffset, const VelkConstraints* resultBounds,
           Velk__s2* resultDriver, const char* statetable, const VelkConstraints* statetableBounds, Velk__s1* datain,
           int datainIndex, int datainOffset, const VelkConstraints* datainBounds, int numStates);
  // Apart from FjK's, the only execute() here that can return 0. When the table is too narrow for
  // Result the body ends, no wait is armed and resumeState is back at the start, so the next call
  // begins again.
  int execute();

  // Starts at 0. After a 0 return from execute() it holds the start value again.
  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 inputsize, outsize, resleng;
  char* scratchBlock = nullptr;
  Velk__s4 prevdata, datainalias, resultalias, expresult;
  VelkConstraints* nameConstraints = nullptr;
  int resultSliceLeft = 0, expResultSliceLeft = 0;
  // The output, bound with its driver; unlike the gates' q it is a vector with result_constraints.
  Velk__s1* result_signal = nullptr;
  int result_index = 0, result_offset = 0;
  const VelkConstraints* result_constraints = nullptr;
  Velk__s2* result_driver = nullptr;
  // The caller's table bytes, read through statetable_constraints; like the delay bytes of the
  // gates, they must outlive the object.
  const char* statetable = nullptr;
  const VelkConstraints* statetable_constraints = nullptr;
  // datain is the sole input, so its element range finds the wait record.
  Velk__s1* datain_signal = nullptr;
  int datain_index = 0, datain_offset = 0;
  const VelkConstraints* datain_constraints = nullptr;
  // Taken by value from set()'s last argument, unlike the table and the bounds, which are held by
  // pointer.
  int numstates = 0;
};

class Ieee_vital_primitives::FjK {  // VitalStateTable: a std_logic Result
 public:
  // Builds six locals, one fewer than the vector form: there is no resleng.
  FjK();
  // Like the vector form, but Result takes no bounds and there is no numStates.
  void set(Velk__s7* process, Velk__s1* result, int resultIndex, int resultOffset, Velk__s2* resultDriver,
           const char* statetable, const VelkConstraints* statetableBounds, Velk__s1* datain, int datainIndex,
           int datainOffset, const VelkConstraints* datainBounds);
  // Can return 0 as the vector form does, when the table is too narrow for the single Result;
  // otherwise it returns 1.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 inputsize, outsize;
  char* scratchBlock = nullptr;
  Velk__s4 prevdata, datainalias, resultalias, expresult;
  VelkConstraints* nameConstraints = nullptr;
  char scratchValue = 0;
  Velk__s1* result_signal = nullptr;
  int result_index = 0, result_offset = 0;
  Velk__s2* result_driver = nullptr;
  const char* statetable = nullptr;
  const VelkConstraints* statetable_constraints = nullptr;
  // Sole input, so its element range locates the wait record.
  Velk__s1* datain_signal = nullptr;
  int datain_index = 0, datain_offset = 0;
  const VelkConstraints* datain_constraints = nullptr;
};

// ==== Multiplexers ====

class Ieee_vital_primitives::Fg9 {  // VitalMUX2
 public:
  // Builds twelve locals: d1_schd, d0_schd, the two dsel schedules, the three edge locals and five
  // shared ones.
  Fg9();
  // Actuals are in VHDL order d1, d0, dsel, so d1, not dsel, is the first input. Each of the three
  // delays is a two-element array, and the map has four entries.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* d1, int d1Index,
           int d1Offset, Velk__s1* d0, int d0Index, int d0Offset, Velk__s1* dsel, int dselIndex, int dselOffset,
           const char* tpdD1Q, const char* tpdD0Q, const char* tpdDselQ, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 newvalue, glitch_data, new_schd, dly, glch, d1_schd, d0_schd, dsel_bschd, dsel_ischd;
  Velk__s4 d1_edge, d0_edge, dsel_edge;
  char scratchValue = 0;
  char* scratchBlock = nullptr;
  VelkConstraints* nameConstraints = nullptr;
  char scratchValue2 = 0;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // d1 comes first in the actuals, so its element range, not dsel's, keys the wait lookup.
  Velk__s1* d1_signal = nullptr;
  int d1_index = 0, d1_offset = 0;
  Velk__s1* d0_signal = nullptr;
  int d0_index = 0, d0_offset = 0;
  Velk__s1* dsel_signal = nullptr;
  int dsel_index = 0, dsel_offset = 0;
  const char* tpd_d1_q = nullptr;
  VelkConstraints tpd_d1_q_bounds{0, 1, Velk::To};
  const char* tpd_d0_q = nullptr;
  VelkConstraints tpd_d0_q_bounds{0, 1, Velk::To};
  const char* tpd_dsel_q = nullptr;
  // Two-element delay array for dsel, with the same fixed range 0 to 1 as for d1 and d0.
  VelkConstraints tpd_dsel_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::Fgq {  // VitalMUX4
 public:
  // Builds thirteen locals; the array ones among them get their bounds in set().
  Fgq();
  // Takes no bounds for data or dsel, unlike the general VitalMUX form. Only the two delay arrays
  // come with caller bounds, and resultMap keeps the fixed four entries.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, Velk__s1* dsel, int dselIndex, int dselOffset, const char* tpdDataQ,
           const VelkConstraints* tpdDataQBounds, const char* tpdDselQ, const VelkConstraints* tpdDselQBounds,
           const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  char* scratchBlock = nullptr;
  Velk__s4 lastdata, lastdsel, newvalue, glitch_data, new_schd, dly, glch;
  Velk__s4 data_schd, data_edge, dsel_edge, dsel_bschd, dsel_ischd, allzerodelay;
  char scratchValue = 0;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // data precedes dsel, so data's element range keys the wait lookup.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  Velk__s1* dsel_signal = nullptr;
  int dsel_index = 0, dsel_offset = 0;
  const char* tpd_data_q = nullptr;
  // Caller bounds for the data delays, held by pointer.
  const VelkConstraints* tpd_data_q_constraints = nullptr;
  const char* tpd_dsel_q = nullptr;
  // Caller bounds for the dsel delays, held by pointer.
  const VelkConstraints* tpd_dsel_q_constraints = nullptr;
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::FgF {  // VitalMUX8
 public:
  // Builds thirteen locals, as for MUX4.
  FgF();
  // Same actuals as MUX4: no bounds for data or dsel, caller bounds for both delay arrays.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, Velk__s1* dsel, int dselIndex, int dselOffset, const char* tpdDataQ,
           const VelkConstraints* tpdDataQBounds, const char* tpdDselQ, const VelkConstraints* tpdDselQBounds,
           const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  char* scratchBlock = nullptr;
  Velk__s4 lastdata, lastdsel, newvalue, glitch_data, new_schd, dly, glch;
  Velk__s4 data_schd, data_edge, dsel_edge, dsel_bschd, dsel_ischd, allzerodelay;
  char scratchValue = 0;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // data precedes dsel, so it keys the wait lookup.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  Velk__s1* dsel_signal = nullptr;
  int dsel_index = 0, dsel_offset = 0;
  const char* tpd_data_q = nullptr;
  const VelkConstraints* tpd_data_q_constraints = nullptr;
  const char* tpd_dsel_q = nullptr;
  const VelkConstraints* tpd_dsel_q_constraints = nullptr;
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::FfQ {  // VitalMUX
 public:
  // Builds thirteen locals, as for MUX4 and MUX8.
  FfQ();
  // The general form: data and dsel both carry caller bounds, as do the two delay arrays, which
  // makes four bounds pointers kept after set().
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, const VelkConstraints* dataBounds, Velk__s1* dsel, int dselIndex, int dselOffset,
           const VelkConstraints* dselBounds, const char* tpdDataQ, const VelkConstraints* tpdDataQBounds,
           const char* tpdDselQ, const VelkConstraints* tpdDselQBounds, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  char* scratchBlock = nullptr;
  Velk__s4 lastdata, lastdsel, newvalue, glitch_data, new_schd, dly, glch;
  Velk__s4 data_schd, data_edge, dsel_edge, dsel_bschd, dsel_ischd, allzerodelay;
  char scratchValue = 0;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  Velk__s1* data_signal = nullptr;
  // data precedes dsel, so its element range keys the wait lookup.
  int data_index = 0, data_offset = 0;
  const VelkConstraints* data_constraints = nullptr;
  Velk__s1* dsel_signal = nullptr;
  int dsel_index = 0, dsel_offset = 0;
  // Bounds of dsel from the caller; the fixed-width MUX4 and MUX8 classes have no such member.
  const VelkConstraints* dsel_constraints = nullptr;
  const char* tpd_data_q = nullptr;
  const VelkConstraints* tpd_data_q_constraints = nullptr;
  const char* tpd_dsel_q = nullptr;
  const VelkConstraints* tpd_dsel_q_constraints = nullptr;
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

// ==== Decoders ====

class Ieee_vital_primitives::FhR {  // VitalDECODER2
 public:
  // Builds eight locals: enable_schd, data_bschd and data_ischd, plus five shared ones.
  FhR();
  // Data comes first, then enable. Both delays are two-element arrays with fixed bounds, and
  // resultMap has four entries.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset, const char* tpdDataQ,
           const char* tpdEnableQ, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  Velk__s4 newvalue, glitch_data, new_schd, dly, glch, enable_schd, data_bschd, data_ischd;
  char* scratchBlock = nullptr;
  char scratchValue = 0;
  VelkConstraints* nameConstraints = nullptr;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // data precedes enable, so its element range keys the wait lookup.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  Velk__s1* enable_signal = nullptr;
  int enable_index = 0, enable_offset = 0;
  const char* tpd_data_q = nullptr;
  VelkConstraints tpd_data_q_bounds{0, 1, Velk::To};
  const char* tpd_enable_q = nullptr;
  // Fixed range 0 to 1 for enable, unlike the six-element enable delay of the enabled buffers.
  VelkConstraints tpd_enable_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::Fi6 {  // VitalDECODER4
 public:
  // Builds twelve locals, adding lastdata, enable_edge, data_edge and allzerodelay to the DECODER2
  // set.
  Fi6();
  // As DECODER2, except that tpdDataQ arrives with caller bounds; the enable delay stays fixed at
  // two elements.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset, const char* tpdDataQ,
           const VelkConstraints* tpdDataQBounds, const char* tpdEnableQ, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  char* scratchBlock = nullptr;
  Velk__s4 lastdata, newvalue, glitch_data, new_schd, dly, glch, enable_schd, enable_edge;
  Velk__s4 data_edge, data_bschd, data_ischd, allzerodelay;
  VelkConstraints* nameConstraints = nullptr;
  char scratchValue = 0;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // data precedes enable, so it keys the wait lookup.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  Velk__s1* enable_signal = nullptr;
  int enable_index = 0, enable_offset = 0;
  const char* tpd_data_q = nullptr;
  // Caller bounds for the data delays, held by pointer.
  const VelkConstraints* tpd_data_q_constraints = nullptr;
  const char* tpd_enable_q = nullptr;
  VelkConstraints tpd_enable_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::Fim {  // VitalDECODER8
 public:
  // Builds twelve locals, as for DECODER4.
  Fim();
  // Same actuals as DECODER4.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, Velk__s2* qDriver, Velk__s1* data, int dataIndex,
           int dataOffset, Velk__s1* enable, int enableIndex, int enableOffset, const char* tpdDataQ,
           const VelkConstraints* tpdDataQBounds, const char* tpdEnableQ, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  char* scratchBlock = nullptr;
  Velk__s4 lastdata, newvalue, glitch_data, new_schd, dly, glch, enable_schd, enable_edge;
  Velk__s4 data_edge, data_bschd, data_ischd, allzerodelay;
  VelkConstraints* nameConstraints = nullptr;
  char scratchValue = 0;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  Velk__s2* q_driver = nullptr;
  // data precedes enable, so it keys the wait lookup.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  Velk__s1* enable_signal = nullptr;
  int enable_index = 0, enable_offset = 0;
  const char* tpd_data_q = nullptr;
  const VelkConstraints* tpd_data_q_constraints = nullptr;
  const char* tpd_enable_q = nullptr;
  VelkConstraints tpd_enable_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};

class Ieee_vital_primitives::FhB {  // VitalDECODER
 public:
  // Builds twelve locals, as for DECODER4 and DECODER8.
  FhB();
  // The only decoder whose q carries bounds, given right after qIndex and qOffset. data also has
  // bounds, and the data delay array has its own.
  void set(Velk__s7* process, Velk__s1* q, int qIndex, int qOffset, const VelkConstraints* qBounds, Velk__s2* qDriver,
           Velk__s1* data, int dataIndex, int dataOffset, const VelkConstraints* dataBounds, Velk__s1* enable,
           int enableIndex, int enableOffset, const char* tpdDataQ, const VelkConstraints* tpdDataQBounds,
           const char* tpdEnableQ, const char* resultMap);
  // Returns 1 on every call.
  int execute();

  int resumeState = 0;
  Velk__s7* callerProcess = nullptr;
  char* scratchBlock = nullptr;
  Velk__s4 lastdata, newvalue, glitch_data, new_schd, dly, glch, enable_schd, enable_edge;
  Velk__s4 data_edge, data_bschd, data_ischd, allzerodelay;
  VelkConstraints* nameConstraints = nullptr;
  char scratchValue = 0;
  Velk__s1* q_signal = nullptr;
  int q_index = 0, q_offset = 0;
  // q's bounds from the caller; the fixed-width decoders have no such member.
  const VelkConstraints* q_constraints = nullptr;
  Velk__s2* q_driver = nullptr;
  // data precedes enable, so its element range keys the wait lookup.
  Velk__s1* data_signal = nullptr;
  int data_index = 0, data_offset = 0;
  const VelkConstraints* data_constraints = nullptr;
  Velk__s1* enable_signal = nullptr;
  int enable_index = 0, enable_offset = 0;
  const char* tpd_data_q = nullptr;
  // Caller bounds for the data delays, held by pointer.
  const VelkConstraints* tpd_data_q_constraints = nullptr;
  const char* tpd_enable_q = nullptr;
  VelkConstraints tpd_enable_q_bounds{0, 1, Velk::To};
  const char* resultmap = nullptr;
  VelkConstraints resultmap_bounds{0, 3, Velk::To};
};
