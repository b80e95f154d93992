// The working screen in a real terminal (tmux): the main window's layout,
// adding, editing and deleting formulas, the formula dialog's refusals, the
// focus rules between the list and the data pane, the pane's check and frame
// limit, spreading the pane's data, and quitting with a bad number field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window_layout.h"
#include "program_test.h"
#include "screen_colors.h"
#include "tmux_session.h"

namespace curvana::e2e {
namespace {

const char* const kProgram = CURVANA_PROGRAM;

// Screen cells: the list's first row, and the data pane's fields (the
// field's text starts one cell after its left edge).
constexpr int kListRow = 3;
constexpr int kFieldRowP = 11;
constexpr int kFieldRowWindowX = 14;
constexpr int kFieldRowFrameX = 21;
// The formula dialog's input line: its first character.
constexpr int kFormulaX = 19;
constexpr int kFormulaY = 11;

class Screens : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    ASSERT_TRUE(tmux.WaitForText("Lista de funciones"));
  }

  std::string ColorRow(int y) {
    const std::string screen = tmux.ScreenWithColors();
    std::size_t start = 0;
    for (int i = 0; i < y && start != std::string::npos; ++i) {
      start = screen.find('\n', start);
      if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return {};
    return screen.substr(start, screen.find('\n', start) - start);
  }
  std::string Cursor() { return tmux.Format("#{cursor_x},#{cursor_y}"); }
  static std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

  // A number field's text as shown: the cells of the field after its
  // leading cell, trimmed.
  std::string Field(int x, int y) {
    std::string text = Cells(tmux.Row(y), x + 1, 5);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  void Tabs(int n) {
    for (int i = 0; i < n; ++i) tmux.SendKeys({"Tab"});
  }

  TmuxSession tmux{{kProgram}};
};

TEST_F(Screens, TheMainWindowAsTheLayoutPlacesIt) {
  int row = kMainWindowFirstRow;
  for (const char* expected : kMainWindowRows) {
    EXPECT_EQ(tmux.Row(row), expected) << "row " << row;
    ++row;
  }
  EXPECT_EQ(tmux.Row(1).substr(0, 3), "╔");
  EXPECT_EQ(tmux.Row(23).substr(0, 3), "╚");
}

TEST_F(Screens, AddEditAndDeleteFormulas) {
  AddFormula(tmux, "X^2");
  EXPECT_TRUE(tmux.WaitForText("X^2"));
  // A double click on the empty line below the last formula.
  tmux.Click(10, kListRow + 2);
  tmux.Click(10, kListRow + 2);
  ASSERT_TRUE(tmux.WaitForText("Función nueva"));
  tmux.SendText("SEN(X)");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("SEN(X)"));
  EXPECT_EQ(Cells(tmux.Row(kListRow), 4, 3), "X^2");
  EXPECT_EQ(Cells(tmux.Row(kListRow + 1), 4, 6), "SEN(X)");
  // Enter on the first formula edits it.
  tmux.SendKeys({"Up", "Enter"});
  ASSERT_TRUE(tmux.WaitForText("Editar función"));
  EXPECT_NE(tmux.Row(kFormulaY).find("X^2"), std::string::npos) << tmux.Screen();
  tmux.SendKeys({"End"});
  tmux.SendText("+1");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("X^2+1"));
  // Del on the second one: the focus goes to the formula before it.
  tmux.SendKeys({"Down", "DC"});
  ASSERT_TRUE(tmux.WaitForTextGone("SEN(X)"));
  EXPECT_EQ(Cells(tmux.Row(kListRow), 4, 5), "X^2+1");
  // The first formula has the focus: Enter edits it.
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Editar función"));
  EXPECT_NE(tmux.Row(kFormulaY).find("X^2+1"), std::string::npos) << tmux.Screen();
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForTextGone("Editar función"));
  tmux.SendKeys({"DC"});
  EXPECT_TRUE(tmux.WaitForTextGone("X^2+1"));
}

TEST_F(Screens, TheFormulaDialogPutsTheCursorOnTheFault) {
  tmux.SendKeys({"M-f"});
  ASSERT_TRUE(tmux.WaitForText("Agregar..."));
  tmux.SendKeys({"a"});
  ASSERT_TRUE(tmux.WaitForText("Función nueva"));
  tmux.SendText("2**X");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Se esperaba una expresión"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForTextGone("Se esperaba una expresión"));
  EXPECT_EQ(Cursor(), At(kFormulaX + 2, kFormulaY)) << "on the second asterisk";
  EXPECT_TRUE(tmux.WaitForText("2**X"));

  tmux.SendKeys({"End", "BSpace", "BSpace", "BSpace", "BSpace"});
  tmux.SendText("X = 1.5 ");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Error de sintaxis en la recta"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForTextGone("Error de sintaxis"));
  EXPECT_EQ(Cursor(), At(kFormulaX + 7, kFormulaY)) << "on the trailing blank";

  tmux.SendKeys({"End", "BSpace", "Enter"});
  ASSERT_TRUE(tmux.WaitForTextGone("Función nueva"));
  EXPECT_EQ(Cells(tmux.Row(kListRow), 4, 7), "X = 1.5");
}

// Which control has the focus shows by what a key does there: Space ticks
// the focused check box, Right moves the focused colour grid's mark.
TEST_F(Screens, TabAndShiftTabFromTheList) {
  tmux.SendKeys({"Tab", "Space"});
  ASSERT_TRUE(tmux.WaitForText("[X] Datos en grados"));
  tmux.SendKeys({"BTab"});   // from the first control back to the list
  tmux.SendKeys({"BTab"});   // to the frame colour field
  tmux.SendKeys({"Right"});  // cyan (3) to red (4): the mark goes down a row
  ASSERT_TRUE(tmux.WaitForTextGone("██████████○█"));
  EXPECT_EQ(Cells(tmux.Row(19), 54 + 3, 12), "█○██████████");
  EXPECT_EQ(Cells(tmux.Row(18), 41 + 3, 12), "███████○████") << "the axes colour stays";
}

TEST_F(Screens, TheWindowCheckKeepsTheFocusInThePane) {
  Tabs(4);  // the check boxes, then Y2, Y1, X1 of the window
  tmux.SendText("5");
  tmux.SendKeys({"M-l"});  // to the list
  ASSERT_TRUE(tmux.WaitForText("Coordenadas horizontales erróneas"));
  EXPECT_TRUE(tmux.WaitForText("en la ventana."));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForTextGone("Coordenadas horizontales"));
  EXPECT_EQ(Field(9 + 3, kFieldRowWindowX), "5");
  EXPECT_EQ(Cursor().substr(Cursor().find(',')), "," + std::to_string(kFieldRowWindowX));
}

TEST_F(Screens, AFrameBeyondTheScreenIsLimitedAtOnce) {
  Tabs(14);  // the check boxes and 13 number fields: frame X2
  tmux.SendKeys({"BSpace"});
  tmux.SendText("700");
  ASSERT_TRUE(tmux.WaitForText("X2: 700"));
  tmux.SendKeys({"M-l"});
  ASSERT_TRUE(tmux.WaitForText("X2: 639"));
  EXPECT_EQ(Field(19 + 3, kFieldRowFrameX), "639");
}

// Tab from the last control checks once: a frame of 700 to 800 passes, is
// limited to 639 below its left edge, and the list gets the focus.
TEST_F(Screens, TabOutOfThePaneKeepsAFrameLimitedBelowItsLeftEdge) {
  Tabs(13);  // the check boxes and 12 number fields: frame X1
  tmux.SendText("700");
  tmux.SendKeys({"Tab"});
  tmux.SendText("800");
  ASSERT_TRUE(tmux.WaitForText("X1: 700   X2: 800"));
  Tabs(4);  // the three colour fields, then out of the pane
  ASSERT_TRUE(tmux.WaitForText("X2: 639"));
  tmux.SendKeys({"Tab", "Space"});  // from the list to the first check box
  ASSERT_TRUE(tmux.WaitForText("[X] Datos en grados"));
  EXPECT_EQ(tmux.Screen().find("Coordenadas"), std::string::npos) << tmux.Screen();
}

TEST_F(Screens, SpreadGivesAllFormulasThePanesValues) {
  for (const char* f : {"X", "X^2", "X^3"}) AddFormula(tmux, f);
  ASSERT_TRUE(tmux.WaitForText("X^3"));
  Tabs(8);  // the check boxes, then the window, A, B and P
  tmux.SendText("0.25");
  tmux.SendKeys({"M-g"});
  ASSERT_TRUE(tmux.WaitForText("Datos por defecto"));
  tmux.SendKeys({"d"});
  ASSERT_TRUE(tmux.WaitForText("Diseminar"));
  tmux.SendKeys({"d"});
  ASSERT_TRUE(tmux.WaitForTextGone("Diseminar"));
  for (int row = 0; row < 3; ++row) {
    tmux.Click(10, kListRow + row);
    tmux.Settle();
    EXPECT_EQ(Field(30 + 3, kFieldRowP), "0.25") << "formula " << row;
  }
}

// Opening a menu takes the focus from the pane without the check: the
// formula stores what the fields read, a text that is not a number as 0.
TEST_F(Screens, AMenuStoresANonNumberAsZero) {
  AddFormula(tmux, "X");
  Tabs(6);  // the check boxes, the window, then A
  tmux.SendText("1-2");
  ASSERT_TRUE(tmux.WaitForText("A:  1-2"));
  tmux.SendKeys({"M-f"});
  ASSERT_TRUE(tmux.WaitForText("Agregar..."));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForTextGone("Agregar..."));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("A:  0 "));
  EXPECT_EQ(Field(30 + 3, 9), "0");
}

TEST_F(Screens, AltXIsRefusedWhileANumberFieldHoldsANonNumber) {
  Tabs(6);  // the check boxes, the window, then A
  tmux.SendText("1-2");
  tmux.SendKeys({"M-x"});
  ASSERT_TRUE(tmux.WaitForText("No se ha escrito un número correcto"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForTextGone("No se ha escrito"));
  EXPECT_FALSE(tmux.Ended());
  EXPECT_TRUE(tmux.WaitForText("A:  1-2"));
  tmux.SendKeys({"End", "BSpace", "BSpace", "BSpace"});
  tmux.SendText("1.2");
  tmux.SendKeys({"M-x"});
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
}

}  // namespace
}  // namespace curvana::e2e
