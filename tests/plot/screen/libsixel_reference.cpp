/*
 * Turns an indexed image into sixel bytes through libsixel's C interface. EncodeSixel enlarges the
 * image if asked, renumbers its colours and gives palette and pixels to a dither; the encoder then
 * hands its output in pieces to AppendSixel, which gathers them in one string. The unique_ptr
 * deleters drop the libsixel references on early returns too.
 */
#include "libsixel_reference.h"

#include <sixel.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "base/vga_palette.h"
#include "plot/screen/presenter.h"

namespace curvana::test {
namespace {

struct DitherRelease {
  void operator()(sixel_dither_t* dither) const { sixel_dither_unref(dither); }
};
struct OutputRelease {
  void operator()(sixel_output_t* output) const { sixel_output_unref(output); }
};

// The target is the string whose address was given to sixel_output_new, so that string must
// outlive the output object.
int AppendSixel(char* data, int size, void* target) {
  static_cast<std::string*>(target)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

IndexedImage Enlarge(const IndexedImage& image, int factor) {
  IndexedImage large{image.width * factor, image.height * factor, {}};
  // The cast comes before the multiplication so that the product is computed in size_t, not int.
  large.pixels.resize(static_cast<std::size_t>(large.width) * large.height);
  for (int y = 0; y < large.height; ++y) {
    for (int x = 0; x < large.width; ++x) {
      large.pixels[static_cast<std::size_t>(y) * large.width + x] =
          image.At(x / factor, y / factor) & kMaxColor;
    }
  }
  return large;
}

// The palette holds only the colours the image uses, which keeps the sixel
// short; the pixels are renumbered to match.
std::string EncodeSixel(const IndexedImage& source, int factor) {
  // A factor of 0 or less becomes 1, so Enlarge never divides by zero here.
  factor = std::clamp(factor, 1, kMaxPictureScale);
  IndexedImage enlarged;
  if (factor > 1) enlarged = Enlarge(source, factor);
  const IndexedImage& image = factor > 1 ? enlarged : source;
  std::array<int, kColorCount> compact;
  compact.fill(-1);
  std::vector<unsigned char> pixels(image.pixels.size());
  std::vector<unsigned char> palette;
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const int color = image.pixels[i] & kMaxColor;
    // -1 marks a colour not met yet. Pixels 4, 0, 4 become 0, 1, 0, with the palette holding
    // colour 4, then colour 0.
    if (compact[color] < 0) {
      compact[color] = static_cast<int>(palette.size() / 3);
      palette.insert(palette.end(),
                     {kEgaPalette[color].r, kEgaPalette[color].g, kEgaPalette[color].b});
    }
    pixels[i] = static_cast<unsigned char>(compact[color]);
  }
  if (pixels.empty()) return {};

  std::string bytes;
  sixel_dither_t* rawDither = nullptr;
  if (SIXEL_FAILED(sixel_dither_new(&rawDither, static_cast<int>(palette.size() / 3), nullptr)))
    return {};
  std::unique_ptr<sixel_dither_t, DitherRelease> dither(rawDither);
  sixel_dither_set_palette(dither.get(), palette.data());
  // Without PAL8 the encoder would read three bytes a pixel.
  sixel_dither_set_pixelformat(dither.get(), SIXEL_PIXELFORMAT_PAL8);

  sixel_output_t* rawOutput = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&rawOutput, AppendSixel, &bytes, nullptr))) return {};
  std::unique_ptr<sixel_output_t, OutputRelease> output(rawOutput);
  // Repeat counts above 255 are valid sixel and make long runs one command.
  sixel_output_set_gri_arg_limit(output.get(), 0);
  if (SIXEL_FAILED(
          sixel_encode(pixels.data(), image.width, image.height, 8, dither.get(), output.get()))) {
    // Pieces already appended to bytes are dropped, so a caller never gets a truncated sixel.
    return {};
  }
  return bytes;
}

}  // namespace curvana::test
