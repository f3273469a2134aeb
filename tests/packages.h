// Test support: the kernel singletons and every package object of the model, created once per test
// binary in the program's own order (package objects are never destroyed).
#pragma once

#include "model/startup.h"
#include "velk/velk.h"

inline void ensurePackages() {
  VelkDesign::initDesign();
  createPackages();
}
