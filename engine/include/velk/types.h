// Declarations, types and objects of the simulation engine.
//
// Contract:
//  - Every class here has a default constructor that allocates nothing and leaves a destructible empty
//    object, so that generated classes can build their members in two phases (default-construct, then
//    rebuild in place with placement new and the full constructor).
//  - Values: an enumeration value is one byte (the literal's position); INTEGER 4 bytes; REAL 8;
//    TIME 8 (fs); an array value is its element bytes, leftmost first (multi-dimensional: row by row);
//    a record value holds its fields at natural alignment (1 for one-byte kinds, 4 for INTEGER and
//    access fields, 8 for REAL, TIME and arrays of them), its size rounded up to its largest alignment.
//  - Standard type objects (VelkStandardPkg, VelkStdLogic) exist from program start and are never
//    destroyed.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "velk/values.h"

class Velk__s6;
class VelkArrayType;

// Base of every named engine declaration (types, objects, regions).
class VelkDeclaration {
 public:
  VelkDeclaration() = default;
  explicit VelkDeclaration(const char* name) : name_(name ? name : "") {}
  virtual ~VelkDeclaration();
  VelkDeclaration(const VelkDeclaration&) = delete;
  VelkDeclaration& operator=(const VelkDeclaration&) = delete;

  const char* declName() const { return name_.c_str(); }

  static void* operator new(size_t size);
  static void operator delete(void* p) noexcept;
  static void* operator new(size_t, void* where) noexcept { return where; }
  static void operator delete(void*, void*) noexcept {}

 protected:
  int declKind_ = 0;
  int declFlags_ = 0;
  std::string name_;
};

enum class VelkTypeKind : int { None = 0, Enum, Integer, Float, Physical, Array, Record, Access, File };

class VelkType : public VelkDeclaration {
 public:
  VelkType() = default;
  VelkType(const char* name, VelkTypeKind kind, int byteSize, int alignment);
  ~VelkType() override;

  VelkTypeKind kind() const { return static_cast<VelkTypeKind>(kind_); }
  bool isScalar() const;
  // Bytes of one value; 0 for an unconstrained array (its size comes with its bounds).
  int byteSize() const { return byteSize_; }
  int alignment() const { return alignment_; }
  // Bytes of the leftmost value of one value of the type (for an unconstrained array: of one element).
  const char* defaultBytes() const { return defaultValue_.data(); }
  int defaultSize() const { return static_cast<int>(defaultValue_.size()); }
  // Fills byteCount bytes with the type's leftmost value (repeating the element default for arrays).
  void fillDefault(char* dst, long long byteCount) const;

  // The image of one value (an enumeration literal as declared, "'1'", "true"; an integer in decimal;
  // a REAL as VelkString::dtoa; a TIME as "<n> <unit>" in the largest unit that divides it).
  virtual VelkString toString(const char* bytes) const;

  // VHDL "mod": the result takes the sign of b. b must not be 0 (reported, result 0).
  static int Mod(int a, int b);
  // base ** exponent as INTEGER. A negative exponent or a result outside INTEGER is reported and
  // refused: the result is then 0. powChecked says whether the result is valid.
  static int Pow(int base, int exponent);
  static bool powChecked(int base, int exponent, int& out);

 protected:
  int kind_ = 0;
  int byteSize_ = 0;
  int alignment_ = 0;
  int typeFlags_ = -1;
  std::vector<char> defaultValue_;
};

// Integer, enumeration and physical types: a range of positions.
class VelkDiscreteType : public VelkType {
 public:
  VelkDiscreteType() = default;
  VelkDiscreteType(const char* name, VelkTypeKind kind, int byteSize, int alignment, long long left,
                   long long right, int dir);
  long long leftBound() const { return left_; }
  long long rightBound() const { return right_; }
  int direction() const { return dir_; }
  long long low() const { return dir_ == -1 ? right_ : left_; }
  long long high() const { return dir_ == -1 ? left_ : right_; }

 protected:
  long long left_ = 0;
  long long right_ = 0;
  int dir_ = 1;
};

// Resolution function of a resolved subtype: a member function of a package object taking the
// driving values as a one-dimensional array (bytes, bounds) and returning the resolved position.
using VelkResolutionFn = int (Velk__s6::*)(const char*, const VelkConstraints*);

class VelkEnumType : public VelkDiscreteType {
 public:
  VelkEnumType() = default;
  // Literals separated by blanks; character literals in single quotes ("'U' 'X' '0'", "tr01 tr10").
  VelkEnumType(const char* name, const char* name2, const char* literals);
  // Range subtype of base (positions left to right, direction dir), unresolved.
  VelkEnumType(const char* name, const char* name2, int left, int right, int dir, const VelkEnumType* base);
  // Resolved subtype: the engine resolves a signal of it by calling (object->*fn)(values, bounds)
  // with the driving values as a value of argType.
  template <class Pkg>
  VelkEnumType(const char* name, const char* name2, int left, int right, int dir, const VelkEnumType* base,
               const VelkArrayType* argType, int (Pkg::*fn)(const char*, const VelkConstraints*), Pkg* object)
      : VelkEnumType(name, name2, left, right, dir, base) {
    setResolution(argType, static_cast<VelkResolutionFn>(fn), static_cast<Velk__s6*>(object));
  }
  ~VelkEnumType() override;

  int literalCount() const { return static_cast<int>(literals().size()); }
  // The literal at a position as declared ("'U'", "tr01"); "" outside the base's literals.
  const std::string& literal(int position) const;
  // Position of a literal (matching character literals exactly, identifiers without case), or -1.
  int findLiteral(const std::string& text) const;
  const VelkEnumType* base() const { return base_ ? base_ : this; }
  bool isCharacterType() const;  // every literal is a character literal

  bool isResolved() const { return resolutionFn_ != nullptr; }
  const VelkArrayType* resolutionArgType() const { return resolutionArg_; }
  // Calls the resolution function. drivers: count bytes; returns the resolved position.
  int resolve(const char* drivers, int count) const;

  VelkString toString(const char* bytes) const override;

 protected:
  const std::vector<std::string>& literals() const { return base_ ? base_->literals_ : literals_; }
  void setResolution(const VelkArrayType* argType, VelkResolutionFn fn, Velk__s6* object);

  std::vector<std::string> literals_;
  const VelkEnumType* base_ = nullptr;
  const VelkArrayType* resolutionArg_ = nullptr;
  VelkResolutionFn resolutionFn_ = nullptr;
  Velk__s6* resolutionObject_ = nullptr;
  int enumField1_ = 0, enumField2_ = 0, enumField3_ = 0, enumField4_ = 0, enumField5_ = 0;
};

// BIT and BOOLEAN.
class VelkBitType : public VelkEnumType {
 public:
  VelkBitType() = default;
  VelkBitType(const char* name, const char* name2, const char* literals)
      : VelkEnumType(name, name2, literals) {}
  static char Not(char b) { return b ? 0 : 1; }
};

class VelkIntegerType : public VelkDiscreteType {
 public:
  VelkIntegerType() = default;
  VelkIntegerType(const char* name, const char* name2, int left, int right, int dir,
                  const VelkIntegerType* base);
  VelkString toString(const char* bytes) const override;
};

class VelkFloatType : public VelkType {
 public:
  VelkFloatType() = default;
  VelkFloatType(const char* name, const char* name2, double left, double right, int dir);
  VelkString toString(const char* bytes) const override;
};

class VelkPhysicalType : public VelkType {
 public:
  struct Unit {
    std::string name;
    long long value;
  };
  VelkPhysicalType() = default;
  VelkPhysicalType(const char* name, const char* name2, const VelkPhysicalType* base);
  // The base physical type with its units, smallest first.
  VelkPhysicalType(const char* name, std::vector<Unit> units);
  ~VelkPhysicalType() override;

  // The name of the unit whose value equals v ("ns" for 1000000 on TIME), or null.
  const char* getEquivalentUnitLiteralName(long long v) const;
  // The value of a unit named without regard to case, or -1.
  long long unitValue(const std::string& name) const;
  const std::vector<Unit>& units() const { return base_ ? base_->units_ : units_; }
  VelkString toString(const char* bytes) const override;

 protected:
  const VelkPhysicalType* base_ = nullptr;
  std::vector<Unit> units_;
  long long physField1_ = 0, physField2_ = 0, physField3_ = 0, physField4_ = 0;
  int physField5_ = 0;
  bool physFlag_ = false;
};

// Arrays (any element type, n dimensions, constrained or not).
class VelkBaseArrayType : public VelkType {
 public:
  VelkBaseArrayType() = default;
  ~VelkBaseArrayType() override;

  const VelkType* elementType() const { return element_; }
  int elementSize() const { return element_ ? element_->byteSize() : 0; }
  int dimensions() const { return static_cast<int>(indexTypes_.size()); }
  const VelkDiscreteType* indexType(int dim) const;  // dim from 1
  bool isConstrained() const { return !bounds_.empty(); }
  // Bounds of a constrained type for a dimension counted from 1; null for an unconstrained type.
  const VelkConstraints* constraints(int dim) const;
  const VelkBaseArrayType* baseArray() const { return base_ ? base_ : this; }

  // Image of a value: a character array as its characters ("0101", "abc"), any other array as
  // "(e1, e2, ...)" of the element images.
  VelkString imageOf(const char* bytes, const VelkConstraints* bounds) const;

  // Concatenation. Pieces follow resultType, each introduced by a tag:
  //   97, const char* bytes, const VelkConstraints* bounds   an array piece
  //   99, int value                                            one one-byte element
  //   98, const char* bytes                                    one element of any size (its bytes)
  //   101                                                      the end of the list
  // Returns the result in transient memory and writes its bounds into out. As in VHDL, the result
  // starts at the left bound and takes the direction of the first piece when that is a non-null
  // array; otherwise it starts at the index type's leftmost value, ascending (STRING: 1 to n).
  // buf is accepted for compatibility and never written: the result is always a fresh block.
  static char* conCat(char* buf, VelkConstraints* out, const VelkType* resultType, ...);

  // TRUE exactly when m == n and the first m bytes are equal.
  static bool Equal(const char* a, int m, const char* b, int n);
  // Predefined "<" and "<=" of one-dimensional arrays of one-byte elements: elements compared from
  // the left by position; the first difference decides; a proper prefix is less.
  bool lessthan(const char* a, int m, const char* b, int n) const;
  bool lessthanEqual(const char* a, int m, const char* b, int n) const;

  // Index check before an element access: true when index lies within (left, right, dir).
  // A failing index is reported with printErrorForIndexCheck; the caller must then not use it.
  // Any direction other than 1 and -1 passes without a test.
  static bool checkRangeOfIndexOp(int left, int right, int dir, int index) {
    bool bad = (dir == 1 && (index < left || index > right)) || (dir == -1 && (index > left || index < right));
    if (bad) printErrorForIndexCheck(left, right, dir, index);
    return !bad;
  }
  // Slice check: a null slice passes; otherwise each end is checked, the left end first, and each
  // failing end is reported on its own. True when the slice lies within the range.
  static bool checkRangeOfSliceOp(int left, int right, int dir, int sliceLeft, int sliceRight, int sliceDir) {
    if ((sliceDir == 1 && sliceLeft > sliceRight) || (sliceDir == -1 && sliceLeft < sliceRight)) return true;
    if (dir != 1 && dir != -1) return true;
    bool okLeft = checkRangeOfIndexOp(left, right, dir, sliceLeft);
    bool okRight = checkRangeOfIndexOp(left, right, dir, sliceRight);
    return okLeft && okRight;
  }
  static void printErrorForIndexCheck(int left, int right, int dir, int index);

 protected:
  void initUnconstrained(const char* name, const VelkType* element, std::vector<const VelkDiscreteType*> indexes);
  void initConstrained(const char* name, const VelkBaseArrayType* base, std::vector<VelkConstraints> bounds);

  const VelkType* element_ = nullptr;
  const VelkBaseArrayType* base_ = nullptr;
  std::vector<const VelkDiscreteType*> indexTypes_;
  std::vector<VelkConstraints> bounds_;
};

class VelkArrayType : public VelkBaseArrayType {
 public:
  VelkArrayType() = default;
  // One-dimensional, unconstrained.
  VelkArrayType(const char* name, const char* name2, const VelkType* element, const VelkDiscreteType* index);
  // One-dimensional subtype of base with the given bounds.
  VelkArrayType(const char* name, const char* name2, const VelkArrayType* base, int left, int right, int dir);
  // n-dimensional, unconstrained: one index type per dimension follows the flag.
  template <class... Index>
    requires(sizeof...(Index) >= 1 && (std::is_convertible_v<Index, const VelkDiscreteType*> && ...))
  VelkArrayType(const char* name, const char* name2, const VelkType* element, int ndims, bool flag, Index... indexes) {
    (void)name2;
    (void)flag;
    std::vector<const VelkDiscreteType*> list{static_cast<const VelkDiscreteType*>(indexes)...};
    list.resize(ndims > 0 ? static_cast<size_t>(ndims) : 0, nullptr);
    initUnconstrained(name, element, std::move(list));
  }
  // n-dimensional subtype: (left, right, dir) per dimension follow the base.
  template <class... Bound>
    requires(sizeof...(Bound) % 3 == 0 && sizeof...(Bound) >= 3 && (std::is_convertible_v<Bound, int> && ...))
  VelkArrayType(const char* name, const char* name2, bool flag, const VelkArrayType* base, Bound... bounds) {
    (void)name2;
    (void)flag;
    int flat[] = {static_cast<int>(bounds)...};
    std::vector<VelkConstraints> list;
    for (size_t i = 0; i + 2 < sizeof...(Bound); i += 3) list.emplace_back(flat[i], flat[i + 1], flat[i + 2]);
    initConstrained(name, base, std::move(list));
  }
  ~VelkArrayType() override;

 private:
  int arrayField1_ = 0, arrayField2_ = 0, arrayField3_ = 0;
  bool arrayFlag1_ = false, arrayFlag2_ = false;
};

// Arrays of BIT or BOOLEAN.
class VelkBitVectorType : public VelkBaseArrayType {
 public:
  VelkBitVectorType() = default;
  VelkBitVectorType(const char* name, const char* name2, const VelkBitType* element, const VelkDiscreteType* index);
  VelkBitVectorType(const char* name, const char* name2, const VelkBitVectorType* base, int left, int right,
                    int dir);
  ~VelkBitVectorType() override;
  // The characters of a BIT_VECTOR value ("0110"); BOOLEAN elements as their images, blank-separated.
  VelkString textIoString(const char* bytes, const VelkConstraints* bounds) const;

 private:
  int bitField1_ = 0, bitField2_ = 0;
  bool bitFlag_ = false;
};

// STRING and its subtypes.
class VelkStringType : public VelkBaseArrayType {
 public:
  VelkStringType() = default;
  VelkStringType(const char* name, const char* name2, const VelkType* element, const VelkDiscreteType* index);
  VelkStringType(const char* name, const char* name2, const VelkStringType* base, int left, int right, int dir);
  ~VelkStringType() override;
};

class VelkAccessType : public VelkType {
 public:
  VelkAccessType() = default;
  VelkAccessType(const char* name, const char* name2, const VelkType* designated);
  const VelkType* designated() const { return designated_; }

 private:
  const VelkType* designated_ = nullptr;
  int accessField_ = 0;
};

class VelkFileType : public VelkType {
 public:
  VelkFileType() = default;
  VelkFileType(const char* name, const char* name2, const VelkType* element, bool flag);
  const VelkType* elementType() const { return element_; }

 private:
  const VelkType* element_ = nullptr;
  bool fileFlag_ = false;
};

class VelkRecordType : public VelkType {
 public:
  struct Field {
    std::string name;
    const VelkType* type;
    int offset;
  };
  VelkRecordType() = default;
  // nfields, then (const char* field name, const VelkType* field type) for each field in order.
  template <class... Pairs>
  VelkRecordType(const char* name, const char* name2, int nfields, Pairs... pairs) {
    (void)name2;
    static_assert(sizeof...(Pairs) % 2 == 0, "field name and type pairs expected");
    std::vector<Field> list;
    collectFields(list, pairs...);
    if (nfields >= 0 && static_cast<size_t>(nfields) < list.size()) list.resize(static_cast<size_t>(nfields));
    initFields(name, std::move(list));
  }
  ~VelkRecordType() override;

  int fieldCount() const { return static_cast<int>(fields_.size()); }
  const Field& field(int i) const { return fields_.at(static_cast<size_t>(i)); }
  int fieldOffset(int i) const { return field(i).offset; }
  // The record's default value (each field at its type's leftmost value).
  const char* defaultValue() const { return defaultBytes(); }

 private:
  static void collectFields(std::vector<Field>&) {}
  template <class... Rest>
  static void collectFields(std::vector<Field>& list, const char* fieldName, const VelkType* fieldType, Rest... rest) {
    list.push_back(Field{fieldName ? fieldName : "", fieldType, 0});
    collectFields(list, rest...);
  }
  void initFields(const char* name, std::vector<Field> fields);

  std::vector<Field> fields_;
  int recField1_ = 0, recField2_ = 0, recField3_ = 0, recField4_ = 0, recField5_ = 0;
};

// The predefined types of package STANDARD.
struct VelkStandardPkg {
  static VelkBitType* Bit;              // '0' '1'
  static VelkBitType* Boolean;          // false true
  static VelkEnumType* Character;       // the 256 characters, positions = byte values
  static VelkEnumType* Severity_level;  // note warning error failure
  static VelkEnumType* File_open_kind;
  static VelkEnumType* File_open_status;
  static VelkIntegerType* Integer;  // -2147483648 to 2147483647
  static VelkIntegerType* Natural;
  static VelkIntegerType* Positive;
  static VelkFloatType* Real;
  static VelkPhysicalType* Time;  // fs ps ns us ms sec min hr
  static VelkPhysicalType* Delay_length;
  static VelkStringType* String;         // array (POSITIVE range <>) of CHARACTER
  static VelkBitVectorType* Bit_vector;  // array (NATURAL range <>) of BIT
  static constexpr long long MaxLongLong = VelkTime::High;
};

struct VelkStdLogic {
  static VelkEnumType* Std_ulogic;  // 'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'
};

// Constants, variables, generics and allocated objects: value bytes plus, for an array, its bounds.
class Velk__s4 : public VelkDeclaration {
 public:
  Velk__s4() = default;
  // Constant or variable; init (or null: storage left at the type's default) is copied.
  Velk__s4(const char* name, const VelkType* type, const char* init, bool local);
  Velk__s4(const char* name, const VelkType* type, const VelkConstraints* bounds, const char* init, bool local);
  // Generic (value before type).
  Velk__s4(const char* name, const char* value, const VelkType* type, bool local);
  Velk__s4(const char* name, const char* value, const VelkConstraints* bounds, const VelkType* type, bool local);
  ~Velk__s4() override;

  char* value() { return value_; }
  const char* value() const { return value_; }
  const VelkType* type() const { return type_; }
  int byteLength() const { return byteLength_; }
  int dimensions() const { return ndims_; }
  // Bounds of dimension dim (from 1); for a scalar, a null range.
  const VelkConstraints* constraints(int dim = 1) const;
  VelkConstraints* constraints(int dim = 1);
  bool isLocal() const { return local_; }

  void resetValue(const char* bytes);                 // copies byteLength() bytes
  void setDefaultValue(const char* unused = nullptr);  // the type's leftmost value
  void reset(const char* bytes);                      // as resetValue; null keeps the bytes in place
  // New bounds (one dimension) and storage of the new length. Storage only moves when it grows.
  void resetConstr(int left, int right, int dir);
  void resetConstr(int ndims, const VelkConstraints* dims);

 protected:
  void build(const char* name, const VelkType* type, const VelkConstraints* bounds, int ndims, const char* init,
             bool local);
  void ensureStorage(long long bytes);

  const VelkType* type_ = nullptr;
  char* value_ = nullptr;
  long long capacity_ = 0;
  int byteLength_ = 0;
  int ndims_ = 0;
  bool local_ = false;
  VelkConstraints bounds_[4];
};

// Default value of a generic: a value pointer and a byte size.
class VelkGenValCtor {
 public:
  VelkGenValCtor() = default;
  VelkGenValCtor(const char* value, int size) : value_(value), size_(size) {}
  virtual ~VelkGenValCtor();
  virtual const char* getVal() { return value_; }

 protected:
  const char* value_ = nullptr;
  int size_ = 0;
};
