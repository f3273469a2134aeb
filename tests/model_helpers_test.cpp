// Generated-code helpers, bounds checks of array accesses, and the in-place member rebuild.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "velk/velkgen.h"
#include "velk/velk.h"

namespace {

// Captures the engine's messages for the duration of a test.
class HelpersTest : public ::testing::Test {
 protected:
  // Creates the design kernel only when none exists yet, so every test shares one kernel, then
  // appends each engine message's text to messages so a test can count the reports of a single
  // call.
  void SetUp() override {
    if (!globalKernel) VelkDesign::initDesign();
    VelkMessages::setHook([this](const VelkMessage& m) { messages.push_back(m.text); }, false);
  }
  // The hook's lambda captures this, so it has to be cleared before the fixture object is
  // destroyed; otherwise a later message would be pushed into a vector that no longer exists.
  void TearDown() override { VelkMessages::setHook(nullptr, true); }

  std::vector<std::string> messages;
};

TEST_F(HelpersTest, MemCmpComparesExactlyTheGivenLength) {
  struct Case {
    const char* a;
    const char* b;
    int length;
    bool equal;
  };
  // Zero and negative lengths compare no bytes and must count as equal; the fourth case shows that
  // bytes beyond the length are never examined.
  const Case cases[] = {
      {"abcd", "abcd", 4, true},
      {"abcd", "abcx", 4, false},  // differ only in the last byte
      {"xbcd", "abcd", 4, false},
      {"abcd", "abcx", 3, true},  // the difference lies beyond the length
      {"a", "b", 0, true},
      {"a", "b", -5, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VELKMEMCMP(c.a, c.b, c.length), c.equal) << c.a << " / " << c.b << " length " << c.length;
  }
}

TEST_F(HelpersTest, ArrayCopyReportsMismatchAndNeverWritesPastTheTarget) {
  struct Case {
    int targetLength;
    int sourceLength;
    std::string expected;  // the whole 8-byte buffer afterwards
    bool reported;
  };
  // Target buffer starts as "........"; source is "ABCDEFGH".
  const Case cases[] = {
      {4, 4, "ABCD....", false},
      {3, 6, "ABC.....", true},  // longer source: cut at the target's length
      {6, 2, "AB......", true},  // shorter source: the rest of the target stays
      {0, 3, "........", true},
      {-1, 3, "........", true},
  };
  // The return value must be the source length even when fewer bytes were written, and any length
  // mismatch gives exactly one report; a target length of zero or below writes nothing at all.
  for (const Case& c : cases) {
    messages.clear();
    char target[8];
    // Filling with '.' makes any byte written beyond the target length show up in the comparison
    // of the whole 8-byte buffer.
    std::memset(target, '.', sizeof target);
    int result = VELKMEMARRAYCPY(target, c.targetLength, "ABCDEFGH", c.sourceLength);
    EXPECT_EQ(result, c.sourceLength);
    EXPECT_EQ(std::string(target, sizeof target), c.expected) << c.targetLength << " <- " << c.sourceLength;
    EXPECT_EQ(messages.size(), c.reported ? 1u : 0u) << c.targetLength << " <- " << c.sourceLength;
  }
}

TEST_F(HelpersTest, ArrayCopyWithinOneBufferCopiesTheSourceAsItWas) {
  char buffer[] = "abcdefgh";
  // The target starts two bytes after the source, so a plain forward byte copy would reread bytes
  // it has already written and give abababah; the expected ababcdeh needs the source as it stood
  // before the copy.
  VELKMEMARRAYCPY(buffer + 2, 5, buffer, 5);  // a(2 to 6) := a(0 to 4)
  EXPECT_STREQ(buffer, "ababcdeh");
  EXPECT_TRUE(messages.empty());
}

TEST_F(HelpersTest, SetInt64FillsCountSlotsAndNothingAfter) {
  // All eight bytes differ, so a slot written at the wrong offset or in the wrong byte order
  // cannot match.
  const long long value = 0x1122334455667788LL;
  for (int count : {3, 0, -2}) {
    unsigned char buffer[40];
    std::memset(buffer, 0xEE, sizeof buffer);
    VELKMEMSETINT64(buffer, value, count);
    // Counts of zero and below fill no slot, so for them the sentinel loop below covers all 40
    // bytes.
    int filled = count > 0 ? count : 0;
    for (int slot = 0; slot < filled; ++slot) {
      long long stored;
      std::memcpy(&stored, buffer + slot * 8, 8);
      EXPECT_EQ(stored, value) << "slot " << slot;
      uint32_t low;
      std::memcpy(&low, buffer + slot * 8, 4);
      // Reading the first 4 bytes on their own checks the byte order: the low 32 bits come first,
      // as on a little-endian host.
      EXPECT_EQ(low, 0x55667788u) << "low half first, slot " << slot;
    }
    // Every byte after the filled slots must keep the sentinel; for example, count 3 fills bytes 0
    // to 23 and leaves bytes 24 to 39 untouched.
    for (size_t i = static_cast<size_t>(filled) * 8; i < sizeof buffer; ++i) {
      EXPECT_EQ(buffer[i], 0xEE) << "count " << count << ", byte " << i;
    }
  }
}

TEST_F(HelpersTest, CompareDimSizeReportsOnlyAMismatch) {
  COMPAREDIMSIZE(16, 16, 1);
  EXPECT_TRUE(messages.empty());
  COMPAREDIMSIZE(16, 15, 2);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(HelpersTest, IndexCheckFollowsTheDirection) {
  struct Case {
    int left, right, dir, index;
    bool passes;
  };
  // A direction of -1 is a descending range (7 downto 0) and 1 an ascending one. A direction of 0
  // skips the check, so index 100 passes. Left 1, right 0 with direction 1 is a null range that
  // accepts no index.
  const Case cases[] = {
      {7, 0, -1, 7, true},     {7, 0, -1, 0, true},         {7, 0, -1, 8, false},   {7, 0, -1, -1, false},
      {0, 7, 1, 0, true},      {0, 7, 1, 7, true},          {0, 7, 1, -1, false},   {0, 7, 1, 8, false},
      {0, 7, 0, 100, true},    {INT_MIN, INT_MAX, 1, 0, true}, {1, 0, 1, 1, false},  // null range
  };
  for (const Case& c : cases) {
    messages.clear();
    EXPECT_EQ(VelkBaseArrayType::checkRangeOfIndexOp(c.left, c.right, c.dir, c.index), c.passes)
        << c.index << " in (" << c.left << ", " << c.right << ", " << c.dir << ")";
    // Each failing index must give exactly one report, and each passing index none.
    EXPECT_EQ(messages.size(), c.passes ? 0u : 1u) << c.index;
  }
}

TEST_F(HelpersTest, SliceCheckReportsEachFailingEndLeftFirst) {
  struct Case {
    int sliceLeft, sliceRight, sliceDir;
    bool passes;
    std::vector<std::string> reportedIndexes;
  };
  // Array range (0 to 7).
  const Case cases[] = {
      {5, 2, 1, true, {}},  // null slice
      {2, 5, -1, true, {}},  // null slice, descending
      {2, 5, 1, true, {}},
      {6, 9, 1, false, {"9"}},
      {-1, 9, 1, false, {"-1", "9"}},
      {9, -1, -1, false, {"9", "-1"}},
  };
  // A slice whose ends run against its own direction is null and passes without reports. Otherwise
  // each end outside (0 to 7) is reported on its own, left end first; for example, (9 downto -1)
  // reports 9 and then -1.
  for (const Case& c : cases) {
    messages.clear();
    EXPECT_EQ(VelkBaseArrayType::checkRangeOfSliceOp(0, 7, 1, c.sliceLeft, c.sliceRight, c.sliceDir), c.passes)
        << c.sliceLeft << ", " << c.sliceRight;
    ASSERT_EQ(messages.size(), c.reportedIndexes.size()) << c.sliceLeft << ", " << c.sliceRight;
    for (size_t i = 0; i < messages.size(); ++i) {
      // Each message only has to contain the index text, so the test does not depend on the rest
      // of the wording.
      EXPECT_NE(messages[i].find(c.reportedIndexes[i]), std::string::npos) << messages[i];
    }
  }
  messages.clear();
  // An array direction of 0 turns the check off, so even a slice from -5 to 50 passes without a
  // report.
  EXPECT_TRUE(VelkBaseArrayType::checkRangeOfSliceOp(0, 7, 0, -5, 50, 1));  // no direction: no test
  EXPECT_TRUE(messages.empty());
}

// A member whose full state owns heap memory: destroying a slot twice would free it twice.
struct Member {
  std::string text;
  Member() noexcept = default;
  // The throw comes after text has been built, so a failing rebuild leaves behind a partly
  // constructed object that must not be destroyed as a member.
  Member(const char* t, bool fail) : text(t) {
    if (fail) throw std::runtime_error("member failed");
  }
  // Each destruction logs the text, or "default" for a member that still holds its default value,
  // so the log shows how many times and in what order slots were destroyed.
  ~Member() { log().push_back(text.empty() ? "default" : text); }
  static std::vector<std::string>& log() {
    static std::vector<std::string> destroyed;
    return destroyed;
  }
};

struct TwoPhaseOwner {
  Member first, second, third;
  // The rebuilds run in declaration order, so when the second one throws, first already holds its
  // new text and third has not been touched.
  explicit TwoPhaseOwner(bool secondFails) {
    velkRebuildInPlace(first, "first member, long enough to live on the heap", false);
    velkRebuildInPlace(second, "second member, long enough to live on the heap", secondFails);
    velkRebuildInPlace(third, "third member, long enough to live on the heap", false);
  }
};

TEST(RebuildInPlace, FailureDestroysEveryMemberOnceInReverseOrder) {
  Member::log().clear();
  EXPECT_THROW(TwoPhaseOwner owner(true), std::runtime_error);
  // Destruction runs in reverse member order: third and second are still default, then first with
  // its rebuilt text. Any slot destroyed twice would add an extra entry.
  EXPECT_EQ(Member::log(),
            (std::vector<std::string>{"default", "default", "first member, long enough to live on the heap"}));
}

}  // namespace
