/*
 * Formats a result for the calculator's line, turning to exponent notation only when the usual
 * text and its blank exceed the width.
 */
#include "calculator/result_text.h"

#include <cstdio>

#include "formula/number_text.h"

namespace curvana {

std::string ExponentText(Real value) {
  if (value == 0) return "0";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.10E", value);
  std::string text(buffer);
  const std::size_t e = text.find('E');
  std::string mantissa = TrimRight(text.substr(0, e), '0');
  // For 1E38, "1.0000000000" is trimmed to "1." and then to "1", giving "1E+38".
  if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
  return mantissa + text.substr(e);
}

std::string ResultText(Real value, int width) {
  std::string text = RealToText(value) + " ";
  if (static_cast<int>(text.size()) > width) text = ExponentText(value) + " ";
  return PadLeft(text, width);
}

}  // namespace curvana
