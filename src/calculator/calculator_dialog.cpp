#include "calculator/calculator_dialog.h"

#include "calculator/calculator_texts.h"
#include "calculator/result_text.h"
#include "formula/formula.h"
#include "formula/math_library.h"
#include "formula/number_text.h"
#include "ui/button.h"
#include "ui/history.h"
#include "ui/label.h"
#include "ui/program.h"

namespace curvana {

// On the screen the dialog covers 20, 5, 64, 19; it is given in the
// coordinates of the desktop, whose first row is the screen's row 1.
TCalculatorDialog::TCalculatorDialog()
    : TDialog(TRect(20, 4, 64, 18), CalculatorText(CalculatorTextId::kTitle)) {
  helpCtx = kCalculatorHelpCtx;
  // Through its owner only commands and broadcasts reach it; while it runs
  // modally it fetches its own input.
  eventMask = 0xFF00;

  Input = Insert(std::make_unique<TInputLine>(TRect(5, 3, 38, 4), kMaxOperationLength));
  Insert(std::make_unique<THistory>(TRect(38, 3, 41, 4), Input, kCalculatorHistoryId));
  Insert(std::make_unique<TLabel>(TRect(5, 2, 16, 3), CalculatorText(CalculatorTextId::kOperation),
                                  Input));

  ResultView = Insert(std::make_unique<TResultView>(TRect(5, 6, 40, 7)));
  Insert(std::make_unique<TLabel>(TRect(5, 5, 15, 6), CalculatorText(CalculatorTextId::kResult),
                                  ResultView));

  Degrees = Insert(std::make_unique<TCheckBoxes>(
      TRect(5, 8, 26, 9),
      std::vector<std::string>{std::string(CalculatorText(CalculatorTextId::kDegrees))}));

  Insert(std::make_unique<TButton>(TRect(28, 9, 40, 11), CalculatorText(CalculatorTextId::kClear),
                                   cmClear, bfNormal));
  Insert(std::make_unique<TButton>(
      TRect(2, 11, 14, 13), CalculatorText(CalculatorTextId::kCalculate), cmCalculate, bfDefault));
  Insert(std::make_unique<TButton>(
      TRect(15, 11, 27, 13), CalculatorText(CalculatorTextId::kPrevious), cmPrevious, bfNormal));
  Insert(std::make_unique<TButton>(TRect(28, 11, 40, 13), CalculatorText(CalculatorTextId::kCancel),
                                   cmCancel, bfNormal));
}

void TCalculatorDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmCalculate:
      Calculate();
      break;
    case cmPrevious:
      InsertPrevious();
      break;
    case cmClear:
      Clear();
      break;
    default:
      return;
  }
  ClearEvent(event);
}

void TCalculatorDialog::Calculate() {
  std::string_view operation = Input->Text();
  // "X = expression" assigns; positions in the expression then count from
  // after the "=".
  int eqPos = 0;
  if (const VerticalLine assignment = IsVerticalLine(operation); assignment.found) {
    eqPos = assignment.eqPos;
    operation.remove_prefix(static_cast<std::size_t>(eqPos));
  }
  DegreesMode = (Degrees->value & 1) != 0;
  TFormula formula(operation);
  formula.X = X;
  formula.Evaluate();
  if (formula.ErrorCode != 0) {
    ResultView->SetText(" " + std::string(FormulaErrorText(formula.ErrorCode)));
    // The first character of the offending token in the whole line; at the
    // end of the text that is the cell just past it. The cursor stays.
    Input->selStart = eqPos + formula.Pos - 1;
    Input->selEnd = eqPos + formula.Pos;
    Input->DrawView();
  } else if (formula.MathError) {
    ResultView->SetText(" " + std::string(CalculatorText(CalculatorTextId::kMathError)));
  } else {
    if (eqPos != 0) X = formula.Result;
    Previous = ResultText(formula.Result, ResultView->size.x);
    ResultView->SetText(Previous);
  }
}

void TCalculatorDialog::InsertPrevious() {
  Input->InsertText(TrimLeft(TrimRight(Previous, ' ')));
}

void TCalculatorDialog::Clear() {
  Input->Clear();
}

std::uint16_t RunCalculator() {
  return TProgram::application->ExecuteDialog(std::make_unique<TCalculatorDialog>(), nullptr);
}

}  // namespace curvana
