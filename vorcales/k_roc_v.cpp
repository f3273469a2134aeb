/*
 * Models the K_ROC start-up pulse cell on top of the shared StartupPulseEntity and
 * StartupPulseProcess templates. The entity constructor passes the K_ROC name, the roc_width value
 * string and the instancepath with its bounds to StartupPulseEntity. The K_ROC_V architecture adds
 * a single ONE_SHOT process, a StartupPulseProcess instantiated with true as its flag.
 */
#include "vorcales/k_roc_v.h"

namespace {
const char* const kLocation = "vorcales/vorcale_VITAL.vhd:107700";
}

Vorcale_k_roc::Vorcale_k_roc(const char* instanceName, const char* archName, const char* location,
                             const char* roc_width, const char* instancepath,
                             const VelkConstraints* instancepathBounds, int n)
    : StartupPulseEntity(instanceName, "K_ROC", archName, location, roc_width, instancepath, instancepathBounds, n) {}

Vorcale_k_roc::~Vorcale_k_roc() = default;

Vorcale_k_roc_k_roc_v::Vorcale_k_roc_k_roc_v(const char* instanceName, const char* roc_width,
                                             const char* instancepath, VelkConstraints* instancepathBounds)
    : Vorcale_k_roc(instanceName, "K_ROC_V", kLocation, roc_width, instancepath, instancepathBounds, 0) {}

Vorcale_k_roc_k_roc_v::~Vorcale_k_roc_k_roc_v() = default;

void Vorcale_k_roc_k_roc_v::archImplement(VelkConfigDecl*) {
  // Builds the entity object before the ONE_SHOT process is created around this architecture.
  constructObject();
  globalDesign->addProcess(new Vorcale_k_roc_k_roc_v_one_shot(":107700 ONE_SHOT", this), vorcale::kProcessType);
}
