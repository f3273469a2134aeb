// Code shared by the Vorcale cell models:
//  - the links to what the cells use of the other packages (one place for every such name);
//  - the builders of the generics and ports of a cell entity;
//  - the WireDelay block and its wire-delay process, one template for every input of every cell
//    (the cell architecture says, per input, which port, which delayed signal and which delay);
//  - the parts the behaviour processes have in common: the path records of the output path delay,
//    the call of VitalPathDelay01, and the input pulse-rejection state of the buffer, inverter and
//    three-state cells;
//  - the entity and behaviour of the buffer and inverter cells (twins), and the entity and one-shot
//    process of the two start-up pulse cells (twins).
// The cells' own classes are thin classes over these templates and keep the library's names.
//
// Values: std_ulogic is one byte holding its position ('U' 0 ... '-' 8), BOOLEAN one byte, TIME a
// signed 64-bit count of fs; a VitalDelayType01 is (tr01, tr10), a VitalDelayType01Z six TIMEs.
#pragma once

#include <cstring>

#include "ieee/numeric_std.h"
#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "ieee/vital_timing.h"
#include "velk/velkgen.h"
#include "velk/velk.h"
#include "vorcales/vpackage.h"

namespace vorcale {

inline constexpr char kU = 0, kX = 1, k0 = 2, k1 = 3, kZ = 4, kW = 5, kL = 6, kH = 7, kDash = 8;
inline constexpr char kFalse = 0, kTrue = 1;
inline constexpr char kWarning = 1;
inline constexpr int kProcessType = 255;  // every process of the cell library
inline constexpr int kBlockStatement = 16;
inline constexpr char kSourceFile[] = "vorcales/vorcale_VITAL.vhd";

// ---------------------------------------------------------------------------------------------------
// What the cells use of the other packages

inline const VelkType* delay01Type() { return &IeeeVital_timing->VitalDelayType01; }
inline const VelkType* delay01ZType() { return &IeeeVital_timing->VitalDelayType01Z; }
inline const VelkType* timingGlitchDataType() { return &IeeeVital_timing->VitalGlitchDataType; }
inline const char* zeroDelay01() { return IeeeVital_timing->vitalzerodelay01.value(); }
inline const char* zeroDelay01Z() { return IeeeVital_timing->vitalzerodelay01z.value(); }
inline const char* defaultResultZMap() { return IeeeVital_timing->vitaldefaultresultzmap.value(); }
inline char toX01(char v) { return static_cast<char>(IeeeStd_logic_1164->F4T(v)); }
inline char logicNot(char v) { return static_cast<char>(IeeeStd_logic_1164->F1M(v)); }
inline char logicXor(char a, char b) { return static_cast<char>(IeeeStd_logic_1164->F1y(a, b)); }

inline long long timeAt(const char* p) {
  long long t;
  std::memcpy(&t, p, sizeof t);
  return t;
}
inline long long timeOf(const Velk__s4& generic) { return timeAt(generic.value()); }

// ---------------------------------------------------------------------------------------------------
// Entities: generics and ports

// Default of a delay generic: Bytes zero bytes (all delays 0 fs) in a fresh transient block.
template <int Bytes>
class ZeroDelayDefault : public VelkGenValCtor {
 public:
  ZeroDelayDefault() {
    char* block = VelkMemPool::getTransientMemory(Bytes);
    std::memset(block, 0, Bytes);
    value_ = block;
    size_ = Bytes;
  }
};

// Each generic copies its value at once; a null value pointer selects the default.
inline void buildBooleanGeneric(Velk__s4& generic, const char* name, const char* value) {
  velkRebuildInPlace(generic, name, value ? value : VelkSA::charToMem(kTrue),
                     static_cast<const VelkType*>(VelkStandardPkg::Boolean), false);
}
inline void buildTimeGeneric(Velk__s4& generic, const char* name, const char* value, long long byDefault) {
  velkRebuildInPlace(generic, name, value ? value : VelkSA::int64ToMem(byDefault),
                     static_cast<const VelkType*>(VelkStandardPkg::Time), false);
}
template <class Default>
void buildDelayGeneric(Velk__s4& generic, const char* name, const char* value, const VelkType* type) {
  if (value) {
    velkRebuildInPlace(generic, name, value, type, false);
  } else {
    Default byDefault;  // lives only while the generic is built
    velkRebuildInPlace(generic, name, byDefault.getVal(), type, false);
  }
}
// An array generic: the value and the bounds are defaulted each on its own. Default characters are
// never read past their end: when they come with bounds longer than they are, their own bounds are
// taken too.
inline void buildArrayGeneric(Velk__s4& generic, const char* name, const char* value, const VelkConstraints* bounds,
                              const VelkType* type, const char* defaultValue, const VelkConstraints* defaultBounds) {
  if (!value) {
    value = defaultValue;
    if (bounds && bounds->length() > defaultBounds->length()) bounds = defaultBounds;
  }
  if (!bounds) bounds = defaultBounds;
  velkRebuildInPlace(generic, name, value, bounds, type, false);
}

// A std_ulogic port starting at 'U'.
inline void initPort(Velk__s1& port, const char* name, Velk__s6* owner, int kind) {
  port.initialize(name, VelkStdLogic::Std_ulogic, owner, kind, nullptr);
  port.setDefaultValue(nullptr);
}
// An internal std_ulogic signal of an architecture starting at 'X'.
inline void initDelayedInput(Velk__s1& signal, const char* name, Velk__s6* owner) {
  signal.initialize(name, VelkStdLogic::Std_ulogic, owner, VelkDeclaredSignal, VelkSA::charToMem(kX));
}

// A new driver of the process on the whole signal, complete.
inline Velk__s2* newDriver(Velk__s7* process, Velk__s1& signal) {
  auto* driver = new Velk__s2(process, &signal, nullptr);
  driver->__f5();
  return driver;
}

// ---------------------------------------------------------------------------------------------------
// Wire delays

// One input of a cell: its port, the internal signal that carries it after the wire delay, and the
// wire-delay generic. Each cell architecture answers wirePath(n) for its inputs, in port order.
struct WirePath {
  Velk__s1* input;
  Velk__s1* delayed;
  const Velk__s4* delay;
};

// Enters the configuration's block for the lifetime of the scope.
class BlockScope {
 public:
  BlockScope(VelkConfigDecl* config, const char* name) : config_(config), name_(name) { config_->enterBlock(name_); }
  ~BlockScope() { config_->exitBlock(name_); }
  BlockScope(const BlockScope&) = delete;
  BlockScope& operator=(const BlockScope&) = delete;

 private:
  VelkConfigDecl* config_;
  const char* name_;
};

// The block statement WireDelay of a cell: it holds the wire-delay processes of the cell's inputs.
template <class Arch>
class WireDelayBlock : public Velk__s6 {
 public:
  Arch* arch;

 protected:
  WireDelayBlock(const char* name, Arch* architecture)
      : Velk__s6(false, name, nullptr, nullptr, nullptr, kBlockStatement, 0), arch(architecture) {}

  // Builds a wire-delay process of this block and registers it with the design.
  template <class Process>
  void addWireDelay(const char* label) {
    globalDesign->addProcess(new Process(label, this), kProcessType);
  }
};

// The wire-delay process of input Input: on every event of the port it hands the port's value to
// VitalWireDelay, which assigns it to the delayed signal, transport, after the delay the generic
// gives for the transition. It has a single wait, at the end of its body, and no resume state.
template <class Arch, int Input>
class WireDelayProcess : public Velk__s7 {
 public:
  WireDelayProcess(const char* label, WireDelayBlock<Arch>* block)
      : Velk__s7(kSourceFile, label, block), block_(block), wait_(this) {
    const WirePath w = block_->arch->wirePath(Input);
    w.input->registerAttrib(7);
    w.delayed->registerAttrib(7);
    w.input->__f4(&wait_);
    driver_ = newDriver(this, *w.delayed);
  }
  void execute() override {
    const WirePath w = block_->arch->wirePath(Input);
    IeeeVital_timing->F9D(this, w.delayed, 0, 0, driver_, w.input, 0, 0, w.delay->value());
    wait_.setStatus(true);
  }

 private:
  WireDelayBlock<Arch>* block_;
  VelkWaitInfo wait_;
  Velk__s2* driver_ = nullptr;
};

// ---------------------------------------------------------------------------------------------------
// Output path delay

// The path records of the timing package (VitalPath01Type, VitalPath01ZType): InputChangeTime,
// PathDelay, PathCondition at natural alignment.
using PathLayout = Ieee_vital_timing::Path;
inline constexpr int kPath01Size = PathLayout::Size01;
inline constexpr int kPath01ZSize = PathLayout::Size01Z;

// Fills one path element (zeroed first) of a record whose delay has delayBytes bytes; the path is
// always enabled.
inline void setPath(char* element, int elementSize, long long inputChangeTime, const char* delay, int delayBytes) {
  std::memset(element, 0, static_cast<size_t>(elementSize));
  std::memcpy(element + PathLayout::InputChangeTime, &inputChangeTime, sizeof inputChangeTime);
  std::memcpy(element + PathLayout::PathDelay, delay, static_cast<size_t>(delayBytes));
  element[PathLayout::PathDelay + delayBytes] = kTrue;  // Condition01 or Condition01Z
}
static_assert(PathLayout::Condition01 == PathLayout::PathDelay + 16 &&
              PathLayout::Condition01Z == PathLayout::PathDelay + 48);

// VitalPathDelay01 on output "O" in transport mode with the default delay vitalzerodelay01,
// MsgSeverity WARNING, no negative preemption, default delay not ignored, fast paths kept.
inline void pathDelay01(Velk__s7* process, Velk__s1& o, Velk__s2* driver, Velk__s4& glitchData,
                        VelkConstraints* nameBounds, char outTemp, char* paths, VelkConstraints* pathsBounds,
                        const Velk__s4& xon, const Velk__s4& msgon) {
  nameBounds->setConstraints(1, 1, 1);
  IeeeVital_timing->F8L(process, &o, 0, 0, driver, glitchData.value(), "O", nameBounds, outTemp, paths, pathsBounds,
                        zeroDelay01(), 3, xon.value()[0], msgon.value()[0], kWarning, kFalse, kFalse, kFalse);
}

// ---------------------------------------------------------------------------------------------------
// Behaviour with input pulse rejection (K_BUF_PP, K_INV_PP, K_TRI_PP)

// The variables and helpers the three behaviour processes share. The seventh variable is the
// process's own flag (first_time, first_transition_after_ctl_high).
class PulseFilterBehavior : public Velk__s7 {
 protected:
  PulseFilterBehavior(const char* label, Velk__s6* arch, const char* flagName, char flagValue)
      : Velk__s7(kSourceFile, label, arch) {
    nameBounds_ = VelkMemPool::getVelkConstraints(1);
    pathsBounds_ = VelkMemPool::getVelkConstraints(1);
    buildDefaulted(o_zd, "o_zd", VelkStdLogic::Std_ulogic);
    buildDefaulted(o_glitchdata, "o_glitchdata", timingGlitchDataType());
    buildDefaulted(i_glitchdata, "i_glitchdata", &VorcaleVpackage->VorcaleGlitchDataType);
    buildDefaulted(o_prev, "o_prev", VelkStdLogic::Std_ulogic);
    velkRebuildInPlace(inputglitch, "inputglitch", static_cast<const VelkType*>(VelkStandardPkg::Boolean),
                       VelkSA::charToMem(kFalse), false);
    buildDefaulted(i_ipd_reg, "i_ipd_reg", VelkStdLogic::Std_ulogic);
    velkRebuildInPlace(flag_, flagName, static_cast<const VelkType*>(VelkStandardPkg::Boolean),
                       VelkSA::charToMem(flagValue), false);
  }

  // The pulse rejection runs only when neither delay of the i-to-o path is shorter than the limit.
  static bool rejectionApplies(const Velk__s4& tpd_i_o, const Velk__s4& pathpulse) {
    const long long pp = timeOf(pathpulse);
    if (timeAt(tpd_i_o.value()) < pp) return false;
    return !(timeAt(tpd_i_o.value() + 8) < pp);
  }
  // RejectInputGlitch of the input i_ipd_reg against o_prev, without message.
  void rejectInputGlitch(Velk__s1& o, long long pathpulse) {
    nameBounds_->setConstraints(1, 1, 1);
    VorcaleVpackage->FWx(this, inputglitch.value()[0], &o, 0, 0, driver_, i_glitchdata.value(), "I", nameBounds_,
                         i_ipd_reg.value()[0], o_prev.value()[0], pathpulse, kFalse, kWarning);
  }
  void addVariables() {
    for (Velk__s4* v : {&o_zd, &o_glitchdata, &i_glitchdata, &o_prev, &inputglitch, &i_ipd_reg, &flag_})
      addVariable(v);
  }

  Velk__s2* driver_ = nullptr;  // of the port o
  Velk__s4 o_zd, o_glitchdata, i_glitchdata, o_prev, inputglitch, i_ipd_reg, flag_;
  char scratch_[3] = {0, 0, 0};
  VelkConstraints* nameBounds_ = nullptr;  // the one-character names "I" and "O"
  char* paths_ = nullptr;                  // the Paths aggregate of the current activation
  VelkConstraints* pathsBounds_ = nullptr;

 private:
  static void buildDefaulted(Velk__s4& variable, const char* name, const VelkType* type) {
    velkRebuildInPlace(variable, name, type, static_cast<const char*>(nullptr), false);
    variable.setDefaultValue(nullptr);
  }
};

// ---------------------------------------------------------------------------------------------------
// K_BUF_PP and K_INV_PP

// The entity part of the two cells: generics xon, msgon, tipd_i, tpd_i_o, pathpulse; ports o, i.
// Self is the cell's entity class, which names the default builders gDn (tipd_i) and gDv (tpd_i_o).
template <class Self>
class BufferEntity : public Velk__s6 {
 public:
  ~BufferEntity() override = default;

  Velk__s4 xon, msgon, tipd_i, tpd_i_o, pathpulse;
  Velk__s1 port[2];  // o, i
  Velk__s1& o() { return port[0]; }
  Velk__s1& i() { return port[1]; }

  void SetPorts() {}
  void constructEntityObject() {}

 protected:
  BufferEntity(const char* instanceName, const char* unitName, const char* archName, const char* location,
               const char* xonValue, const char* msgonValue, const char* tipdValue, const char* tpdValue,
               const char* pathpulseValue, int n)
      : Velk__s6(false, instanceName, unitName, archName, location, 1, n) {
    buildBooleanGeneric(xon, "xon", xonValue);
    buildBooleanGeneric(msgon, "msgon", msgonValue);
    buildDelayGeneric<typename Self::gDn>(tipd_i, "tipd_i", tipdValue, delay01Type());
    buildDelayGeneric<typename Self::gDv>(tpd_i_o, "tpd_i_o", tpdValue, delay01Type());
    buildTimeGeneric(pathpulse, "pathpulse", pathpulseValue, 0);
    initPort(o(), "o", this, VelkOutPort);
    initPort(i(), "i", this, VelkInPort);
    SetPorts();
    for (Velk__s4* g : {&xon, &msgon, &tipd_i, &tpd_i_o, &pathpulse}) addVar(g);
  }
};

// VITALBehavior of the two cells: waits for the first logic value of i_ipd, then on every change of
// i_ipd rejects pulses shorter than pathpulse (when the path delays allow it), computes o_zd
// (To_X01 for the buffer, not for the inverter) and schedules it on o through VitalPathDelay01.
// Resume state: 1 at the first-time wait, 2 at the input wait.
template <class Arch, bool Invert>
class BufferBehavior : public PulseFilterBehavior {
 public:
  BufferBehavior(const char* label, Arch* arch)
      : PulseFilterBehavior(label, arch, "first_time", kTrue), arch_(arch), firstTimeWait_(this), inputWait_(this) {
    arch_->o().registerAttrib(7);
    arch_->i_ipd[0].registerAttrib(2);
    arch_->i_ipd[0].__f4(&firstTimeWait_);
    arch_->i_ipd[0].__f4(&inputWait_);
    driver_ = newDriver(this, arch_->o());
    addVariables();
  }

  void execute() override {
    Velk__s1& i_ipd = arch_->i_ipd[0];
    if (resumeState == 1) {
      const char v = i_ipd.value()[0];
      if (!(v == k0 || v == k1 || v == kL || v == kH)) {
        firstTimeWait_.setStatus(true);
        resumeState = 1;
        return;
      }
      flag_.value()[0] = kFalse;  // first_time
    } else {
      i_ipd_reg.value()[0] = i_ipd.value()[0];
      if (flag_.value()[0]) {
        firstTimeWait_.setStatus(true);
        resumeState = 1;
        return;
      }
      if (rejectionApplies(arch_->tpd_i_o, arch_->pathpulse)) rejectInputGlitch(arch_->o(), timeOf(arch_->pathpulse));
    }

    // Common tail.
    if (!inputglitch.value()[0]) o_prev.value()[0] = o_zd.value()[0];
    else inputglitch.value()[0] = kFalse;
    scratch_[0] = Invert ? logicNot(i_ipd.value()[0]) : toX01(i_ipd.value()[0]);
    o_zd.value()[0] = scratch_[0];
    paths_ = VelkMemPool::getTransientMemory(kPath01Size);
    setPath(paths_, kPath01Size, i_ipd.getLastEvent(), arch_->tpd_i_o.value(), 16);
    pathsBounds_->setConstraints(0, 0, 1);
    pathDelay01(this, arch_->o(), driver_, o_glitchdata, nameBounds_, o_zd.value()[0], paths_, pathsBounds_,
                arch_->xon, arch_->msgon);
    inputWait_.setStatus(true);
    resumeState = 2;
  }

 private:
  Arch* arch_;
  VelkWaitInfo firstTimeWait_;
  VelkWaitInfo inputWait_;
};

// ---------------------------------------------------------------------------------------------------
// K_ROC and K_TOC

// The entity part of the two start-up pulse cells: the width generic (TIME) and instancepath (STRING,
// default "*" with bounds (1 to 1)); port o. Self names the width generic (kWidthName) and its
// default (kWidthDefault).
template <class Self>
class StartupPulseEntity : public Velk__s6 {
 public:
  ~StartupPulseEntity() override = default;

  Velk__s4 width, instancepath;
  Velk__s1 port[1];  // o
  Velk__s1& o() { return port[0]; }

  void SetPorts() {}
  void constructEntityObject() {}

 protected:
  StartupPulseEntity(const char* instanceName, const char* unitName, const char* archName, const char* location,
                     const char* widthValue, const char* pathValue, const VelkConstraints* pathBounds, int n)
      : Velk__s6(false, instanceName, unitName, archName, location, 1, n) {
    buildTimeGeneric(width, Self::kWidthName, widthValue, Self::kWidthDefault);
    buildArrayGeneric(instancepath, "instancepath", pathValue, pathBounds,
                      static_cast<const VelkType*>(VelkStandardPkg::String), "*", MKConstr(1, 1, 1));
    initPort(o(), "o", this, VelkOutPort);
    SetPorts();
    addVar(&width);
    addVar(&instancepath);
  }
};

// ONE_SHOT: o <= '1', '0' after width, once; with a width that is not positive K_ROC reports a
// FAILURE and schedules nothing, K_TOC drives a constant '0' without a message. It never arms a
// wait, so the engine runs it once.
template <class Arch, bool ReportNonPositiveWidth>
class StartupPulseProcess : public Velk__s7 {
 public:
  StartupPulseProcess(const char* label, Arch* arch) : Velk__s7(kSourceFile, label, arch), arch_(arch) {
    driver_ = newDriver(this, arch_->o());
  }
  void execute() override {
    const long long width = timeOf(arch_->width);
    char* buffer = driver_->value();
    if (width > 0) {
      buffer[0] = k1;
      driver_->__f24(0, 1, 0);
      buffer[0] = k0;
      driver_->__f12(0, 1, width);
    } else if (ReportNonPositiveWidth) {
      static constexpr char kText[] = "*** Error: a positive value of WIDTH must be specified ***";
      globalKernel->report(kText, static_cast<int>(sizeof kText) - 1, 3);
    } else {
      buffer[0] = k0;
      driver_->__f26();
    }
    resumeState = 1;
  }

 private:
  Arch* arch_;
  Velk__s2* driver_ = nullptr;
};

}  // namespace vorcale
