#include "app/field_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "formula/number_text.h"

namespace curvana {
namespace {

// The most significant digits that a double can need to be read back.
constexpr int kMaxDigits = 17;

// |value| rounded to `digits` significant digits: the digit string (no
// point) and the power of ten of its first digit.
struct Digits {
  std::string text;
  int exponent;
};

Digits SignificantDigits(Real magnitude, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, magnitude);
  Digits out;
  out.text += buffer[0];
  const char* p = buffer + 1;
  if (*p == '.') ++p;
  while (*p >= '0' && *p <= '9') out.text += *p++;
  out.exponent = std::atoi(p + 1);  // p points at the 'e'
  while (out.text.size() > 1 && out.text.back() == '0') out.text.pop_back();
  return out;
}

std::string FixedText(const Digits& d) {
  const int n = static_cast<int>(d.text.size());
  if (d.exponent < 0) return "0." + std::string(-d.exponent - 1, '0') + d.text;
  if (d.exponent + 1 >= n) return d.text + std::string(d.exponent + 1 - n, '0');
  return d.text.substr(0, d.exponent + 1) + "." + d.text.substr(d.exponent + 1);
}

std::string ExponentText(const Digits& d) {
  std::string text = d.text.substr(0, 1);
  if (d.text.size() > 1) text += "." + d.text.substr(1);
  return text + "E" + std::to_string(d.exponent);
}

std::optional<Real> ReadBack(const std::string& text) {
  const TextToRealResult r = TextToReal(text);
  if (r.errorPos != 0) return std::nullopt;
  return r.value;
}

}  // namespace

std::string FieldText(Real value, std::size_t maxLength) {
  std::string plain = RealToText(value);
  if (plain.size() <= maxLength && ReadBack(plain) == value) return plain;
  if (!std::isfinite(value)) return plain;

  const std::string sign = value < 0 ? "-" : "";
  std::string exact;
  std::string nearest;
  Real nearestError = INFINITY;
  if (plain.size() <= maxLength) {
    if (const std::optional<Real> back = ReadBack(plain)) {
      nearest = plain;
      nearestError = std::fabs(*back - value);
    }
  }
  for (int digits = 1; digits <= kMaxDigits; ++digits) {
    const Digits d = SignificantDigits(std::fabs(value), digits);
    for (const std::string& form : {FixedText(d), ExponentText(d)}) {
      std::string text = sign + form;
      // A fraction typed without its leading zero (-.12345678) may need all
      // the field's characters; without the zero it fits and stays exact.
      if (text.size() > maxLength && form.starts_with("0.")) text = sign + form.substr(1);
      if (text.size() > maxLength) continue;
      const std::optional<Real> back = ReadBack(text);
      if (!back) continue;
      if (*back == value) {
        if (exact.empty() || text.size() < exact.size()) exact = text;
      } else if (std::fabs(*back - value) < nearestError) {
        nearestError = std::fabs(*back - value);
        nearest = text;
      }
    }
  }
  if (!exact.empty()) return exact;
  return nearest.empty() ? plain : nearest;
}

}  // namespace curvana
