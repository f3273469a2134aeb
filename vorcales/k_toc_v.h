// Cell K_TOC (architecture K_TOC_V): start-up pulse. o is '1' from time 0 for toc_width, then '0';
// a width that is not positive (the default, 0 fs) makes it a constant '0' source, without a message.
#pragma once

#include "vorcales/cell_common.h"

class Vorcale_k_toc : public vorcale::StartupPulseEntity<Vorcale_k_toc> {
 public:
  static constexpr char kWidthName[] = "toc_width";
  static constexpr long long kWidthDefault = 0;

  // (instance name, architecture name, location, toc_width, instancepath bytes, instancepath bounds, n)
  Vorcale_k_toc(const char* instanceName, const char* archName, const char* location, const char* toc_width,
                const char* instancepath, const VelkConstraints* instancepathBounds, int n);
  ~Vorcale_k_toc() override;

  Velk__s4& toc_width() { return width; }
};

class Vorcale_k_toc_k_toc_v : public Vorcale_k_toc {
 public:
  Vorcale_k_toc_k_toc_v(const char* instanceName, const char* toc_width, const char* instancepath,
                        VelkConstraints* instancepathBounds);
  ~Vorcale_k_toc_k_toc_v() override;

  using Velk__s6::archImplement;
  void archImplement(VelkConfigDecl* config) override;
  void constructObject() { constructEntityObject(); }
};

class Vorcale_k_toc_k_toc_v_one_shot final : public vorcale::StartupPulseProcess<Vorcale_k_toc_k_toc_v, false> {
 public:
  using StartupPulseProcess::StartupPulseProcess;
};
