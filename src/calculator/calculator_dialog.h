// TCalculatorDialog: the scientific calculator. The user types an operation,
// an expression or an assignment X = expression, and Calcular shows its value
// (or what is wrong with it) in the result line; X starts at 0 at every
// opening and each operation sees its current value. Anterior inserts the
// last result into the operation line, Borrar empties the line, and the check
// box makes the trigonometric functions work in degrees.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "calculator/result_view.h"
#include "formula/real.h"
#include "ui/check_boxes.h"
#include "ui/dialog.h"
#include "ui/input_line.h"

namespace curvana {

enum : std::uint16_t {
  cmCalculate = 200,
  cmPrevious = 201,
  cmClear = 202,
};

// The help context of the calculator dialog.
inline constexpr std::uint16_t kCalculatorHelpCtx = 31;
// The history list of the operation line, kept for the whole run.
inline constexpr std::uint16_t kCalculatorHistoryId = 100;
// The longest operation.
inline constexpr int kMaxOperationLength = 100;

class TCalculatorDialog : public TDialog {
 public:
  TCalculatorDialog();

  // The dialog's own handling first, then cmCalculate, cmPrevious, cmClear.
  void HandleEvent(TEvent& event) override;

  // Evaluates the operation line (an assignment sets X) and shows the value
  // or the error; a syntax error selects the offending character.
  void Calculate();
  // Inserts the last result at the cursor of the operation line.
  void InsertPrevious();
  // Empties the operation line.
  void Clear();

  TCheckBoxes* Degrees;
  TResultView* ResultView;
  TInputLine* Input;
  // The result line's text of the last successful calculation ("0" at start).
  std::string Previous = "0";
  Real X = 0;
};

// Runs a new calculator modally on the application's desktop and destroys it
// when it closes.
std::uint16_t RunCalculator();

}  // namespace curvana
