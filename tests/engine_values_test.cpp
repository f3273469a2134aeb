// Bounds records, interned bounds, transient memory, scalar copies, number images and the length
// mismatch report of the engine.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "velk/velk.h"

namespace {

// Fixture for tests that read reported messages: each test starts from a fresh design and collects
// every message, in order, for the test to check.
class EngineValuesMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    VelkDesign::initDesign();
    VelkMessages::setHook([this](const VelkMessage& m) { messages.push_back(m); }, false);
  }
  // Removes the hook, whose lambda captures this, so no message sent after the test can reach the
  // destroyed fixture's vector.
  void TearDown() override { VelkMessages::setHook(nullptr, true); }
  std::vector<VelkMessage> messages;
};

TEST(EngineValues, SetConstraintsCountsElementsIn64Bits) {
  struct Case {
    int l, r, dir, length;
  } cases[] = {
      {0, 7, 1, 8},
      {7, 0, -1, 8},
      {5, 5, 1, 1},
      {0, -1, 1, 0},   // null ascending
      {-1, 0, -1, 0},  // null descending
      {0, 1, -1, 0},
      {7, 0, 1, 0},
      {INT_MIN, INT_MAX, 1, INT_MAX},   // 2^32 elements: capped
      {INT_MAX, INT_MIN, -1, INT_MAX},  // the same, descending
      {INT_MAX, INT_MIN, 1, 0},         // no overflow into a positive count
      {-3, 3, 1, 7},
  };
  for (const Case& c : cases) {
    // Names the failing case in the output, since the loop checks every row under one test.
    SCOPED_TRACE(std::to_string(c.l) + " " + std::to_string(c.dir) + " " + std::to_string(c.r));
    VelkConstraints b(c.l, c.r, c.dir);
    EXPECT_EQ(b.left, c.l);
    EXPECT_EQ(b.right, c.r);
    EXPECT_EQ(b.direction, c.dir);
    EXPECT_EQ(b.length(), c.length);
    // A record is null exactly when it counts no elements, in either direction.
    EXPECT_EQ(b.isNull(), c.length == 0);
  }
}

// MKConstr interns records: the same (left, right, direction) always yields the same pointer, and
// the 100000 repeats check that no new record appears per call. Changing either the order or the
// direction gives another record.
TEST(EngineValues, MKConstrKeepsOneRecordPerTuple) {
  VelkConstraints* a = MKConstr(1, 38, 1);
  EXPECT_EQ(a->left, 1);
  EXPECT_EQ(a->right, 38);
  EXPECT_EQ(a->direction, 1);
  EXPECT_EQ(a->length(), 38);
  for (int i = 0; i < 100000; ++i) ASSERT_EQ(MKConstr(1, 38, 1), a);
  EXPECT_NE(MKConstr(1, 38, -1), a);
  EXPECT_NE(MKConstr(38, 1, 1), a);
  EXPECT_EQ(MKConstr(38, 1, 1)->length(), 0);
}

TEST(EngineValues, MKConstrArrGivesConsecutiveInternedRecords) {
  // The first argument is the count of records, followed by one left, right, direction triple per
  // record. The records come back as one consecutive array.
  VelkConstraints* t = MKConstrArr(2, 0, 3, 1, 5, 0, -1);
  EXPECT_EQ(t[0].left, 0);
  EXPECT_EQ(t[0].right, 3);
  EXPECT_EQ(t[0].length(), 4);
  EXPECT_EQ(t[1].left, 5);
  EXPECT_EQ(t[1].direction, -1);
  EXPECT_EQ(t[1].length(), 6);
  EXPECT_EQ(MKConstrArr(2, 0, 3, 1, 5, 0, -1), t);
  // The tuple differs only in the last direction: a separate interned array, whose second record
  // (5 downto 0 ascending) is null.
  VelkConstraints* other = MKConstrArr(2, 0, 3, 1, 5, 0, 1);
  EXPECT_NE(other, t);
  EXPECT_EQ(other[1].length(), 0);
  EXPECT_EQ(t[0].length(), 4);  // an interned record is never rewritten
  VelkConstraints* one = MKConstrArr(1, 0, 15, 1);
  EXPECT_EQ(one->length(), 16);
}

// Permanent records of different counts must come from disjoint storage. The final check compares
// the one record of a with the three of b.
TEST(EngineValues, PermanentRecordsAreDistinct) {
  VelkConstraints* a = VelkMemPool::getVelkConstraints(1);
  VelkConstraints* b = VelkMemPool::getVelkConstraints(3);
  VelkConstraints* c = VelkMemPool::getVelkConstraints(1000);
  a->setConstraints(1, 1, 1);
  for (int i = 0; i < 3; ++i) b[i].setConstraints(0, i, 1);
  for (int i = 0; i < 1000; ++i) c[i].setConstraints(i, 0, -1);
  EXPECT_EQ(a->length(), 1);
  EXPECT_EQ(b[2].length(), 3);
  EXPECT_EQ(c[999].length(), 1000);
  EXPECT_TRUE(a + 1 <= b || b + 3 <= a);
}

TEST(EngineValues, TransientBlocksAreAlignedAndDistinct) {
  // Reclaims first, so the in-use count at the end reflects only this test's blocks.
  VelkMemPool::reclaimTransient();
  std::vector<std::pair<uintptr_t, long long>> blocks;
  // Sizes cover zero, negative, just below, at and above 16, and large requests. Zero and -5 must
  // still give a non-null, aligned pointer.
  for (long long size : {0LL, 1LL, 0LL, 15LL, 16LL, 17LL, 100LL, 20000LL, 70000LL, 3LL, -5LL}) {
    char* p = VelkMemPool::getTransientMemory(size);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << size;
    long long n = size > 0 ? size : 0;
    for (long long i = 0; i < n; ++i) p[i] = static_cast<char>(i);  // writable over its whole size
    // An empty block is counted as one byte, so even zero-size blocks must have distinct
    // addresses.
    blocks.emplace_back(reinterpret_cast<uintptr_t>(p), n > 0 ? n : 1);
  }
  for (size_t i = 0; i < blocks.size(); ++i)
    for (size_t j = i + 1; j < blocks.size(); ++j) {
      bool apart = blocks[i].first + blocks[i].second <= blocks[j].first ||
                   blocks[j].first + blocks[j].second <= blocks[i].first;
      EXPECT_TRUE(apart) << "blocks " << i << " and " << j << " overlap";
    }
  EXPECT_GT(VelkMemPool::transientBytesInUse(), 0u);
  VelkMemPool::reclaimTransient();
  EXPECT_EQ(VelkMemPool::transientBytesInUse(), 0u);
}

// Ten cycles reach a steady reserve; 100000 more must not grow it even though the large block
// varies over 100000..106000 bytes (i % 7).
TEST(EngineValues, TransientMemoryStaysFlatOverReclaimCycles) {
  // One cycle: many small blocks (more than one chunk), and large ones of varying size.
  auto cycle = [](int i) {
    for (int k = 0; k < 200; ++k) VelkMemPool::getTransientMemory(8 + (k % 50) * 8);
    VelkMemPool::getTransientMemory(100000 + (i % 7) * 1000);
    VelkMemPool::getTransientMemory(30000);
    VelkMemPool::reclaimTransient();
  };
  for (int i = 0; i < 10; ++i) cycle(i);
  size_t reserved = VelkMemPool::transientBytesReserved();
  EXPECT_GT(reserved, 0u);
  for (int i = 0; i < 100000; ++i) cycle(i);
  EXPECT_EQ(VelkMemPool::transientBytesReserved(), reserved);
}

// Each copy is read back only after seven later calls, so the storage that intToMem reuses must
// keep at least eight values apart.
TEST(EngineValues, ScalarCopiesSurviveSevenLaterCalls) {
  const char* p[8];
  for (int i = 0; i < 8; ++i) p[i] = VelkSA::intToMem(1000 + i);
  for (int i = 0; i < 8; ++i) {
    int v;
    // memcpy reads the bytes without assuming the returned pointer is aligned for int.
    std::memcpy(&v, p[i], sizeof v);
    EXPECT_EQ(v, 1000 + i);
  }
  const char* c = VelkSA::charToMem('x');
  const char* t = VelkSA::int64ToMem(VelkTime::Left);
  const char* d = VelkSA::doubleToMem(2.5);
  long long tv;
  double dv;
  std::memcpy(&tv, t, sizeof tv);
  std::memcpy(&dv, d, sizeof dv);
  EXPECT_EQ(*c, 'x');
  EXPECT_EQ(tv, VelkTime::Left);
  EXPECT_EQ(dv, 2.5);
}

// dtoa picks the shorter of fixed and exponent form. 100000 becomes "1e+05" (5 chars) rather than
// "100000" (6), while 123456 stays as is because "1.23456e+05" is longer. A negative NaN prints
// without a sign.
TEST(EngineValues, NumberImages) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {10.0, "10"},
      {1.5, "1.5"},
      {0.757, "0.757"},
      {-42.25, "-42.25"},
      {1e21, "1e+21"},
      {100000.0, "1e+05"},  // the shorter of the two forms
      {123456.0, "123456"},
      {0.1, "0.1"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::nan(""), "nan"},
      {-std::nan(""), "nan"},
  };
  for (const Case& c : cases) EXPECT_STREQ(~VelkString::dtoa(c.v), c.text);
  // Shortest text that reads back exactly.
  for (double v : {1.0 / 3.0, 2.0 / 7.0, 1e-300, 123456789.125}) EXPECT_EQ(std::strtod(~VelkString::dtoa(v), nullptr), v);

  EXPECT_STREQ(~VelkString::itoa(-42), "-42");
  // INT_MIN and LLONG_MIN have magnitudes that their own types cannot hold, so they are the edge
  // for any negate-then-print path.
  EXPECT_STREQ(~VelkString::itoa(INT_MIN), "-2147483648");
  EXPECT_STREQ(~VelkString::lltoa(LLONG_MIN), "-9223372036854775808");
}

// One report at severity 2, carrying the target length, the source length and the dimension in
// that order.
TEST_F(EngineValuesMessages, SizeNotMatchingReportsBothLengthsAtError) {
  sizeNotMatching(3, 4, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, 2);
  EXPECT_EQ(messages[0].text, "Array lengths do not match: target has 3 elements, source has 4 (dimension 1)");
}

}  // namespace
