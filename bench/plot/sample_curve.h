// The curve the plotting benchmarks draw, with the same function and
// interval as the gnuplot run they are compared with.
#pragma once

#include "data/function_data.h"

namespace curvana {

inline constexpr const char* kBenchFormula = "SEN(X)*EXP(-X/5)+CUA(X)/10";

// Default data sampling -5..5 in exactly samples points (B lies half a step
// past 5 so that the accumulated X does not drop the last one).
inline TFunctionData BenchData(long samples) {
  TFunctionData data = InitialDefaultData(639, 479);
  data.P = 10.0 / static_cast<Real>(samples - 1);
  data.B = 5 + data.P / 2;
  return data;
}

}  // namespace curvana
