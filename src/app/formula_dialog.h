// TFormulaDialog: the one place where a formula's text is typed. It accepts
// the text only when it is a vertical line X = number or an expression the
// parser reads; otherwise it says why and puts the cursor on the character at
// fault, and stays open.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/function_data.h"
#include "ui/dialog.h"
#include "ui/input_line.h"

namespace curvana {

class TFormulaDialog : public TDialog {
 public:
  // The longest formula text a TFunctionRec holds.
  static constexpr int kMaxFormula = static_cast<int>(TFunctionRec::kMaxFormula);

  // A dialog of 50 x 9, centred; its record is the formula text (the input
  // line's record).
  explicit TFormulaDialog(std::string_view title);

  // cmOK only for a text that passes CheckFormulaText; other commands as the
  // dialog decides.
  bool Valid(std::uint16_t command) override;

  TInputLine* FormulaLine;
};

// Runs the dialog titled `title` on formula and stores the text back unless
// it was cancelled. Returns the command that ended it (cmOK or cmCancel).
std::uint16_t RunFormulaDialog(std::string_view title, std::string& formula);

}  // namespace curvana
