// The STD.textio package object: READLINE and WRITELINE on the standard files, the READ procedures
// family by family, and the WRITE procedures.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "packages.h"
#include "sim_internal.h"
#include "std/textio.h"

namespace {

// Side literals as the WRITE procedures take them: RIGHT is literal 0 and LEFT literal 1, the same
// positions the package test finds for "right" and "LEFT".
constexpr char RIGHT = 0;
constexpr char LEFT = 1;
// TIME base units in one nanosecond: the ReadTime table reads "1.5 ns" as 1500000 and truncates
// "1.9999 fs" to 1, so one base unit is a femtosecond and 1 ns is 1e6 of them.
constexpr long long NS = 1000000;

// Message several READ families report as an error when the LINE designates a string of length
// zero; CHARACTER, STRING and TIME with GOOD fail on such a line without it.
const std::string kEmpty = "Textio read:: called on empty string or line";

// One READ case: the line before (nullptr: a null LINE), whether the form with GOOD is called, the
// value afterwards (the starting value when the read must leave it alone), GOOD, the line after and
// the messages. Every call starts with GOOD TRUE, so a failure that leaves GOOD alone is caught.
template <class V>
struct ReadCase {
  // nullptr here makes setLine leave the LINE null, which differs from an empty string with bounds
  // 1 to 0.
  const char* before;
  bool withGood;
  // Compared with the value after the call; because runReads resets the value to its start each
  // case, a read that must not write shows the start here.
  V value;
  // Checked only when withGood is set; the cases without GOOD all put false here.
  bool good;
  // Expected lineText afterwards; nullptr means the LINE must still be null.
  const char* after;
  // Exact list and order of reported messages, each "severity:text" as takeMessages builds them.
  std::vector<std::string> messages;
};

// Each test gets a fresh LINE of the package's Line type and collects every reported message
// instead of letting it reach the default output; TearDown frees the line and undoes the file
// redirection, the hook, the counts and the stop flags so no test sees another's state.
class Textio : public ::testing::Test {
 protected:
  void SetUp() override {
    // The packages must exist before StdTextio is read; the ASSERT stops the test rather than
    // dereferencing a null package object in later steps.
    ensurePackages();
    ASSERT_NE(StdTextio, nullptr);
    line = VelkAccessVar("l", &StdTextio->Line);
    // Every report lands in messages, where takeMessages reads and clears it; TearDown removes the
    // hook again.
    VelkMessages::setHook([this](const VelkMessage& m) { messages.push_back(m); }, false);
  }
  void TearDown() override {
    // Frees whatever string the test left designated, so the allocation does not outlive the test.
    line.deallocate();
    // Tests redirect the standard files to temporary streams that close at the end of the test, so
    // the redirection is removed here.
    VelkFileVar::redirectStandard(nullptr, nullptr);
    VelkMessages::setHook(nullptr, true);
    VelkMessages::resetCounts();
    velk::internal::resetStopFlags();  // a FAILURE report must not stop a later test's run
  }

  Std_textio& pkg() { return *StdTextio; }

  // Makes the LINE designate a new string holding text (nullptr: a null LINE).
  void setLine(const char* text) { setLine(text ? std::string(text) : std::string(), text == nullptr); }
  // The old string is freed before the LINE is repointed. The new string has bounds 1 to size,
  // ascending: "abc" gets 1 to 3 and "" gets 1 to 0, a null range that still differs from a null
  // LINE. Passing data() with an explicit length keeps embedded NUL bytes such as those in "a\0b".
  void setLine(const std::string& text, bool null = false) {
    line.deallocate();
    if (null) return;
    line.setValue(new VelkStringVar("tline", VelkStandardPkg::String,
                                    MKConstr(1, static_cast<int>(text.size()), 1), text.data()));
  }
  // The characters of the LINE; "<null>" for a null LINE.
  std::string lineText() const {
    VelkStringVar* s = line.all();
    if (!s) return "<null>";
    // Built from pointer and length, not as a C string, so NUL bytes inside the line survive and
    // are compared.
    return std::string(s->value(), static_cast<size_t>(s->length()));
  }
  // Every message so far as "severity:text", then forgets them.
  std::vector<std::string> takeMessages() {
    std::vector<std::string> out;
    // The severity number and a colon come first, the same form error() and failure() produce.
    for (const VelkMessage& m : messages) out.push_back(std::to_string(m.severity) + ":" + m.text);
    // Clearing means each later check sees only the messages reported since the previous one.
    messages.clear();
    return out;
  }

  // Runs a table of READ cases; call(value, good or nullptr) does the READ on the LINE.
  template <class V, class Call>
  void runReads(const std::vector<ReadCase<V>>& cases, const V& start, Call call) {
    for (size_t i = 0; i < cases.size(); ++i) {
      const ReadCase<V>& c = cases[i];
      // Failures are labelled with the case index, the starting line and the form, since
      // neighbouring rows often differ only in withGood.
      SCOPED_TRACE("case " + std::to_string(i) + " line \"" + (c.before ? c.before : "<null>") + "\"" +
                   (c.withGood ? " with GOOD" : ""));
      setLine(c.before);
      // Resetting to start each case is what lets a row expect "value left alone" by naming the
      // start value.
      V value = start;
      // GOOD starts TRUE, so a failed read that forgets to write GOOD leaves 1 and mismatches an
      // expected FALSE.
      char good = 1;
      // The form with GOOD gets a pointer, the other nullptr; the lambda of each test picks the
      // matching READ overload from that.
      call(value, c.withGood ? &good : nullptr);
      EXPECT_EQ(value, c.value);
      if (c.withGood) {
        EXPECT_EQ(good, c.good ? 1 : 0);
      }
      EXPECT_EQ(lineText(), c.after ? c.after : "<null>");
      // takeMessages also empties the list, so the next case starts with no messages.
      EXPECT_EQ(takeMessages(), c.messages);
    }
  }

  // The LINE every test works on; TearDown deallocates it.
  VelkAccessVar line;
  std::vector<VelkMessage> messages;
};

// Builders for expected message lists: none, one message of severity 2, one of severity 3.
std::vector<std::string> none() { return {}; }
std::vector<std::string> error(const std::string& text) { return {"2:" + text}; }
std::vector<std::string> failure(const std::string& text) { return {"3:" + text}; }

// ---------------------------------------------------------------------------------------------------
// The package object

TEST_F(Textio, PackageObjectHasItsTypesAndStandardFiles) {
  EXPECT_NE(IeeeStd_logic_1164, nullptr);  // created before it
  EXPECT_STREQ(pkg().declName(), "Textio");
  EXPECT_EQ(pkg().blockKind(), 2);
  EXPECT_EQ(pkg().Line.designated(), VelkStandardPkg::String);
  EXPECT_STREQ(pkg().Text.declName(), "Text");
  EXPECT_EQ(pkg().Side.literalCount(), 2);
  // Both spellings are found, at positions 0 and 1, the values RIGHT and LEFT hold.
  EXPECT_EQ(pkg().Side.findLiteral("right"), 0);
  EXPECT_EQ(pkg().Side.findLiteral("LEFT"), 1);
  EXPECT_EQ(pkg().Width.low(), 0);
  // Width spans 0 to INT_MAX, so a field width can never be negative.
  EXPECT_EQ(pkg().Width.high(), INT_MAX);
  EXPECT_EQ(pkg().INPUT.fileMode(), 1);
  EXPECT_EQ(pkg().OUTPUT.fileMode(), 2);
  // Both standard files point at the same Text type object of the package.
  EXPECT_EQ(pkg().INPUT.fileType(), &pkg().Text);
  EXPECT_EQ(pkg().OUTPUT.fileType(), &pkg().Text);
}

// ---------------------------------------------------------------------------------------------------
// READLINE and WRITELINE through the standard input and output

struct TempStream {
  // tmpfile gives an anonymous file removed on close; it may be null if creation fails, hence the
  // check in the destructor.
  FILE* f = std::tmpfile();
  ~TempStream() {
    if (f) std::fclose(f);
  }
  void fill(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), f);
    // Rewinding after the write lets the redirected input start reading at the first byte.
    std::rewind(f);
  }
  std::string contents() {
    // Flushing first makes bytes written through the same FILE by the code under test visible;
    // rewinding reads them from the start.
    std::fflush(f);
    std::rewind(f);
    std::string out;
    // fgetc returns int so EOF stays distinct from a byte 0xFF; NUL bytes are kept.
    for (int c; (c = std::fgetc(f)) != EOF;) out.push_back(static_cast<char>(c));
    return out;
  }
};

TEST_F(Textio, ReadlineDeliversEveryLineWholeThenReportsTheEnd) {
  TempStream in;
  const std::string longLine(5000, 'x');  // longer than the 1024-byte line buffer
  in.fill("first line\n" + longLine + "\n\nlast");
  // Only the standard input is redirected here; the output is left as nullptr.
  VelkFileVar::redirectStandard(in.f, nullptr);

  // The newline is not part of the line: "first line" gives a string with bounds 1 to 10.
  pkg().Readline(nullptr, pkg().INPUT, line);
  EXPECT_EQ(lineText(), "first line");
  EXPECT_EQ(line.all()->constraints()->left, 1);
  EXPECT_EQ(line.all()->constraints()->right, 10);

  VelkStringVar* same = line.all();  // a designated string takes the next line
  pkg().Readline(nullptr, pkg().INPUT, line);
  EXPECT_EQ(line.all(), same);
  EXPECT_EQ(lineText(), longLine);
  pkg().Readline(nullptr, pkg().INPUT, line);
  // The blank line in the input gives a string of length zero, not a null LINE.
  EXPECT_EQ(lineText(), "");
  pkg().Readline(nullptr, pkg().INPUT, line);
  // The last line has no newline and is still delivered whole.
  EXPECT_EQ(lineText(), "last");
  EXPECT_EQ(takeMessages(), none());

  // A read past the end leaves the LINE as it was and reports an error of severity 2.
  pkg().Readline(nullptr, pkg().INPUT, line);
  EXPECT_EQ(lineText(), "last");  // unchanged at the end of the file
  EXPECT_EQ(takeMessages(), error("already at the end of file, nothing to read"));

  // With a null LINE the same end-of-file report comes, and the LINE stays null.
  line.deallocate();
  pkg().Readline(nullptr, pkg().INPUT, line);
  EXPECT_TRUE(line.isPointerNull());
  EXPECT_EQ(takeMessages(), error("already at the end of file, nothing to read"));
}

TEST_F(Textio, ReadlineOnAFileNotOpenForReadingReportsAndGoesOn) {
  TempStream out;
  VelkFileVar::redirectStandard(nullptr, out.f);
  setLine("kept");
  // OUTPUT is redirected for writing only; Readline on it reports the mode error and then the
  // end-of-file error, keeps the LINE and writes nothing to the output stream.
  pkg().Readline(nullptr, pkg().OUTPUT, line);
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{"2:This file is not open in read modeText",
                                                       "2:already at the end of file, nothing to read"}));
  EXPECT_EQ(lineText(), "kept");
  EXPECT_EQ(out.contents(), "");
}

TEST_F(Textio, WritelineWritesTheLineAndLeavesLNull) {
  TempStream out;
  VelkFileVar::redirectStandard(nullptr, out.f);

  const std::string withNul("a\0b", 3);
  setLine(withNul);
  pkg().Writeline(nullptr, pkg().OUTPUT, line);  // the string is freed (a leak shows under ASan)
  EXPECT_TRUE(line.isPointerNull());
  pkg().Writeline(nullptr, pkg().OUTPUT, line);  // a null line is an empty line
  EXPECT_TRUE(line.isPointerNull());
  // Write7 on the now null LINE creates a new line holding "done".
  pkg().Write7(nullptr, line, "done", MKConstr(1, 4, 1), RIGHT, 0);
  pkg().Writeline(nullptr, pkg().OUTPUT, line);
  EXPECT_EQ(takeMessages(), none());
  // Each Writeline adds a newline: the NUL byte goes out unchanged, the null line adds only "\n".
  EXPECT_EQ(out.contents(), withNul + "\n\ndone\n");
}

TEST_F(Textio, WritelineOnAFileNotOpenForWritingReportsAndGoesOn) {
  TempStream in;
  in.fill("input stays\n");
  VelkFileVar::redirectStandard(in.f, nullptr);
  setLine("text");
  // Writeline on the input file reports, frees the LINE all the same, and consumes no input, as
  // the next Readline still gets the first line.
  pkg().Writeline(nullptr, pkg().INPUT, line);
  EXPECT_EQ(takeMessages(), error("This file is not open in write mode Text"));
  EXPECT_TRUE(line.isPointerNull());
  pkg().Readline(nullptr, pkg().INPUT, line);
  EXPECT_EQ(lineText(), "input stays");
}

TEST_F(Textio, WrittenLinesReadBackThroughReadline) {
  TempStream out;
  VelkFileVar::redirectStandard(nullptr, out.f);
  pkg().Write5(nullptr, line, 42, RIGHT, 0);
  pkg().Write4(nullptr, line, ' ', RIGHT, 0);
  // The time goes out in nanoseconds with its unit name; Read16 must parse that image back to 3 ns
  // in base units, so the test checks both directions agree.
  pkg().Write8(nullptr, line, 3 * NS, RIGHT, 0, NS);
  pkg().Writeline(nullptr, pkg().OUTPUT, line);

  TempStream in;
  in.fill(out.contents());
  VelkFileVar::redirectStandard(in.f, nullptr);
  pkg().Readline(nullptr, pkg().INPUT, line);
  int number = 0;
  long long time = 0;
  pkg().Read10(nullptr, line, number);
  pkg().Read16(nullptr, line, time);
  EXPECT_EQ(number, 42);
  EXPECT_EQ(time, 3 * NS);
  EXPECT_EQ(takeMessages(), none());
}

// ---------------------------------------------------------------------------------------------------
// READ, one table per family

TEST_F(Textio, ReadBit) {
  const std::string invalid = "Invalid data, only \"0\" and \"1\" are allowed";
  // With GOOD, leading blanks are skipped and one character is taken: "  1x" leaves "x". A non-bit
  // first character leaves the line whole and GOOD FALSE with no message. A null LINE is silent
  // with GOOD but reported as invalid without it. A line of only blanks is consumed to "" in both
  // forms without a message.
  std::vector<ReadCase<char>> cases = {
      {"  1x", true, 1, true, "x", none()},
      {"0", true, 0, true, "", none()},
      {"x1", true, 7, false, "x1", none()},
      {"", true, 7, false, "", error(kEmpty)},
      {nullptr, true, 7, false, nullptr, none()},
      {"   ", true, 7, false, "", none()},  // only blanks: a failure, GOOD FALSE
      {" 1 0", false, 1, false, " 0", none()},
      {"x", false, 7, false, "x", error(invalid)},
      {"", false, 7, false, "", error(kEmpty)},
      {nullptr, false, 7, false, nullptr, error(invalid)},
      {"  ", false, 7, false, "", none()},
  };
  // Read1 is the form with GOOD, Read2 the one without.
  runReads(cases, char(7), [this](char& v, char* good) {
    if (good)
      pkg().Read1(nullptr, line, v, *good);
    else
      pkg().Read2(nullptr, line, v);
  });
}

TEST_F(Textio, ReadBitVector) {
  const std::string tooFew = "read(Line,Bit_Vector) -- line has too few characters, ";
  const std::string invalid = "read(Line,Bit_Vector) -- Invalid data, only \"0\" and \"1\" are allowed";
  // Eight bytes of 7, neither 0 nor 1, so any element the read leaves unwritten shows.
  const std::string start(8, '\x07');
  // A '.' marks an element that must keep 7, a digit becomes byte 0 or 1: "0110...." expects the
  // four bits before the 'x' written and the last four untouched.
  auto bits = [](const char* b) {
    std::string v;
    for (const char* p = b; *p; ++p) v += *p == '.' ? '\x07' : static_cast<char>(*p - '0');
    return v;
  };
  // With GOOD, too few characters consume the blanks and write nothing. An invalid character stops
  // after the elements before it and leaves the line whole. Without GOOD, too few characters is a
  // failure of severity 3 naming the count: "  101" has 3 of 8.
  std::vector<ReadCase<std::string>> cases = {
      {"10110010 more", true, bits("10110010"), true, " more", none()},
      {"  01", true, start, false, "01", none()},  // too few: nothing taken
      {"0110x011", true, bits("0110...."), false, "0110x011", none()},
      {"", true, start, false, "", error(kEmpty)},
      {nullptr, true, start, false, nullptr, none()},
      {" 11110000", false, bits("11110000"), false, "", none()},
      {"  101", false, start, false, "101", failure(tooFew + "3, for bit_vector of 8 bits")},
      {"01x00000", false, bits("01......"), false, "01x00000", failure(invalid)},
      {"", false, start, false, "", error(kEmpty)},
      {nullptr, false, start, false, nullptr, none()},
  };
  runReads(cases, start, [this](std::string& v, char* good) {
    // 7 downto 0 gives eight elements, matching the eight bytes of v, which the read writes in
    // place.
    const VelkConstraints* bounds = MKConstr(7, 0, Velk::Downto);
    if (good)
      pkg().Read3(nullptr, line, v.data(), bounds, *good);
    else
      pkg().Read4(nullptr, line, v.data(), bounds);
  });
}

TEST_F(Textio, ReadBoolean) {
  const std::string invalid = "Invalid data, only \"true\" and \"false\" are allowed";
  // Both cases of the words are accepted ("TRUE", "tRuE"). The read stops after the word, so
  // "truest" gives TRUE and leaves "st", while the prefix "tru" fails. Unlike BIT, a line of only
  // blanks is reported as invalid without GOOD.
  std::vector<ReadCase<char>> cases = {
      {"TRUE", true, 1, true, "", none()},
      {"  FALSEhood", true, 0, true, "hood", none()},
      {"truest", true, 1, true, "st", none()},
      {"tru", true, 7, false, "tru", none()},
      {"yes!", true, 7, false, "yes!", none()},
      {"maybe", true, 7, false, "maybe", none()},
      {"", true, 7, false, "", error(kEmpty)},
      {nullptr, true, 7, false, nullptr, none()},
      {" False x", false, 0, false, " x", none()},
      {"tRuE", false, 1, false, "", none()},
      {"no", false, 7, false, "no", error(invalid)},
      {"maybe", false, 7, false, "maybe", error(invalid)},  // a word that is no BOOLEAN is reported
      {"   ", false, 7, false, "", error(invalid)},
      {"", false, 7, false, "", error(kEmpty)},
      {nullptr, false, 7, false, nullptr, error(invalid)},
  };
  runReads(cases, char(7), [this](char& v, char* good) {
    if (good)
      pkg().Read5(nullptr, line, v, *good);
    else
      pkg().Read6(nullptr, line, v);
  });
}

TEST_F(Textio, ReadCharacter) {
  // With GOOD, leading blanks are skipped; a blank-only, empty or null line fails silently.
  // Without GOOD the first character is taken even if blank, and an empty line writes '?' into the
  // value besides reporting.
  std::vector<ReadCase<char>> cases = {
      {"  ab", true, 'a', true, "b", none()},
      {"   ", true, '#', false, "", none()},
      {"", true, '#', false, "", none()},
      {nullptr, true, '#', false, nullptr, none()},
      {" ab", false, ' ', false, "ab", none()},  // without GOOD no blanks are skipped
      {"", false, '?', false, "", error(kEmpty)},
      {nullptr, false, '#', false, nullptr, none()},
  };
  runReads(cases, '#', [this](char& v, char* good) {
    if (good)
      pkg().Read7(nullptr, line, v, *good);
    else
      pkg().Read8(nullptr, line, v);
  });
}

TEST_F(Textio, ReadInteger) {
  const std::string longToken = std::string(2000, '0') + "12";  // longer than a scratch buffer starts
  // "2147483648" is one beyond INT_MAX: with GOOD it fails and the token is consumed. "4x" is
  // consumed whole and fails. Without GOOD an out-of-range number is consumed up to the blank and
  // reported, and "abc" is consumed.
  std::vector<ReadCase<int>> cases = {
      {"  -42 rest", true, -42, true, " rest", none()},
      {longToken.c_str(), true, 12, true, "", none()},
      {"2147483648", true, 5, false, "", none()},
      {"4x", true, 5, false, "", none()},
      {"   ", true, 5, false, "", none()},
      {"", true, 5, false, "", error(kEmpty)},
      {nullptr, true, 5, false, nullptr, none()},
      {"2147483647", false, INT_MAX, false, "", none()},
      {"-2147483649 x", false, 5, false, " x", error("integer value is out of range")},
      {"abc", false, 5, false, "", error("Read a non-integer, a integer is expected")},
      {"  ", false, 5, false, "", error("Read a non-integer, a integer is expected")},
      {"", false, 5, false, "", error(kEmpty)},
      {nullptr, false, 5, false, nullptr, error("TEXTIO function READ: Line Type of parameter is NULL")},
  };
  runReads(cases, 5, [this](int& v, char* good) {
    if (good)
      pkg().Read9(nullptr, line, v, *good);
    else
      pkg().Read10(nullptr, line, v);
  });
}

TEST_F(Textio, ReadReal) {
  const std::string notReal = "Read a non-real, a real is expected";
  // Only decimal numbers count: nan, Infinity, hex and 1e999, beyond a double, all fail. The token
  // is consumed up to the next blank, as "nan x" leaving " x" shows.
  std::vector<ReadCase<double>> cases = {
      {" 1.5e3 x", true, 1500.0, true, " x", none()},
      {"-0.25", true, -0.25, true, "", none()},
      {"1.5.2", true, 9.0, false, "", none()},
      {"nan x", true, 9.0, false, " x", none()},  // only decimal numbers
      {"-Infinity", true, 9.0, false, "", none()},
      {"0x10", true, 9.0, false, "", none()},
      {"1e999", true, 9.0, false, "", none()},
      {"", true, 9.0, false, "", error(kEmpty)},
      {nullptr, true, 9.0, false, nullptr, none()},
      {"7", false, 7.0, false, "", none()},
      {"seven", false, 9.0, false, "", error(notReal)},
      {"inf", false, 9.0, false, "", error(notReal)},
      {"nan(1)", false, 9.0, false, "", error(notReal)},
      {"", false, 9.0, false, "", error(kEmpty)},
      {nullptr, false, 9.0, false, nullptr, error(notReal)},
  };
  runReads(cases, 9.0, [this](double& v, char* good) {
    if (good)
      pkg().Read11(nullptr, line, v, *good);
    else
      pkg().Read12(nullptr, line, v);
  });
}

TEST_F(Textio, ReadString) {
  // Exactly four characters are read into the 4-byte value. With GOOD, leading blanks are skipped
  // first: " a c" consumes the blank, then fails because only three characters remain, leaving the
  // value alone. Without GOOD a short line is reported and left whole.
  std::vector<ReadCase<std::string>> cases = {
      {"  abcdef", true, "abcd", true, "ef", none()},
      {" a c", true, "####", false, "a c", none()},
      {"", true, "####", false, "", none()},
      {nullptr, true, "####", false, nullptr, none()},  // a null line is a failure, GOOD FALSE
      {"wxyz", false, "wxyz", false, "", none()},
      {"abc", false, "####", false, "abc", error("length of string read is less than the string size")},
      {"", false, "####", false, "", error(kEmpty)},
      {nullptr, false, "####", false, nullptr, error("TEXTIO function READ: Line Type of parameter is NULL")},
  };
  runReads(cases, std::string("####"), [this](std::string& v, char* good) {
    // Bounds 1 to 4 match the four bytes of the start value "####".
    if (good)
      pkg().Read13(nullptr, line, v.data(), MKConstr(1, 4, 1), *good);
    else
      pkg().Read14(nullptr, line, v.data(), MKConstr(1, 4, 1));
  });
}

TEST_F(Textio, ReadOfANullStringReadsNothing) {
  // GOOD starts FALSE here, so the expectation shows the read sets it TRUE.
  char good = 0;
  char value = '#';
  for (const char* text : {"  x", ""}) {
    setLine(text);
    // Bounds 1 to 0 make a null string: both forms read nothing, leave even leading blanks in
    // place, and report nothing on an empty line.
    pkg().Read13(nullptr, line, &value, MKConstr(1, 0, 1), good);
    EXPECT_EQ(good, 1);
    pkg().Read14(nullptr, line, &value, MKConstr(1, 0, 1));
    EXPECT_EQ(lineText(), text);
  }
  EXPECT_EQ(value, '#');
  EXPECT_EQ(takeMessages(), none());
}

TEST_F(Textio, ReadTime) {
  const long long start = -77;
  // One hour in femtoseconds: 3600 s times 1e15 fs. Three hours is beyond TIME'HIGH; two and a
  // half is not.
  const long long hour = 3600LL * 1000000000000000LL;
  // "2 MIN" is 2 * 60 * 1e15 = 1.2e17 fs. Units are matched in any case ("MIN", "Us", "hr"). A
  // unit must follow a blank: "5ns" fails. When no number is read, as with "inf ns", the unit
  // stays on the line. Without GOOD, each failure has its own message.
  std::vector<ReadCase<long long>> cases = {
      {"  1.5 ns more", true, 1500000, true, " more", none()},
      {"2 MIN", true, 120000000000000000LL, true, "", none()},
      {"2.5 hr", true, 2 * hour + hour / 2, true, "", none()},
      {"-2 hr", true, -2 * hour, true, "", none()},
      {"1.9999 fs", true, 1, true, "", none()},  // truncated toward zero
      {"3 hr", true, start, false, "", none()},     // beyond TIME'HIGH
      {"-3 hr", true, start, false, "", none()},
      {"1e30 ns", true, start, false, "", none()},
      {"inf ns", true, start, false, " ns", none()},  // no number: the unit is not read
      {"nan ps", true, start, false, " ps", none()},
      {"0x10 ns", true, start, false, " ns", none()},
      {"5 xs", true, start, false, "", none()},
      {"5ns", true, start, false, "", none()},
      {"5", true, start, false, "", none()},
      {"", true, start, false, "", none()},
      {nullptr, true, start, false, nullptr, none()},
      {" 10 Us", false, 10000000000LL, false, "", none()},
      {"1 xyz tail", false, start, false, " tail", error("read xyz a unit is expected")},
      {"1", false, start, false, "", error("unit is missing")},
      {"abc ns", false, start, false, " ns", error("value is missing")},
      {"3 hr", false, start, false, "", error("time value is out of range")},
      {"1e300 sec", false, start, false, "", error("time value is out of range")},
      {"inf sec", false, start, false, " sec", error("value is missing")},
      {"0x10 ns", false, start, false, " ns", error("value is missing")},
      {"", false, start, false, "", error(kEmpty)},
      {nullptr, false, start, false, nullptr, error("TEXTIO read: empty line is read")},
  };
  runReads(cases, start, [this](long long& v, char* good) {
    if (good)
      pkg().Read15(nullptr, line, v, *good);
    else
      pkg().Read16(nullptr, line, v);
  });
}

// ---------------------------------------------------------------------------------------------------
// WRITE

TEST_F(Textio, Write) {
  // The image dtoa gives for 1.5; REAL with 0 digits and TIME writes use it, so expectations are
  // built from it, not from a literal.
  const std::string b = ~VelkString::dtoa(1.5);
  const std::string bitVector("\x00\x01\x01\x00", 4);
  const std::string nulString("a\0b", 3);
  // One WRITE case: a label for the trace, the starting line, the call and the whole line expected
  // afterwards, including the text already there.
  struct Case {
    const char* what;
    const char* before;  // nullptr: a null LINE
    std::function<void(Std_textio&, VelkAccessVar&)> write;
    std::string after;
  };
  // The field width pads on the side opposite the justification and never cuts ("abc" in width 2
  // stays "abc"). REAL with digits is fixed-point: -2.5 with 2 digits is "-2.50", right in 8 with
  // 3 blanks. For TIME the width covers only the number; " ns" follows after the padding.
  std::vector<Case> cases = {
      {"bit right", nullptr, [](Std_textio& p, VelkAccessVar& l) { p.Write1(nullptr, l, 1, RIGHT, 3); }, "  1"},
      {"bit left", "x", [](Std_textio& p, VelkAccessVar& l) { p.Write1(nullptr, l, 0, LEFT, 3); }, "x0  "},
      {"bit no field", "", [](Std_textio& p, VelkAccessVar& l) { p.Write1(nullptr, l, 1, RIGHT, 0); }, "1"},
      {"bit_vector left", "v=",
       [&](Std_textio& p, VelkAccessVar& l) {
         p.Write2(nullptr, l, bitVector.data(), MKConstr(0, 3, 1), LEFT, 6);
       },
       "v=0110  "},
      {"bit_vector on an empty line", "",
       [&](Std_textio& p, VelkAccessVar& l) {
         // A descending range 3 downto 0 still writes the elements in storage order, giving
         // "0110".
         p.Write2(nullptr, l, bitVector.data(), MKConstr(3, 0, -1), RIGHT, 0);
       },
       "0110"},
      {"boolean", nullptr, [](Std_textio& p, VelkAccessVar& l) { p.Write3(nullptr, l, 1, RIGHT, 6); }, "  TRUE"},
      {"boolean left", "", [](Std_textio& p, VelkAccessVar& l) { p.Write3(nullptr, l, 0, LEFT, 7); }, "FALSE  "},
      {"character", "a", [](Std_textio& p, VelkAccessVar& l) { p.Write4(nullptr, l, 'z', RIGHT, 2); }, "a z"},
      {"NUL character", nullptr, [](Std_textio& p, VelkAccessVar& l) { p.Write4(nullptr, l, '\0', RIGHT, 3); },
       std::string("  \0", 3)},
      {"integer", nullptr, [](Std_textio& p, VelkAccessVar& l) { p.Write5(nullptr, l, -42, RIGHT, 0); }, "-42"},
      {"integer right", "", [](Std_textio& p, VelkAccessVar& l) { p.Write5(nullptr, l, 7, RIGHT, 4); }, "   7"},
      {"real image", nullptr, [](Std_textio& p, VelkAccessVar& l) { p.Write6(nullptr, l, 1.5, LEFT, 5, 0); },
       b + std::string(5 - b.size(), ' ')},
      {"real digits", nullptr,
       [](Std_textio& p, VelkAccessVar& l) { p.Write6(nullptr, l, 100000.0, RIGHT, 0, 10); }, "100000.0000000000"},
      {"real digits field", "", [](Std_textio& p, VelkAccessVar& l) { p.Write6(nullptr, l, -2.5, RIGHT, 8, 2); },
       "   -2.50"},
      {"real exact", nullptr,
       [](Std_textio& p, VelkAccessVar& l) { p.Write6(nullptr, l, std::ldexp(1.0, 100), RIGHT, 0, 1); },
       "1267650600228229401496703205376.0"},
      {"real long text", "", [](Std_textio& p, VelkAccessVar& l) { p.Write6(nullptr, l, 0.5, LEFT, 0, 2000); },
       "0.5" + std::string(1999, '0')},
      {"string right", nullptr,
       [](Std_textio& p, VelkAccessVar& l) { p.Write7(nullptr, l, "abc", MKConstr(1, 3, 1), RIGHT, 6); }, "   abc"},
      {"string left", nullptr,
       [](Std_textio& p, VelkAccessVar& l) { p.Write7(nullptr, l, "abc", MKConstr(1, 3, 1), LEFT, 6); }, "abc   "},
      {"string never cut", nullptr,
       [](Std_textio& p, VelkAccessVar& l) { p.Write7(nullptr, l, "abc", MKConstr(1, 3, 1), RIGHT, 2); }, "abc"},
      {"string with NUL", "<",
       [&](Std_textio& p, VelkAccessVar& l) { p.Write7(nullptr, l, nulString.data(), MKConstr(1, 3, 1), LEFT, 5); },
       "<" + nulString + "  "},
      {"wide field", "", [](Std_textio& p, VelkAccessVar& l) { p.Write4(nullptr, l, 'w', LEFT, 3000); },
       "w" + std::string(2999, ' ')},
      {"time", nullptr, [](Std_textio& p, VelkAccessVar& l) { p.Write8(nullptr, l, 1500000, RIGHT, 0, NS); },
       b + " ns"},
      {"time right", "t=", [](Std_textio& p, VelkAccessVar& l) { p.Write8(nullptr, l, 1500000, RIGHT, 8, NS); },
       "t=" + std::string(8 - b.size(), ' ') + b + " ns"},
      {"time left", nullptr, [](Std_textio& p, VelkAccessVar& l) { p.Write8(nullptr, l, 1500, LEFT, 5, 1000); },
       b + std::string(5 - b.size(), ' ') + " ps"},
  };
  // Each case starts from its own line and must report nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setLine(c.before);
    c.write(pkg(), line);
    EXPECT_EQ(lineText(), c.after);
    EXPECT_EQ(takeMessages(), none());
  }
}

TEST_F(Textio, WriteToANullLineCreatesItsLineThenAppends) {
  // On a null LINE the write creates a string with bounds 1 to 5, ascending, for "ab"
  // left-justified in 5.
  pkg().Write7(nullptr, line, "ab", MKConstr(1, 2, 1), LEFT, 5);
  ASSERT_FALSE(line.isPointerNull());
  const VelkConstraints* bounds = line.all()->constraints();
  EXPECT_EQ(bounds->left, 1);
  EXPECT_EQ(bounds->right, 5);
  EXPECT_EQ(bounds->direction, 1);
  VelkStringVar* created = line.all();
  pkg().Write5(nullptr, line, 9, RIGHT, 0);
  // Appending keeps the same string object and moves its right bound from 5 to 6.
  EXPECT_EQ(line.all(), created);
  EXPECT_EQ(lineText(), "ab   9");
  EXPECT_EQ(line.all()->constraints()->right, 6);
}

TEST_F(Textio, WriteOfATimeWithAnInvalidUnitReportsAndWritesTheNumber) {
  // Value 14 with unit 7 is written as 14/7 = 2.0 through dtoa, followed by a blank and no unit
  // name.
  const std::string number = ~VelkString::dtoa(14.0 / 7.0);
  for (const char* before : {static_cast<const char*>(nullptr), "x "}) {
    setLine(before);
    pkg().Write8(nullptr, line, 14, RIGHT, 0, 7);
    EXPECT_EQ(lineText(), std::string(before ? before : "") + number + " ");
    EXPECT_EQ(takeMessages(), error("invalid UNIT"));
  }
  setLine("");
  pkg().Write8(nullptr, line, 5, RIGHT, 0, 0);  // no unit is 0: inf, no crash
  // 5 / 0 divides to infinity, so the line holds the dtoa image of infinity and a blank.
  EXPECT_EQ(lineText(), std::string(~VelkString::dtoa(std::numeric_limits<double>::infinity())) + " ");
  EXPECT_EQ(takeMessages(), error("invalid UNIT"));
}

}  // namespace
