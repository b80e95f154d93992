// Resampling of a framebuffer for a terminal whose picture area is not
// 640 x 480 pixels. Reducing uses priority pooling: each target pixel
// takes, of the colours in its source block, the one that is rarest in the
// whole picture (the most common colour, the background, comes last). Thin
// curves are the rarest colours of a graph, so no 1-pixel curve disappears,
// where averaging would fade it into the background. Along a side that is
// enlarged instead, each target pixel takes its nearest source pixel.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "plot/framebuffer.h"

namespace curvana {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // colour numbers, row by row
  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Colours that the caller wants kept above all others, most important first
// (the plotter's curve colours, say); the rest are ranked by rarity.
using PreferredColors = std::vector<int>;

// Rank of each colour, 0 the most important: the preferred colours first,
// then the others from the rarest to the most frequent (the background,
// which is never preferred). Absent colours rank last.
std::array<int, 16> ColorRanks(const Framebuffer& frame, const PreferredColors& preferred = {});

// The framebuffer resampled to width x height (each from 1 to
// kMaxPictureScale times the source's side).
IndexedImage Resample(const Framebuffer& frame, int width, int height,
                      const PreferredColors& preferred = {});

// The framebuffer as it is.
IndexedImage Unscaled(const Framebuffer& frame);

}  // namespace curvana
