// Package VCOMPONENTS of the Vorcale cell library as one object: the package signals gsr and gts
// (std_logic, '0', never driven). The single instance is VorcaleVcomponents.
#pragma once

#include "velk/velk.h"

class Vorcale_vcomponents : public Velk__s6 {
 public:
  explicit Vorcale_vcomponents(const VelkString& name);
  ~Vorcale_vcomponents() override;

  Velk__s1 gsr;
  Velk__s1 gts;
};

extern Vorcale_vcomponents* VorcaleVcomponents;
