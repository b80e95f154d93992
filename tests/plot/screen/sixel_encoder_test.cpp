#include "plot/screen/sixel_encoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "libsixel_reference.h"
#include "plot/framebuffer.h"
#include "plot/screen/priority_pool.h"
#include "plot/screen/sixel_presenter.h"
#include "raster_helpers.h"
#include "sixel_decode.h"
#include "typical_graph.h"

namespace curvana {
namespace {

// The DCS introducer and raster attributes, up to the colour table.
std::string Header(const std::string& sixel) {
  return sixel.substr(0, sixel.find('#'));
}

// The typical graph with a dot of every colour, so that the colour table is
// complete, some on a band's last row.
Framebuffer GraphWithEveryColor() {
  Framebuffer frame;
  test::StartDefault(frame);
  test::DrawTypicalGraph(frame, kThickWidth);
  for (int c = 0; c < 16; ++c) frame.PutPixel(100 + 7 * c, 5 + c, c);
  return frame;
}

TEST(SixelEncoderTest, EnlargedFrameDecodesToTodaysPicture) {
  const Framebuffer frame = GraphWithEveryColor();
  const IndexedImage image = Unscaled(frame);
  SixelEncoder encoder;
  std::string sixel;
  for (int factor = 1; factor <= 4; ++factor) {
    SCOPED_TRACE(factor);
    encoder.Encode(frame, nullptr, factor, sixel);
    const std::string today = test::EncodeSixel(Unscaled(frame), factor);
    EXPECT_EQ(Header(sixel), Header(today));
    const IndexedImage decoded = test::DecodeSixel(sixel);
    ASSERT_EQ(decoded.width, 640 * factor);
    ASSERT_EQ(decoded.height, 480 * factor);
    EXPECT_TRUE(decoded.pixels == test::DecodeSixel(today).pixels);
    EXPECT_TRUE(decoded.pixels == test::Enlarge(image, factor).pixels);
  }
}

// Reduced pictures come in any size: partial last bands, one-pixel rows and
// columns, runs shorter and longer than the eight bytes compared at a time.
TEST(SixelEncoderTest, PicturesOfAnySizeDecodeToThemselves) {
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{1, 1}, {9, 1}, {1, 7}, {13, 5}, {13, 6}, {17, 7}, {40, 13}, {67, 11}};
  std::mt19937 random(15);
  const Framebuffer unused;
  SixelEncoder encoder;
  std::string sixel;
  for (const Size& size : sizes) {
    IndexedImage image{size.width, size.height, {}};
    while (image.pixels.size() < static_cast<std::size_t>(size.width * size.height)) {
      // Runs of 1 to 20 pixels; numbers above 15 stand for their colour modulo 16.
      const auto color = static_cast<std::uint8_t>(random() % 32);
      image.pixels.insert(image.pixels.end(), 1 + random() % 20, color);
    }
    image.pixels.resize(static_cast<std::size_t>(size.width * size.height));
    for (int factor = 1; factor <= 3; ++factor) {
      SCOPED_TRACE(::testing::Message() << size.width << 'x' << size.height << " x" << factor);
      encoder.Encode(unused, &image, factor, sixel);
      const IndexedImage expected = test::Enlarge(image, factor);
      const IndexedImage decoded = test::DecodeSixel(sixel);
      ASSERT_EQ(decoded.width, expected.width);
      ASSERT_EQ(decoded.height, expected.height);
      EXPECT_EQ(decoded.pixels, expected.pixels);
      EXPECT_EQ(Header(sixel), Header(test::EncodeSixel(expected)));
    }
  }
}

// One encoder and one output buffer for many pictures: nothing of a larger
// picture before may show in a smaller one.
TEST(SixelEncoderTest, KeptBuffersDoNotCarryOverBetweenPictures) {
  const Framebuffer frame = GraphWithEveryColor();
  IndexedImage small{5, 8, std::vector<std::uint8_t>(40, 9)};
  small.pixels[7] = 12;
  SixelEncoder kept, fresh;
  std::string keptBytes, freshBytes;
  kept.Encode(frame, nullptr, 3, keptBytes);
  kept.Encode(frame, &small, 2, keptBytes);
  fresh.Encode(frame, &small, 2, freshBytes);
  EXPECT_EQ(keptBytes, freshBytes);
  EXPECT_EQ(test::DecodeSixel(keptBytes).pixels, test::Enlarge(small, 2).pixels);

  const IndexedImage empty;
  kept.Encode(frame, &empty, 1, keptBytes);
  EXPECT_TRUE(keptBytes.empty());
}

}  // namespace
}  // namespace curvana
