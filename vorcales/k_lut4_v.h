// Cell K_LUT4 (architecture K_LUT4_V): four-input look-up table. o shows the bit of init that
// adr3 adr2 adr1 adr0 select (adr3 most significant; address k reads bit k of init counted from the
// right). With metavalue addresses two levels of lut4_mux4 narrow the choice: the output is '0' or
// '1' when every table bit the unknown inputs leave open agrees. Each input has its wire delay
// tipd_adrN and its path delay tpd_adrN_o.
#pragma once

#include "vorcales/cell_common.h"

class Vorcale_k_lut4 : public Velk__s6 {
 public:
  class gDm : public vorcale::ZeroDelayDefault<16> {};   // tipd_adr0
  class gDu : public vorcale::ZeroDelayDefault<16> {};   // tipd_adr1
  class gDB : public vorcale::ZeroDelayDefault<16> {};   // tipd_adr2
  class gDI : public vorcale::ZeroDelayDefault<16> {};   // tipd_adr3
  class gDQ : public vorcale::ZeroDelayDefault<16> {};   // tpd_adr0_o
  class gDX : public vorcale::ZeroDelayDefault<16> {};   // tpd_adr1_o
  class gD14 : public vorcale::ZeroDelayDefault<16> {};  // tpd_adr2_o
  class gD1b : public vorcale::ZeroDelayDefault<16> {};  // tpd_adr3_o

  // (instance name, architecture name, location, xon, msgon, tipd_adr0..3, tpd_adr0_o..tpd_adr3_o,
  //  init bytes, init bounds, n)
  Vorcale_k_lut4(const char* instanceName, const char* archName, const char* location, const char* xon,
                 const char* msgon, const char* tipd_adr0, const char* tipd_adr1, const char* tipd_adr2,
                 const char* tipd_adr3, const char* tpd_adr0_o, const char* tpd_adr1_o, const char* tpd_adr2_o,
                 const char* tpd_adr3_o, const char* init, const VelkConstraints* initBounds, int n);
  ~Vorcale_k_lut4() override;

  Velk__s4 xon, msgon, tipd_adr0, tipd_adr1, tipd_adr2, tipd_adr3, tpd_adr0_o, tpd_adr1_o, tpd_adr2_o, tpd_adr3_o,
      init;
  Velk__s1 port[5];  // o, adr0, adr1, adr2, adr3
  Velk__s1& o() { return port[0]; }
  Velk__s1& adr(int n) { return port[1 + n]; }

  void SetPorts() {}
  void constructEntityObject() {}
};

class Vorcale_k_lut4_k_lut4_v : public Vorcale_k_lut4 {
 public:
  // (instance label, xon, msgon, tipd_adr0..3, tpd_adr0_o..3, init bytes, init bounds)
  Vorcale_k_lut4_k_lut4_v(const char* instanceName, const char* xon, const char* msgon, const char* tipd_adr0,
                          const char* tipd_adr1, const char* tipd_adr2, const char* tipd_adr3,
                          const char* tpd_adr0_o, const char* tpd_adr1_o, const char* tpd_adr2_o,
                          const char* tpd_adr3_o, const char* init, VelkConstraints* initBounds);
  ~Vorcale_k_lut4_k_lut4_v() override;

  using Velk__s6::archImplement;
  void archImplement(VelkConfigDecl* config) override;
  void constructObject();
  vorcale::WirePath wirePath(int input);  // input n: adrn
  const Velk__s4& tpd(int n) const;

  // lut4_mux4(d (3 downto 0), s (1 downto 0)): the element bytes, leftmost first (d(3), s(1)).
  char Fk(const char* d, const char* s);

  Velk__s1 internal[5];  // adr0_ipd, adr1_ipd, adr2_ipd, adr3_ipd, o_zd
  Velk__s1& adr_ipd(int n) { return internal[n]; }
  Velk__s1& o_zd() { return internal[4]; }
};

class Vorcale_k_lut4_k_lut4_v_wiredelay : public vorcale::WireDelayBlock<Vorcale_k_lut4_k_lut4_v> {
 public:
  Vorcale_k_lut4_k_lut4_v_wiredelay(const char* name, Vorcale_k_lut4_k_lut4_v* arch, VelkConfigDecl* config);
  ~Vorcale_k_lut4_k_lut4_v_wiredelay() override;
};

class Vorcale_k_lut4_k_lut4_v_wiredelay_P160 final : public vorcale::WireDelayProcess<Vorcale_k_lut4_k_lut4_v, 0> {
 public:
  using WireDelayProcess::WireDelayProcess;
};
class Vorcale_k_lut4_k_lut4_v_wiredelay_P164 final : public vorcale::WireDelayProcess<Vorcale_k_lut4_k_lut4_v, 1> {
 public:
  using WireDelayProcess::WireDelayProcess;
};
class Vorcale_k_lut4_k_lut4_v_wiredelay_P168 final : public vorcale::WireDelayProcess<Vorcale_k_lut4_k_lut4_v, 2> {
 public:
  using WireDelayProcess::WireDelayProcess;
};
class Vorcale_k_lut4_k_lut4_v_wiredelay_P172 final : public vorcale::WireDelayProcess<Vorcale_k_lut4_k_lut4_v, 3> {
 public:
  using WireDelayProcess::WireDelayProcess;
};

// K_LUT4P: o_zd := the table's value for the delayed address, with zero delay.
class Vorcale_k_lut4_k_lut4_v_k_lut4p final : public Velk__s7 {
 public:
  Vorcale_k_lut4_k_lut4_v_k_lut4p(const char* label, Vorcale_k_lut4_k_lut4_v* arch);
  ~Vorcale_k_lut4_k_lut4_v_k_lut4p() override;
  void execute() override;

 private:
  Vorcale_k_lut4_k_lut4_v* arch_;
  Velk__s2* driver_ = nullptr;  // of o_zd
  VelkWaitInfo wait_;
  VelkConstraints* resultBounds_ = nullptr;
  char* result_ = nullptr;
  Velk__s4 init_reg;  // std_logic_vector(15 downto 0)
  Velk__s4 i_reg;     // std_logic_vector(3 downto 0): adr3_ipd leftmost
  VelkConstraints* addressBounds_ = nullptr;
  char* address_ = nullptr;
  int scratchIndex_ = 0;
  char scratch_[6] = {0, 0, 0, 0, 0, 0};
};

// VITALTIMING: o <= o_zd through VitalPathDelay01 with one path per input.
class Vorcale_k_lut4_k_lut4_v_vitaltiming final : public Velk__s7 {
 public:
  Vorcale_k_lut4_k_lut4_v_vitaltiming(const char* label, Vorcale_k_lut4_k_lut4_v* arch);
  ~Vorcale_k_lut4_k_lut4_v_vitaltiming() override;
  void execute() override;

 private:
  Vorcale_k_lut4_k_lut4_v* arch_;
  Velk__s2* driver_ = nullptr;  // of o
  VelkWaitInfo wait_;
  Velk__s4 o_glitchdata;
  VelkConstraints* nameBounds_ = nullptr;
  char* paths_ = nullptr;
  VelkConstraints* pathsBounds_ = nullptr;
};
