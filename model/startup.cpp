#include "model/startup.h"

#include "ieee/numeric_std.h"
#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "ieee/vital_timing.h"
#include "model/top.h"
#include "std/textio.h"
#include "velk/velk.h"
#include "vorcales/vcomponents.h"
#include "vorcales/vpackage.h"

namespace {

template <class Package>
void createPackage(Package*& global, const char* name) {
  if (global) return;  // created once; tests may call createPackages again
  VelkString instanceName(name);
  global = new Package(instanceName);
}

}  // namespace

// In creation order: a package may use the packages created before it, never a later one.
void createPackages() {
  createPackage(IeeeStd_logic_1164, "Std_logic_1164");
  createPackage(StdTextio, "Textio");
  createPackage(IeeeVital_timing, "Vital_timing");
  createPackage(IeeeVital_primitives, "Vital_primitives");
  createPackage(VorcaleVpackage, "Vpackage");
  createPackage(IeeeNumeric_std, "Numeric_std");
  createPackage(VorcaleVcomponents, "Vcomponents");
}

int runGuarded(const std::function<int()>& steps) {
  try {
    return steps();
  } catch (const VelkError& e) {
    try {
      // The text is an argument, never the format: it may contain "%s".
      globalKernel->error("%s", e.what(), "", "");
    } catch (...) {
    }
    return 1;
  } catch (...) {
    globalKernel->fatalError();
    return 1;
  }
}

int runModel(int argc, char** argv) {
  return runGuarded([argc, argv] {
    createPackages();
    VelkConfigDecl config(" default ");
    Velk__s6* root = new _top;
    root->archImplement(&config);
    return globalKernel->runTcl(&config, root, "_top", argc, argv);
  });
}
