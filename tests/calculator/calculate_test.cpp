// Calcular: values, assignments to X, the degrees box, and the two kinds of
// error with the offending character selected in the whole operation line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_fixture.h"

namespace curvana {
namespace {

class CalculateTest : public CalculatorFixture {};

TEST_F(CalculateTest, OperationsSeeAndAssignX) {
  struct Case {
    const char* operation;
    const char* shown;
    Real x;  // X afterwards
  };
  const std::vector<Case> cases = {
      {"X=5", "5", 5},
      {"X*2", "10", 5},
      {"X=X+1", "6", 6},
      {"x = x^2", "36", 36},
      {"  X=  1/4", "0.25", 0.25},
      {"X-1", "-0.75", 0.25},
      {"(X^2+5*X+6)/EXP(X)", "5.694981", 0.25},
  };
  for (const Case& c : cases) {
    Calculate(c.operation);
    Then([&, c](TCalculatorDialog& dialog) {
      EXPECT_EQ(Shown(dialog), c.shown) << c.operation;
      EXPECT_EQ(dialog.X, c.x) << c.operation;
    });
  }
  Run();
}

TEST_F(CalculateTest, ResultStandsRightAlignedWithOneBlankAfterIt) {
  Calculate("2*3");
  Then([&](TCalculatorDialog& dialog) {
    const std::string expected = std::string(33, ' ') + "6 ";
    EXPECT_EQ(dialog.ResultView->Text(), expected);
    EXPECT_EQ(dialog.Previous, expected);
    EXPECT_EQ(ShownResult(), expected);
    // The operation stays in the line.
    EXPECT_EQ(dialog.Input->Text(), "2*3");
  });
  Run();
}

TEST_F(CalculateTest, ErrorsKeepXAndThePreviousResult) {
  struct Case {
    const char* operation;
    const char* shown;     // the result line, UTF-8
    int selStart, selEnd;  // -1: the selection is not touched
  };
  const std::vector<Case> cases = {
      {"1/0", " Error matemático", -1, -1},
      {"X=LN(0)", " Error matemático", -1, -1},
      {"1E39", " Error matemático", -1, -1},
      {"2*(3", " Se esperaba un operador o un \")\"", 4, 5},
      {"X=2+", " Se esperaba una expresión", 4, 5},
      {"x =  2 3", " Se esperaba un operador", 7, 8},
      {"X=SEN 2", " Se esperaba un \"(\"", 6, 7},
      {"", " Se esperaba una expresión", 0, 1},
      {"X=", " Se esperaba una expresión", 2, 3},
      {"2#", " Se esperaba un operador", 1, 2},
  };
  Calculate("X=7");
  for (const Case& c : cases) {
    Calculate(c.operation);
    Then([&, c](TCalculatorDialog& dialog) {
      EXPECT_EQ(Cp437ToUtf8(dialog.ResultView->Text()), c.shown) << c.operation;
      EXPECT_EQ(ShownResult().substr(0, std::string(c.shown).size()), c.shown) << c.operation;
      EXPECT_EQ(dialog.X, 7) << c.operation;
      EXPECT_EQ(dialog.Previous, std::string(33, ' ') + "7 ") << c.operation;
      const int length = static_cast<int>(dialog.Input->Text().size());
      EXPECT_EQ(dialog.Input->curPos, length) << c.operation;  // the cursor stays
      if (c.selStart >= 0) {
        EXPECT_EQ(dialog.Input->selStart, c.selStart) << c.operation;
        EXPECT_EQ(dialog.Input->selEnd, c.selEnd) << c.operation;
      } else {
        EXPECT_EQ(dialog.Input->selStart, dialog.Input->selEnd) << c.operation;
      }
    });
  }
  Run();
}

TEST_F(CalculateTest, SelectedCharacterShowsInTheSelectionColor) {
  // In "x =  2 3" the 3 is wrong; at the end of "2*(3" the cell after it.
  struct Case {
    const char* operation;
    int column;  // of the line's text
  };
  for (const Case& c : {Case{"x =  2 3", 7}, Case{"2*(3", 4}}) {
    Calculate(c.operation);
    Then([&, c](TCalculatorDialog& dialog) {
      const std::uint8_t selected = dialog.Input->MapColor(3);
      const std::uint8_t normal = dialog.Input->MapColor(2);
      ASSERT_NE(selected, normal);
      for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(driver.Attr(kInputX + 1 + i, kInputY), i == c.column ? selected : normal)
            << c.operation << " column " << i;
      }
    });
  }
  Run();
}

TEST_F(CalculateTest, TypingAfterAnErrorAtTheEndCompletesTheOperation) {
  // The selection just past the text replaces nothing: the ")" goes after the 3.
  Calculate("2*(3");
  Type(")");
  Key(kbEnter);
  Then([&](TCalculatorDialog& dialog) {
    EXPECT_EQ(dialog.Input->Text(), "2*(3)");
    EXPECT_EQ(Shown(dialog), "6");
  });
  // Backspace there takes the empty selection away and leaves the text.
  Calculate("X=(1");
  Keys({kbBack, kbBack});
  Then([&](TCalculatorDialog& dialog) { EXPECT_EQ(dialog.Input->Text(), "X=("); });
  Run();
}

TEST_F(CalculateTest, DegreesBoxDecidesTheAngleUnitAtEveryCalculation) {
  struct Case {
    bool tick;  // toggle the box with Alt-D first (Alt-O then goes back to the line)
    const char* operation;
    const char* shown;
    bool degrees;
  };
  const std::vector<Case> cases = {
      {false, "SEN(30)", "-0.988032", false},
      {true, "SEN(30)", "0.5", true},
      {false, "ATN(1)", "45", true},
      {true, "ATN(1)", "0.785398", false},
  };
  for (const Case& c : cases) {
    if (c.tick) Keys({GetAltCode('D'), GetAltCode('O')});
    Calculate(c.operation);
    Then([&, c](TCalculatorDialog& dialog) {
      EXPECT_EQ(Shown(dialog), c.shown) << c.operation;
      EXPECT_EQ((dialog.Degrees->value & 1) != 0, c.degrees) << c.operation;
      EXPECT_EQ(DegreesMode, c.degrees) << c.operation;
    });
  }
  Run();
}

TEST_F(CalculateTest, BigResultsShowInExponentFormAndReadBackTheSame) {
  struct Case {
    const char* operation;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"1E38", "1E+38"},
      {"-1.5E37", "-1.5E+37"},
      {"2^120", "1.3292279958E+36"},
      {"1E33", "1000000000000000000000000000000000"},
  };
  for (const Case& c : cases) {
    Calculate(c.operation);
    Then([&, c](TCalculatorDialog& dialog) {
      EXPECT_EQ(Shown(dialog), c.shown) << c.operation;
      EXPECT_EQ(dialog.ResultView->Text().size(), 35u);
      EXPECT_EQ(dialog.ResultView->Text().back(), ' ');
    });
    // Anterior in an empty line, then Calcular on what it inserted.
    Key(GetCtrlCode('Y'));
    Key(GetAltCode('A'));
    Then([&, c](TCalculatorDialog& dialog) {
      EXPECT_EQ(dialog.Input->Text(), c.shown) << c.operation;
      driver.PushKey(kbEnter);
    });
    Then([&, c](TCalculatorDialog& dialog) { EXPECT_EQ(Shown(dialog), c.shown) << c.operation; });
  }
  Run();
}

}  // namespace
}  // namespace curvana
