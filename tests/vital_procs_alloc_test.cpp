// Heap allocations of the procedure objects of VITAL_Primitives: each of the 41 classes, in its
// zero-delay loop and in its timed loop, is bound by an owner process to real signals and activated
// many times by repeating input steps; after a warm-up the activations take no heap memory at all.
// This program replaces the global allocation functions (bench/alloc_count.cpp) to count every
// allocation, so it is built apart from the other tests.
#include <type_traits>

#include "alloc_count.h"
#include "vital_procs_test.h"

namespace {

using namespace vproc;

constexpr long long n = ns;
constexpr long long kStep = 100 * n;  // between two input steps: every output settles in between
constexpr int kPattern = 32;          // the inputs repeat after this many steps
constexpr int kWarmUp = 2 * kPattern;
constexpr int kCounted = 30 * kPattern;

// The literals of one input of `width` elements at step k: element g (counted over all inputs) takes
// bit g % 5 of the step within the pattern, every other element inverted, and one element in four
// is 'X' at one step of the pattern. Element 0 of the first input changes at every step.
std::string stepValue(int firstElement, int width, int k) {
  const int step = k % kPattern;
  std::string literals;
  for (int j = 0; j < width; ++j) {
    const int g = firstElement + j;
    const bool one = (((step >> (g % 5)) ^ g) & 1) != 0;
    literals += step == 21 && g % 4 == 1 ? 'X' : one ? '1' : '0';
  }
  return literals;
}

// One object bound in a rig: its inputs, and its owner's record of the activations.
struct Bound {
  std::vector<Velk__s1*> inputs;
  std::vector<int>* resumeStates;
  std::vector<int>* returns;
};
using Setup = Bound (*)(Rig& r, bool timed);

template <class Obj>
Bound bound(Owner<Obj>& o, std::vector<Velk__s1*> inputs) {
  for (Velk__s1* s : inputs) o.sensitive(*s);
  return {std::move(inputs), &o.resumeStates, &o.returns};
}

// A delay array of `count` equal elements with its bounds (0 to count - 1).
struct Delays {
  const char* bytes;
  const VelkConstraints* bounds;
};
Delays delays(Rig& r, const std::string& one, int count) {
  std::string all;
  for (int k = 0; k < count; ++k) all += one;
  return {r.keep(all), r.bounds(0, count - 1, Velk::To)};
}
std::string delay01(bool timed) { return timed ? d01(1 * n, 2 * n) : kZero01; }
std::string delay01z(bool timed) { return timed ? d01z(1 * n, 2 * n, 3 * n, 1 * n, 2 * n, 3 * n) : kZero01Z; }

// ---- One setup per family ----

template <class G>
Bound gate(Rig& r, bool timed) {
  Velk__s1 &q = r.scalar("q"), &a = r.scalar("a", '0'), &b = r.scalar("b", '0'), &c = r.scalar("c", '0'),
           &d = r.scalar("d", '0');
  Owner<G>& o = r.own<G>(q, {});
  const char* t = r.keep(delay01(timed));
  const char* map = r.keep(kMap);
  if constexpr (requires { o.obj.d_signal; }) {
    o.obj.set(&o, &q, 0, 0, &o.driver, &a, 0, 0, &b, 0, 0, &c, 0, 0, &d, 0, 0, t, t, t, t, map);
    return bound(o, {&a, &b, &c, &d});
  } else if constexpr (requires { o.obj.c_signal; }) {
    o.obj.set(&o, &q, 0, 0, &o.driver, &a, 0, 0, &b, 0, 0, &c, 0, 0, t, t, t, map);
    return bound(o, {&a, &b, &c});
  } else {
    o.obj.set(&o, &q, 0, 0, &o.driver, &a, 0, 0, &b, 0, 0, t, t, map);
    return bound(o, {&a, &b});
  }
}

// VitalBUF and VitalINV (VitalDelayType01, a UX01 map) or VitalIDENT (VitalDelayType01Z, a UX01Z map).
template <class B, bool kThreeState>
Bound single(Rig& r, bool timed) {
  Velk__s1 &q = r.scalar("q"), &a = r.scalar("a", '0');
  Owner<B>& o = r.own<B>(q, {});
  o.obj.set(&o, &q, 0, 0, &o.driver, &a, 0, 0, r.keep(kThreeState ? delay01z(timed) : delay01(timed)),
            r.keep(kThreeState ? kZMap : kMap));
  return bound(o, {&a});
}

template <class E>
Bound enabled(Rig& r, bool timed) {
  Velk__s1 &q = r.scalar("q"), &data = r.scalar("data", '0'), &enable = r.scalar("enable", '0');
  Owner<E>& o = r.own<E>(q, {});
  o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, &enable, 0, 0, r.keep(delay01(timed)), r.keep(delay01z(timed)),
            r.keep(kZMap));
  return bound(o, {&data, &enable});
}

template <class G>
Bound vectorGate(Rig& r, bool timed) {
  Velk__s1 &q = r.scalar("q"), &data = r.vector("data", "0000");
  Owner<G>& o = r.own<G>(q, {});
  const Delays t = delays(r, delay01(timed), 4);
  o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, r.bounds(3, 0, Velk::Downto), t.bytes, t.bounds, r.keep(kMap));
  return bound(o, {&data});
}

// A rising-edge D flip-flop over DataIn (D, CLK and 15 inputs it ignores: wider than a short
// string holds): no delays, so one loop only.
template <class T>
Bound stateTable(Rig& r, bool) {
  const std::string ignored(15, '-');
  const std::string table = syms("0/" + ignored + "-0") + syms("1/" + ignored + "-1") + syms("--" + ignored + "-S");
  const char* bytes = r.keep(table);
  const VelkConstraints* tableBounds = MKConstrArr(2, 0, 2, 1, 0, 18, 1);
  Velk__s1& dataIn = r.vector("datain", std::string(17, '0'));
  if constexpr (std::is_same_v<T, P::FjK>) {
    Velk__s1& result = r.scalar("result", '0');
    Owner<T>& o = r.own<T>(result, {});
    o.obj.set(&o, &result, 0, 0, &o.driver, bytes, tableBounds, &dataIn, 0, 0, r.bounds(16, 0, Velk::Downto));
    return bound(o, {&dataIn});
  } else {
    Velk__s1& result = r.vector("result", "0");
    Owner<T>& o = r.own<T>(result, {});
    o.obj.set(&o, &result, 0, 0, r.bounds(0, 0, Velk::Downto), &o.driver, bytes, tableBounds, &dataIn, 0, 0,
              r.bounds(16, 0, Velk::Downto), 1);
    return bound(o, {&dataIn});
  }
}

Bound mux2(Rig& r, bool timed) {
  Velk__s1 &q = r.scalar("q"), &d1 = r.scalar("d1", '0'), &d0 = r.scalar("d0", '0'), &dsel = r.scalar("dsel", '0');
  Owner<P::Fg9>& o = r.own<P::Fg9>(q, {});
  const char* t = r.keep(delay01(timed));
  o.obj.set(&o, &q, 0, 0, &o.driver, &d1, 0, 0, &d0, 0, 0, &dsel, 0, 0, t, t, t, r.keep(kMap));
  return bound(o, {&d1, &d0, &dsel});
}

// VitalMUX4, VitalMUX8, and VitalMUX on 16 data elements and a 4-bit select.
template <class M>
Bound vectorMux(Rig& r, bool timed) {
  constexpr int selects = std::is_same_v<M, P::Fgq> ? 2 : std::is_same_v<M, P::FgF> ? 3 : 4;
  constexpr int width = 1 << selects;
  Velk__s1 &q = r.scalar("q"), &data = r.vector("data", std::string(width, '0')),
           &dsel = r.vector("dsel", std::string(selects, '0'));
  Owner<M>& o = r.own<M>(q, {});
  const Delays td = delays(r, delay01(timed), width), ts = delays(r, delay01(timed), selects);
  if constexpr (std::is_same_v<M, P::FfQ>)
    o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, r.bounds(width - 1, 0, Velk::Downto), &dsel, 0, 0,
              r.bounds(selects - 1, 0, Velk::Downto), td.bytes, td.bounds, ts.bytes, ts.bounds, r.keep(kMap));
  else
    o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, &dsel, 0, 0, td.bytes, td.bounds, ts.bytes, ts.bounds,
              r.keep(kMap));
  return bound(o, {&data, &dsel});
}

Bound decoder2(Rig& r, bool timed) {
  Velk__s1 &q = r.vector("q", "UU"), &data = r.scalar("data", '0'), &enable = r.scalar("enable", '0');
  Owner<P::FhR>& o = r.own<P::FhR>(q, {});
  const char* t = r.keep(delay01(timed));
  o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, &enable, 0, 0, t, t, r.keep(kMap));
  return bound(o, {&data, &enable});
}

// VitalDECODER4, VitalDECODER8, and VitalDECODER on four data bits (16 outputs).
template <class D>
Bound vectorDecoder(Rig& r, bool timed) {
  constexpr int bits = std::is_same_v<D, P::Fi6> ? 2 : std::is_same_v<D, P::Fim> ? 3 : 4;
  constexpr int outputs = 1 << bits;
  Velk__s1 &q = r.vector("q", std::string(outputs, 'U')), &data = r.vector("data", std::string(bits, '0')),
           &enable = r.scalar("enable", '0');
  Owner<D>& o = r.own<D>(q, {});
  const Delays td = delays(r, delay01(timed), bits);
  const char* te = r.keep(delay01(timed));
  if constexpr (std::is_same_v<D, P::FhB>)
    o.obj.set(&o, &q, 0, 0, r.bounds(outputs - 1, 0, Velk::Downto), &o.driver, &data, 0, 0,
              r.bounds(bits - 1, 0, Velk::Downto), &enable, 0, 0, td.bytes, td.bounds, te, r.keep(kMap));
  else
    o.obj.set(&o, &q, 0, 0, &o.driver, &data, 0, 0, &enable, 0, 0, td.bytes, td.bounds, te, r.keep(kMap));
  return bound(o, {&data, &enable});
}

struct Case {
  const char* name;
  Setup setup;
  bool hasDelays = true;  // false: the state tables, which have one loop
};

const Case kAll[] = {
    {"VitalAND2", gate<P::F6A>},
    {"VitalOR2", gate<P::F6Q>},
    {"VitalNAND2", gate<P::F7k>},
    {"VitalNOR2", gate<P::F7B>},
    {"VitalAND3", gate<P::F8a>},
    {"VitalOR3", gate<P::F8v>},
    {"VitalNAND3", gate<P::F98>},
    {"VitalNOR3", gate<P::F9t>},
    {"VitalAND4", gate<P::Faa>},
    {"VitalOR4", gate<P::Faz>},
    {"VitalNAND4", gate<P::Fbk>},
    {"VitalNOR4", gate<P::FbJ>},
    {"VitalXOR2", gate<P::F75>},
    {"VitalXNOR2", gate<P::F7R>},
    {"VitalXOR3", gate<P::F8P>},
    {"VitalXNOR3", gate<P::F9M>},
    {"VitalXOR4", gate<P::FaX>},
    {"VitalXNOR4", gate<P::Fc7>},
    {"VitalBUF", single<P::FcW, false>},
    {"VitalINV", single<P::Feh, false>},
    {"VitalIDENT", single<P::FdD, true>},
    {"VitalBUFIF1", enabled<P::Fds>},
    {"VitalBUFIF0", enabled<P::Fdb>},
    {"VitalINVIF1", enabled<P::FeN>},
    {"VitalINVIF0", enabled<P::Fey>},
    {"VitalAND", vectorGate<P::F1J>},
    {"VitalOR", vectorGate<P::F1V>},
    {"VitalNAND", vectorGate<P::F2h>},
    {"VitalNOR", vectorGate<P::F2u>},
    {"VitalXOR", vectorGate<P::F26>},
    {"VitalXNOR", vectorGate<P::F2F>},
    {"VitalStateTable, vector Result", stateTable<P::FjB>, false},
    {"VitalStateTable, scalar Result", stateTable<P::FjK>, false},
    {"VitalMUX2", mux2},
    {"VitalMUX4", vectorMux<P::Fgq>},
    {"VitalMUX8", vectorMux<P::FgF>},
    {"VitalMUX", vectorMux<P::FfQ>},
    {"VitalDECODER2", decoder2},
    {"VitalDECODER4", vectorDecoder<P::Fi6>},
    {"VitalDECODER8", vectorDecoder<P::Fim>},
    {"VitalDECODER", vectorDecoder<P::FhB>},
};
static_assert(std::size(kAll) == 41, "every procedure object");

TEST(VitalProcAllocations, NoHeapAllocationPerActivationAfterAWarmUp) {
  for (const Case& c : kAll) {
    for (const bool timed : {false, true}) {
      if (timed && !c.hasDelays) continue;
      SCOPED_TRACE(std::string(c.name) + (timed ? ", timed loop" : c.hasDelays ? ", zero-delay loop" : ""));
      Rig r;
      const Bound b = c.setup(r, timed);
      int first = 0;
      for (Velk__s1* s : b.inputs) {
        Wave wave;
        for (int k = 0; k < kWarmUp + kCounted + kPattern; ++k)  // on beyond the count: no run-down counted
          wave.emplace_back(kStep * (k + 1), stepValue(first, s->elementCount(), k));
        r.drive(*s, std::move(wave));
        first += s->elementCount();
      }
      // The owner's record of its activations must not grow while the count runs.
      b.resumeStates->reserve(4 * (kWarmUp + kCounted + kPattern));
      b.returns->reserve(4 * (kWarmUp + kCounted + kPattern));

      r.run(kStep * kWarmUp + kStep / 2);
      const size_t warmedUp = b.returns->size();
      benchalloc::start();
      r.run(kStep * (kWarmUp + kCounted) + kStep / 2);
      const unsigned long long allocations = benchalloc::stop();

      EXPECT_GE(b.returns->size() - warmedUp, static_cast<size_t>(kCounted));
      EXPECT_EQ(allocations, 0u);
      EXPECT_EQ(b.resumeStates->back(), timed ? 2 : 1);
      EXPECT_TRUE(r.messages.all.empty());
    }
  }
}

}  // namespace
