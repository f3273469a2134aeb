// Text I/O objects of the engine: access values inside byte-copied records, line strings, text files
// and token conversion.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <unistd.h>

#include "velk/velk.h"

namespace {

class EngineTextioFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    VelkDesign::initDesign();
    // Every engine message is appended to `messages` so tests can count them and inspect severity
    // and text; TearDown clears the hook and the standard-file redirection again.
    VelkMessages::setHook([this](const VelkMessage& m) { messages.push_back(m); }, false);
  }
  void TearDown() override {
    VelkFileVar::redirectStandard(nullptr, nullptr);
    VelkMessages::setHook(nullptr, true);
  }
  std::vector<VelkMessage> messages;
};

// Builds a heap line whose bounds are 1 to text.size() ascending, so "" gives the null range 1 to
// 0; the caller owns the result.
VelkStringVar* newLine(const std::string& text) {
  return new VelkStringVar("tline", VelkStandardPkg::String, MKConstr(1, static_cast<int>(text.size()), 1),
                           text.data());
}

// Copies exactly length() bytes rather than stopping at a NUL, so embedded NULs and a missing
// terminator do not change what the tests compare.
std::string textOf(const VelkStringVar& s) { return std::string(~s.toString(), static_cast<size_t>(s.length())); }

// A temporary file name, removed at the end of the test.
struct TempFile {
  std::string name;
  // mkstemp creates the file and rewrites the XXXXXX part of `pattern` in place; the descriptor is
  // closed at once because only the name is used afterwards.
  TempFile() {
    char pattern[] = "/tmp/velk_textio_XXXXXX";
    int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    name = pattern;
  }
  ~TempFile() { std::remove(name.c_str()); }
  // Binary mode with truncation stores the content byte for byte, so "\r\n" and embedded NULs
  // reach the file unchanged.
  void write(const std::string& content) const {
    FILE* f = std::fopen(name.c_str(), "wb");
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
  }
  std::string read() const {
    std::string out;
    FILE* f = std::fopen(name.c_str(), "rb");
    // Reads with fgetc until EOF, so NUL bytes in the file are kept in the returned string.
    for (int c; (c = std::fgetc(f)) != EOF;) out.push_back(static_cast<char>(c));
    std::fclose(f);
    return out;
  }
};

// ---------------------------------------------------------------------------------------------------
// VelkAccessVar

TEST(EngineTextio, AccessValuesTravelInsideByteCopiedRecords) {
  // The memcpy round trip below is only valid for a trivially copyable type, so this is checked at
  // compile time.
  static_assert(std::is_trivially_copyable_v<VelkAccessVar>);
  VelkAccessType lineType("line", "", VelkStandardPkg::String);
  VelkAccessVar a("message", &lineType);
  EXPECT_TRUE(a.isPointerNull());
  EXPECT_EQ(a.all(), nullptr);
  EXPECT_EQ(a.accessType(), &lineType);

  VelkStringVar* s = newLine("hello");
  a.setValue(s);
  // Into a record value at offset 36 (4-byte aligned, not 8) and back.
  alignas(8) char record[136] = {};
  std::memcpy(record + 36, &a, sizeof a);
  VelkAccessVar b;
  std::memcpy(&b, record + 36, sizeof b);
  EXPECT_EQ(b.all(), s);
  EXPECT_EQ(b.accessType(), &lineType);
  EXPECT_EQ(textOf(*b.all()), "hello");

  // deallocate frees the designated string and nulls the pointer; the second call on the null
  // value must be a no-op.
  b.deallocate();
  EXPECT_TRUE(b.isPointerNull());
  b.deallocate();  // a null access value: nothing to free
  EXPECT_TRUE(b.isPointerNull());

  // A designated object that is no string: all() is null, allObject() finds it.
  Velk__s4* n = new Velk__s4("", VelkStandardPkg::Integer, nullptr, false);
  VelkAccessVar c;
  c.setValue(n);
  // all() yields null because the designated object is not a string, while allObject() still
  // returns it untyped.
  EXPECT_EQ(c.all(), nullptr);
  EXPECT_EQ(c.allObject(), n);
  int v = 5;
  std::memcpy(n->value(), &v, sizeof v);
  // Overwrites the designated object with its type's default, INT_MIN for Integer, replacing the 5
  // written above.
  c.setValuesDefaultValue();
  std::memcpy(&v, n->value(), sizeof v);
  EXPECT_EQ(v, INT_MIN);
  c.deallocate();
}

// ---------------------------------------------------------------------------------------------------
// VelkStringVar

TEST(EngineTextio, LineBoundsStayOneToN) {
  // The given bounds 5 to 7 are not kept: a line is always indexed 1 to length, here 1 to 3 for
  // "abc".
  VelkStringVar s("tline", VelkStandardPkg::String, MKConstr(5, 7, 1), "abc");
  EXPECT_EQ(s.constraints()->left, 1);
  EXPECT_EQ(s.constraints()->right, 3);
  // "abc" loses its head to become "bc" with right bound 2; appending "xyz" then gives "bcxyz"
  // with bounds 1 to 5.
  s.removeHead(1);
  EXPECT_EQ(s.constraints()->right, 2);
  EXPECT_EQ(s.byteLength(), 2);
  s.append("xyz");
  EXPECT_EQ(s.constraints()->left, 1);
  EXPECT_EQ(s.constraints()->right, 5);
  EXPECT_EQ(textOf(s), "bcxyz");
}

// Each case checks that n is clamped: n at or past the length empties the line, and zero or
// negative n leaves it unchanged, including INT_MAX on a one-character line.
TEST(EngineTextio, RemovingCharactersNeverLeavesTheString) {
  struct Case {
    const char* text;
    int n;
    const char* rest;
  } cases[] = {
      {"abcdef", 2, "cdef"}, {"abcdef", 6, ""}, {"abcdef", 100, ""}, {"abcdef", 0, "abcdef"},
      {"abcdef", -3, "abcdef"}, {"", 1, ""}, {"a", INT_MAX, ""},
  };
  for (const Case& c : cases) {
    std::unique_ptr<VelkStringVar> s(newLine(c.text));
    s->removeHead(c.n);
    EXPECT_EQ(textOf(*s), c.rest) << c.text << " - " << c.n;
    EXPECT_EQ(s->length(), static_cast<int>(std::strlen(c.rest)));
  }

  std::unique_ptr<VelkStringVar> s(newLine(" \t\n x y"));
  // Leading spaces, tabs and newlines are all dropped; an all-blank line ends up with length 0.
  s->removeLeadingSpace();
  EXPECT_EQ(textOf(*s), "x y");
  EXPECT_EQ(s->getRawData(0), 'x');
  // Indices outside 0 to length-1 return NUL instead of reading outside the line.
  EXPECT_EQ(s->getRawData(3), '\0');
  EXPECT_EQ(s->getRawData(-1), '\0');
  char dst[8] = "-------";
  // Copying from index 1 with room for 100 copies the remaining " y", returns 2 and writes no
  // terminator, so dst[2] stays '-'. A start at the length (3) or below 0 copies nothing.
  EXPECT_EQ(s->copyRawData(dst, 1, 100), 2);
  EXPECT_EQ(std::string(dst, 3), " y-");
  EXPECT_EQ(s->copyRawData(dst, 3, 1), 0);
  EXPECT_EQ(s->copyRawData(dst, -1, 2), 0);
  std::unique_ptr<VelkStringVar> blanks(newLine("   "));
  blanks->removeLeadingSpace();
  EXPECT_EQ(blanks->length(), 0);
}

// getToken skips leading whitespace and takes characters up to the next whitespace, but only if
// the token plus its NUL fits: capacity 5 holds "word" and refuses "words". On refusal the line is
// left unchanged.
TEST(EngineTextio, TokensAreTakenOnlyWhenTheyFit) {
  struct Case {
    const char* line;
    size_t capacity;
    bool found;
    const char* token;
    const char* rest;
  } cases[] = {
      {"12 ns", 16, true, "12", " ns"},
      {"   1.5e3\tps", 16, true, "1.5e3", "\tps"},
      {"word", 5, true, "word", ""},         // exactly capacity - 1 characters
      {"words", 5, false, "", "words"},      // one too many: not taken
      {"   ", 16, false, "", "   "},
      {"", 16, false, "", ""},
      {"x", 0, false, "", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::unique_ptr<VelkStringVar> s(newLine(c.line));
    char buf[16];
    // Filling with '#' makes any write beyond the capacity visible in the check below.
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(s->getToken(buf, c.capacity), c.found);
    if (c.found) {
      EXPECT_STREQ(buf, c.token);
      EXPECT_EQ(textOf(*s), c.rest);
    } else {
      EXPECT_EQ(textOf(*s), c.line);  // nothing taken
      if (c.capacity > 0) {
        EXPECT_EQ(buf[c.capacity - 1], '#');  // nothing written past the capacity
      }
    }
  }
  // The std::string overload has no capacity limit; once only blanks remain it returns false.
  std::unique_ptr<VelkStringVar> s(newLine(" first second "));
  std::string token;
  EXPECT_TRUE(s->getToken(token));
  EXPECT_EQ(token, "first");
  EXPECT_TRUE(s->getToken(token));
  EXPECT_EQ(token, "second");
  EXPECT_FALSE(s->getToken(token));
}

TEST(EngineTextio, AppendingAndAssigningGrowAsNeeded) {
  std::unique_ptr<VelkStringVar> s(newLine(""));
  std::string expected;
  // 2000 appends starting from an empty line force the storage to grow many times.
  for (int i = 0; i < 2000; ++i) {
    std::string piece = std::to_string(i) + ",";
    s->append(piece.c_str());
    expected += piece;
  }
  EXPECT_EQ(textOf(*s), expected);
  // A null pointer, a zero length and a negative length are all ignored.
  s->append(nullptr);
  s->append("ignored", 0);
  s->append("ab", -1);
  EXPECT_EQ(textOf(*s), expected);

  // Appending the line's own characters, also when that makes it grow.
  std::unique_ptr<VelkStringVar> t(newLine("abc"));
  // The source is the line's own buffer, so append must still read the right bytes when it grows.
  // Each call doubles the length: 3 * 2^12 = 12288 = 3 * 4096.
  for (int i = 0; i < 12; ++i) t->append(t->value(), t->length());
  EXPECT_EQ(t->length(), 3 * 4096);
  EXPECT_EQ(textOf(*t).substr(0, 9), "abcabcabc");

  std::unique_ptr<VelkStringVar> u(newLine("short"));
  std::string big(100000, 'z');
  u->expandIfNeededAndAssign(big.data(), static_cast<int>(big.size()));
  EXPECT_EQ(textOf(*u), big);
  // Shrinks by assigning 3 bytes taken from offset 1 of the line's own storage; a negative length
  // then yields an empty line.
  u->expandIfNeededAndAssign(u->value() + 1, 3);  // from its own storage
  EXPECT_EQ(textOf(*u), "zzz");
  u->expandIfNeededAndAssign("x", -4);
  EXPECT_EQ(u->length(), 0);
}

// ---------------------------------------------------------------------------------------------------
// VelkFileVar

TEST_F(EngineTextioFiles, FilesWriteAndReadLinesOfAnyLength) {
  VelkFileType text("text", "", VelkStandardPkg::String, true);
  TempFile file;
  std::string longLine(100000, 'q');
  {
    // Here mode 2 makes a writer. On a writer, Endfile is true and ReadLine returns -1 because
    // nothing can be read.
    VelkFileVar out("out", &text, file.name.c_str(), 2);
    ASSERT_TRUE(out.isOpen());
    EXPECT_EQ(out.fileMode(), 2);
    EXPECT_EQ(out.fileType(), &text);
    EXPECT_TRUE(out.Endfile());
    std::string ignored;
    EXPECT_EQ(out.ReadLine(ignored), -1);
    out.WriteLine("first");
    out.WriteLine("");
    // The explicit length lets a 100000-byte line through in one call.
    out.WriteLine(longLine.c_str(), static_cast<int>(longLine.size()));
  }
  {
    VelkFileVar app("app", &text, file.name.c_str(), 6);
    // Mode 6 appends after the existing content. The explicit length 7 keeps the embedded NUL, so
    // the file gets "abc\0def\n".
    app.WriteLine("abc\0def", 7);
  }
  // Each WriteLine adds one "\n", so the empty line contributes a lone newline.
  EXPECT_EQ(file.read(), "first\n\n" + longLine + "\n" + std::string("abc\0def\n", 8));

  // The reader drops the "\r" of "\r\n" as well as the "\n", and it still returns "last" even
  // though it has no newline. The write on this reader adds nothing to the file and, per the final
  // check, reports nothing.
  file.write("one\r\ntwo\nlast");
  VelkFileVar in("in", &text, file.name.c_str(), 1);
  in.WriteLine("not written");
  std::string line;
  std::vector<std::string> lines;
  while (!in.Endfile()) {
    int n = in.ReadLine(line);
    // ReadLine returns the number of characters it stored in `line`.
    ASSERT_EQ(n, static_cast<int>(line.size()));
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "last"}));
  EXPECT_EQ(in.ReadLine(line), -1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(EngineTextioFiles, StandardFilesFollowTheRedirection) {
  VelkFileType text("text", "", VelkStandardPkg::String, true);
  FILE* input = std::tmpfile();
  FILE* output = std::tmpfile();
  std::fputs("typed line\n", input);
  std::rewind(input);
  VelkFileVar in("INPUT", &text, "STD_INPUT", 1);
  VelkFileVar out("OUTPUT", &text, "STD_OUTPUT", 2);
  // The redirection is applied after both files are built and still takes effect, so the standard
  // stream is looked up when it is used rather than when the file is constructed.
  VelkFileVar::redirectStandard(input, output);
  std::string line;
  // "typed line" has 10 characters; the newline is not stored.
  EXPECT_EQ(in.ReadLine(line), 10);
  EXPECT_EQ(line, "typed line");
  EXPECT_TRUE(in.Endfile());
  out.WriteLine("to the output");
  // Flushing is needed before the output stream is rewound and read back.
  out.flush();
  std::rewind(output);
  char buf[64] = {};
  ASSERT_NE(std::fgets(buf, sizeof buf, output), nullptr);
  EXPECT_STREQ(buf, "to the output\n");
  // The redirection is removed before the streams are closed, so no file refers to a closed FILE.
  VelkFileVar::redirectStandard(nullptr, nullptr);
  std::fclose(input);
  std::fclose(output);
  EXPECT_TRUE(messages.empty());
}

TEST_F(EngineTextioFiles, FilesThatCannotOpenAreReportedAndInert) {
  VelkFileType text("text", "", VelkStandardPkg::String, true);
  // The first file fails because the path does not exist. The second fails because STD_INPUT is
  // opened in write mode 2. Both are inert afterwards.
  VelkFileVar missing("f", &text, "/nonexistent/dir/file.txt", 1);
  VelkFileVar wrongWay("g", &text, "STD_INPUT", 2);
  EXPECT_FALSE(missing.isOpen());
  EXPECT_FALSE(wrongWay.isOpen());
  EXPECT_TRUE(missing.Endfile());
  std::string line = "old";
  EXPECT_EQ(missing.ReadLine(line), -1);
  wrongWay.WriteLine("nowhere");
  // Exactly two messages come out of these constructors and calls; the first names the missing
  // path with severity 2.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].text.find("/nonexistent/dir/file.txt"), std::string::npos);
  EXPECT_EQ(messages[0].severity, 2);
}

// ---------------------------------------------------------------------------------------------------
// VelkUtils

TEST(EngineTextio, IntegerTokens) {
  struct Case {
    const char* token;
    bool ok;
    // The 77 written into `out` below shows whether a failure wrote 0, meaning no number, or a
    // non-zero value, meaning out of range.
    int out;  // for a failure: 0 when no number, non-zero when out of range
  } cases[] = {
      {"42", true, 42},
      {"-17", true, -17},
      {"+8", true, 8},
      {"0", true, 0},
      {"2147483647", true, INT_MAX},
      {"-2147483648", true, INT_MIN},
      {"2147483648", false, 1},
      {"-2147483649", false, 1},
      {"99999999999999999999999", false, 1},
      {"12abc", false, 0},
      {"1.5", false, 0},
      {"abc", false, 0},
      {"-", false, 0},
      {"", false, 0},
      {" 5", false, 0},
  };
  // The whole token must be a decimal integer within int, with an optional sign. Trailing letters,
  // a fraction and a leading space all fail; 2147483648 fails as out of range.
  for (const Case& c : cases) {
    int out = 77;
    EXPECT_EQ(VelkUtils::getInt(c.token, out), c.ok) << c.token;
    if (c.ok)
      EXPECT_EQ(out, c.out) << c.token;
    else
      EXPECT_EQ(out != 0, c.out != 0) << c.token;
  }
}

// Only plain decimal reals are accepted. Overflow ("1e999") fails, while underflow ("1e-400")
// succeeds as 0.0. nan, inf, hex forms, a bare exponent and surrounding spaces all fail.
TEST(EngineTextio, RealTokens) {
  struct Case {
    const char* token;
    bool ok;
    double out;
  } cases[] = {
      {"1.5", true, 1.5}, {"-2e3", true, -2000.0}, {"7", true, 7.0}, {".25", true, 0.25},
      {"1.5ns", false, 0}, {"", false, 0},      {"x", false, 0},     {"1e999", false, 0},
      // Only a decimal number: a sign, digits with a fraction on either side of the point, an exponent.
      {"+3.", true, 3.0}, {"-.5E+1", true, -5.0}, {"2e-3", true, 0.002}, {"1e-400", true, 0.0},
      {"nan", false, 0}, {"NaN(1)", false, 0}, {"inf", false, 0}, {"-Infinity", false, 0},
      {"0x10", false, 0}, {"0x1p3", false, 0}, {"1e", false, 0}, {"1e+", false, 0},
      {".", false, 0}, {"-", false, 0}, {"+e5", false, 0}, {" 1", false, 0},
      {"1 ", false, 0}, {"--1", false, 0},
  };
  for (const Case& c : cases) {
    // `out` is checked only on success; the cases say nothing about what a failure leaves in it.
    double out = -1;
    EXPECT_EQ(VelkUtils::getReal(c.token, out), c.ok) << c.token;
    if (c.ok) {
      EXPECT_EQ(out, c.out) << c.token;
    }
  }
}

TEST(EngineTextio, CaseInsensitiveComparison) {
  // Case is ignored, and a prefix orders first: "se" < "sec". With n = 0, strncasecmp compares
  // nothing and reports equal.
  EXPECT_EQ(VelkUtils::strcasecmp("MiN", "min"), 0);
  EXPECT_LT(VelkUtils::strcasecmp("ms", "ns"), 0);
  EXPECT_GT(VelkUtils::strcasecmp("sec", "se"), 0);
  EXPECT_EQ(VelkUtils::strncasecmp("FALSEhood", "false", 5), 0);
  EXPECT_NE(VelkUtils::strncasecmp("TRUx", "true", 4), 0);
  EXPECT_EQ(VelkUtils::strncasecmp("abc", "xyz", 0), 0);
}

}  // namespace
