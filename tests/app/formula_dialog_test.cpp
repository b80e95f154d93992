#include "app/formula_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_commands.h"
#include "screens_fixture.h"
#include "ui/desktop.h"

namespace curvana {
namespace {

// The dialog is 50 x 9, centred on the desktop: its top-left corner is at
// screen cell (15, 8).
constexpr int kLeft = 15;
constexpr int kTop = 8;

class FormulaDialogTest : public ScreensFixture {
 protected:
  TFormulaDialog* Open() { return dynamic_cast<TFormulaDialog*>(app.deskTop->current); }

  // While the dialog waits after a refusal: where its cursor and selection
  // stand, and whether the line still has the focus.
  struct Caret {
    std::string text;
    int cursor = -1, selStart = -1, selEnd = -1;
    bool lineFocused = false;
  };
  // After the message box, look at the dialog, then cancel it.
  void InspectThenCancel(Caret& caret) {
    driver.WhenIdle([this, &caret] {
      TFormulaDialog* dialog = Open();
      ASSERT_NE(dialog, nullptr);
      caret = {dialog->FormulaLine->Text(), dialog->FormulaLine->curPos,
               dialog->FormulaLine->selStart, dialog->FormulaLine->selEnd,
               dialog->FormulaLine->GetState(sfFocused)};
      driver.PushKey(kbEsc);
    });
  }
};

TEST_F(FormulaDialogTest, LayoutTitleAndHelpContext) {
  std::string screen;
  std::uint16_t context = 0;
  driver.WhenIdle([&] {
    screen = driver.Screen();
    context = app.GetHelpCtx();
    driver.PushKey(kbEsc);
  });
  std::string formula;
  EXPECT_EQ(RunFormulaDialog(Cp437("Función nueva"), formula), cmCancel);
  EXPECT_NE(screen.find("Función nueva"), std::string::npos) << screen;
  EXPECT_EQ(context, hcFormulaEntry);
  // Rebuild the dialog to read its cells row by row.
  driver.WhenIdle([&] {
    EXPECT_EQ(driver.Text(kLeft + 3, kTop + 2, 8), " Fórmula");
    EXPECT_NE(driver.Text(kLeft + 19, kTop + 6, 13).find("Aceptar"), std::string::npos);
    EXPECT_NE(driver.Text(kLeft + 33, kTop + 6, 13).find("Cancelar"), std::string::npos);
    // The line's text starts one cell in; the cursor stands after "X^2".
    EXPECT_EQ(driver.CaretPos(), (TPoint{kLeft + 3 + 1 + 3, kTop + 3}));
    TFormulaDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->FormulaLine->GetBounds(), TRect(3, 3, 47, 4));
    EXPECT_EQ(dialog->FormulaLine->maxLen, 100);
    driver.PushKey(kbEsc);
  });
  formula = "X^2";
  RunFormulaDialog(Cp437("Editar función"), formula);
}

struct Accepted {
  const char* typed;
};

TEST_F(FormulaDialogTest, AcceptsAndStoresTheTextUnchanged) {
  for (const char* typed : {"X = 1.5", "x=-2", "  X  =  3", "X^2", "sen(x)", "1/X", "LN(X)"}) {
    messages.clear();
    std::string formula;
    driver.PushText(typed);
    driver.PushKey(kbEnter);
    EXPECT_EQ(RunFormulaDialog(Cp437("Función nueva"), formula), cmOK) << typed;
    EXPECT_EQ(formula, typed);
    EXPECT_TRUE(messages.empty()) << typed;
  }
}

struct Refused {
  const char* typed;
  const char* message;
  int cursor, selStart, selEnd;
};

// A refused text keeps the dialog open with the text as typed; the cursor
// and a one-character selection stand on the character at fault (at the end
// and nothing selected when the fault is past the end).
TEST_F(FormulaDialogTest, RefusesWithTheMessageAndTheCursorOnTheFault) {
  const Refused cases[] = {
      {"2**X", "Se esperaba una expresión", 2, 2, 3},
      {"X = 1.5 ", "Error de sintaxis en la recta vertical", 7, 7, 8},
      {"X =", "Error de sintaxis en la recta vertical", 3, 3, 3},
      {"X = X+1", "Error de sintaxis en la recta vertical", 4, 4, 5},
      {"", "Se esperaba una expresión", 0, 0, 0},
      {"SEN(X", "Se esperaba un operador o un \")\"", 5, 5, 5},
  };
  for (const Refused& c : cases) {
    messages.clear();
    std::string formula = "unchanged";
    Caret caret;
    driver.PushKey(kbDel);  // the loaded text is selected: empty the line
    driver.PushText(c.typed);
    driver.PushKey(kbEnter);
    AnswerMessages();
    InspectThenCancel(caret);
    EXPECT_EQ(RunFormulaDialog(Cp437("Función nueva"), formula), cmCancel) << c.typed;
    EXPECT_EQ(formula, "unchanged");
    EXPECT_TRUE(ShownOnce(c.message)) << c.typed;
    EXPECT_EQ(caret.text, c.typed);
    EXPECT_EQ(caret.cursor, c.cursor) << c.typed;
    EXPECT_EQ(caret.selStart, c.selStart) << c.typed;
    EXPECT_EQ(caret.selEnd, c.selEnd) << c.typed;
    EXPECT_TRUE(caret.lineFocused) << c.typed;
  }
}

TEST_F(FormulaDialogTest, ClickingAcceptarLeavesTheFocusOnTheButton) {
  std::string formula;
  Caret caret;
  driver.PushText("2**X");
  driver.PushClick(kLeft + 24, kTop + 6);
  AnswerMessages();
  InspectThenCancel(caret);
  RunFormulaDialog(Cp437("Función nueva"), formula);
  EXPECT_TRUE(ShownOnce("Se esperaba una expresión"));
  EXPECT_EQ(caret.cursor, 2);
  EXPECT_FALSE(caret.lineFocused);
}

TEST_F(FormulaDialogTest, CancellingAnEditKeepsTheFormula) {
  std::string formula = "X^2";
  driver.PushText("SEN(X)");
  driver.PushKey(kbEsc);
  EXPECT_EQ(RunFormulaDialog(Cp437("Editar función"), formula), cmCancel);
  EXPECT_EQ(formula, "X^2");
}

}  // namespace
}  // namespace curvana
