// Type declarations of the engine: scalar, array, record, access and file types, their default values,
// images, concatenation and comparison, and the predefined types of STANDARD and std_logic_1164.
//
// The standard type objects are built once, before any dynamic initialiser of the model runs
// (init_priority), and are never destroyed, so static objects of the model may use them in their
// constructors and destructors alike.
#include <cctype>
#include <cfloat>
#include <climits>
#include <cstdarg>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine_text.h"
#include "velk/velk.h"

namespace {

using velk::detail::isBlank;
using velk::detail::reportAt;

// Case-insensitive equality used for identifier literals and unit names; sizes are checked first,
// and each char goes through unsigned char because std::tolower is undefined for negative values
// other than EOF.
bool equalNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Exactly three characters with a quote at each end; the middle may be anything, a blank or a
// quote included, so "'''" qualifies while "'ab'" does not.
bool isCharacterLiteral(const std::string& lit) { return lit.size() == 3 && lit[0] == '\'' && lit[2] == '\''; }

// Literals separated by blanks; a character literal is a quote, any one character and a quote, so
// "' '" and "'''" are read as one literal each.
std::vector<std::string> parseLiterals(const char* text) {
  std::vector<std::string> out;
  // A null text is read as empty and gives an empty list.
  const char* p = text ? text : "";
  while (*p) {
    if (isBlank(*p)) {
      ++p;
    } else if (p[0] == '\'' && p[1] != '\0' && p[2] == '\'') {
      // For "'0' '1'" this branch runs twice and yields "'0'" and "'1'"; a quote not followed by
      // one character and a quote falls to the identifier branch instead.
      out.emplace_back(p, 3);
      p += 3;
    } else {
      // Identifiers run up to the next blank, so "false true" gives two literals and "a'b" stays
      // one.
      const char* start = p;
      while (*p && !isBlank(*p)) ++p;
      out.emplace_back(start, static_cast<size_t>(p - start));
    }
  }
  return out;
}

// The 256 literals of CHARACTER: the control positions by their names, every other one quoted.
std::vector<std::string> characterLiterals() {
  // Indexed by position 0 to 31; the loop below names 127 "del" and 128 to 159 "c128" to "c159",
  // and quotes the rest, e.g. position 65 gives "'A'".
  static const char* const low[32] = {"nul", "soh", "stx", "etx", "eot", "enq", "ack", "bel",
                                      "bs",  "ht",  "lf",  "vt",  "ff",  "cr",  "so",  "si",
                                      "dle", "dc1", "dc2", "dc3", "dc4", "nak", "syn", "etb",
                                      "can", "em",  "sub", "esc", "fsp", "gsp", "rsp", "usp"};
  std::vector<std::string> out;
  out.reserve(256);
  for (int c = 0; c < 256; ++c) {
    if (c < 32)
      out.emplace_back(low[c]);
    else if (c == 127)
      out.emplace_back("del");
    else if (c >= 128 && c < 160)
      out.push_back("c" + std::to_string(c));
    else
      out.push_back(std::string{'\'', static_cast<char>(c), '\''});
  }
  return out;
}

template <class T>
T readValue(const char* bytes) {
  T v{};
  if (bytes) std::memcpy(&v, bytes, sizeof v);
  return v;
}

template <class T>
std::vector<char> valueBytes(T v) {
  std::vector<char> out(sizeof v);
  std::memcpy(out.data(), &v, sizeof v);
  return out;
}

// Saturates instead of wrapping, e.g. 3000000000 becomes INT_MAX.
int clampToInt(long long v) { return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v)); }

// The character an element of a character type stands for (a control position of CHARACTER: its byte).
char elementChar(const VelkEnumType* type, unsigned char position) {
  // Named positions such as CHARACTER's "nul" are not character literals, so the position byte
  // itself is emitted (position 10 gives byte 10); an out-of-range position gets literal()'s empty
  // string and likewise falls back to the byte.
  const std::string& lit = type->literal(position);
  return isCharacterLiteral(lit) ? lit[1] : static_cast<char>(position);
}

const VelkEnumType* characterElement(const VelkType* element) {
  // Null unless the element is an enumeration flagged as a character type; callers then print
  // elements one by one through toString.
  auto* e = dynamic_cast<const VelkEnumType*>(element);
  return e && e->isCharacterType() ? e : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// VelkDeclaration, VelkType

VelkDeclaration::~VelkDeclaration() = default;

// Class-level allocation simply forwards to the global operators.
void* VelkDeclaration::operator new(size_t size) { return ::operator new(size); }
void VelkDeclaration::operator delete(void* p) noexcept { ::operator delete(p); }

// The default pattern starts as byteSize zero bytes; a size of zero or less gives an empty
// pattern, which fillDefault turns into plain zero fill.
VelkType::VelkType(const char* name, VelkTypeKind kind, int byteSize, int alignment)
    : VelkDeclaration(name),
      kind_(static_cast<int>(kind)),
      byteSize_(byteSize),
      alignment_(alignment),
      defaultValue_(static_cast<size_t>(byteSize > 0 ? byteSize : 0), '\0') {}

VelkType::~VelkType() = default;

// Enumeration, integer, floating and physical kinds count as scalar; arrays, records, access and
// file types do not.
bool VelkType::isScalar() const {
  switch (kind()) {
    case VelkTypeKind::Enum:
    case VelkTypeKind::Integer:
    case VelkTypeKind::Float:
    case VelkTypeKind::Physical:
      return true;
    default:
      return false;
  }
}

void VelkType::fillDefault(char* dst, long long byteCount) const {
  if (!dst || byteCount <= 0) return;
  size_t count = static_cast<size_t>(byteCount);
  size_t pattern = defaultValue_.size();
  if (pattern == 0) {
    std::memset(dst, 0, count);
    return;
  }
  // Pattern 4 bytes, count 20: 4 bytes are copied here, then the loop copies 4, 8 and finally 4,
  // ending at 20; a pattern longer than count is cut to count.
  size_t done = pattern < count ? pattern : count;
  std::memcpy(dst, defaultValue_.data(), done);
  while (done < count) {  // doubling copy of the pattern already written
    size_t n = done < count - done ? done : count - done;
    std::memcpy(dst + done, dst, n);
    done += n;
  }
}

// Composite values: arrays of a constrained type through imageOf, records field by field.
VelkString VelkType::toString(const char* bytes) const {
  if (auto* array = dynamic_cast<const VelkBaseArrayType*>(this)) {
    // An unconstrained array has no bounds to size its image, so it prints as empty.
    if (!array->isConstrained()) return VelkString();
    return array->imageOf(bytes, array->constraints(1));
  }
  if (auto* record = dynamic_cast<const VelkRecordType*>(this)) {
    std::string text = "(";
    for (int i = 0; i < record->fieldCount(); ++i) {
      const VelkRecordType::Field& f = record->field(i);
      if (i) text += ", ";
      // A record with integer fields 3 and 5 gives "(3, 5)"; a field without type, or null bytes,
      // leaves its slot empty between the commas.
      if (f.type && bytes) text += f.type->toString(bytes + f.offset).str();
    }
    return VelkString(text + ")");
  }
  // Kinds with their own override never get here; any other kind has no image.
  return VelkString();
}

// The result takes the sign of b, as the adjustment below shows: -7 mod 3 gives r = -1 and then 2,
// and 7 mod -3 gives 1 and then -2. A zero divisor is reported and yields 0.
int VelkType::Mod(int a, int b) {
  if (b == 0) {
    reportAt(2, "Division by zero in mod (" + std::to_string(a) + " mod 0)");
    return 0;
  }
  long long r = (long long)a % b;  // 64 bits: INT_MIN mod -1 does not trap
  if (r != 0 && ((r < 0) != (b < 0))) r += b;
  return static_cast<int>(r);
}

// On any failure out is left at 0 and false is returned after a report.
bool VelkType::powChecked(int base, int exponent, int& out) {
  out = 0;
  if (exponent < 0) {
    reportAt(2, "Negative exponent in " + std::to_string(base) + " ** " + std::to_string(exponent) +
                    " (INTEGER ** needs an exponent >= 0)");
    return false;
  }
  // Bases 0, 1 and -1 never leave INTEGER; any other base does so within 32 steps.
  if (exponent == 0 || base == 1) {
    out = 1;
    return true;
  }
  // 0 ** n is 0 for n > 0; 0 ** 0 already returned 1 above.
  if (base == 0) return true;
  if (base == -1) {
    out = (exponent % 2) ? -1 : 1;
    return true;
  }
  // Checked after each multiplication: 2 ** 30 passes, 2 ** 31 reaches 2147483648 on the last step
  // and fails, while (-2) ** 31 ends at exactly INT_MIN and is kept.
  long long r = 1;
  for (int i = 0; i < exponent; ++i) {
    r *= base;
    if (r > INT_MAX || r < INT_MIN) {
      reportAt(2, "Result of " + std::to_string(base) + " ** " + std::to_string(exponent) +
                      " is outside the range of INTEGER");
      return false;
    }
  }
  out = static_cast<int>(r);
  return true;
}

// The unchecked form: a failed power is reported by powChecked and yields 0 here.
int VelkType::Pow(int base, int exponent) {
  int r;
  powChecked(base, exponent, r);
  return r;
}

// ---------------------------------------------------------------------------------------------------
// Discrete and enumeration types

VelkDiscreteType::VelkDiscreteType(const char* name, VelkTypeKind kind, int byteSize, int alignment,
                                   long long left, long long right, int dir)
    : VelkType(name, kind, byteSize, alignment), left_(left), right_(right), dir_(dir) {}

// Positions run from 0 to the literal count minus 1, ascending, one byte each; the zero byte from
// VelkType is position 0, the left bound. An empty list gives right -1 and no character flag. "'0'
// '1'" makes a character type, "false true" does not.
VelkEnumType::VelkEnumType(const char* name, const char* name2, const char* literals)
    : VelkDiscreteType(name, VelkTypeKind::Enum, 1, 1, 0, 0, 1) {
  (void)name2;
  literals_ = parseLiterals(literals);
  right_ = static_cast<long long>(literals_.size()) - 1;
  bool allChars = !literals_.empty();
  for (const std::string& lit : literals_) allChars = allChars && isCharacterLiteral(lit);
  enumField1_ = allChars ? 1 : 0;  // a character type
}

VelkEnumType::VelkEnumType(const char* name, const char* name2, int left, int right, int dir,
                           const VelkEnumType* base)
    : VelkDiscreteType(name, VelkTypeKind::Enum, 1, 1, left, right, dir) {
  (void)name2;
  if (base) {
    // base_ always names the root type, so a subtype of a subtype points at the first type, not at
    // its direct parent.
    base_ = base->base_ ? base->base_ : base;
    enumField1_ = base->enumField1_;
  }
  // The default of a subtype is its left position, e.g. left 2 gives default byte 2.
  defaultValue_[0] = static_cast<char>(left);
}

VelkEnumType::~VelkEnumType() = default;

const std::string& VelkEnumType::literal(int position) const {
  // A static empty string is returned for out-of-range positions so the reference stays valid.
  static const std::string none;
  const std::vector<std::string>& list = literals();
  return position >= 0 && static_cast<size_t>(position) < list.size() ? list[static_cast<size_t>(position)] : none;
}

int VelkEnumType::findLiteral(const std::string& text) const {
  const std::vector<std::string>& list = literals();
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string& lit = list[i];
    // Character literals must match exactly ("'a'" differs from "'A'"); identifiers match in any
    // case. The first match wins, -1 means none.
    if (isCharacterLiteral(lit) ? lit == text : equalNoCase(lit, text)) return static_cast<int>(i);
  }
  return -1;
}

bool VelkEnumType::isCharacterType() const { return enumField1_ != 0; }

void VelkEnumType::setResolution(const VelkArrayType* argType, VelkResolutionFn fn, Velk__s6* object) {
  // All three are kept together; resolve uses them only when both the function and the object are
  // set.
  resolutionArg_ = argType;
  resolutionFn_ = fn;
  resolutionObject_ = object;
}

int VelkEnumType::resolve(const char* drivers, int count) const {
  if (!resolutionFn_ || !resolutionObject_) {
    // Without a resolution function the first driver's byte wins; with no drivers or a null
    // pointer the result is the left bound.
    return count > 0 && drivers ? static_cast<unsigned char>(drivers[0]) : static_cast<int>(left_);
  }
  // Bounds 0 to count - 1 ascending on the stack, so the function may use them only during the
  // call; count 0 gives the null range 0 to -1.
  VelkConstraints bounds(0, count - 1, Velk::To);
  return (resolutionObject_->*resolutionFn_)(drivers, &bounds);
}

VelkString VelkEnumType::toString(const char* bytes) const {
  // The stored byte is the position; null bytes print as position 0.
  return VelkString(literal(bytes ? static_cast<unsigned char>(bytes[0]) : 0).c_str());
}

// ---------------------------------------------------------------------------------------------------
// Integer, floating and physical types

VelkIntegerType::VelkIntegerType(const char* name, const char* name2, int left, int right, int dir,
                                 const VelkIntegerType* base)
    : VelkDiscreteType(name, VelkTypeKind::Integer, 4, 4, left, right, dir) {
  (void)name2;
  (void)base;
  // The default is the left bound: INTEGER defaults to INT_MIN, NATURAL to 0, POSITIVE to 1.
  defaultValue_ = valueBytes(left);
}

// Null bytes read as 0 and print "0".
VelkString VelkIntegerType::toString(const char* bytes) const { return VelkString::itoa(readValue<int>(bytes)); }

VelkFloatType::VelkFloatType(const char* name, const char* name2, double left, double right, int dir)
    : VelkType(name, VelkTypeKind::Float, 8, 8) {
  (void)name2;
  (void)right;
  (void)dir;
  // The default is left, so REAL defaults to -DBL_MAX.
  defaultValue_ = valueBytes(left);
}

VelkString VelkFloatType::toString(const char* bytes) const { return VelkString::dtoa(readValue<double>(bytes)); }

// physField1_ and physField2_ hold the range (left, right), physField5_ its direction.
VelkPhysicalType::VelkPhysicalType(const char* name, std::vector<Unit> units)
    : VelkType(name, VelkTypeKind::Physical, 8, 8), units_(std::move(units)) {
  // The range runs from VelkTime::Left to VelkTime::High ascending, and the default is the left
  // end.
  physField1_ = VelkTime::Left;
  physField2_ = VelkTime::High;
  physField5_ = 1;
  defaultValue_ = valueBytes(physField1_);
}

VelkPhysicalType::VelkPhysicalType(const char* name, const char* name2, const VelkPhysicalType* base)
    : VelkType(name, VelkTypeKind::Physical, 8, 8) {
  (void)name2;
  if (base) {
    // Like enumeration subtypes, base_ always names the root; range, direction and default are
    // taken from the base.
    base_ = base->base_ ? base->base_ : base;
    physField1_ = base->physField1_;
    physField2_ = base->physField2_;
    physField5_ = base->physField5_;
    defaultValue_ = base->defaultValue_;
  }
}

VelkPhysicalType::~VelkPhysicalType() = default;

const char* VelkPhysicalType::getEquivalentUnitLiteralName(long long v) const {
  // Only an exact value match counts, the first in unit order; nullptr when no unit equals v.
  for (const Unit& u : units())
    if (u.value == v) return u.name.c_str();
  return nullptr;
}

long long VelkPhysicalType::unitValue(const std::string& name) const {
  // Unit names match in any case; -1 marks an unknown name, a value no unit has here.
  for (const Unit& u : units())
    if (equalNoCase(u.name, name)) return u.value;
  return -1;
}

VelkString VelkPhysicalType::toString(const char* bytes) const {
  long long v = readValue<long long>(bytes);
  const std::vector<Unit>& list = units();
  if (list.empty()) return VelkString::lltoa(v);
  const Unit* unit = &list.front();
  // Zero uses the first unit. Otherwise the last unit in list order that divides v is chosen: with
  // TIME's units, 3000000 fs is not a multiple of hr to us but is of ns, giving "3 ns"; 1500 fs
  // gives "1500 fs".
  if (v != 0) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (it->value > 0 && v % it->value == 0) {
        unit = &*it;
        break;
      }
    }
  }
  std::string text = VelkString::lltoa(unit->value > 0 ? v / unit->value : v).str();
  return VelkString(text + " " + unit->name);
}

// ---------------------------------------------------------------------------------------------------
// Array types

VelkBaseArrayType::~VelkBaseArrayType() = default;

void VelkBaseArrayType::initUnconstrained(const char* name, const VelkType* element,
                                          std::vector<const VelkDiscreteType*> indexes) {
  // The size stays 0 because the length is unknown; the default pattern is one element's default,
  // so fillDefault repeats it once per element of a value.
  name_ = name ? name : "";
  kind_ = static_cast<int>(VelkTypeKind::Array);
  element_ = element;
  indexTypes_ = std::move(indexes);
  byteSize_ = 0;
  alignment_ = element && element->alignment() > 0 ? element->alignment() : 1;
  if (element)
    defaultValue_.assign(element->defaultBytes(), element->defaultBytes() + element->defaultSize());
  else
    defaultValue_.clear();
}

// Element and index types come from base; index types are padded with nullptr when there are more
// bounds than index types.
void VelkBaseArrayType::initConstrained(const char* name, const VelkBaseArrayType* base,
                                        std::vector<VelkConstraints> bounds) {
  name_ = name ? name : "";
  kind_ = static_cast<int>(VelkTypeKind::Array);
  if (base) {
    base_ = base->baseArray();
    element_ = base->element_;
    indexTypes_ = base->indexTypes_;
  }
  bounds_ = std::move(bounds);
  if (indexTypes_.size() < bounds_.size()) indexTypes_.resize(bounds_.size(), nullptr);
  alignment_ = element_ && element_->alignment() > 0 ? element_->alignment() : 1;
  long long bytes = elementSize();
  for (const VelkConstraints& b : bounds_) {
    // Checked after each dimension: bytes is at most INT_MAX before the multiplication and a
    // length fits in int, so the product cannot overflow long long. BIT_VECTOR(0 to 7) with 1-byte
    // elements gives 8 bytes.
    bytes *= b.length();
    if (bytes > INT_MAX) throw VelkError(VelkString(("Array type " + name_ + " is too large").c_str()));
  }
  byteSize_ = static_cast<int>(bytes);
  defaultValue_.assign(static_cast<size_t>(byteSize_), '\0');
  // Each element gets its own default, e.g. a constrained STRING of length 3 repeats CHARACTER's
  // default three times.
  if (element_) element_->fillDefault(defaultValue_.data(), byteSize_);
}

const VelkDiscreteType* VelkBaseArrayType::indexType(int dim) const {
  // Dimensions are numbered from 1; any other number gives nullptr.
  return dim >= 1 && static_cast<size_t>(dim) <= indexTypes_.size() ? indexTypes_[static_cast<size_t>(dim - 1)]
                                                                     : nullptr;
}

const VelkConstraints* VelkBaseArrayType::constraints(int dim) const {
  // Points into bounds_, so the pointer lives as long as the type.
  return dim >= 1 && static_cast<size_t>(dim) <= bounds_.size() ? &bounds_[static_cast<size_t>(dim - 1)] : nullptr;
}

namespace {

// Rows of dimension dim (0-based) of an n-dimensional value, nested "((a, b), (c, d))".
void appendImage(std::string& text, const VelkType* element, const char* bytes, const VelkConstraints* bounds,
                 int dim, int ndims) {
  // Stride of one step along dim: element size times the lengths of the inner dimensions. For 2 x
  // 3 four-byte integers, dim 0 steps by 12 bytes and dim 1 by 4.
  long long rowBytes = element ? element->byteSize() : 0;
  for (int d = dim + 1; d < ndims; ++d) rowBytes *= bounds[d].length();
  int n = bounds[dim].length();
  const VelkEnumType* chars = characterElement(element);
  if (dim == ndims - 1 && chars) {
    // The innermost dimension of a character element prints as bare text, so a 2 x 2 array of
    // characters becomes "(ab, cd)".
    for (int i = 0; i < n; ++i) text += elementChar(chars, static_cast<unsigned char>(bytes[i]));
    return;
  }
  text += '(';
  for (int i = 0; i < n; ++i) {
    if (i) text += ", ";
    const char* at = bytes + i * rowBytes;
    if (dim == ndims - 1)
      text += element ? element->toString(at).str() : std::string();
    else
      appendImage(text, element, at, bounds, dim + 1, ndims);
  }
  text += ')';
}

}  // namespace

VelkString VelkBaseArrayType::imageOf(const char* bytes, const VelkConstraints* bounds) const {
  // When bounds are given they must cover every dimension in order; null bytes or no bounds give
  // an empty image, and a dimension count of 0 is treated as 1.
  if (!bounds) bounds = constraints(1);
  if (!bounds || !bytes) return VelkString();
  std::string text;
  appendImage(text, element_, bytes, bounds, 0, dimensions() > 0 ? dimensions() : 1);
  return VelkString(std::move(text));
}

// Pieces come as variadic groups led by an int tag: 97 takes a data pointer and its bounds, 99 an
// int value, 98 a pointer to one element, and 101 ends the list. The list is walked twice, so it
// is copied before the first walk. The result lives in transient memory until the pool is
// reclaimed.
char* VelkBaseArrayType::conCat(char* buf, VelkConstraints* out, const VelkType* resultType, ...) {
  (void)buf;
  auto* array = dynamic_cast<const VelkBaseArrayType*>(resultType);
  // Element size of the result; 1 when the result type is no array or reports no size.
  long long es = array && array->elementSize() > 0 ? array->elementSize() : 1;

  // First pass: the element count and the bounds of the first piece.
  va_list args;
  va_start(args, resultType);
  va_list copy;
  va_copy(copy, args);
  long long count = 0;
  bool fromFirst = false;
  int firstLeft = 0, firstDir = 1;
  for (bool first = true;; first = false) {
    int tag = va_arg(args, int);
    if (tag == 97) {
      (void)va_arg(args, const char*);
      const VelkConstraints* b = va_arg(args, const VelkConstraints*);
      int n = b ? b->length() : 0;
      // Only a first piece that is a non-empty array decides the bounds; a null or empty first
      // array leaves the choice to the index type.
      if (first && n > 0) {
        fromFirst = true;
        firstLeft = b->left;
        firstDir = b->direction == -1 ? -1 : 1;
      }
      count += n;
    } else if (tag == 99) {
      (void)va_arg(args, int);
      ++count;
    } else if (tag == 98) {
      (void)va_arg(args, const char*);
      ++count;
    } else {
      if (tag != 101) reportAt(2, "Concatenation: unknown piece tag " + std::to_string(tag) + " ends the list");
      break;
    }
  }
  va_end(args);

  // The result's bounds.
  long long left = 1;
  int dir = 1;
  // "ab" with bounds 5 to 6 followed by one element gives 5 to 7; 7 downto 6 followed by one
  // element gives 7 downto 5. Without such a piece the index type's left bound and direction are
  // used, else 1 ascending.
  if (fromFirst) {
    left = firstLeft;
    dir = firstDir;
  } else if (const VelkDiscreteType* index = array ? array->indexType(1) : nullptr) {
    left = index->leftBound();
    dir = index->direction() == -1 ? -1 : 1;
  } else if (!array) {
    reportAt(2, "Concatenation: the result type is no array type");
  }
  if (left > INT_MAX || left < INT_MIN) left = clampToInt(left);
  // count 0 from left 1 ascending gives right 0, the null range 1 to 0.
  long long right = left + dir * (count - 1);
  // From left INT_MIN ascending, count 0 would need right INT_MIN - 1; flipping gives INT_MIN
  // downto INT_MIN + 1, still a null range.
  if (count == 0 && (right > INT_MAX || right < INT_MIN)) {  // a null range at the end of INTEGER
    dir = -dir;
    right = left - dir;
  } else if (right > INT_MAX || right < INT_MIN) {
    reportAt(2, "Concatenation: the result of " + std::to_string(count) + " elements starting at " +
                    std::to_string(left) + " does not fit in INTEGER");
    right = clampToInt(right);
  }
  VelkConstraints bounds(static_cast<int>(left), static_cast<int>(right), dir);
  if (out) *out = bounds;

  // Second pass: the bytes (the block never holds fewer elements than the bounds say).
  long long slots = count > bounds.length() ? count : bounds.length();
  char* result = VelkMemPool::getTransientMemory(slots * es);
  if (slots > count) std::memset(result + count * es, 0, static_cast<size_t>((slots - count) * es));
  char* at = result;
  for (;;) {
    int tag = va_arg(copy, int);
    if (tag == 97) {
      const char* bytes = va_arg(copy, const char*);
      const VelkConstraints* b = va_arg(copy, const VelkConstraints*);
      long long n = b ? b->length() : 0;
      if (n > 0 && bytes) std::memcpy(at, bytes, static_cast<size_t>(n * es));
      at += n * es;
    } else if (tag == 99) {
      // With 1-byte elements the value's low byte is stored; wider elements get the int's bytes in
      // a zeroed slot, so an 8-byte slot holds 4 value bytes and 4 zero bytes.
      int value = va_arg(copy, int);
      if (es == 1) {
        *at = static_cast<char>(value);
      } else {
        std::memset(at, 0, static_cast<size_t>(es));
        std::memcpy(at, &value, es < (long long)sizeof value ? static_cast<size_t>(es) : sizeof value);
      }
      at += es;
    } else if (tag == 98) {
      const char* bytes = va_arg(copy, const char*);
      if (bytes) std::memcpy(at, bytes, static_cast<size_t>(es));
      at += es;
    } else {
      break;
    }
  }
  va_end(copy);
  return result;
}

bool VelkBaseArrayType::Equal(const char* a, int m, const char* b, int n) {
  // Lengths that differ make the values unequal; two empty or negative lengths compare equal
  // without touching either pointer.
  if (m != n) return false;
  return m <= 0 || std::memcmp(a, b, static_cast<size_t>(m)) == 0;
}

bool VelkBaseArrayType::lessthan(const char* a, int m, const char* b, int n) const {
  // Lexicographic over unsigned bytes, and a proper prefix is less: "ab" < "abc", while "b" >
  // "abc".
  int common = m < n ? m : n;
  for (int i = 0; i < common; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y;
  }
  // A negative m counts as 0, so an empty a is less than any non-empty b.
  return (m < 0 ? 0 : m) < n;
}

bool VelkBaseArrayType::lessthanEqual(const char* a, int m, const char* b, int n) const {
  // a <= b holds exactly when b < a does not.
  return !lessthan(b, n, a, m);
}

void VelkBaseArrayType::printErrorForIndexCheck(int left, int right, int dir, int index) {
  // Direction -1 prints as "downto", anything else as "to".
  reportAt(2, "Index " + std::to_string(index) + " is out of range (" + std::to_string(left) +
                  (dir == -1 ? " downto " : " to ") + std::to_string(right) + ")");
}

VelkArrayType::VelkArrayType(const char* name, const char* name2, const VelkType* element,
                             const VelkDiscreteType* index) {
  (void)name2;
  // One dimension: the unconstrained form takes the element and the index type, the constrained
  // form below takes one range on a base type.
  initUnconstrained(name, element, {index});
}

VelkArrayType::VelkArrayType(const char* name, const char* name2, const VelkArrayType* base, int left, int right,
                             int dir) {
  (void)name2;
  initConstrained(name, base, {VelkConstraints(left, right, dir)});
}

VelkArrayType::~VelkArrayType() = default;

VelkBitVectorType::VelkBitVectorType(const char* name, const char* name2, const VelkBitType* element,
                                     const VelkDiscreteType* index) {
  (void)name2;
  initUnconstrained(name, element, {index});
}

VelkBitVectorType::VelkBitVectorType(const char* name, const char* name2, const VelkBitVectorType* base, int left,
                                     int right, int dir) {
  (void)name2;
  initConstrained(name, base, {VelkConstraints(left, right, dir)});
}

VelkBitVectorType::~VelkBitVectorType() = default;

// Text form without parentheses or commas: character elements are joined directly (a BIT_VECTOR of
// '0', '1', '0' gives "010"), other elements are separated by single blanks.
VelkString VelkBitVectorType::textIoString(const char* bytes, const VelkConstraints* bounds) const {
  if (!bounds) bounds = constraints(1);
  if (!bounds || !bytes) return VelkString();
  int n = bounds->length();
  std::string text;
  if (const VelkEnumType* chars = characterElement(element_)) {
    for (int i = 0; i < n; ++i) text += elementChar(chars, static_cast<unsigned char>(bytes[i]));
  } else {
    for (int i = 0; i < n; ++i) {
      if (i) text += ' ';
      if (element_) text += element_->toString(bytes + i).str();
    }
  }
  return VelkString(std::move(text));
}

VelkStringType::VelkStringType(const char* name, const char* name2, const VelkType* element,
                               const VelkDiscreteType* index) {
  (void)name2;
  initUnconstrained(name, element, {index});
}

VelkStringType::VelkStringType(const char* name, const char* name2, const VelkStringType* base, int left, int right,
                               int dir) {
  (void)name2;
  initConstrained(name, base, {VelkConstraints(left, right, dir)});
}

VelkStringType::~VelkStringType() = default;

// ---------------------------------------------------------------------------------------------------
// Access, file and record types

VelkAccessType::VelkAccessType(const char* name, const char* name2, const VelkType* designated)
    : VelkType(name, VelkTypeKind::Access, 24, 4), designated_(designated) {
  (void)name2;
}

// A file object has no inline value: size 0, alignment 1.
VelkFileType::VelkFileType(const char* name, const char* name2, const VelkType* element, bool flag)
    : VelkType(name, VelkTypeKind::File, 0, 1), element_(element), fileFlag_(flag) {
  (void)name2;
}

VelkRecordType::~VelkRecordType() = default;

// Fields are laid out in order at their natural alignment: INTEGER (4), a 1-byte enumeration and
// TIME (8) land at 0, 4 and 8 for a size of 16 and alignment 8.
void VelkRecordType::initFields(const char* name, std::vector<Field> fields) {
  name_ = name ? name : "";
  kind_ = static_cast<int>(VelkTypeKind::Record);
  long long offset = 0;
  int align = 1;
  for (Field& f : fields) {
    int a = f.type && f.type->alignment() > 0 ? f.type->alignment() : 1;
    int size = f.type ? f.type->byteSize() : 0;
    // Rounds offset up to a multiple of a, e.g. 5 with a = 8 gives 8.
    offset = (offset + a - 1) / a * a;
    f.offset = static_cast<int>(offset);
    offset += size;
    if (a > align) align = a;
    // Checked after each field so offsets still fit in int.
    if (offset > INT_MAX) throw VelkError(VelkString(("Record type " + name_ + " is too large").c_str()));
  }
  // The total is padded to the record's alignment so that arrays of records keep every field
  // aligned.
  offset = (offset + align - 1) / align * align;
  fields_ = std::move(fields);
  byteSize_ = static_cast<int>(offset);
  alignment_ = align;
  defaultValue_.assign(static_cast<size_t>(byteSize_), '\0');
  // Each field gets its type's default at its own offset; padding stays zero.
  for (const Field& f : fields_)
    if (f.type) f.type->fillDefault(defaultValue_.data() + f.offset, f.type->byteSize());
}

// ---------------------------------------------------------------------------------------------------
// The predefined types

VelkBitType* VelkStandardPkg::Bit = nullptr;
// Zero-initialised before any dynamic initialiser, so code running earlier than buildStandardTypes
// sees null rather than garbage.
VelkBitType* VelkStandardPkg::Boolean = nullptr;
VelkEnumType* VelkStandardPkg::Character = nullptr;
VelkEnumType* VelkStandardPkg::Severity_level = nullptr;
VelkEnumType* VelkStandardPkg::File_open_kind = nullptr;
VelkEnumType* VelkStandardPkg::File_open_status = nullptr;
VelkIntegerType* VelkStandardPkg::Integer = nullptr;
VelkIntegerType* VelkStandardPkg::Natural = nullptr;
VelkIntegerType* VelkStandardPkg::Positive = nullptr;
VelkFloatType* VelkStandardPkg::Real = nullptr;
VelkPhysicalType* VelkStandardPkg::Time = nullptr;
VelkPhysicalType* VelkStandardPkg::Delay_length = nullptr;
VelkStringType* VelkStandardPkg::String = nullptr;
VelkBitVectorType* VelkStandardPkg::Bit_vector = nullptr;
VelkEnumType* VelkStdLogic::Std_ulogic = nullptr;

namespace {

class CharacterType : public VelkEnumType {
 public:
  // The base constructor sees an empty literal text (right -1, no character flag); the body then
  // replaces all three.
  CharacterType() : VelkEnumType("character", "", "") {
    // Exactly 256 positions, so any stored byte has a literal.
    literals_ = characterLiterals();
    right_ = 255;
    enumField1_ = 1;  // a character type, though its control positions are named
  }
};

class DelayLengthType : public VelkPhysicalType {
 public:
  // Only the range starts at 0 instead of TIME's left end; the upper end, direction and root type
  // follow TIME.
  explicit DelayLengthType(const VelkPhysicalType* time) : VelkPhysicalType("delay_length", "", time) {
    physField1_ = 0;
    physField2_ = VelkTime::High;
    defaultValue_ = valueBytes(0LL);
  }
};

// The flag makes repeat calls do nothing. Order matters: INTEGER before NATURAL and POSITIVE, TIME
// before DELAY_LENGTH, CHARACTER and POSITIVE before STRING, BIT and NATURAL before BIT_VECTOR.
// None of the objects is ever deleted.
void buildStandardTypes() {
  static bool built = false;
  if (built) return;
  built = true;
  using P = VelkStandardPkg;
  P::Bit = new VelkBitType("bit", "", "'0' '1'");
  P::Boolean = new VelkBitType("boolean", "", "false true");
  P::Character = new CharacterType;
  P::Severity_level = new VelkEnumType("severity_level", "", "note warning error failure");
  P::File_open_kind = new VelkEnumType("file_open_kind", "", "read_mode write_mode append_mode");
  P::File_open_status = new VelkEnumType("file_open_status", "", "open_ok status_error name_error mode_error");
  P::Integer = new VelkIntegerType("integer", "", INT_MIN, INT_MAX, Velk::To, nullptr);
  P::Natural = new VelkIntegerType("natural", "", 0, INT_MAX, Velk::To, P::Integer);
  P::Positive = new VelkIntegerType("positive", "", 1, INT_MAX, Velk::To, P::Integer);
  P::Real = new VelkFloatType("real", "", -DBL_MAX, DBL_MAX, Velk::To);
  // One second in femtoseconds, the base unit; hr is 3.6e18, still within long long.
  const long long sec = 1000000000000000LL;
  P::Time = new VelkPhysicalType("time", {{"fs", 1LL},
                                          {"ps", 1000LL},
                                          {"ns", 1000000LL},
                                          {"us", 1000000000LL},
                                          {"ms", 1000000000000LL},
                                          {"sec", sec},
                                          {"min", 60 * sec},
                                          {"hr", 3600 * sec}});
  P::Delay_length = new DelayLengthType(P::Time);
  P::String = new VelkStringType("string", "", P::Character, P::Positive);
  P::Bit_vector = new VelkBitVectorType("bit_vector", "", P::Bit, P::Natural);
  // Nine quoted literals, so a character type with positions 0 to 8 and default 'U'.
  VelkStdLogic::Std_ulogic = new VelkEnumType("std_ulogic", "", "'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'");
}

// Runs before the model's own static initialisers (default priority).
struct StandardTypesInit {
  // Construction alone builds the types; the object has no other use.
  StandardTypesInit() { buildStandardTypes(); }
};
__attribute__((init_priority(101))) StandardTypesInit standardTypesInit;

}  // namespace
