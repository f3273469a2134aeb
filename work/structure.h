// Architecture Structure of combinacional1: the post-route netlist.
#pragma once

#include "work/entity.h"

class Work_combinacional1_structure : public Work_combinacional1 {
 public:
  explicit Work_combinacional1_structure(const char* instanceName);
  ~Work_combinacional1_structure() override;

  using Velk__s6::archImplement;
  void archImplement(VelkConfigDecl* config) override;

  // Internal signals, in declaration order.
  Velk__s1 e_ibuf, a_ibuf, b_ibuf, c_ibuf, d_ibuf, n1, gsr, gts, e_inbuf, x_enable, x_o, y_enable, y_o, a_inbuf,
      b_inbuf, c_inbuf, d_inbuf, x_obuf, y_obuf, n1_pack_1, vcc;

 private:
  void constructObject();
};
