/*
 * Root region of the hierarchy; its elaboration creates the combinacional1_sim testbench,
 * elaborates it, then adds it as its only child.
 */
#include "model/top.h"

#include "work/test.h"

_top::_top() : Velk__s6(false, "_top", "_top", nullptr, nullptr, 1, 0) {}

_top::~_top() = default;

void _top::archImplement(VelkConfigDecl* config) {
  Velk__s6* testbench = new Work_combinacional1_sim_test("combinacional1_sim");
  testbench->archImplement(config);
  addChild(testbench);
}
