// Any text, evaluated at a few values of X in both angle units, must end in
// a syntax error with a position inside the text, a math error, or a value
// within Real's range; the number helpers must keep their own promises.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formula/formula.h"
#include "formula/number_text.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool IsPlainValue(curvana::Real v) {
  return std::fabs(v) <= curvana::kMaxReal &&
         (v == 0 ? !std::signbit(v) : std::fabs(v) >= curvana::kMinReal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace curvana;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TFormula formula(text);
  int syntax = -1;
  int syntaxPos = 0;
  for (bool degrees : {false, true}) {
    DegreesMode = degrees;
    for (Real x : {0.0, 1.0, -2.5, 90.0, 1e19, -1.7e38, 1e-300, 3e38}) {
      formula.X = x;
      formula.Evaluate();
      Require(formula.ErrorCode <= feOperatorOrRightParenExpected);
      // The syntax outcome depends on the text only.
      if (syntax < 0) {
        syntax = formula.ErrorCode;
        syntaxPos = formula.Pos;
      }
      Require(formula.ErrorCode == syntax);
      if (formula.ErrorCode != feNone) {
        Require(formula.Pos == syntaxPos);
        Require(formula.Pos >= 1 && formula.Pos <= formula.Length() + 1);
        Require(!FormulaErrorText(formula.ErrorCode).empty());
      } else if (formula.MathError) {
        Require(formula.Result == 0 && !std::signbit(formula.Result));
      } else {
        Require(IsPlainValue(formula.Result));
        const std::string shown = RealToText(formula.Result);
        Require(!shown.empty() && shown.size() <= 48);
      }
    }
  }
  DegreesMode = false;

  const TextToRealResult number = TextToReal(text);
  if (number.errorPos == 0) {
    Require(IsPlainValue(number.value));
  } else {
    Require(number.value == 0 && number.errorPos >= 1 &&
            number.errorPos <= static_cast<int>(size) + 1);
  }
  const VerticalLine line = IsVerticalLine(text);
  if (line.found) Require(line.eqPos >= 2 && text[line.eqPos - 1] == '=');
  return 0;
}
