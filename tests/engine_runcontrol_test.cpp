// The command interpreter on a hand-built design whose one process acts at 5 ns (or toggles a clock
// for ever): exceptions of the model leave runTcl only after the interpreter is gone (past any Tcl
// catch), the exit code follows the stop and exit severities, force reads values as examine shows
// them, Ctrl-C / SIGTERM during a run end a batch session through its end (VCD, exit code), and a
// signal that the interpreter has not seen yet still stops the next run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "interrupts.h"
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

// Toggles s every nanosecond, for ever; runs action with the number of each activation (1, 2, ...).
class Clock : public Velk__s7 {
 public:
  Clock(Velk__s6* parent, Velk__s1& s, std::function<void(int)> action)
      : Velk__s7("t.vhd", ":2 clock", parent), wait(this), driver(this, &s, nullptr), action_(std::move(action)) {
    driver.__f5();
    s.__f4(&wait);
    signal_ = &s;
  }
  void execute() override {
    ++runs;
    action_(runs);
    driver.value()[0] = static_cast<char>(signal_->value()[0] ^ 1);
    driver.__f24(0, 1, 1 * ns);
    wait.setStatus(true);
  }
  VelkWaitInfo wait;
  Velk__s2 driver;
  int runs = 0;

 private:
  Velk__s1* signal_ = nullptr;
  std::function<void(int)> action_;
};

// One design per session: the kernel keeps pointers to its objects until the next reset, so each
// lives until the test ends. With a clock action, the process is a Clock instead of ActAt5ns.
struct Design {
  explicit Design(std::function<void()> action, std::function<void(int)> clockAction = nullptr) {
    root.addChild(&tb);
    s.initialize("s", VelkStandardPkg::Bit, &tb, VelkDeclaredSignal, nullptr);
    u.initialize("u", VelkStdLogic::Std_ulogic, &tb, VelkDeclaredSignal, nullptr);
    v.initialize("v", &slv4, &tb, VelkDeclaredSignal, nullptr);
    n.initialize("n", VelkStandardPkg::Integer, &tb, VelkDeclaredSignal, nullptr);
    k.initialize("k", VelkStandardPkg::Natural, &tb, VelkDeclaredSignal, nullptr);
    f.initialize("f", VelkStandardPkg::Boolean, &tb, VelkDeclaredSignal, nullptr);
    if (clockAction)
      process = std::make_unique<Clock>(&tb, s, std::move(clockAction));
    else
      process = std::make_unique<ActAt5ns>(&tb, s, std::move(action));
    globalDesign->addProcess(process.get(), 255);
  }
  Velk__s6 root{false, "_top", "_top", nullptr, nullptr, 1, 0};
  Velk__s6 tb{false, "tb", "tb", "test", "tb.vhd:1", 1, 0};
  Velk__s1 s, u, v, n, k, f;
  std::unique_ptr<Velk__s7> process;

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
  // getOptions and runTcl, with the given arguments, on a new design (with a Clock process when
  // clockAction is given).
  int session(std::vector<std::string> args, std::function<void()> action,
              std::function<void(int)> clockAction = nullptr) {
    VelkSimulation::resetForTests();
    VelkMessages::setHook([](const VelkMessage&) {}, false);
    designs.push_back(std::make_unique<Design>(std::move(action), std::move(clockAction)));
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
      // INTEGER values are decimal: an optional sign and digits, nothing else.
      {"/tb/n", "010", "10"},      {"/tb/k", "08", "8"},          {"/tb/n", "+7", "7"},
      {"/tb/n", "-2147483648", "-2147483648"},                    {"/tb/n", "2147483648", nullptr},
      {"/tb/n", "0x10", nullptr},  {"/tb/n", "0b1", nullptr},     {"/tb/n", "0o7", nullptr},
      {"/tb/n", " 5", nullptr},    {"/tb/n", "5 ", nullptr},      {"/tb/n", "1_000", nullptr},
      {"/tb/n", "+", nullptr},     {"/tb/n", "", nullptr},        {"/tb/n", "99999999999999999999", nullptr},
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

TEST_F(RunControlTest, ForceErrorsNameTheTypeAsShowDoes) {
  // v is of an anonymous subtype of std_ulogic_vector.
  const std::string script =
      "catch {force /tb/v 01Q0} m; "
      "if {$m ne {bad value \"01Q0\" for /tb/v of type std_ulogic_vector(3 downto 0)}} {puts $m; quit 3}; quit 0";
  EXPECT_EQ(session({"-c", script}, [] {}), 0);
}

// Ctrl-C and SIGTERM, raised by the clock process itself at a known activation: the signal comes
// while the run goes on, at a known simulation time (activation n runs at (n - 1) ns).
class RunControlSignalTest : public RunControlTest {
 protected:
  void SetUp() override {
    RunControlTest::SetUp();
    vcdPath = testing::TempDir() + "velk_signal_" + std::to_string(getpid()) + ".vcd";
    // A test program started with SIGINT ignored (a background job) would keep it ignored in the
    // session: the tests start from the default action.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(SIGINT, &byDefault, &savedInt);
    sigaction(SIGTERM, &byDefault, &savedTerm);
  }
  void TearDown() override {
    sigaction(SIGINT, &savedInt, nullptr);  // a session leaves its handlers in place
    sigaction(SIGTERM, &savedTerm, nullptr);
    std::remove(vcdPath.c_str());
    RunControlTest::TearDown();
  }
  struct sigaction savedInt {}, savedTerm {};
  // Runs script on the clock design with a VCD; signals (in order) are raised at activation at.
  int signalledSession(const std::string& script, int at, std::vector<int> signals) {
    testing::internal::CaptureStderr();
    int code = session({"--vcd=" + vcdPath, "-c", script}, [] {}, [at, signals](int run) {
      if (run == at)
        for (int sig : signals) std::raise(sig);
    });
    errors = testing::internal::GetCapturedStderr();
    return code;
  }
  // The last "#<time>" line of the VCD (the final time when the session ended).
  std::string lastVcdTime() const {
    std::ifstream in(vcdPath);
    std::string line, last;
    while (std::getline(in, line))
      if (!line.empty() && line[0] == '#') last = line;
    return last;
  }
  std::string vcdPath;
  std::string errors;  // standard error of the session
};

TEST_F(RunControlSignalTest, CtrlCStopsTheRunAndEndsABatchSession) {
  // The run stops at the end of the cycle at 9 ns; the script does not go on ("quit 0" not reached).
  EXPECT_EQ(signalledSession("run 100 us; quit 0", 10, {SIGINT}), 1);
  EXPECT_EQ(VelkSimulation::now(), 9 * ns);
  EXPECT_NE(errors.find("interrupted (SIGINT): the session ends at 9000000 fs"), std::string::npos) << errors;
  EXPECT_EQ(lastVcdTime(), "#9000000");
  // The same within catch, in a procedure, in a loop.
  EXPECT_EQ(signalledSession("proc f {} {while {[now] < 100000000} {catch {run 1 ns}}}; f; quit 0", 10, {SIGINT}), 1);
  EXPECT_EQ(VelkSimulation::now(), 9 * ns);
}

TEST_F(RunControlSignalTest, SecondCtrlCInOneRunAndSigtermEndTheSession) {
  EXPECT_EQ(signalledSession("run 100 us; quit 0", 5, {SIGINT, SIGINT}), 1);
  EXPECT_EQ(VelkSimulation::now(), 4 * ns);
  EXPECT_NE(errors.find("interrupted twice (SIGINT): the session ends at 4000000 fs"), std::string::npos) << errors;
  EXPECT_EQ(lastVcdTime(), "#4000000");
  EXPECT_EQ(signalledSession("run 1 ms; quit 0", 7, {SIGTERM}), 1);
  EXPECT_EQ(VelkSimulation::now(), 6 * ns);
  EXPECT_NE(errors.find("terminated (SIGTERM): the session ends at 6000000 fs"), std::string::npos) << errors;
  EXPECT_EQ(lastVcdTime(), "#6000000");
}

TEST_F(RunControlSignalTest, AnIgnoredCtrlCStaysIgnored) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, nullptr);
  EXPECT_EQ(signalledSession("run 20 ns; quit 0", 10, {SIGINT}), 0);
  EXPECT_EQ(VelkSimulation::now(), 20 * ns);
  struct sigaction now {};
  sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
}

TEST_F(RunControlSignalTest, SignalsAfterTheSessionChangeNothing) {
  // The session is over once its summary is out: until the program exits, a signal neither kills it
  // nor changes its exit code, whether the session ended by itself or by a signal.
  EXPECT_EQ(signalledSession("run 3 ns; quit 0", 0, {}), 0);
  std::raise(SIGINT);
  std::raise(SIGINT);
  std::raise(SIGTERM);
  EXPECT_EQ(signalledSession("run 1 ms; quit 0", 7, {SIGTERM}), 1);
  std::raise(SIGTERM);
  std::raise(SIGINT);
}

// The signal state as the session reads it, without Tcl: the session's mark for the interpreter
// never comes here, as when a signal comes after the interpreter's last look at it.
TEST_F(RunControlSignalTest, ASignalNotYetTakenStopsTheNextRunAtOnce) {
  VelkSimulation::resetForTests();
  designs.push_back(std::make_unique<Design>([] {}, [](int) {}));
  VelkSimulation::setRoot(&designs.back()->root);
  VelkSimulation::endElaboration();
  velk::detail::SessionSignals signals([] {});
  std::raise(SIGINT);
  signals.beginRun();
  VelkSimulation::runUntil(100 * ns);
  EXPECT_TRUE(signals.endRun());
  EXPECT_EQ(VelkSimulation::now(), 0);
  EXPECT_FALSE(signals.takeInterrupt()) << "the run took the interrupt";
  EXPECT_EQ(signals.endRequested(), 0);
  // Used up: the next run goes on to its end.
  signals.beginRun();
  VelkSimulation::runUntil(10 * ns);
  EXPECT_FALSE(signals.endRun());
  EXPECT_EQ(VelkSimulation::now(), 10 * ns);
  std::raise(SIGTERM);
  signals.beginRun();
  VelkSimulation::runUntil(20 * ns);
  signals.endRun();
  EXPECT_EQ(VelkSimulation::now(), 10 * ns);
  EXPECT_EQ(signals.endRequested(), SIGTERM);
}

}  // namespace
