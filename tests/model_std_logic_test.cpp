// The std_logic_1164 package object: its tables, its subtypes and the resolution function.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ieee/std_logic_1164.h"

namespace {

// The package object is created once per test binary, as the program does.
Ieee_std_logic_1164& package() {
  // The function-local static runs this lambda only on the first call. It creates the kernel and
  // the global package object only when they are missing, so every test works on one shared
  // package.
  static Ieee_std_logic_1164* object = [] {
    if (!globalKernel) VelkDesign::initDesign();
    if (!IeeeStd_logic_1164) IeeeStd_logic_1164 = new Ieee_std_logic_1164("Std_logic_1164");
    return IeeeStd_logic_1164;
  }();
  return *object;
}

// An index into this string is a literal's position, 0 to 8; tables and driver lists hold these
// positions as bytes.
const std::string kLiterals = "UX01ZWLH-";

// Only the nine literals give a meaningful position; callers pass nothing else.
char positionOf(char literal) { return static_cast<char>(kLiterals.find(literal)); }
// Positions outside 0 to 8 map to '?', so a corrupt table entry shows up as a mismatch instead of
// an out-of-range read.
char literalOf(int position) { return position >= 0 && position < 9 ? kLiterals[position] : '?'; }

// Converts literals to position bytes; for example, "01" becomes the bytes 2 and 3.
std::string positions(const std::string& literals) {
  std::string bytes;
  for (char c : literals) bytes += positionOf(c);
  return bytes;
}

// The tables of IEEE Std 1164, rows and columns in the order U X 0 1 Z W L H -.
const char* const kExpectedResolution =
    "UUUUUUUUU"
    "UXXXXXXXX"
    "UX0X0000X"
    "UXX11111X"
    "UX01ZWLHX"
    "UX01WWWWX"
    "UX01LWLWX"
    "UX01HWWHX"
    "UXXXXXXXX";
const char* const kExpectedAnd =
    "UU0UUU0UU"
    "UX0XXX0XX"
    "000000000"
    "UX01XX01X"
    "UX0XXX0XX"
    "UX0XXX0XX"
    "000000000"
    "UX01XX01X"
    "UX0XXX0XX";
const char* const kExpectedOr =
    "UUU1UUU1U"
    "UXX1XXX1X"
    "UX01XX01X"
    "111111111"
    "UXX1XXX1X"
    "UXX1XXX1X"
    "UX01XX01X"
    "111111111"
    "UXX1XXX1X";
const char* const kExpectedXor =
    "UUUUUUUUU"
    "UXXXXXXXX"
    "UX01XX01X"
    "UX10XX10X"
    "UXXXXXXXX"
    "UXXXXXXXX"
    "UX01XX01X"
    "UX10XX10X"
    "UXXXXXXXX";

TEST(StdLogic1164, TablesAreTheStandardTables) {
  Ieee_std_logic_1164& p = package();
  struct Case {
    const char* name;
    const Velk__s4& table;
    std::string expected;
  };
  const Case cases[] = {
      {"resolution_table", p.resolution_table, kExpectedResolution},
      {"and_table", p.and_table, kExpectedAnd},
      {"or_table", p.or_table, kExpectedOr},
      {"xor_table", p.xor_table, kExpectedXor},
      {"not_table", p.not_table, "UX10XX10X"},
      {"cvt_to_x01", p.cvt_to_x01, "XX01XX01X"},
      {"cvt_to_x01z", p.cvt_to_x01z, "XX01ZX01X"},
      {"cvt_to_ux01", p.cvt_to_ux01, "UX01XX01X"},
  };
  for (const Case& c : cases) {
    // Two-dimensional tables must hold 81 bytes and one-dimensional ones 9. This is checked before
    // the entry loop indexes into them.
    ASSERT_EQ(c.table.byteLength(), static_cast<int>(c.expected.size())) << c.name;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      // For 81 entries, i / 9 selects the row (left literal) and i % 9 the column; for example, i
      // = 21 is the entry ('0','1').
      std::string where = c.expected.size() == 81 ? std::string{'(', kLiterals[i / 9], ',', kLiterals[i % 9], ')'}
                                                  : std::string{'(', kLiterals[i], ')'};
      EXPECT_EQ(literalOf(c.table.value()[i]), c.expected[i]) << c.name << where;
    }
  }
}

TEST(StdLogic1164, SpecificEntriesOfTheResolutionTable) {
  const char* table = package().resolution_table.value();
  // Row-major lookup: the left position times 9 plus the right position. For example, ('Z','H') is
  // 4 * 9 + 7 = 43.
  auto at = [&](char l, char r) { return literalOf(table[positionOf(l) * 9 + positionOf(r)]); };
  EXPECT_EQ(at('0', '1'), 'X');
  EXPECT_EQ(at('Z', 'H'), 'H');
  // Checking both argument orders confirms that the '-' row and the '-' column agree: only 'U'
  // survives, and everything else becomes 'X'.
  for (char other : kLiterals) {
    char expected = other == 'U' ? 'U' : 'X';
    EXPECT_EQ(at('-', other), expected) << other;
    EXPECT_EQ(at(other, '-'), expected) << other;
  }
}

TEST(StdLogic1164, TableTypesAreConstrainedToAllNinePositions) {
  Ieee_std_logic_1164& p = package();
  ASSERT_EQ(p.stdlogic_table.dimensions(), 2);
  for (int dim : {1, 2}) {
    // Both index ranges must be (0 to 8), one index for each literal position, so every table
    // covers all nine literals.
    const VelkConstraints* bounds = p.stdlogic_table.constraints(dim);
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(bounds->left, 0);
    EXPECT_EQ(bounds->right, 8);
    EXPECT_EQ(bounds->direction, 1);
  }
  EXPECT_EQ(p.resolution_table.type(), &p.stdlogic_table);
  EXPECT_EQ(p.not_table.type(), &p.stdlogic_1d);
  EXPECT_EQ(p.cvt_to_x01.type(), &p.logic_x01_table);
  EXPECT_EQ(p.logic_x01_table.elementType(), &p.X01);
  EXPECT_EQ(p.logic_ux01_table.elementType(), &p.UX01);
}

TEST(StdLogic1164, OnlyStdLogicIsResolved) {
  Ieee_std_logic_1164& p = package();
  struct Case {
    const char* name;
    const VelkEnumType& type;
    int left, right;
    bool resolved;
  };
  const Case cases[] = {
      {"std_logic", p.std_logic, 0, 8, true}, {"X01", p.X01, 1, 3, false},     {"X01Z", p.X01Z, 1, 4, false},
      {"UX01", p.UX01, 0, 3, false},          {"UX01Z", p.UX01Z, 0, 4, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.type.isResolved(), c.resolved) << c.name;
    EXPECT_EQ(c.type.leftBound(), c.left) << c.name;
    EXPECT_EQ(c.type.rightBound(), c.right) << c.name;
    EXPECT_EQ(c.type.direction(), 1) << c.name;
    EXPECT_EQ(c.type.base(), VelkStdLogic::Std_ulogic) << c.name;
  }
  EXPECT_EQ(p.std_logic.resolutionArgType(), &p.std_ulogic_vector);
  EXPECT_EQ(p.std_logic_vector.elementType(), &p.std_logic);
  EXPECT_EQ(p.std_ulogic_vector.elementType(), VelkStdLogic::Std_ulogic);
}

TEST(StdLogic1164, EngineResolvesStdLogicThroughTheResolutionFunction) {
  Ieee_std_logic_1164& p = package();
  struct Case {
    std::string drivers;
    char expected;
  };
  const Case cases[] = {{"01", 'X'}, {"LH", 'W'}, {"ZHZ", 'H'}, {"1", '1'}, {"Z0", '0'}};
  for (const Case& c : cases) {
    std::string bytes = positions(c.drivers);
    // The engine receives the drivers' position bytes and their count, and returns one position
    // byte.
    EXPECT_EQ(literalOf(p.std_logic.resolve(bytes.data(), static_cast<int>(bytes.size()))), c.expected) << c.drivers;
  }
}

// Bounds of n elements in several shapes: the result must not depend on them.
// (The last three sit at the ends of INTEGER.)
std::vector<VelkConstraints> boundsFor(int n) {
  // span is the distance from the first index to the last. For n = 0 it is -1, and INT_MAX - span
  // would overflow, so the branches below build null ranges at the same ends of INTEGER instead.
  const int span = n > 0 ? n - 1 : -1;
  // For n = 3 the shapes are (0 to 2), (2 downto 0), (7 to 9), (INT_MAX - 2 to INT_MAX), (INT_MIN
  // + 2 downto INT_MIN) and (INT_MAX downto INT_MAX - 2).
  return {
      VelkConstraints(0, n - 1, 1),
      VelkConstraints(n - 1, 0, -1),
      VelkConstraints(7, 7 + n - 1, 1),
      n > 0 ? VelkConstraints(INT_MAX - span, INT_MAX, 1) : VelkConstraints(INT_MAX, INT_MAX - 1, 1),
      n > 0 ? VelkConstraints(INT_MIN + span, INT_MIN, -1) : VelkConstraints(INT_MIN, INT_MIN + 1, -1),
      n > 0 ? VelkConstraints(INT_MAX, INT_MAX - span, -1) : VelkConstraints(INT_MAX - 1, INT_MAX, -1),
  };
}

int resolve(const std::string& drivers, const VelkConstraints& bounds) {
  std::string bytes = positions(drivers);
  // Passes the position bytes with bounds that give the driver count and returns the position
  // result.
  return package().Fx(bytes.data(), &bounds);
}

TEST(StdLogic1164, ResolvedExamples) {
  struct Case {
    std::string drivers;
    char expected;
  };
  // An empty driver list gives 'Z', and a single driver comes back unchanged, even '-', while two
  // '-' drivers give 'X'.
  const Case cases[] = {
      {"", 'Z'},  {"-", '-'}, {"--", 'X'},  {"01", 'X'},  {"LH", 'W'},  {"ZHZ", 'H'},
      {"U", 'U'}, {"Z", 'Z'}, {"ZZZ", 'Z'}, {"LLZ", 'L'}, {"HZ1", '1'}, {"W0", '0'},
  };
  for (const Case& c : cases) {
    int n = static_cast<int>(c.drivers.size());
    for (const VelkConstraints& bounds : boundsFor(n)) {
      // Guards boundsFor itself: every shape must have exactly n elements, including the null
      // ranges used for no drivers.
      ASSERT_EQ(bounds.length(), n);
      EXPECT_EQ(literalOf(resolve(c.drivers, bounds)), c.expected)
          << "(" << c.drivers << ") with bounds " << bounds.left << ", " << bounds.right << ", " << bounds.direction;
    }
  }
}

TEST(StdLogic1164, TwoDriversResolveAsTheTable) {
  for (int i = 0; i < 81; ++i) {
    // The same row and column split as the table test, so each pair is checked against its own
    // table entry under all six bound shapes.
    std::string drivers{kLiterals[i / 9], kLiterals[i % 9]};
    for (const VelkConstraints& bounds : boundsFor(2)) {
      EXPECT_EQ(literalOf(resolve(drivers, bounds)), kExpectedResolution[i]) << drivers;
    }
  }
}

TEST(StdLogic1164, AnyUAmongSeveralDriversGivesU) {
  const VelkConstraints three(0, 2, 1);
  for (int place = 0; place < 3; ++place) {
    for (char first : kLiterals) {
      for (char second : kLiterals) {
        std::string drivers{first, second};
        // Inserting 'U' at places 0, 1 and 2 puts it first, in the middle and last, each time
        // among all 81 pairs of other drivers.
        drivers.insert(drivers.begin() + place, 'U');
        EXPECT_EQ(literalOf(resolve(drivers, three)), 'U') << drivers;
      }
    }
  }
}

TEST(StdLogic1164, PackageRegion) {
  Ieee_std_logic_1164& p = package();
  EXPECT_STREQ(p.instanceName(), "Std_logic_1164");
  EXPECT_STREQ(p.getEntyName(), "std_logic_1164");
  EXPECT_EQ(p.blockKind(), 2);
  // Nine literals; the text of the last one, index 8, includes its quotes.
  EXPECT_EQ(p.std_ulogic.literalCount(), 9);
  EXPECT_EQ(p.std_ulogic.literal(8), "'-'");
}

}  // namespace
