// Test support for the VITAL_Timing package: the package objects, std_ulogic literals, time images,
// strings with bounds, and a small simulation bench (signals, scripted processes with drivers,
// monitors that record events, captured messages).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_timing.h"
#include "packages.h"
#include "std/textio.h"
#include "velk/velk.h"

namespace vt {

constexpr long long ns = 1000000;
constexpr long long High = VelkTime::High;
constexpr long long Left = VelkTime::Left;

// The package object, created once per test binary after the packages it builds on.
inline Ieee_vital_timing& pkg() {
  ensurePackages();
  if (!StdTextio) StdTextio = new Std_textio("Textio");
  if (!IeeeVital_timing) IeeeVital_timing = new Ieee_vital_timing("Vital_timing");
  return *IeeeVital_timing;
}

// std_ulogic positions from literals and back: sl('1') is 3.
inline char sl(char literal) { return static_cast<char>(std::string("UX01ZWLH-").find(literal)); }
inline char lit(int position) { return position >= 0 && position < 9 ? "UX01ZWLH-"[position] : '?'; }

// A TIME as the report routines print it (textio WRITE with UNIT 1 ns).
inline std::string img(long long fs) { return VelkString::dtoa(static_cast<double>(fs) / 1e6).str() + " ns"; }

// A STRING argument: characters with bounds (1 to n).
struct Str {
  std::string text;
  VelkConstraints bounds;
  explicit Str(std::string s = "") : text(std::move(s)), bounds(1, static_cast<int>(text.size()), Velk::To) {}
  const char* p() const { return text.data(); }
  const VelkConstraints* b() const { return &bounds; }
};

inline long long timeAt(const char* p) {
  long long v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void setTimeAt(char* p, long long v) { std::memcpy(p, &v, sizeof v); }

// A glitch record value.
struct Glitch {
  long long schedTime, glitchTime;
  char schedValue, lastValue;
  void store(char* p) const {
    setTimeAt(p, schedTime);
    setTimeAt(p + 8, glitchTime);
    p[16] = schedValue;
    p[17] = lastValue;
  }
  static Glitch load(const char* p) { return Glitch{timeAt(p), timeAt(p + 8), p[16], p[17]}; }
  bool operator==(const Glitch&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Glitch& g) {
  return os << "{sched " << g.schedTime << " glitch " << g.glitchTime << " value " << lit(g.schedValue) << " last "
            << lit(g.lastValue) << "}";
}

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

class Bench {
 public:
  Bench() {
    pkg();
    VelkSimulation::resetForTests();
    VelkMessages::setHook([this](const VelkMessage& m) { messages.push_back(m); }, false);
    top_ = std::make_unique<Velk__s6>(false, "top", "top", "a", "bench.vhd:1", 1, 0);
  }
  ~Bench() {
    VelkSimulation::resetForTests();
    VelkMessages::setHook(nullptr, true);
  }
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;

  Velk__s1& signal(const char* name, char initial, const VelkType* type = VelkStdLogic::Std_ulogic) {
    signals_.push_back(std::make_unique<Velk__s1>());
    Velk__s1& s = *signals_.back();
    std::vector<char> init(static_cast<size_t>(type->byteSize() > 0 ? type->byteSize() : 1), initial);
    s.initialize(name, type, top_.get(), VelkDeclaredSignal, init.data());
    return s;
  }

  // A process running body at initialisation and on every event of the signals it is made
  // sensitive to.
  Proc& process(const char* label, std::function<void(Proc&)> body) {
    processes_.push_back(std::make_unique<Proc>(top_.get(), label, std::move(body)));
    globalDesign->addProcess(processes_.back().get(), 255);
    return *processes_.back();
  }
  void sensitive(Proc& p, Velk__s1& s) { s.__f4(&p.wait); }
  Velk__s2& driver(Proc& p, Velk__s1& s) {
    drivers_.push_back(std::make_unique<Velk__s2>(&p, &s, nullptr));
    drivers_.back()->__f5();
    return *drivers_.back();
  }

  // Steps run at their times (in order for one time) by one process; time 0 is the initialisation.
  Proc& script(std::vector<std::pair<long long, std::function<void(Proc&)>>> steps) {
    Velk__s1& tick = signal("tick", 0, VelkStandardPkg::Integer);
    std::set<long long> times;
    for (auto& step : steps)
      if (step.first > 0) times.insert(step.first);
    auto tickDriver = std::make_shared<Velk__s2*>(nullptr);
    auto shared = std::make_shared<decltype(steps)>(std::move(steps));
    Proc& p = process(":1 script", [shared, times, tickDriver](Proc& self) {
      if (self.resumeState == 0) {  // the first run: one tick event at each later step time
        self.resumeState = 1;
        Velk__s2* d = *tickDriver;
        int n = 0;
        for (long long at : times) {
          ++n;
          std::memcpy(d->value(), &n, sizeof n);
          if (n == 1) d->__f24(0, 1, at);
          else d->__f12(0, 1, at);
        }
      }
      const long long t = *globalKernel->getSimCurrentTime();
      for (auto& step : *shared)
        if (step.first == t) step.second(self);
    });
    *tickDriver = &driver(p, tick);
    sensitive(p, tick);
    return p;
  }

  // Drives a scalar signal with (time, value) transactions scheduled at initialisation.
  void waveform(Velk__s1& s, Events changes) {
    auto holder = std::make_shared<Velk__s2*>(nullptr);
    Proc& p = process(":2 stimulus", [holder, changes](Proc& self) {
      if (self.resumeState++) return;
      Velk__s2* d = *holder;
      bool first = true;
      for (auto [at, value] : changes) {
        d->value()[0] = value;
        if (first) d->__f24(0, 1, at);
        else d->__f12(0, 1, at);
        first = false;
      }
    });
    *holder = &driver(p, s);
  }

  // Records every event of element `element` of a signal.
  Events& watch(Velk__s1& s, int element = 0, int offset = 0) {
    monitors_.push_back(std::make_unique<Events>());
    Events* events = monitors_.back().get();
    Proc& p = process(":9 monitor", [&s, element, offset, events](Proc&) {
      if (s.__f2(element)) events->emplace_back(*globalKernel->getSimCurrentTime(), s.value()[offset]);
    });
    sensitive(p, s);
    return *events;
  }

  void run(long long until) { VelkSimulation::runUntil(until); }

  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const VelkMessage& m : messages) out.push_back(m.text);
    return out;
  }

  std::vector<VelkMessage> messages;

 private:
  std::unique_ptr<Velk__s6> top_;
  std::vector<std::unique_ptr<Velk__s1>> signals_;
  std::vector<std::unique_ptr<Proc>> processes_;
  std::vector<std::unique_ptr<Velk__s2>> drivers_;
  std::vector<std::unique_ptr<Events>> monitors_;
};

}  // namespace vt
