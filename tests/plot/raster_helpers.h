// Small helpers for pixel tests: the lit pixels of a framebuffer as a set.
#pragma once

#include <set>
#include <utility>

#include "plot/framebuffer.h"

namespace curvana::test {

using Pixel = std::pair<int, int>;  // (x, y)
using PixelSet = std::set<Pixel>;

inline PixelSet LitPixels(const Framebuffer& frame) {
  PixelSet lit;
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    for (int x = 0; x < Framebuffer::kWidth; ++x) {
      if (frame.At(x, y) != 0) lit.insert({x, y});
    }
  }
  return lit;
}

// A framebuffer in the default state after a successful InitGraph.
inline void StartDefault(Framebuffer& frame) {
  int driver = kDetect, mode = 0;
  frame.InitGraph(driver, mode, "");
}

}  // namespace curvana::test
