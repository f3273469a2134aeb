// Bounds records, engine memory, short-lived scalar copies and number images.
//
// Cost: MKConstr / MKConstrArr look their tuple up in a hash table (one permanent record per distinct
// tuple). getTransientMemory is a bump allocation inside reused chunks; after the first cycles of a run
// it allocates nothing. The tables and chunks are never released: they must outlive every static
// object of the model.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "velk/velk.h"

// ---------------------------------------------------------------------------------------------------
// VelkConstraints

void VelkConstraints::setConstraints(int l, int r, int dir) {
  left = l;
  right = r;
  direction = dir;
  long long count = dir == -1 ? (long long)l - r + 1 : (long long)r - l + 1;
  if (count < 0) count = 0;
  elementCount = count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

// ---------------------------------------------------------------------------------------------------
// Interned bounds records

namespace {

struct TupleHash {
  size_t operator()(const std::vector<int>& key) const noexcept {
    uint64_t h = 1469598103934665603ULL;  // FNV-1a over the integers
    for (int v : key) {
      h ^= static_cast<uint32_t>(v);
      h *= 1099511628211ULL;
    }
    return static_cast<size_t>(h);
  }
};

class ConstraintTable {
 public:
  // ndims consecutive records for the (left, right, dir) triples in key.
  VelkConstraints* find(const std::vector<int>& key) {
    auto it = table_.find(key);
    if (it != table_.end()) return it->second;
    size_t ndims = key.size() / 3;
    VelkConstraints* block = VelkMemPool::getVelkConstraints(static_cast<int>(ndims));
    for (size_t d = 0; d < ndims; ++d) block[d].setConstraints(key[3 * d], key[3 * d + 1], key[3 * d + 2]);
    table_.emplace(key, block);
    return block;
  }

 private:
  std::unordered_map<std::vector<int>, VelkConstraints*, TupleHash> table_;
};

// Never destroyed: model objects destroyed at exit may still hold the records.
ConstraintTable& constraintTable() {
  static ConstraintTable* table = new ConstraintTable;
  return *table;
}

}  // namespace

VelkConstraints* MKConstr(int left, int right, int dir) {
  static std::vector<int> key(3);  // reused: no allocation per look-up
  key[0] = left;
  key[1] = right;
  key[2] = dir;
  return constraintTable().find(key);
}

VelkConstraints* MKConstrArr(int ndims, ...) {
  if (ndims < 1) ndims = 1;
  std::vector<int> key(static_cast<size_t>(ndims) * 3);
  va_list args;
  va_start(args, ndims);
  for (int& v : key) v = va_arg(args, int);
  va_end(args);
  return constraintTable().find(key);
}

// ---------------------------------------------------------------------------------------------------
// VelkMemPool

namespace {

constexpr size_t kAlign = 16;
constexpr size_t kChunkSize = 64 * 1024;
// Blocks larger than this get a chunk of their own, so that they do not waste the shared chunks.
constexpr size_t kLargeBlock = kChunkSize / 4;

struct Chunk {
  char* data;
  size_t size;
  bool inUse;  // large chunks only
};

char* allocateChunk(size_t size) { return static_cast<char*>(::operator new(size, std::align_val_t{kAlign})); }
void releaseChunk(char* p) { ::operator delete(p, std::align_val_t{kAlign}); }

class TransientPool {
 public:
  char* get(size_t size) {
    size = size == 0 ? kAlign : (size + kAlign - 1) & ~(kAlign - 1);
    inUse_ += size;
    return size > kLargeBlock ? getLarge(size) : getSmall(size);
  }

  void reclaim() {
    if (inUse_ == 0) return;  // the common case: nothing was handed out since the last safe point
    current_ = 0;
    offset_ = 0;
    for (Chunk& c : large_) c.inUse = false;
    inUse_ = 0;
  }

  size_t inUse() const { return inUse_; }
  size_t reserved() const { return reserved_; }

 private:
  char* getSmall(size_t size) {
    while (current_ < small_.size()) {
      if (offset_ + size <= kChunkSize) {
        char* p = small_[current_].data + offset_;
        offset_ += size;
        return p;
      }
      ++current_;
      offset_ = 0;
    }
    small_.push_back(Chunk{allocateChunk(kChunkSize), kChunkSize, true});
    reserved_ += kChunkSize;
    current_ = small_.size() - 1;
    offset_ = size;
    return small_.back().data;
  }

  // Best fit among the free large chunks; a free chunk too small for the request is replaced, so the
  // number of large chunks stays the largest number of large blocks ever in use at once.
  char* getLarge(size_t size) {
    Chunk* best = nullptr;
    Chunk* small = nullptr;
    for (Chunk& c : large_) {
      if (c.inUse) continue;
      if (c.size >= size) {
        if (!best || c.size < best->size) best = &c;
      } else if (!small) {
        small = &c;
      }
    }
    if (best) {
      best->inUse = true;
      return best->data;
    }
    char* data = allocateChunk(size);
    if (small) {
      reserved_ -= small->size;
      releaseChunk(small->data);
      *small = Chunk{data, size, true};
    } else {
      try {
        large_.push_back(Chunk{data, size, true});
      } catch (...) {
        releaseChunk(data);
        throw;
      }
    }
    reserved_ += size;
    return data;
  }

  std::vector<Chunk> small_;
  std::vector<Chunk> large_;
  size_t current_ = 0;
  size_t offset_ = 0;
  size_t inUse_ = 0;
  size_t reserved_ = 0;
};

TransientPool& transientPool() {
  static TransientPool* pool = new TransientPool;
  return *pool;
}

// Permanent bounds records, handed out from blocks that are never released.
class ConstraintArena {
 public:
  VelkConstraints* get(size_t count) {
    if (count > kBlock) {
      blocks_.push_back(std::make_unique<VelkConstraints[]>(count));
      return blocks_.back().get();
    }
    if (!last_ || used_ + count > kBlock) {
      blocks_.push_back(std::make_unique<VelkConstraints[]>(kBlock));
      last_ = blocks_.back().get();
      used_ = 0;
    }
    VelkConstraints* p = last_ + used_;
    used_ += count;
    return p;
  }

 private:
  static constexpr size_t kBlock = 256;
  std::vector<std::unique_ptr<VelkConstraints[]>> blocks_;
  VelkConstraints* last_ = nullptr;  // the block being filled
  size_t used_ = 0;
};

ConstraintArena& constraintArena() {
  static ConstraintArena* arena = new ConstraintArena;
  return *arena;
}

}  // namespace

char* VelkMemPool::getTransientMemory(long long size) {
  if (size < 0) size = 0;
  transientTaken_ = true;
  return transientPool().get(static_cast<size_t>(size));
}

VelkConstraints* VelkMemPool::getVelkConstraints(int count) {
  return constraintArena().get(count < 1 ? 1 : static_cast<size_t>(count));
}

void VelkMemPool::reclaimTransientBlocks() {
  transientPool().reclaim();
  transientTaken_ = false;
}
size_t VelkMemPool::transientBytesInUse() { return transientPool().inUse(); }
size_t VelkMemPool::transientBytesReserved() { return transientPool().reserved(); }

// ---------------------------------------------------------------------------------------------------
// VelkSA

namespace {

// One ring for all converters: a copy stays valid for the next seven conversions of any kind.
struct alignas(16) ScalarSlot {
  char bytes[16];
};

char* nextSlot() {
  static ScalarSlot ring[8];  // trivially destructible: usable during exit too
  static unsigned next = 0;
  char* slot = ring[next].bytes;
  next = (next + 1) % 8;
  return slot;
}

template <class T>
const char* toSlot(T v) {
  static_assert(sizeof(T) <= sizeof(ScalarSlot::bytes));
  char* slot = nextSlot();
  std::memcpy(slot, &v, sizeof v);
  return slot;
}

}  // namespace

const char* VelkSA::charToMem(char v) { return toSlot(v); }
const char* VelkSA::intToMem(int v) { return toSlot(v); }
const char* VelkSA::int64ToMem(long long v) { return toSlot(v); }
const char* VelkSA::doubleToMem(double v) { return toSlot(v); }

// ---------------------------------------------------------------------------------------------------
// VelkString

VelkString VelkString::itoa(int v) { return lltoa(v); }

VelkString VelkString::lltoa(long long v) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return VelkString(buf, static_cast<size_t>(res.ptr - buf));
}

VelkString VelkString::dtoa(double v) {
  if (std::isnan(v)) return VelkString("nan");
  if (std::isinf(v)) return VelkString(v < 0 ? "-inf" : "inf");
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return VelkString(buf, static_cast<size_t>(res.ptr - buf));
}

// ---------------------------------------------------------------------------------------------------

void sizeNotMatching(int targetLength, int sourceLength, int dimension) {
  std::string text = "Array lengths do not match: target has " + std::to_string(targetLength) +
                     " elements, source has " + std::to_string(sourceLength) + " (dimension " +
                     std::to_string(dimension) + ")";
  if (globalKernel)
    globalKernel->report(text.c_str(), static_cast<int>(text.size()), 2);
  else
    VelkMessages::emit(VelkSeverity::Error, false, text.data(), text.size());
}
