// The monotonic clock of the terminal layer: the time base of input events.
#pragma once

#include <cstdint>

namespace curvana {

// Milliseconds of a clock that never goes back.
std::uint64_t MonotonicMs();

}  // namespace curvana
