// Testbench combinacional1_sim(test): instantiates the circuit as u1 and drives its inputs with fixed
// pulse trains.
#pragma once

#include "velk/velk.h"

class Work_combinacional1_sim : public Velk__s6 {
 public:
  ~Work_combinacional1_sim() override;

 protected:
  // Built by an architecture of the entity: (instance name, architecture name, source location, n).
  Work_combinacional1_sim(const char* instanceName, const char* archName, const char* location, int n);

  void SetPorts() {}
  void constructEntityObject() {}
};

class Work_combinacional1_sim_test : public Work_combinacional1_sim {
 public:
  explicit Work_combinacional1_sim_test(const char* instanceName);
  ~Work_combinacional1_sim_test() override;

  using Velk__s6::archImplement;
  void archImplement(VelkConfigDecl* config) override;

  // Signals, in declaration order.
  Velk__s1 a, b, c, d, e, x, y;

 private:
  void constructObject();
};

// Instance factory and port map of u1 (entity combinacional1, default binding).
Velk__s6* IF8(Velk__s6* parent, const char* instanceName, int count, const char* const* values);
void PM8(Velk__s6* parent, Velk__s6* child, int count, const VelkPortAssoc* pairs);

// Bodies of the five stimulus assignments (targets a to e).
void Work_combinacional1_sim_test_P65Execute(Work_combinacional1_sim_test* region, Velk__s2* driver);
void Work_combinacional1_sim_test_P83Execute(Work_combinacional1_sim_test* region, Velk__s2* driver);
void Work_combinacional1_sim_test_P101Execute(Work_combinacional1_sim_test* region, Velk__s2* driver);
void Work_combinacional1_sim_test_P119Execute(Work_combinacional1_sim_test* region, Velk__s2* driver);
void Work_combinacional1_sim_test_P137Execute(Work_combinacional1_sim_test* region, Velk__s2* driver);
