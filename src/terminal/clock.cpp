/*
 * Joins the monotonic clock's seconds and nanoseconds into whole milliseconds, dropping the
 * fraction.
 */
#include "terminal/clock.h"

#include <time.h>

namespace curvana {

std::uint64_t MonotonicMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::uint64_t>(t.tv_sec) * 1000 +
         static_cast<std::uint64_t>(t.tv_nsec) / 1000000;
}

}  // namespace curvana
