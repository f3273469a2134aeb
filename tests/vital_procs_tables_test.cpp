// The concurrent VitalStateTable (vector and scalar Result), bound by an owner process to real
// signals: the look-up with previous inputs and the present state, the width and length checks, and
// the end of the procedure for a table without outputs.
#include "vital_procs_test.h"

namespace {

using namespace vproc;

constexpr long long n = ns;

// A rising-edge D flip-flop: inputs (D, CLK), one state column, one output.
const std::string kFlipFlop = syms("0/-0") + syms("1/-1") + syms("---S");

struct TableRun {
  Trace trace;
  std::vector<int> returns;
  std::vector<std::string> messages;
};

struct TableSetup {
  std::string table;  // symbols, row by row
  int columns;
  std::string result;  // Result's initial literals (FjK: one)
  int numStates;
  Wave dataIn;  // (D, CLK)
};

// The vector form (scalar = false) or the scalar form over DataIn (1 downto 0); Result's events.
TableRun stateTable(const TableSetup& s, bool scalar) {
  Rig r;
  Velk__s1& dataIn = r.vector("datain", "00");
  Velk__s1& result = scalar ? r.scalar("result", s.result[0]) : r.vector("result", s.result);
  const int rows = static_cast<int>(s.table.size()) / s.columns;
  const char* table = r.keep(s.table);
  const VelkConstraints* tableBounds = MKConstrArr(2, 0, rows - 1, 1, 0, s.columns - 1, 1);
  const VelkConstraints* dataBounds = r.bounds(1, 0, Velk::Downto);
  std::vector<int> returns;
  std::function<void()> collect;
  if (scalar) {
    Owner<P::FjK>& o = r.own<P::FjK>(result, {&dataIn});
    o.obj.set(&o, &result, 0, 0, &o.driver, table, tableBounds, &dataIn, 0, 0, dataBounds);
    collect = [&returns, &o] { returns = o.returns; };
  } else {
    Owner<P::FjB>& o = r.own<P::FjB>(result, {&dataIn});
    const int length = static_cast<int>(s.result.size());
    o.obj.set(&o, &result, 0, 0, r.bounds(length - 1, 0, Velk::Downto), &o.driver, table, tableBounds, &dataIn, 0, 0,
              dataBounds, s.numStates);
    collect = [&returns, &o] { returns = o.returns; };
  }
  if (!s.dataIn.empty()) r.drive(dataIn, s.dataIn);
  r.watch(result);
  r.run(60 * n);
  collect();
  return {r.trace(result), returns, r.messages.texts()};
}

TEST(VitalProcStateTables, FlipFlopWithPreviousInputs) {
  // The first pass sees every previous input as X, so no edge; H and L count as 1 and 0.
  const Wave clocking{{10 * n, "H0"}, {20 * n, "HH"}, {30 * n, "01"}, {40 * n, "00"}, {50 * n, "01"}};
  const Trace expected{{0, "X"}, {20 * n, "1"}, {50 * n, "0"}};
  for (bool scalar : {false, true}) {
    const TableRun run = stateTable({kFlipFlop, 4, "U", 1, clocking}, scalar);
    EXPECT_EQ(run.trace, expected) << (scalar ? "scalar" : "vector");
    EXPECT_EQ(run.returns, std::vector<int>(6, 1)) << "one pass at the start and one per change of DataIn";
    EXPECT_TRUE(run.messages.empty());
  }
}

TEST(VitalProcStateTables, WidthAndLengthChecks) {
  const std::string tooMany = "VitalStateTable: Result of Truth/State table has too many elements.";
  const std::string tooFew = "VitalStateTable: Result of Truth/State table has too few elements.";
  const std::string tooSmall = "VitalStateTable: Width of the Truth/State table is too small.";
  const Wave once{{10 * n, "10"}};
  struct Case {
    const char* name;
    bool scalar;
    TableSetup setup;
    Trace expected;
    std::vector<int> returns;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"two outputs, three Result elements: the leftmost stays X",
       false,
       {syms("---10"), 5, "UUU", 1, once},
       {{0, "X10"}},
       {1, 1},
       {tooMany}},
      {"three outputs, one Result element: the rightmost output",
       false,
       {syms("---110"), 6, "U", 1, once},
       {{0, "0"}},
       {1, 1},
       {tooFew}},
      {"scalar, two outputs: the rightmost output",
       true,
       {syms("---10"), 5, "U", 1, once},
       {{0, "0"}},
       {1, 1},
       {tooFew}},
      {"no output column: the procedure ends, Result all X, again at every call",
       false,
       {syms("---"), 3, "UU", 1, once},
       {{0, "XX"}},
       {0, 0},
       {tooSmall, tooSmall}},
      {"scalar, no output column", true, {syms("--"), 2, "U", 1, once}, {{0, "X"}}, {0, 0}, {tooSmall, tooSmall}},
  };
  for (const Case& c : cases) {
    const TableRun run = stateTable(c.setup, c.scalar);
    EXPECT_EQ(run.trace, c.expected) << c.name;
    EXPECT_EQ(run.returns, c.returns) << c.name;
    EXPECT_EQ(run.messages, c.messages) << c.name;
  }
}

}  // namespace
