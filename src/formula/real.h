// Real: the number type of all formula arithmetic and of the plotting data.
// It is a double that keeps the range of the classic 6-byte real: results
// beyond kMaxReal in magnitude are math errors, results below kMinReal in
// magnitude become 0, and no negative zero is ever produced.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace curvana {

using Real = double;

// Largest 6-byte real magnitude: (2 - 2^-39) * 2^126.
inline constexpr Real kMaxReal = 1.7014118346031449e38;
// Smallest 6-byte real magnitude: 2^-128.
inline constexpr Real kMinReal = 2.938735877055719e-39;

// Brings a computed value into the 6-byte real's range. A value above kMaxReal
// in magnitude (or not finite) sets mathError and gives 0; a value below
// kMinReal in magnitude, negative zero included, gives plain 0.
inline Real FitReal(Real value, bool& mathError) {
  const Real magnitude = std::fabs(value);
  if (!(magnitude <= kMaxReal)) {
    mathError = true;
    return 0;
  }
  if (magnitude < kMinReal) return 0;
  return value;
}

// The four operations under the range rule.
inline Real Add(Real a, Real b, bool& mathError) {
  return FitReal(a + b, mathError);
}
inline Real Subtract(Real a, Real b, bool& mathError) {
  return FitReal(a - b, mathError);
}
inline Real Multiply(Real a, Real b, bool& mathError) {
  return FitReal(a * b, mathError);
}
// Division by zero is a math error.
inline Real Divide(Real a, Real b, bool& mathError) {
  if (b == 0) {
    mathError = true;
    return 0;
  }
  return FitReal(a / b, mathError);
}

// Nearest whole number, halves away from zero; nothing when the value is not
// a number or lies beyond the 32-bit integer range.
inline std::optional<std::int32_t> RoundToInt32(Real x) {
  const Real r = std::round(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
  return static_cast<std::int32_t>(r);
}

// Nearest whole number, halves away from zero, saturated to the 32-bit range
// (a value that is not a number gives 0).
inline std::int32_t Round(Real x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return INT32_MAX;
  if (x <= -2147483648.0) return INT32_MIN;
  return static_cast<std::int32_t>(std::round(x));
}

}  // namespace curvana
