/*
 * Sorts a formula text into vertical line or expression, and turns either parser's error into one
 * message and position.
 */
#include "app/formula_check.h"

#include "app/app_texts.h"
#include "formula/formula.h"
#include "formula/number_text.h"

namespace curvana {

FormulaCheck CheckFormulaText(std::string_view text) {
  const VerticalLine line = IsVerticalLine(text);
  if (line.found) {
    const TextToRealResult constant = TextToReal(text.substr(static_cast<std::size_t>(line.eqPos)));
    if (constant.errorPos != 0) {
      // errorPos counts within the constant alone, so eqPos is added back: with eqPos 2 and
      // errorPos 2, the position is 4.
      return {false, std::string(AppText(AppTextId::kVerticalLineSyntax)),
              line.eqPos + constant.errorPos};
    }
    return {true, {}, 0};
  }
  TFormula formula(text);
  formula.Evaluate();
  if (formula.ErrorCode != feNone) {
    return {false, std::string(FormulaErrorText(formula.ErrorCode)), formula.Pos};
  }
  return {true, {}, 0};
}

}  // namespace curvana
