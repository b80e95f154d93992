// Pictures as RGB pixels, and their comparison within anti-aliasing: what
// one draws in a colour the other must have drawn within a pixel or two of it, at
// least partly in that colour.
#pragma once

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/vga_palette.h"
#include "plot/framebuffer.h"

namespace curvana::test {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline RgbImage FromFramebuffer(const Framebuffer& frame) {
  RgbImage image{Framebuffer::kWidth, Framebuffer::kHeight, {}};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) image.pixels.push_back(kEgaPalette[frame.At(x, y)]);
  return image;
}

// A PNG file's pixels; an empty image when it is not one.
inline RgbImage DecodePng(const std::string& bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> raw(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, raw.data(), 0, nullptr)) return {};
  RgbImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
  for (std::size_t i = 0; i + 2 < raw.size(); i += 3) image.pixels.push_back({raw[i], raw[i + 1], raw[i + 2]});
  return image;
}

// How much of color a pixel holds mixed with other, 0 to 1: the share that
// brings other nearest the pixel, or 0 when even that mix stays far from it.
inline double Share(Rgb pixel, Rgb color, Rgb other) {
  const double d[3] = {static_cast<double>(color.r - other.r),
                       static_cast<double>(color.g - other.g),
                       static_cast<double>(color.b - other.b)};
  const double p[3] = {static_cast<double>(pixel.r - other.r),
                       static_cast<double>(pixel.g - other.g),
                       static_cast<double>(pixel.b - other.b)};
  const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  if (length == 0) return 0;
  const double share = std::clamp((p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / length, 0.0, 1.0);
  double residual = 0;
  for (int i = 0; i < 3; ++i) residual += (p[i] - share * d[i]) * (p[i] - share * d[i]);
  return residual <= 16.0 * 16.0 ? share : 0;
}

// The VGA colours that appear unmixed in the image.
inline std::vector<Rgb> ColorsOf(const RgbImage& image) {
  std::vector<Rgb> colors;
  for (const Rgb& color : kEgaPalette)
    if (std::find(image.pixels.begin(), image.pixels.end(), color) != image.pixels.end())
      colors.push_back(color);
  return colors;
}

// The colours of the image that appear unmixed within two pixels of (x, y),
// and the background: what anti-aliasing there mixes a line with.
inline std::vector<Rgb> ColorsAround(const RgbImage& image, int x, int y,
                                     const std::vector<Rgb>& colors, Rgb background) {
  std::vector<Rgb> around = {background};
  for (int v = std::max(y - 2, 0); v <= std::min(y + 2, image.height - 1); ++v)
    for (int u = std::max(x - 2, 0); u <= std::min(x + 2, image.width - 1); ++u) {
      const Rgb pixel = image.At(u, v);
      if (std::find(around.begin(), around.end(), pixel) == around.end() &&
          std::find(colors.begin(), colors.end(), pixel) != colors.end())
        around.push_back(pixel);
    }
  return around;
}

// How much of color the pixel holds mixed with any of the others.
inline double ShareAmong(Rgb pixel, Rgb color, const std::vector<Rgb>& others) {
  double best = 0;
  for (const Rgb& other : others)
    if (other != color) best = std::max(best, Share(pixel, color, other));
  return best;
}

// The pixels that a draws in a colour other than the background (at least
// half of it, mixed with a colour found unmixed around it) of which b holds
// less than minShare within reach pixels around them; "" when there are
// none, else the count and the first of them.
inline std::string UnmatchedInk(const RgbImage& a, const RgbImage& b, Rgb background,
                                double minShare, int reach = 1) {
  if (a.width != b.width || a.height != b.height)
    return "sizes differ: " + std::to_string(a.width) + "x" + std::to_string(a.height) + " and " +
           std::to_string(b.width) + "x" + std::to_string(b.height);
  std::vector<Rgb> colors = ColorsOf(a);
  for (const Rgb& color : ColorsOf(b))
    if (std::find(colors.begin(), colors.end(), color) == colors.end()) colors.push_back(color);
  int count = 0;
  std::string first;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const Rgb pixel = a.At(x, y);
      if (pixel == background) continue;
      // What either picture has unmixed here: a line may have no unmixed
      // pixel in the anti-aliased one.
      std::vector<Rgb> under = ColorsAround(a, x, y, colors, background);
      for (const Rgb& color : ColorsAround(b, x, y, colors, background))
        if (std::find(under.begin(), under.end(), color) == under.end()) under.push_back(color);
      for (const Rgb& ink : colors) {
        if (ink == background || ShareAmong(pixel, ink, under) < 0.5) continue;
        double best = 0;
        for (int dy = -reach; dy <= reach; ++dy)
          for (int dx = -reach; dx <= reach; ++dx) {
            const int u = x + dx, v = y + dy;
            if (u >= 0 && v >= 0 && u < b.width && v < b.height)
              best = std::max(best, ShareAmong(b.At(u, v), ink, under));
          }
        if (best < minShare && count++ == 0)
          first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  return count == 0 ? "" : std::to_string(count) + " pixels, the first at " + first;
}

}  // namespace curvana::test
