// NUMERIC_STD against plain integer arithmetic: every operand of 1 to 5 elements (and the numbers
// around them), per family, the result taken modulo 2**n for its n elements. The deliberate departures
// from the integers are listed where they apply: metavalues and null operands (own tests), the
// truncation of numbers and results, the zero divisor, and the quirks kept for compatibility.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ieee/numeric_std.h"
#include "packages.h"

namespace {

// Widths 1 to 5 give 2 + 4 + 8 + 16 + 32 = 62 operands per list, so a pairwise sweep runs 3844
// pairs and still covers every bit pattern.
constexpr int kMaxWidth = 5;
const std::string kLiterals = "UX01ZWLH-";

// C++ division truncates toward zero, so one is subtracted when there is a remainder and the signs
// differ. For example, -7 / 2 gives -3, which becomes -4.
long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
// The result takes the divisor's sign, as VHDL mod does; for example, floorMod(-7, 2) = -7 - 2 *
// (-4) = 1.
long long floorMod(long long a, long long b) { return a - b * floorDiv(a, b); }

// The n-element two's complement pattern of v ('0'/'1', most significant first).
std::string bits(long long v, int n) {
  std::string s(static_cast<size_t>(n), '0');
  // Positions from 63 up repeat the sign, so negative values extend with '1's. For example,
  // bits(-3, 4) is 1101, and bits(4, 2) keeps only 00.
  for (int i = 0; i < n; ++i)
    if (i < 63 ? ((v >> i) & 1) : (v < 0)) s[static_cast<size_t>(n - 1 - i)] = '1';
  return s;
}
// RESIZE of a SIGNED value to n elements: the sign, then the n - 1 low-order bits.
std::string resizeSigned(long long v, int n) { return (v < 0 ? "1" : "0") + bits(v, n - 1); }
bool fitsUnsigned(long long v, int n) { return v >= 0 && v < (1LL << n); }
// n must be at least 1; for n = 1 the range is -1 to 0.
bool fitsSigned(long long v, int n) { return v >= -(1LL << (n - 1)) && v < (1LL << (n - 1)); }
// The smallest unsigned width for v; for example, 40 needs 6 bits. v must not be negative, since
// then no width fits and the loop never ends.
int unsignedBits(long long v) {
  int n = 1;
  while (!fitsUnsigned(v, n)) ++n;
  return n;
}
// 'L' and 'H' as '0' and '1'.
std::string strong(std::string s) {
  for (char& c : s) c = c == 'L' ? '0' : c == 'H' ? '1' : c;
  return s;
}
// The smallest two's complement width; for example, -20 needs 6 bits (-32 to 31) and 40 needs 7.
int signedBits(long long v) {
  int n = 1;
  while (!fitsSigned(v, n)) ++n;
  return n;
}

// One operand: its literals (possibly 'L'/'H' for '0'/'1'), the bytes, its own bounds, its values.
struct Operand {
  std::string literals, bytes;
  VelkConstraints bounds;
  int n;
  // u and s read the same n-element pattern as unsigned and as two's complement.
  long long u, s;
  // Set when the literals use 'L' and 'H' in place of '0' and '1'.
  bool weak;
  // The position bytes and bounds in the pointer form that the package calls take.
  const char* p() const { return bytes.data(); }
  const VelkConstraints* b() const { return &bounds; }
};

Operand operand(long long value, int n, bool weak, bool ascending) {
  Operand o;
  o.n = n;
  o.weak = weak;
  o.literals = bits(value, n);
  // A weak operand spells every '0' as 'L' and every '1' as 'H', so the package has to read them
  // as the strong values.
  if (weak)
    for (char& c : o.literals) c = c == '0' ? 'L' : 'H';
  // Each literal becomes its position byte; ascending bounds are then (3 to n + 2) and descending
  // ones (n + 6 downto 7).
  for (char c : o.literals) o.bytes += static_cast<char>(kLiterals.find(c));
  // Bounds that are not (n - 1 downto 0): the package reads operands by position only.
  if (ascending)
    o.bounds.setConstraints(3, 3 + n - 1, Velk::To);
  else
    o.bounds.setConstraints(n + 6, 7, Velk::Downto);
  // Only the n low-order bits of value are kept, so negative numbers wrap; for example, -3 with n
  // = 3 gives u = 5.
  o.u = value & ((1LL << n) - 1);
  // For example, u = 5 with n = 3 is at least 4, so s = 5 - 8 = -3.
  o.s = o.u >= (1LL << (n - 1)) ? o.u - (1LL << n) : o.u;
  return o;
}

// Every operand of 1 to kMaxWidth elements; weak ('L'/'H') encodings on every third one.
std::vector<Operand> allOperands(bool ascending, bool allowWeak = true) {
  std::vector<Operand> list;
  int k = 0;
  for (int n = 1; n <= kMaxWidth; ++n)
    for (long long v = 0; v < (1LL << n); ++v) list.push_back(operand(v, n, allowWeak && (k++ % 3 == 2), ascending));
  return list;
}

struct Got {
  std::string literals;
  // The bounds and length of the result, copied from the out constraints after the call.
  int left, right, dir, length;
  std::vector<std::string> reports;
};

// Collects failures (the first few in full) so that a broken family does not flood the output.
class Sweep : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensurePackages(); }
  void SetUp() override {
    // Each report is stored as its severity number, a space and the text, which is the form of the
    // expected strings such as kDivideByZero.
    VelkMessages::setHook([this](const VelkMessage& m) { reports_.push_back(std::to_string(m.severity) + " " + m.text); },
                          false);
  }
  void TearDown() override {
    VelkMessages::setHook(nullptr, true);
    // Frees the transient memory of the last call, then fails the test once, listing up to 12
    // failure descriptions, if any check failed.
    VelkMemPool::reclaimTransient();
    EXPECT_EQ(failures_, 0) << detail_.str();
  }

  Got vector(const std::function<const char*(VelkConstraints*)>& call) {
    // The out bounds start as (99 to 99), so a call that leaves them unset shows up as wrong
    // bounds.
    VelkConstraints out(99, 99, Velk::To);
    const char* p = call(&out);
    Got g{"", out.left, out.right, out.direction, out.length(), {}};
    for (int i = 0; i < out.length(); ++i) {
      // Bytes are read as unsigned so that high values do not turn negative; any position outside
      // 0 to 8 shows as '?'.
      const int position = static_cast<unsigned char>(p[i]);
      g.literals += position < 9 ? kLiterals[static_cast<size_t>(position)] : '?';
    }
    // The literals are already copied out, so the transient memory can be reclaimed. The reports
    // move into the result, so each call's messages stay apart from the next call's.
    g.reports.swap(reports_);
    VelkMemPool::reclaimTransient();
    return g;
  }
  std::vector<std::string> takeReports() {
    std::vector<std::string> r;
    r.swap(reports_);
    return r;
  }

  // A vector result of (n - 1 downto 0) and the expected reports.
  void expectVector(const Got& g, const std::string& literals, const std::vector<std::string>& reports,
                    const std::string& what) {
    // The short form expects the default result bounds (n - 1 downto 0), including a null (-1
    // downto 0) for an empty string.
    const int n = static_cast<int>(literals.size());
    expectVector(g, literals, n - 1, 0, Velk::Downto, reports, what);
  }
  void expectVector(const Got& g, const std::string& literals, int left, int right, int dir,
                    const std::vector<std::string>& reports, const std::string& what) {
    // One check covers the literals, all three bounds, the length and the exact list of reports in
    // order.
    check(g.literals == literals && g.left == left && g.right == right && g.dir == dir &&
              g.length == static_cast<int>(literals.size()) && g.reports == reports,
          what + ": got " + g.literals + " (" + std::to_string(g.left) + "," + std::to_string(g.right) + "," +
              std::to_string(g.dir) + ") " + join(g.reports) + ", expected " + literals + " " + join(reports));
  }
  void check(bool ok, const std::string& what) {
    if (ok) return;
    // Only the first 12 failures are described; later ones are only counted.
    if (++failures_ <= 12) detail_ << what << "\n";
  }
  static std::string join(const std::vector<std::string>& list) {
    std::string s = "[";
    // The separator comes before every item but the first; for example, [a | b].
    for (const std::string& x : list) s += (s.size() > 1 ? " | " : "") + x;
    return s + "]";
  }

  // IeeeNumeric_std must already be set when a test body runs.
  Ieee_numeric_std& ns() { return *IeeeNumeric_std; }

 private:
  std::vector<std::string> reports_;
  int failures_ = 0;
  std::ostringstream detail_;
};

const std::string kUnsignedTruncated = "1 NUMERIC_STD.TO_UNSIGNED: vector truncated";
const std::string kSignedTruncated = "1 NUMERIC_STD.TO_SIGNED: vector truncated";
const std::string kDivideByZero = "2 DIV, MOD, or REM by zero";

std::string name(const char* op, const Operand& a) { return std::string(op) + " " + a.literals; }
std::string name(const char* op, const Operand& a, const Operand& b) {
  return std::string(op) + " " + a.literals + ", " + b.literals;
}
std::string name(const char* op, const Operand& a, long long k) {
  return std::string(op) + " " + a.literals + ", " + std::to_string(k);
}

// ---------------------------------------------------------------------------------------------------

TEST_F(Sweep, Conversions) {
  // Only ascending operands are used here; descending bounds are covered by the right operands of
  // the pairwise sweeps.
  for (const Operand& a : allOperands(true)) {
    check(ns().FcZ(a.p(), a.b()) == a.u, name("TO_INTEGER U", a));
    const int s = ns().Fd5(a.p(), a.b());
    // The one-element negative value has a side warning (its XARG + 1 converts 1 to one element).
    const std::vector<std::string> side = a.n == 1 && a.s < 0 ? std::vector<std::string>{kSignedTruncated}
                                                             : std::vector<std::string>{};
    check(s == a.s && takeReports() == side, name("TO_INTEGER S", a));
    // RESIZE passes the elements on as they are ('L' and 'H' stay): compared in the strong form.
    for (int k = 0; k <= kMaxWidth + 1; ++k) {
      Got g = vector([&](VelkConstraints* o) { return ns().FcT(o, a.p(), a.b(), k); });
      g.literals = strong(g.literals);
      // A zero-length RESIZE must give a null vector with bounds (0 downto 1) and no report.
      if (k == 0)
        expectVector(g, "", 0, 1, Velk::Downto, {}, name("RESIZE U", a, k));
      else
        expectVector(g, bits(a.u, k), {}, name("RESIZE U", a, k));
      // For example, s = -3 (101) resized to 2 elements gives the sign 1 plus the low bit 1, that
      // is 11; resized to 5 it gives 11101.
      g = vector([&](VelkConstraints* o) { return ns().FcK(o, a.p(), a.b(), k); });
      g.literals = strong(g.literals);
      if (k == 0)
        expectVector(g, "", 0, 1, Velk::Downto, {}, name("RESIZE S", a, k));
      else  // grows by the sign; shrinks to the sign and the low-order bits
        expectVector(g, k >= a.n ? bits(a.s, k) : resizeSigned(a.s, k), {}, name("RESIZE S", a, k));
    }
  }
  // Numbers from -40 to 40 at widths 1 to 5 include many that do not fit. Each of them must give
  // exactly one truncation warning while keeping its low bits; for example, 40 at 5 elements gives
  // 01000.
  for (int k = 1; k <= kMaxWidth; ++k) {
    for (int v = -40; v <= 40; ++v) {
      // TO_UNSIGNED is tried only with non-negative numbers.
      if (v >= 0) {
        Got g = vector([&](VelkConstraints* o) { return ns().Fdd(o, v, k); });
        expectVector(g, bits(v, k), fitsUnsigned(v, k) ? std::vector<std::string>{} : std::vector{kUnsignedTruncated},
                     "TO_UNSIGNED " + std::to_string(v) + ", " + std::to_string(k));
      }
      Got g = vector([&](VelkConstraints* o) { return ns().Fdm(o, v, k); });
      expectVector(g, bits(v, k), fitsSigned(v, k) ? std::vector<std::string>{} : std::vector{kSignedTruncated},
                   "TO_SIGNED " + std::to_string(v) + ", " + std::to_string(k));
    }
  }
}

TEST_F(Sweep, Arithmetic) {
  // Left operands are ascending and right ones descending, so every pair mixes bound directions.
  const std::vector<Operand> left = allOperands(true), right = allOperands(false);
  using VV = char* (Ieee_numeric_std::*)(VelkConstraints*, const char*, const VelkConstraints*, const char*,
                                        const VelkConstraints*);
  for (const Operand& a : left) {
    for (const Operand& b : right) {
      // Sums and differences take the longer length and wrap there. For example, unsigned 3 + 1 at
      // 2 elements gives 00, and 0 - 1 at 3 elements gives 111.
      const int size = std::max(a.n, b.n);
      auto run = [&](VV op) { return vector([&](VelkConstraints* o) { return (ns().*op)(o, a.p(), a.b(), b.p(), b.b()); }); };
      expectVector(run(&Ieee_numeric_std::Add46), bits(a.u + b.u, size), {}, name("U +", a, b));
      expectVector(run(&Ieee_numeric_std::Subtract96), bits(a.u - b.u, size), {}, name("U -", a, b));
      // Products get n(a) + n(b) elements, which always hold the exact product: 31 * 31 = 961 fits
      // in 10 bits, and so does -16 * -16 = 256 as a signed value.
      expectVector(run(&Ieee_numeric_std::Multiply144), bits(a.u * b.u, a.n + b.n), {}, name("U *", a, b));
      expectVector(run(&Ieee_numeric_std::Add54), bits(a.s + b.s, size), {}, name("S +", a, b));
      expectVector(run(&Ieee_numeric_std::Subtract104), bits(a.s - b.s, size), {}, name("S -", a, b));
      expectVector(run(&Ieee_numeric_std::Multiply152), bits(a.s * b.s, a.n + b.n), {}, name("S *", a, b));
    }
    // Negation and abs wrap at the most negative value.
    expectVector(vector([&](VelkConstraints* o) { return ns().Subtract37(o, a.p(), a.b()); }), bits(-a.s, a.n), {},
                 name("unary -", a));
    // For example, the 3-element value -4 (100) has the absolute value 4, whose 3 bits are 100
    // again.
    expectVector(vector([&](VelkConstraints* o) { return ns().Fx(o, a.p(), a.b()); }), bits(std::llabs(a.s), a.n), {},
                 name("abs", a));
  }
}

TEST_F(Sweep, ArithmeticWithNumbers) {
  using VN = char* (Ieee_numeric_std::*)(VelkConstraints*, const char*, const VelkConstraints*, int);
  using NV = char* (Ieee_numeric_std::*)(VelkConstraints*, int, const char*, const VelkConstraints*);
  struct Form {
    const char* what;
    VN vn;
    NV nv;
    bool isSigned;
    char op;
  };
  // vn is set for the (vector, number) forms and nv for the (number, vector) forms. Exactly one of
  // them is non-null, and the call below picks by that.
  const Form forms[] = {
      {"U + N", &Ieee_numeric_std::Add63, nullptr, false, '+'},       {"N + U", nullptr, &Ieee_numeric_std::Add71, false, '+'},
      {"S + I", &Ieee_numeric_std::Add88, nullptr, true, '+'},        {"I + S", nullptr, &Ieee_numeric_std::Add80, true, '+'},
      {"U - N", &Ieee_numeric_std::Subtract112, nullptr, false, '-'}, {"N - U", nullptr, &Ieee_numeric_std::Subtract120, false, '-'},
      {"S - I", &Ieee_numeric_std::Subtract128, nullptr, true, '-'},  {"I - S", nullptr, &Ieee_numeric_std::Subtract136, true, '-'},
      {"U * N", &Ieee_numeric_std::Multiply160, nullptr, false, '*'}, {"N * U", nullptr, &Ieee_numeric_std::Multiply168, false, '*'},
      {"S * I", &Ieee_numeric_std::Multiply176, nullptr, true, '*'},  {"I * S", nullptr, &Ieee_numeric_std::Multiply184, true, '*'},
  };
  for (const Operand& v : allOperands(true)) {
    for (const Form& f : forms) {
      // Signed forms also sweep negative numbers down to -20; unsigned forms start at 0.
      for (int number = f.isSigned ? -20 : 0; number <= 40; ++number) {
        // The number is taken as its n low-order bits; it warns when it does not fit.
        const bool fits = f.isSigned ? fitsSigned(number, v.n) : fitsUnsigned(number, v.n);
        // The number cut to the vector's n elements, so x.u and x.s are its low-order bits read
        // unsigned and signed.
        const Operand x = operand(number, v.n, false, false);
        const long long vv = f.isSigned ? v.s : v.u, xx = f.isSigned ? x.s : x.u;
        // l and r put the vector and the number in call order, which matters only for subtraction.
        const long long l = f.vn ? vv : xx, r = f.vn ? xx : vv;
        const long long exact = f.op == '+' ? l + r : f.op == '-' ? l - r : l * r;
        Got g = vector([&](VelkConstraints* o) {
          return f.vn ? (ns().*f.vn)(o, v.p(), v.b(), number) : (ns().*f.nv)(o, number, v.p(), v.b());
        });
        const std::vector<std::string> reports =
            fits ? std::vector<std::string>{} : std::vector{f.isSigned ? kSignedTruncated : kUnsignedTruncated};
        // Sums and differences wrap at n elements, and products get 2n. For example, unsigned 3
        // (11) * 3 at 2 elements expects 1001.
        expectVector(g, bits(exact, f.op == '*' ? 2 * v.n : v.n), reports, name(f.what, v, number));
      }
    }
  }
}

TEST_F(Sweep, Division) {
  // 'H' as the sign of a "mod" dividend is a kept departure (own test): strong left operands here.
  const std::vector<Operand> left = allOperands(true, false), right = allOperands(false);
  using VV = char* (Ieee_numeric_std::*)(VelkConstraints*, const char*, const VelkConstraints*, const char*,
                                        const VelkConstraints*);
  // On a zero divisor this report is expected once for each '1' literal in the dividend.
  const std::string internalError = "2 internal error in the division algorithm";
  for (const Operand& a : left) {
    for (const Operand& b : right) {
      auto run = [&](VV op) { return vector([&](VelkConstraints* o) { return (ns().*op)(o, a.p(), a.b(), b.p(), b.b()); }); };
      // With a non-zero divisor, C++ / and % truncate toward zero, as VHDL / and rem do. The
      // quotient takes the left operand's length, and rem and mod take the right operand's.
      if (b.u != 0) {
        expectVector(run(&Ieee_numeric_std::Divide192), bits(a.u / b.u, a.n), {}, name("U /", a, b));
        expectVector(run(&Ieee_numeric_std::F44), bits(a.u % b.u, b.n), {}, name("U rem", a, b));
        // For unsigned values mod equals rem, because both operands are non-negative.
        expectVector(run(&Ieee_numeric_std::F4T), bits(a.u % b.u, b.n), {}, name("U mod", a, b));
        // Truncation toward zero (the most negative value by -1 wraps); rem takes L's sign, mod R's.
        expectVector(run(&Ieee_numeric_std::Divide200), bits(a.s / b.s, a.n), {}, name("S /", a, b));
        expectVector(run(&Ieee_numeric_std::F4c), bits(a.s % b.s, b.n), {}, name("S rem", a, b));
        // For example, -3 mod 2 is floorMod(-3, 2) = 1, where rem gives -1.
        expectVector(run(&Ieee_numeric_std::F51), bits(floorMod(a.s, b.s), b.n), {}, name("S mod", a, b));
        continue;
      }
      // Zero divisor: DIVMOD's reports; the quotient all '1', the remainder the dividend. quot(L'LENGTH)
      // lies outside quot when the dividend is at least as long as the divisor.
      std::vector<std::string> reports{kDivideByZero};
      // For example, a 3-element dividend adds "Index 3 is out of range (2 downto 0)".
      if (a.n >= b.n)
        reports.push_back("2 Index " + std::to_string(a.n) + " is out of range (" + std::to_string(a.n - 1) +
                          " downto 0)");
      // The left operands here are all strong, so counting '1' literals counts every set bit.
      for (char c : a.literals)
        if (c == '1') reports.push_back(internalError);
      expectVector(run(&Ieee_numeric_std::Divide192), std::string(static_cast<size_t>(a.n), '1'), reports,
                   name("U / 0", a, b));
      expectVector(run(&Ieee_numeric_std::F44), bits(a.u, b.n), reports, name("U rem 0", a, b));
      expectVector(run(&Ieee_numeric_std::F4T), bits(a.u, b.n), reports, name("U mod 0", a, b));
      // Signed division by zero is checked only loosely: some result must come back, with the
      // divide-by-zero report first.
      for (VV op : {&Ieee_numeric_std::Divide200, &Ieee_numeric_std::F4c, &Ieee_numeric_std::F51}) {
        Got g = run(op);
        check(g.length > 0 && !g.reports.empty() && g.reports.front() == kDivideByZero, name("S by 0", a, b));
      }
    }
  }
}

TEST_F(Sweep, DivisionWithNumbers) {
  using VN = char* (Ieee_numeric_std::*)(VelkConstraints*, const char*, const VelkConstraints*, int);
  using NV = char* (Ieee_numeric_std::*)(VelkConstraints*, int, const char*, const VelkConstraints*);
  struct Form {
    const char* what;
    VN vn;
    NV nv;
    bool isSigned;
    char op;  // '/', 'r' rem, 'm' mod
    const char* truncated;
  };
  const Form forms[] = {
      {"U / N", &Ieee_numeric_std::Divide208, nullptr, false, '/', nullptr},
      {"N / U", nullptr, &Ieee_numeric_std::Divide216, false, '/', "1 NUMERIC_STD.\"/\": Quotient Truncated"},
      {"S / I", &Ieee_numeric_std::Divide224, nullptr, true, '/', nullptr},
      {"I / S", nullptr, &Ieee_numeric_std::Divide232, true, '/', "1 NUMERIC_STD.\"/\": Quotient Truncated"},
      {"U rem N", &Ieee_numeric_std::F4k, nullptr, false, 'r', "1 NUMERIC_STD.\"rem\": Remainder Truncated"},
      {"N rem U", nullptr, &Ieee_numeric_std::F4u, false, 'r', "1 NUMERIC_STD.\"rem\": Remainder Truncated"},
      {"S rem I", &Ieee_numeric_std::F4C, nullptr, true, 'r', "1 NUMERIC_STD.\"rem\": Remainder Truncated"},
      {"I rem S", nullptr, &Ieee_numeric_std::F4K, true, 'r', "1 NUMERIC_STD.\"rem\": Remainder Truncated"},
      {"U mod N", &Ieee_numeric_std::F59, nullptr, false, 'm', "1 NUMERIC_STD.\"mod\": Modulus Truncated"},
      {"N mod U", nullptr, &Ieee_numeric_std::F5h, false, 'm', "1 NUMERIC_STD.\"mod\": Modulus Truncated"},
      {"S mod I", &Ieee_numeric_std::F5r, nullptr, true, 'm', "1 NUMERIC_STD.\"mod\": Modulus Truncated"},
      {"I mod S", nullptr, &Ieee_numeric_std::F5z, true, 'm', "1 NUMERIC_STD.\"mod\": Modulus Truncated"},
  };
  for (const Operand& v : allOperands(true)) {
    for (const Form& f : forms) {
      for (int number = f.isSigned ? -20 : 0; number <= 40; ++number) {
        const long long vv = f.isSigned ? v.s : v.u;
        // r is always the divisor, so r == 0 means division by zero in either call order.
        const long long l = f.vn ? vv : number, r = f.vn ? number : vv;
        Got g = vector([&](VelkConstraints* o) {
          return f.vn ? (ns().*f.vn)(o, v.p(), v.b(), number) : (ns().*f.nv)(o, number, v.p(), v.b());
        });
        const std::string what = name(f.what, v, number);
        if (r == 0) {
          // Division by zero must still give the vector's n elements, with the divide-by-zero
          // report first.
          check(g.length == v.n && !g.reports.empty() && g.reports.front() == kDivideByZero, what + " (by 0)");
          continue;
        }
        // 'H' as the sign of a "mod" dividend is a kept departure (own test).
        if (f.op == 'm' && f.isSigned && f.vn && v.weak) continue;
        const long long exact = f.op == '/' ? l / r : f.op == 'r' ? l % r : floorMod(l, r);
        // The number goes to the width MAX(its bits, n); the result is formed at that width (a signed
        // overflow of "/" wraps there) and cut back to n elements by RESIZE, with a warning when it
        // does not fit. The (vector, number) "/" is never tested for truncation, and takes a divisor
        // wider than the dividend as giving 0 (a kept departure for SIGNED: -2 / 2 gives 0).
        const int width = std::max(v.n, f.isSigned ? signedBits(number) : unsignedBits(number));
        // The exact result cut to the width bits, read as that width reads it. For example, signed
        // -8 / -1 at width 4 gives 8, which wraps to -8 (1000).
        const Operand wide = operand(exact, width, false, false);
        const long long atWidth = f.isSigned ? wide.s : wide.u;
        // The (vector, number) "/" is never expected to report truncation.
        const bool tested = !(f.op == '/' && f.vn);
        const bool fits = f.isSigned ? fitsSigned(atWidth, v.n) : fitsUnsigned(atWidth, v.n);
        // Such a division gives all zeros at n elements and no report when the number is wider
        // than the vector.
        if (!tested && width > v.n)
          expectVector(g, bits(0, v.n), {}, what + " (wide divisor)");
        else if (tested && width > v.n && !fits)
          expectVector(g, f.isSigned ? resizeSigned(atWidth, v.n) : bits(atWidth, v.n), {f.truncated}, what);
        else
          expectVector(g, bits(atWidth, v.n), {}, what);
      }
    }
  }
}

TEST_F(Sweep, Comparisons) {
  using VV = int (Ieee_numeric_std::*)(const char*, const VelkConstraints*, const char*, const VelkConstraints*);
  using NV = int (Ieee_numeric_std::*)(int, const char*, const VelkConstraints*);
  using VN = int (Ieee_numeric_std::*)(const char*, const VelkConstraints*, int);
  struct Operator {
    const char* what;
    std::function<bool(long long, long long)> holds;
    // uu and ss compare two vectors; nu and is take the number first, un and si the vector first.
    VV uu, ss;
    NV nu, is;
    VN un, si;
  };
  const Operator operators[] = {
      {">", [](long long a, long long b) { return a > b; }, &Ieee_numeric_std::Greater336, &Ieee_numeric_std::Greater344,
       &Ieee_numeric_std::Greater352, &Ieee_numeric_std::Greater360, &Ieee_numeric_std::Greater368,
       &Ieee_numeric_std::Greater376},
      {"<", [](long long a, long long b) { return a < b; }, &Ieee_numeric_std::Less384, &Ieee_numeric_std::Less392,
       &Ieee_numeric_std::Less400, &Ieee_numeric_std::Less408, &Ieee_numeric_std::Less416, &Ieee_numeric_std::Less424},
      {"<=", [](long long a, long long b) { return a <= b; }, &Ieee_numeric_std::LessEqual432,
       &Ieee_numeric_std::LessEqual440, &Ieee_numeric_std::LessEqual448, &Ieee_numeric_std::LessEqual456,
       &Ieee_numeric_std::LessEqual464, &Ieee_numeric_std::LessEqual472},
      {">=", [](long long a, long long b) { return a >= b; }, &Ieee_numeric_std::GreaterEqual480,
       &Ieee_numeric_std::GreaterEqual488, &Ieee_numeric_std::GreaterEqual496, &Ieee_numeric_std::GreaterEqual504,
       &Ieee_numeric_std::GreaterEqual512, &Ieee_numeric_std::GreaterEqual520},
      {"=", [](long long a, long long b) { return a == b; }, &Ieee_numeric_std::Equal528, &Ieee_numeric_std::Equal536,
       &Ieee_numeric_std::Equal544, &Ieee_numeric_std::Equal552, &Ieee_numeric_std::Equal560,
       &Ieee_numeric_std::Equal568},
      {"/=", [](long long a, long long b) { return a != b; }, &Ieee_numeric_std::notEqual576,
       &Ieee_numeric_std::notEqual584, &Ieee_numeric_std::notEqual592, &Ieee_numeric_std::notEqual600,
       &Ieee_numeric_std::notEqual608, &Ieee_numeric_std::notEqual616},
  };
  const std::vector<Operand> left = allOperands(true), right = allOperands(false);
  Ieee_numeric_std& p = ns();
  for (const Operator& op : operators) {
    for (const Operand& a : left) {
      for (const Operand& b : right) {
        // The int result is compared with a bool, so the call must return exactly 0 or 1.
        check((p.*op.uu)(a.p(), a.b(), b.p(), b.b()) == op.holds(a.u, b.u), name(op.what, a, b) + " U");
        check((p.*op.ss)(a.p(), a.b(), b.p(), b.b()) == op.holds(a.s, b.s), name(op.what, a, b) + " S");
      }
      // Numbers on either side, also far too wide for the vector.
      for (int k = -40; k <= 40; ++k) {
        // Unsigned forms only get non-negative numbers.
        if (k >= 0) {
          check((p.*op.nu)(k, a.p(), a.b()) == op.holds(k, a.u), name(op.what, a, k) + " N,U");
          check((p.*op.un)(a.p(), a.b(), k) == op.holds(a.u, k), name(op.what, a, k) + " U,N");
        }
        check((p.*op.is)(k, a.p(), a.b()) == op.holds(k, a.s), name(op.what, a, k) + " I,S");
        check((p.*op.si)(a.p(), a.b(), k) == op.holds(a.s, k), name(op.what, a, k) + " S,I");
      }
      // The ends of int on the signed forms, where the number is far wider than any operand.
      for (int k : {INT_MIN, INT_MAX}) {
        check((p.*op.is)(k, a.p(), a.b()) == op.holds(k, a.s), name(op.what, a, k) + " I,S");
        check((p.*op.si)(a.p(), a.b(), k) == op.holds(a.s, k), name(op.what, a, k) + " S,I");
      }
    }
  }
  // None of the comparisons in this sweep, out-of-range numbers included, may leave a report.
  check(takeReports().empty(), "comparisons report nothing");
}

TEST_F(Sweep, ShiftsAndRotates) {
  using VC = char* (Ieee_numeric_std::*)(VelkConstraints*, const char*, const VelkConstraints*, int);
  // A count of n or more clears every element, which also keeps INT_MAX from being used as a C++
  // shift count. Smaller counts keep the low n bits of u << k.
  auto shl = [](const Operand& a, long long k) { return k >= a.n ? bits(0, a.n) : bits(a.u << k, a.n); };
  auto lshr = [](const Operand& a, long long k) { return k >= a.n ? bits(0, a.n) : bits(a.u >> k, a.n); };
  // The count is capped at n, where s >> n is 0 or -1 and so all sign bits; for example, s = -3
  // (101) shifted by 5 gives 111.
  auto ashr = [](const Operand& a, long long k) { return bits(a.s >> (k >= a.n ? a.n : k), a.n); };
  auto rotl = [](const Operand& a, long long k) {  // byte i of the result is byte (i + k) mod n
    // floorMod keeps the offset in 0 to n - 1 even for negative counts; for example, a count of -1
    // on abc uses m = 2 and gives cab.
    const long long m = floorMod(k, a.n);
    return a.literals.substr(static_cast<size_t>(m)) + a.literals.substr(0, static_cast<size_t>(m));
  };
  for (const Operand& a : allOperands(true)) {
    auto run = [&](VC op, int k) { return vector([&](VelkConstraints* o) { return (ns().*op)(o, a.p(), a.b(), k); }); };
    // INT_MAX checks that a huge count neither overflows nor hangs: shifts give all zeros or all
    // sign bits, and rotates use INT_MAX mod n.
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, INT_MAX}) {
      const std::string what = name("shift", a, k);
      // Shifted elements keep their literals ('L' and 'H' stay): shifts are compared in the strong form.
      Got g = run(&Ieee_numeric_std::FaA, k);
      g.literals = strong(g.literals);
      expectVector(g, shl(a, k), {}, what + " SHIFT_LEFT U");
      g = run(&Ieee_numeric_std::FaR, k);
      g.literals = strong(g.literals);
      expectVector(g, shl(a, k), {}, what + " SHIFT_LEFT S");
      g = run(&Ieee_numeric_std::FaI, k);
      g.literals = strong(g.literals);
      expectVector(g, lshr(a, k), {}, what + " SHIFT_RIGHT U");
      g = run(&Ieee_numeric_std::FaZ, k);
      g.literals = strong(g.literals);
      if (k == 0 || a.n == 1)  // the operand itself, with its own bounds
        expectVector(g, strong(a.literals), a.bounds.left, a.bounds.right, a.bounds.direction, {}, what + " SHIFT_RIGHT S");
      else
        expectVector(g, ashr(a, k), {}, what + " SHIFT_RIGHT S");
      expectVector(run(&Ieee_numeric_std::Fb7, k), rotl(a, k), {}, what + " ROTATE_LEFT U");
      expectVector(run(&Ieee_numeric_std::Fbp, k), rotl(a, k), {}, what + " ROTATE_LEFT S");
      expectVector(run(&Ieee_numeric_std::Fbf, k), rotl(a, -static_cast<long long>(k)), {}, what + " ROTATE_RIGHT U");
      expectVector(run(&Ieee_numeric_std::Fbx, k), rotl(a, -static_cast<long long>(k)), {}, what + " ROTATE_RIGHT S");
    }
    // A negative count reverses the direction; for example, sll by -2 is a right shift by 2.
    // INT_MIN's magnitude fits only in long long, hence m.
    for (int k : {-7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, INT_MIN, INT_MAX}) {
      const std::string what = name("operator", a, k);
      const long long m = -static_cast<long long>(k);
      // sll and srl shift in '0' for SIGNED too.
      struct Shift {
        VC op;
        bool left;
        const char* what;
      };
      for (const Shift& s : {Shift{&Ieee_numeric_std::FbF, true, " sll U"}, Shift{&Ieee_numeric_std::FbN, true, " sll S"},
                             Shift{&Ieee_numeric_std::FbW, false, " srl U"}, Shift{&Ieee_numeric_std::Fc4, false, " srl S"}}) {
        Got g = run(s.op, k);
        g.literals = strong(g.literals);
        // toLeft is true when the sign of the count and the operator agree; for example, srl by -3
        // shifts left by 3.
        const bool toLeft = (k >= 0) == s.left;
        expectVector(g, toLeft ? shl(a, k >= 0 ? k : m) : lshr(a, k >= 0 ? k : m), {}, what + s.what);
      }
      expectVector(run(&Ieee_numeric_std::Fcc, k), rotl(a, k), {}, what + " rol U");
      expectVector(run(&Ieee_numeric_std::Fck, k), rotl(a, k), {}, what + " rol S");
      // ror by k is rotl by -k, which floorMod brings back into range.
      expectVector(run(&Ieee_numeric_std::Fcu, k), rotl(a, m), {}, what + " ror U");
      expectVector(run(&Ieee_numeric_std::FcC, k), rotl(a, m), {}, what + " ror S");
    }
  }
}

// The departures for metavalues and null operands, over every family.
TEST_F(Sweep, MetavaluesAndNullOperands) {
  // Every metavalue literal; 'L' and 'H' are left out because they read as 0 and 1.
  const std::string metas = "UXZW-";
  using VV = char* (Ieee_numeric_std::*)(VelkConstraints*, const char*, const VelkConstraints*, const char*,
                                        const VelkConstraints*);
  struct Family {
    const char* what;
    VV op;
    int resultLength;  // 0: the longer, -1: the sum, 1: L's, 2: R's
  };
  const Family families[] = {
      {"U +", &Ieee_numeric_std::Add46, 0},          {"S -", &Ieee_numeric_std::Subtract104, 0},
      {"U *", &Ieee_numeric_std::Multiply144, -1},   {"S *", &Ieee_numeric_std::Multiply152, -1},
      {"U /", &Ieee_numeric_std::Divide192, 1},      {"S /", &Ieee_numeric_std::Divide200, 1},
      {"U rem", &Ieee_numeric_std::F44, 2},          {"S rem", &Ieee_numeric_std::F4c, 2},
      {"U mod", &Ieee_numeric_std::F4T, 2},          {"S mod", &Ieee_numeric_std::F51, 2},
  };
  // plain is 101 with ascending bounds. bad starts as the descending n-element value 1 and gets
  // one metavalue at each position in turn.
  const Operand plain = operand(5, 3, false, true);
  // A null operand with no elements and bounds (0 downto 1); n, u and s are all 0.
  const Operand nul{"", "", VelkConstraints(0, 1, Velk::Downto), 0, 0, 0, false};
  for (int n = 1; n <= 3; ++n) {
    for (int at = 0; at < n; ++at) {
      for (char meta : metas) {
        Operand bad = operand(1, n, false, false);
        bad.literals[static_cast<size_t>(at)] = meta;
        // The literals and bytes change together, so failure names show exactly what the package
        // read.
        bad.bytes[static_cast<size_t>(at)] = static_cast<char>(kLiterals.find(meta));
        for (const Family& f : families) {
          for (bool badLeft : {true, false}) {
            const Operand& l = badLeft ? bad : plain;
            const Operand& r = badLeft ? plain : bad;
            const int length = f.resultLength == 0    ? std::max(l.n, r.n)
                               : f.resultLength == -1 ? l.n + r.n
                               : f.resultLength == 1  ? l.n
                                                      : r.n;
            Got g = vector([&](VelkConstraints* o) { return (ns().*f.op)(o, l.p(), l.b(), r.p(), r.b()); });
            // Any single metavalue makes the whole result 'X' at the family's length, with no
            // report for these operators.
            expectVector(g, std::string(static_cast<size_t>(length), 'X'), {}, name(f.what, l, r));
            g = vector([&](VelkConstraints* o) { return (ns().*f.op)(o, l.p(), l.b(), nul.p(), nul.b()); });
            // A null right operand gives a null (0 downto 1) result without a report, whatever the
            // left operand holds.
            expectVector(g, "", 0, 1, Velk::Downto, {}, name(f.what, l, nul));
          }
        }
        // Comparisons and the integer conversion instead give one warning each and return FALSE,
        // TRUE or 0, as their texts say.
        check(ns().Greater336(bad.p(), bad.b(), plain.p(), plain.b()) == 0 &&
                  takeReports() == std::vector<std::string>{"1 NUMERIC_STD.\">\": metavalue detected, returning FALSE"},
              name(">", bad, plain));
        check(ns().notEqual616(bad.p(), bad.b(), 1) == 1 &&
                  takeReports() == std::vector<std::string>{"1 NUMERIC_STD.\"/=\": metavalue detected, returning TRUE"},
              name("/=", bad, 1));
        check(ns().FcZ(bad.p(), bad.b()) == 0 &&
                  takeReports() == std::vector<std::string>{"1 NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0"},
              name("TO_INTEGER", bad));
        // The single-operand call also turns the whole n-element result into 'X' without a report.
        expectVector(vector([&](VelkConstraints* o) { return ns().Fx(o, bad.p(), bad.b()); }),
                     std::string(static_cast<size_t>(n), 'X'), {}, name("abs", bad));
      }
    }
  }
}

}  // namespace
