#include "plot/screen/priority_pool.h"

#include <algorithm>
#include <numeric>

namespace curvana {

std::array<int, 16> ColorRanks(const Framebuffer& frame, const PreferredColors& preferred) {
  std::array<long, 16> counts{};
  const std::uint8_t* pixels = frame.Pixels();
  for (std::size_t i = 0; i < static_cast<std::size_t>(Framebuffer::kWidth) * Framebuffer::kHeight;
       ++i) {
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
    if (color == background) return preferred.size();
    const auto found = std::find(preferred.begin(), preferred.end(), color);
    return found == preferred.end() ? preferred.size()
                                    : static_cast<std::size_t>(found - preferred.begin());
  };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if ((counts[a] == 0) != (counts[b] == 0)) return counts[b] == 0;
    if (preference(a) != preference(b)) return preference(a) < preference(b);
    return counts[a] < counts[b];
  });
  std::array<int, 16> ranks{};
  for (int r = 0; r < 16; ++r) ranks[order[r]] = r;
  return ranks;
}

IndexedImage PoolDown(const Framebuffer& frame, int width, int height,
                      const PreferredColors& preferred) {
  constexpr int kW = Framebuffer::kWidth, kH = Framebuffer::kHeight;
  width = std::clamp(width, 1, kW);
  height = std::clamp(height, 1, kH);
  const std::array<int, 16> ranks = ColorRanks(frame, preferred);
  std::array<std::uint8_t, 16> byRank{};
  for (int c = 0; c < 16; ++c) byRank[ranks[c]] = static_cast<std::uint8_t>(c);

  // Source column x belongs to target column x * width / kW, so every source
  // pixel falls in exactly one block.
  std::vector<int> targetX(kW);
  for (int x = 0; x < kW; ++x) targetX[x] = x * width / kW;
  std::vector<int> best(static_cast<std::size_t>(width) * height, 16);
  const std::uint8_t* pixels = frame.Pixels();
  for (int y = 0; y < kH; ++y) {
    int* row = best.data() + static_cast<std::size_t>(y * height / kH) * width;
    const std::uint8_t* source = pixels + static_cast<std::size_t>(y) * kW;
    for (int x = 0; x < kW; ++x) {
      int& slot = row[targetX[x]];
      slot = std::min(slot, ranks[source[x]]);
    }
  }
  IndexedImage image{width, height, std::vector<std::uint8_t>(best.size())};
  for (std::size_t i = 0; i < best.size(); ++i) image.pixels[i] = byRank[best[i]];
  return image;
}

IndexedImage ScaleUp(const Framebuffer& frame, int factor) {
  factor = std::max(factor, 1);
  constexpr int kW = Framebuffer::kWidth, kH = Framebuffer::kHeight;
  IndexedImage image{kW * factor, kH * factor, {}};
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* source = frame.Pixels() + static_cast<std::size_t>(y / factor) * kW;
    std::uint8_t* target = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
    for (int x = 0; x < image.width; ++x) target[x] = source[x / factor];
  }
  return image;
}

}  // namespace curvana
