// Test support for the simulation cycle on hand-built hierarchies: a fixture that resets the kernel
// and captures its messages, a process whose body is a lambda, a monitor of a signal's events, and
// a resolved subtype with a resolution function of a test package.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "velk/velk.h"

namespace kernel_test {

constexpr long long ns = 1000000;

struct Captured {
  std::vector<VelkMessage> messages;
  void install() {
    VelkMessages::setHook([this](const VelkMessage& m) { messages.push_back(m); }, false);
  }
  int count(const std::string& part) const {
    int n = 0;
    for (const auto& m : messages)
      if (m.text.find(part) != std::string::npos) ++n;
    return n;
  }
  bool contains(const std::string& part) const { return count(part) > 0; }
};

class KernelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VelkDesign::initDesign();
    VelkSimulation::resetForTests();
    captured.install();
    top = std::make_unique<Velk__s6>(false, "top", "top", "a", "top.vhd:1", 1, 0);
    VelkSimulation::setRoot(nullptr);
  }
  void TearDown() override {
    VelkSimulation::resetForTests();
    VelkMessages::setHook(nullptr, true);
  }
  Captured captured;
  std::unique_ptr<Velk__s6> top;
};

// A process whose body is a lambda; it re-arms its wait unless told otherwise.
class LambdaProcess : public Velk__s7 {
 public:
  LambdaProcess(Velk__s6* parent, const char* label, std::function<void(LambdaProcess&)> body, bool rearm = true)
      : Velk__s7("test.vhd", label, parent), wait(this), body_(std::move(body)), rearm_(rearm) {}
  void execute() override {
    runs++;
    body_(*this);
    if (rearm_) wait.setStatus(true);
  }
  VelkWaitInfo wait;
  int runs = 0;

 private:
  std::function<void(LambdaProcess&)> body_;
  bool rearm_;
};

// Records (time, value byte) of every event of a signal.
struct Monitor {
  std::vector<std::pair<long long, int>> events;
  std::unique_ptr<LambdaProcess> process;
  Monitor(Velk__s6* parent, Velk__s1& s) {
    process = std::make_unique<LambdaProcess>(parent, ":99 monitor", [this, &s](LambdaProcess&) {
      if (s.__f2()) events.emplace_back(*globalKernel->getSimCurrentTime(), s.value()[0]);
    });
    s.__f4(&process->wait);
    globalDesign->addProcess(process.get(), 255);
  }
};

// The driver of one signal that a process makes at its first activation (drivers belong to the
// engine: never freed).
inline Velk__s2* driverOf(Velk__s2*& d, Velk__s7* process, Velk__s1& signal) {
  if (!d) {
    d = new Velk__s2(process, &signal, nullptr);
    d->__f5();
  }
  return d;
}

// A resolution function of a test package: the larger position wins, and at least `floor`. While
// `failures` is above 0 it raises a model error instead (and counts down).
struct WiredMax : Velk__s6 {
  WiredMax() : Velk__s6(false, "wired", "wired", nullptr, nullptr, 2, 0) {}
  int resolve(const char* s, const VelkConstraints* b) {
    calls++;
    if (failures > 0) {
      --failures;
      throw std::runtime_error("resolution fault");
    }
    int r = floor;
    for (int i = 0; i < b->length(); ++i) r = std::max(r, static_cast<int>(s[i]));
    return r;
  }
  int calls = 0, failures = 0, floor = 0;
};

// The package object (reset) and the resolved subtype of std_ulogic it resolves.
struct Wired {
  WiredMax& pkg;
  const VelkEnumType* type;
};
inline Wired wired() {
  static WiredMax pkg;
  static VelkArrayType argType("argv", "", VelkStdLogic::Std_ulogic, VelkStandardPkg::Natural);
  static VelkEnumType resolved("res", "", 0, 8, 1, VelkStdLogic::Std_ulogic, &argType, &WiredMax::resolve, &pkg);
  pkg.calls = pkg.failures = pkg.floor = 0;
  return {pkg, &resolved};
}

}  // namespace kernel_test
