// The calculator's own texts, as CP437 bytes. The syntax error messages come
// from the formula language (FormulaErrorText).
#pragma once

#include <string_view>

namespace curvana {

enum class CalculatorTextId {
  kTitle,
  kOperation,
  kResult,
  kDegrees,
  kClear,
  kCalculate,
  kPrevious,
  kCancel,
  kMathError,  // shown in the result line, after its leading blank
  kCount,      // the number of texts
};

std::string_view CalculatorText(CalculatorTextId id);

}  // namespace curvana
