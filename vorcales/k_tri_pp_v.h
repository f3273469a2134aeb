// Cell K_TRI_PP (architecture K_TRI_PP_V): three-state buffer. o follows i while ctl is '1' and is
// 'Z' while ctl is '0'; wire delays tipd_i and tipd_ctl, path delays tpd_i_o and tpd_ctl_o (three-state
// delays), rejection of input pulses shorter than pathpulse (default 500 ps).
#pragma once

#include "vorcales/cell_common.h"

class Vorcale_k_tri_pp : public Velk__s6 {
 public:
  class gDn : public vorcale::ZeroDelayDefault<16> {};  // tipd_i
  class gDv : public vorcale::ZeroDelayDefault<16> {};  // tipd_ctl
  class gDC : public vorcale::ZeroDelayDefault<16> {};  // tpd_i_o
  class gDP : public vorcale::ZeroDelayDefault<48> {};  // tpd_ctl_o

  // (instance name, architecture name, location, xon, msgon, tipd_i, tipd_ctl, tpd_i_o, tpd_ctl_o,
  //  pathpulse, n)
  Vorcale_k_tri_pp(const char* instanceName, const char* archName, const char* location, const char* xon,
                   const char* msgon, const char* tipd_i, const char* tipd_ctl, const char* tpd_i_o,
                   const char* tpd_ctl_o, const char* pathpulse, int n);
  ~Vorcale_k_tri_pp() override;

  Velk__s4 xon, msgon, tipd_i, tipd_ctl, tpd_i_o, tpd_ctl_o, pathpulse;
  Velk__s1 port[3];  // o, ctl, i
  Velk__s1& o() { return port[0]; }
  Velk__s1& ctl() { return port[1]; }
  Velk__s1& i() { return port[2]; }

  void SetPorts() {}
  void constructEntityObject() {}
};

class Vorcale_k_tri_pp_k_tri_pp_v : public Vorcale_k_tri_pp {
 public:
  // (instance label, xon, msgon, tipd_i, tipd_ctl, tpd_i_o, tpd_ctl_o, pathpulse)
  Vorcale_k_tri_pp_k_tri_pp_v(const char* instanceName, const char* xon, const char* msgon, const char* tipd_i,
                              const char* tipd_ctl, const char* tpd_i_o, const char* tpd_ctl_o,
                              const char* pathpulse);
  ~Vorcale_k_tri_pp_k_tri_pp_v() override;

  using Velk__s6::archImplement;
  void archImplement(VelkConfigDecl* config) override;
  void constructObject();
  vorcale::WirePath wirePath(int input);  // 0: i, 1: ctl

  Velk__s1 ipd[2];  // i_ipd, ctl_ipd
  Velk__s1& i_ipd() { return ipd[0]; }
  Velk__s1& ctl_ipd() { return ipd[1]; }
};

class Vorcale_k_tri_pp_k_tri_pp_v_wiredelay : public vorcale::WireDelayBlock<Vorcale_k_tri_pp_k_tri_pp_v> {
 public:
  Vorcale_k_tri_pp_k_tri_pp_v_wiredelay(const char* name, Vorcale_k_tri_pp_k_tri_pp_v* arch, VelkConfigDecl* config);
  ~Vorcale_k_tri_pp_k_tri_pp_v_wiredelay() override;
};

class Vorcale_k_tri_pp_k_tri_pp_v_wiredelay_P16 final
    : public vorcale::WireDelayProcess<Vorcale_k_tri_pp_k_tri_pp_v, 0> {
 public:
  using WireDelayProcess::WireDelayProcess;
};

class Vorcale_k_tri_pp_k_tri_pp_v_wiredelay_P20 final
    : public vorcale::WireDelayProcess<Vorcale_k_tri_pp_k_tri_pp_v, 1> {
 public:
  using WireDelayProcess::WireDelayProcess;
};

// VITALBehavior: on every event of i_ipd or ctl_ipd, pulse rejection while ctl_ipd is '1' (except in
// the activation in which it has just risen from '0'), o_zd := VitalBUFIF0(i_ipd, not ctl_ipd), and
// o_zd scheduled on o through VitalPathDelay01Z with the i and ctl paths. One wait, no resume state.
class Vorcale_k_tri_pp_k_tri_pp_v_vitalbehavior final : public vorcale::PulseFilterBehavior {
 public:
  Vorcale_k_tri_pp_k_tri_pp_v_vitalbehavior(const char* label, Vorcale_k_tri_pp_k_tri_pp_v* arch);
  ~Vorcale_k_tri_pp_k_tri_pp_v_vitalbehavior() override;
  void execute() override;

 private:
  Vorcale_k_tri_pp_k_tri_pp_v* arch_;
  VelkWaitInfo inputWait_;
  char* delayI_ = nullptr;    // VitalExtendToFillDelay(tpd_i_o) of the current activation
  char* delayCtl_ = nullptr;  // VitalExtendToFillDelay(tpd_ctl_o)
};
