#include "formula/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace curvana {

namespace {

// Span of the decimal exponent (written exponent minus decimals) within
// which a number is converted at all.
constexpr int kMinDecimalExponent = -74;
constexpr int kMaxDecimalExponent = 38;
constexpr int kMaxWrittenExponent = 63;

// 10^k; exact up to 10^22, from the table without a library call.
Real PowerOfTen(int k) {
  static constexpr Real kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  return k <= 22 ? kExact[k] : std::pow(10.0, k);
}

constexpr TextToRealResult Failure(int position) {
  return {0, position};
}

}  // namespace

TextToRealResult TextToReal(std::string_view text) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Digits are accumulated one by one in floating point, so very long digit
  // strings lose their low digits.
  Real mantissa = 0;
  int digits = 0;
  while (i < n && IsDigit(text[i])) {
    mantissa = mantissa * 10 + (text[i++] - '0');
    ++digits;
  }
  int decimals = 0;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) {
      mantissa = mantissa * 10 + (text[i++] - '0');
      ++decimals;
    }
  } else if (digits == 0) {
    return Failure(static_cast<int>(i) + 1);
  }
  int exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (!(i < n && IsDigit(text[i]))) return Failure(static_cast<int>(i) + 1);
    while (i < n && IsDigit(text[i])) {
      if (exponent <= kMaxWrittenExponent) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i < n) return Failure(static_cast<int>(i) + 1);
  const int pastNumber = static_cast<int>(i) + 1;
  if (std::abs(exponent) > kMaxWrittenExponent) return Failure(pastNumber);
  const int decimalExponent = exponent - decimals;
  if (decimalExponent < kMinDecimalExponent || decimalExponent > kMaxDecimalExponent) {
    return Failure(pastNumber);
  }
  Real value = mantissa;
  if (value != 0 && decimalExponent != 0) {
    const Real scale = PowerOfTen(std::abs(decimalExponent));
    value = decimalExponent > 0 ? value * scale : value / scale;
  }
  if (value > kMaxReal) return Failure(pastNumber);
  if (value < kMinReal) value = 0;
  return {negative && value != 0 ? -value : value, 0};
}

std::string RealToText(Real x) {
  if (!std::isfinite(x)) return {};
  // The significant digits of |x|, far enough for the half-up decision.
  char scientific[64];
  std::snprintf(scientific, sizeof scientific, "%.40e", std::fabs(x));
  char digits[42];
  digits[0] = scientific[0];
  for (int k = 1; k <= 40; ++k) digits[k] = scientific[k + 1];
  int first = std::atoi(scientific + 43);  // position of the first significant digit
  // The last digit kept: 11 significant digits, but never past the 6th decimal.
  const int last = first - 10 > -6 ? first - 10 : -6;
  int kept = first - last + 1;
  // kept digits at positions first..last, rounded half up; kept may be 0
  // (the value rounds to 0 or to one unit of the last place) or negative.
  char rounded[13] = {};
  if (kept > 0) {
    for (int k = 0; k < kept; ++k) rounded[k + 1] = digits[k];
    rounded[0] = '0';
    if (digits[kept] >= '5') {
      int k = kept;
      while (rounded[k] == '9') rounded[k--] = '0';
      ++rounded[k];
    }
  } else {
    rounded[0] = '0';
    rounded[1] = kept == 0 && digits[0] >= '5' ? '1' : '0';
    kept = 1;
    first = last;
  }
  // rounded[0] is the carry position, at first + 1.
  const int top = first + 1;
  const auto digitAt = [&](int position) {
    const int index = top - position;
    return index >= 0 && index <= kept ? rounded[index] : '0';
  };
  std::string text;
  if (x < 0) text += '-';
  int highest = top > 0 ? top : 0;
  while (highest > 0 && digitAt(highest) == '0') --highest;
  for (int position = highest; position >= 0; --position) text += digitAt(position);
  text += '.';
  for (int position = -1; position >= -6; --position) text += digitAt(position);
  text = TrimRight(text, '0');
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string TrimLeft(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s, char c) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == c) --n;
  return std::string(s.substr(0, n));
}

std::string PadLeft(std::string_view s, int w) {
  if (w <= 0) return {};
  const std::size_t width = static_cast<std::size_t>(w);
  if (s.size() >= width) return std::string(s.substr(0, width));
  return std::string(width - s.size(), ' ') + std::string(s);
}

VerticalLine IsVerticalLine(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (!(i < s.size() && (s[i] == 'X' || s[i] == 'x'))) return {false, 0};
  ++i;
  while (i < s.size() && s[i] == ' ') ++i;
  if (!(i < s.size() && s[i] == '=')) return {false, 0};
  return {true, static_cast<int>(i) + 1};
}

}  // namespace curvana
