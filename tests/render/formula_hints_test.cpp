// What the messages about a formula say to write instead of a name the
// language lacks, and how they show the formula as it was typed.
#include "render/formula_hints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/formula_check.h"
#include "base/cp437.h"
#include "render/render_options.h"

namespace curvana {
namespace {

TEST(FormulaHintsTest, TheHintForTheNameAtFault) {
  struct Case {
    std::string_view formula;  // UTF-8
    std::string hint;
  };
  const std::vector<Case> cases = {
      {"sin(x)", "¿Quería decir SEN?"},
      {"SEN(X)+SINH(X)", "¿Quería decir SENH?"},
      {"sqrt(x)", "¿Quería decir RAIZ?"},
      {"log(x)", "¿Quería decir LN?"},
      {"LOG10(X)", "¿Quería decir LN?"},
      {"asin(x)", "¿Quería decir ASN?"},
      {"arctan(x)", "¿Quería decir ATN?"},
      {"floor(x)", "¿Quería decir ENT?"},
      {"sqr(x)", "¿Quería decir CUA?"},
      {"X**2", "¿Quería decir ^?"},
      {"2*X**3", "¿Quería decir ^?"},
      {"pi*x", "PI no es parte del lenguaje: escriba 3.14159265359"},
      {"SEN(2*PI*X)", "PI no es parte del lenguaje: escriba 3.14159265359"},
      {"π*X", "π no es parte del lenguaje: escriba 3.14159265359"},
      {"e^x", "E no es parte del lenguaje: escriba EXP(1)"},
      {"√X", "¿Quería decir RAIZ?"},
      {"X²", "¿Quería decir ^2?"},
      // None of another language: the nearest of the language's own names.
      {"SNE(X)", "¿Quería decir SEN?"},
      {"TAAN(X)", "¿Quería decir TAN?"},
      {"ABSX", "¿Quería decir ABS?"},
      // Nothing near enough, or no name at fault.
      {"X*Y", ""},
      {"SEN(X)*ZZZ", ""},
      {"SEN X", ""},
      {"SEN(X", ""},
      {"2*(X", ""},
      {"X+*2", ""},
  };
  for (const Case& c : cases) {
    const std::string cp437 = Cp437(c.formula);
    const FormulaCheck check = CheckFormulaText(cp437);
    ASSERT_FALSE(check.ok) << c.formula;
    EXPECT_EQ(FormulaHint(cp437, check.position), c.hint) << c.formula;
  }
}

// The message shows the formula as typed (UTF-8 the program cannot hold
// kept), the caret under its character at fault, and the hint last.
TEST(FormulaHintsTest, TheMessageShowsTheFormulaAsTyped) {
  struct Case {
    std::string_view formula;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"2*π",
       "2*π: Se esperaba una expresión\n  2*π\n    ^\n"
       "π no es parte del lenguaje: escriba 3.14159265359"},
      {"∛X+1", "∛X+1: Se esperaba una expresión\n  ∛X+1\n  ^"},
      {"ñ+sin(x)", "ñ+sin(x): Se esperaba una expresión\n  ñ+sin(x)\n  ^"},
      {"X+sin(x)", "X+sin(x): Se esperaba una expresión\n  X+sin(x)\n    ^\n¿Quería decir SEN?"},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine p = ParseRenderCommandLine({c.formula});
    EXPECT_FALSE(p.ok) << c.formula;
    EXPECT_EQ(p.error, c.error) << c.formula;
  }
}

}  // namespace
}  // namespace curvana
