// Truth and state tables (first matching row, illegal symbols, previous-value matching, result sizes
// and their messages) and VitalResolve.
#include "vital_primitives_test.h"

namespace {

using namespace vp;
using P = Ieee_vital_primitives;

constexpr long long n = ns;

// A table of symbols, one string per row, with bounds (0 to rows - 1, 0 to columns - 1).
struct Table {
  std::string bytes;
  VelkConstraints bounds[2];
  explicit Table(const std::vector<std::string>& rows) {
    for (const std::string& r : rows) bytes += syms(r);
    const int columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    bounds[0].setConstraints(0, static_cast<int>(rows.size()) - 1, Velk::To);
    bounds[1].setConstraints(0, columns - 1, Velk::To);
  }
  const char* p() const { return bytes.data(); }
  const VelkConstraints* b() const { return bounds; }
};

const std::string kOutSym = "Illegal symbol in the output portion of a Truth/State table.";
const std::string kInSym = "Illegal symbol in the input portion of a Truth/State table.";

TEST(VitalTruthTable, VectorFunction) {
  P& p = pkg();
  const Table table({"11" "1Z",
                     "0-" "-0",
                     "X-" "B1",
                     "1Z" "00",   // an illegal input symbol: the search stops here
                     "--" "11"});
  struct Case {
    const char* data;
    const char* result;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"11", "1Z", {}},                                   // the first row; outputs in table order
      {"0H", "X0", {}},                                   // '-' gives 'X' silently; 'H' matches '-'
      {"X0", "XX", {"VitalTruthTable: " + kOutSym + "B"}},  // 'X' matches only 'X' and '-'
      {"U1", "XX", {"VitalTruthTable: " + kOutSym + "B"}},  // 'U' reads as 'X'
      {"1L", "XX", {"VitalTruthTable: " + kInSym + "Z"}},   // stops before the last row, which would match
  };
  for (const Case& c : cases) {
    Messages messages;
    const Arr data = slv(c.data);
    VelkConstraints b;
    const char* out = p.Fiw(&b, table.p(), table.b(), data.p(), data.b());
    EXPECT_EQ(lits(out, b.length()), c.result) << c.data;
    EXPECT_EQ((std::vector<int>{b.left, b.right, b.direction}), (std::vector<int>{1, 0, -1}));
    EXPECT_EQ(messages.texts(), c.messages) << c.data;
    for (const VelkMessage& m : messages.all) EXPECT_EQ(m.severity, 2);
  }
  // An illegal symbol behind a mismatching column is never looked at.
  const Table late({"1Z0", "000"});
  Messages messages;
  const Arr zeros = slv("00");
  VelkConstraints b;
  EXPECT_EQ(lits(p.Fiw(&b, late.p(), late.b(), zeros.p(), zeros.b()), 1), "0");
  EXPECT_TRUE(messages.all.empty());
  // 2 rows of 3 inputs and one output: no index report, and no row for "000".
  const Table small({"0-1" "1", "BBB" "0"});
  const Arr a = slv("0X1"), c = slv("H10"), d = slv("U11");
  EXPECT_EQ(lits(p.Fiw(&b, small.p(), small.b(), a.p(), a.b()), 1), "1");
  EXPECT_EQ(lits(p.Fiw(&b, small.p(), small.b(), c.p(), c.b()), 1), "0");
  EXPECT_EQ(lits(p.Fiw(&b, small.p(), small.b(), d.p(), d.b()), 1), "X");
  EXPECT_TRUE(messages.all.empty());
  // A byte that is no truth symbol stops the search like an illegal symbol (reported by its check).
  Table bad({"0-11"});
  bad.bytes[1] = 30;
  EXPECT_EQ(lits(p.Fiw(&b, bad.p(), bad.b(), a.p(), a.b()), 1), "X");
  EXPECT_EQ(messages.all.size(), 1u);
}

TEST(VitalTruthTable, WidthAndResultSize) {
  P& p = pkg();
  const std::string tooSmall = "VitalTruthTable: Width of the Truth/State table is too small.";
  const std::string tooFew = "VitalTruthTable: Result of Truth/State table has too few elements.";
  const Table noOutputs({"10", "01"});
  const Arr data = slv("10");
  {
    Messages messages;
    VelkConstraints b;
    p.Fiw(&b, noOutputs.p(), noOutputs.b(), data.p(), data.b());
    EXPECT_EQ(b.length(), 0);
    EXPECT_EQ(p.FiE(noOutputs.p(), noOutputs.b(), data.p(), data.b()), sl('X'));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{tooSmall, tooSmall}));
  }
  {  // The scalar function gives the last column and warns that the table has more.
    Messages messages;
    const Table two({"10" "0Z"});
    EXPECT_EQ(p.FiE(two.p(), two.b(), data.p(), data.b()), sl('Z'));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{tooFew});
    EXPECT_EQ(messages.all[0].severity, 1);
  }
}

// Runs one truth-table procedure call at 1 ns on a bench whose output has `elements` elements.
std::vector<std::string> runProcedure(int elements, const Table& table, const std::string& dataIn) {
  P& p = pkg();
  Bench bench(elements);
  Velk__s1 in;
  const VelkConstraints inB(static_cast<int>(dataIn.size()) - 1, 0, Velk::Downto);
  in.initialize("i", &IeeeStd_logic_1164->std_ulogic_vector, &inB, nullptr, VelkDeclaredSignal, sls(dataIn).data());
  const VelkConstraints resultB(elements - 1, 0, Velk::Downto);
  bench.run({{0,  // leftover bytes in the driver's buffer, scheduled by nobody
              [&](Proc&, Velk__s2& driver) { std::memset(driver.value(), sl('0'), static_cast<size_t>(elements)); }},
             {1 * n,
              [&](Proc& self, Velk__s2& driver) {
                if (elements == 1)
                  p.FiY(&self, &bench.out, 0, 0, &driver, table.p(), table.b(), &in, 0, 0, &inB);
                else
                  p.FiN(&self, &bench.out, 0, 0, &resultB, &driver, table.p(), table.b(), &in, 0, 0, &inB);
              }}},
            5 * n);
  std::vector<std::string> out;
  for (const Events& e : bench.events) out.push_back(lits(e.empty() ? "" : &e.back().second, e.empty() ? 0 : 1));
  return out;  // the last value each element took, "" for no event
}

TEST(VitalTruthTable, Procedures) {
  const Table two({"11" "1Z"}), one({"11" "0"}), none({"11"});
  const std::string tooMany = "VitalTruthTable: Result of Truth/State table has too many elements.";
  const std::string tooFew = "VitalTruthTable: Result of Truth/State table has too few elements.";
  const std::string tooSmall = "VitalTruthTable: Width of the Truth/State table is too small.";
  {
    Messages messages;
    EXPECT_EQ(runProcedure(2, two, "11"), (std::vector<std::string>{"1", "Z"}));
    EXPECT_TRUE(messages.all.empty());
  }
  {  // Two result elements, one output: warned, the copy reports the lengths, only the first is driven.
    Messages messages;
    EXPECT_EQ(runProcedure(2, one, "11"), (std::vector<std::string>{"0", ""}));
    ASSERT_EQ(messages.all.size(), 2u);
    EXPECT_EQ(messages.all[0].text, tooMany);
  }
  {  // The scalar procedure drives the last column.
    Messages messages;
    EXPECT_EQ(runProcedure(1, two, "11"), std::vector<std::string>{"Z"});
    EXPECT_EQ(messages.texts(), std::vector<std::string>{tooFew});
  }
  {  // No output column: both reports, Result left alone.
    Messages messages;
    EXPECT_EQ(runProcedure(1, none, "11"), std::vector<std::string>{""});
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{tooSmall, tooMany}));
  }
}

// ---- State tables ----

struct StateCall {
  std::string result, previous;  // literals, updated in place
  std::vector<std::string> messages;
};

StateCall stateTable(const Table& table, const std::string& result, const std::string& previous,
                     const std::string& dataIn, int numStates) {
  P& p = pkg();
  Messages messages;
  Arr r = slv(result), prev = slv(previous);
  const Arr d = slv(dataIn);
  if (result.size() == 1 && numStates == 1) {
    char scalar = r.bytes[0];
    p.Fjq(nullptr, scalar, prev.p(), prev.b(), table.p(), table.b(), d.p(), d.b());
    r.bytes[0] = scalar;
  } else {
    p.Fjd(nullptr, r.p(), r.b(), prev.p(), prev.b(), table.p(), table.b(), d.p(), d.b(), numStates);
  }
  return {lits(r.p(), static_cast<int>(result.size())), lits(prev.p(), static_cast<int>(previous.size())),
          messages.texts()};
}

TEST(VitalStateTable, FlipFlop) {
  // clock, data | state | output
  const Table dff({"/0-0", "/1-1", "---S"});
  struct Case {
    const char* name;
    std::string result, previous, data;
    std::string expectedResult, expectedPrevious;
  };
  const std::vector<Case> cases = {
      {"rising clock loads 0", "1", "00", "10", "0", "10"},
      {"rising clock loads 1 (H reads as 1)", "0", "0L", "HH", "1", "11"},
      {"no edge keeps 1", "1", "10", "10", "1", "10"},
      {"no edge keeps 0", "0", "11", "1L", "0", "10"},
      {"a clock from X is no rising edge", "1", "X1", "11", "1", "11"},
  };
  for (const Case& c : cases) {
    const StateCall r = stateTable(dff, c.result, c.previous, c.data, 1);
    EXPECT_EQ(r.result, c.expectedResult) << c.name;
    EXPECT_EQ(r.previous, c.expectedPrevious) << c.name;
    EXPECT_TRUE(r.messages.empty()) << c.name;
  }
}

TEST(VitalStateTable, SymbolsAndSizes) {
  const std::string routine = "VitalStateTable: ";
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int numStates;
    std::string result, previous, data;
    std::string expectedResult, expectedPrevious;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"an illegal input symbol only rejects its row", {"Z-1", "1-0"}, 1, "1", "1", "1", "0", "1",
       {routine + kInSym + "Z"}},
      {"an illegal state symbol only rejects its row", {"1S1", "1-0"}, 1, "1", "1", "1", "0", "1",
       {routine + "Illegal symbol in the state portion of a State table.S"}},
      {"an edge as output gives X", {"1-/"}, 1, "1", "1", "1", "X", "1", {routine + kOutSym + "/"}},
      {"no matching row gives X", {"0-1"}, 1, "1", "1", "1", "X", "1", {}},
      {"a result wider than the outputs", {"1-1"}, 1, "00", "1", "1", "X1", "1",
       {routine + "Result of Truth/State table has too many elements."}},
      {"a result narrower than the outputs", {"1-10"}, 1, "1", "1", "1", "0", "1",
       {routine + "Result of Truth/State table has too few elements."}},
      {"previous data shorter than the data", {"11-1"}, 1, "10", "1", "11", "XX", "1",
       {routine + "Vector (array) lengths not equal. PreviousDataIn<DataIn"}},
      {"no output column", {"1-"}, 1, "1", "1", "1", "X", "1",
       {routine + "Width of the Truth/State table is too small."}},
      // One input: only the first element of the previous data is replaced, the others become X01.
      {"extra previous data keeps its X01 image", {"1-1"}, 1, "0", "0HW", "1", "1", "11X", {}},
  };
  for (const Case& c : cases) {
    const StateCall r = stateTable(Table(c.rows), c.result, c.previous, c.data, c.numStates);
    EXPECT_EQ(r.result, c.expectedResult) << c.name;
    EXPECT_EQ(r.previous, c.expectedPrevious) << c.name;
    EXPECT_EQ(r.messages, c.messages) << c.name;
  }
}

TEST(VitalStateTable, MissingStateInputsMatchNothing) {
  // One input, two states, one output, but a Result of one element: the second state input does
  // not exist. It is reported (the slice of the previous outputs and each row's check of it) and
  // matches no row; nothing past the Result is read.
  const Table table({"1--1", "---0"});
  const StateCall r = stateTable(table, "1", "1", "1", 2);
  EXPECT_EQ(r.result, "X");
  EXPECT_EQ(r.messages.size(), 3u);
}

// ---- VitalResolve ----

TEST(VitalResolve, DrivesTheResolvedValue) {
  P& p = pkg();
  struct Case {
    std::string data;
    char expected;
  };
  const std::vector<Case> cases = {{"", 'Z'}, {"01", 'X'}, {"ZL", 'L'}, {"HZW", 'W'}, {"1", '1'}};
  for (const Case& c : cases) {
    Bench bench;
    Velk__s1 data;
    const VelkConstraints dataB(0, static_cast<int>(c.data.size()) - 1, Velk::To);
    data.initialize("d", &IeeeStd_logic_1164->std_ulogic_vector, &dataB, nullptr, VelkDeclaredSignal,
                    c.data.empty() ? nullptr : sls(c.data).data());
    bench.run({{1 * n, [&](Proc& self, Velk__s2& driver) { p.FjS(&self, &bench.out, 0, 0, &driver, &data, 0, 0, &dataB); }}},
              5 * n);
    ASSERT_EQ(bench.events[0].size(), 1u) << c.data;
    EXPECT_EQ(lit(bench.events[0][0].second), c.expected) << c.data;
    EXPECT_EQ(bench.events[0][0].first, 1 * n);
  }
}

}  // namespace
