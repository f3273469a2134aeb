// Test support of the cell library: the package objects, a fixture that captures messages, small
// test netlists built through the configuration as the circuit builds its own, scripted stimulus and
// monitors of signal events.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ieee/numeric_std.h"
#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "ieee/vital_timing.h"
#include "packages.h"
#include "std/textio.h"
#include "velk/velk.h"
#include "vorcales/vcomponents.h"
#include "vorcales/vpackage.h"
#include "work/structure.h"

namespace cells_test {

constexpr long long fs = 1, ps = 1000, ns = 1000000;
using Events = std::vector<std::pair<long long, char>>;  // (time, value) of signal events
constexpr char U = 0, X = 1, L0 = 2, L1 = 3, Z = 4, W = 5, L = 6, H = 7, D = 8;  // std_ulogic positions

// The character of a std_ulogic position ("UX01ZWLH-").
inline char sl(char v) { return v >= 0 && v < 9 ? "UX01ZWLH-"[static_cast<int>(v)] : '?'; }
// The position of a std_ulogic character.
inline char pos(char c) { return static_cast<char>(std::strchr("UX01ZWLH-", c) - "UX01ZWLH-"); }

// Every package object, created once per test binary in the program's order.
inline void ensureCellPackages() {
  ensurePackages();
  if (!StdTextio) StdTextio = new Std_textio("Textio");
  if (!IeeeVital_timing) IeeeVital_timing = new Ieee_vital_timing("Vital_timing");
  if (!IeeeVital_primitives) IeeeVital_primitives = new Ieee_vital_primitives("Vital_primitives");
  if (!VorcaleVpackage) VorcaleVpackage = new Vorcale_vpackage("Vpackage");
  if (!IeeeNumeric_std) IeeeNumeric_std = new Ieee_numeric_std("Numeric_std");
  if (!VorcaleVcomponents) VorcaleVcomponents = new Vorcale_vcomponents("Vcomponents");
}

// A process running a callback on every activation; it waits on the signals given to sensitive().
class Probe : public Velk__s7 {
 public:
  Probe(Velk__s6* parent, std::function<void(Probe&)> body)
      : Velk__s7("bench.vhd", ":1 probe", parent), wait(this), body_(std::move(body)) {}
  void execute() override {
    body_(*this);
    wait.setStatus(true);
  }
  void sensitive(Velk__s1& s) { s.__f4(&wait); }
  VelkWaitInfo wait;

 private:
  std::function<void(Probe&)> body_;
};

// A one-shot process that schedules a waveform on its signal when it first runs.
class Stimulus : public Velk__s7 {
 public:
  Stimulus(Velk__s6* parent, Velk__s1& s, std::vector<std::pair<long long, char>> points)
      : Velk__s7("bench.vhd", ":2 stimulus", parent), points_(std::move(points)) {
    driver_ = new Velk__s2(this, &s, nullptr);
    driver_->__f5();
  }
  void execute() override {
    bool first = true;
    for (const auto& [t, v] : points_) {
      driver_->value()[0] = v;
      if (first) driver_->__f24(0, 1, t);
      else driver_->__f12(0, 1, t);
      first = false;
    }
  }

 private:
  std::vector<std::pair<long long, char>> points_;
  Velk__s2* driver_ = nullptr;
};

// A region holding the signals of a small netlist. Cells are instantiated below it through the
// configuration, with the circuit's factories and port maps. Benches, their signals and processes
// are never freed: the engine and the cells keep pointing at them.
class Bench : public Velk__s6 {
 public:
  Bench() : Velk__s6(false, "bench", "bench", "test", "bench.vhd:1", 1, 0), config(" default ") {}

  // A std_logic signal with an initial value.
  Velk__s1& signal(const char* name, char initial) {
    auto* s = new Velk__s1;
    s->initialize(name, &IeeeStd_logic_1164->std_logic, this, VelkDeclaredSignal, VelkSA::charToMem(initial));
    return *s;
  }

  // Drives s with the waveform (time, value) from time 0 on; the times increase.
  void drive(Velk__s1& s, std::vector<std::pair<long long, char>> points) {
    globalDesign->addProcess(new Stimulus(this, s, std::move(points)), 255);
  }

  // Records every event of s as (time, value).
  std::vector<std::pair<long long, char>>& monitor(Velk__s1& s) {
    auto* events = new std::vector<std::pair<long long, char>>;
    auto* p = new Probe(this, [events, &s](Probe&) {
      if (s.__f2()) events->emplace_back(*globalKernel->getSimCurrentTime(), s.value()[0]);
    });
    p->sensitive(s);
    globalDesign->addProcess(p, 255);
    return *events;
  }

  VelkConfigDecl config;
};

// The fixture of the cell tests: packages, a fresh kernel, captured messages.
class CellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureCellPackages();
    VelkSimulation::resetForTests();
    VelkMessages::setHook([this](const VelkMessage& m) { messages.push_back(m); }, false);
  }
  void TearDown() override {
    VelkMessages::setHook(nullptr, true);
    VelkSimulation::resetForTests();
  }

  Bench& bench() {
    auto* b = new Bench;
    return *b;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const VelkMessage& m : messages) t.push_back(m.text);
    return t;
  }

  std::vector<VelkMessage> messages;
};

}  // namespace cells_test
