// Cell K_ONE (architecture K_ONE_V): the constant source o <= '1'.
#pragma once

#include "vorcales/cell_common.h"

class Vorcale_k_one : public Velk__s6 {
 public:
  // (instance name, architecture name, location, n)
  Vorcale_k_one(const char* instanceName, const char* archName, const char* location, int n);
  ~Vorcale_k_one() override;

  Velk__s1 port[1];  // o, starting at '1'
  Velk__s1& o() { return port[0]; }

  void SetPorts() {}
  void constructEntityObject() {}
};

class Vorcale_k_one_k_one_v : public Vorcale_k_one {
 public:
  explicit Vorcale_k_one_k_one_v(const char* instanceName);
  ~Vorcale_k_one_k_one_v() override;

  using Velk__s6::archImplement;
  void archImplement(VelkConfigDecl* config) override;
  void constructObject() { constructEntityObject(); }
};

// Body of the concurrent assignment o <= '1' (it reads no signal, so it runs once).
void Vorcale_k_one_k_one_v_P8Execute(Vorcale_k_one_k_one_v* arch, Velk__s2* driver);
