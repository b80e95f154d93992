// Steps in the real program that several end-to-end suites take.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tmux_session.h"

namespace curvana::e2e {

// Funciones│Agregar...: "Función nueva" shows.
inline void OpenNewFormula(TmuxSession& tmux) {
  tmux.SendKeys({"M-f"});
  ASSERT_TRUE(tmux.WaitForText("Agregar..."));
  tmux.SendKeys({"a"});
  ASSERT_TRUE(tmux.WaitForText("Función nueva"));
}

// Funciones│Agregar..., the text, Enter; the formula then shows in the list.
inline void AddFormula(TmuxSession& tmux, const std::string& formula) {
  ASSERT_NO_FATAL_FAILURE(OpenNewFormula(tmux));
  tmux.SendText(formula);
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForTextGone("Función nueva"));
  ASSERT_TRUE(tmux.WaitForText("║   " + formula));
}

}  // namespace curvana::e2e
