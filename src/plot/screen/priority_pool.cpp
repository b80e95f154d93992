#include "plot/screen/priority_pool.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "plot/screen/presenter.h"

namespace curvana {

std::array<int, 16> ColorRanks(const Framebuffer& frame, const PreferredColors& preferred) {
  std::array<long, 16> counts{};
  const std::uint8_t* pixels = frame.Pixels();
  for (std::size_t i = 0; i < static_cast<std::size_t>(Framebuffer::kWidth) * Framebuffer::kHeight;
       ++i) {
    // Pixel values index the table directly, so each has to be below 16.
    ++counts[pixels[i]];
  }
  std::array<int, 16> order;
  std::iota(order.begin(), order.end(), 0);
  // The most common colour is the background. A curve drawn in it is
  // invisible anyway; preferring it would paint every block in it.
  const auto background =
      static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
  // Rarest present colour first; absent colours (count 0) at the end.
  auto preference = [&](int color) {
    // Returning the list's size ranks a colour behind all the listed ones, so the background
    // competes by its count alone even if the caller prefers it.
    if (color == background) return preferred.size();
    const auto found = std::find(preferred.begin(), preferred.end(), color);
    return found == preferred.end() ? preferred.size()
                                    : static_cast<std::size_t>(found - preferred.begin());
  };
  // Presence decides first, then the caller's order, then rarity; equal counts keep the lower
  // number first. With 305800 pixels of colour 0, 900 of 14, 500 of 2 and 14 preferred, the ranks
  // are 14: 0, 2: 1, 0: 2.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if ((counts[a] == 0) != (counts[b] == 0)) return counts[b] == 0;
    if (preference(a) != preference(b)) return preference(a) < preference(b);
    return counts[a] < counts[b];
  });
  std::array<int, 16> ranks{};
  for (int r = 0; r < 16; ++r) ranks[order[r]] = r;
  return ranks;
}

namespace {

// The source span of each target column (or row): [first, end). Reducing,
// the spans split the source exactly; enlarging, each is one source pixel.
std::vector<int> SpanStarts(int source, int target) {
  // The extra entry equals the source size and ends the last span.
  std::vector<int> starts(static_cast<std::size_t>(target) + 1);
  for (int t = 0; t <= target; ++t) {
    starts[t] = static_cast<int>(static_cast<long>(t) * source / target);
  }
  return starts;
}

// Enlarging along both sides: each target pixel is its nearest source pixel,
// so rows that come from the same source row are copies of each other.
IndexedImage Enlarge(const Framebuffer& frame, int width, int height) {
  constexpr int kW = Framebuffer::kWidth, kH = Framebuffer::kHeight;
  const std::vector<int> xs = SpanStarts(kW, width), ys = SpanStarts(kH, height);
  IndexedImage image{width, height,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
  for (int ty = 0; ty < height; ++ty) {
    std::uint8_t* target = image.pixels.data() + static_cast<std::size_t>(ty) * width;
    if (ty > 0 && ys[ty] == ys[ty - 1]) {
      std::memcpy(target, target - width, static_cast<std::size_t>(width));
      continue;
    }
    const std::uint8_t* row = frame.Pixels() + static_cast<std::size_t>(ys[ty]) * kW;
    for (int tx = 0; tx < width; ++tx) target[tx] = row[xs[tx]];
  }
  return image;
}

}  // namespace

IndexedImage Resample(const Framebuffer& frame, int width, int height,
                      const PreferredColors& preferred) {
  constexpr int kW = Framebuffer::kWidth, kH = Framebuffer::kHeight;
  width = std::clamp(width, 1, kW * kMaxPictureScale);
  height = std::clamp(height, 1, kH * kMaxPictureScale);
  if (width == kW && height == kH) return Unscaled(frame);
  if (width >= kW && height >= kH) return Enlarge(frame, width, height);
  const std::array<int, 16> ranks = ColorRanks(frame, preferred);
  std::array<std::uint8_t, 16> byRank{};
  for (int c = 0; c < 16; ++c) byRank[ranks[c]] = static_cast<std::uint8_t>(c);

  const std::vector<int> xs = SpanStarts(kW, width), ys = SpanStarts(kH, height);
  IndexedImage image{width, height,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
  const std::uint8_t* pixels = frame.Pixels();
  for (int ty = 0; ty < height; ++ty) {
    const int y0 = ys[ty], y1 = std::max(ys[ty + 1], y0 + 1);
    std::uint8_t* target = image.pixels.data() + static_cast<std::size_t>(ty) * width;
    for (int tx = 0; tx < width; ++tx) {
      const int x0 = xs[tx], x1 = std::max(xs[tx + 1], x0 + 1);
      int best = 16;
      for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * kW;
        for (int x = x0; x < x1; ++x) best = std::min(best, ranks[row[x]]);
      }
      target[tx] = byRank[best];
    }
  }
  return image;
}

// The pixels are copied, so later drawing into the frame does not change the image.
IndexedImage Unscaled(const Framebuffer& frame) {
  constexpr int kW = Framebuffer::kWidth, kH = Framebuffer::kHeight;
  return {kW, kH, std::vector<std::uint8_t>(frame.Pixels(), frame.Pixels() + kW * kH)};
}

}  // namespace curvana
