// libsixel's decoder as the judge of sixel bytes: the picture they show, as
// colour numbers of the fixed palette.
#pragma once

#include <sixel.h>

#include <string>
#include <vector>

#include "base/vga_palette.h"
#include "plot/screen/priority_pool.h"

namespace curvana::test {

// The palette colour nearest to r, g, b (sixel colours come back rounded
// through percent: 0xAA as 0xAB).
inline int NearestEgaColor(int r, int g, int b) {
  int best = 0, bestDistance = 1 << 30;
  for (int i = 0; i < kColorCount; ++i) {
    const int dr = r - kEgaPalette[i].r, dg = g - kEgaPalette[i].g, db = b - kEgaPalette[i].b;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) best = i, bestDistance = distance;
  }
  return best;
}

// The sixel bytes decoded back into colour numbers; an empty image if
// libsixel refuses them.
inline IndexedImage DecodeSixel(const std::string& sixel) {
  IndexedImage image;
  sixel_allocator_t* allocator = nullptr;
  if (SIXEL_FAILED(sixel_allocator_new(&allocator, nullptr, nullptr, nullptr, nullptr))) {
    return image;
  }
  std::vector<unsigned char> bytes(sixel.begin(), sixel.end());
  unsigned char *pixels = nullptr, *palette = nullptr;
  int width = 0, height = 0, colors = 0;
  if (!SIXEL_FAILED(sixel_decode_raw(bytes.data(), static_cast<int>(bytes.size()), &pixels, &width,
                                     &height, &palette, &colors, allocator))) {
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) {
      const unsigned char* c = palette + 3 * pixels[i];
      image.pixels.push_back(static_cast<std::uint8_t>(NearestEgaColor(c[0], c[1], c[2])));
    }
  }
  sixel_allocator_free(allocator, pixels);
  sixel_allocator_free(allocator, palette);
  sixel_allocator_unref(allocator);
  return image;
}

}  // namespace curvana::test
