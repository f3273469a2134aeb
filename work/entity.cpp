/*
 * Sets up the combinacional1 entity as a Velk__s6 named combinacional1 and initializes its seven
 * std_logic ports: inputs a to e start at 'X', and outputs x and y take a null default ('U').
 */
#include "work/entity.h"

#include <climits>

#include "ieee/std_logic_1164.h"

Work_combinacional1::Work_combinacional1(const char* instanceName, const char* archName, const char* location, int n)
    : Velk__s6(false, instanceName, "combinacional1", archName, location, 1, n > INT_MAX - 11 ? INT_MAX : n + 11) {
  const VelkType* stdLogic = &IeeeStd_logic_1164->std_logic;
  const char valueX = 1;  // 'X'
  a.initialize("a", stdLogic, this, VelkInPort, VelkSA::charToMem(valueX));
  b.initialize("b", stdLogic, this, VelkInPort, VelkSA::charToMem(valueX));
  c.initialize("c", stdLogic, this, VelkInPort, VelkSA::charToMem(valueX));
  d.initialize("d", stdLogic, this, VelkInPort, VelkSA::charToMem(valueX));
  e.initialize("e", stdLogic, this, VelkInPort, VelkSA::charToMem(valueX));
  x.initialize("x", stdLogic, this, VelkOutPort, nullptr);
  x.setDefaultValue(nullptr);  // 'U'
  y.initialize("y", stdLogic, this, VelkOutPort, nullptr);
  y.setDefaultValue(nullptr);
  SetPorts();
}

Work_combinacional1::~Work_combinacional1() = default;
