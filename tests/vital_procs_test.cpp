// The procedure objects of VITAL_Primitives as objects: the locals their constructors build, a
// rebuild that fails during construction, and a set() that cannot bound its locals.
#include "vital_procs_test.h"

#include "ieee/vital_primitives_procs_impl.h"

namespace {

using namespace vproc;

S schedOf(const Velk__s4& v) { return S::at(v.value()); }
const S kLeftSched{VelkTime::Left, VelkTime::Left, VelkTime::Left, VelkTime::Left, VelkTime::Left};
const S kDefSched{VelkTime::High, VelkTime::High, 0, 0, 0};

TEST(VitalProcObjects, ConstructorsBuildTheLocalsWithTheirInitialValues) {
  pkg();
  const P::F6A andGate;
  EXPECT_EQ(andGate.resumeState, 0);
  ASSERT_NE(andGate.nameConstraints, nullptr);
  EXPECT_STREQ(andGate.glitch_data.declName(), "glitch_data");
  EXPECT_FALSE(andGate.glitch_data.isLocal());
  EXPECT_EQ(schedOf(andGate.a_schd), kLeftSched);
  EXPECT_EQ(andGate.newvalue.value()[0], sl('U'));
  EXPECT_EQ(timeOf(andGate.dly), VelkTime::Left);
  // Only VitalINVIF0 and VitalDECODER2 start a schedule at defschedtype.
  EXPECT_EQ(schedOf(P::Fey().ne1_schd), kDefSched);
  EXPECT_EQ(schedOf(P::Fdb().ne1_schd), kLeftSched);
  EXPECT_EQ(schedOf(P::FhR().enable_schd), kDefSched);
  const P::Fi6 decoder;
  EXPECT_EQ(schedOf(decoder.enable_schd), kLeftSched);
  EXPECT_EQ(decoder.allzerodelay.value()[0], 1);
  EXPECT_EQ(lits(decoder.lastdata.value(), decoder.lastdata.byteLength()), "UU");
  EXPECT_EQ(decoder.new_schd.byteLength(), 4 * 40);
  // Locals bounded by the actuals start empty.
  const P::FfQ mux;
  EXPECT_EQ(mux.data_schd.byteLength(), 0);
  EXPECT_EQ(P::FjK().resultalias.byteLength(), 1);
}

TEST(VitalProcObjects, AFailedRebuildLeavesEveryLocalDestructibleOnce) {
  // The second local cannot be built (too large); the first stays built, the second is back in its
  // default state, and unwinding destroys both exactly once (long names live on the heap, so a
  // second destruction of the failed one would free its name twice).
  pkg();
  struct TwoLocals {
    Velk__s4 first, second;
    TwoLocals() {
      vital_procs::buildLocals({{first, "a_local_with_a_long_name", vital_procs::schedType()},
                                {second, "another_local_with_a_long_name", &IeeeVital_primitives->SchedArray, nullptr,
                                 MKConstr(0, 100000000, Velk::To)}});
    }
  };
  EXPECT_THROW(TwoLocals(), VelkError);
}

TEST(VitalProcObjects, SetThatCannotBoundItsLocalsKeepsTheOldBinding) {
  Rig r;
  Velk__s1 &data = r.vector("data", "00"), &dsel = r.vector("dsel", "0"), &q = r.scalar("q");
  P::FfQ mux;
  const char* delays = r.keep(kZero01 + kZero01);
  const VelkConstraints *two = r.bounds(1, 0, Velk::Downto), *one = r.bounds(0, 0, Velk::Downto);
  const VelkConstraints *three = r.bounds(2, 0, Velk::Downto), *huge = r.bounds(0, 100000000, Velk::To);
  mux.set(nullptr, &q, 0, 0, nullptr, &data, 0, 0, two, &dsel, 0, 0, one, delays, two, delays, one, r.keep(kMap));
  // data's schedules could take three elements, dsel's cannot take their bounds: nothing changes.
  EXPECT_THROW(
      mux.set(nullptr, &q, 0, 0, nullptr, &data, 0, 0, three, &dsel, 0, 0, huge, delays, two, delays, one, nullptr),
      VelkError);
  EXPECT_EQ(mux.data_constraints, two);
  EXPECT_NE(mux.resultmap, nullptr);
  for (const Velk__s4* local : {&mux.lastdata, &mux.data_schd, &mux.data_edge}) {
    EXPECT_EQ(local->constraints()->left, 1);
    EXPECT_EQ(local->constraints()->length(), 2);
  }
  EXPECT_EQ(mux.data_schd.byteLength(), 80);
  EXPECT_EQ(mux.dsel_bschd.constraints()->length(), 1);
}

}  // namespace
