// Heap allocation counting for the benchmarks: alloc_count.cpp replaces the global allocation
// functions of the program it is linked into; each call is counted while counting is on.
#pragma once

namespace benchalloc {

// Starts counting from zero.
void start();
// Stops counting and returns the allocations made since start().
unsigned long long stop();

}  // namespace benchalloc
