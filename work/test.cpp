/*
 * Builds the combinacional1_sim testbench: the test architecture declares seven BIT signals,
 * instantiates combinacional1 as u1 through IF8 and PM8, and registers five concurrent signal
 * assignments on a to e. Each assignment body calls drivePulseTrain with its own step, doubling
 * from 10 ns for a to 160 ns for e. IF8 builds the Structure architecture, while PM8 connects no
 * port and reports a port type mismatch instead.
 */
#include "work/test.h"

#include <climits>
#include <string>

#include "work/structure.h"

namespace {

const char* const VelkEntityFileName = "work/practica01_sim.vhd";
const char* const VelkFileName = "work/practica01_sim.vhd";

// Source location of the architecture: the file and the line of its declaration.
const char* location() {
  // Built once in a static string, so the returned pointer stays valid after each call.
  static const std::string text = std::string(VelkEntityFileName) + ":20";
  return text.c_str();
}

constexpr long long kNs = 1000000;  // fs

// The waveform of every stimulus: '0' now, then '1' and '0' by turns at step, 2 * step, ... 8 * step.
void drivePulseTrain(Velk__s2* driver, int line, long long step) {
  // The line hook, when set, is told the statement's source line first.
  if (globalKernel->lineHook) globalKernel->lineHook(line, VelkFileName);
  char* buffer = driver->value();
  buffer[0] = 0;  // '0'
  driver->__f24(0, 1, 0);
  long long delay = 0;
  for (int k = 1; k <= 8; ++k) {
    // delay grows to k times step.
    delay = VelkTime::add(delay, step);
    // Odd steps write '1' and even ones '0': with a 10 ns step, a rises at 10 ns, falls at 20 ns
    // and stays '0' from 80 ns.
    buffer[0] = (k % 2 == 1) ? 1 : 0;
    driver->__f12(0, 1, delay);
  }
}

}  // namespace

Work_combinacional1_sim::Work_combinacional1_sim(const char* instanceName, const char* archName, const char* location,
                                                 int n)
    : Velk__s6(false, instanceName, "combinacional1_sim", archName, location, 1, n == INT_MAX ? n : n + 1) {
  SetPorts();
}

Work_combinacional1_sim::~Work_combinacional1_sim() = default;

Work_combinacional1_sim_test::Work_combinacional1_sim_test(const char* instanceName)
    : Work_combinacional1_sim(instanceName, "test", location(), 16) {}

Work_combinacional1_sim_test::~Work_combinacional1_sim_test() = default;

void Work_combinacional1_sim_test::constructObject() {
  constructEntityObject();
  struct Declared {
    const char* name;
    Velk__s1* signal;
  };
  for (const Declared& s : {Declared{"a", &a}, Declared{"b", &b}, Declared{"c", &c}, Declared{"d", &d},
                            Declared{"e", &e}, Declared{"x", &x}, Declared{"y", &y}}) {
    // Every testbench signal is BIT, not std_logic like the entity's ports.
    s.signal->initialize(s.name, VelkStandardPkg::Bit, this, VelkDeclaredSignal, nullptr);
    s.signal->setDefaultValue(nullptr);  // '0'
  }
}

void Work_combinacional1_sim_test::archImplement(VelkConfigDecl* config) {
  constructObject();

  // No generics are given; PM8 receives the seven formal-to-signal pairs.
  Velk__s6* u1 = config->instantiate(this, "u1", "combinacional1", IF8, 0);
  config->connectSig(this, u1, PM8, 7, "a", &a, "b", &b, "c", &c, "d", &d, "e", &e, "x", &x, "y", &y);

  using Body = void (*)(Work_combinacional1_sim_test*, Velk__s2*);
  struct Stimulus {
    const char* label;
    int line;
    Body body;
    Velk__s1* target;
  };
  // Label and line give each assignment's source line, 21 to 25, which matches the line
  // drivePulseTrain reports.
  const Stimulus stimuli[] = {
      {":21", 21, Work_combinacional1_sim_test_P65Execute, &a},
      {":22", 22, Work_combinacional1_sim_test_P83Execute, &b},
      {":23", 23, Work_combinacional1_sim_test_P101Execute, &c},
      {":24", 24, Work_combinacional1_sim_test_P119Execute, &d},
      {":25", 25, Work_combinacional1_sim_test_P137Execute, &e},
  };
  for (const Stimulus& s : stimuli) {
    auto* assignment = new VelkConcSigAssign(s.label, this, s.line, VelkFileName, s.body, s.target, 101);
    globalDesign->addProcess(assignment, 255);
  }
}

void Work_combinacional1_sim_test_P65Execute(Work_combinacional1_sim_test*, Velk__s2* driver) {
  drivePulseTrain(driver, 21, 10 * kNs);
}
void Work_combinacional1_sim_test_P83Execute(Work_combinacional1_sim_test*, Velk__s2* driver) {
  drivePulseTrain(driver, 22, 20 * kNs);
}
void Work_combinacional1_sim_test_P101Execute(Work_combinacional1_sim_test*, Velk__s2* driver) {
  drivePulseTrain(driver, 23, 40 * kNs);
}
void Work_combinacional1_sim_test_P119Execute(Work_combinacional1_sim_test*, Velk__s2* driver) {
  drivePulseTrain(driver, 24, 80 * kNs);
}
void Work_combinacional1_sim_test_P137Execute(Work_combinacional1_sim_test*, Velk__s2* driver) {
  drivePulseTrain(driver, 25, 160 * kNs);
}

Velk__s6* IF8(Velk__s6*, const char* instanceName, int count, const char* const*) {
  if (!instanceName) instanceName = "combinacional1";
  if (count > 0) {
    globalKernel->error("Instantiation %s provided too many generics, only 0 expected", instanceName, "", "");
  }
  return new Work_combinacional1_structure(instanceName);
}

// Ignores the child and the pairs, so u1's ports stay unconnected to a through y; only the error
// is reported.
void PM8(Velk__s6* parent, Velk__s6*, int, const VelkPortAssoc*) {
  // The component's ports are BIT, the entity's std_ulogic: the default binding joins nothing.
  globalKernel->error(
      "in %s(%s), file %s: Default port map for entity combinacional1 to component combinacional1 connects BIT "
      "type local port y of the component to std_ulogic type port of the entity.\n",
      parent->getEntyName(), parent->getArchName(), parent->getArchFileName());
}
