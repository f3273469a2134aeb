// The VCD writer on a small hand-built hierarchy: header and scopes for a selection, value encoding,
// one write per time step (once the step is over, however many runs it spans), shared identifiers
// of joined signals, the final timestamp, and the writer fed by the simulation's change observer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "vcd.h"
#include "velk/velk.h"

namespace {

// Femtoseconds per nanosecond, matching the "$timescale 1 fs" of the preamble.
constexpr long long ns = 1000000;

// Expected file start. The date line carries the text the writer was constructed with.
const char kPreamble[] =
    "$date\n   fixed\n$end\n$version\n   velkengine\n$end\n$timescale 1 fs $end\n";

// Builds root, then tb, then u1, blk and quiet below tb, with signals in each. The order of
// addChild and initialize calls is the order of the scopes and variables in the expected headers.
class VcdTest : public ::testing::Test {
 public:
  void SetUp() override {
    VelkDesign::initDesign();
    VelkSimulation::resetForTests();
    VelkMessages::setHook([](const VelkMessage&) {}, false);
    root.addChild(&tb);
    tb.addChild(&u1);
    tb.addChild(&blk);
    tb.addChild(&quiet);
    clk.initialize("clk", VelkStandardPkg::Bit, &tb, VelkDeclaredSignal, nullptr);
    flag.initialize("flag", VelkStandardPkg::Boolean, &tb, VelkDeclaredSignal, nullptr);
    sl.initialize("sl", VelkStdLogic::Std_ulogic, &tb, VelkDeclaredSignal, nullptr);  // 'U'
    // Bytes index the std_ulogic values. The VCD shows both U and X as x, hence "bxx01".
    const char busInit[] = {0, 1, 2, 3};                                               // "UX01"
    bus.initialize("bus", &slv4, &tb, VelkDeclaredSignal, busInit);
    n.initialize("n", VelkStandardPkg::Integer, &tb, VelkDeclaredSignal, VelkSA::intToMem(0));
    p.initialize("p", VelkStdLogic::Std_ulogic, &u1, VelkInPort, nullptr);
    odd.initialize("odd:name", VelkStandardPkg::Bit, &blk, VelkDeclaredSignal, VelkSA::charToMem(1));
    real.initialize("r", VelkStandardPkg::Real, &quiet, VelkDeclaredSignal, nullptr);
    // Joins port P of u1 to sl, so p and sl share one net and one VCD identifier ("#").
    u1.connectSig("P", &sl, nullptr);
    VelkSimulation::setRoot(&root);
    // One file per test and process: CTest runs the tests in parallel.
    path = testing::TempDir() + "velk_vcd_" + testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           std::to_string(getpid()) + ".vcd";
  }
  void TearDown() override {
    VelkSimulation::resetForTests();
    VelkMessages::setHook(nullptr, true);
    std::remove(path.c_str());
  }

  std::string contents() const {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Writes raw bytes straight into the net's value. The test then reports the change itself with
  // writer.change.
  static void set(Velk__s1& s, const char* bytes, int size) { std::memcpy(s.net()->value, bytes, size); }

  static inline VelkArrayType slv{"std_ulogic_vector", "", VelkStdLogic::Std_ulogic, VelkStandardPkg::Natural};
  // A 3 downto 0 constraint on slv, which the header prints as "[3:0]".
  static inline VelkArrayType slv4{"", "", &slv, 3, 0, -1};

  Velk__s6 root{false, "_top", "_top", nullptr, nullptr, 1, 0};
  Velk__s6 tb{false, "tb", "tb", "test", "tb.vhd:1", 1, 0};
  Velk__s6 u1{false, "u1", "cell", "v", "cell.vhd:1", 1, 0};
  // The space in "blk 1", like the colon in "odd:name", becomes an underscore in the header.
  Velk__s6 blk{false, "blk 1", "blk", "", "tb.vhd:9", 16, 0};
  Velk__s6 quiet{false, "quiet", "quiet", "", "tb.vhd:12", 16, 0};  // only a REAL: no scope
  Velk__s1 clk, flag, sl, bus, n, p, odd, real;
  std::string path;
  // Constructed with "fixed" so the date line in the output is stable.
  VelkVcdWriter writer{"fixed"};
  std::string error;
};

// Identifiers go out in order of first use. p reuses sl's "#" because they share a net. The
// integer starts as "b0" with leading zeros dropped, and quiet has no scope because its only
// signal is a REAL.
const char kTreeHeader[] =
    "$scope module tb $end\n"
    "$var wire 1 ! clk $end\n"
    "$var wire 1 \" flag $end\n"
    "$var wire 1 # sl $end\n"
    "$var wire 4 $ bus [3:0] $end\n"
    "$var integer 32 % n $end\n"
    "$scope module u1 $end\n"
    "$var wire 1 # p $end\n"
    "$upscope $end\n"
    "$scope module blk_1 $end\n"
    "$var wire 1 & odd_name $end\n"
    "$upscope $end\n"
    "$upscope $end\n"
    "$enddefinitions $end\n"
    "#0\n"
    "$dumpvars\n"
    "0!\n"
    "0\"\n"
    "x#\n"
    "bxx01 $\n"
    "b0 %\n"
    "1&\n"
    "$end\n";

TEST_F(VcdTest, HeaderHoldsTheScopesOfTheSelectionOnly) {
  struct Case {
    const char* name;
    void (*select)(VcdTest&, VelkVcdWriter&);
    std::string body;
  };
  const Case cases[] = {
      {"nothing selected", [](VcdTest&, VelkVcdWriter&) {}, "$enddefinitions $end\n#0\n$dumpvars\n$end\n"},
      {"the whole tree", [](VcdTest& t, VelkVcdWriter& w) { w.addRegion(&t.root, true); }, kTreeHeader},
      {"one port below the top",
       [](VcdTest& t, VelkVcdWriter& w) { w.add(&t.p); },
       "$scope module tb $end\n$scope module u1 $end\n$var wire 1 ! p $end\n$upscope $end\n$upscope $end\n"
       "$enddefinitions $end\n#0\n$dumpvars\nx!\n$end\n"},
      {"a region without recursion",
       [](VcdTest& t, VelkVcdWriter& w) { w.addRegion(&t.blk, false); },
       "$scope module tb $end\n$scope module blk_1 $end\n$var wire 1 ! odd_name $end\n$upscope $end\n"
       "$upscope $end\n$enddefinitions $end\n#0\n$dumpvars\n1!\n$end\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh writer for each case, so identifiers restart at "!".
    VelkVcdWriter w("fixed");
    ASSERT_TRUE(w.open(path, error)) << error;
    c.select(*this, w);
    w.start(&root, 0);
    ASSERT_TRUE(w.close(0, error)) << error;
    EXPECT_EQ(contents(), kPreamble + c.body);
  }
}

TEST_F(VcdTest, ValueChangesAreWrittenOncePerTimeStep) {
  ASSERT_TRUE(writer.open(path, error)) << error;
  writer.addRegion(&root, true);
  writer.start(&root, 0);
  auto change = [&](Velk__s1& s, const char* bytes, int size, long long t) {
    set(s, bytes, size);
    writer.change(s.net(), t);
  };
  change(clk, "\1", 1, 5);
  change(bus, "\4\5\6\7", 4, 5);  // "ZWLH"
  // flag ends the step at 7 with the value already dumped, so nothing is written and no "#7"
  // appears.
  change(flag, "\1", 1, 7);       // true and back within one time step: nothing
  change(flag, "\0", 1, 7);
  change(n, "\5\0\0\0", 4, 9);
  // p shares sl's net, still 'U'; byte 8 is '-', which also shows as x, so nothing changes in the
  // file.
  change(p, "\10", 1, 9);  // '-' after 'U': both x, nothing
  // -2 as a 32-bit two's complement bit string.
  change(n, "\376\377\377\377", 4, 11);
  change(clk, "\0", 1, 12);  // the value at 12 must survive the change at 13
  change(clk, "\1", 1, 13);
  // r is not dumped, so its change at 14 must not open a "#14" step.
  writer.change(real.net(), 14);  // not dumped
  // close writes the final timestamp "#20" even though no value changed then.
  ASSERT_TRUE(writer.close(20, error)) << error;
  EXPECT_EQ(contents(), std::string(kPreamble) + kTreeHeader +
                            "#5\n1!\nbzx01 $\n"
                            "#9\nb101 %\n"
                            "#11\nb11111111111111111111111111111110 %\n"
                            "#12\n0!\n"
                            "#13\n1!\n"
                            "#20\n");
}

TEST_F(VcdTest, ATimeStepIsWrittenOnceWhenItIsOver) {
  ASSERT_TRUE(writer.open(path, error)) << error;
  writer.add(&clk);
  writer.start(&root, 0);
  const std::string header = std::string(kPreamble) +
                             "$scope module tb $end\n$var wire 1 ! clk $end\n$upscope $end\n"
                             "$enddefinitions $end\n#0\n$dumpvars\n0!\n$end\n";
  auto change = [&](const char* bytes, long long t) {
    set(clk, bytes, 1);
    writer.change(clk.net(), t);
  };
  // Three runs at 5 (a run that ends at 5, then run 0 twice): the step at 5 is still open.
  change("\1", 5);
  // advance reports the current simulation time. Repeated calls at the same time keep the step at
  // 5 open.
  writer.advance(5);
  change("\0", 5);
  writer.advance(5);
  // A flush while the step is still open must write nothing past the header.
  ASSERT_TRUE(writer.flush(5, error)) << error;
  EXPECT_EQ(contents(), header);
  change("\1", 5);
  writer.advance(5);
  // NOW moves on to 8 with no cycle there: the step at 5 is over, with its last value.
  writer.advance(8);
  ASSERT_TRUE(writer.flush(8, error)) << error;
  EXPECT_EQ(contents(), header + "#5\n1!\n");
  change("\0", 8);
  change("\1", 9);  // a change at a later time ends the step at 8
  change("\0", 9);  // and one that comes back within its step is not written
  ASSERT_TRUE(writer.close(9, error)) << error;
  EXPECT_EQ(contents(), header + "#5\n1!\n#8\n0!\n#9\n");
}

// writesTo compares normalised paths: a "./" component still matches, while the directory or
// another name does not. After close it matches nothing.
TEST_F(VcdTest, KnowsTheFileItWrites) {
  ASSERT_TRUE(writer.open(path, error)) << error;
  EXPECT_TRUE(writer.writesTo(path));
  std::string dir = path.substr(0, path.find_last_of('/') + 1);
  EXPECT_TRUE(writer.writesTo(dir + "./" + path.substr(dir.size())));
  EXPECT_FALSE(writer.writesTo(path + ".other"));
  EXPECT_FALSE(writer.writesTo(dir));
  ASSERT_TRUE(writer.close(0, error)) << error;
  EXPECT_FALSE(writer.writesTo(path));
}

TEST_F(VcdTest, FollowsTheSimulationThroughItsChangeObserver) {
  ASSERT_TRUE(writer.open(path, error)) << error;
  writer.add(&sl);
  writer.add(&p);
  writer.add(&clk);
  VelkSimulation::initialize();
  writer.start(&root, VelkSimulation::now());
  VelkSimulation::setChangeObserver([this](VelkNet* net) { writer.change(net, VelkSimulation::now()); });
  // The 'Z' is forced at time 0, so "z\"" follows $dumpvars without a new "#0".
  VelkSimulation::force(&p, VelkSA::charToMem(4));  // 'Z' on the net of sl and p
  VelkSimulation::runFor(10 * ns);
  VelkSimulation::force(&clk, VelkSA::charToMem(1));
  VelkSimulation::runFor(5 * ns);
  // Detaches the observer before close, so no later change reaches the closed writer.
  VelkSimulation::setChangeObserver(nullptr);
  ASSERT_TRUE(writer.close(VelkSimulation::now(), error)) << error;
  EXPECT_EQ(contents(), std::string(kPreamble) +
                            "$scope module tb $end\n$var wire 1 ! clk $end\n$var wire 1 \" sl $end\n"
                            "$scope module u1 $end\n$var wire 1 \" p $end\n$upscope $end\n$upscope $end\n"
                            "$enddefinitions $end\n#0\n$dumpvars\n0!\nx\"\n$end\n"
                            "z\"\n"
                            "#10000000\n1!\n"
                            "#15000000\n");
}

TEST_F(VcdTest, OpenFailureIsReported) {
  // The directory does not exist, so open fails, fills error with a "cannot create" text and
  // leaves the writer closed.
  EXPECT_FALSE(writer.open(testing::TempDir() + "no/such/dir/x.vcd", error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  EXPECT_FALSE(writer.isOpen());
}

}  // namespace
