#include "formula/math_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "degrees_guard.h"
#include "formula/formula.h"

namespace curvana {
namespace {

constexpr bool kRad = false;
constexpr bool kDeg = true;
constexpr Real kFails = std::numeric_limits<Real>::quiet_NaN();

struct Case {
  std::string name;
  bool degrees;
  Real argument;
  Real value;  // Fails: a math error is expected
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    DegreesGuard guard(c.degrees);
    int index = 0;
    while (index < kFunctionCount && FunctionNames[index] != c.name) ++index;
    ASSERT_LT(index, kFunctionCount) << c.name;
    Real x = c.argument;
    bool mathError = false;
    kLibraryFunctions[index](x, mathError);
    const std::string label =
        c.name + "(" + std::to_string(c.argument) + (c.degrees ? ") degrees" : ") radians");
    if (std::isnan(c.value)) {
      EXPECT_TRUE(mathError) << label << " gave " << x;
    } else {
      ASSERT_FALSE(mathError) << label;
      EXPECT_NEAR(x, c.value, 1e-12 * (1 + std::fabs(c.value))) << label;
      EXPECT_FALSE(x == 0 && std::signbit(x)) << label << " gave a negative zero";
    }
  }
}

TEST(MathLibrary, CircularFunctionsInRadians) {
  const Real pi = std::numbers::pi;
  ExpectCases({
      {"SEN", kRad, 0, 0},
      {"COS", kRad, 0, 1},
      {"TAN", kRad, 0, 0},
      {"CTN", kRad, 0, kFails},
      {"CSC", kRad, 0, kFails},
      {"SEC", kRad, 0, 1},
      {"SEN", kRad, 90, std::sin(90.0)},
      {"SEN", kRad, -1, std::sin(-1.0)},
      {"SEN", kRad, 100, std::sin(100.0)},
      {"COS", kRad, 2, std::cos(2.0)},
      {"COS", kRad, HalfPi, 0},
      {"TAN", kRad, HalfPi, kFails},
      {"SEC", kRad, HalfPi, kFails},
      {"CSC", kRad, 2 * HalfPi, kFails},
      {"CTN", kRad, 4 * HalfPi, kFails},
      {"TAN", kRad, 1, std::tan(1.0)},
      {"CTN", kRad, 1, 1 / std::tan(1.0)},
      {"ASN", kRad, 1, HalfPi},
      {"ASN", kRad, -1, -HalfPi},
      {"ASN", kRad, 0.5, pi / 6},
      {"ASN", kRad, 1.0000001, kFails},
      {"ACS", kRad, 1.0000001, kFails},
      {"ACS", kRad, 0, HalfPi},
      {"ACS", kRad, -1, pi},
      {"ATN", kRad, 1, pi / 4},
      {"ACTN", kRad, -1, 3 * pi / 4},
      {"ACTN", kRad, 0, HalfPi},
      {"ACSC", kRad, 0.5, kFails},
      {"ACSC", kRad, -2, -pi / 6},
      {"ACSC", kRad, 1, HalfPi},
      {"ACSC", kRad, 1.3e19, kFails},
      {"ASEC", kRad, 2, pi / 3},
      {"ASEC", kRad, 0.5, kFails},
  });
}

TEST(MathLibrary, CircularFunctionsInDegrees) {
  ExpectCases({
      {"SEN", kDeg, 30, 0.5},    {"SEN", kDeg, 90, 1},      {"SEN", kDeg, 180, 0},
      {"SEN", kDeg, -90, -1},    {"SEN", kDeg, 720, 0},     {"COS", kDeg, 90, 0},
      {"COS", kDeg, 180, -1},    {"TAN", kDeg, 45, 1},      {"TAN", kDeg, 90, kFails},
      {"SEC", kDeg, 90, kFails},  {"CSC", kDeg, 180, kFails}, {"CTN", kDeg, 180, kFails},
      {"CSC", kDeg, 360, kFails}, {"CTN", kDeg, 360, kFails}, {"SEC", kDeg, 60, 2},
      {"ASN", kDeg, 1, 90},      {"ACS", kDeg, -1, 180},    {"ATN", kDeg, 1, 45},
      {"ACTN", kDeg, 0, 90},     {"ACTN", kDeg, -1, 135},   {"ACSC", kDeg, 2, 30},
      {"ASEC", kDeg, 2, 60},     {"ASN", kDeg, 2, kFails},   {"SEN", kDeg, 1.5e38, kFails},
  });
}

TEST(MathLibrary, ExactZerosOfTheReducedSine) {
  for (Real v : {0.0, 2 * HalfPi, 4 * HalfPi, -2 * HalfPi, -4 * HalfPi, 8 * HalfPi}) {
    EXPECT_EQ(ReducedSin(v), 0) << v;
  }
  EXPECT_EQ(ReducedCos(HalfPi), 0);
  DegreesGuard guard(true);
  bool mathError = false;
  EXPECT_EQ(ToRadians(90, mathError), HalfPi);
  EXPECT_EQ(ToRadians(180, mathError), 2 * HalfPi);
  EXPECT_EQ(ToRadians(360, mathError), 4 * HalfPi);
  EXPECT_EQ(ToDegrees(HalfPi, mathError), 90);
  EXPECT_FALSE(mathError);
}

TEST(MathLibrary, HyperbolicFunctions) {
  ExpectCases({
      {"SENH", kRad, 0, 0},
      {"SENH", kDeg, 1, std::sinh(1.0)},
      {"SENH", kRad, 88, kFails},
      {"SENH", kRad, -88, kFails},
      {"SENH", kRad, 87.9, std::sinh(87.9)},
      {"COSH", kRad, 0, 1},
      {"COSH", kRad, 88, kFails},
      {"COSH", kRad, -2, std::cosh(2.0)},
      {"TANH", kRad, 0.5, std::tanh(0.5)},
      {"TANH", kRad, 100, kFails},
      {"SECH", kRad, 1, 1 / std::cosh(1.0)},
      {"SECH", kRad, 88, kFails},
      {"CSCH", kRad, 0, kFails},
      {"CSCH", kRad, 1, 1 / std::sinh(1.0)},
      {"CTNH", kRad, 0, kFails},
      {"CTNH", kRad, 2, 1 / std::tanh(2.0)},
      {"ASNH", kRad, 1, std::asinh(1.0)},
      {"ASNH", kRad, 1.3e19, std::log(2.6e19)},
      {"ASNH", kRad, 1.31e19, kFails},
      {"ASNH", kRad, -1.3e19, kFails},
      {"ACSH", kRad, 1, 0},
      {"ACSH", kRad, 0.99, kFails},
      {"ACSH", kRad, 2, std::acosh(2.0)},
      {"ATNH", kRad, 0.5, std::atanh(0.5)},
      {"ATNH", kRad, 1, kFails},
      {"ATNH", kRad, -1, kFails},
      {"ASECH", kRad, 0.5, std::acosh(2.0)},
      {"ASECH", kRad, 1, kFails},
      {"ASECH", kRad, 0, kFails},
      {"ASECH", kRad, -0.5, kFails},
      {"ACSCH", kRad, 2, std::asinh(0.5)},
      {"ACSCH", kRad, -2, std::asinh(-0.5)},
      {"ACSCH", kRad, 0, kFails},
      {"ACSCH", kRad, 1.3e19, kFails},
      {"ACTNH", kRad, 2, std::atanh(0.5)},
      {"ACTNH", kRad, 1, kFails},
      {"ACTNH", kRad, -1, kFails},
      {"ACTNH", kRad, -3, std::atanh(-1.0 / 3)},
  });
}

TEST(MathLibrary, OtherFunctions) {
  ExpectCases({
      {"ABS", kRad, -3, 3},
      {"ABS", kRad, 0, 0},
      {"SGN", kRad, -0.001, -1},
      {"SGN", kRad, 0, 0},
      {"SGN", kRad, 5, 1},
      {"EXP", kRad, 88, std::exp(88.0)},
      {"EXP", kRad, 88.01, kFails},
      {"EXP", kRad, -88, std::exp(-88.0)},
      {"EXP", kRad, -88.01, kFails},
      {"LN", kRad, 0, kFails},
      {"LN", kRad, -1, kFails},
      {"LN", kRad, std::exp(2.0), 2},
      {"RAIZ", kRad, -1, kFails},
      {"RAIZ", kRad, 0, 0},
      {"RAIZ", kRad, 2, std::sqrt(2.0)},
      {"CUA", kRad, 1.3e19, 1.69e38},
      {"CUA", kRad, -1.3e19, 1.69e38},
      {"CUA", kRad, 1.31e19, kFails},
      {"CUA", kRad, 1e-20, 0},
      {"ENT", kRad, 2, 2},
      {"ENT", kRad, 2.7, 2},
      {"ENT", kRad, -2.5, -3},
      {"ENT", kRad, -2, -3},
      {"ENT", kRad, -2.1, -3},
      {"ENT", kRad, 0, 0},
      {"ENT", kRad, -1e9, -1000000001},
      {"ENT", kRad, 1e9, 1e9},
      {"ENT", kRad, 1.5e9, kFails},
      {"ENT", kRad, -1.5e9, kFails},
  });
}

TEST(MathLibrary, EveryNameReachesItsFunction) {
  // Through the formula text, each name must compute its own function.
  DegreesGuard guard(false);
  const std::vector<std::pair<std::string, Real>> cases = {
      {"SENH(0.3)", std::sinh(0.3)},
      {"COSH(0.3)", std::cosh(0.3)},
      {"TANH(0.3)", std::tanh(0.3)},
      {"SECH(0.3)", 1 / std::cosh(0.3)},
      {"CSCH(0.3)", 1 / std::sinh(0.3)},
      {"CTNH(0.3)", 1 / std::tanh(0.3)},
      {"ASNH(0.3)", std::asinh(0.3)},
      {"ACSH(1.3)", std::acosh(1.3)},
      {"ATNH(0.3)", std::atanh(0.3)},
      {"ASECH(0.3)", std::acosh(1 / 0.3)},
      {"ACSCH(0.3)", std::asinh(1 / 0.3)},
      {"ACTNH(3)", std::atanh(1.0 / 3)},
      {"SEN(0.3)", std::sin(0.3)},
      {"COS(0.3)", std::cos(0.3)},
      {"TAN(0.3)", std::tan(0.3)},
      {"SEC(0.3)", 1 / std::cos(0.3)},
      {"CSC(0.3)", 1 / std::sin(0.3)},
      {"CTN(0.3)", 1 / std::tan(0.3)},
      {"ASEC(3)", std::acos(1.0 / 3)},
      {"ACSC(3)", std::asin(1.0 / 3)},
      {"ACTN(0.3)", std::atan(1 / 0.3)},
      {"ASN(0.3)", std::asin(0.3)},
      {"ACS(0.3)", std::acos(0.3)},
      {"ATN(0.3)", std::atan(0.3)},
      {"ABS(-0.3)", 0.3},
      {"SGN(-0.3)", -1},
      {"EXP(0.3)", std::exp(0.3)},
      {"LN(0.3)", std::log(0.3)},
      {"RAIZ(0.3)", std::sqrt(0.3)},
      {"CUA(0.3)", 0.09},
      {"ENT(-0.3)", -1},
  };
  for (const auto& [text, value] : cases) {
    TFormula f(text);
    f.Evaluate();
    ASSERT_EQ(f.ErrorCode, feNone) << text;
    ASSERT_FALSE(f.MathError) << text;
    EXPECT_NEAR(f.Result, value, 1e-12 * (1 + std::fabs(value))) << text;
  }
}

TEST(MathLibrary, Power) {
  struct PowerCase {
    Real a;
    Real b;
    Real value;  // Fails: a math error is expected
  };
  const std::vector<PowerCase> cases = {
      {2, 3, std::exp(3 * std::log(2.0))},
      {-2, 3, -8},
      {-2, 2, 4},
      {-8, 1.0 / 3, kFails},
      {0, 2, 0},
      {0, 0, kFails},
      {0, -1, kFails},
      {0.5, 200, kFails},
      {0.5, 127, kFails},  // t just below -88, although 2^-127 is within Real
      {0.5, 126, std::ldexp(1.0, -126)},
      {2, 127, kFails},
      {std::exp(1.0), 88, std::exp(88.0)},
      {-1, 1e30, 1},
      {-1, 3, -1},
      {-2, -3, -0.125},
      {-2, -2, 0.25},
      {10, -30, 1e-30},
      {-3, 0, 1},
  };
  for (const PowerCase& c : cases) {
    Real result = 12345;
    bool mathError = false;
    Power(c.a, c.b, result, mathError);
    if (std::isnan(c.value)) {
      EXPECT_TRUE(mathError) << c.a << "^" << c.b;
    } else {
      ASSERT_FALSE(mathError) << c.a << "^" << c.b;
      EXPECT_NEAR(result, c.value, 1e-12 * std::fabs(c.value)) << c.a << "^" << c.b;
    }
  }
}

}  // namespace
}  // namespace curvana
