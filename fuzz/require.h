// The fuzz targets' check: a broken rule is named on standard error and the
// run stops, so that libFuzzer keeps the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace curvana::fuzz {

inline void Require(bool condition, const char* rule) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", rule);
  std::abort();
}

}  // namespace curvana::fuzz
