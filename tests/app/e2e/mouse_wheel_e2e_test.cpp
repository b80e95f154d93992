// The mouse wheel in the real program, in tmux (with its mouse on, tmux hands
// the wheel to a program that reports the mouse): the list of formulas and
// the help text scroll three rows a notch.
#include <gtest/gtest.h>

#include <string>

#include "program_test.h"

namespace curvana::e2e {
namespace {

using MouseWheel = ProgramTest;

// The list shows five formulas, from screen row 3, columns 3 to 44.
constexpr int kListColumn = 10;
constexpr int kListRow = 5;

TEST_F(MouseWheel, ScrollsTheListOfThirtyFormulas) {
  for (int i = 1; i <= 30; ++i) ASSERT_NO_FATAL_FAILURE(AddFormula("X+" + std::to_string(i)));
  // The last five show, the thirtieth focused.
  ASSERT_EQ(tmux.Row(3).rfind("║   X+26 ", 0), 0u) << tmux.Screen();
  struct Step {
    bool up;
    const char* firstRow;
  };
  const Step steps[] = {{true, "║   X+23 "}, {true, "║   X+20 "}, {false, "║   X+23 "}};
  for (const Step& step : steps) {
    tmux.Wheel(kListColumn, kListRow, step.up);
    EXPECT_TRUE(tmux.WaitForText(std::string(step.firstRow) + std::string(36, ' ')));
    EXPECT_EQ(tmux.Row(3).rfind(step.firstRow, 0), 0u) << tmux.Screen();
  }
  // The focus stayed on the thirtieth: Enter edits it.
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Editar función"));
  EXPECT_TRUE(tmux.WaitForText("X+30"));
  tmux.SendKeys({"Escape"});
  EXPECT_TRUE(tmux.WaitForTextGone("Editar función"));
}

TEST_F(MouseWheel, ScrollsTheHelpText) {
  // Ayuda│General, then its second link, the long tree of the menus.
  tmux.SendKeys({"M-a"});
  ASSERT_TRUE(tmux.WaitForText("General"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Menús del programa"));
  tmux.SendKeys({"Tab"});
  tmux.Settle();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("El programa tiene el siguiente árbol de menús"));
  tmux.Wheel(20, 10, false);
  ASSERT_TRUE(tmux.WaitForTextGone("El programa tiene el siguiente árbol de menús"));
  EXPECT_EQ(tmux.Row(3).rfind("║   Barra de menús", 0), 0u) << tmux.Screen();
  tmux.Wheel(20, 10, true);
  ASSERT_TRUE(tmux.WaitForText("El programa tiene el siguiente árbol de menús"));
  EXPECT_EQ(tmux.Row(3).rfind("║   El programa", 0), 0u) << tmux.Screen();
  tmux.SendKeys({"Escape"});
  EXPECT_TRUE(tmux.WaitForText("F1 Ayuda  Alt-X Salir"));
}

}  // namespace
}  // namespace curvana::e2e
