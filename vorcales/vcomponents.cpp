/*
 * Builds the VCOMPONENTS package object: two std_logic signals, gsr and gts, each declared with
 * initial value '0'.
 */
#include "vorcales/vcomponents.h"

#include "ieee/std_logic_1164.h"

// Starts null; this file never assigns it, so it must be set before any use.
Vorcale_vcomponents* VorcaleVcomponents = nullptr;

Vorcale_vcomponents::Vorcale_vcomponents(const VelkString& name)
    : Velk__s6(false, name, "VCOMPONENTS", nullptr, nullptr, 2, 0) {
  const VelkType* stdLogic = &IeeeStd_logic_1164->std_logic;
  const char zero = 2;  // '0'
  gsr.initialize("gsr", stdLogic, this, VelkDeclaredSignal, VelkSA::charToMem(zero));
  gsr.registerAttrib(7);
  gts.initialize("gts", stdLogic, this, VelkDeclaredSignal, VelkSA::charToMem(zero));
  gts.registerAttrib(7);
}

Vorcale_vcomponents::~Vorcale_vcomponents() = default;
