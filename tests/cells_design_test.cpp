// The design with its netlist: the 23 instances of the circuit, the run of the testbench (where the
// circuit's inputs stay 'X'), and the circuit's function with its inputs forced through every
// combination.
#include <string>
#include <utility>
#include <vector>

#include "cells_test.h"
#include "model/top.h"

namespace {

using namespace cells_test;

const char* const kPortMapError =
    "in combinacional1_sim(test), file work/practica01_sim.vhd:20: Default port map for entity combinacional1 to "
    "component combinacional1 connects BIT type local port y of the component to std_ulogic type port of the "
    "entity.\n";

class DesignTest : public CellTest {
 protected:
  void SetUp() override {
    CellTest::SetUp();
    root = new _top;  // kept: the engine holds the hierarchy
    static_cast<Velk__s6*>(root)->archImplement(&config);
    VelkSimulation::setRoot(root);
    u1 = VelkSimulation::findRegion("/combinacional1_sim/u1");
    ASSERT_NE(u1, nullptr);
  }
  void TearDown() override {
    VelkSimulation::setRoot(nullptr);
    CellTest::TearDown();
  }

  Velk__s1& signal(const std::string& name) {
    Velk__s1* s = VelkSimulation::findSignal("/combinacional1_sim/u1/" + name);
    EXPECT_NE(s, nullptr) << name;
    return *s;
  }
  char value(const std::string& name) { return sl(signal(name).value()[0]); }

  VelkConfigDecl config{" default "};
  _top* root = nullptr;
  Velk__s6* u1 = nullptr;
};

TEST_F(DesignTest, CircuitHoldsTheTwentyThreeInstancesInNetlistOrder) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"e_IBUF_0", "K_BUF_PP"},
      {"e_IFF_IMUX", "K_BUF_PP"},
      {"x_OBUF_1", "K_TRI_PP"},
      {"x_ENABLEINV", "K_INV_PP"},
      {"y_OBUF_2", "K_TRI_PP"},
      {"y_ENABLEINV", "K_INV_PP"},
      {"a_IBUF_3", "K_BUF_PP"},
      {"a_IFF_IMUX", "K_BUF_PP"},
      {"b_IBUF_4", "K_BUF_PP"},
      {"b_IFF_IMUX", "K_BUF_PP"},
      {"c_IBUF_5", "K_BUF_PP"},
      {"c_IFF_IMUX", "K_BUF_PP"},
      {"d_IBUF_6", "K_BUF_PP"},
      {"d_IFF_IMUX", "K_BUF_PP"},
      {"x1", "K_LUT4"},
      {"y_OBUF_YUSED", "K_BUF_PP"},
      {"y1", "K_LUT4"},
      {"y2", "K_LUT4"},
      {"x_OUTPUT_OFF_OMUX", "K_BUF_PP"},
      {"y_OUTPUT_OFF_OMUX", "K_BUF_PP"},
      {"BrmBlock_combinacional1_VCC", "K_ONE"},
      {"BrmBlockROC", "K_ROC"},
      {"BrmBlockTOC", "K_TOC"},
  };
  std::vector<std::pair<std::string, std::string>> seen;
  for (const Velk__s6* child : u1->children()) seen.emplace_back(child->instanceName(), child->getEntyName());
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(texts(), (std::vector<std::string>{kPortMapError}));

  // The pathpulse of the buffers and the tables of the look-up tables arrived.
  auto* lut = VelkSimulation::findRegion("/combinacional1_sim/u1/y1");
  ASSERT_NE(lut, nullptr);
  const Velk__s4* init = lut->variables().back();
  EXPECT_STREQ(init->declName(), "init");
  EXPECT_EQ(std::string(init->value(), 16), std::string("\1\1\1\1\1\1\1\0\1\1\1\1\1\0\1\0", 16));
  const Velk__s4* pathpulse = VelkSimulation::findRegion("/combinacional1_sim/u1/a_IBUF_3")->variables().back();
  long long pp;
  std::memcpy(&pp, pathpulse->value(), 8);
  EXPECT_EQ(pp, 757 * ps);
}

TEST_F(DesignTest, TestbenchRunSettlesTheCircuitWithItsInputsAtX) {
  Events gsrEvents;
  auto* p = new Probe(u1, [&](Probe&) {
    Velk__s1& gsr = signal("gsr");
    if (gsr.__f2()) gsrEvents.emplace_back(*globalKernel->getSimCurrentTime(), gsr.value()[0]);
  });
  p->sensitive(signal("gsr"));
  globalDesign->addProcess(p, 255);

  VelkSimulation::runAll();
  EXPECT_EQ(VelkSimulation::now(), 1280 * ns);
  EXPECT_EQ(texts(), (std::vector<std::string>{kPortMapError}));
  EXPECT_EQ(gsrEvents, (Events{{0, L1}, {100 * ns, L0}}));

  // Inputs 'X': the input buffers never see a logic value and stay 'U'; the tables give 'X' for the
  // addresses they cannot resolve; the enables follow gts ('0') through the inverters.
  const std::vector<std::pair<std::string, char>> expected = {
      {"a", 'X'},        {"b", 'X'},        {"c", 'X'},        {"d", 'X'},         {"e", 'X'},
      {"e_inbuf", 'U'},  {"a_inbuf", 'U'},  {"b_inbuf", 'U'},  {"c_inbuf", 'U'},   {"d_inbuf", 'U'},
      {"e_ibuf", 'U'},   {"a_ibuf", 'U'},   {"b_ibuf", 'U'},   {"c_ibuf", 'U'},    {"d_ibuf", 'U'},
      {"vcc", '1'},      {"gsr", '0'},      {"gts", '0'},      {"x_enable", '1'},  {"y_enable", '1'},
      {"x_obuf", 'X'},   {"n1_pack_1", 'X'}, {"n1", 'U'},      {"y_obuf", 'X'},    {"x_o", 'U'},
      {"y_o", 'U'},      {"x", 'U'},        {"y", 'U'},
  };
  for (const auto& [name, v] : expected) EXPECT_EQ(value(name), v) << name;
  // The testbench's own outputs are not joined to the circuit's.
  EXPECT_EQ(VelkSimulation::findSignal("/combinacional1_sim/x")->value()[0], 0);
}

// The truth table of the netlist, derived by hand: x1 reads F3CC at address b a c 1, y1 reads FEFA
// at c d b e (n1), y2 reads F000 at n1 a 1 1. Rows: a b c d e, then x y.
constexpr const char* kTruthTable[] = {
    "00000 00", "00001 00", "00010 00", "00011 00", "00100 10", "00101 10", "00110 10", "00111 10",
    "01000 10", "01001 10", "01010 10", "01011 10", "01100 00", "01101 00", "01110 00", "01111 00",
    "10000 00", "10001 01", "10010 01", "10011 01", "10100 10", "10101 11", "10110 11", "10111 11",
    "11000 10", "11001 11", "11010 11", "11011 11", "11100 11", "11101 11", "11110 11", "11111 11",
};

TEST_F(DesignTest, ForcedInputsGiveTheCircuitsTruthTable) {
  const char* inputs[] = {"a", "b", "c", "d", "e"};
  long long t = 200 * ns;  // after the start-up pulse
  VelkSimulation::runUntil(t);
  for (const char* row : kTruthTable) {
    for (int k = 0; k < 5; ++k) {
      const char v = pos(row[k]);
      VelkSimulation::force(&signal(inputs[k]), &v);
    }
    t += 10 * ns;
    VelkSimulation::runUntil(t);
    EXPECT_EQ(std::string() + value("x") + value("y"), std::string(row + 6, 2)) << "a b c d e = " << std::string(row, 5);
  }
  EXPECT_EQ(texts(), (std::vector<std::string>{kPortMapError}));
}

}  // namespace
