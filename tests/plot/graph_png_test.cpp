// The PNG files of graphs: every picture, of any size and enlargement,
// reads back through libpng pixel for pixel.
#include "plot/graph_png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <functional>
#include <random>
#include <vector>

#include "base/vga_palette.h"
#include "plot/framebuffer.h"
#include "typical_graph.h"

namespace curvana {
namespace {

// Whether the PNG of pixels holds them, each as a scale x scale square.
::testing::AssertionResult ReadsBack(const std::vector<std::uint8_t>& pixels, int width, int height,
                                     int scale) {
  // Each value in pixels must be a palette index from 0 to 15, stored row by row without padding.
  const std::vector<std::uint8_t> png = EncodeGraphPng(pixels.data(), width, height, scale);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // Reads only the header. The format is chosen between this call and the finishing one, so libpng
  // converts whatever the file stores to three bytes a pixel.
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
    return ::testing::AssertionFailure() << "no PNG: " << image.message;
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // The 0 asks for rows packed without padding, which the index into rgb below relies on.
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
    return ::testing::AssertionFailure() << "unreadable: " << image.message;
  const int outWidth = width * scale, outHeight = height * scale;
  if (static_cast<int>(image.width) != outWidth || static_cast<int>(image.height) != outHeight)
    return ::testing::AssertionFailure() << "read back as " << image.width << " x " << image.height;
  for (int y = 0; y < outHeight; ++y)
    for (int x = 0; x < outWidth; ++x) {
      // Integer division maps a whole square to one source pixel: with width 3 and scale 3, output
      // 7,4 reads index 1 * 3 + 2 = 5.
      const Rgb color = kEgaPalette[pixels[(y / scale) * width + x / scale]];
      const std::uint8_t* p = rgb.data() + 3 * (static_cast<std::size_t>(y) * outWidth + x);
      if (p[0] != color.r || p[1] != color.g || p[2] != color.b)
        return ::testing::AssertionFailure() << "pixel " << x << ", " << y;
    }
  return ::testing::AssertionSuccess();
}

TEST(GraphPngTest, EveryPictureReadsBack) {
  // The fixed seed makes the noise the same in every run, so a failure can be repeated.
  std::mt19937 random(24);
  struct Case {
    const char* what;
    int width, height, scale;
    std::function<int(int x, int y)> color;
  };
  // The long rows are sized for two pixels a byte plus PNG's filter byte: 65534 pixels make 32767
  // + 1 = 32768 bytes, while 70000, or 7000 enlarged ten times, make 35001. Odd widths leave the
  // last byte half used.
  const std::vector<Case> cases = {
      {"one pixel", 1, 1, 1, [](int, int) { return 9; }},
      {"an odd width", 7, 5, 1, [](int x, int y) { return (x * 3 + y) % 16; }},
      {"enlarged, odd", 3, 2, 3, [](int x, int y) { return x + 4 * y; }},
      {"noise: literals only", 641, 40, 1,
       [&](int, int) { return static_cast<int>(random() % 16); }},
      {"one colour: runs and rows above", 640, 480, 1, [](int, int) { return 0; }},
      {"runs longer than a copy", 2000, 3, 1, [](int x, int) { return x < 1500 ? 4 : 5; }},
      {"rows that change a little", 640, 480, 2,
       [](int x, int y) { return x == y || x == 320 ? 12 : (y % 50 == 0 ? 2 : 0); }},
      // Rows alike, so that each would copy the one above: at most 32768
      // bytes back, the farthest a copy reaches; longer ones have none.
      {"rows of 32768 bytes", 65534, 3, 1, [](int x, int) { return x / 100 % 16; }},
      {"rows longer than a copy reaches", 70000, 3, 1, [](int x, int) { return x / 100 % 16; }},
      {"enlarged past a copy's reach", 7000, 2, 10, [](int x, int) { return x / 10 % 16; }},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> pixels;
    // Rows outermost, the order in which the encoder and ReadsBack index the pixels.
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) pixels.push_back(static_cast<std::uint8_t>(c.color(x, y)));
    EXPECT_TRUE(ReadsBack(pixels, c.width, c.height, c.scale)) << c.what;
  }
}

TEST(GraphPngTest, AGraphReadsBackAtEveryScale) {
  for (int thickness : {kNormWidth, kThickWidth}) {
    Framebuffer frame;
    int driver = kDetect, mode = 0;
    // Must come before InitGraph, which fails when no adapter is present.
    frame.SetAdapterPresent(true);
    frame.InitGraph(driver, mode, "");
    test::DrawTypicalGraph(frame, thickness);
    // Copies the raster's bytes, one colour number per pixel, so that one drawing serves all three
    // scales.
    const std::vector<std::uint8_t> pixels(
        frame.Pixels(), frame.Pixels() + Framebuffer::kWidth * Framebuffer::kHeight);
    for (int scale : {1, 2, 5}) EXPECT_TRUE(ReadsBack(pixels, 640, 480, scale)) << scale;
  }
}

}  // namespace
}  // namespace curvana
