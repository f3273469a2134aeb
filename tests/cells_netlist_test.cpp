// The cells in small test netlists, instantiated through the configuration with the circuit's
// factories and port maps: generics and their defaults, buffer and inverter behaviour, input pulse
// rejection, the three-state cell's enable paths, the look-up table's selection, and the constant and
// start-up pulse cells.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cells_test.h"
#include "vorcales/k_buf_pp_v.h"
#include "vorcales/k_inv_pp_v.h"
#include "vorcales/k_lut4_v.h"
#include "vorcales/k_one_v.h"
#include "vorcales/k_roc_v.h"
#include "vorcales/k_toc_v.h"
#include "vorcales/k_tri_pp_v.h"

namespace {

using namespace cells_test;

// Builds small netlists on a Bench from the cells_test fixture and checks how each cell behaves in
// them. Each test instantiates a cell through the configuration, passing a factory, a generic
// count and pointers to generic values, and then binds the cell's ports by name through a port
// map. connectSig needs the cell that instantiate returns, so the two calls come in that order;
// singleInput, threeState and lookUp wrap that sequence. The tests then drive inputs with timed
// events, run the simulation and compare sampled values, monitored event lists or the texts
// collected in messages with expected tables. Case loops call VelkSimulation::resetForTests and
// take a new bench before each case.
struct Delay01 {
  // Rise then fall delay, stored as two 8-byte integers in that order. A pointer to this struct
  // can therefore be passed as the value of a two-element delay generic, as the {3 ns, 4 ns} read
  // back by GenericsKeepTheirValueAfterTheCallersStorageChanges shows.
  long long tr01, tr10;
};

// Reads a TIME generic as the first 8 bytes of its value; memcpy avoids assuming the char buffer
// is aligned for long long.
long long timeOf(const Velk__s4& g) {
  long long t;
  std::memcpy(&t, g.value(), 8);
  return t;
}
std::vector<long long> timesOf(const Velk__s4& g) {
  // One time for each whole 8 bytes of byteLength: a 16-byte delay gives 2 entries and a 48-byte
  // one gives 6.
  std::vector<long long> t(static_cast<size_t>(g.byteLength() / 8));
  std::memcpy(t.data(), g.value(), t.size() * 8);
  return t;
}

using NetlistTest = CellTest;

// ---- Factories and generics ----

TEST_F(NetlistTest, OmittedGenericsTakeTheirDefaults) {
  // With a count of 0 the factory reads no entry of this list, so every generic takes its default.
  const char* const none[] = {nullptr};
  auto* buf = dynamic_cast<Vorcale_k_buf_pp_k_buf_pp_v*>(IF1(nullptr, "b", 0, none));
  ASSERT_NE(buf, nullptr);
  // Boolean generics hold one byte, and TRUE reads as 1.
  EXPECT_EQ(buf->xon.value()[0], 1);
  EXPECT_EQ(buf->msgon.value()[0], 1);
  EXPECT_EQ(timesOf(buf->tipd_i), (std::vector<long long>{0, 0}));
  EXPECT_EQ(timesOf(buf->tpd_i_o), (std::vector<long long>{0, 0}));
  EXPECT_EQ(timeOf(buf->pathpulse), 0);
  EXPECT_STREQ(buf->getEntyName(), "K_BUF_PP");
  EXPECT_STREQ(buf->getArchName(), "K_BUF_PP_V");

  auto* tri = dynamic_cast<Vorcale_k_tri_pp_k_tri_pp_v*>(IF2(nullptr, "t", 0, none));
  ASSERT_NE(tri, nullptr);
  // The enable delay of the three-state cell defaults to six zero times, while the buffer's
  // tpd_i_o above has two.
  EXPECT_EQ(timesOf(tri->tpd_ctl_o), (std::vector<long long>(6, 0)));
  // Unlike the buffer, whose pathpulse default is 0, the three-state cell starts with 500 ps.
  EXPECT_EQ(timeOf(tri->pathpulse), 500 * ps);

  auto* lut = dynamic_cast<Vorcale_k_lut4_k_lut4_v*>(IF4(nullptr, "l", 0, none));
  ASSERT_NE(lut, nullptr);
  // INIT defaults to sixteen zero bytes with ascending bounds 0 to 15 (direction 1).
  EXPECT_EQ(std::string(lut->init.value(), 16), std::string(16, '\0'));
  EXPECT_EQ(lut->init.constraints()->left, 0);
  EXPECT_EQ(lut->init.constraints()->right, 15);
  EXPECT_EQ(lut->init.constraints()->direction, 1);

  auto* roc = dynamic_cast<Vorcale_k_roc_k_roc_v*>(IF6(nullptr, "r", 0, none));
  auto* toc = dynamic_cast<Vorcale_k_toc_k_toc_v*>(IF7(nullptr, "t", 0, none));
  ASSERT_TRUE(roc && toc);
  // roc_width is reached through an accessor, unlike the public generic fields read above.
  EXPECT_EQ(timeOf(roc->roc_width()), 100 * ns);
  EXPECT_EQ(timeOf(toc->toc_width()), 0);
  // Both start-up cells give instancepath the one-character default "*" with bounds (1 to 1).
  for (Velk__s4* path : {&roc->instancepath, &toc->instancepath}) {
    EXPECT_EQ(std::string(path->value(), 1), "*");
    EXPECT_EQ(path->constraints()->left, 1);
    EXPECT_EQ(path->constraints()->length(), 1);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(NetlistTest, GenericsKeepTheirValueAfterTheCallersStorageChanges) {
  Delay01 tpd{3 * ns, 4 * ns};
  long long pathpulse = 757 * ps;
  // Entries 3 and 4 carry tpd_i_o and pathpulse as raw bytes. The three null entries before them
  // take their defaults.
  const char* values[] = {nullptr, nullptr, nullptr, reinterpret_cast<const char*>(&tpd),
                          reinterpret_cast<const char*>(&pathpulse)};
  auto* buf = dynamic_cast<Vorcale_k_buf_pp_k_buf_pp_v*>(IF1(nullptr, "b", 5, values));
  ASSERT_NE(buf, nullptr);
  // The caller's variables are overwritten after the build; the checks below pass only if the
  // factory kept its own copy of the bytes.
  tpd = {0, 0};
  pathpulse = 1;
  EXPECT_EQ(timesOf(buf->tpd_i_o), (std::vector<long long>{3 * ns, 4 * ns}));
  EXPECT_EQ(timeOf(buf->pathpulse), 757 * ps);

  // Characters without bounds take (1 to 1); default characters never come with longer bounds.
  auto* given = new Vorcale_k_roc_k_roc_v("r", nullptr, "abc", nullptr);
  // Only the first character of "abc" is taken, because the bounds are null and so default to (1
  // to 1).
  EXPECT_EQ(std::string(given->instancepath.value(), 1), "a");
  EXPECT_EQ(given->instancepath.constraints()->length(), 1);
  // Here the bounds (1 to 5) come with a null value, yet the default "*" still has length 1.
  auto* defaulted = new Vorcale_k_roc_k_roc_v("r", nullptr, nullptr, MKConstr(1, 5, 1));
  EXPECT_EQ(defaulted->instancepath.constraints()->length(), 1);
  EXPECT_EQ(std::string(defaulted->instancepath.value(), 1), "*");
}

TEST_F(NetlistTest, FactoriesReportSurplusGenericsAndStillBuild) {
  const long long block[6] = {1 * ns, 0, 0, 0, 0, 0};  // large enough for any generic
  const char* p = reinterpret_cast<const char*>(block);
  // Entries 4 and 5 point at block and all others are null. For the buffer, entry 4 is pathpulse,
  // which is why the check at the end expects 1 ns.
  const char* const values[] = {nullptr, nullptr, nullptr, nullptr, p, p, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  struct Case {
    VelkFactoryFn factory;
    const char* label;
    int count;
    const char* name;
    // A null label makes the instance take the entity name, as the K_BUF_PP and K_ONE rows show.
    const char* message;  // null: none
  } cases[] = {
      {IF1, "u6", 6, "u6", "Instantiation u6 provided too many generics, only 5 expected"},
      {IF1, nullptr, 5, "K_BUF_PP", nullptr},
      {IF3, nullptr, 6, "K_INV_PP", "Instantiation K_INV_PP provided too many generics, only 5 expected"},
      {IF2, "t", 8, "t", "Instantiation t provided too many generics, only 7 expected"},
      {IF4, "l", 12, "l", "Instantiation l provided too many generics, only 11 expected"},
      {IF5, nullptr, 1, "K_ONE", "Instantiation K_ONE provided too many generics, only 0 expected"},
      {IF6, nullptr, 3, "K_ROC", "Instantiation K_ROC provided too many generics, only 2 expected"},
      {IF7, "t", 2, "t", nullptr},
  };
  for (const Case& c : cases) {
    // The list is emptied per case so each case sees only the report of its own factory call.
    messages.clear();
    Velk__s6* made = c.factory(nullptr, c.label, c.count, values);
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->instanceName(), c.name);
    if (c.message) {
      EXPECT_EQ(texts(), (std::vector<std::string>{c.message}));
    } else {
      EXPECT_TRUE(messages.empty());
    }
  }
  // The buffer given six values was built from the first five.
  auto* buf = dynamic_cast<Vorcale_k_buf_pp_k_buf_pp_v*>(IF1(nullptr, "u6", 6, values));
  EXPECT_EQ(timeOf(buf->pathpulse), 1 * ns);
}

// With a null value list the factories still build and still compare the count with their generic
// count. The report then names the entity, because the label is null too.
TEST_F(NetlistTest, FactoriesWithoutAValueListStillReportSurplusGenerics) {
  struct Case {
    VelkFactoryFn factory;
    int count;
    const char* message;  // null: none
  } cases[] = {
      {IF1, 6, "Instantiation K_BUF_PP provided too many generics, only 5 expected"},
      {IF2, 8, "Instantiation K_TRI_PP provided too many generics, only 7 expected"},
      {IF3, 6, "Instantiation K_INV_PP provided too many generics, only 5 expected"},
      {IF4, 12, "Instantiation K_LUT4 provided too many generics, only 11 expected"},
      {IF5, 1, "Instantiation K_ONE provided too many generics, only 0 expected"},
      {IF6, 3, "Instantiation K_ROC provided too many generics, only 2 expected"},
      {IF7, 3, "Instantiation K_TOC provided too many generics, only 2 expected"},
      {IF4, 11, nullptr},
  };
  for (const Case& c : cases) {
    messages.clear();
    ASSERT_NE(c.factory(nullptr, nullptr, c.count, nullptr), nullptr);
    if (c.message) {
      EXPECT_EQ(texts(), (std::vector<std::string>{c.message}));
    } else {
      EXPECT_TRUE(messages.empty());
    }
  }
}

TEST_F(NetlistTest, CountsAboveTheValuesGivenReachTheFactoryWhichReportsItsOwnSurplus) {
  // The configuration hands the factory the caller's count; the generics without a value read as
  // omitted, and only a count above the cell's generics is reported, by the factory's own text.
  Bench& b = bench();
  const long long width = 5 * ns;
  const Delay01 tipd{2 * ns, 3 * ns};
  const char xonOff = 0;
  // The buffers: xon FALSE as given, msgon TRUE, tipd_i as expected, tpd_i_o and pathpulse 0 fs.
  auto buffer = [](std::vector<long long> tipdExpected) {
    return [tipdExpected](Velk__s6* cell) {
      auto* buf = dynamic_cast<Vorcale_k_buf_pp_k_buf_pp_v*>(cell);
      ASSERT_NE(buf, nullptr);
      EXPECT_EQ(buf->xon.value()[0], 0);
      EXPECT_EQ(buf->msgon.value()[0], 1);
      EXPECT_EQ(timesOf(buf->tipd_i), tipdExpected);
      EXPECT_EQ(timesOf(buf->tpd_i_o), (std::vector<long long>{0, 0}));
      EXPECT_EQ(timeOf(buf->pathpulse), 0);
    };
  };
  auto startup = [](Velk__s6* cell) {  // roc_width as given, instancepath "*"
    auto* roc = dynamic_cast<Vorcale_k_roc_k_roc_v*>(cell);
    ASSERT_NE(roc, nullptr);
    EXPECT_EQ(timeOf(roc->roc_width()), 5 * ns);
    EXPECT_EQ(std::string(roc->instancepath.value(), 1), "*");
    EXPECT_EQ(roc->instancepath.constraints()->length(), 1);
  };
  struct Case {
    const char* name;
    std::function<Velk__s6*()> instantiate;
    std::vector<std::string> messages;
    std::function<void(Velk__s6*)> check;
  };
  const Case cases[] = {
      {"K_ONE, count 1 and no value", [&] { return b.config.instantiate(&b, "one", "K_ONE", IF5, 1); },
       {"Instantiation one provided too many generics, only 0 expected"},
       [](Velk__s6* cell) { EXPECT_NE(dynamic_cast<Vorcale_k_one_k_one_v*>(cell), nullptr); }},
      {"K_BUF_PP, count 6 and two values",
       [&] { return b.config.instantiate(&b, "buf", "K_BUF_PP", IF1, 6, &xonOff, nullptr); },
       {"Instantiation buf provided too many generics, only 5 expected"}, buffer({0, 0})},
      {"K_BUF_PP, count 5 and three values",
       [&] { return b.config.instantiate(&b, "buf5", "K_BUF_PP", IF1, 5, &xonOff, nullptr, &tipd); },
       {}, buffer({2 * ns, 3 * ns})},
      {"K_ROC, count 3 and one value", [&] { return b.config.instantiate(&b, "roc", "K_ROC", IF6, 3, &width); },
       {"Instantiation roc provided too many generics, only 2 expected"}, startup},
      {"K_ROC, count 2 and one value", [&] { return b.config.instantiate(&b, "roc2", "K_ROC", IF6, 2, &width); },
       {}, startup},
      {"K_LUT4, count 12 and no value", [&] { return b.config.instantiate(&b, "lut", "K_LUT4", IF4, 12); },
       {"Instantiation lut provided too many generics, only 11 expected"},
       [](Velk__s6* cell) {
         auto* lut = dynamic_cast<Vorcale_k_lut4_k_lut4_v*>(cell);
         ASSERT_NE(lut, nullptr);
         EXPECT_EQ(std::string(lut->init.value(), 16), std::string(16, '\0'));
         EXPECT_EQ(lut->init.constraints()->length(), 16);
       }},
  };
  // SCOPED_TRACE labels every failure with the row's name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    Velk__s6* cell = c.instantiate();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(texts(), c.messages);
    c.check(cell);
  }
}

TEST_F(NetlistTest, PairCountAboveThePairsGivenIsReportedAndNeverReadPast) {
  Bench& b = bench();
  Velk__s1& o = b.signal("o", U);
  Velk__s6* cell = b.config.instantiate(&b, "u0", "K_ROC", IF6, 2, nullptr, nullptr, nullptr);
  ASSERT_NE(cell, nullptr);
  // Two pairs announced, one given.
  b.config.connectSig(&b, cell, PM6, 2, "O", &o);
  EXPECT_EQ(texts(), (std::vector<std::string>{
                         "port map of instance /u0: association count 2 but 1 pairs given; the count is cut "
                         "down to 1"}));
  // The cell's first port signal shares o's net, so the pair that was given is still connected.
  EXPECT_EQ(cell->signals()[0]->net(), o.net());
}

// ---- Buffer and inverter ----

struct SingleInput {
  Velk__s1* i;
  Velk__s1* o;
  Vorcale_k_buf_pp* cell;
};

// Entries 3 and 4 are tpd_i_o and pathpulse; the first three generics keep their defaults. The
// buffer factory IF1 takes port map PM1, and any other factory takes PM3.
SingleInput singleInput(Bench& b, VelkFactoryFn factory, const Delay01& tpd, long long pathpulse, char initial) {
  SingleInput s{&b.signal("i", initial), &b.signal("o", U), nullptr};
  Velk__s6* cell = b.config.instantiate(&b, "u0", "K_BUF_PP", factory, 5, nullptr, nullptr, nullptr, &tpd, &pathpulse);
  // The two associations are listed as O then I.
  b.config.connectSig(&b, cell, factory == IF1 ? PM1 : PM3, 2, "O", s.o, "I", s.i);
  return s;
}

TEST_F(NetlistTest, BufferAndInverterFollowTheirInputFromItsFirstLogicValue) {
  // Input U at first, then X, Z (still waiting for a logic value), then logic and weak values.
  const std::vector<std::pair<long long, char>> input = {{1 * ns, X}, {2 * ns, Z}, {3 * ns, L}, {4 * ns, H},
                                                          {5 * ns, L1}, {6 * ns, W}, {7 * ns, U}, {8 * ns, L0}};
  struct Case {
    VelkFactoryFn factory;
    // The input changes at whole nanoseconds and the output is sampled half a nanosecond later.
    // For the buffer: U at 0.5 ns; X and Z still give U; L gives 0 at 3.5 ns and H gives 1; W
    // gives X. The U at 7 ns gives X for the buffer but U for the inverter.
    const char* outputs;  // o at 0.5, 1.5, ..., 8.5 ns
  } cases[] = {{IF1, "UUU011XX0"}, {IF3, "UUU100XU1"}};
  for (const Case& c : cases) {
    VelkSimulation::resetForTests();
    Bench& b = bench();
    // Zero delays, so each output follows its input in the same time step.
    SingleInput s = singleInput(b, c.factory, {0, 0}, 757 * ps, U);
    b.drive(*s.i, input);
    std::string seen;
    for (int k = 0; k <= 8; ++k) {
      VelkSimulation::runUntil(k * ns + 500 * ps);
      seen.push_back(sl(s.o->value()[0]));
    }
    EXPECT_EQ(seen, c.outputs) << (c.factory == IF1 ? "K_BUF_PP" : "K_INV_PP");
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(NetlistTest, BufferRejectsInputPulsesShorterThanItsPulseLimit) {
  struct Case {
    const char* name;
    Delay01 tpd;
    long long pathpulse, width;
    Events expected;  // events of o
  } cases[] = {
      {"short pulse rejected", {1 * ns, 1 * ns}, 500 * ps, 200 * ps, {{1 * ns, L0}}},
      {"pulse as long as the limit passes", {1 * ns, 1 * ns}, 500 * ps, 500 * ps,
       {{1 * ns, L0}, {11 * ns, L1}, {11500 * ps, L0}}},
      {"delay equal to the limit still rejects", {1 * ns, 1 * ns}, 1 * ns, 999 * ps, {{1 * ns, L0}}},
      {"a fall delay below the limit skips the rejection", {1 * ns, 1 * ns - 1}, 1 * ns, 200 * ps,
       {{1 * ns - 1, L0}, {11 * ns, L1}, {11200 * ps - 1, L0}}},
      {"no limit", {1 * ns, 1 * ns}, 0, 200 * ps, {{1 * ns, L0}, {11 * ns, L1}, {11200 * ps, L0}}},
  };
  for (const Case& c : cases) {
    VelkSimulation::resetForTests();
    Bench& b = bench();
    SingleInput s = singleInput(b, IF1, c.tpd, c.pathpulse, L0);
    // A pulse of the given width, starting at 10 ns.
    b.drive(*s.i, {{10 * ns, L1}, {10 * ns + c.width, L0}});
    Events& events = b.monitor(*s.o);
    VelkSimulation::runAll();
    EXPECT_EQ(events, c.expected) << c.name;
  }
  EXPECT_TRUE(messages.empty());  // the cells ask for no glitch message
}

// The glitch rejection itself, called from a process at 10 ns on records in each state.
TEST_F(NetlistTest, RejectInputGlitchDecisionTable) {
  struct Case {
    const char* name;
    // The process runs at 10 ns. A glitch time after 10 ns is an open window; one at or before 10
    // ns is closed.
    long long glitchTime;  // of the record before the call
    char schedValue, newValue;
    long long pulseLimit;
    char msgOn;
    int inputGlitch;  // after the call; 7: not written
    long long glitchTimeAfter;
    char schedValueAfter;
    std::vector<std::string> texts;
  } cases[] = {
      {"open window, new value: glitch", 10300 * ps, L1, L0, 500 * ps, 0, 1, 10 * ns, L0, {}},
      {"open window, same value", 10300 * ps, L1, L1, 500 * ps, 0, 0, 10300 * ps, L1, {}},
      {"closed window, new value: accepted", 10 * ns, L1, L0, 500 * ps, 0, 0, 10500 * ps, L0, {}},
      {"closed window, same value: nothing", 9 * ns, L1, L1, 500 * ps, 0, 7, 9 * ns, L1, {}},
      {"fresh record, U: nothing", VelkTime::Left, U, U, 500 * ps, 0, 7, VelkTime::Left, U, {}},
      {"window end saturates at TIME'HIGH", 0, L0, L1, VelkTime::High, 0, 0, VelkTime::High, L1, {}},
      {"glitch report", 10300 * ps, L1, L0, 500 * ps, 1, 1, 10 * ns, L0,
       {"VorcaleGlitch : GLITCH Detected on port I ; Preempted Future Value := 1 @ 10.3 ns; Newly Scheduled Value  "
        ":= 0 @ 10.5 ns;"}},
  };
  Bench& b = bench();
  Velk__s1& o = b.signal("o", L0);
  Velk__s1& tick = b.signal("tick", L0);
  b.drive(tick, {{10 * ns, L1}});
  Events& events = b.monitor(o);
  Velk__s2* driver = nullptr;
  // The probe runs once at 0 ns and again when tick rises at 10 ns. The first run sets up the
  // driver, and the second runs the table.
  auto* p = new Probe(&b, [&](Probe& self) {
    if (!driver) {  // at 0 ns: a change of o pending at 20 ns
      driver = new Velk__s2(&self, &o, nullptr);
      driver->__f5();
      driver->value()[0] = L1;
      driver->__f24(0, 1, 20 * ns);
      return;
    }
    for (const Case& c : cases) {
      messages.clear();
      // Each case gets a zeroed record, and only the two fields the call reads are filled in.
      char record[Vorcale_vpackage::kGlitchDataSize] = {};
      std::memcpy(record + Vorcale_vpackage::kGlitchGlitchTime, &c.glitchTime, 8);
      record[Vorcale_vpackage::kGlitchSchedValue] = c.schedValue;
      // 7 is the sentinel that shows whether the call wrote inputGlitch.
      char inputGlitch = 7;
      const bool glitch = c.inputGlitch == 1;
      // For the glitch rows the value argument is Z, which o takes at once. Both glitch rows do
      // this at 10 ns, so o records one event.
      VorcaleVpackage->FWx(&self, inputGlitch, &o, 0, 0, driver, record, "I", MKConstr(1, 1, 1), c.newValue,
                           glitch ? Z : L1, c.pulseLimit, c.msgOn, 1);
      long long after;
      std::memcpy(&after, record + Vorcale_vpackage::kGlitchGlitchTime, 8);
      EXPECT_EQ(inputGlitch, c.inputGlitch) << c.name;
      EXPECT_EQ(after, c.glitchTimeAfter) << c.name;
      EXPECT_EQ(record[Vorcale_vpackage::kGlitchSchedValue], c.schedValueAfter) << c.name;
      EXPECT_EQ(texts(), c.texts) << c.name;
    }
  });
  // Sensitivity to tick is what makes the probe run again at 10 ns.
  p->sensitive(tick);
  globalDesign->addProcess(p, 255);
  VelkSimulation::runAll();
  // Each glitch drove o to the old value at once and removed the change pending at 20 ns.
  EXPECT_EQ(events, (Events{{10 * ns, Z}}));
}

// ---- Three-state buffer ----

struct ThreeState {
  Velk__s1 *i, *ctl, *o;
};

// Among the seven generics, entry 4 is tpd_i_o and entry 6 is pathpulse; a null pointer keeps the
// default.
ThreeState threeState(Bench& b, const Delay01* tpd_i_o, const long long* pathpulse, char i, char ctl) {
  ThreeState t{&b.signal("i", i), &b.signal("ctl", ctl), &b.signal("o", U)};
  Velk__s6* cell = b.config.instantiate(&b, "u0", "K_TRI_PP", IF2, 7, nullptr, nullptr, nullptr, nullptr, tpd_i_o,
                                        nullptr, pathpulse);
  // The three associations are listed as O, CTL, I.
  b.config.connectSig(&b, cell, PM2, 3, "O", t.o, "CTL", t.ctl, "I", t.i);
  return t;
}

TEST_F(NetlistTest, ThreeStateOutputFollowsTheEnable) {
  struct Step {
    char ctl, i, o;
  } steps[] = {
      {L0, L1, Z}, {L1, L1, L1}, {L1, L0, L0}, {L1, Z, X}, {L1, U, U}, {H, L1, L1}, {H, L, L0}, {L, L1, Z},
      {X, L1, X},  {U, L1, U},   {Z, L1, X},   {W, L0, X}, {L0, U, Z}, {L1, H, L1}, {D, L0, X},
  };
  Bench& b = bench();
  // Both inputs start at X.
  ThreeState t = threeState(b, nullptr, nullptr, X, X);
  std::vector<std::pair<long long, char>> ctl, i;
  for (size_t k = 0; k < std::size(steps); ++k) {
    ctl.emplace_back((k + 1) * ns, steps[k].ctl);
    i.emplace_back((k + 1) * ns, steps[k].i);
  }
  b.drive(*t.ctl, ctl);
  b.drive(*t.i, i);
  VelkSimulation::runUntil(500 * ps);
  EXPECT_EQ(sl(t.o->value()[0]), 'X');  // i and ctl start at 'X'
  for (size_t k = 0; k < std::size(steps); ++k) {
    VelkSimulation::runUntil((k + 1) * ns + 500 * ps);
    EXPECT_EQ(sl(t.o->value()[0]), sl(steps[k].o)) << "ctl " << sl(steps[k].ctl) << ", i " << sl(steps[k].i);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(NetlistTest, ThreeStateSkipsPulseRejectionWhenTheControlHasJustRisen) {
  const Delay01 tpd{1 * ns, 1 * ns};
  const long long pathpulse = 1 * ns;
  // i changes to '1' at 10 ns and back to '0' at 10.3 ns, inside the rejection window.
  struct Case {
    const char* name;
    std::vector<std::pair<long long, char>> ctl;
    Events expected;
  } cases[] = {
      // The control rose from '0' with the first change: that change opened no window, so the second
      // one is no glitch.
      {"rise from 0 with the change", {{0, L0}, {10 * ns, L1}}, {{0, X}, {0, Z}, {10 * ns, L1}, {11300 * ps, L0}}},
      // A rise from 'L' does not count: the second change is a glitch and o goes back at once.
      {"rise from L with the change", {{0, L}, {10 * ns, L1}},
       {{0, X}, {0, Z}, {10 * ns, L1}, {10300 * ps, Z}, {11300 * ps, L0}}},
      // Control high long before: the pulse is rejected and never reaches o.
      {"control high before", {{0, L0}, {5 * ns, L1}}, {{0, X}, {0, Z}, {5 * ns, L0}}},
  };
  for (const Case& c : cases) {
    VelkSimulation::resetForTests();
    Bench& b = bench();
    ThreeState t = threeState(b, &tpd, &pathpulse, L0, X);
    b.drive(*t.ctl, c.ctl);
    b.drive(*t.i, {{0, L0}, {10 * ns, L1}, {10300 * ps, L0}});
    Events& events = b.monitor(*t.o);
    VelkSimulation::runAll();
    EXPECT_EQ(events, c.expected) << c.name;
  }
  EXPECT_TRUE(messages.empty());
}

// ---- Look-up table ----

// A K_LUT4 whose inputs hold fixed values from the start; returns o once the circuit has settled.
char lookUp(Bench& b, const char* init, const VelkConstraints* initBounds, const char* adr3210) {
  Velk__s1* adr[4];
  // adr3210 lists ADR3 first, so adr[k] takes character 3 - k.
  for (int k = 0; k < 4; ++k) adr[k] = &b.signal("adr", pos(adr3210[3 - k]));
  Velk__s1& o = b.signal("o", U);
  // INIT is the eleventh generic, and its bounds follow its pointer in the argument list; the ten
  // generics before it keep their defaults.
  Velk__s6* cell = b.config.instantiate(&b, "u0", "K_LUT4", IF4, 11, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, nullptr, init, initBounds);
  b.config.connectSig(&b, cell, PM4, 5, "O", &o, "ADR0", adr[0], "ADR1", adr[1], "ADR2", adr[2], "ADR3", adr[3]);
  VelkSimulation::runAll();
  return sl(o.value()[0]);
}

// BIT bytes of a hexadecimal INIT, leftmost digit's top bit first.
std::string initBits(unsigned hex) {
  std::string bits;
  // Bit 15 comes first and each byte holds 0 or 1; for example 0xF000 gives four ones followed by
  // twelve zeros.
  for (int k = 15; k >= 0; --k) bits.push_back(static_cast<char>((hex >> k) & 1));
  return bits;
}

TEST_F(NetlistTest, LookUpTableSelectsWithMetavalueAddresses) {
  struct Case {
    unsigned init;
    const char* adr3210;
    char o;
  } cases[] = {
      {0xF3CC, "0000", '0'}, {0xF3CC, "0010", '1'}, {0xF3CC, "1111", '1'}, {0xF3CC, "LLHL", '1'},
      {0xF3CC, "001X", '1'}, {0xF3CC, "000X", '0'}, {0xF3CC, "00LX", 'X'}, {0xF000, "X111", 'X'},
      {0xF000, "11XZ", '1'}, {0xF000, "11UW", '1'}, {0xFFFF, "ZW-U", '1'}, {0x0000, "XXXX", '0'},
      {0xF3CC, "XXXX", 'X'}, {0xFEFA, "UUUU", 'X'}, {0xF000, "UU11", 'X'}, {0xF3CC, "UUU1", 'X'},
  };
  for (const Case& c : cases) {
    VelkSimulation::resetForTests();
    const std::string bits = initBits(c.init);
    EXPECT_EQ(lookUp(bench(), bits.data(), MKConstr(0, 15, 1), c.adr3210), c.o)
        << std::hex << c.init << " at " << c.adr3210;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(NetlistTest, LookUpTableAddressKReadsBitKOfInit) {
  for (unsigned init : {0xF3CCu, 0xFEFAu, 0xF000u}) {
    const std::string bits = initBits(init);
    for (int k = 0; k < 16; ++k) {
      // The four characters of k, ADR3 first; "01"[bit] turns each bit into a character.
      const char adr[5] = {"01"[(k >> 3) & 1], "01"[(k >> 2) & 1], "01"[(k >> 1) & 1], "01"[k & 1], 0};
      VelkSimulation::resetForTests();
      // Only the element order counts: descending bounds give the same table.
      const VelkConstraints* bounds = k % 2 ? MKConstr(0, 15, 1) : MKConstr(15, 0, -1);
      EXPECT_EQ(lookUp(bench(), bits.data(), bounds, adr), "01"[(init >> k) & 1]) << std::hex << init << " " << adr;
    }
  }
}

// An init of another length than sixteen is reported, and the table takes only the bits there are
// (leftmost first); the other entries stay 'U' and nothing is read beyond the bits given.
TEST_F(NetlistTest, LookUpTableWithAShortInitIsReportedAndReadsOnlyItsBits) {
  // Eight bytes of 1 against a sixteen-entry table.
  const std::string bits(8, '\1');
  struct Case {
    const char* adr3210;
    char o;
  } cases[] = {{"1111", '1'}, {"1000", '1'}, {"0111", 'U'}, {"0000", 'U'}};
  for (const Case& c : cases) {
    VelkSimulation::resetForTests();
    messages.clear();
    EXPECT_EQ(lookUp(bench(), bits.data(), MKConstr(0, 7, 1), c.adr3210), c.o) << c.adr3210;
    EXPECT_EQ(texts(), (std::vector<std::string>{"Array lengths do not match: target has 16 elements, source has 8 "
                                                 "(dimension 1)"}));
  }
}

TEST_F(NetlistTest, LookUpTableWithDefaultInitGivesZero) {
  Bench& b = bench();
  Velk__s1& o = b.signal("o", U);
  Velk__s1& x = b.signal("x", X);
  // Count 0: INIT keeps its sixteen zeros, so even all-X addresses give '0'.
  Velk__s6* cell = b.config.instantiate(&b, "u0", "K_LUT4", IF4, 0);
  b.config.connectSig(&b, cell, PM4, 5, "O", &o, "ADR0", &x, "ADR1", &x, "ADR2", &x, "ADR3", &x);
  VelkSimulation::runAll();
  EXPECT_EQ(sl(o.value()[0]), '0');
}

TEST_F(NetlistTest, LutMux4Rules) {
  struct Case {
    const char* d3210;
    const char* s10;
    char result;
  } cases[] = {
      {"0110", "10", '1'}, {"0110", "0H", '1'}, {"0110", "00", '0'}, {"0110", "11", '0'},  // known select
      {"LLLL", "XX", 'L'}, {"1HH1", "UU", '1'},                                          // equal data
      {"0011", "0X", '1'}, {"0011", "1X", '0'}, {"0101", "X0", '1'}, {"0101", "X1", '0'},  // one select known
      {"0011", "LX", 'X'}, {"11L0", "0X", 'X'}, {"0110", "XX", 'X'}, {"0100", "Z1", '0'},
  };
  // Built without a value list and with count 0, only to reach the cell's routine directly.
  auto* lut = dynamic_cast<Vorcale_k_lut4_k_lut4_v*>(IF4(nullptr, "l", 0, nullptr));
  ASSERT_NE(lut, nullptr);
  for (const Case& c : cases) {
    std::string d, s;
    // Strings are converted element by element, leftmost first, so d3210 gives d3 first and s10
    // gives s1 first.
    for (const char* p = c.d3210; *p; ++p) d.push_back(pos(*p));
    for (const char* p = c.s10; *p; ++p) s.push_back(pos(*p));
    EXPECT_EQ(sl(lut->Fk(d.data(), s.data())), c.result) << c.d3210 << " " << c.s10;
  }
  EXPECT_TRUE(messages.empty());
}

// ---- Constant and start-up pulse cells ----

TEST_F(NetlistTest, StartupPulseCellsByWidth) {
  const char* const failure = "*** Error: a positive value of WIDTH must be specified ***";
  struct Case {
    const char* name;
    VelkFactoryFn factory;
    // When false, no width pointer is passed and the cell keeps its default.
    bool width;  // a width is given
    long long value;
    Events expected;
    std::vector<std::string> texts;
  } cases[] = {
      {"K_ROC default", IF6, false, 0, {{0, L1}, {100 * ns, L0}}, {}},
      {"K_ROC 1 fs", IF6, true, 1, {{0, L1}, {1, L0}}, {}},
      {"K_ROC 0 fs", IF6, true, 0, {}, {failure}},
      {"K_ROC negative", IF6, true, -1, {}, {failure}},
      {"K_TOC default", IF7, false, 0, {{0, L0}}, {}},
      {"K_TOC negative", IF7, true, -5 * ns, {{0, L0}}, {}},
      {"K_TOC 100 ns", IF7, true, 100 * ns, {{0, L1}, {100 * ns, L0}}, {}},
  };
  for (const Case& c : cases) {
    VelkSimulation::resetForTests();
    messages.clear();
    Bench& b = bench();
    Velk__s1& o = b.signal("o", U);
    const long long width = c.value;
    // A null width pointer reads as omitted; the entity name given is "K_ROC" for both factories.
    Velk__s6* cell = b.config.instantiate(&b, "u0", "K_ROC", c.factory, 2, c.width ? &width : nullptr, nullptr, nullptr);
    b.config.connectSig(&b, cell, c.factory == IF6 ? PM6 : PM7, 1, "O", &o);
    Events& events = b.monitor(o);
    VelkSimulation::runAll();
    EXPECT_EQ(events, c.expected) << c.name;
    EXPECT_EQ(texts(), c.texts) << c.name;
    for (const VelkMessage& m : messages) EXPECT_EQ(m.severity, 3);
    if (c.expected.empty()) {
      EXPECT_EQ(sl(o.value()[0]), 'U') << c.name;
    }
  }
}

TEST_F(NetlistTest, ConstantCellDrivesOne) {
  Bench& b = bench();
  Velk__s1& o = b.signal("o", U);
  Velk__s6* cell = b.config.instantiate(&b, "u0", "K_ONE", IF5, 0);
  b.config.connectSig(&b, cell, PM5, 1, "O", &o);
  Events& events = b.monitor(o);
  VelkSimulation::runAll();
  // An event list that is empty, or in which every event is '1' at time 0, passes.
  for (const auto& [t, v] : events) EXPECT_TRUE(t == 0 && v == L1);
  EXPECT_EQ(sl(o.value()[0]), '1');
  EXPECT_TRUE(messages.empty());
}

// Per instance the design receives the wire-delay processes first, in port order, then the behaviour.
TEST_F(NetlistTest, ProcessesAreRegisteredInConstructionOrder) {
  Bench& b = bench();
  Velk__s1& s = b.signal("s", L0);
  const size_t before = VelkSimulation::processes().size();
  Velk__s6* cell = b.config.instantiate(&b, "u0", "K_LUT4", IF4, 0);
  b.config.connectSig(&b, cell, PM4, 5, "O", &s, "ADR0", &s, "ADR1", &s, "ADR2", &s, "ADR3", &s);
  Velk__s6* tri = b.config.instantiate(&b, "u1", "K_TRI_PP", IF2, 0);
  b.config.connectSig(&b, tri, PM2, 3, "O", &s, "CTL", &s, "I", &s);
  std::vector<std::string> labels;
  const auto& all = VelkSimulation::processes();
  for (size_t k = before; k < all.size(); ++k) labels.emplace_back(all[k]->label());
  EXPECT_EQ(labels, (std::vector<std::string>{":8381", ":8382", ":8383", ":8384", ":8387 K_LUT4P",
                                              ":8407 VITALTIMING", ":109110", ":109111", ":109114 VITALBehavior"}));
  // The wire-delay processes belong to the LUT instance's single child block.
  ASSERT_EQ(cell->children().size(), 1u);
  EXPECT_STREQ(cell->children()[0]->instanceName(), "WireDelay");
  EXPECT_EQ(cell->children()[0]->blockKind(), 16);
}

}  // namespace
