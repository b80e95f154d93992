// Pasted text in the real program, in tmux, which brackets a paste for a
// program that asks for it: the text goes into the focused input line as
// text, and nowhere else.
#include <gtest/gtest.h>

#include <string>

#include "program_test.h"

namespace curvana::e2e {
namespace {

using Paste = ProgramTest;

// Three lines pasted into Funciones│Agregar are joined in its line: no
// Enter accepts the first, and no "Editar función" opens for the rest.
TEST_F(Paste, ThreeLinesIntoANewFormulaAreOneLineOfText) {
  ASSERT_NO_FATAL_FAILURE(OpenNewFormula(tmux));
  tmux.Paste("SEN(X)\n*EXP(-X/5)\n+1\n");
  ASSERT_TRUE(tmux.WaitForText("SEN(X)*EXP(-X/5)+1"));
  tmux.Settle();
  const std::string screen = tmux.Screen();
  EXPECT_NE(screen.find("Función nueva"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Editar función"), std::string::npos) << screen;
  tmux.SendKeys({"Enter"});  // the user's own Enter takes it
  ASSERT_TRUE(tmux.WaitForTextGone("Función nueva"));
  EXPECT_TRUE(tmux.WaitForText("║   SEN(X)*EXP(-X/5)+1"));
}

// With the focus on the list no input line takes a paste: nothing changes,
// although the text ends in a newline (Enter on the list edits a formula).
TEST_F(Paste, OnTheListChangesNothing) {
  AddFormula("X^2");
  tmux.Settle();
  const std::string before = tmux.Screen();
  tmux.Paste("COS(X)\n");
  tmux.Settle();
  EXPECT_EQ(tmux.Screen(), before);
}

}  // namespace
}  // namespace curvana::e2e
