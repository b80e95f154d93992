// A test fixture that runs the real program in tmux, with the steps most
// end-to-end tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "program_end.h"
#include "tmux_session.h"

namespace curvana::e2e {

// Funciones│Agregar..., the text, Enter; the formula then shows in the list.
inline void AddFormula(TmuxSession& tmux, const std::string& formula) {
  tmux.SendKeys({"M-f"});
  ASSERT_TRUE(tmux.WaitForText("Agregar..."));
  tmux.SendKeys({"a"});
  ASSERT_TRUE(tmux.WaitForText("Función nueva"));
  tmux.SendText(formula);
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForTextGone("Función nueva"));
  ASSERT_TRUE(tmux.WaitForText("║   " + formula));
}

class ProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
  }
  void TearDown() override {
    tmux.SendKeys({"M-x"});
    EXPECT_TRUE(WaitForEnd(tmux));
  }
  void AddFormula(const std::string& formula) { e2e::AddFormula(tmux, formula); }
  // Gives the program 300 ms to act on what was sent, where no text tells
  // when it is done.
  void Settle() { tmux.WaitForText("\x01", 300); }

  TmuxSession tmux{{CURVANA_PROGRAM}};
};

}  // namespace curvana::e2e
