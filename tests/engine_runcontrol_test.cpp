// The command interpreter on a hand-built design whose one process acts at 5 ns: exceptions of the
// model leave runTcl only after the interpreter is gone (past any Tcl catch), and the exit code
// follows the stop and exit severities.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "velk/velk.h"

namespace {

constexpr long long ns = 1000000;

// Schedules '1' on s at 5 ns when it first runs, then runs action on the event.
class ActAt5ns : public Velk__s7 {
 public:
  ActAt5ns(Velk__s6* parent, Velk__s1& s, std::function<void()> action)
      : Velk__s7("t.vhd", ":1 act", parent), wait(this), driver(this, &s, nullptr), action_(std::move(action)) {
    driver.__f5();
    s.__f4(&wait);
  }
  void execute() override {
    if (runs++ == 0) {
      driver.value()[0] = 1;
      driver.__f24(0, 1, 5 * ns);
    } else {
      action_();
    }
    wait.setStatus(true);
  }
  VelkWaitInfo wait;
  Velk__s2 driver;
  int runs = 0;

 private:
  std::function<void()> action_;
};

// One design per session: the kernel keeps pointers to its objects until the next reset, so each
// lives until the test ends.
struct Design {
  explicit Design(std::function<void()> action) {
    root.addChild(&tb);
    s.initialize("s", VelkStandardPkg::Bit, &tb, VelkDeclaredSignal, nullptr);
    u.initialize("u", VelkStdLogic::Std_ulogic, &tb, VelkDeclaredSignal, nullptr);
    v.initialize("v", &slv4, &tb, VelkDeclaredSignal, nullptr);
    n.initialize("n", VelkStandardPkg::Integer, &tb, VelkDeclaredSignal, nullptr);
    k.initialize("k", VelkStandardPkg::Natural, &tb, VelkDeclaredSignal, nullptr);
    f.initialize("f", VelkStandardPkg::Boolean, &tb, VelkDeclaredSignal, nullptr);
    process = std::make_unique<ActAt5ns>(&tb, s, std::move(action));
    globalDesign->addProcess(process.get(), 255);
  }
  Velk__s6 root{false, "_top", "_top", nullptr, nullptr, 1, 0};
  Velk__s6 tb{false, "tb", "tb", "test", "tb.vhd:1", 1, 0};
  Velk__s1 s, u, v, n, k, f;
  std::unique_ptr<ActAt5ns> process;

  static inline VelkArrayType slv{"std_ulogic_vector", "", VelkStdLogic::Std_ulogic, VelkStandardPkg::Natural};
  static inline VelkArrayType slv4{"", "", &slv, 3, 0, -1};
};

class RunControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VelkDesign::initDesign();
    quiet = std::fopen("/dev/null", "w");
    VelkMessages::setOutput(quiet);  // the summaries
  }
  void TearDown() override {
    VelkSimulation::resetForTests();
    VelkMessages::setHook(nullptr, true);
    VelkMessages::setOutput(nullptr);
    if (quiet) std::fclose(quiet);
  }
  FILE* quiet = nullptr;
  // getOptions and runTcl, with the given arguments, on a new design.
  int session(std::vector<std::string> args, std::function<void()> action) {
    VelkSimulation::resetForTests();
    VelkMessages::setHook([](const VelkMessage&) {}, false);
    designs.push_back(std::make_unique<Design>(std::move(action)));
    args.insert(args.begin(), "velk_tests");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    globalKernel->getOptions(argc, argv.data());
    return globalKernel->runTcl(nullptr, &designs.back()->root, "_top", argc, argv.data());
  }
  std::vector<std::unique_ptr<Design>> designs;
};

TEST_F(RunControlTest, ModelExceptionsLeaveRunTclPastTclCatch) {
  // "catch" and "quit 0" would turn an exception kept by Tcl into exit code 0.
  const std::vector<std::string> script = {"-c", "catch {run 10 ns}; quit 0"};
  try {
    session(script, [] { throw VelkError("model failure"); });
    FAIL() << "no exception";
  } catch (const VelkError& e) {
    EXPECT_STREQ(e.what(), "model failure");
  }
  EXPECT_THROW(session(script, [] { throw std::runtime_error("other"); }), std::runtime_error);
}

TEST_F(RunControlTest, ExitCodeFollowsTheStopAndExitSeverities) {
  struct Case {
    int severity;
    std::vector<std::string> options;
    int code;
    long long endTime;  // NOW when the session ends
  };
  const Case cases[] = {
      {1, {}, 0, 20 * ns},                                                     // a warning passes
      {2, {}, 1, 20 * ns},                                                     // an error fails
      {2, {"--exit-severity=failure"}, 0, 20 * ns},                            // ... unless failure
      {1, {"--stop-severity=warning", "--exit-severity=failure"}, 1, 5 * ns},  // a stop fails
      {3, {"--exit-severity=failure"}, 1, 5 * ns},                             // failure stops
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("severity " + std::to_string(c.severity) + " " + (c.options.empty() ? "" : c.options[0]));
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"-c", "run 20 ns"});
    int severity = c.severity;
    EXPECT_EQ(session(args, [severity] { globalKernel->report("at 5 ns", severity); }), c.code);
    EXPECT_EQ(VelkSimulation::now(), c.endTime);
  }
}

TEST_F(RunControlTest, ForceTakesValuesAsExamineShowsThem) {
  struct Case {
    const char* path;
    const char* value;
    const char* shown;  // null: force is a Tcl error
  };
  const Case cases[] = {
      {"/tb/s", "1", "1"},         {"/tb/s", "X", nullptr},       {"/tb/u", "Z", "Z"},
      {"/tb/u", "'H'", "H"},       {"/tb/u", "z", nullptr},       {"/tb/v", "01ZX", "01ZX"},
      {"/tb/v", "01", nullptr},    {"/tb/v", "01Q0", nullptr},    {"/tb/n", "-42", "-42"},
      {"/tb/n", "4294967296", nullptr}, {"/tb/k", "7", "7"},      {"/tb/k", "-1", nullptr},
      {"/tb/f", "TRUE", "true"},   {"/tb/f", "maybe", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.value);
    // 0: forced and shown as expected; 3: shown otherwise; 4: force refused.
    std::string script = std::string("if {[catch {force ") + c.path + " {" + c.value + "}}]} {quit 4}; run 0; " +
                         "if {[examine " + c.path + "] ne {" + (c.shown ? c.shown : "") + "}} {quit 3}; quit 0";
    EXPECT_EQ(session({"-c", script}, [] {}), c.shown ? 0 : 4);
  }
}

}  // namespace
