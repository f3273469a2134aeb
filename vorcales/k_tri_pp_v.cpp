/*
 * Builds the K_TRI_PP three-state buffer. The entity constructor creates seven generics and the
 * ports o, ctl and i. The architecture adds delayed copies i_ipd and ctl_ipd, a WireDelay block
 * and the VITALBehavior process. Each wire-delay process stands for one input index, and wirePath
 * maps that index to its port, delayed signal and delay generic. The behavior process is hooked to
 * both delayed inputs, filters input pulses, computes o_zd and schedules it on o through its own
 * driver.
 */
#include "vorcales/k_tri_pp_v.h"

using namespace vorcale;

namespace {
const char* const kLocation = "vorcales/vorcale_VITAL.vhd:109108";
// The output map of the path delay: every value to itself.
constexpr char kOutputMap[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
}  // namespace

Vorcale_k_tri_pp::Vorcale_k_tri_pp(const char* instanceName, const char* archName, const char* location,
                                   const char* xonValue, const char* msgonValue, const char* tipdIValue,
                                   const char* tipdCtlValue, const char* tpdIValue, const char* tpdCtlValue,
                                   const char* pathpulseValue, int n)
    : Velk__s6(false, instanceName, "K_TRI_PP", archName, location, 1, n) {
  buildBooleanGeneric(xon, "xon", xonValue);
  buildBooleanGeneric(msgon, "msgon", msgonValue);
  // The three delays built with delay01Type are read in execute through F76 or the wire-delay
  // path; tpd_ctl_o alone gets delay01ZType and is read through F7c.
  buildDelayGeneric<gDn>(tipd_i, "tipd_i", tipdIValue, delay01Type());
  buildDelayGeneric<gDv>(tipd_ctl, "tipd_ctl", tipdCtlValue, delay01Type());
  buildDelayGeneric<gDC>(tpd_i_o, "tpd_i_o", tpdIValue, delay01Type());
  buildDelayGeneric<gDP>(tpd_ctl_o, "tpd_ctl_o", tpdCtlValue, delay01ZType());
  buildTimeGeneric(pathpulse, "pathpulse", pathpulseValue, 500000);  // 500 ps
  // Ports are set up in the same order as port[]: o, ctl, i.
  initPort(o(), "o", this, VelkOutPort);
  initPort(ctl(), "ctl", this, VelkInPort);
  initPort(i(), "i", this, VelkInPort);
  SetPorts();
  for (Velk__s4* g : {&xon, &msgon, &tipd_i, &tipd_ctl, &tpd_i_o, &tpd_ctl_o, &pathpulse}) addVar(g);
}

Vorcale_k_tri_pp::~Vorcale_k_tri_pp() = default;

Vorcale_k_tri_pp_k_tri_pp_v::Vorcale_k_tri_pp_k_tri_pp_v(const char* instanceName, const char* xon,
                                                         const char* msgon, const char* tipd_i,
                                                         const char* tipd_ctl, const char* tpd_i_o,
                                                         const char* tpd_ctl_o, const char* pathpulse)
    : Vorcale_k_tri_pp(instanceName, "K_TRI_PP_V", kLocation, xon, msgon, tipd_i, tipd_ctl, tpd_i_o, tpd_ctl_o,
                       pathpulse, 0) {}

Vorcale_k_tri_pp_k_tri_pp_v::~Vorcale_k_tri_pp_k_tri_pp_v() = default;

void Vorcale_k_tri_pp_k_tri_pp_v::constructObject() {
  constructEntityObject();
  // The delayed inputs exist only in the architecture and are created after the entity object,
  // before anything that reads them.
  initDelayedInput(i_ipd(), "i_ipd", this);
  initDelayedInput(ctl_ipd(), "ctl_ipd", this);
}

WirePath Vorcale_k_tri_pp_k_tri_pp_v::wirePath(int input) {
  // Any input other than 0 selects the ctl path, so the wire-delay process built with index 1
  // drives ctl_ipd from ctl through tipd_ctl.
  if (input == 0) return {&i(), &i_ipd(), &tipd_i};
  return {&ctl(), &ctl_ipd(), &tipd_ctl};
}

void Vorcale_k_tri_pp_k_tri_pp_v::archImplement(VelkConfigDecl* config) {
  // This must run first: the WireDelay block and the behavior constructor both reach i_ipd and
  // ctl_ipd through the architecture.
  constructObject();
  addBlock(new Vorcale_k_tri_pp_k_tri_pp_v_wiredelay("WireDelay", this, config));
  globalDesign->addProcess(new Vorcale_k_tri_pp_k_tri_pp_v_vitalbehavior(":109114 VITALBehavior", this),
                           kProcessType);
}

Vorcale_k_tri_pp_k_tri_pp_v_wiredelay::Vorcale_k_tri_pp_k_tri_pp_v_wiredelay(const char* name,
                                                                             Vorcale_k_tri_pp_k_tri_pp_v* arch,
                                                                             VelkConfigDecl* config)
    : WireDelayBlock(name, arch) {
  BlockScope scope(config, "WireDelay");
  // Two processes, one per input: P16 is built for index 0 (i) and P20 for index 1 (ctl),
  // following their template arguments.
  addWireDelay<Vorcale_k_tri_pp_k_tri_pp_v_wiredelay_P16>(":109110");
  addWireDelay<Vorcale_k_tri_pp_k_tri_pp_v_wiredelay_P20>(":109111");
}

Vorcale_k_tri_pp_k_tri_pp_v_wiredelay::~Vorcale_k_tri_pp_k_tri_pp_v_wiredelay() = default;

Vorcale_k_tri_pp_k_tri_pp_v_vitalbehavior::Vorcale_k_tri_pp_k_tri_pp_v_vitalbehavior(
    const char* label, Vorcale_k_tri_pp_k_tri_pp_v* arch)
    : PulseFilterBehavior(label, arch, "first_transition_after_ctl_high", kFalse), arch_(arch), inputWait_(this) {
  arch_->o().registerAttrib(7);
  arch_->i_ipd().registerAttrib(2);
  arch_->ctl_ipd().registerAttrib(6);
  // Hooking inputWait_ to both delayed inputs lets an event on either i_ipd or ctl_ipd resume
  // execute.
  arch_->i_ipd().__f4(&inputWait_);
  arch_->ctl_ipd().__f4(&inputWait_);
  // One driver for o, created here and passed to F9j in every activation.
  driver_ = newDriver(this, arch_->o());
  addVariables();
}

Vorcale_k_tri_pp_k_tri_pp_v_vitalbehavior::~Vorcale_k_tri_pp_k_tri_pp_v_vitalbehavior() = default;

void Vorcale_k_tri_pp_k_tri_pp_v_vitalbehavior::execute() {
  Velk__s1& i_ipd = arch_->i_ipd();
  Velk__s1& ctl_ipd = arch_->ctl_ipd();
  // The flag lives in flag_ and keeps its value between activations, which is what lets one
  // activation mark the rising edge for the next check.
  char& first_transition_after_ctl_high = flag_.value()[0];

  // The register copy of i_ipd is taken before any other step of the activation.
  i_ipd_reg.value()[0] = i_ipd.value()[0];
  // The control has just risen: exactly '0' to exactly '1'.
  if (ctl_ipd.__f2() && ctl_ipd.__f3()[0] == k0 && ctl_ipd.value()[0] == k1) first_transition_after_ctl_high = kTrue;
  if (ctl_ipd.value()[0] == k1) {
    // The activation in which ctl has just risen only clears the flag, so that edge is never
    // checked for rejection; later activations with ctl '1' reach rejectionApplies.
    if (first_transition_after_ctl_high) {
      first_transition_after_ctl_high = kFalse;
    } else if (rejectionApplies(arch_->tpd_i_o, arch_->pathpulse)) {
      rejectInputGlitch(arch_->o(), timeOf(arch_->pathpulse));
    }
  }
  // o_prev takes the previous o_zd before o_zd is recomputed below, and only while inputglitch is
  // clear.
  if (!inputglitch.value()[0]) o_prev.value()[0] = o_zd.value()[0];

  // scratch_[0] holds not ctl_ipd, which Fcs takes together with i_ipd and defaultResultZMap to
  // give the new o_zd.
  scratch_[0] = logicNot(ctl_ipd.value()[0]);
  scratch_[1] = static_cast<char>(IeeeVital_primitives->Fcs(i_ipd.value()[0], scratch_[0], defaultResultZMap()));
  o_zd.value()[0] = scratch_[1];

  // A fresh transient buffer is taken in each activation: the i path occupies the first
  // kPath01ZSize bytes and the ctl path the next kPath01ZSize.
  paths_ = VelkMemPool::getTransientMemory(2 * kPath01ZSize);
  delayI_ = IeeeVital_timing->F76(arch_->tpd_i_o.value());
  // Each path pairs the last event time of its delayed input with its delay, tpd_i_o for i and
  // tpd_ctl_o for ctl.
  setPath(paths_, kPath01ZSize, i_ipd.getLastEvent(), delayI_, 48);
  delayCtl_ = IeeeVital_timing->F7c(arch_->tpd_ctl_o.value());
  setPath(paths_ + kPath01ZSize, kPath01ZSize, ctl_ipd.getLastEvent(), delayCtl_, 48);
  // nameBounds gives "O" the bounds 1 to 1, and pathsBounds gives the two paths in paths_ the
  // bounds 0 to 1.
  nameBounds_->setConstraints(1, 1, 1);
  pathsBounds_->setConstraints(0, 1, 1);
  // Schedules o_zd on o through driver_, using the two paths, the glitch data in o_glitchdata, xon
  // and msgon, and the identity output map.
  IeeeVital_timing->F9j(this, &arch_->o(), 0, 0, driver_, o_glitchdata.value(), "O", nameBounds_, o_zd.value()[0],
                        paths_, pathsBounds_, zeroDelay01Z(), 3, arch_->xon.value()[0], arch_->msgon.value()[0],
                        kWarning, kOutputMap, kFalse, kFalse, kFalse);
  // Clearing the flag at the end lets the next activation start without a glitch, so its o_prev
  // update goes ahead.
  if (inputglitch.value()[0]) inputglitch.value()[0] = kFalse;
  inputWait_.setStatus(true);
}
