/*
 * Builds the K_INV_PP cell and its K_INV_PP_V architecture on the shared buffer scaffolding. The
 * entity constructor hands its generics and the entity name to BufferEntity. archImplement first
 * creates the delayed input i_ipd, then adds a WireDelay block whose process follows the path
 * wirePath gives, then registers the VITALBehavior process.
 */
#include "vorcales/k_inv_pp_v.h"

namespace {
const char* const kLocation = "vorcales/vorcale_VITAL.vhd:7313";
}

Vorcale_k_inv_pp::Vorcale_k_inv_pp(const char* instanceName, const char* archName, const char* location,
                                   const char* xon, const char* msgon, const char* tipd_i, const char* tpd_i_o,
                                   const char* pathpulse, int n)
    : BufferEntity(instanceName, "K_INV_PP", archName, location, xon, msgon, tipd_i, tpd_i_o, pathpulse, n) {}

Vorcale_k_inv_pp::~Vorcale_k_inv_pp() = default;

Vorcale_k_inv_pp_k_inv_pp_v::Vorcale_k_inv_pp_k_inv_pp_v(const char* instanceName, const char* xon,
                                                         const char* msgon, const char* tipd_i, const char* tpd_i_o,
                                                         const char* pathpulse)
    : Vorcale_k_inv_pp(instanceName, "K_INV_PP_V", kLocation, xon, msgon, tipd_i, tpd_i_o, pathpulse, 0) {}

Vorcale_k_inv_pp_k_inv_pp_v::~Vorcale_k_inv_pp_k_inv_pp_v() = default;

void Vorcale_k_inv_pp_k_inv_pp_v::constructObject() {
  constructEntityObject();
  // archImplement calls this before building any process, so i_ipd is set up before the wire delay
  // process that uses it exists.
  vorcale::initDelayedInput(i_ipd[0], "i_ipd", this);
}

// The input index is ignored: the cell has one input, so the path is always i, its delayed copy
// i_ipd[0] and the delay tipd_i.
vorcale::WirePath Vorcale_k_inv_pp_k_inv_pp_v::wirePath(int) { return {&i(), &i_ipd[0], &tipd_i}; }

void Vorcale_k_inv_pp_k_inv_pp_v::archImplement(VelkConfigDecl* config) {
  constructObject();
  addBlock(new Vorcale_k_inv_pp_k_inv_pp_v_wiredelay("WireDelay", this, config));
  globalDesign->addProcess(new Vorcale_k_inv_pp_k_inv_pp_v_vitalbehavior(":7318 VITALBehavior", this),
                           vorcale::kProcessType);
}

Vorcale_k_inv_pp_k_inv_pp_v_wiredelay::Vorcale_k_inv_pp_k_inv_pp_v_wiredelay(const char* name,
                                                                             Vorcale_k_inv_pp_k_inv_pp_v* arch,
                                                                             VelkConfigDecl* config)
    : WireDelayBlock(name, arch) {
  vorcale::BlockScope scope(config, "WireDelay");
  // The single wire delay process, for input 0, is added inside the WireDelay scope opened just
  // above.
  addWireDelay<Vorcale_k_inv_pp_k_inv_pp_v_wiredelay_P14>(":7315");
}

Vorcale_k_inv_pp_k_inv_pp_v_wiredelay::~Vorcale_k_inv_pp_k_inv_pp_v_wiredelay() = default;
