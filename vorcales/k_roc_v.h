// Cell K_ROC (architecture K_ROC_V): start-up pulse. o is '1' from time 0 for roc_width (default
// 100 ns), then '0'; a width that is not positive is reported as a FAILURE and drives nothing.
#pragma once

#include "vorcales/cell_common.h"

class Vorcale_k_roc : public vorcale::StartupPulseEntity<Vorcale_k_roc> {
 public:
  static constexpr char kWidthName[] = "roc_width";
  static constexpr long long kWidthDefault = 100000000;  // 100 ns

  // (instance name, architecture name, location, roc_width, instancepath bytes, instancepath bounds, n)
  Vorcale_k_roc(const char* instanceName, const char* archName, const char* location, const char* roc_width,
                const char* instancepath, const VelkConstraints* instancepathBounds, int n);
  ~Vorcale_k_roc() override;

  Velk__s4& roc_width() { return width; }
};

class Vorcale_k_roc_k_roc_v : public Vorcale_k_roc {
 public:
  Vorcale_k_roc_k_roc_v(const char* instanceName, const char* roc_width, const char* instancepath,
                        VelkConstraints* instancepathBounds);
  ~Vorcale_k_roc_k_roc_v() override;

  using Velk__s6::archImplement;
  void archImplement(VelkConfigDecl* config) override;
  void constructObject() { constructEntityObject(); }
};

class Vorcale_k_roc_k_roc_v_one_shot final : public vorcale::StartupPulseProcess<Vorcale_k_roc_k_roc_v, true> {
 public:
  using StartupPulseProcess::StartupPulseProcess;
};
