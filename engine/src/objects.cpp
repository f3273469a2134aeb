// Constants, variables, generics and allocated objects (Velk__s4): value bytes plus array bounds.
//
// An object owns its value storage and nothing else. Its destructor touches neither the kernel nor any
// type object, because function-static objects of the model are destroyed after main returns.
#include <climits>
#include <cstring>
#include <string>

#include "velk/velk.h"

namespace {

// bounds_ holds this many dimensions; larger dimension counts are cut to 4, and smaller ones below
// 1 are raised to 1.
constexpr int kMaxDims = 4;
// A null array (zero bytes) still gets 8 bytes, so value_ is never null after build.
constexpr long long kMinStorage = 8;  // storage is never null, even for a null array

// Yields null both for a null type and for a type of any other kind, so callers need one check.
const VelkBaseArrayType* asArray(const VelkType* type) {
  return type && type->kind() == VelkTypeKind::Array ? static_cast<const VelkBaseArrayType*>(type) : nullptr;
}

}  // namespace

Velk__s4::Velk__s4(const char* name, const VelkType* type, const char* init, bool local) {
  build(name, type, nullptr, 0, init, local);
}

// The dimension count comes from the array type when there is one, else 1, so a non-array type
// keeps just the first bound.
Velk__s4::Velk__s4(const char* name, const VelkType* type, const VelkConstraints* bounds, const char* init,
                   bool local) {
  const VelkBaseArrayType* array = asArray(type);
  build(name, type, bounds, array ? array->dimensions() : 1, init, local);
}

Velk__s4::Velk__s4(const char* name, const char* value, const VelkType* type, bool local) {
  build(name, type, nullptr, 0, value, local);
}

Velk__s4::Velk__s4(const char* name, const char* value, const VelkConstraints* bounds, const VelkType* type,
                   bool local) {
  const VelkBaseArrayType* array = asArray(type);
  build(name, type, bounds, array ? array->dimensions() : 1, value, local);
}

Velk__s4::~Velk__s4() { delete[] value_; }

// All four bounds are first reset to 0 to -1, so dimensions past ndims_ never hold stale bounds. A
// constrained array takes its bounds from the type; an unconstrained one takes them from the
// caller and sizes itself as element size times every length (1-byte elements, 0 to 7: 8 bytes).
void Velk__s4::build(const char* name, const VelkType* type, const VelkConstraints* bounds, int ndims,
                     const char* init, bool local) {
  name_ = name ? name : "";
  type_ = type;
  local_ = local;
  for (VelkConstraints& b : bounds_) b.setConstraints(0, -1, Velk::To);
  ndims_ = 0;

  long long bytes = type ? type->byteSize() : 0;
  if (const VelkBaseArrayType* array = asArray(type)) {
    if (array->isConstrained()) {
      ndims_ = array->dimensions() < kMaxDims ? array->dimensions() : kMaxDims;
      for (int d = 0; d < ndims_; ++d) bounds_[d] = *array->constraints(d + 1);
    } else {
      ndims_ = ndims < 1 ? 1 : (ndims > kMaxDims ? kMaxDims : ndims);
      if (bounds)
        for (int d = 0; d < ndims_; ++d) bounds_[d] = bounds[d];
      bytes = array->elementSize();
      // With no bounds given, the reset 0 to -1 bounds are used for the size.
      for (int d = 0; d < ndims_; ++d) bytes *= bounds_[d].length();
    }
  } else if (bounds) {
    // A non-array type given with bounds (an object made before its type is known): keep the bounds.
    ndims_ = 1;
    bounds_[0] = *bounds;
  }
  // The check comes before any allocation, so a throw from a constructor leaves no storage behind.
  if (bytes > INT_MAX) throw VelkError(VelkString(("Object " + name_ + " is too large").c_str()));
  byteLength_ = static_cast<int>(bytes);

  ensureStorage(byteLength_);
  // init must hold at least byteLength_ bytes.
  if (init)
    std::memcpy(value_, init, static_cast<size_t>(byteLength_));
  else
    setDefaultValue();
}

// Storage only grows. New bytes are zero-filled and the old capacity is copied over: growing from
// 8 to 20 keeps the first 8 bytes and adds 12 zeros.
void Velk__s4::ensureStorage(long long bytes) {
  if (bytes < kMinStorage) bytes = kMinStorage;
  if (value_ && bytes <= capacity_) return;
  char* grown = new char[static_cast<size_t>(bytes)]();
  if (value_) {
    std::memcpy(grown, value_, static_cast<size_t>(capacity_));
    delete[] value_;
  }
  value_ = grown;
  capacity_ = bytes;
}

// Dimensions count from 1. Any slot from 1 to 4 is returned, even past ndims_ (then an empty
// bound); other values give null.
const VelkConstraints* Velk__s4::constraints(int dim) const {
  return dim >= 1 && dim <= kMaxDims ? &bounds_[dim - 1] : nullptr;
}

VelkConstraints* Velk__s4::constraints(int dim) { return dim >= 1 && dim <= kMaxDims ? &bounds_[dim - 1] : nullptr; }

// memmove, so the source may overlap the object's own storage; a null source or an empty value
// changes nothing.
void Velk__s4::resetValue(const char* bytes) {
  if (bytes && value_ && byteLength_ > 0) std::memmove(value_, bytes, static_cast<size_t>(byteLength_));
}

// An array is filled with its element type's default over all of byteLength_; any other type uses
// its own default.
void Velk__s4::setDefaultValue(const char* unused) {
  (void)unused;
  if (type_ && value_) {
    const VelkBaseArrayType* array = asArray(type_);
    if (array && array->elementType())
      array->elementType()->fillDefault(value_, byteLength_);
    else
      type_->fillDefault(value_, byteLength_);
  }
}

void Velk__s4::reset(const char* bytes) {
  if (bytes) resetValue(bytes);
}

void Velk__s4::resetConstr(int left, int right, int dir) {
  VelkConstraints b(left, right, dir);
  resetConstr(1, &b);
}

// The new size is the element size (or a non-array type's byte size) times the new lengths. The
// value bytes are neither cleared nor defaulted; a shrink keeps the storage, and a grow keeps the
// old bytes and zero-fills the rest.
void Velk__s4::resetConstr(int ndims, const VelkConstraints* dims) {
  if (!dims) return;
  int n = ndims < 1 ? 1 : (ndims > kMaxDims ? kMaxDims : ndims);
  const VelkBaseArrayType* array = asArray(type_);
  long long bytes = array ? array->elementSize() : (type_ ? type_->byteSize() : 0);
  for (int d = 0; d < n; ++d) bytes *= dims[d].length();
  if (bytes > INT_MAX) throw VelkError(VelkString(("Object " + name_ + " is too large").c_str()));
  ensureStorage(bytes);  // before the bounds change, so that a failure leaves the object as it was
  VelkConstraints copy[kMaxDims];
  for (int d = 0; d < n; ++d) copy[d] = dims[d];  // dims may point into bounds_
  for (int d = 0; d < kMaxDims; ++d) {
    if (d < n)
      bounds_[d] = copy[d];
    else
      bounds_[d].setConstraints(0, -1, Velk::To);
  }
  ndims_ = n;
  byteLength_ = static_cast<int>(bytes);
}

VelkGenValCtor::~VelkGenValCtor() = default;
