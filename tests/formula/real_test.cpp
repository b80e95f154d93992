/*
 * Pins the range and the rounding rules of Real: what FitReal does at the edges, and how the two
 * rounding functions differ outside the 32-bit integers.
 */
#include "formula/real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace curvana {
namespace {

// Too large, infinite or NaN raises the error and gives 0, while too small gives 0 silently.
// nextafter supplies the very next double above kMaxReal, which shows that the limit itself still
// belongs to the range.
TEST(Real, FitRealKeepsTheSixByteRange) {
  struct Case {
    Real in;
    bool mathError;
    Real out;
  };
  const Real inf = std::numeric_limits<Real>::infinity();
  const std::vector<Case> cases = {
      {1.5, false, 1.5},
      {kMaxReal, false, kMaxReal},
      {-kMaxReal, false, -kMaxReal},
      {1.71e38, true, 0},
      {-1.71e38, true, 0},
      {inf, true, 0},
      {std::nextafter(kMaxReal, inf), true, 0},
      {std::nan(""), true, 0},
      {kMinReal, false, kMinReal},
      {kMinReal / 2, false, 0},
      {-kMinReal / 2, false, 0},
      {-0.0, false, 0},
  };
  for (const Case& c : cases) {
    bool mathError = false;
    const Real out = FitReal(c.in, mathError);
    EXPECT_EQ(mathError, c.mathError) << c.in;
    EXPECT_EQ(out, c.out) << c.in;
    EXPECT_FALSE(out == 0 && std::signbit(out)) << c.in;
  }
}

// RoundToInt32 returns nothing where Round clamps to the nearest limit. 2147483647.5 would round
// to 2147483648, one too many, but 2147483647.4 still fits. For NaN, Round gives 0.
TEST(Real, RoundHalvesAwayFromZero) {
  struct Case {
    Real in;
    std::optional<std::int32_t> checked;
    std::int32_t saturated;
  };
  const std::vector<Case> cases = {
      {0.5, 1, 1},
      {-0.5, -1, -1},
      {1.49, 1, 1},
      {-2.5, -3, -3},
      {2147483647.4, 2147483647, 2147483647},
      {2147483647.5, std::nullopt, INT32_MAX},
      {-2147483648.4, INT32_MIN, INT32_MIN},
      {-2147483648.6, std::nullopt, INT32_MIN},
      {1e30, std::nullopt, INT32_MAX},
      {-1e30, std::nullopt, INT32_MIN},
      {std::nan(""), std::nullopt, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToInt32(c.in), c.checked) << c.in;
    EXPECT_EQ(Round(c.in), c.saturated) << c.in;
  }
}

}  // namespace
}  // namespace curvana
