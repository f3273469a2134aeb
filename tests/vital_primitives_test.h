// Test support for the VITAL_Primitives package: the package objects, literals of std_ulogic, edge
// and table symbols, strings and arrays with bounds, schedule records, captured messages and a small
// simulation bench (signals, a scripted process with a driver, a monitor).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "ieee/vital_timing.h"
#include "packages.h"
#include "std/textio.h"
#include "velk/velk.h"

namespace vp {

constexpr long long ns = 1000000;
constexpr long long High = VelkTime::High;

// The package objects, created once per test binary in the program's order.
inline Ieee_vital_primitives& pkg() {
  ensurePackages();
  if (!StdTextio) StdTextio = new Std_textio("Textio");
  if (!IeeeVital_timing) IeeeVital_timing = new Ieee_vital_timing("Vital_timing");
  if (!IeeeVital_primitives) IeeeVital_primitives = new Ieee_vital_primitives("Vital_primitives");
  return *IeeeVital_primitives;
}

// std_ulogic positions from literals and back: sl('1') is 3; sls("01") is {2, 3}.
inline char sl(char literal) { return static_cast<char>(std::string("UX01ZWLH-").find(literal)); }
inline std::string sls(const std::string& literals) {
  std::string out;
  for (char c : literals) out += sl(c);
  return out;
}
inline char lit(int position) { return position >= 0 && position < 9 ? "UX01ZWLH-"[position] : '?'; }
inline std::string lits(const char* bytes, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += lit(static_cast<unsigned char>(bytes[i]));
  return out;
}
// EdgeType positions from literals: edge('/') is 5.
inline char edge(char literal) { return static_cast<char>(std::string("UX01\\/FRfrxV").find(literal)); }
// Table symbol positions: sym('X') is 16.
inline char sym(char literal) { return static_cast<char>(std::string("/\\PNrfpnRF^vEAD*X01-BZS").find(literal)); }
inline std::string syms(const std::string& literals) {
  std::string out;
  for (char c : literals) out += sym(c);
  return out;
}

// Characters or std_ulogic bytes with bounds.
struct Arr {
  std::string bytes;
  VelkConstraints bounds;
  Arr(std::string b, int left, int right, int dir) : bytes(std::move(b)), bounds(left, right, dir) {}
  const char* p() const { return bytes.data(); }
  char* p() { return bytes.data(); }
  const VelkConstraints* b() const { return &bounds; }
};
// A STRING (1 to n).
inline Arr str(const std::string& s) { return Arr(s, 1, static_cast<int>(s.size()), Velk::To); }
// A std_logic_vector of literals with bounds (n - 1 downto 0).
inline Arr slv(const std::string& literals) {
  return Arr(sls(literals), static_cast<int>(literals.size()) - 1, 0, Velk::Downto);
}

inline long long timeAt(const char* p) {
  long long v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void setTimeAt(char* p, long long v) { std::memcpy(p, &v, sizeof v); }

// A SchedType value: inp0, inp1, InpX, Glch0, Glch1.
struct S {
  long long inp0, inp1, InpX, Glch0, Glch1;
  std::string bytes() const {
    std::string b(40, '\0');
    const long long f[] = {inp0, inp1, InpX, Glch0, Glch1};
    for (int i = 0; i < 5; ++i) setTimeAt(b.data() + 8 * i, f[i]);
    return b;
  }
  static S at(const char* p) { return S{timeAt(p), timeAt(p + 8), timeAt(p + 16), timeAt(p + 24), timeAt(p + 32)}; }
  bool operator==(const S&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const S& s) {
  return os << "(" << s.inp0 << ", " << s.inp1 << ", " << s.InpX << ", " << s.Glch0 << ", " << s.Glch1 << ")";
}
// The records of a SchedArray, leftmost first.
inline std::string scheds(const std::vector<S>& records) {
  std::string out;
  for (const S& s : records) out += s.bytes();
  return out;
}
inline std::vector<S> schedsAt(const char* p, int n) {
  std::vector<S> out;
  for (int i = 0; i < n; ++i) out.push_back(S::at(p + 40 * i));
  return out;
}

// Messages reported while the object lives.
struct Messages {
  Messages() {
    VelkMessages::setHook([this](const VelkMessage& m) { all.push_back(m); }, false);
  }
  ~Messages() { VelkMessages::setHook(nullptr, true); }
  Messages(const Messages&) = delete;
  Messages& operator=(const Messages&) = delete;
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const VelkMessage& m : all) out.push_back(m.text);
    return out;
  }
  std::vector<VelkMessage> all;
};

// Sets NOW for the pure functions that read it (no simulation runs).
struct AtTime {
  explicit AtTime(long long t) {
    VelkSimulation::resetForTests();
    globalKernel->now_ = t;
  }
  ~AtTime() { VelkSimulation::resetForTests(); }
  AtTime(const AtTime&) = delete;
  AtTime& operator=(const AtTime&) = delete;
};

// A process whose body is a function; it waits again on its sensitivity after every run.
class Proc : public Velk__s7 {
 public:
  Proc(Velk__s6* parent, const char* label, std::function<void(Proc&)> body)
      : Velk__s7("bench.vhd", label, parent), wait(this), body_(std::move(body)) {}
  void execute() override {
    body_(*this);
    wait.setStatus(true);
  }
  VelkWaitInfo wait;

 private:
  std::function<void(Proc&)> body_;
};

using Events = std::vector<std::pair<long long, char>>;  // (time, std_ulogic position)

// One signal of std_ulogic elements, a scripted process that owns its driver and runs its steps at
// their times, and a monitor per element.
class Bench {
 public:
  explicit Bench(int elements = 1, std::string initial = "") {
    pkg();
    VelkSimulation::resetForTests();
    top_ = std::make_unique<Velk__s6>(false, "top", "top", "a", "bench.vhd:1", 1, 0);
    type_ = std::make_unique<VelkArrayType>("v", "", &IeeeStd_logic_1164->std_ulogic_vector, elements - 1, 0,
                                            Velk::Downto);
    const VelkType* type = elements == 1 ? static_cast<const VelkType*>(VelkStdLogic::Std_ulogic) : type_.get();
    if (initial.empty()) initial.assign(static_cast<size_t>(elements), sl('U'));
    out.initialize("o", type, top_.get(), VelkDeclaredSignal, initial.data());
    tick_.initialize("tick", VelkStandardPkg::Integer, top_.get(), VelkDeclaredSignal, nullptr);
    for (int e = 0; e < elements; ++e) events.emplace_back();
  }
  ~Bench() { VelkSimulation::resetForTests(); }
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;

  // Runs each step at its time (time 0: the initialisation run) with the process and its driver of
  // the output, records every event of the output's elements and runs to `until`.
  void run(std::vector<std::pair<long long, std::function<void(Proc&, Velk__s2&)>>> steps, long long until) {
    std::set<long long> times;
    for (auto& s : steps)
      if (s.first > 0) times.insert(s.first);
    script_ = std::make_unique<Proc>(top_.get(), ":1 script", [this, steps, times](Proc& self) {
      if (self.resumeState == 0) {
        self.resumeState = 1;
        driver_ = std::make_unique<Velk__s2>(&self, &out, nullptr);
        driver_->__f5();
        tickDriver_ = std::make_unique<Velk__s2>(&self, &tick_, nullptr);
        tickDriver_->__f5();
        int n = 0;
        for (long long at : times) {
          ++n;
          std::memcpy(tickDriver_->value(), &n, sizeof n);
          if (n == 1) tickDriver_->__f24(0, 1, at);
          else tickDriver_->__f12(0, 1, at);
        }
      }
      for (auto& s : steps)
        if (s.first == *globalKernel->getSimCurrentTime()) s.second(self, *driver_);
    });
    tick_.__f4(&script_->wait);
    globalDesign->addProcess(script_.get(), 255);
    monitor_ = std::make_unique<Proc>(top_.get(), ":9 monitor", [this](Proc&) {
      if (onEvent && out.__f2()) onEvent();
      for (size_t e = 0; e < events.size(); ++e)
        if (out.__f2(static_cast<int>(e)))
          events[e].emplace_back(*globalKernel->getSimCurrentTime(), out.value()[e]);
    });
    out.__f4(&monitor_->wait);
    globalDesign->addProcess(monitor_.get(), 255);
    VelkSimulation::runUntil(until);
  }

  Velk__s1 out;
  std::vector<Events> events;  // per element, leftmost first
  std::function<void()> onEvent;  // called when the monitor wakes on an event of the output

 private:
  std::unique_ptr<Velk__s6> top_;
  std::unique_ptr<VelkArrayType> type_;
  Velk__s1 tick_;
  std::unique_ptr<Proc> script_, monitor_;
  std::unique_ptr<Velk__s2> driver_, tickDriver_;
};

}  // namespace vp
