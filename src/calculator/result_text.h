// The text the calculator shows for a result: the number's display text and
// one blank, right-aligned in the result line.
#pragma once

#include <string>

#include "formula/real.h"

namespace curvana {

// value in exponent notation: a mantissa of up to 11 significant digits
// without trailing zeros, then E, the exponent's sign and at least two
// digits (1E+38, -1.2345678901E+37). The formula language reads it back to
// the same value to 11 significant digits.
std::string ExponentText(Real value);

// RealToText(value) and a blank, padded on the left to width. A number whose
// text would not fit is written in exponent notation instead, so that the
// line never shows a cut-off (and so wrong) number.
std::string ResultText(Real value, int width);

}  // namespace curvana
