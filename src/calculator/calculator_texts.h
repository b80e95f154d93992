// The calculator's own texts, as CP437 bytes. The syntax error messages come
// from the formula language (FormulaErrorText).
#pragma once

#include <string_view>

namespace curvana {

enum CalculatorText {
  kTitle,
  kOperation,
  kResult,
  kDegrees,
  kClear,
  kCalculate,
  kPrevious,
  kCancel,
  kMathError,  // shown in the result line, after its leading blank
};

std::string_view CalculatorTextOf(CalculatorText which);

}  // namespace curvana
