// Sets DegreesMode (off unless asked) for the lifetime of a test case and
// restores it after: every test that evaluates, or plots, shares it.
#pragma once

#include "formula/math_library.h"

namespace curvana {

class DegreesGuard {
 public:
  explicit DegreesGuard(bool degrees = false) : saved_(DegreesMode) { DegreesMode = degrees; }
  ~DegreesGuard() { DegreesMode = saved_; }
  DegreesGuard(const DegreesGuard&) = delete;
  DegreesGuard& operator=(const DegreesGuard&) = delete;

 private:
  bool saved_;
};

}  // namespace curvana
