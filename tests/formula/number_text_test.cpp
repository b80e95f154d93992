/*
 * Pins the conversions between text and Real in both directions, along with the trimming and
 * padding helpers and the detection of lines of the form X=. TextToReal answers with a value and a
 * 1-based error position, where 0 means success. The tables hold ordinary input next to the edges
 * of range, precision and syntax.
 */
#include "formula/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace curvana {
namespace {

// Values are compared exactly, so a text must give the same double as the literal beside it. A
// point without digits counts as 0, and 1E-63 is accepted but becomes 0.
TEST(TextToReal, Accepts) {
  const std::vector<std::pair<std::string, Real>> cases = {
      {" 1.5", 1.5},
      {"1.5", 1.5},
      {"-.5E-3", -0.0005},
      {"+2", 2},
      {"5.", 5},
      {".5", 0.5},
      {".", 0},
      {"-.", 0},
      {"5.E2", 500},
      {"1e3", 1000},
      {"1E+3", 1000},
      {"1E-63", 0},
      {"1E38", 1e38},
      {"1.7E38", 1.7e38},
      {"1E-38", 1e-38},
      {"0", 0},
      {"-0", 0},
      {"   -12.25", -12.25},
      {"0.1", 0.1},
      {"123456.789", 123456.789},
      {"1E-063", 0},
  };
  for (const auto& [text, value] : cases) {
    const TextToRealResult r = TextToReal(text);
    EXPECT_EQ(r.errorPos, 0) << "'" << text << "'";
    EXPECT_EQ(r.value, value) << "'" << text << "'";
    EXPECT_FALSE(std::signbit(r.value) && r.value == 0) << "'" << text << "' gave -0";
  }
}

// The position is that of the first character that cannot continue the number, or one past the end
// if more was needed: "1E" gives 3. A number that is well formed but too large also points just
// past itself, so "1E39" gives 5. Leading blanks are skipped, a tab is not.
TEST(TextToReal, RefusesWithThePosition) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"1.5 ", 4}, {"1E", 3},   {"1E+", 4}, {"1E-64", 6}, {"1E64", 5},  {"1E39", 5},    {"2E38", 5},
      {"", 1},     {"   ", 4},  {"-", 2},   {"+-1", 2},   {"abc", 1},   {"1.2.3", 4},   {"1,5", 2},
      {"E5", 1},   {"1E5.", 4}, {"\t1", 1}, {"5x", 2},    {"1E999", 6}, {"0.5E-74", 8}, {"12 3", 3},
  };
  for (const auto& [text, position] : cases) {
    const TextToRealResult r = TextToReal(text);
    EXPECT_EQ(r.errorPos, position) << "'" << text << "'";
    EXPECT_EQ(r.value, 0) << "'" << text << "'";
  }
}

// The written exponent minus the decimals must lie within -74 to 38, even
// for the digits of 0; just past the number is the fault's position.
TEST(TextToReal, DecimalExponentOutsideItsSpan) {
  // The first text has 75 decimals, so its exponent is -75, and its 77 characters put the fault at
  // 78. In the second, -63 - 12 is -75 again.
  const std::vector<std::pair<std::string, int>> cases = {
      {"0." + std::string(74, '0') + "1", 78},
      {"0.000000000001E-63", 19},
      {"0E39", 5},
  };
  for (const auto& [text, position] : cases) {
    EXPECT_EQ(TextToReal(text).errorPos, position) << "'" << text << "'";
  }
  // With 74 decimals the exponent is exactly -74, the last one accepted.
  EXPECT_EQ(TextToReal("0." + std::string(73, '0') + "1").errorPos, 0);
  EXPECT_EQ(TextToReal("0E38").errorPos, 0);
}

TEST(TextToReal, LongDigitStrings) {
  // Forty digits are beyond Real; with a matching number of decimals they
  // are a small number again.
  EXPECT_NE(TextToReal(std::string(40, '9')).errorPos, 0);
  const TextToRealResult small = TextToReal("0." + std::string(30, '0') + "1");
  EXPECT_EQ(small.errorPos, 0);
  // The tolerance has to be far below 1e-31, or a result of 0 would pass.
  EXPECT_NEAR(small.value, 1e-31, 1e-45);
}

// The text has at most six decimals and eleven significant digits, with closing zeros of the
// fraction dropped: 1234567.891234 keeps four decimals after its seven digits. A small negative
// number that rounds to nothing keeps its sign as "-0", but -0.0 gives "0".
TEST(RealToText, Examples) {
  const std::vector<std::pair<Real, std::string>> cases = {
      {3, "3"},
      {2.5, "2.5"},
      {0, "0"},
      {-0.0, "0"},
      {1.0 / 3, "0.333333"},
      {2.0 / 3, "0.666667"},
      {0.0000006, "0.000001"},
      {0.0000004, "0"},
      {-0.0000004, "-0"},
      {-0.5, "-0.5"},
      {1e20, "100000000000000000000"},
      {123456.789, "123456.789"},
      {1234567.891234, "1234567.8912"},
      {12345678901234, "12345678901000"},
      {-2, "-2"},
      {100, "100"},
      {9.9999999, "10"},
      {0.9999996, "1"},
      {99999999999.5, "100000000000"},
      {1.7e38, "170000000000000000000000000000000000000"},
      {1e-30, "0"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(RealToText(value), text) << value;
  }
}

// TrimRight knows nothing of a decimal point, so "100" shrinks to "1"; it suits only text with a
// fraction. PadLeft also cuts: a text longer than the width keeps its first characters.
TEST(StringHelpers, TrimAndPad) {
  EXPECT_EQ(TrimLeft("  a b "), "a b ");
  EXPECT_EQ(TrimLeft("   "), "");
  EXPECT_EQ(TrimRight("2.500", '0'), "2.5");
  EXPECT_EQ(TrimRight("100", '0'), "1");
  EXPECT_EQ(TrimRight("000", '0'), "");
  EXPECT_EQ(PadLeft("2.5", 5), "  2.5");
  EXPECT_EQ(PadLeft(std::string(40, 'a') + "b", 35), std::string(35, 'a'));
  EXPECT_EQ(PadLeft("abc", 3), "abc");
  EXPECT_EQ(PadLeft("abc", 0), "");
}

// eqPos is the 1-based place of the "=", so "  x  =5" gives 6.
TEST(IsVerticalLine, Table) {
  struct Case {
    std::string text;
    bool found;
    int eqPos;
  };
  const std::vector<Case> cases = {
      {"X=1", true, 2},  {"  x  =5", true, 6},   {"X=X^2", true, 2}, {"X =", true, 3},
      {"X", false, 0},   {"X+1", false, 0},      {"=5", false, 0},   {"XX=1", false, 0},
      {"Y=1", false, 0}, {"SEN(X)=1", false, 0}, {"", false, 0},     {"\tX=1", false, 0},
  };
  for (const Case& c : cases) {
    const VerticalLine v = IsVerticalLine(c.text);
    EXPECT_EQ(v.found, c.found) << "'" << c.text << "'";
    // Without a match eqPos is left unchecked; the zeros in the table are fillers.
    if (c.found) {
      EXPECT_EQ(v.eqPos, c.eqPos) << "'" << c.text << "'";
    }
  }
}

}  // namespace
}  // namespace curvana
