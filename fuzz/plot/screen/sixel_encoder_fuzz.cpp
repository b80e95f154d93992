// Arbitrary pictures and factors 1 to 4 through the sixel encoder: libsixel
// must decode its bytes to the picture, enlarged, and nothing of an earlier
// picture may show (one encoder and one buffer serve every run).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "plot/screen/sixel_encoder.h"
#include "sixel_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const curvana::Framebuffer kFrame;
  static curvana::SixelEncoder encoder;
  static std::string sixel;
  if (size < 3) return 0;
  // Factor, width (1..128) and height (1..40), then the colour numbers, as
  // many as there are; the rest of the picture repeats them.
  const int factor = 1 + data[0] % 4;
  const int width = 1 + data[1] % 128, height = 1 + data[2] % 40;
  data += 3;
  size -= 3;
  curvana::IndexedImage image{width, height, {}};
  for (int i = 0; i < width * height; ++i) {
    image.pixels.push_back(size == 0 ? 0 : data[static_cast<std::size_t>(i) % size]);
  }
  encoder.Encode(kFrame, &image, factor, sixel);

  const curvana::IndexedImage decoded = curvana::test::DecodeSixel(sixel);
  if (decoded.width != width * factor || decoded.height != height * factor) std::abort();
  for (int y = 0; y < decoded.height; ++y) {
    for (int x = 0; x < decoded.width; ++x) {
      if (decoded.At(x, y) != (image.At(x / factor, y / factor) & curvana::kMaxColor)) std::abort();
    }
  }
  return 0;
}
