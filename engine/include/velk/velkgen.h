// Free helpers of the generated code: byte comparison, array copy with a length check, filling of
// 64-bit slots, the dimension-length check, and the in-place rebuild of a member that the two-phase
// construction of package, entity and process objects uses.
#pragma once

#include <new>
#include <type_traits>
#include <utility>

// True when the first `length` bytes of a and b are equal (compared from the front, stopping at the
// first difference); true for a length of 0 or less.
bool VELKMEMCMP(const void* a, const void* b, int length);

// Array assignment. Reports a length mismatch through sizeNotMatching(targetLength, sourceLength, 1),
// then copies the source into the target from the front: all of it when the lengths agree, never more
// than targetLength bytes. Overlapping storage is copied as if the source had been read first.
// Returns sourceLength.
int VELKMEMARRAYCPY(void* target, int targetLength, const void* source, int sourceLength);

// Writes value into count consecutive 8-byte slots from target on; nothing for a count of 0 or less.
void VELKMEMSETINT64(void* target, long long value, int count);

// Reports through sizeNotMatching(first, second, dimension) when the two lengths differ.
void COMPAREDIMSIZE(int first, int second, int dimension);

// Second phase of the two-phase member construction: rebuilds a default-constructed member in place
// with its full constructor. If that constructor fails, the slot holds no object any more; it is given
// a fresh default state before the exception travels on, so that the owner's unwinding destroys every
// member exactly once (the engine's default states allocate nothing and are always destructible).
template <class T, class... Args>
void velkRebuildInPlace(T& member, Args&&... args) {
  static_assert(std::is_nothrow_default_constructible_v<T>, "the default state must be safe to restore");
  try {
    new (static_cast<void*>(&member)) T(std::forward<Args>(args)...);
  } catch (...) {
    new (static_cast<void*>(&member)) T();
    throw;
  }
}
