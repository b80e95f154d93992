/*
 * Runs whole formulas through TFormula::Evaluate and checks the error code and position of refused
 * texts and the results of accepted ones. Further tests find the depth at which the parser's stack
 * is full, the length at which a text is cut, and the message for each code. Syntax errors and
 * math errors are separate outcomes: a formula may be valid and still have no value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp437.h"
#include "formula/formula.h"

namespace curvana {
namespace {

struct SyntaxCase {
  std::string text;
  int code;
  int pos;
};

// The position is the 1-based start of the token that could not be used, or one past the text at
// its end. A math error does not stop the parsing, so "1/0+)" still reports the ")" at 5. In
// "2EXP(1)" the scanner takes "2E" as a number, which leaves X at 3 where an operator should
// stand.
TEST(Parser, SyntaxErrorsCarryTheirCodeAndPosition) {
  const std::vector<SyntaxCase> cases = {
      {"", feExpressionExpected, 1},
      {"   ", feExpressionExpected, 4},
      {"2*(3", feOperatorOrRightParenExpected, 5},
      {"()", feExpressionExpected, 2},
      {"2^", feExpressionExpected, 3},
      {"2 3", feOperatorExpected, 3},
      {"2)", feOperatorExpected, 2},
      {"X(2)", feOperatorExpected, 2},
      {"2X", feOperatorExpected, 2},
      {"SEN X", feLeftParenExpected, 5},
      {"SEN", feLeftParenExpected, 4},
      {"SENX", feLeftParenExpected, 4},
      {"SEN(X", feOperatorOrRightParenExpected, 6},
      {"SEN(X*2 3)", feOperatorOrRightParenExpected, 9},
      {"--2", feExpressionExpected, 2},
      {"2*--2", feExpressionExpected, 4},
      {"+2", feExpressionExpected, 1},
      {"(+1)", feExpressionExpected, 2},
      {"1/0+)", feExpressionExpected, 5},
      {"LN(0)+)", feExpressionExpected, 7},
      {"3#", feOperatorExpected, 2},
      {"2+#", feExpressionExpected, 3},
      {"\t1", feExpressionExpected, 1},
      {"1+ \x82", feExpressionExpected, 4},
      {"PI", feExpressionExpected, 1},
      {"2+.", feExpressionExpected, 3},
      {"1.2.3", feOperatorExpected, 4},
      {"1E100", feOperatorExpected, 5},
      {"2EXP(1)", feOperatorExpected, 3},
      // 300 digits are cut to 255, which scan as numbers of 80, 80, 80, 15.
      {std::string(300, '9'), feOperatorExpected, 81},
      {std::string(255, '('), feTooComplex, 21},
      {std::string(254, ' ') + "-", feExpressionExpected, 256},
  };
  for (const SyntaxCase& c : cases) {
    // Different X values show that the syntax verdict does not depend on the calculation.
    for (Real x : {0.0, 1.0, -3.5}) {
      TFormula f(c.text);
      f.X = x;
      f.Evaluate();
      EXPECT_EQ(f.ErrorCode, c.code) << "text: " << c.text << " X=" << x;
      EXPECT_EQ(f.Pos, c.pos) << "text: " << c.text << " X=" << x;
    }
  }
}

struct ValueCase {
  std::string text;
  Real x;
  Real value;
};

// A leading minus takes the whole product after it, even inside an exponent: "2^-2*3" is 2^-6 =
// 0.015625, and "2/-3*4" is 2/-12. It does not take a sum, so "-X+1" is -2 for X = 3. Powers group
// from the right, so "2^3^2" is 2^9 = 512.
TEST(Parser, PrecedenceAndAssociativity) {
  const std::vector<ValueCase> cases = {
      {"1-2-3", 0, -4},        {"8/2/2", 0, 2},
      {"2+3*4", 0, 14},        {"(2+3)*4", 0, 20},
      {"-2*3", 0, -6},         {"2/-3*4", 0, -1.0 / 6},
      {"2^-2*3", 0, 0.015625}, {"-2^2", 0, -4},
      {"2^3^2", 0, 512},       {"2--2", 0, 4},
      {"2-(-2)", 0, 4},        {"-X+1", 3, -2},
      {"X*X-X", 4, 12},        {"  sen ( x ) * 0 + abs(-x)", 2, 2},
      {"CUA(X)/10", 5, 2.5},   {"1.5E1+.5", 0, 15.5},
  };
  for (const ValueCase& c : cases) {
    TFormula f(c.text);
    f.X = c.x;
    f.Evaluate();
    ASSERT_EQ(f.ErrorCode, feNone) << "text: " << c.text;
    ASSERT_FALSE(f.MathError) << "text: " << c.text;
    EXPECT_NEAR(f.Result, c.value, 1e-12 * (1 + std::fabs(c.value))) << "text: " << c.text;
  }
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string NestedParens(int n) {
  return Repeat("(", n) + "X" + Repeat(")", n);
}
// Each level costs two tokens, the name and its "(", so calls reach the limit at about half the
// depth of plain parentheses.
std::string NestedCalls(int n) {
  return Repeat("SEN(", n) + "X" + Repeat(")", n);
}
// 1+(1+(...(1)...)): levels of "1+(" around the innermost 1.
std::string NestedSums(int n) {
  return Repeat("1+(", n) + "1" + Repeat(")", n);
}
// The first 2 has no "^" before it, hence twos - 1 repeats: PowerChain(3) is "2^2^2".
std::string PowerChain(int twos) {
  return "2" + Repeat("^2", twos - 1);
}

struct LimitCase {
  std::string name;
  std::string text;
  int code;
  int pos;  // 0 when accepted
};

// A refused push still reads the next token, so the error stands on the
// token after the one that did not fit.
TEST(Parser, StackLimitAtItsEdges) {
  // The rows agree with room for 19 pending tokens. 17 "(", X and the first ")" make 19 and pass;
  // with 18 "(" that ")" is the 20th, at position 20, and the error stands at 21. In the power
  // chain the tenth "^" is the 20th token.
  const std::vector<LimitCase> cases = {
      {"17 parentheses", NestedParens(17), feNone, 0},
      {"18 parentheses", NestedParens(18), feTooComplex, 21},
      {"8 calls", NestedCalls(8), feNone, 0},
      {"9 calls: the first ')' does not fit", NestedCalls(9), feTooComplex, 39},
      {"5 sums", NestedSums(5), feNone, 0},
      {"6 sums: the first ')' does not fit", NestedSums(6), feTooComplex, 21},
      {"10 powers", PowerChain(10), feNone, 0},
      {"11 powers: the tenth '^' does not fit", PowerChain(11), feTooComplex, 21},
      {"X+20 parentheses: the 18th '(' does not fit", "X+" + NestedParens(20), feTooComplex, 21},
  };
  for (const LimitCase& c : cases) {
    TFormula f(c.text);
    f.X = 0.5;
    f.Evaluate();
    EXPECT_EQ(f.ErrorCode, c.code) << c.name << ": " << c.text;
    if (c.code != feNone) {
      EXPECT_EQ(f.Pos, c.pos) << c.name;
    }
  }
}

TEST(Parser, AcceptedDepthsEvaluate) {
  TFormula parens(NestedParens(17));
  parens.X = 0.25;
  parens.Evaluate();
  EXPECT_EQ(parens.Result, 0.25);

  TFormula sums(NestedSums(5));
  sums.Evaluate();
  // Five levels of "1+" and the innermost 1 add up to 6.
  EXPECT_EQ(sums.Result, 6);

  // Ten 2s joined by "^" are far beyond Real: valid, but a math error.
  TFormula powers(PowerChain(10));
  powers.Evaluate();
  EXPECT_EQ(powers.ErrorCode, feNone);
  EXPECT_TRUE(powers.MathError);
  EXPECT_EQ(powers.Result, 0);
}

TEST(Parser, TextIsCutTo255Characters) {
  // This text has 301 characters. Because 255 is odd, the cut falls just after a "1"; an even
  // limit would leave a "+" at the end and a syntax error.
  const std::string text = Repeat("1+", 150) + "1";
  TFormula f(text);
  EXPECT_EQ(f.Length(), 255);
  f.Evaluate();
  // The first 255 characters hold 128 ones joined by "+".
  EXPECT_EQ(f.ErrorCode, feNone);
  EXPECT_EQ(f.Result, 128);
}

TEST(Parser, EmptyFormulaExpectsAnExpressionAtItsEnd) {
  TFormula fresh;  // made without a text
  fresh.Evaluate();
  EXPECT_EQ(fresh.ErrorCode, feExpressionExpected);
  EXPECT_EQ(fresh.Pos, 1);
  TFormula f("x");
  // Init replaces the text of an existing object, so the "x" must be gone and the position back at
  // 1.
  f.Init(std::string_view());
  f.Evaluate();
  EXPECT_EQ(f.ErrorCode, feExpressionExpected);
  EXPECT_EQ(f.Pos, 1);
}

// The messages are stored in code page 437, so the UTF-8 literals are converted before comparing.
// Codes outside the known range give an empty text.
TEST(Parser, ErrorTextsByCode) {
  const std::vector<std::pair<int, std::string>> texts = {
      {feNone, ""},
      {feTooComplex, "Fórmula muy complicada"},
      {feExpressionExpected, "Se esperaba una expresión"},
      {feOperatorExpected, "Se esperaba un operador"},
      {feLeftParenExpected, "Se esperaba un \"(\""},
      {feOperatorOrRightParenExpected, "Se esperaba un operador o un \")\""},
      {6, ""},
      {-1, ""},
  };
  for (const auto& [code, utf8] : texts) {
    EXPECT_EQ(FormulaErrorText(code), Cp437(utf8)) << "code " << code;
    // The longest message, the one for code feOperatorOrRightParenExpected, has exactly 32
    // characters, so it leaves no room to grow.
    EXPECT_LE(FormulaErrorText(code).size(), 32u);
  }
}

}  // namespace
}  // namespace curvana
