// A rectangle of pixels, for laying texts out beside one another.
#pragma once

namespace curvana {

// The pixels left <= x < right, top <= y < bottom.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool Overlaps(const PixelBox& other) const {
    return left < other.right && other.left < right && top < other.bottom &&
           other.top < bottom;
  }
  bool Inside(const PixelBox& outer) const {
    return left >= outer.left && right <= outer.right && top >= outer.top &&
           bottom <= outer.bottom;
  }
  // The box grown by by pixels on every side.
  PixelBox Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  bool operator==(const PixelBox&) const = default;
};

}  // namespace curvana
