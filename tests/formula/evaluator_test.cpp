/*
 * Checks what TFormula reports for a text and an X: the tests set X, call Evaluate, then read
 * ErrorCode, MathError and Result. Syntax errors, which carry a position, are kept apart from math
 * errors, which leave a Result of 0. EvaluateAt wraps these steps for a fresh formula; tests that
 * need Pos or repeated evaluation use the object directly. DegreesMode is shared state, so the
 * test that changes it does so through DegreesGuard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "degrees_guard.h"
#include "formula/formula.h"

namespace curvana {
namespace {

struct Outcome {
  bool mathError;
  Real value;  // when there is no math error
};

Outcome EvaluateAt(const std::string& text, Real x) {
  TFormula f(text);
  f.X = x;
  f.Evaluate();
  // Does not stop the caller: after a syntax error the test is marked failed but the outcome is
  // still returned.
  EXPECT_EQ(f.ErrorCode, feNone) << "text: " << text;
  return {f.MathError, f.Result};
}

TEST(Evaluator, MathErrors) {
  // "1E39" and "2E+" count as math errors, not syntax errors, and "RAIZ(-1)*0" shows that a later
  // factor of 0 does not clear an error.
  const std::vector<std::string> failing = {
      "1/0", "0/0",       "1/(X-X)",    "1E38*10", "-1E38*10", "1E38+1E38",  "LN(0)+1", "1E39",
      "2E+", "2^X*0+1/0", "RAIZ(-1)*0", "0^0",     "0^-1",     "(-8)^(1/3)", "0.5^200",
  };
  for (const std::string& text : failing) {
    for (Real x : {0.0, 1.0, 2.0}) {
      TFormula f(text);
      f.X = x;
      f.Evaluate();
      EXPECT_EQ(f.ErrorCode, feNone) << text;
      EXPECT_TRUE(f.MathError) << text << " X=" << x;
      EXPECT_EQ(f.Result, 0) << text;
    }
  }
}

TEST(Evaluator, ValuesAtTheEdgesOfRealsRange) {
  struct Case {
    std::string text;
    Real value;
  };
  // Too small is not an error: 1E-30*1E-30 becomes 0. A negative base is fine with a whole
  // exponent, unlike (-8)^(1/3) above.
  const std::vector<Case> cases = {
      {"0/5", 0},     {"1E-30*1E-30", 0}, {"1E38*1.5", 1.5e38}, {"1E-38/1E3", 0},
      {"(-2)^3", -8}, {"(-2)^2", 4},      {"0^2", 0},
  };
  for (const Case& c : cases) {
    const Outcome o = EvaluateAt(c.text, 0);
    EXPECT_FALSE(o.mathError) << c.text;
    // The tolerance is relative, so an expected 0 must be met exactly.
    EXPECT_NEAR(o.value, c.value, 1e-9 * std::fabs(c.value)) << c.text;
  }
}

TEST(Evaluator, NoNegativeZero) {
  for (const std::string text : {"-(0)", "0*-1", "-X", "-1E-30*1E-30", "X*-1", "-(X-X)"}) {
    const Outcome o = EvaluateAt(text, 0);
    ASSERT_FALSE(o.mathError) << text;
    EXPECT_EQ(o.value, 0) << text;
    // Needed besides the comparison above, because -0.0 == 0 is true.
    EXPECT_FALSE(std::signbit(o.value)) << text;
  }
}

TEST(Evaluator, EachEvaluationStandsAlone) {
  TFormula f("1/X");
  // Alternates failing and valid X on one object, so a MathError or Result left from the previous
  // step would show.
  const std::vector<std::pair<Real, Outcome>> steps = {
      {0, {true, 0}}, {2, {false, 0.5}}, {0, {true, 0}}, {-4, {false, -0.25}}};
  for (const auto& [x, expected] : steps) {
    f.X = x;
    f.Evaluate();
    EXPECT_EQ(f.ErrorCode, feNone);
    EXPECT_EQ(f.MathError, expected.mathError) << "X=" << x;
    EXPECT_EQ(f.Result, expected.value) << "X=" << x;
  }
}

TEST(Evaluator, XIsHeldToRealsRange) {
  struct Case {
    Real x;
    bool mathError;
    Real value;
  };
  const std::vector<Case> cases = {
      {1e-300, false, 0}, {-1e-300, false, 0}, {3e38, true, 0}, {1e38, false, 1e38}};
  for (const Case& c : cases) {
    const Outcome o = EvaluateAt("X", c.x);
    EXPECT_EQ(o.mathError, c.mathError) << c.x;
    EXPECT_EQ(o.value, c.value) << c.x;
    EXPECT_FALSE(std::signbit(o.value)) << c.x;
  }
}

// A derived scanner that also knows the name DOBLE, outside the library.
class ExtendedFormula : public TFormula {
 public:
  using TFormula::TFormula;
  int NextToken() override {
    // Kept before MatchName moves Pos; the difference is the token's length.
    const int start = Pos;
    if (MatchName("DOBLE")) {
      TokenLength = static_cast<std::uint16_t>(Pos - start);
      return tkFunction;
    }
    return TFormula::NextToken();
  }
};

TEST(Evaluator, ANameOutsideTheLibraryHasNoValue) {
  ExtendedFormula f("1+doble(X)");
  f.X = 2;
  f.Evaluate();
  EXPECT_EQ(f.ErrorCode, feNone);
  // The scanner accepts the name, so the syntax is valid, but no value exists for it.
  EXPECT_TRUE(f.MathError);
  ExtendedFormula g("DOBLE X");
  g.Evaluate();
  EXPECT_EQ(g.ErrorCode, feLeftParenExpected);
  // Positions count from 1: DOBLE takes 1 to 5, the space 6, and X stands at 7 where "(" was due.
  EXPECT_EQ(g.Pos, 7);
}

TEST(Evaluator, SyntaxErrorOutranksAMathError) {
  TFormula f("1/0+)");
  f.Evaluate();
  EXPECT_EQ(f.ErrorCode, feExpressionExpected);
  // Points at the ")", although 1/0 comes earlier in the text.
  EXPECT_EQ(f.Pos, 5);
}

TEST(Evaluator, DegreesModeSwitchesTheCircularFunctions) {
  struct Case {
    bool degrees;
    std::string text;
    Real value;
  };
  const std::vector<Case> cases = {
      {true, "SEN(90)", 1},
      {true, "ATN(1)", 45},
      {false, "SEN(90)", std::sin(90.0)},
      {false, "ATN(1)", std::atan(1.0)},
      {true, "SENH(1)", std::sinh(1.0)},  // hyperbolic ones ignore the switch
  };
  for (const Case& c : cases) {
    // Lives for one pass of the loop, so the mode is set before EvaluateAt and restored before the
    // next case.
    DegreesGuard guard(c.degrees);
    const Outcome o = EvaluateAt(c.text, 0);
    ASSERT_FALSE(o.mathError) << c.text;
    EXPECT_NEAR(o.value, c.value, 1e-12) << c.text << " degrees=" << c.degrees;
  }
}

}  // namespace
}  // namespace curvana
