/*
 * Models the K_ONE cell, a source that holds o at '1'. The entity constructor sets up the single
 * port o with initial value k1. The K_ONE_V architecture registers one concurrent-assignment
 * process. Its body, Vorcale_k_one_k_one_v_P8Execute, writes k1 into the driver's only element and
 * then calls __f26 on that driver.
 */
#include "vorcales/k_one_v.h"

namespace {
const char* const kLocation = "vorcales/vorcale_VITAL.vhd:12532";
}

Vorcale_k_one::Vorcale_k_one(const char* instanceName, const char* archName, const char* location, int n)
    : Velk__s6(false, instanceName, "K_ONE", archName, location, 1, n) {
  // The port's initial value is k1, the same value the assignment writes, so o is '1' before and
  // after the process runs.
  o().initialize("o", VelkStdLogic::Std_ulogic, this, VelkOutPort, VelkSA::charToMem(vorcale::k1));
  SetPorts();
}

Vorcale_k_one::~Vorcale_k_one() = default;

Vorcale_k_one_k_one_v::Vorcale_k_one_k_one_v(const char* instanceName)
    : Vorcale_k_one(instanceName, "K_ONE_V", kLocation, 0) {}

Vorcale_k_one_k_one_v::~Vorcale_k_one_k_one_v() = default;

void Vorcale_k_one_k_one_v::archImplement(VelkConfigDecl*) {
  // Builds the entity object before the process is created, so o is ready when the assignment is
  // given &o().
  constructObject();
  auto* assignment =
      new VelkConcSigAssign(":12532", this, 12532, vorcale::kSourceFile, Vorcale_k_one_k_one_v_P8Execute, &o(), 101);
  globalDesign->addProcess(assignment, vorcale::kProcessType);
}

void Vorcale_k_one_k_one_v_P8Execute(Vorcale_k_one_k_one_v*, Velk__s2* driver) {
  driver->value()[0] = vorcale::k1;
  driver->__f26();
}
