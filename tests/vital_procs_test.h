// Test support for the procedure objects of VITAL_Primitives, on the engine itself: an owner
// process that holds one object, binds it to real signals and to its own driver and resumes it at
// every activation (every input of the call sensitive on the owner's wait record); a stimulus
// process that drives input waveforms; a monitor that records the events of the outputs.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ieee/vital_primitives_procs.h"
#include "vital_primitives_test.h"

namespace vproc {

using namespace vp;  // pkg(), sl(), sls(), lits(), ns, Messages
using P = Ieee_vital_primitives;

// ---- Values ----

inline std::string times(std::initializer_list<long long> values) {
  std::string out;
  for (long long v : values) {
    char b[8];
    std::memcpy(b, &v, sizeof v);
    out.append(b, sizeof b);
  }
  return out;
}
// A VitalDelayType01 (tr01, tr10).
inline std::string d01(long long tr01, long long tr10) { return times({tr01, tr10}); }
inline const std::string kZero01 = d01(0, 0);
// A VitalDelayType01Z (tr01, tr10, tr0z, trz1, tr1z, trz0).
inline std::string d01z(long long tr01, long long tr10, long long tr0z, long long trz1, long long tr1z,
                        long long trz0) {
  return times({tr01, tr10, tr0z, trz1, tr1z, trz0});
}
inline const std::string kZero01Z = d01z(0, 0, 0, 0, 0, 0);
// Result maps.
inline const std::string kMap = sls("UX01"), kInvertingMap = sls("UX10"), kZMap = sls("UX01Z");

inline long long timeOf(const Velk__s4& v) {
  long long t;
  std::memcpy(&t, v.value(), sizeof t);
  return t;
}

// (time, literals of every element of the signal after the change)
using Trace = std::vector<std::pair<long long, std::string>>;
using Wave = Trace;

// ---- The owner of one procedure object ----

template <class Obj>
class Owner : public Velk__s7 {
 public:
  Owner(Velk__s6* parent, Velk__s1& out)
      : Velk__s7("procs.vhd", ":1 owner", parent), wait(this), driver(this, &out, nullptr) {
    driver.__f5();
  }
  // Every input of the call joins the owner's wait record (the object looks it up through its
  // first input); a second output gets its own driver.
  void sensitive(Velk__s1& s) {
    s.registerAttrib(7);
    s.__f4(&wait);
  }
  Velk__s2& driverOf(Velk__s1& out) {
    extra.push_back(std::make_unique<Velk__s2>(this, &out, nullptr));
    extra.back()->__f5();
    return *extra.back();
  }
  void execute() override {
    resumeStates.push_back(obj.resumeState);
    returns.push_back(obj.execute());
    if (afterRun) afterRun(*this);
    // An ended procedure (a state table too narrow for an output): the process of the concurrent
    // call waits on the call's inputs and calls it again, from its start.
    if (returns.back() == 0) wait.setStatus(true);
  }

  Obj obj;
  VelkWaitInfo wait;
  Velk__s2 driver;
  std::vector<std::unique_ptr<Velk__s2>> extra;
  std::vector<int> resumeStates;  // on entry to each activation
  std::vector<int> returns;
  std::function<void(Owner&)> afterRun;
};

// ---- The bench ----

class Rig {
 public:
  Rig() {
    pkg();
    VelkSimulation::resetForTests();
    top_ = std::make_unique<Velk__s6>(false, "top", "top", "a", "procs.vhd:1", 1, 0);
  }
  ~Rig() { VelkSimulation::resetForTests(); }
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  // A std_ulogic signal with an initial literal.
  Velk__s1& scalar(const char* name, char initial = 'U') {
    Velk__s1& s = signals_.emplace_back(name);
    const char v = sl(initial);
    s.initialize(name, VelkStdLogic::Std_ulogic, top_.get(), VelkDeclaredSignal, &v);
    return s;
  }
  // A std_ulogic_vector (n - 1 downto 0) with initial literals, leftmost first.
  Velk__s1& vector(const char* name, const std::string& initial) {
    const int n = static_cast<int>(initial.size());
    types_.push_back(
        std::make_unique<VelkArrayType>("v", "", &IeeeStd_logic_1164->std_ulogic_vector, n - 1, 0, Velk::Downto));
    Velk__s1& s = signals_.emplace_back(name);
    const std::string bytes = sls(initial);
    s.initialize(name, types_.back().get(), top_.get(), VelkDeclaredSignal, bytes.data());
    return s;
  }

  template <class Obj>
  Owner<Obj>& own(Velk__s1& out, std::initializer_list<Velk__s1*> inputs) {
    auto owner = std::make_unique<Owner<Obj>>(top_.get(), out);
    for (Velk__s1* s : inputs) owner->sensitive(*s);
    Owner<Obj>& o = *owner;
    globalDesign->addProcess(owner.get(), 255);
    owners_.push_back(std::move(owner));
    return o;
  }

  // Bytes that must outlive the objects (delays, maps, tables, bounds).
  const char* keep(std::string bytes) { return kept_.emplace_back(std::move(bytes)).data(); }
  const VelkConstraints* bounds(int left, int right, int dir) { return &bounds_.emplace_back(left, right, dir); }

  // A transport waveform on s, from the stimulus process (each step: every element's literal).
  void drive(Velk__s1& s, Wave wave) { waves_.emplace_back(&s, std::move(wave)); }
  // Records the events of s.
  void watch(Velk__s1& s) { watched_.emplace_back(&s, Trace{}); }

  void run(long long until) {
    if (!started_) start();
    VelkSimulation::runUntil(until);
  }
  const Trace& trace(const Velk__s1& s) const {
    for (auto& [signal, trace] : watched_)
      if (signal == &s) return trace;
    static const Trace none;
    return none;
  }
  static std::string value(const Velk__s1& s) { return lits(s.value(), s.elementCount()); }

  Messages messages;  // every message while the rig lives

 private:
  class Body : public Velk__s7 {
   public:
    Body(Velk__s6* parent, const char* label, std::function<void()> body)
        : Velk__s7("procs.vhd", label, parent), wait(this), body_(std::move(body)) {}
    void execute() override { body_(); }
    VelkWaitInfo wait;

   private:
    std::function<void()> body_;
  };

  void start() {
    started_ = true;
    stimulus_ = std::make_unique<Body>(top_.get(), ":2 stimulus", [this] {
      for (size_t w = 0; w < waves_.size(); ++w) {
        Velk__s2& d = *stimulusDrivers_[w];
        const int n = waves_[w].first->elementCount();
        bool first = true;
        for (const auto& [at, literals] : waves_[w].second) {
          const std::string bytes = sls(literals);
          std::memcpy(d.value(), bytes.data(), static_cast<size_t>(n));
          if (first)
            d.__f24(0, n, at);
          else
            d.__f12(0, n, at);
          first = false;
        }
      }
    });
    for (auto& [signal, wave] : waves_) {
      stimulusDrivers_.push_back(std::make_unique<Velk__s2>(stimulus_.get(), signal, nullptr));
      stimulusDrivers_.back()->__f5();
    }
    globalDesign->addProcess(stimulus_.get(), 255);
    monitor_ = std::make_unique<Body>(top_.get(), ":3 monitor", [this] {
      for (auto& [signal, trace] : watched_)
        if (signal->__f2()) trace.emplace_back(*globalKernel->getSimCurrentTime(), value(*signal));
      monitor_->wait.setStatus(true);
    });
    for (auto& [signal, trace] : watched_) signal->__f4(&monitor_->wait);
    globalDesign->addProcess(monitor_.get(), 255);
  }

  std::unique_ptr<Velk__s6> top_;
  std::deque<Velk__s1> signals_;
  std::vector<std::unique_ptr<VelkArrayType>> types_;
  std::vector<std::unique_ptr<Velk__s7>> owners_;
  std::deque<std::string> kept_;
  std::deque<VelkConstraints> bounds_;
  std::vector<std::pair<Velk__s1*, Wave>> waves_;
  std::vector<std::pair<Velk__s1*, Trace>> watched_;
  std::unique_ptr<Body> stimulus_, monitor_;
  std::vector<std::unique_ptr<Velk__s2>> stimulusDrivers_;
  bool started_ = false;
};

}  // namespace vproc
