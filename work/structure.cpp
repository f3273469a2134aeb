#include "work/structure.h"

#include "ieee/std_logic_1164.h"

namespace {

const char* const VelkLocation = "work/combinacional1_timesim.vhd:72";

struct InternalSignal {
  const char* name;
  Velk__s1 Work_combinacional1_structure::*member;
};

using A = Work_combinacional1_structure;
constexpr InternalSignal kInternalSignals[] = {
    {"e_ibuf", &A::e_ibuf},   {"a_ibuf", &A::a_ibuf},
    {"b_ibuf", &A::b_ibuf},   {"c_ibuf", &A::c_ibuf},
    {"d_ibuf", &A::d_ibuf},   {"n1", &A::n1},
    {"gsr", &A::gsr},         {"gts", &A::gts},
    {"e_inbuf", &A::e_inbuf}, {"x_enable", &A::x_enable},
    {"x_o", &A::x_o},         {"y_enable", &A::y_enable},
    {"y_o", &A::y_o},         {"a_inbuf", &A::a_inbuf},
    {"b_inbuf", &A::b_inbuf}, {"c_inbuf", &A::c_inbuf},
    {"d_inbuf", &A::d_inbuf}, {"x_obuf", &A::x_obuf},
    {"y_obuf", &A::y_obuf},   {"n1_pack_1", &A::n1_pack_1},
    {"vcc", &A::vcc},
};

}  // namespace

Work_combinacional1_structure::Work_combinacional1_structure(const char* instanceName)
    : Work_combinacional1(instanceName, "Structure", VelkLocation, 68) {}

Work_combinacional1_structure::~Work_combinacional1_structure() = default;

void Work_combinacional1_structure::constructObject() {
  constructEntityObject();
  const VelkType* stdLogic = &IeeeStd_logic_1164->std_logic;
  for (const InternalSignal& s : kInternalSignals) {
    Velk__s1& signal = this->*s.member;
    signal.initialize(s.name, stdLogic, this, VelkDeclaredSignal, nullptr);
    signal.setDefaultValue(nullptr);  // 'U'
  }
}

void Work_combinacional1_structure::archImplement([[maybe_unused]] VelkConfigDecl* config) {
  constructObject();
  // ---- Netlist ----
  // The 23 cell instances (config->instantiate with IF1 to IF7, then config->connectSig with PM1 to
  // PM7) come here, in netlist order, together with the cell library.
}
