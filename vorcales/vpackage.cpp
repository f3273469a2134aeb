/*
 * Implements the VPACKAGE support package. The constructor builds its types, five state tables, a
 * severity table, a character table and the message constants, and the methods read them. The
 * conversions turn std_logic vectors into integers, hex or binary strings and pattern indices,
 * returning transient memory and writing the result's bounds to an out parameter. The report
 * methods build memory, collision, attribute and glitch messages, either by concatenation or by
 * TEXTIO writes onto LINE locals owned by Lines, and pass them to the kernel. FWx filters input
 * glitches and calls FW8 to describe each one it rejects.
 */
#include "vorcales/vpackage.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "velk/velkgen.h"
#include "std/textio.h"

// Starts null; this file never assigns it, so it must be set before any package method is reached
// through it.
Vorcale_vpackage* VorcaleVpackage = nullptr;

namespace {

// std_ulogic positions.
constexpr char kU = 0, kX = 1, k0 = 2, k1 = 3;
// Severity values as passed to report and as stored in vorcaleerrorseverity.
constexpr char kWarning = 1, kError = 2;
// Femtoseconds per nanosecond, given to Write8 as the unit so that times print in ns.
constexpr long long kNs = 1000000;  // fs

// The trailing spaces are part of each text and count toward the lengths checked below.
constexpr char kMsgNoPath[] = "No Delay Path Condition TRUE. 0-delay used. Output signal is               : ";
constexpr char kMsgNegPath[] =
    "Path Delay less than time since input. 0 delay used. Output signal is                : ";
constexpr char kMsgNegDel[] = "Negative delay. New output value not scheduled. Output signal is               : ";
constexpr char kMsgVctLng[] = "Vector (array) lengths not equal. ";
constexpr char kMsgUnknown[] = "Unknown error message.";
// Fixes each message length, terminator excluded, and buildMessage uses that length as the upper
// bound: kMsgNoPath becomes a STRING of 1 to 77. If a text is edited without updating its count,
// the build fails.
static_assert(sizeof kMsgNoPath - 1 == 77 && sizeof kMsgNegPath - 1 == 87 && sizeof kMsgNegDel - 1 == 81 &&
              sizeof kMsgVctLng - 1 == 34 && sizeof kMsgUnknown - 1 == 22);

// Positions of the table symbols in the primitives package's symbol enumeration.
constexpr char kTableSymbols[] = "/\\PNrfpnRF^vEAD*X01-BZS";

// The five state tables, one string per row, a symbol per column.
constexpr const char* kFfTable[] = {
    "---10--1", "----1--0", "/0100--0", "/1100--1", "/X100--X", "/0X000-0", "/1X001-1", "/010X--0",
    "/110X--X", "/11X0--1", "/01X0--X", "---0r0-0", "---1r1-X", "---Xr--X", "---0f0-0", "---1f0-X",
    "---Xf--X", "---r01-1", "---rX--X", "---f01-1", "---XN--X", "*-0----S", "P1--01-1", "P0-0-0-0",
    "p1--01-1", "p0-0-0-0", "n------S", "N------S", "-*-----S", "--*----S", "---N---S", "----N--S",
};
// Each row here is ten symbols wide. buildStateTable takes the column count of every table from
// its first row, so all rows of a table must have the same length.
constexpr const char* kSffTable[] = {
    "---10----1", "----1----0", "/010000--0", "/110000--1", "/X10000--X", "/0X00000-0", "/1X00001-1",
    "/--00-1--0", "/--0010--1", "/01000X--0", "/0-000X0-0", "/1100X0--1", "/1-00X01-1", "/0-0X0-0-0",
    "/--0X-1--0", "/010X0---0", "/--0X10--X", "/--0X1X--X", "/--0XX0--X", "/--0XXX--X", "/1-X0-01-1",
    "/--X010--1", "/11X0-0--1", "/--X0-1--X", "/--X0-X--X", "/--X0X1--X", "---0r--0-0", "---1r--1-X",
    "---Xr----X", "---0f--0-0", "---1f--0-X", "---Xf----X", "---r0--1-1", "---f0--1-1", "---XN----X",
    "R0-0-0-0-0", "R---0101-1", "R--001X--X", "R1--0-01-1", "R--00X00-X", "R--0--10-0", "R--00XX--X",
    "A--001-0-X", "*-0------S", "n--------S", "N--------S", "-*-------S", "--*------S", "---N-----S",
    "----N----S", "-----*---S", "------*--S",
};
constexpr const char* kLatchTable[] = {
    "1000-0", "1100-1", "0-00-S", "X00X0-", "X10X1-", "--10-1", "---1-0", "0-0X00", "100X-0", "0-X011", "11X0-1",
};
constexpr const char* kLatcheTable[] = {
    "10001-0", "11001-1", "0-00--S", "--000-S", "-00--0S", "-1-0-1S", "--10--1",
    "---1--0", "0-0X-00", "--0X000", "100X1-0", "0-X0-11", "--X0011", "11X01-1",
};
constexpr const char* kFddTable[] = {
    "------1-0", "-1----0-1", "00-011--0", "0--1110-1", "10-010--0", "1--1100-1", "00---00-S", "10---10-S",
    "X0---X0-S", "0-1--00-S", "1-1--10-S", "X-1--X0-S", "000--0--S", "100--1--S", "X00--X--S", "-0--0-0-S",
    "-000----S", "-00-0---S", "--11--0-S", "--1-0-0-S", "10---00-S", "X0---00-S", "10---X0-S", "--1-0-0-S",
    "1-1--00-S", "X-1--00-S", "1-1--X0-S", "-00-0---S", "100--0--S", "X00--0--S", "100--X--S",
};

// Rebuilds table as a VitalStateTableType of Rows by columns, with the column count taken from row
// 0. Each character is then stored, row by row, as its position in kTableSymbols, and a character
// missing from that string is stored as 0. For example, '/' is at position 0 and '-' at position
// 19, so the third row of kFfTable, "/0100--0", starts at byte 16 with 0.
template <size_t Rows>
void buildStateTable(Velk__s4& table, const char* name, const char* const (&rows)[Rows]) {
  const int columns = static_cast<int>(std::strlen(rows[0]));
  // Index bounds 0 to Rows-1 and 0 to columns-1, in ascending order.
  velkRebuildInPlace(table, name, &IeeeVital_primitives->VitalStateTableType,
                     MKConstrArr(2, 0, static_cast<int>(Rows) - 1, 1, 0, columns - 1, 1), nullptr, false);
  char* bytes = table.value();
  for (size_t r = 0; r < Rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const char* symbol = std::strchr(kTableSymbols, rows[r][c]);
      bytes[static_cast<size_t>(columns) * r + static_cast<size_t>(c)] =
          static_cast<char>(symbol ? symbol - kTableSymbols : 0);
    }
  }
}

// The STRING gets bounds 1 to N-1, so the literal's terminator is not copied into its bounds.
template <size_t N>
void buildMessage(Velk__s4& constant, const char* name, const char (&text)[N]) {
  velkRebuildInPlace(constant, name, VelkStandardPkg::String, MKConstr(1, static_cast<int>(N) - 1, 1), text, false);
}

// Bounds (1 to length) of a literal piece of a message.
const VelkConstraints* literal(const char* text) { return MKConstr(1, static_cast<int>(std::strlen(text)), 1); }

// A text with its bounds, for the message pieces.
struct Text {
  const char* bytes;
  const VelkConstraints* bounds;
};

// A null bounds pointer is reported as a zero-length text.
void report(const char* text, const VelkConstraints* bounds, int severity) {
  globalKernel->report(text, bounds ? bounds->length() : 0, severity);
}

// One LINE local of a report routine. The lines of a routine are deallocated together, in order,
// when it leaves, also when a WRITE fails.
class Lines {
 public:
  // Each name given becomes one LINE access variable, slot i for the i-th name. More than kMax (5)
  // names fails to compile, and count_ limits what the destructor frees.
  template <class... Names>
  explicit Lines(Names... names) : count_(sizeof...(Names)) {
    static_assert(sizeof...(Names) <= kMax);
    const char* list[] = {names...};
    for (int i = 0; i < count_; ++i) new (&slot_[i]) VelkAccessVar(list[i], &StdTextio->Line);
  }
  // The catch swallows a failing deallocate, so each later line is still freed and no exception
  // leaves the destructor while another may be unwinding.
  ~Lines() {
    for (int i = 0; i < count_; ++i) {
      try {
        slot_[i].deallocate();
      } catch (...) {
      }
    }
  }
  Lines(const Lines&) = delete;
  Lines& operator=(const Lines&) = delete;

  // Nothing checks i: it must be below the number of names given to the constructor.
  VelkAccessVar& operator[](int i) { return slot_[i]; }
  // The text a line designates: its characters and bounds (an empty text for a null line).
  Text text(int i) const {
    VelkStringVar* s = slot_[i].all();
    // The empty text has the null bounds 1 to 0, so it concatenates and reports as zero
    // characters.
    if (!s) return {"", MKConstr(1, 0, 1)};
    return {s->value(), s->constraints()};
  }

 private:
  static constexpr int kMax = 5;
  VelkAccessVar slot_[kMax];
  int count_;
};

// WRITE of a literal STRING, JUSTIFIED RIGHT, FIELD 0.
void writeLiteral(Velk__s7* process, VelkAccessVar& line, const char* text) {
  StdTextio->Write7(process, line, text, literal(text), 0, 0);
}
// Writes bytes under the caller's own bounds, whereas writeLiteral derives 1 to strlen.
void writeString(Velk__s7* process, VelkAccessVar& line, const char* bytes, const VelkConstraints* bounds) {
  StdTextio->Write7(process, line, bytes, bounds, 0, 0);
}
// Reports the current contents of line i; a line that was never written reports as empty.
void reportLine(Lines& lines, int i, int severity) {
  Text t = lines.text(i);
  report(t.bytes, t.bounds, severity);
}

// Element i of a vector under its bounds, or nothing when i lies outside them.
bool elementAt(const char* v, const VelkConstraints* b, int index, char& out) {
  // On false, out is left untouched, and FUc relies on that to keep its default 'X' for an index
  // outside the bounds.
  if (!b) return false;
  long long p = b->positionOf(index);
  if (p < 0 || p >= b->length()) return false;
  out = v[p];
  return true;
}
// The highest and lowest indices, whatever the direction: (7 downto 0) and (0 to 7) both give 7
// here and 0 below.
int highIndex(const VelkConstraints* b) { return b->direction == -1 ? b->left : b->right; }
int lowIndex(const VelkConstraints* b) { return b->direction == -1 ? b->right : b->left; }

// Two's-complement arithmetic in 32 bits, without signed overflow.
int wrap32(uint32_t v) { return static_cast<int>(v); }
// The sums are computed in uint32_t, so overflow wraps instead of being undefined:
// add32(2147483647, 1) gives -2147483648.
int add32(int a, int b) { return wrap32(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int sub32(int a, int b) { return wrap32(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int mul32(int a, int b) { return wrap32(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

// memcpy reads a TIME field at any alignment, such as inside a glitch-data record.
long long readTime(const char* p) {
  long long t;
  std::memcpy(&t, p, sizeof t);
  return t;
}
void writeTime(char* p, long long t) { std::memcpy(p, &t, sizeof t); }

// The nibble patterns 0000 to 1111 of std_logic_vector(3 downto 0), then XXXX; and the five-bit ones.
struct Patterns {
  // Row k holds k's bits most significant first: nibble[6] is '0','1','1','0'; row 16 is all 'X'.
  char nibble[17][4];
  // Five-bit rows, built the same way: five[5] is '0','0','1','0','1'.
  char five[32][5];
  Patterns() {
    for (int k = 0; k < 16; ++k)
      for (int b = 0; b < 4; ++b) nibble[k][b] = ((k >> (3 - b)) & 1) ? k1 : k0;
    for (char& c : nibble[16]) c = kX;
    for (int k = 0; k < 32; ++k)
      for (int b = 0; b < 5; ++b) five[k][b] = ((k >> (4 - b)) & 1) ? k1 : k0;
  }
};
// A function-local static: the tables are built once, on first use.
const Patterns& patterns() {
  static const Patterns p;
  return p;
}

// The pattern index of four bytes, or -1.
int nibbleValue(const char* bytes) {
  // Only rows 0 to 15 are compared, so XXXX or any byte other than '0' or '1' gives -1.
  for (int m = 0; m < 16; ++m)
    if (VelkBaseArrayType::Equal(bytes, 4, patterns().nibble[m], 4)) return m;
  return -1;
}

// Converts the hex string init into a vector of 4*digits bits. digits must be at most 8, the most
// that the 32-byte buffer slv holds. The last character of init becomes bits 3 downto 0. For
// example, "12AF" with 4 digits gives 'F' as 1111 in bits 3 downto 0 and '1' as 0001 in bits 15
// downto 12.
char* hexInitToVector(VelkConstraints* out, const char* init, int digits) {
  const int bits = 4 * digits;
  char slv[32];
  // Pre-fills slv with std_logic's default value for all bits before the nibbles are copied in.
  IeeeStd_logic_1164->std_logic.fillDefault(slv, bits);
  for (int i = 0; i < digits; ++i) {
    const char c = init[digits - 1 - i];  // INIT(i + 1): counted from the right
    int value = -1;
    // Digits are case-insensitive: 'a' and 'A' both give 10.
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (value < 0) {
      VelkConstraints bounds;
      // The warning combines the fixed text with the offending character and is reported at
      // WARNING; conversion then goes on with the next digit.
      const char* text = VelkBaseArrayType::conCat(nullptr, &bounds, VelkStandardPkg::String, 97,
                                                   "WARNING : Unknown Hex digit in INIT : ",
                                                   literal("WARNING : Unknown Hex digit in INIT : "), 99,
                                                   static_cast<int>(static_cast<unsigned char>(c)), 101);
      report(text, &bounds, kWarning);
      value = 16;  // XXXX
    }
    // slv(4i + 3 downto 4i) sits at positions bits - 4 - 4i to bits - 1 - 4i.
    std::memcpy(slv + bits - 4 - 4 * i, patterns().nibble[value], 4);
  }
  // The result is copied out of the local slv into transient memory so that it outlives this call.
  char* result = VelkMemPool::getTransientMemory(bits);
  std::memcpy(result, slv, static_cast<size_t>(bits));
  // Bounds are (bits-1 downto 0): 15 downto 0 for four digits.
  out->setConstraints(bits - 1, 0, -1);
  return result;
}

// Returns the first k below count whose width-wide pattern VELKMEMCMP reports true for v, or count
// when none does: 16 for FTI and 32 for FTT.
int patternIndex(const char* v, int width, int count) {
  for (int k = 0; k < count; ++k) {
    const char* p = width == 4 ? patterns().nibble[k] : patterns().five[k];
    if (VELKMEMCMP(v, p, width)) return k;
  }
  return count;
}

// The start of the attribute messages, up to the value.
void writeAttributeHead(Velk__s7* process, VelkAccessVar& line, Text t1, Text t2, Text t3, Text t4) {
  // The head is t1, then " The attribute " t2, " on " t3, " instance " t4, and then " is set to  "
  // with two spaces.
  writeString(process, line, t1.bytes, t1.bounds);
  writeLiteral(process, line, " The attribute ");
  writeString(process, line, t2.bytes, t2.bounds);
  writeLiteral(process, line, " on ");
  writeString(process, line, t3.bytes, t3.bounds);
  writeLiteral(process, line, " instance ");
  writeString(process, line, t4.bytes, t4.bounds);
  writeLiteral(process, line, " is set to  ");
}
// After the value: the unit, "." & LF, a text; then the reference value comes, then the tail.
void writeAttributeMiddle(Velk__s7* process, VelkAccessVar& line, Text unit, Text t7) {
  // The unit given here is written again after the reference by writeAttributeTail.
  writeString(process, line, unit.bytes, unit.bounds);
  writeLiteral(process, line, ".\n");
  writeString(process, line, t7.bytes, t7.bounds);
}
void writeAttributeTail(Velk__s7* process, VelkAccessVar& line, Text unit, Text t9) {
  writeString(process, line, unit.bytes, unit.bounds);
  writeString(process, line, t9.bytes, t9.bounds);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The package object

Vorcale_vpackage::Vorcale_vpackage(const VelkString& name)
    : Velk__s6(false, name, "VPACKAGE", nullptr, nullptr, 2, 0),
      VorcaleErrorType("VorcaleErrorType", "", "errvctlng errnopath errnegpath errnegdel"),
      VorcaleGlitchKindType("VorcaleGlitchKindType", "", "onevent ondetect vitalinertial vitaltransport"),
      memory_collision_type("memory_collision_type", "", "read_a_write_b read_b_write_a write_a_write_b") {
  // Everything below must be built here before any method runs: FUA, FVL and FW8 read the
  // constants, and the state tables are read by the cells.
  const VelkType* stdLogic = &IeeeStd_logic_1164->std_logic;
  const VelkIntegerType* natural = VelkStandardPkg::Natural;

  // The base type is built over the VorcaleErrorType enumeration, and the subtype 0 to 3 below
  // gives it one entry per error literal.
  velkRebuildInPlace(VorcaleErrorSeverityTypeBase, "VorcaleErrorSeverityTypeBase", "",
                     VelkStandardPkg::Severity_level, &VorcaleErrorType);
  velkRebuildInPlace(VorcaleErrorSeverityType, "VorcaleErrorSeverityType", "", &VorcaleErrorSeverityTypeBase, 0, 3, 1);
  // A four-field record, SchedTime, GlitchTime, SchedValue and LastValue. FWx reads its GlitchTime
  // and SchedValue fields by byte offset.
  velkRebuildInPlace(VorcaleGlitchDataType, "VorcaleGlitchDataType", "", 4, "SchedTime",
                     static_cast<const VelkType*>(VelkStandardPkg::Time), "GlitchTime",
                     static_cast<const VelkType*>(VelkStandardPkg::Time), "SchedValue",
                     static_cast<const VelkType*>(VelkStdLogic::Std_ulogic), "LastValue",
                     static_cast<const VelkType*>(VelkStdLogic::Std_ulogic));
  velkRebuildInPlace(LogicCvtTableTypeBase, "LogicCvtTableTypeBase", "", VelkStandardPkg::Character,
                     VelkStdLogic::Std_ulogic);
  // The subtype has nine entries, indices 0 to 8, one per std_ulogic position.
  velkRebuildInPlace(LogicCvtTableType, "LogicCvtTableType", "", &LogicCvtTableTypeBase, 0, 8, 1);
  velkRebuildInPlace(std_logic_vector1, "std_logic_vector1", "", stdLogic, natural);
  velkRebuildInPlace(std_logic_vector2Sub1, "std_logic_vector2Sub1", "", stdLogic, natural);
  velkRebuildInPlace(std_logic_vector2, "std_logic_vector2", "", stdLogic, 2, false, natural, natural);
  velkRebuildInPlace(std_logic_vector3Sub2, "std_logic_vector3Sub2", "", stdLogic, natural);
  // A Sub type is always built before the type that refers to it, so each nested element type
  // already exists when it is used.
  velkRebuildInPlace(std_logic_vector3Sub1, "std_logic_vector3Sub1", "",
                     static_cast<const VelkType*>(&std_logic_vector3Sub2), natural);
  velkRebuildInPlace(std_logic_vector3, "std_logic_vector3", "", stdLogic, 3, false, natural, natural, natural);
  velkRebuildInPlace(std_logic_vector4Sub3, "std_logic_vector4Sub3", "", stdLogic, natural);
  velkRebuildInPlace(std_logic_vector4Sub2, "std_logic_vector4Sub2", "",
                     static_cast<const VelkType*>(&std_logic_vector4Sub3), natural);
  velkRebuildInPlace(std_logic_vector4Sub1, "std_logic_vector4Sub1", "",
                     static_cast<const VelkType*>(&std_logic_vector4Sub2), natural);
  velkRebuildInPlace(std_logic_vector4, "std_logic_vector4", "", stdLogic, 4, false, natural, natural, natural,
                     natural);

  // Five state tables, each sized from the rows of its string table in the anonymous namespace.
  buildStateTable(k_ff_o_tab, "k_ff_o_tab", kFfTable);
  buildStateTable(k_sff_o_tab, "k_sff_o_tab", kSffTable);
  buildStateTable(k_latch_o_tab, "k_latch_o_tab", kLatchTable);
  buildStateTable(k_latche_o_tab, "k_latche_o_tab", kLatcheTable);
  buildStateTable(k_fdd_o_tab, "k_fdd_o_tab", kFddTable);

  velkRebuildInPlace(vorcaleerrorseverity, "vorcaleerrorseverity", &VorcaleErrorSeverityType, nullptr, false);
  // The order follows VorcaleErrorType: errvctlng is at ERROR and errnopath, errnegpath and
  // errnegdel are at WARNING.
  const char severities[] = {kError, kWarning, kWarning, kWarning};
  std::memcpy(vorcaleerrorseverity.value(), severities, sizeof severities);
  velkRebuildInPlace(logiccvttable, "logiccvttable", &LogicCvtTableType, nullptr, false);
  // The nine characters in std_ulogic position order; position 2, k0, maps to '0', and FW8 prints
  // values through this table.
  std::memcpy(logiccvttable.value(), "UX01ZWLH-", 9);

  // Each message constant is built from the matching literal checked by the static_assert above.
  buildMessage(vorcalemsgnopath, "vorcalemsgnopath", kMsgNoPath);
  buildMessage(vorcalemsgnegpath, "vorcalemsgnegpath", kMsgNegPath);
  buildMessage(vorcalemsgnegdel, "vorcalemsgnegdel", kMsgNegDel);
  buildMessage(vorcalemsgvctlng, "vorcalemsgvctlng", kMsgVctLng);
  buildMessage(vorcalemsgunknown, "vorcalemsgunknown", kMsgUnknown);
}

Vorcale_vpackage::~Vorcale_vpackage() = default;

// ---------------------------------------------------------------------------------------------------
// Conversions

int Vorcale_vpackage::FU0(const char* v, const VelkConstraints* vBounds) {
  uint32_t result = 0;  // INTEGER arithmetic wrapping around in 32 bits
  // A null or empty vector gives 0.
  if (!vBounds || vBounds->length() == 0) return 0;
  // Reads from the highest index down, doubling and adding 1 for each '1'. Any other value counts
  // as 0. For example, v(2 downto 0) = "101" gives 1, then 2, then 5. Past 32 bits the high bits
  // wrap away.
  for (long long i = highIndex(vBounds); i >= lowIndex(vBounds); --i) {
    char e;
    if (!elementAt(v, vBounds, static_cast<int>(i), e)) continue;
    result = result * 2u;
    if (e == k1) result += 1u;
  }
  return wrap32(result);
}

// Four hex digits into a 16-bit vector (15 downto 0); FTy reads eight digits into 32 bits (31
// downto 0).
char* Vorcale_vpackage::FTn(VelkConstraints* out, const char* init) { return hexInitToVector(out, init, 4); }
char* Vorcale_vpackage::FTy(VelkConstraints* out, const char* init) { return hexInitToVector(out, init, 8); }

// Index of a four-bit vector among the 16 nibble patterns; FTT does the same for five bits against
// 32 patterns.
int Vorcale_vpackage::FTI(const char* v) { return patternIndex(v, 4, 16); }
int Vorcale_vpackage::FTT(const char* v) { return patternIndex(v, 5, 32); }

// Returns 1 only when every element is '0' or '1', so one 'X' or 'Z' gives 0. An empty or null
// vector gives 1.
char Vorcale_vpackage::FU6(const char* v, const VelkConstraints* vBounds) {
  char is_valid = 1;
  const int n = vBounds ? vBounds->length() : 0;
  for (int p = 0; p < n; ++p)
    if (v[p] != k0 && v[p] != k1) is_valid = 0;
  return is_valid;
}

// Writes one character per element, the highest index first: 'U', '0' and '1' stand for
// themselves, and every other value becomes 'X'. For example, v(3 downto 0) with v(3) = '1', v(2)
// = 'Z', v(1) = '0' and v(0) = 'U' gives "1X0U".
char* Vorcale_vpackage::FUc(VelkConstraints* out, const char* v, const VelkConstraints* vBounds) {
  const int length = vBounds ? vBounds->length() : 0;
  char* str = VelkMemPool::getTransientMemory(length);
  // str(j), j from length down to 1, is character length - j: the highest index comes first.
  if (length > 0) {
    int j = length;
    for (long long i = highIndex(vBounds); i >= lowIndex(vBounds) && j >= 1; --i, --j) {
      // The default survives when elementAt finds no element at this index.
      char e = kX;
      elementAt(v, vBounds, static_cast<int>(i), e);
      char c = 'X';
      if (e == kU) c = 'U';
      else if (e == k0) c = '0';
      else if (e == k1) c = '1';
      str[length - j] = c;
    }
  }
  // Bounds are (length downto 1); a zero length gives the null range 0 downto 1 and an empty
  // result.
  out->setConstraints(length, 1, -1);
  return str;
}

// Minimum and, below, maximum of two TIME values.
long long Vorcale_vpackage::FUk(long long a, long long b) { return a < b ? a : b; }
long long Vorcale_vpackage::FUu(long long a, long long b) { return a > b ? a : b; }

// Ids 0 to 3 follow the VorcaleErrorType order; any other id returns the unknown-error text.
char* Vorcale_vpackage::FUA(VelkConstraints* out, char errorId) {
  const Velk__s4* text = &vorcalemsgunknown;
  switch (errorId) {
    case 0: text = &vorcalemsgvctlng; break;
    case 1: text = &vorcalemsgnopath; break;
    case 2: text = &vorcalemsgnegpath; break;
    case 3: text = &vorcalemsgnegdel; break;
    default: break;
  }
  // The text is copied so that the caller gets its own transient bytes, with bounds 1 to length.
  const int length = text->byteLength();
  char* block = VelkMemPool::getTransientMemory(length);
  std::memcpy(block, text->value(), static_cast<size_t>(length));
  out->setConstraints(1, length, 1);
  return block;
}

// Writes slv as lowercase hex into a STRING(size downto 1), four bits per digit, the lowest bits
// in the last character. Indices are counted as descending from length-1 to 0. For example, slv(7
// downto 0) = "00011010" with size 2 gives "1a".
char* Vorcale_vpackage::FUJ(VelkConstraints* out, const char* slv, const VelkConstraints* slvBounds, int size) {
  const int length = slvBounds ? slvBounds->length() : 0;
  // For length 10 there are 2 full nibbles, bits 3 downto 0 and 7 downto 4, plus 2 remaining bits,
  // 9 and 8.
  const int full_nibble_count = length / 4;
  const int remaining_bits = VelkType::Mod(length, 4);
  const int strLength = size > 0 ? size : 0;
  char* str = VelkMemPool::getTransientMemory(strLength);
  // A digit that is never written keeps this zero byte: size beyond the digits produced, an
  // invalid nibble or a slice outside slv.
  std::memset(str, 0, static_cast<size_t>(strLength));  // CHARACTER'LEFT
  // str(j) of STRING(size downto 1) sits at position size - j.
  auto put = [&](int j, int value) {
    // The put is skipped when nibbleValue gives -1 or when j lies outside size downto 1.
    if (value < 0 || !VelkBaseArrayType::checkRangeOfIndexOp(size, 1, -1, j)) return;
    str[size - j] = static_cast<char>(value < 10 ? '0' + value : 'a' + value - 10);
  };
  // slv(hi downto lo) gathered into a nibble, right-aligned; false when an index lies outside slv.
  auto gather = [&](int hi, int lo, char* nibble) {
    if (!VelkBaseArrayType::checkRangeOfSliceOp(slvBounds->left, slvBounds->right, slvBounds->direction, hi, lo, -1))
      return false;
    for (int i = hi; i >= lo; --i) {
      if (!elementAt(slv, slvBounds, i, nibble[3 - (i - lo)])) return false;
    }
    return true;
  };
  // j advances even when a digit is skipped, so each later digit stays in its own column.
  int j = 1;
  for (int k = 1; k <= full_nibble_count; ++k) {
    char nibble[4];
    if (gather(4 * k - 1, 4 * k - 4, nibble)) put(j, nibbleValue(nibble));
    ++j;
  }
  if (remaining_bits != 0) {
    char nibble[4] = {k0, k0, k0, k0};
    // The top bits are right-aligned behind leading '0's: with length 10, bits 9 and 8 fill
    // nibble[2] and nibble[3], and the digit goes to j = 3.
    if (gather(length - 1, length - remaining_bits, nibble)) put(j, nibbleValue(nibble));
  }
  // Bounds are (size downto 1); a size of 0 or below gives an empty result.
  out->setConstraints(size, 1, -1);
  return str;
}

// ---------------------------------------------------------------------------------------------------
// Memory, collision and attribute messages

void Vorcale_vpackage::FUR(Velk__s7*, const char* address, const VelkConstraints* addressBounds, char* memory,
                           const VelkConstraints* memoryBounds) {
  VelkConstraints imageBounds;
  // The address is printed in binary through FUc, so an 'X' or 'U' bit shows in the message.
  const char* image = FUc(&imageBounds, address, addressBounds);
  VelkConstraints bounds;
  const char* tail = ". Memory contents will be set to 'X'.";
  const char* text = VelkBaseArrayType::conCat(nullptr, &bounds, VelkStandardPkg::String, 97, "Invalid ADDRESS : ",
                                               literal("Invalid ADDRESS : "), 97, image, &imageBounds, 97, tail,
                                               literal(tail), 101);
  report(text, &bounds, kWarning);
  // With null or empty memory bounds only the warning is given.
  if (!memoryBounds || memoryBounds->length() == 0) return;
  // Every index inside the memory's bounds is set to 'X', from the highest index to the lowest.
  for (long long i = highIndex(memoryBounds); i >= lowIndex(memoryBounds); --i) {
    const int index = static_cast<int>(i);
    if (VelkBaseArrayType::checkRangeOfIndexOp(memoryBounds->left, memoryBounds->right, memoryBounds->direction,
                                               index))
      memory[memoryBounds->positionOf(index)] = kX;
  }
}

// Intersects bit ranges A and B, where a range spans from address*width to address*width+width-1,
// and gives the overlap in absolute bits and relative to each range. For example, A = 2, width 4
// spans bits 8 to 11 and B = 5, width 2 spans bits 10 to 11. That gives low 10, high 11, lowA 2,
// highA 3, lowB 0 and highB 1.
void Vorcale_vpackage::FVh(Velk__s7*, int addressA, int addressB, int widthA, int widthB, char& overlap, int& low,
                           int& high, int& lowA, int& highA, int& lowB, int& highB) {
  // INTEGER arithmetic wrapping around in 32 bits: a result outside INTEGER never is undefined.
  const int a_lsb = mul32(addressA, widthA);
  const int a_msb = sub32(add32(a_lsb, widthA), 1);
  const int b_lsb = mul32(addressB, widthB);
  const int b_msb = sub32(add32(b_lsb, widthB), 1);
  // When the ranges are disjoint, only overlap is written and every other out parameter keeps its
  // previous value.
  if (a_msb < b_lsb || b_msb < a_lsb) {
    overlap = 0;
    return;
  }
  overlap = 1;
  if (a_lsb < b_lsb) {
    low = b_lsb;
    lowA = sub32(b_lsb, a_lsb);
    lowB = 0;
  } else {
    low = a_lsb;
    lowA = 0;
    lowB = sub32(a_lsb, b_lsb);
  }
  if (a_msb < b_msb) {
    high = a_msb;
    highA = sub32(widthA, 1);
    highB = sub32(sub32(widthB, sub32(b_msb, a_msb)), 1);
  } else {
    high = b_msb;
    highA = sub32(sub32(widthA, sub32(a_msb, b_msb)), 1);
    highB = sub32(widthB, 1);
  }
}

void Vorcale_vpackage::FVC(Velk__s7*, const char* address, const VelkConstraints* addressBounds, int low, int high,
                           const char* operation, const VelkConstraints* operationBounds, const char* writePort,
                           const VelkConstraints* writePortBounds, const char* readPort,
                           const VelkConstraints* readPortBounds, const char* instance,
                           const VelkConstraints* instanceBounds, char* memory,
                           const VelkConstraints* memoryBounds) {
  const int opLength = operationBounds ? operationBounds->length() : 0;
  VelkConstraints imageBounds;
  VelkConstraints bounds;
  // operation must equal "write" or "read" exactly, length included; any other value makes this
  // method do nothing.
  if (VelkBaseArrayType::Equal(operation, opLength, "write", 5)) {
    const char* image = FUc(&imageBounds, address, addressBounds);
    const char* p1 = "WRITE COLLISION detected at ";
    const char* p2 = " in instance ";
    const char* p3 = ". Contents of address ";
    const char* p4 = " will be wholly or partially set to 'X'.";
    const char* text = VelkBaseArrayType::conCat(nullptr, &bounds, VelkStandardPkg::String, 97, p1, literal(p1), 97,
                                                 writePort, writePortBounds, 97, p2, literal(p2), 97, instance,
                                                 instanceBounds, 97, p3, literal(p3), 97, image, &imageBounds, 97, p4,
                                                 literal(p4), 101);
    report(text, &bounds, kWarning);
    // With null memory bounds the write collision is reported but no memory is changed.
    if (!memoryBounds) return;
    // Only indices from high down to low that lie within the memory's bounds become 'X'.
    for (long long i = high; i >= low; --i) {
      const int index = static_cast<int>(i);
      if (VelkBaseArrayType::checkRangeOfIndexOp(memoryBounds->left, memoryBounds->right, memoryBounds->direction,
                                                 index))
        memory[memoryBounds->positionOf(index)] = kX;
    }
  } else if (VelkBaseArrayType::Equal(operation, opLength, "read", 4)) {
    const char* image = FUc(&imageBounds, address, addressBounds);
    const char* p1 = "Attempting to read some or all of contents of address ";
    const char* p2 = " from ";
    const char* p3 = " while writing from ";
    const char* p4 = " in instance ";
    const char* text = VelkBaseArrayType::conCat(nullptr, &bounds, VelkStandardPkg::String, 97, p1, literal(p1), 97,
                                                 image, &imageBounds, 97, p2, literal(p2), 97, readPort,
                                                 readPortBounds, 97, p3, literal(p3), 97, writePort, writePortBounds,
                                                 97, p4, literal(p4), 97, instance, instanceBounds, 101);
    report(text, &bounds, kWarning);
  }
}

void Vorcale_vpackage::FVL(Velk__s7*, const char* routine, const VelkConstraints* routineBounds, char errorId,
                           const char* info, const VelkConstraints* infoBounds) {
  // The severity table has an entry per error of the enumeration only: any other id is reported
  // with the unknown-error text at ERROR, and the table is not read.
  const bool known = errorId >= 0 && errorId <= 3;
  const int severity = known ? vorcaleerrorseverity.value()[static_cast<int>(errorId)] : kError;
  VelkConstraints messageBounds;
  const char* message = FUA(&messageBounds, errorId);
  VelkConstraints bounds;
  // The message is routine, then " :    ", then the error text, then info.
  const char* text = VelkBaseArrayType::conCat(nullptr, &bounds, VelkStandardPkg::String, 97, routine, routineBounds,
                                               97, " :    ", literal(" :    "), 97, message, &messageBounds, 97, info,
                                               infoBounds, 101);
  report(text, &bounds, severity);
}

void Vorcale_vpackage::FX3(Velk__s7* process, const char* s1, const VelkConstraints* b1, const char* s2,
                           const VelkConstraints* b2, const char* s3, const VelkConstraints* b3, const char* s4,
                           const VelkConstraints* b4, const char* value, const VelkConstraints* valueBounds,
                           const char* s6, const VelkConstraints* b6, const char* s7, const VelkConstraints* b7,
                           const char* reference, const VelkConstraints* referenceBounds, const char* s9,
                           const VelkConstraints* b9, char severity) {
  // The message is the head, then value and the unit, then "." and a newline, then s7, the
  // reference and the unit again, and finally s9. The value and the reference here are both
  // strings.
  Lines lines("message");
  writeAttributeHead(process, lines[0], {s1, b1}, {s2, b2}, {s3, b3}, {s4, b4});
  writeString(process, lines[0], value, valueBounds);
  writeAttributeMiddle(process, lines[0], {s6, b6}, {s7, b7});
  writeString(process, lines[0], reference, referenceBounds);
  writeAttributeTail(process, lines[0], {s6, b6}, {s9, b9});
  reportLine(lines, 0, severity);
}

void Vorcale_vpackage::FXy(Velk__s7* process, const char* s1, const VelkConstraints* b1, const char* s2,
                           const VelkConstraints* b2, const char* s3, const VelkConstraints* b3, const char* s4,
                           const VelkConstraints* b4, int value, const char* s6, const VelkConstraints* b6,
                           const char* s7, const VelkConstraints* b7, int reference, const char* s9,
                           const VelkConstraints* b9, char severity) {
  // As in FX3, but with the value and the reference both written as integers.
  Lines lines("message");
  writeAttributeHead(process, lines[0], {s1, b1}, {s2, b2}, {s3, b3}, {s4, b4});
  StdTextio->Write5(process, lines[0], value, 0, 0);
  writeAttributeMiddle(process, lines[0], {s6, b6}, {s7, b7});
  StdTextio->Write5(process, lines[0], reference, 0, 0);
  writeAttributeTail(process, lines[0], {s6, b6}, {s9, b9});
  reportLine(lines, 0, severity);
}

void Vorcale_vpackage::FY3(Velk__s7* process, const char* s1, const VelkConstraints* b1, const char* s2,
                           const VelkConstraints* b2, const char* s3, const VelkConstraints* b3, const char* s4,
                           const VelkConstraints* b4, char value, const char* s6, const VelkConstraints* b6,
                           const char* s7, const VelkConstraints* b7, const char* reference,
                           const VelkConstraints* referenceBounds, const char* s9, const VelkConstraints* b9,
                           char severity) {
  // As in FX3, but with the value written as a single character and the reference as a string.
  Lines lines("message");
  writeAttributeHead(process, lines[0], {s1, b1}, {s2, b2}, {s3, b3}, {s4, b4});
  StdTextio->Write3(process, lines[0], value, 0, 0);
  writeAttributeMiddle(process, lines[0], {s6, b6}, {s7, b7});
  writeString(process, lines[0], reference, referenceBounds);
  writeAttributeTail(process, lines[0], {s6, b6}, {s9, b9});
  reportLine(lines, 0, severity);
}

void Vorcale_vpackage::FYz(Velk__s7* process, const char* s1, const VelkConstraints* b1, const char* s2,
                           const VelkConstraints* b2, const char* s3, const VelkConstraints* b3, const char* s4,
                           const VelkConstraints* b4, int value, const char* s6, const VelkConstraints* b6,
                           const char* s7, const VelkConstraints* b7, const char* reference,
                           const VelkConstraints* referenceBounds, const char* s9, const VelkConstraints* b9,
                           char severity) {
  // As in FX3, but with the value written as an integer and the reference as a string.
  Lines lines("message");
  writeAttributeHead(process, lines[0], {s1, b1}, {s2, b2}, {s3, b3}, {s4, b4});
  StdTextio->Write5(process, lines[0], value, 0, 0);
  writeAttributeMiddle(process, lines[0], {s6, b6}, {s7, b7});
  writeString(process, lines[0], reference, referenceBounds);
  writeAttributeTail(process, lines[0], {s6, b6}, {s9, b9});
  reportLine(lines, 0, severity);
}

void Vorcale_vpackage::FZ5(Velk__s7* process, const char* s1, const VelkConstraints* b1, const char* s2,
                           const VelkConstraints* b2, const char* s3, const VelkConstraints* b3, const char* s4,
                           const VelkConstraints* b4, double value, const char* s6, const VelkConstraints* b6,
                           const char* s7, const VelkConstraints* b7, const char* reference,
                           const VelkConstraints* referenceBounds, const char* s9, const VelkConstraints* b9,
                           char severity) {
  // As in FX3, but with the value written as a real and the reference as a string.
  Lines lines("message");
  writeAttributeHead(process, lines[0], {s1, b1}, {s2, b2}, {s3, b3}, {s4, b4});
  StdTextio->Write6(process, lines[0], value, 0, 0, 0);
  writeAttributeMiddle(process, lines[0], {s6, b6}, {s7, b7});
  writeString(process, lines[0], reference, referenceBounds);
  writeAttributeTail(process, lines[0], {s6, b6}, {s9, b9});
  reportLine(lines, 0, severity);
}

void Vorcale_vpackage::FZs(Velk__s7* process, const char* t1, const VelkConstraints* b1, const char* t2,
                           const VelkConstraints* b2, const char* t3, const VelkConstraints* b3, char kind,
                           const char* addressA, const VelkConstraints* addressABounds, const char* addressB,
                           const VelkConstraints* addressBBounds, char severity) {
  const long long current_time = *globalKernel->getSimCurrentTime();
  // One hex digit per four address bits, rounded up: 10 bits give 3 digits, and an empty or null
  // address gives 0.
  auto digits = [](const VelkConstraints* b) {
    const int length = b ? b->length() : 0;
    return VelkType::Mod(length, 4) == 0 ? length / 4 : length / 4 + 1;
  };
  const int string_length_a = digits(addressABounds);
  const int string_length_b = digits(addressBBounds);
  Lines lines("message");
  VelkAccessVar& line = lines[0];
  writeString(process, line, t1, b1);
  writeString(process, line, t2, b2);
  writeLiteral(process, line, ": ");
  writeString(process, line, t3, b3);
  writeLiteral(process, line, " at simulation time ");
  // The current time is printed in ns, followed by "." and a newline, before the case text.
  StdTextio->Write8(process, line, current_time, 0, 0, kNs);
  writeLiteral(process, line, ".");
  StdTextio->Write4(process, line, '\n', 0, 0);
  auto writeHex = [&](const char* address, const VelkConstraints* bounds, int size) {
    VelkConstraints hexBounds;
    const char* hex = FUJ(&hexBounds, address, bounds, size);
    writeString(process, line, hex, &hexBounds);
  };
  // kind follows the memory_collision_type literal order; any other value reports only the header
  // line.
  switch (kind) {
    case 0:  // read_a_write_b
      writeLiteral(process, line, " A read was performed on address ");
      writeHex(addressA, addressABounds, string_length_a);
      writeLiteral(process, line, " (hex) ");
      writeLiteral(process, line, "of port A while a write was requested to the same address on Port B ");
      writeLiteral(process, line,
                   " The write will be successful however the read value is unknown until the next CLKA cycle  ");
      break;
    case 1:  // read_b_write_a
      writeLiteral(process, line, " A read was performed on address ");
      writeHex(addressB, addressBBounds, string_length_b);
      writeLiteral(process, line, " (hex) ");
      writeLiteral(process, line, "of port B while a write was requested to the same address on Port A ");
      writeLiteral(process, line,
                   " The write will be successful however the read value is unknown until the next CLKB cycle  ");
      break;
    case 2:  // write_a_write_b
      writeLiteral(process, line,
                   " A write was requested to the same address simultaneously at both Port A and Port B of the RAM.");
      writeLiteral(process, line, " The contents written to the RAM at address location ");
      writeHex(addressA, addressABounds, string_length_a);
      writeLiteral(process, line, " (hex) ");
      writeLiteral(process, line, "of Port A and address location ");
      writeHex(addressB, addressBBounds, string_length_b);
      writeLiteral(process, line, " (hex) ");
      writeLiteral(process, line, "of Port B are unknown. ");
      break;
    default:
      break;
  }
  reportLine(lines, 0, severity);
}

void Vorcale_vpackage::FZx(Velk__s7* process, const char* cell, const VelkConstraints* cellBounds) {
  const long long test_value = 1000;  // 1 ps in the model's unit (fs)
  if (test_value != 0) return;
  Lines lines("message");
  writeLiteral(process, lines[0], " Simulator Resolution Error : ");
  writeLiteral(process, lines[0], " Simulator resolution is set to a value greater than 1 ps. ");
  writeLiteral(process, lines[0], " In order to simulate the ");
  writeString(process, lines[0], cell, cellBounds);
  writeLiteral(process, lines[0], ", the simulator resolution must be set to 1ps or smaller ");
  reportLine(lines, 0, kError);
}

// ---------------------------------------------------------------------------------------------------
// Input glitch rejection

void Vorcale_vpackage::FW8(Velk__s7* process, const char* routine, const VelkConstraints* routineBounds,
                           const char* outName, const VelkConstraints* outNameBounds, long long preemptedTime,
                           char preemptedValue, long long newTime, char newValue, int index, char isArraySignal,
                           char msgSeverity) {
  // The five lines hold the preempted time, the new time, the preempted value, the new value and
  // the index text, in that order.
  Lines lines("strptr1", "strptr2", "strptr3", "strptr4", "strptr5");
  // The character of a std_ulogic value; a byte that is no std_ulogic position has no entry in the
  // table and shows as '?'.
  auto character = [this](char value) {
    const auto p = static_cast<unsigned char>(value);
    return p < 9 ? logiccvttable.value()[p] : '?';
  };
  // Both times are written in ns.
  StdTextio->Write8(process, lines[0], preemptedTime, 0, 0, kNs);
  StdTextio->Write8(process, lines[1], newTime, 0, 0, kNs);
  StdTextio->Write4(process, lines[2], character(preemptedValue), 0, 0);
  StdTextio->Write4(process, lines[3], character(newValue), 0, 0);
  // An array signal gets its index in parentheses, such as "(3)"; a scalar gets a single space.
  if (isArraySignal) {
    writeLiteral(process, lines[4], "(");
    StdTextio->Write5(process, lines[4], index, 0, 0);
    writeLiteral(process, lines[4], ")");
  } else {
    writeLiteral(process, lines[4], " ");
  }
  // The message is reported only when the preempted time is not later than the new one; in any
  // other case the lines are still freed on return.
  if (preemptedTime <= newTime) {
    const char* p1 = " : GLITCH Detected on port ";
    const char* p2 = "; Preempted Future Value := ";
    const char* p3 = " @ ";
    const char* p4 = "; Newly Scheduled Value  := ";
    const char* p5 = ";";
    Text t1 = lines.text(0), t2 = lines.text(1), t3 = lines.text(2), t4 = lines.text(3), t5 = lines.text(4);
    VelkConstraints bounds;
    // The message is routine, then " : GLITCH Detected on port ", outName and the index text, then
    // the preempted value @ time, then the new value @ time, then ";".
    const char* text = VelkBaseArrayType::conCat(
        nullptr, &bounds, VelkStandardPkg::String, 97, routine, routineBounds, 97, p1, literal(p1), 97, outName,
        outNameBounds, 97, t5.bytes, t5.bounds, 97, p2, literal(p2), 97, t3.bytes, t3.bounds, 97, p3, literal(p3), 97,
        t1.bytes, t1.bounds, 97, p4, literal(p4), 97, t4.bytes, t4.bounds, 97, p3, literal(p3), 97, t2.bytes,
        t2.bounds, 97, p5, literal(p5), 101);
    report(text, &bounds, msgSeverity);
  }
}

void Vorcale_vpackage::FWx(Velk__s7* process, char& inputGlitch, Velk__s1*, int outIndex, int, Velk__s2* outDriver,
                           char* glitchData, const char* inputName, const VelkConstraints* inputNameBounds,
                           char newValue, char oldValue, long long pulseLimit, char msgOn, char msgSeverity) {
  const long long now = *globalKernel->getSimCurrentTime();
  char newglitch = 1;
  const long long dly = pulseLimit;
  char* glitchTime = glitchData + kGlitchGlitchTime;
  char& schedValue = glitchData[kGlitchSchedValue];

  if (now < readTime(glitchTime)) {  // inside the window of the last accepted change
    newglitch = newValue != schedValue;
  } else {
    // An unchanged value outside the window returns at once, leaving inputGlitch, the window and
    // schedValue untouched.
    if (newValue == schedValue) return;
    newglitch = 0;
    writeTime(glitchTime, VelkTime::add(now, dly));  // saturates at TIME'HIGH
  }
  inputGlitch = newglitch;
  if (newglitch) {
    // The preempted time is the open window's end, and the new time is now plus pulseLimit.
    if (msgOn) {
      FW8(process, "VorcaleGlitch", literal("VorcaleGlitch"), inputName, inputNameBounds, readTime(glitchTime),
          schedValue, VelkTime::add(now, dly), newValue, 0, 0, msgSeverity);
    }
    // Setting glitchTime to now closes the window, so the next change counts as new and the delay
    // below is 0.
    writeTime(glitchTime, now);
    // OutSignal <= OldValue after (GlitchTime - NOW): inertial, so the rejected pulse's pending
    // output transactions go.
    const long long delay = VelkTime::sub(readTime(glitchTime), now);
    outDriver->value()[0] = oldValue;
    outDriver->__f24(outIndex, 1, delay);
    outDriver->__f17(delay, delay);
  }
  // The new value becomes schedValue whether it was accepted or rejected.
  schedValue = newValue;
}
