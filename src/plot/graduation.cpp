/*
 * Expresses an axis window as whole mark indices, then picks those that a coarser step keeps.
 */
#include "plot/graduation.h"

#include <cmath>

namespace curvana {

Graduation GraduationOf(Real low, Real high, Real unit) {
  return {std::round(low / unit), std::round(high / unit), unit};
}

Real NextThinning(Real step) {
  // The 1e-9 stops a logarithm just under a whole number from losing a decade.
  const Real decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  const Real digit = std::round(step / decade);
  return digit < 2 ? 2 * decade : digit < 5 ? 5 * decade : 10 * decade;
}

Multiples MultiplesOf(const Graduation& g, Real step) {
  const Real first = std::ceil(g.first / step), last = std::floor(g.last / step);
  if (!(first <= last)) return {};
  return {first * step, last - first + 1};
}

}  // namespace curvana
