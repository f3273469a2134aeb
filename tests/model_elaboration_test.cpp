// Elaboration of the design below the root, the testbench's stimulus, and the entry's failure handlers.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "model/startup.h"
#include "model/top.h"
#include "work/structure.h"
#include "work/test.h"

namespace {

// The package object is created once per test binary, as the program does.
void ensurePackage() {
  // The static initialiser runs once per binary. The engine is initialised only if no kernel
  // exists yet.
  static const bool created = [] {
    if (!globalKernel) VelkDesign::initDesign();
    createPackages();  // the circuit's cells use every package object
    // Creates the std_logic_1164 package object only if none exists.
    if (!IeeeStd_logic_1164) IeeeStd_logic_1164 = new Ieee_std_logic_1164("Std_logic_1164");
    return true;
  }();
  (void)created;
}

// Regions the engine holds stay alive (and reachable) for the rest of the test binary.
void keep(Velk__s6* region) {
  // The vector is never deleted, so every region pushed here stays reachable until the binary
  // exits.
  static auto* regions = new std::vector<Velk__s6*>;
  regions->push_back(region);
}

constexpr long long kNs = 1000000;  // fs
// The BIT '0' and '1' bytes, and the std_logic 'U' and 'X' bytes.
constexpr char kBit0 = 0, kBit1 = 1;
constexpr char kU = 0, kX = 1;

// Compared for an exact match, trailing newline included.
const char* const kPortMapError =
    "in combinacional1_sim(test), file work/practica01_sim.vhd:20: Default port map for entity combinacional1 to "
    "component combinacional1 connects BIT type local port y of the component to std_ulogic type port of the "
    "entity.\n";

class ElaborationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensurePackage();
    VelkSimulation::resetForTests();
    VelkMessages::setHook([this](const VelkMessage& m) { messages.push_back(m); }, false);
    // A new configuration for each test, so no state carries over from an earlier elaboration.
    config.emplace(" default ");
  }
  void TearDown() override {
    VelkMessages::setHook(nullptr, true);
    VelkSimulation::resetForTests();
  }

  // Elaborates the design through the root, as the program does.
  void elaborate() {
    // The root must end up with exactly one child, the testbench; the circuit is the testbench
    // child named "u1".
    _top* root = new _top;
    keep(root);
    static_cast<Velk__s6*>(root)->archImplement(&*config);
    ASSERT_EQ(root->children().size(), 1u);
    testbench = dynamic_cast<Work_combinacional1_sim_test*>(root->children().front());
    ASSERT_NE(testbench, nullptr);
    for (Velk__s6* child : testbench->children()) {
      if (std::string(child->instanceName()) == "u1") circuit = dynamic_cast<Work_combinacional1_structure*>(child);
    }
    ASSERT_NE(circuit, nullptr);
  }

  // Counts the messages whose text equals the argument exactly.
  int count(const std::string& text) const {
    int n = 0;
    for (const VelkMessage& m : messages) n += m.text == text ? 1 : 0;
    return n;
  }

  std::vector<Velk__s1*> testbenchSignals() const {
    return {&testbench->a, &testbench->b, &testbench->c, &testbench->d, &testbench->e, &testbench->x, &testbench->y};
  }
  std::vector<Velk__s1*> circuitInputs() const {
    return {&circuit->a, &circuit->b, &circuit->c, &circuit->d, &circuit->e};
  }
  // Circuit signals the test expects to start at 'U'.
  std::vector<Velk__s1*> circuitUndriven() const {
    Work_combinacional1_structure& u = *circuit;
    return {&u.x,       &u.y,       &u.e_ibuf,  &u.a_ibuf,   &u.b_ibuf, &u.c_ibuf,    &u.d_ibuf, &u.n1,
            &u.gsr,     &u.gts,     &u.e_inbuf, &u.x_enable, &u.x_o,    &u.y_enable,  &u.y_o,    &u.a_inbuf,
            &u.b_inbuf, &u.c_inbuf, &u.d_inbuf, &u.x_obuf,   &u.y_obuf, &u.n1_pack_1, &u.vcc};
  }

  std::optional<VelkConfigDecl> config;
  std::vector<VelkMessage> messages;
  Work_combinacional1_sim_test* testbench = nullptr;
  Work_combinacional1_structure* circuit = nullptr;
};

TEST_F(ElaborationTest, HierarchyAndInitialValues) {
  elaborate();
  EXPECT_STREQ(testbench->instanceName(), "combinacional1_sim");
  EXPECT_STREQ(testbench->getEntyName(), "combinacional1_sim");
  EXPECT_STREQ(testbench->getArchName(), "test");
  EXPECT_STREQ(testbench->getArchFileName(), "work/practica01_sim.vhd:20");
  EXPECT_STREQ(circuit->getEntyName(), "combinacional1");
  EXPECT_STREQ(circuit->getArchName(), "Structure");
  EXPECT_STREQ(circuit->getArchFileName(), "work/combinacional1_timesim.vhd:72");

  // Every testbench signal is BIT and starts at '0'. The circuit's input ports are std_logic and
  // start at 'X'.
  for (Velk__s1* s : testbenchSignals()) {
    EXPECT_EQ(s->type(), VelkStandardPkg::Bit) << s->name();
    EXPECT_EQ(s->value()[0], kBit0) << s->name();
  }
  for (Velk__s1* s : circuitInputs()) {
    EXPECT_EQ(s->type(), &IeeeStd_logic_1164->std_logic) << s->name();
    EXPECT_EQ(s->kind(), VelkInPort) << s->name();
    EXPECT_EQ(s->value()[0], kX) << s->name();
  }
  for (Velk__s1* s : circuitUndriven()) {
    EXPECT_EQ(s->type(), &IeeeStd_logic_1164->std_logic) << s->name();
    EXPECT_EQ(s->value()[0], kU) << s->name();
  }
  EXPECT_EQ(circuit->x.kind(), VelkOutPort);
  EXPECT_EQ(circuit->vcc.kind(), VelkDeclaredSignal);
}

TEST_F(ElaborationTest, PortMapMismatchIsReportedOnceWithItsExactText) {
  elaborate();
  // Runs 2000 ns so that any repeated report of the mismatch would have time to appear.
  VelkSimulation::runUntil(2000 * kNs);
  EXPECT_EQ(count(kPortMapError), 1);
  for (const VelkMessage& m : messages) {
    if (m.text == kPortMapError) {
      EXPECT_TRUE(m.fromError);
    }
  }
}

// IF8 takes a parent, an instance name, a generic count and the values. A null name falls back to
// the entity name, and any count above 0 gives one "too many generics" report naming the instance.
// In every case the circuit is still built.
TEST_F(ElaborationTest, CircuitFactoryReportsSurplusGenericsAndStillBuilds) {
  struct Case {
    const char* name;
    int count;
    const char* expectedName;
    const char* expectedError;  // null: none
  };
  const Case cases[] = {
      {"u1", 1, "u1", "Instantiation u1 provided too many generics, only 0 expected"},
      {nullptr, 2, "combinacional1", "Instantiation combinacional1 provided too many generics, only 0 expected"},
      {"u1", 0, "u1", nullptr},
  };
  const char* const values[] = {nullptr, nullptr};
  for (const Case& c : cases) {
    messages.clear();
    Velk__s6* made = IF8(nullptr, c.name, c.count, values);
    keep(made);
    auto* structure = dynamic_cast<Work_combinacional1_structure*>(made);
    ASSERT_NE(structure, nullptr) << c.expectedName;
    EXPECT_STREQ(structure->instanceName(), c.expectedName);
    if (c.expectedError) {
      ASSERT_EQ(messages.size(), 1u) << c.expectedName;
      EXPECT_EQ(messages[0].text, c.expectedError);
    } else {
      EXPECT_TRUE(messages.empty()) << c.expectedName;
    }
  }
  // Through the configuration, a count of 1 with no value: the factory's own report, and only it.
  messages.clear();
  auto* parent = new Velk__s6(false, "tb", "tb", "a", "tb.vhd:1", 1, 0);
  keep(parent);
  // Through the configuration, the same count of 1 must yield only the factory's report, flagged
  // as an error.
  Velk__s6* made = config->instantiate(parent, "u1", "combinacional1", IF8, 1);
  keep(made);
  ASSERT_NE(dynamic_cast<Work_combinacional1_structure*>(made), nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Instantiation u1 provided too many generics, only 0 expected");
  EXPECT_TRUE(messages[0].fromError);
}

// A function-local static, because the hook is a plain function pointer and cannot capture state.
std::vector<std::pair<int, std::string>>& lineHookCalls() {
  static std::vector<std::pair<int, std::string>> calls;
  return calls;
}
// Records a null file as "(null)" so the comparison never builds a string from a null pointer.
void recordLine(int line, const char* file) { lineHookCalls().emplace_back(line, file ? file : "(null)"); }

TEST_F(ElaborationTest, StimulusDrivesThePulseTrains) {
  elaborate();
  // Installs recordLine and restores the previous hook when the test leaves, on any return path.
  struct LineHookGuard {
    void (*saved)(int, const char*) = globalKernel->lineHook;
    LineHookGuard() { globalKernel->lineHook = recordLine; }
    ~LineHookGuard() { globalKernel->lineHook = saved; }
  } guard;
  lineHookCalls().clear();

  // Values of a, b, c, d, e after each time (steps 10, 20, 40, 80 and 160 ns, four pulses each).
  struct Point {
    long long ns;
    const char* abcde;
  };
  // a, b, c, d and e toggle every 10, 20, 40, 80 and 160 ns. For example, e's fourth pulse runs
  // from 1120 to 1280 ns, hence "00001" at 1279 and "00000" at 1280.
  const Point points[] = {
      {0, "00000"},   {10, "10000"},  {15, "10000"},   {20, "01000"},   {30, "11000"},   {75, "11100"},   {80, "00010"},
      {100, "01010"}, {160, "00001"}, {1120, "00001"}, {1279, "00001"}, {1280, "00000"}, {3000, "00000"},
  };
  for (const Point& p : points) {
    VelkSimulation::runUntil(p.ns * kNs);
    Velk__s1* inputs[] = {&testbench->a, &testbench->b, &testbench->c, &testbench->d, &testbench->e};
    for (int i = 0; i < 5; ++i) {
      char expected = p.abcde[i] == '1' ? kBit1 : kBit0;
      EXPECT_EQ(inputs[i]->value()[0], expected) << inputs[i]->name() << " at " << p.ns << " ns";
    }
    // Throughout, the testbench outputs must stay '0' and the circuit inputs 'X'.
    EXPECT_EQ(testbench->x.value()[0], kBit0) << "at " << p.ns << " ns";
    EXPECT_EQ(testbench->y.value()[0], kBit0) << "at " << p.ns << " ns";
    for (Velk__s1* s : circuitInputs()) EXPECT_EQ(s->value()[0], kX) << s->name() << " at " << p.ns << " ns";
  }

  const std::string file = "work/practica01_sim.vhd";
  // Each stimulus line, 21 through 25, must reach the hook exactly once, in order.
  EXPECT_EQ(lineHookCalls(),
            (std::vector<std::pair<int, std::string>>{{21, file}, {22, file}, {23, file}, {24, file}, {25, file}}));
}

class EntryHandlersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensurePackage();
    VelkMessages::setHook([this](const VelkMessage& m) { messages.push_back(m); }, false);
  }
  void TearDown() override { VelkMessages::setHook(nullptr, true); }
  std::vector<VelkMessage> messages;
};

TEST_F(EntryHandlersTest, NormalResultIsPassedThrough) {
  for (int result : {0, 7}) {
    // Whatever the entry returns, zero or not, passes through unchanged, with no message.
    EXPECT_EQ(runGuarded([result] { return result; }), result);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(EntryHandlersTest, EngineErrorTextIsPrintedVerbatim) {
  const std::string text = "cannot read 100%s of %s";
  // The % signs must come out verbatim, not read as a format. The result is 1.
  EXPECT_EQ(runGuarded([&]() -> int { throw VelkError(VelkString(text.c_str())); }), 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, text);
  EXPECT_TRUE(messages[0].fromError);
}

TEST_F(EntryHandlersTest, FailingErrorOutputStillEndsWithOne) {
  // Even when the message output itself throws, runGuarded must still return 1 rather than let the
  // exception escape.
  VelkMessages::setHook([](const VelkMessage&) { throw std::runtime_error("output failed"); }, false);
  EXPECT_EQ(runGuarded([]() -> int { throw VelkError(VelkString("broken")); }), 1);
}

TEST_F(EntryHandlersTest, OtherExceptionGoesToFatalError) {
  // A non-engine exception yields 1 and one report at severity 3 that contains the exception's
  // text.
  EXPECT_EQ(runGuarded([]() -> int { throw std::runtime_error("not an engine error"); }), 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, 3);
  EXPECT_NE(messages[0].text.find("not an engine error"), std::string::npos);
}

}  // namespace
