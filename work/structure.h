// Architecture Structure of combinacional1: the post-route netlist of 23 cells of the Vorcale library,
// with the instance factories and port maps the configuration calls for them.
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

// Instance factories of the cells: (parent, instance label, number of generics, value pointers in
// declaration order, two for an array generic: bytes, then bounds). A null label takes the cell's
// name; an omitted or null value takes the generic's default; more generics than the cell has are
// reported and the instance is built from the ones read.
Velk__s6* IF1(Velk__s6* parent, const char* instanceName, int count, const char* const* values);  // K_BUF_PP
Velk__s6* IF2(Velk__s6* parent, const char* instanceName, int count, const char* const* values);  // K_TRI_PP
Velk__s6* IF3(Velk__s6* parent, const char* instanceName, int count, const char* const* values);  // K_INV_PP
Velk__s6* IF4(Velk__s6* parent, const char* instanceName, int count, const char* const* values);  // K_LUT4
Velk__s6* IF5(Velk__s6* parent, const char* instanceName, int count, const char* const* values);  // K_ONE
Velk__s6* IF6(Velk__s6* parent, const char* instanceName, int count, const char* const* values);  // K_ROC
Velk__s6* IF7(Velk__s6* parent, const char* instanceName, int count, const char* const* values);  // K_TOC

// Port maps of the cells: each (formal name, signal) pair joins the child's port of that name (found
// without regard to case) with the whole signal.
void PM1(Velk__s6* parent, Velk__s6* child, int count, const VelkPortAssoc* pairs);
void PM2(Velk__s6* parent, Velk__s6* child, int count, const VelkPortAssoc* pairs);
void PM3(Velk__s6* parent, Velk__s6* child, int count, const VelkPortAssoc* pairs);
void PM4(Velk__s6* parent, Velk__s6* child, int count, const VelkPortAssoc* pairs);
void PM5(Velk__s6* parent, Velk__s6* child, int count, const VelkPortAssoc* pairs);
void PM6(Velk__s6* parent, Velk__s6* child, int count, const VelkPortAssoc* pairs);
void PM7(Velk__s6* parent, Velk__s6* child, int count, const VelkPortAssoc* pairs);
