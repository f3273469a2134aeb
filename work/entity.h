// Entity combinacional1: five std_logic inputs a to e and two outputs x, y.
#pragma once

#include "velk/velk.h"

class Work_combinacional1 : public Velk__s6 {
 public:
  ~Work_combinacional1() override;

  // Ports, in declaration order.
  Velk__s1 a, b, c, d, e, x, y;

 protected:
  // Built by an architecture of the entity: (instance name, architecture name, source location, n).
  Work_combinacional1(const char* instanceName, const char* archName, const char* location, int n);

  void SetPorts() {}
  void constructEntityObject() {}
};
