// Cell K_BUF_PP (architecture K_BUF_PP_V): buffer o <= To_X01(i) with input wire delay tipd_i, path
// delay tpd_i_o and rejection of input pulses shorter than pathpulse.
#pragma once

#include "vorcales/cell_common.h"

class Vorcale_k_buf_pp : public vorcale::BufferEntity<Vorcale_k_buf_pp> {
 public:
  class gDn : public vorcale::ZeroDelayDefault<16> {};  // tipd_i
  class gDv : public vorcale::ZeroDelayDefault<16> {};  // tpd_i_o

  // (instance name, architecture name, location, xon, msgon, tipd_i, tpd_i_o, pathpulse, n)
  Vorcale_k_buf_pp(const char* instanceName, const char* archName, const char* location, const char* xon,
                   const char* msgon, const char* tipd_i, const char* tpd_i_o, const char* pathpulse, int n);
  ~Vorcale_k_buf_pp() override;
};

class Vorcale_k_buf_pp_k_buf_pp_v : public Vorcale_k_buf_pp {
 public:
  // (instance label, xon, msgon, tipd_i, tpd_i_o, pathpulse); null values take the defaults.
  Vorcale_k_buf_pp_k_buf_pp_v(const char* instanceName, const char* xon, const char* msgon, const char* tipd_i,
                              const char* tpd_i_o, const char* pathpulse);
  ~Vorcale_k_buf_pp_k_buf_pp_v() override;

  using Velk__s6::archImplement;
  void archImplement(VelkConfigDecl* config) override;
  void constructObject();
  vorcale::WirePath wirePath(int input);

  Velk__s1 i_ipd[1];  // i after its wire delay
};

class Vorcale_k_buf_pp_k_buf_pp_v_wiredelay : public vorcale::WireDelayBlock<Vorcale_k_buf_pp_k_buf_pp_v> {
 public:
  Vorcale_k_buf_pp_k_buf_pp_v_wiredelay(const char* name, Vorcale_k_buf_pp_k_buf_pp_v* arch, VelkConfigDecl* config);
  ~Vorcale_k_buf_pp_k_buf_pp_v_wiredelay() override;
};

class Vorcale_k_buf_pp_k_buf_pp_v_wiredelay_P14 final
    : public vorcale::WireDelayProcess<Vorcale_k_buf_pp_k_buf_pp_v, 0> {
 public:
  using WireDelayProcess::WireDelayProcess;
};

class Vorcale_k_buf_pp_k_buf_pp_v_vitalbehavior final
    : public vorcale::BufferBehavior<Vorcale_k_buf_pp_k_buf_pp_v, false> {
 public:
  using BufferBehavior::BufferBehavior;
};
