/*
 * Models the K_TOC start-up pulse cell on the same StartupPulseEntity and StartupPulseProcess
 * templates as K_ROC. It differs in its name, its width generic toc_width with a default of 0, and
 * the false flag it passes to StartupPulseProcess. The architecture registers one ONE_SHOT process
 * with the global design.
 */
#include "vorcales/k_toc_v.h"

namespace {
const char* const kLocation = "vorcales/vorcale_VITAL.vhd:108863";
}

Vorcale_k_toc::Vorcale_k_toc(const char* instanceName, const char* archName, const char* location,
                             const char* toc_width, const char* instancepath,
                             const VelkConstraints* instancepathBounds, int n)
    : StartupPulseEntity(instanceName, "K_TOC", archName, location, toc_width, instancepath, instancepathBounds, n) {}

Vorcale_k_toc::~Vorcale_k_toc() = default;

Vorcale_k_toc_k_toc_v::Vorcale_k_toc_k_toc_v(const char* instanceName, const char* toc_width,
                                             const char* instancepath, VelkConstraints* instancepathBounds)
    : Vorcale_k_toc(instanceName, "K_TOC_V", kLocation, toc_width, instancepath, instancepathBounds, 0) {}

Vorcale_k_toc_k_toc_v::~Vorcale_k_toc_k_toc_v() = default;

void Vorcale_k_toc_k_toc_v::archImplement(VelkConfigDecl*) {
  // Builds the entity object before the ONE_SHOT process that reads it is created.
  constructObject();
  globalDesign->addProcess(new Vorcale_k_toc_k_toc_v_one_shot(":108863 ONE_SHOT", this), vorcale::kProcessType);
}
