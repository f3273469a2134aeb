/*
 * Implements the K_LUT4 four-input look-up table cell. The entity constructor turns the generic
 * strings into xon, msgon, eight delays and the init vector, then sets up the ports o and adr0 to
 * adr3. archImplement creates the delayed inputs adr0_ipd to adr3_ipd and o_zd. It then adds four
 * wire delay processes, each carrying adrN to adrN_ipd through tipd_adrN, and the K_LUT4P process
 * that computes o_zd from the delayed address and init. Last comes the VITALTIMING process, which
 * drives o from o_zd with one path delay per input. Fk is the two-bit multiplexer K_LUT4P uses
 * when the address holds metavalues.
 */
#include "vorcales/k_lut4_v.h"

using namespace vorcale;

namespace {
const char* const kLocation = "vorcales/vorcale_VITAL.vhd:8379";
constexpr char kZeroInit[16] = {};  // sixteen '0' bits
constexpr int kTableSize = 16;
}  // namespace

Vorcale_k_lut4::Vorcale_k_lut4(const char* instanceName, const char* archName, const char* location,
                               const char* xonValue, const char* msgonValue, const char* tipd0, const char* tipd1,
                               const char* tipd2, const char* tipd3, const char* tpd0, const char* tpd1,
                               const char* tpd2, const char* tpd3, const char* initValue,
                               const VelkConstraints* initBounds, int n)
    : Velk__s6(false, instanceName, "K_LUT4", archName, location, 1, n) {
  buildBooleanGeneric(xon, "xon", xonValue);
  buildBooleanGeneric(msgon, "msgon", msgonValue);
  buildDelayGeneric<gDm>(tipd_adr0, "tipd_adr0", tipd0, delay01Type());
  buildDelayGeneric<gDu>(tipd_adr1, "tipd_adr1", tipd1, delay01Type());
  buildDelayGeneric<gDB>(tipd_adr2, "tipd_adr2", tipd2, delay01Type());
  buildDelayGeneric<gDI>(tipd_adr3, "tipd_adr3", tipd3, delay01Type());
  buildDelayGeneric<gDQ>(tpd_adr0_o, "tpd_adr0_o", tpd0, delay01Type());
  buildDelayGeneric<gDX>(tpd_adr1_o, "tpd_adr1_o", tpd1, delay01Type());
  buildDelayGeneric<gD14>(tpd_adr2_o, "tpd_adr2_o", tpd2, delay01Type());
  buildDelayGeneric<gD1b>(tpd_adr3_o, "tpd_adr3_o", tpd3, delay01Type());
  // kZeroInit and MKConstr(0, 15, 1) are passed as init's default value and range, and initBounds
  // as the range of initValue.
  buildArrayGeneric(init, "init", initValue, initBounds, static_cast<const VelkType*>(VelkStandardPkg::Bit_vector),
                    kZeroInit, MKConstr(0, 15, 1));
  initPort(o(), "o", this, VelkOutPort);
  // o is port[0] and adrk is port[1 + k], so names[k] lines up with adr(k).
  for (int k = 0; k < 4; ++k) {
    static const char* const names[] = {"adr0", "adr1", "adr2", "adr3"};
    initPort(adr(k), names[k], this, VelkInPort);
  }
  SetPorts();
  for (Velk__s4* g : {&xon, &msgon, &tipd_adr0, &tipd_adr1, &tipd_adr2, &tipd_adr3, &tpd_adr0_o, &tpd_adr1_o,
                      &tpd_adr2_o, &tpd_adr3_o, &init})
    addVar(g);
}

Vorcale_k_lut4::~Vorcale_k_lut4() = default;

Vorcale_k_lut4_k_lut4_v::Vorcale_k_lut4_k_lut4_v(const char* instanceName, const char* xon, const char* msgon,
                                                 const char* tipd_adr0, const char* tipd_adr1,
                                                 const char* tipd_adr2, const char* tipd_adr3,
                                                 const char* tpd_adr0_o, const char* tpd_adr1_o,
                                                 const char* tpd_adr2_o, const char* tpd_adr3_o, const char* init,
                                                 VelkConstraints* initBounds)
    : Vorcale_k_lut4(instanceName, "K_LUT4_V", kLocation, xon, msgon, tipd_adr0, tipd_adr1, tipd_adr2, tipd_adr3,
                     tpd_adr0_o, tpd_adr1_o, tpd_adr2_o, tpd_adr3_o, init, initBounds, 0) {}

Vorcale_k_lut4_k_lut4_v::~Vorcale_k_lut4_k_lut4_v() = default;

void Vorcale_k_lut4_k_lut4_v::constructObject() {
  constructEntityObject();
  static const char* const names[] = {"adr0_ipd", "adr1_ipd", "adr2_ipd", "adr3_ipd"};
  for (int k = 0; k < 4; ++k) initDelayedInput(adr_ipd(k), names[k], this);
  o_zd().initialize("o_zd", VelkStdLogic::Std_ulogic, this, VelkDeclaredSignal, nullptr);
  o_zd().setDefaultValue(nullptr);
}

WirePath Vorcale_k_lut4_k_lut4_v::wirePath(int input) {
  // n must be 0 to 3, since the array is indexed without a check. The four wire delay process
  // classes pass exactly those indices as their template argument.
  const Velk__s4* delays[] = {&tipd_adr0, &tipd_adr1, &tipd_adr2, &tipd_adr3};
  return {&adr(input), &adr_ipd(input), delays[input]};
}

const Velk__s4& Vorcale_k_lut4_k_lut4_v::tpd(int n) const {
  // The same 0 to 3 rule applies: tpd(k) is the delay from adrk to o, which VITALTIMING uses for
  // path k.
  const Velk__s4* delays[] = {&tpd_adr0_o, &tpd_adr1_o, &tpd_adr2_o, &tpd_adr3_o};
  return *delays[n];
}

void Vorcale_k_lut4_k_lut4_v::archImplement(VelkConfigDecl* config) {
  // The delayed inputs and o_zd must exist before the processes below attach to them and drive
  // them.
  constructObject();
  addBlock(new Vorcale_k_lut4_k_lut4_v_wiredelay("WireDelay", this, config));
  // K_LUT4P drives o_zd and VITALTIMING reads it, so o only ever changes through the timing
  // process.
  globalDesign->addProcess(new Vorcale_k_lut4_k_lut4_v_k_lut4p(":8387 K_LUT4P", this), kProcessType);
  globalDesign->addProcess(new Vorcale_k_lut4_k_lut4_v_vitaltiming(":8407 VITALTIMING", this), kProcessType);
}

// The rules are tried in order; the first that applies gives the result.
char Vorcale_k_lut4_k_lut4_v::Fk(const char* d, const char* s) {
  // The function's local, shared by every instance (not re-entrant), destroyed at program exit.
  static Velk__s4 lut4_mux4_o("lut4_mux4_o", &IeeeStd_logic_1164->std_logic, nullptr, true);
  // The result starts as 'U' and keeps that value only if a known select somehow gives an index
  // outside 0 to 3.
  char& result = lut4_mux4_o.value()[0];
  result = kU;
  const char d3 = d[0], d2 = d[1], d1 = d[2], d0 = d[3];
  const char s1 = s[0], s0 = s[1];
  const VelkConstraints sBounds(1, 0, -1);
  if (logicXor(s1, s0) == k1 || logicXor(s1, s0) == k0) {  // both select bits known
    // With s(1) as the high bit, s = "10" gives index 2, and d[3 - 2] = d[1] is d(2).
    const int index = IeeeNumeric_std->FcZ(s, &sBounds);
    if (VelkBaseArrayType::checkRangeOfIndexOp(3, 0, -1, index)) result = d[3 - index];
  } else if (logicXor(d0, d1) == k0 && logicXor(d2, d3) == k0 && logicXor(d0, d2) == k0) {  // equal data
    result = d0;
  } else if (s1 == k0 && d0 == d1) {
    result = d0;
  } else if (s1 == k1 && d2 == d3) {
    result = d2;
  } else if (s0 == k0 && d0 == d2) {
    result = d0;
  } else if (s0 == k1 && d1 == d3) {
    result = d1;
  } else {
    // No rule settles the output, so the result is 'X'.
    result = kX;
  }
  return result;
}

Vorcale_k_lut4_k_lut4_v_wiredelay::Vorcale_k_lut4_k_lut4_v_wiredelay(const char* name,
                                                                     Vorcale_k_lut4_k_lut4_v* arch,
                                                                     VelkConfigDecl* config)
    : WireDelayBlock(name, arch) {
  BlockScope scope(config, "WireDelay");
  // Each class's template index, 0 to 3, makes its process follow wirePath(n) for adrn.
  addWireDelay<Vorcale_k_lut4_k_lut4_v_wiredelay_P160>(":8381");
  addWireDelay<Vorcale_k_lut4_k_lut4_v_wiredelay_P164>(":8382");
  addWireDelay<Vorcale_k_lut4_k_lut4_v_wiredelay_P168>(":8383");
  addWireDelay<Vorcale_k_lut4_k_lut4_v_wiredelay_P172>(":8384");
}

Vorcale_k_lut4_k_lut4_v_wiredelay::~Vorcale_k_lut4_k_lut4_v_wiredelay() = default;

// ---------------------------------------------------------------------------------------------------
// K_LUT4P

Vorcale_k_lut4_k_lut4_v_k_lut4p::Vorcale_k_lut4_k_lut4_v_k_lut4p(const char* label, Vorcale_k_lut4_k_lut4_v* arch)
    : Velk__s7(kSourceFile, label, arch), arch_(arch), wait_(this) {
  // These bounds are filled in by the conversion and concatenation calls below, and describe
  // result_ and address_.
  resultBounds_ = VelkMemPool::getVelkConstraints(1);
  addressBounds_ = VelkMemPool::getVelkConstraints(1);
  // The table in std_logic form, leftmost element of init first: init_reg(15 - j) is init's element j
  // from the left. An init of another length than sixteen is reported as a length mismatch; the table
  // then takes only the bits there are (the others stay 'U') and nothing is read beyond them.
  result_ = IeeeStd_logic_1164->F4g(resultBounds_, arch_->init.value(), arch_->init.constraints());
  velkRebuildInPlace(init_reg, "init_reg", static_cast<const VelkType*>(&IeeeStd_logic_1164->std_logic_vector),
                     static_cast<const VelkConstraints*>(MKConstr(15, 0, -1)), static_cast<const char*>(nullptr),
                     false);
  // This is done once here because init is a generic, so execute never converts the table again.
  VELKMEMARRAYCPY(init_reg.value(), kTableSize, result_, resultBounds_->length());
  velkRebuildInPlace(i_reg, "i_reg", static_cast<const VelkType*>(&IeeeStd_logic_1164->std_logic_vector),
                     static_cast<const VelkConstraints*>(MKConstr(3, 0, -1)), static_cast<const char*>(nullptr), false);
  i_reg.setDefaultValue(nullptr);
  // K_LUT4P runs on any event on the four delayed inputs.
  for (int k = 0; k < 4; ++k) arch_->adr_ipd(k).__f4(&wait_);
  driver_ = newDriver(this, arch_->o_zd());
  addVariable(&init_reg);
  addVariable(&i_reg);
}

Vorcale_k_lut4_k_lut4_v_k_lut4p::~Vorcale_k_lut4_k_lut4_v_k_lut4p() = default;

void Vorcale_k_lut4_k_lut4_v_k_lut4p::execute() {
  auto value = [this](int n) { return static_cast<int>(arch_->adr_ipd(n).value()[0]); };
  // The four inputs are joined with adr3_ipd leftmost, so i_reg ends up as adr3, adr2, adr1, adr0.
  result_ = VelkBaseArrayType::conCat(result_, resultBounds_, &IeeeStd_logic_1164->std_ulogic_vector, 99, value(3),
                                      99, value(2), 99, value(1), 99, value(0), 101);
  address_ = IeeeStd_logic_1164->F4n(addressBounds_, result_, resultBounds_);
  VELKMEMARRAYCPY(i_reg.value(), 4, address_, addressBounds_->length());

  const char* a = i_reg.value();  // adr3_ipd, adr2_ipd, adr1_ipd, adr0_ipd
  const char* table = init_reg.value();
  // Every address bit is '0', '1', 'L' or 'H' exactly when the xor of the four is '1' or '0'.
  scratch_[0] = logicXor(logicXor(logicXor(a[0], a[1]), a[2]), a[3]);
  // For example, a = "1010" gives '0' and counts as known, while a = "10X0" gives 'X' and sends
  // the work to the multiplexer path.
  bool known = scratch_[0] == k1;
  if (!known) {
    scratch_[0] = logicXor(logicXor(logicXor(a[0], a[1]), a[2]), a[3]);
    known = scratch_[0] == k0;
  }
  char newValue = kX;
  if (known) {
    // i_reg is read as a number with adr3 high: a = "0110" gives 6, and table[15 - 6] is
    // init_reg(6), bit 6 of init counted from the right.
    scratchIndex_ = IeeeNumeric_std->FcZ(i_reg.value(), i_reg.constraints());
    // An index outside 0 to 15 leaves newValue at 'X'.
    if (VelkBaseArrayType::checkRangeOfIndexOp(15, 0, -1, scratchIndex_)) newValue = table[15 - scratchIndex_];
  } else {
    // First level per group of four addresses (12 to 15 first) on adr1, adr0; then on adr3, adr2.
    scratch_[1] = arch_->Fk(table + 0, a + 2);
    scratch_[2] = arch_->Fk(table + 4, a + 2);
    scratch_[3] = arch_->Fk(table + 8, a + 2);
    scratch_[4] = arch_->Fk(table + 12, a + 2);
    // The joined results form d for the second level, with scratch_[1] as d(3). For example, adr3
    // adr2 adr1 adr0 = 1 0 X 1 with init_reg(9) = init_reg(11) = '1' gives scratch_[2] = '1' by
    // the s0 = '1' rule. Then s = "10" selects d(2), which is scratch_[2], so the output is '1'.
    result_ = VelkBaseArrayType::conCat(result_, resultBounds_, &IeeeStd_logic_1164->std_logic_vector, 99,
                                        static_cast<int>(scratch_[1]), 99, static_cast<int>(scratch_[2]), 99,
                                        static_cast<int>(scratch_[3]), 99, static_cast<int>(scratch_[4]), 101);
    newValue = arch_->Fk(result_, a);
  }
  scratch_[5] = newValue;
  // o_zd gets the value with no delay of its own; timing is added only by VITALTIMING.
  driver_->value()[0] = newValue;
  driver_->__f25();
  wait_.setStatus(true);
}

// ---------------------------------------------------------------------------------------------------
// VITALTIMING

Vorcale_k_lut4_k_lut4_v_vitaltiming::Vorcale_k_lut4_k_lut4_v_vitaltiming(const char* label,
                                                                         Vorcale_k_lut4_k_lut4_v* arch)
    : Velk__s7(kSourceFile, label, arch), arch_(arch), wait_(this) {
  nameBounds_ = VelkMemPool::getVelkConstraints(1);
  pathsBounds_ = VelkMemPool::getVelkConstraints(1);
  velkRebuildInPlace(o_glitchdata, "o_glitchdata", timingGlitchDataType(), static_cast<const char*>(nullptr), false);
  o_glitchdata.setDefaultValue(nullptr);
  arch_->o().registerAttrib(7);
  for (int k = 0; k < 4; ++k) arch_->adr_ipd(k).registerAttrib(2);
  // The process runs on any event on a delayed input or on o_zd, so it also sees each new o_zd
  // value from K_LUT4P.
  for (int k = 0; k < 4; ++k) arch_->adr_ipd(k).__f4(&wait_);
  arch_->o_zd().__f4(&wait_);
  driver_ = newDriver(this, arch_->o());
  addVariable(&o_glitchdata);
}

Vorcale_k_lut4_k_lut4_v_vitaltiming::~Vorcale_k_lut4_k_lut4_v_vitaltiming() = default;

void Vorcale_k_lut4_k_lut4_v_vitaltiming::execute() {
  // Each run builds four path records, with record k taking adrk_ipd's last event time and
  // tpd_adrk_o.
  paths_ = VelkMemPool::getTransientMemory(4 * kPath01Size);
  for (int k = 0; k < 4; ++k)
    setPath(paths_ + k * kPath01Size, kPath01Size, arch_->adr_ipd(k).getLastEvent(), arch_->tpd(k).value(), 16);
  // The path array is declared as 0 to 3, one entry per input.
  pathsBounds_->setConstraints(0, 3, 1);
  // o_glitchdata is a process variable, so pathDelay01 keeps its glitch state on o from one run to
  // the next.
  pathDelay01(this, arch_->o(), driver_, o_glitchdata, nameBounds_, arch_->o_zd().value()[0], paths_, pathsBounds_,
              arch_->xon, arch_->msgon);
  wait_.setStatus(true);
}
