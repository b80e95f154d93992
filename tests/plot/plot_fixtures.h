// Shared fixtures of the plotting tests: the initial default data of the
// 640 x 480 mode and small readers of a recording device's log. Plotting sets
// the process-wide DegreesMode: the tests guard it with DegreesGuard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/function_data.h"
#include "degrees_guard.h"
#include "plot/framebuffer.h"

namespace curvana::test {

inline TFunctionData DefaultData() {
  return InitialDefaultData(639, 479);
}

// The entries of log that start with prefix, in order.
inline std::vector<std::string> Calls(const std::vector<std::string>& log,
                                      std::string_view prefix) {
  std::vector<std::string> found;
  for (const std::string& line : log) {
    if (line.starts_with(prefix)) found.push_back(line);
  }
  return found;
}

// A framebuffer after a successful InitGraph, cleared to black.
inline void StartFramebuffer(Framebuffer& frame) {
  int driver = 0, mode = 0;
  frame.InitGraph(driver, mode, "");
  frame.Clear(0);
}

}  // namespace curvana::test
