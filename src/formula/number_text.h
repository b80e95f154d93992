// Conversions between Real and the text the user reads and types, and the
// small string helpers the screens share. All strings are CP437 bytes of at
// most 255 characters; "blank" means the space character only.
#pragma once

#include <string>
#include <string_view>

#include "formula/real.h"

namespace curvana {

struct TextToRealResult {
  Real value;
  int errorPos;  // 0 on success, else the 1-based position of the fault
};

// Whether c is one of the digits 0 to 9.
inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Decimal text to Real: leading blanks, an optional sign, digits with an
// optional point (a lone point reads as 0), an optional exponent of at most
// 63 in magnitude, and nothing after. On failure the value is 0 and errorPos
// is the first character that does not belong to a valid number, or the
// position just past the number when its value is beyond Real's range.
TextToRealResult TextToReal(std::string_view text);

// The display text of x: at most 11 significant digits and 6 decimals, no
// exponent, no blanks, no trailing zeros or point.
std::string RealToText(Real x);

// s without its leading blanks.
std::string TrimLeft(std::string_view s);
// s without the run of characters c at its end.
std::string TrimRight(std::string_view s, char c);
// Blanks put in front of s up to w characters, then cut to the first w.
std::string PadLeft(std::string_view s, int w);

struct VerticalLine {
  bool found;
  int eqPos;  // 1-based position of the "=" when found
};

// Whether s starts (after blanks) with X, then (after blanks) "=".
VerticalLine IsVerticalLine(std::string_view s);

}  // namespace curvana
