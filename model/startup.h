// The model's start-up below the engine's initialisation: package objects, configuration, root
// elaboration and the command interpreter, under the entry's two failure handlers.
#pragma once

#include <functional>

// Creates the package objects that do not exist yet, in their fixed order, each stored in its
// global pointer.
void createPackages();

// Runs steps under the handlers of the program entry: an engine VelkError is printed verbatim
// through the kernel's error operation, any other exception goes to the kernel's fatal-error
// operation; both give 1. Otherwise the result of steps.
int runGuarded(const std::function<int()>& steps);

// Creates the package objects, elaborates the root " default " configuration and runs the command
// interpreter with argc and argv; returns its result (or 1 after a failure, as runGuarded).
int runModel(int argc, char** argv);
