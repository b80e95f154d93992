// A test fixture that runs the real program in tmux, with the steps most
// end-to-end tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "program_steps.h"
#include "tmux_session.h"

namespace curvana::e2e {

class ProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    ASSERT_TRUE(tmux.WaitForText("Alt-X Salir"));
  }
  void TearDown() override {
    tmux.SendKeys({"M-x"});
    EXPECT_TRUE(tmux.WaitForExit());
  }
  void AddFormula(const std::string& formula) { e2e::AddFormula(tmux, formula); }

  TmuxSession tmux{{CURVANA_PROGRAM}};
};

}  // namespace curvana::e2e
