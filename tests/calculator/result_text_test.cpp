// The result line's text: the number's display text and a blank, right-
// aligned; exponent notation only for a number that would not fit.
#include "calculator/result_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "formula/formula.h"

namespace curvana {
namespace {

// The last cell of the line stays blank, so at most 34 characters of number fit in these 35.
constexpr int kWidth = 35;

TEST(ResultTextTest, NumbersThatFitKeepTheirDisplayText) {
  struct Case {
    Real value;
    std::string text;  // without the padding
  };
  // The last case has twelve significant digits, 999999999994; the text keeps eleven and fills up
  // with 23 zeros, which makes exactly 34 characters. A value that rounds to zero keeps its sign.
  const std::vector<Case> cases = {
      {6, "6"},
      {0, "0"},
      {-0.5, "-0.5"},
      {1.0 / 3, "0.333333"},
      {1234567.891234, "1234567.8912"},
      {-0.0000004, "-0"},
      {1e33, "1" + std::string(33, '0')},    // 34 characters
      {-1e32, "-1" + std::string(32, '0')},  // 34 characters
      {9.99999999994e33, "99999999999" + std::string(23, '0')},
  };
  for (const Case& c : cases) {
    const std::string shown = ResultText(c.value, kWidth);
    // For "6" this gives 35 - 1 - 1 = 33 blanks before the digit. The count is unsigned, so a case
    // text over 34 characters would wrap it around.
    EXPECT_EQ(shown, std::string(kWidth - c.text.size() - 1, ' ') + c.text + " ") << c.value;
  }
}

TEST(ResultTextTest, NumbersTooLongForTheLineShowInExponentForm) {
  struct Case {
    Real value;
    std::string text;
  };
  // The mantissa is rounded to eleven significant digits and loses its trailing zeros.
  const std::vector<Case> cases = {
      {1e38, "1E+38"},
      {-1.5e37, "-1.5E+37"},
      {1e34, "1E+34"},    // 35 digits
      {-1e33, "-1E+33"},  // a sign and 34 digits
      {1.2345678901234567e34, "1.2345678901E+34"},
      {-1.23456789016e37, "-1.2345678902E+37"},
      {9.999999999996e37, "1E+38"},  // rounding carries into the exponent
      {kMaxReal, "1.7014118346E+38"},
      {-kMaxReal, "-1.7014118346E+38"},
  };
  for (const Case& c : cases) {
    const std::string shown = ResultText(c.value, kWidth);
    EXPECT_EQ(shown, std::string(kWidth - c.text.size() - 1, ' ') + c.text + " ") << c.value;
  }
}

TEST(ResultTextTest, ExponentFormReadsBackToTheSameValue) {
  for (Real value : {1e38, -1.5e37, 1e34, -1e33, 1.2345678901234567e34, kMaxReal, -kMaxReal,
                     3.14159265358979e35, 1e-20, -2.5e-30, 7.0}) {
    // ExponentText is called directly because a value such as 7.0 would fit the line and
    // ResultText would not use exponent form.
    TFormula formula(ExponentText(value));
    formula.Evaluate();
    ASSERT_EQ(formula.ErrorCode, 0) << ExponentText(value);
    ASSERT_FALSE(formula.MathError) << ExponentText(value);
    // Ten decimals put the mantissa off by at most 5e-11, and a mantissa is at least 1, so that
    // also bounds the relative error.
    EXPECT_LE(std::fabs(formula.Result - value), std::fabs(value) * 5e-11) << ExponentText(value);
  }
}

}  // namespace
}  // namespace curvana
