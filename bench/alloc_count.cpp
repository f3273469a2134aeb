// Replacements of every global allocation function: malloc-backed, counted while the flag is set.
#include "alloc_count.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Set only between start() and stop(); allocations outside that window are not counted.
bool gCounting = false;
// start() zeroes this and stop() returns it, so each figure covers a single start/stop window.
unsigned long long gAllocations = 0;

void* countedAlloc(std::size_t size) noexcept {
  if (gCounting) ++gAllocations;
  // A zero-byte request asks malloc for one byte, so a successful new of size 0 still returns a
  // distinct non-null pointer.
  return std::malloc(size ? size : 1);
}

void* countedAlignedAlloc(std::size_t size, std::align_val_t align) noexcept {
  if (gCounting) ++gAllocations;
  std::size_t a = static_cast<std::size_t>(align);
  // posix_memalign needs an alignment that is a multiple of sizeof(void*); smaller requests, e.g.
  // 4 on a 64-bit target, are raised to 8.
  if (a < sizeof(void*)) a = sizeof(void*);
  void* p = nullptr;
  // A nonzero result means failure; returning nullptr lets the throwing forms throw through
  // orThrow and the nothrow forms return null.
  if (posix_memalign(&p, a, size ? size : 1) != 0) return nullptr;
  return p;
}

// Only the throwing operator new forms call this; the nothrow forms return the allocator's result
// as it is.
void* orThrow(void* p) {
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

void benchalloc::start() {
  // The counter is zeroed before counting is switched on, so no allocation from an earlier window
  // is carried over.
  gAllocations = 0;
  gCounting = true;
}

unsigned long long benchalloc::stop() {
  gCounting = false;
  return gAllocations;
}

void* operator new(std::size_t size) { return orThrow(countedAlloc(size)); }
void* operator new[](std::size_t size) { return orThrow(countedAlloc(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
void* operator new(std::size_t size, std::align_val_t align) { return orThrow(countedAlignedAlloc(size, align)); }
void* operator new[](std::size_t size, std::align_val_t align) { return orThrow(countedAlignedAlloc(size, align)); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return countedAlignedAlloc(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return countedAlignedAlloc(size, align);
}
// Every block comes from malloc or posix_memalign, which free releases, so each delete form
// ignores size and alignment and counts nothing.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
