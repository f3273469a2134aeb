// The root region of the design hierarchy.
#pragma once

#include "velk/velk.h"

class _top : public Velk__s6 {
 public:
  _top();
  ~_top() override;

  using Velk__s6::archImplement;
  // Creates the testbench combinacional1_sim(test), elaborates it and adds it as the only child.
  void archImplement(VelkConfigDecl* config) override;
};
