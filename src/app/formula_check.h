// The check a formula text must pass before the formula entry dialog accepts
// it: a vertical line X = number, or an expression the parser accepts.
#pragma once

#include <string>
#include <string_view>

namespace curvana {

struct FormulaCheck {
  bool ok;
  std::string message;  // CP437; empty when ok
  int position;         // 1-based character at fault; may be just past the end
};

// Only the syntax counts: 1/X passes although it cannot be evaluated at 0.
FormulaCheck CheckFormulaText(std::string_view text);

}  // namespace curvana
