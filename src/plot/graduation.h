// The graduation marks of one axis as DrawAxes places them, and the thinning
// of them to every 2nd, 5th, 10th, 20th, ... mark where they stand too close
// for what is drawn at them (grid lines, numbers).
#pragma once

#include "formula/real.h"

namespace curvana {

// The marks at i * unit for the indices i = first..last (whole numbers held
// as Real: a window far wider than its unit has more of them than any
// integer counts).
struct Graduation {
  Real first = 0, last = 0, unit = 0;
};

// first = Round(low / unit), last = Round(high / unit), halves away from 0.
Graduation GraduationOf(Real low, Real high, Real unit);

// The thinning step after step in the sequence 1, 2, 5, 10, 20, 50, ...
Real NextThinning(Real step);

// The indices of g that are multiples of step: the least of them and how
// many there are (0 when none).
struct Multiples {
  Real first = 0, count = 0;
};
Multiples MultiplesOf(const Graduation& g, Real step);

}  // namespace curvana
