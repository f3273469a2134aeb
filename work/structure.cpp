/*
 * Builds the Structure architecture of combinacional1 as a netlist. Each input passes through two
 * buffers, three look-up tables form the results, and three-state cells drive x and y, enabled by
 * gts through inverters. Factories IF1 to IF7 read each cell's generic values through
 * GenericValues, which substitutes defaults for omitted or null values and reports surplus counts,
 * while PM1 to PM7 join named ports to signals. archImplement initializes the 21 internal signals
 * through constructObject before any cell is instantiated and connected to them.
 */
#include "work/structure.h"

#include <cstring>

#include "ieee/std_logic_1164.h"
#include "vorcales/k_buf_pp_v.h"
#include "vorcales/k_inv_pp_v.h"
#include "vorcales/k_lut4_v.h"
#include "vorcales/k_one_v.h"
#include "vorcales/k_roc_v.h"
#include "vorcales/k_toc_v.h"
#include "vorcales/k_tri_pp_v.h"

namespace {

const char* const VelkLocation = "work/combinacional1_timesim.vhd:72";

// Pairs a signal's name with a pointer to its member, so constructObject can initialize all 21
// internal signals in one loop.
struct InternalSignal {
  const char* name;
  Velk__s1 Work_combinacional1_structure::*member;
};

using A = Work_combinacional1_structure;
// Same order as the header declares the members, and constructObject initializes them in this
// order.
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

// INIT of the look-up tables: BIT bytes, element 0 (the leftmost hexadecimal digit's top bit) first.
constexpr char kInitF3CC[16] = {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0};
constexpr char kInitFEFA[16] = {1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0};
constexpr char kInitF000[16] = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Times are in femtoseconds: 757000 fs is 757 ps, and 100000000 fs is 100 ns.
constexpr long long kPathPulse = 757000;   // 757 ps
constexpr long long kRocWidth = 100000000;  // 100 ns

// ---- Factories ----

// The value pointers of one instantiation, read in the cell's declaration order: a scalar generic
// takes one slot, an array generic two (bytes, then bounds). Generics beyond the count given are
// omitted; values beyond the cell's generics are counted and reported, never read. Without a value
// list every generic is omitted, and a count above the cell's generics is still reported.
class GenericValues {
 public:
  // remaining_ counts the generics still to read, and next_ indexes the value pointers; next_ can
  // run ahead of the count because an array takes two slots.
  GenericValues(int count, const char* const* values) : remaining_(count), values_(values) {}

  // The next scalar generic's value pointer, or byDefault when it is omitted or null.
  const char* scalar(const char* byDefault) {
    // After count generics, later ones take defaults: a K_BUF_PP count of 2 reads xon and msgon,
    // leaving tipd_i, tpd_i_o and pathpulse at their defaults.
    if (remaining_ <= 0) return byDefault;
    --remaining_;
    // A missing value list still spends the count, so the generic is treated as omitted.
    const char* v = values_ ? values_[next_++] : nullptr;
    return v ? v : byDefault;
  }
  // The next array generic: a null value takes the default value and the default bounds together.
  void array(const char*& value, const VelkConstraints*& bounds, const char* defaultValue,
             const VelkConstraints* defaultBounds) {
    value = nullptr;
    bounds = nullptr;
    if (remaining_ > 0) {
      --remaining_;
      if (values_) {
        // One generic takes two slots: for K_LUT4, a count of 11 spans 12 pointers, which are ten
        // scalars, then INIT's bytes and bounds.
        value = values_[next_++];
        bounds = reinterpret_cast<const VelkConstraints*>(values_[next_++]);
      }
    }
    // Null bytes replace the bounds too, so default bytes never pair with bounds the caller gave.
    if (!value) {
      value = defaultValue;
      bounds = defaultBounds;
    }
  }
  void reportSurplus(const char* instanceName, const char* format) const {
    // A count left after the last generic means the caller listed more than the cell has; the
    // extra slots are never read.
    if (remaining_ > 0) globalKernel->error(format, instanceName, "", "");
  }

 private:
  int remaining_;
  const char* const* values_;
  int next_ = 0;
};

const char kTrue = 1;
// The address of a static byte 1, shared as the default of every xon and msgon generic.
const char* trueValue() { return &kTrue; }
// (0 fs, ...) in a fresh transient block.
const char* zeroDelays(int times) {
  // Each time takes 8 bytes: two times give a 16-byte block, and six give 48.
  char* block = VelkMemPool::getTransientMemory(8LL * times);
  std::memset(block, 0, static_cast<size_t>(8 * times));
  return block;
}
// Returns the address of the caller's variable, so it is usable only while that variable lives;
// the factories hand it to the cell constructor before returning.
const char* timeValue(const long long& t) { return reinterpret_cast<const char*>(&t); }

template <class Cell>
Velk__s6* makeSingleInputCell(const char* instanceName, int count, const char* const* values) {
  GenericValues g(count, values);
  const long long pathpulseDefault = 0;
  const char* xon = g.scalar(trueValue());
  const char* msgon = g.scalar(trueValue());
  const char* tipd_i = g.scalar(zeroDelays(2));
  const char* tpd_i_o = g.scalar(zeroDelays(2));
  const char* pathpulse = g.scalar(timeValue(pathpulseDefault));
  g.reportSurplus(instanceName, "Instantiation %s provided too many generics, only 5 expected");
  return new Cell(instanceName, xon, msgon, tipd_i, tpd_i_o, pathpulse);
}

template <class Cell>
Velk__s6* makeStartupCell(const char* instanceName, int count, const char* const* values, long long widthDefault) {
  GenericValues g(count, values);
  // K_ROC passes 100 ns as the width default and K_TOC passes 0; path is an array generic read
  // after width.
  const char* width = g.scalar(timeValue(widthDefault));
  const char* path = nullptr;
  const VelkConstraints* pathBounds = nullptr;
  g.array(path, pathBounds, "*", MKConstrArr(1, 1, 1, 1));
  g.reportSurplus(instanceName, "Instantiation %s provided too many generics, only 2 expected");
  return new Cell(instanceName, width, path, const_cast<VelkConstraints*>(pathBounds));
}

// ---- Port maps ----

void connectPorts(Velk__s6* child, int count, const VelkPortAssoc* pairs) {
  // A null pair list connects nothing; otherwise the first count pairs are joined in order.
  for (int k = 0; k < count && pairs; ++k) child->connectSig(pairs[k].formal, pairs[k].actual, nullptr);
}

}  // namespace

Velk__s6* IF1(Velk__s6*, const char* instanceName, int count, const char* const* values) {
  // The parent is ignored, and a null label becomes the cell name, so an unnamed buffer is called
  // K_BUF_PP.
  return makeSingleInputCell<Vorcale_k_buf_pp_k_buf_pp_v>(instanceName ? instanceName : "K_BUF_PP", count, values);
}

Velk__s6* IF3(Velk__s6*, const char* instanceName, int count, const char* const* values) {
  return makeSingleInputCell<Vorcale_k_inv_pp_k_inv_pp_v>(instanceName ? instanceName : "K_INV_PP", count, values);
}

Velk__s6* IF2(Velk__s6*, const char* instanceName, int count, const char* const* values) {
  if (!instanceName) instanceName = "K_TRI_PP";
  GenericValues g(count, values);
  // K_TRI_PP defaults pathpulse to 500 ps, where the single-input cells default it to 0.
  const long long pathpulseDefault = 500000;  // 500 ps
  const char* xon = g.scalar(trueValue());
  const char* msgon = g.scalar(trueValue());
  const char* tipd_i = g.scalar(zeroDelays(2));
  const char* tipd_ctl = g.scalar(zeroDelays(2));
  const char* tpd_i_o = g.scalar(zeroDelays(2));
  // tpd_ctl_o defaults to six zero times (48 bytes), where the other delays take two.
  const char* tpd_ctl_o = g.scalar(zeroDelays(6));
  const char* pathpulse = g.scalar(timeValue(pathpulseDefault));
  g.reportSurplus(instanceName, "Instantiation %s provided too many generics, only 7 expected");
  return new Vorcale_k_tri_pp_k_tri_pp_v(instanceName, xon, msgon, tipd_i, tipd_ctl, tpd_i_o, tpd_ctl_o, pathpulse);
}

Velk__s6* IF4(Velk__s6*, const char* instanceName, int count, const char* const* values) {
  if (!instanceName) instanceName = "K_LUT4";
  // Static, so the default INIT bytes stay valid after the factory returns.
  static const char kZeroInit[16] = {};
  GenericValues g(count, values);
  const char* xon = g.scalar(trueValue());
  const char* msgon = g.scalar(trueValue());
  const char* delays[8];
  // The eight delay generics are read in order into delays[0] to delays[7] and handed to the cell
  // in that order.
  for (const char*& d : delays) d = g.scalar(zeroDelays(2));
  const char* init = nullptr;
  const VelkConstraints* initBounds = nullptr;
  g.array(init, initBounds, kZeroInit, MKConstrArr(1, 0, 15, 1));
  g.reportSurplus(instanceName, "Instantiation %s provided too many generics, only 11 expected");
  return new Vorcale_k_lut4_k_lut4_v(instanceName, xon, msgon, delays[0], delays[1], delays[2], delays[3], delays[4],
                                     delays[5], delays[6], delays[7], init, const_cast<VelkConstraints*>(initBounds));
}

Velk__s6* IF5(Velk__s6*, const char* instanceName, int count, const char* const*) {
  if (!instanceName) instanceName = "K_ONE";
  // K_ONE has no generics, so any positive count is reported and the value list is never read.
  if (count > 0) globalKernel->error("Instantiation %s provided too many generics, only 0 expected", instanceName, "", "");
  return new Vorcale_k_one_k_one_v(instanceName);
}

Velk__s6* IF6(Velk__s6*, const char* instanceName, int count, const char* const* values) {
  return makeStartupCell<Vorcale_k_roc_k_roc_v>(instanceName ? instanceName : "K_ROC", count, values, kRocWidth);
}

Velk__s6* IF7(Velk__s6*, const char* instanceName, int count, const char* const* values) {
  return makeStartupCell<Vorcale_k_toc_k_toc_v>(instanceName ? instanceName : "K_TOC", count, values, 0);
}

void PM1(Velk__s6*, Velk__s6* child, int count, const VelkPortAssoc* pairs) { connectPorts(child, count, pairs); }
void PM2(Velk__s6*, Velk__s6* child, int count, const VelkPortAssoc* pairs) { connectPorts(child, count, pairs); }
void PM3(Velk__s6*, Velk__s6* child, int count, const VelkPortAssoc* pairs) { connectPorts(child, count, pairs); }
void PM4(Velk__s6*, Velk__s6* child, int count, const VelkPortAssoc* pairs) { connectPorts(child, count, pairs); }
void PM5(Velk__s6*, Velk__s6* child, int count, const VelkPortAssoc* pairs) { connectPorts(child, count, pairs); }
void PM6(Velk__s6*, Velk__s6* child, int count, const VelkPortAssoc* pairs) { connectPorts(child, count, pairs); }
void PM7(Velk__s6*, Velk__s6* child, int count, const VelkPortAssoc* pairs) { connectPorts(child, count, pairs); }

// ---------------------------------------------------------------------------------------------------

Work_combinacional1_structure::Work_combinacional1_structure(const char* instanceName)
    : Work_combinacional1(instanceName, "Structure", VelkLocation, 68) {}

Work_combinacional1_structure::~Work_combinacional1_structure() = default;

void Work_combinacional1_structure::constructObject() {
  constructEntityObject();
  const VelkType* stdLogic = &IeeeStd_logic_1164->std_logic;
  for (const InternalSignal& s : kInternalSignals) {
    // Applies the table's pointer to member to this object to reach the signal.
    Velk__s1& signal = this->*s.member;
    signal.initialize(s.name, stdLogic, this, VelkDeclaredSignal, nullptr);
    signal.setDefaultValue(nullptr);  // 'U'
  }
}

void Work_combinacional1_structure::archImplement(VelkConfigDecl* config) {
  constructObject();
  // ---- Netlist ----
  // The generics the instances set are passed by address; the cells copy them at once.
  long long pathpulse = 0;
  // Five value pointers: four nulls leave xon, msgon, tipd_i and tpd_i_o at their defaults, and
  // the fifth sets pathpulse to 757 ps.
  auto buffer = [&](const char* label, Velk__s1& o, Velk__s1& i) {
    // Reset before each call because the same local later carries the K_ROC width.
    pathpulse = kPathPulse;
    Velk__s6* cell = config->instantiate(this, label, "K_BUF_PP", IF1, 5, nullptr, nullptr, nullptr, nullptr, &pathpulse);
    config->connectSig(this, cell, PM1, 2, "O", &o, "I", &i);
  };
  auto inverter = [&](const char* label, Velk__s1& o, Velk__s1& i) {
    pathpulse = kPathPulse;
    Velk__s6* cell = config->instantiate(this, label, "K_INV_PP", IF3, 5, nullptr, nullptr, nullptr, nullptr, &pathpulse);
    config->connectSig(this, cell, PM3, 2, "O", &o, "I", &i);
  };
  auto threeState = [&](const char* label, Velk__s1& o, Velk__s1& ctl, Velk__s1& i) {
    pathpulse = kPathPulse;
    // Seven values: six nulls keep their defaults, and the seventh sets pathpulse to 757 ps in
    // place of the 500 ps default.
    Velk__s6* cell = config->instantiate(this, label, "K_TRI_PP", IF2, 7, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, &pathpulse);
    config->connectSig(this, cell, PM2, 3, "O", &o, "CTL", &ctl, "I", &i);
  };
  auto lookUpTable = [&](const char* label, const char* init, Velk__s1& o, Velk__s1& adr0, Velk__s1& adr1,
                         Velk__s1& adr2, Velk__s1& adr3) {
    // Eleven generics in twelve pointers: ten null scalars keep their defaults, then come INIT's
    // bytes and its bounds.
    Velk__s6* cell = config->instantiate(this, label, "K_LUT4", IF4, 11, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, init, MKConstrArr(1, 0, 15, 1));
    config->connectSig(this, cell, PM4, 5, "O", &o, "ADR0", &adr0, "ADR1", &adr1, "ADR2", &adr2, "ADR3", &adr3);
  };

  // Each input takes two buffers, pad to *_inbuf and then *_inbuf to *_ibuf, which the look-up
  // tables read.
  buffer("e_IBUF_0", e_inbuf, e);
  buffer("e_IFF_IMUX", e_ibuf, e_inbuf);
  // x is driven from x_o by a three-state cell whose control, x_enable, is gts inverted; y is
  // built the same way.
  threeState("x_OBUF_1", x, x_enable, x_o);
  inverter("x_ENABLEINV", x_enable, gts);
  threeState("y_OBUF_2", y, y_enable, y_o);
  inverter("y_ENABLEINV", y_enable, gts);
  buffer("a_IBUF_3", a_inbuf, a);
  buffer("a_IFF_IMUX", a_ibuf, a_inbuf);
  buffer("b_IBUF_4", b_inbuf, b);
  buffer("b_IFF_IMUX", b_ibuf, b_inbuf);
  buffer("c_IBUF_5", c_inbuf, c);
  buffer("c_IFF_IMUX", c_ibuf, c_inbuf);
  buffer("d_IBUF_6", d_inbuf, d);
  buffer("d_IFF_IMUX", d_ibuf, d_inbuf);
  // vcc holds ADR0 of x1, and ADR0 and ADR1 of y2, at the constant that K_ONE drives.
  lookUpTable("x1", kInitF3CC, x_obuf, vcc, c_ibuf, a_ibuf, b_ibuf);
  // n1 is a buffered copy of y1's output n1_pack_1, so y2 reads y1 through it.
  buffer("y_OBUF_YUSED", n1, n1_pack_1);
  lookUpTable("y1", kInitFEFA, n1_pack_1, e_ibuf, b_ibuf, d_ibuf, c_ibuf);
  lookUpTable("y2", kInitF000, y_obuf, vcc, vcc, a_ibuf, n1);
  // The table outputs reach the three-state cells through buffers into x_o and y_o.
  buffer("x_OUTPUT_OFF_OMUX", x_o, x_obuf);
  buffer("y_OUTPUT_OFF_OMUX", y_o, y_obuf);

  Velk__s6* one = config->instantiate(this, "BrmBlock_combinacional1_VCC", "K_ONE", IF5, 0);
  config->connectSig(this, one, PM5, 1, "O", &vcc);
  pathpulse = kRocWidth;  // the same local carries roc_width
  // Count 2 with three pointers: the width comes from the local, then null path bytes and bounds
  // take the default path.
  Velk__s6* roc = config->instantiate(this, "BrmBlockROC", "K_ROC", IF6, 2, &pathpulse, nullptr, nullptr);
  config->connectSig(this, roc, PM6, 1, "O", &gsr);
  // All values are null, so the width defaults to 0; the cell drives gts, which the enable
  // inverters read.
  Velk__s6* toc = config->instantiate(this, "BrmBlockTOC", "K_TOC", IF7, 2, nullptr, nullptr, nullptr);
  config->connectSig(this, toc, PM7, 1, "O", &gts);
}
