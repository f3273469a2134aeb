// Program entry of the simulation model.
#include "model/startup.h"
#include "velk/velk.h"

int main(int argc, char** argv) {
  // Failures of the engine's own set-up are the engine's to handle.
  VelkDesign::initDesign();
  globalKernel->getOptions(argc, argv);
  return runModel(argc, argv);
}
