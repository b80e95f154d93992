/*
 * Checks the validation of a typed formula, which is either a vertical line such as X = 1.5 or an
 * expression in X. Accepted texts give an empty message; refused ones give a message and the
 * 1-based position of the fault.
 */
#include "app/formula_check.h"

#include <gtest/gtest.h>

#include "base/cp437.h"
#include "formula/formula.h"

namespace curvana {
namespace {

TEST(CheckFormulaText, AcceptsVerticalLinesAndExpressions) {
  // Only the form of the text counts: 1/X and LN(X) pass although they have no value at X = 0.
  for (const char* text : {"X = 1.5", "x=-2", "  X  =  3", "X^2", "SEN(X)", "1/X", "LN(X)"}) {
    const FormulaCheck check = CheckFormulaText(text);
    EXPECT_TRUE(check.ok) << text;
    EXPECT_TRUE(check.message.empty()) << text;
  }
}

struct Refused {
  const char* text;
  const char* message;  // UTF-8
  int position;         // 1-based
};

TEST(CheckFormulaText, RefusesWithMessageAndPosition) {
  // A fault at the end of the text is placed one past it: "X =" has 3 characters and gives 4, the
  // empty text gives 1. Blanks are accepted around the equals sign, but the one after 1.5 is
  // refused at 8. A null message leaves the wording to the next test.
  const Refused cases[] = {
      {"X = 1.5 ", "Error de sintaxis en la recta vertical", 8},
      {"X =", "Error de sintaxis en la recta vertical", 4},
      {"X = X+1", "Error de sintaxis en la recta vertical", 5},
      {"x=1a", "Error de sintaxis en la recta vertical", 4},
      {"2**X", nullptr, 3},
      {"", nullptr, 1},
      {"SEN(X", nullptr, 6},
  };
  for (const Refused& c : cases) {
    const FormulaCheck check = CheckFormulaText(c.text);
    EXPECT_FALSE(check.ok) << c.text;
    if (c.message) {
      EXPECT_EQ(check.message, Cp437(c.message)) << c.text;
    }
    EXPECT_EQ(check.position, c.position) << c.text;
  }
}

TEST(CheckFormulaText, ExpressionErrorsUseTheParserMessages) {
  EXPECT_EQ(CheckFormulaText("").message, FormulaErrorText(feExpressionExpected));
  EXPECT_EQ(CheckFormulaText("2**X").message, FormulaErrorText(feExpressionExpected));
  EXPECT_EQ(CheckFormulaText("SEN(X").message, FormulaErrorText(feOperatorOrRightParenExpected));
  EXPECT_EQ(CheckFormulaText("SEN X").message, FormulaErrorText(feLeftParenExpected));
}

}  // namespace
}  // namespace curvana
