/*
 * Checks the numeric functions of the formula language against values from the standard library or
 * worked out by hand. The table tests go through ExpectCases, which looks a name up in
 * FunctionNames and calls the entry of kLibraryFunctions at the same index, so the two arrays must
 * keep the same order. An expected failure is written as NaN and matched against the math error
 * flag. One test reaches the functions through TFormula instead, and others call ReducedSin, the
 * angle conversions and Power directly.
 */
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

constexpr bool Rad = false;
constexpr bool Deg = true;
// NaN compares unequal even to itself, so code that meets this marker has to use std::isnan; a
// test with == would not match.
constexpr Real Fails = std::numeric_limits<Real>::quiet_NaN();

struct Case {
  std::string name;
  bool degrees;
  Real argument;
  Real value;  // Fails: a math error is expected
};

// The ASSERT macros return from this void function, so a failed one skips the remaining rows of
// its table while the calling test goes on.
void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // The angle mode has to be set before the function runs. One guard per row lets a table mix
    // modes, as the SENH rows do to show that degrees leave it unchanged.
    DegreesGuard guard(c.degrees);
    int index = 0;
    while (index < kFunctionCount && FunctionNames[index] != c.name) ++index;
    // A misspelled name leaves index at kFunctionCount, and the call below would then read past
    // the last function.
    ASSERT_LT(index, kFunctionCount) << c.name;
    // The function reads its argument from x and leaves its result there, so x is a copy and
    // c.argument stays intact for the label.
    Real x = c.argument;
    bool mathError = false;
    kLibraryFunctions[index](x, mathError);
    // std::to_string writes six decimals, so 1.0000001 appears as 1.000000 in a message.
    const std::string label =
        c.name + "(" + std::to_string(c.argument) + (c.degrees ? ") degrees" : ") radians");
    if (std::isnan(c.value)) {
      EXPECT_TRUE(mathError) << label << " gave " << x;
    } else {
      ASSERT_FALSE(mathError) << label;
      // The tolerance is absolute near zero and relative for large values: 1e-12 for an expected
      // 0, about 1.69e26 for 1.69e38.
      EXPECT_NEAR(x, c.value, 1e-12 * (1 + std::fabs(c.value))) << label;
      // -0.0 == 0 is true, so a negative zero passes the check above and needs the sign bit to be
      // seen.
      EXPECT_FALSE(x == 0 && std::signbit(x)) << label << " gave a negative zero";
    }
  }
}

// A pole must raise the error although the double nearest to pi/2 is not exactly on it: std::tan
// would return about 1.6e16 there. ACTN has the range 0 to pi, so ACTN(-1) is 3*pi/4 and not
// -pi/4.
TEST(MathLibrary, CircularFunctionsInRadians) {
  const Real pi = std::numbers::pi;
  ExpectCases({
      {"SEN", Rad, 0, 0},
      {"COS", Rad, 0, 1},
      {"TAN", Rad, 0, 0},
      {"CTN", Rad, 0, Fails},
      {"CSC", Rad, 0, Fails},
      {"SEC", Rad, 0, 1},
      {"SEN", Rad, 90, std::sin(90.0)},
      {"SEN", Rad, -1, std::sin(-1.0)},
      {"SEN", Rad, 100, std::sin(100.0)},
      {"COS", Rad, 2, std::cos(2.0)},
      {"COS", Rad, HalfPi, 0},
      {"TAN", Rad, HalfPi, Fails},
      {"SEC", Rad, HalfPi, Fails},
      {"CSC", Rad, 2 * HalfPi, Fails},
      {"CTN", Rad, 4 * HalfPi, Fails},
      {"TAN", Rad, 1, std::tan(1.0)},
      {"CTN", Rad, 1, 1 / std::tan(1.0)},
      {"ASN", Rad, 1, HalfPi},
      {"ASN", Rad, -1, -HalfPi},
      {"ASN", Rad, 0.5, pi / 6},
      {"ASN", Rad, 1.0000001, Fails},
      {"ACS", Rad, 1.0000001, Fails},
      {"ACS", Rad, 0, HalfPi},
      {"ACS", Rad, -1, pi},
      {"ATN", Rad, 1, pi / 4},
      {"ACTN", Rad, -1, 3 * pi / 4},
      {"ACTN", Rad, 0, HalfPi},
      {"ACSC", Rad, 0.5, Fails},
      {"ACSC", Rad, -2, -pi / 6},
      {"ACSC", Rad, 1, HalfPi},
      {"ACSC", Rad, 1.3e19, Fails},
      {"ASEC", Rad, 2, pi / 3},
      {"ASEC", Rad, 0.5, Fails},
  });
}

// Degrees apply to the argument of the direct functions and to the result of the inverse ones:
// SEN(30) is 0.5, and ACTN(-1) is 180 - 45 = 135.
TEST(MathLibrary, CircularFunctionsInDegrees) {
  ExpectCases({
      {"SEN", Deg, 30, 0.5},    {"SEN", Deg, 90, 1},      {"SEN", Deg, 180, 0},
      {"SEN", Deg, -90, -1},    {"SEN", Deg, 720, 0},     {"COS", Deg, 90, 0},
      {"COS", Deg, 180, -1},    {"TAN", Deg, 45, 1},      {"TAN", Deg, 90, Fails},
      {"SEC", Deg, 90, Fails},  {"CSC", Deg, 180, Fails}, {"CTN", Deg, 180, Fails},
      {"CSC", Deg, 360, Fails}, {"CTN", Deg, 360, Fails}, {"SEC", Deg, 60, 2},
      {"ASN", Deg, 1, 90},      {"ACS", Deg, -1, 180},    {"ATN", Deg, 1, 45},
      {"ACTN", Deg, 0, 90},     {"ACTN", Deg, -1, 135},   {"ACSC", Deg, 2, 30},
      {"ASEC", Deg, 2, 60},     {"ASN", Deg, 2, Fails},   {"SEN", Deg, 1.5e38, Fails},
  });
}

// These comparisons have no tolerance. std::sin of the double nearest to pi gives about 1.2e-16,
// so a plain sine would fail here; the multiples of HalfPi are powers of two, which scale without
// rounding.
TEST(MathLibrary, ExactZerosOfTheReducedSine) {
  for (Real v : {0.0, 2 * HalfPi, 4 * HalfPi, -2 * HalfPi, -4 * HalfPi, 8 * HalfPi}) {
    EXPECT_EQ(ReducedSin(v), 0) << v;
  }
  EXPECT_EQ(ReducedCos(HalfPi), 0);
  DegreesGuard guard(true);
  // One flag serves the four conversions and is checked once after the last of them.
  bool mathError = false;
  EXPECT_EQ(ToRadians(90, mathError), HalfPi);
  EXPECT_EQ(ToRadians(180, mathError), 2 * HalfPi);
  EXPECT_EQ(ToRadians(360, mathError), 4 * HalfPi);
  EXPECT_EQ(ToDegrees(HalfPi, mathError), 90);
  EXPECT_FALSE(mathError);
}

// The limits here lie on the argument and not on the result: sinh(88) is about 8.3e37 and would
// fit in Real, yet 88 is refused while 87.9 passes. TANH(100) is refused too, although its value
// is practically 1. For 1.3e19 the expected ASNH is ln(2x), since the 1 under the root no longer
// counts.
TEST(MathLibrary, HyperbolicFunctions) {
  ExpectCases({
      {"SENH", Rad, 0, 0},
      {"SENH", Deg, 1, std::sinh(1.0)},
      {"SENH", Rad, 88, Fails},
      {"SENH", Rad, -88, Fails},
      {"SENH", Rad, 87.9, std::sinh(87.9)},
      {"COSH", Rad, 0, 1},
      {"COSH", Rad, 88, Fails},
      {"COSH", Rad, -2, std::cosh(2.0)},
      {"TANH", Rad, 0.5, std::tanh(0.5)},
      {"TANH", Rad, 100, Fails},
      {"SECH", Rad, 1, 1 / std::cosh(1.0)},
      {"SECH", Rad, 88, Fails},
      {"CSCH", Rad, 0, Fails},
      {"CSCH", Rad, 1, 1 / std::sinh(1.0)},
      {"CTNH", Rad, 0, Fails},
      {"CTNH", Rad, 2, 1 / std::tanh(2.0)},
      {"ASNH", Rad, 1, std::asinh(1.0)},
      {"ASNH", Rad, 1.3e19, std::log(2.6e19)},
      {"ASNH", Rad, 1.31e19, Fails},
      {"ASNH", Rad, -1.3e19, Fails},
      {"ACSH", Rad, 1, 0},
      {"ACSH", Rad, 0.99, Fails},
      {"ACSH", Rad, 2, std::acosh(2.0)},
      {"ATNH", Rad, 0.5, std::atanh(0.5)},
      {"ATNH", Rad, 1, Fails},
      {"ATNH", Rad, -1, Fails},
      {"ASECH", Rad, 0.5, std::acosh(2.0)},
      {"ASECH", Rad, 1, Fails},
      {"ASECH", Rad, 0, Fails},
      {"ASECH", Rad, -0.5, Fails},
      {"ACSCH", Rad, 2, std::asinh(0.5)},
      {"ACSCH", Rad, -2, std::asinh(-0.5)},
      {"ACSCH", Rad, 0, Fails},
      {"ACSCH", Rad, 1.3e19, Fails},
      {"ACTNH", Rad, 2, std::atanh(0.5)},
      {"ACTNH", Rad, 1, Fails},
      {"ACTNH", Rad, -1, Fails},
      {"ACTNH", Rad, -3, std::atanh(-1.0 / 3)},
  });
}

// ENT cuts a positive number to its integer part and gives one less than that for a negative one,
// whole numbers included: 2.7 becomes 2, -2.1 becomes -3 and -2 becomes -3 as well. CUA squares,
// so 1.31e19 would give 1.716e38, beyond Real, while 1.3e19 still fits.
TEST(MathLibrary, OtherFunctions) {
  ExpectCases({
      {"ABS", Rad, -3, 3},
      {"ABS", Rad, 0, 0},
      {"SGN", Rad, -0.001, -1},
      {"SGN", Rad, 0, 0},
      {"SGN", Rad, 5, 1},
      {"EXP", Rad, 88, std::exp(88.0)},
      {"EXP", Rad, 88.01, Fails},
      {"EXP", Rad, -88, std::exp(-88.0)},
      {"EXP", Rad, -88.01, Fails},
      {"LN", Rad, 0, Fails},
      {"LN", Rad, -1, Fails},
      {"LN", Rad, std::exp(2.0), 2},
      {"RAIZ", Rad, -1, Fails},
      {"RAIZ", Rad, 0, 0},
      {"RAIZ", Rad, 2, std::sqrt(2.0)},
      {"CUA", Rad, 1.3e19, 1.69e38},
      {"CUA", Rad, -1.3e19, 1.69e38},
      {"CUA", Rad, 1.31e19, Fails},
      {"CUA", Rad, 1e-20, 0},
      {"ENT", Rad, 2, 2},
      {"ENT", Rad, 2.7, 2},
      {"ENT", Rad, -2.5, -3},
      {"ENT", Rad, -2, -3},
      {"ENT", Rad, -2.1, -3},
      {"ENT", Rad, 0, 0},
      {"ENT", Rad, -1e9, -1000000001},
      {"ENT", Rad, 1e9, 1e9},
      {"ENT", Rad, 1.5e9, Fails},
      {"ENT", Rad, -1.5e9, Fails},
  });
}

TEST(MathLibrary, EveryNameReachesItsFunction) {
  // Through the formula text, each name must compute its own function.
  DegreesGuard guard(false);
  // The arguments stay inside each function's domain: 0.3 where that is allowed, 1.3 for ACSH, and
  // 3 for ASEC, ACSC and ACTNH.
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
    // ErrorCode tells of the syntax and MathError of the calculation; Result is compared once both
    // are clear.
    ASSERT_EQ(f.ErrorCode, feNone) << text;
    ASSERT_FALSE(f.MathError) << text;
    EXPECT_NEAR(f.Result, value, 1e-12 * (1 + std::fabs(value))) << text;
  }
}

// A negative base needs a whole exponent, whose parity gives the sign: (-2)^3 is -8 and (-2)^2 is
// 4, while (-8)^(1/3) fails. The size is limited through b*ln|a|, which must stay within -88 to
// 88: for base 2 the exponent 126 gives 87.34, but 127 gives 88.03 and is refused.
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
      {-8, 1.0 / 3, Fails},
      {0, 2, 0},
      {0, 0, Fails},
      {0, -1, Fails},
      {0.5, 200, Fails},
      {0.5, 127, Fails},  // t just below -88, although 2^-127 is within Real
      {0.5, 126, std::ldexp(1.0, -126)},
      {2, 127, Fails},
      {std::exp(1.0), 88, std::exp(88.0)},
      {-1, 1e30, 1},
      {-1, 3, -1},
      {-2, -3, -0.125},
      {-2, -2, 0.25},
      {10, -30, 1e-30},
      {-3, 0, 1},
  };
  for (const PowerCase& c : cases) {
    // No row expects 12345, so a call that reports success without writing the result is noticed.
    Real result = 12345;
    bool mathError = false;
    Power(c.a, c.b, result, mathError);
    if (std::isnan(c.value)) {
      EXPECT_TRUE(mathError) << c.a << "^" << c.b;
    } else {
      ASSERT_FALSE(mathError) << c.a << "^" << c.b;
      // This tolerance is purely relative. An added 1 would let 0 pass for 1e-30, and for an
      // expected 0 the match has to be exact.
      EXPECT_NEAR(result, c.value, 1e-12 * std::fabs(c.value)) << c.a << "^" << c.b;
    }
  }
}

}  // namespace
}  // namespace curvana
