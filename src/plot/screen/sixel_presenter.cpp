#include "plot/screen/sixel_presenter.h"

#include <sixel.h>

#include <algorithm>
#include <memory>

#include "base/vga_palette.h"

namespace curvana {
namespace {

struct DitherRelease {
  void operator()(sixel_dither_t* dither) const { sixel_dither_unref(dither); }
};
struct OutputRelease {
  void operator()(sixel_output_t* output) const { sixel_output_unref(output); }
};

int AppendSixel(char* data, int size, void* target) {
  static_cast<std::string*>(target)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

SixelPlacement PlaceSixel(const Framebuffer& frame, const PictureArea& area,
                          const std::vector<int>& preferred) {
  constexpr int kW = Framebuffer::kWidth, kH = Framebuffer::kHeight;
  if (area.cellWidth <= 0 || area.cellHeight <= 0) return {};
  const int fullW = area.cols * area.cellWidth, fullH = area.rows * area.cellHeight;
  int areaW = fullW, areaH = fullH;
  if (area.maxWidth > 0 && area.maxHeight > 0) {
    areaW = std::min(areaW, area.maxWidth);
    areaH = std::min(areaH, area.maxHeight);
  }
  SixelPlacement placement;
  int shownW = 0, shownH = 0;
  if (areaW >= kW && areaH >= kH) {
    // Filling the area: the largest whole factor while encoding, and the
    // rest (less than one step of it) by nearest-pixel enlargement, which
    // keeps every pixel.
    const int width = std::min({areaW, areaH * kW / kH, kW * kMaxPictureScale});
    const int height = width * kH / kW;
    placement.factor = std::min(width / kW, height / kH);
    const int baseW = width / placement.factor, baseH = height / placement.factor;
    if (baseW != kW || baseH != kH) placement.image = Resample(frame, baseW, baseH, preferred);
    shownW = (placement.image.pixels.empty() ? kW : placement.image.width) * placement.factor;
    shownH = (placement.image.pixels.empty() ? kH : placement.image.height) * placement.factor;
  } else {
    const int width = std::max(1, std::min(areaW, areaH * kW / kH));
    placement.image = Resample(frame, width, std::max(1, width * kH / kW), preferred);
    shownW = placement.image.width;
    shownH = placement.image.height;
  }
  placement.col = std::max(0, (fullW - shownW) / 2 / area.cellWidth);
  placement.row = std::max(0, (fullH - shownH) / 2 / area.cellHeight);
  return placement;
}

// The palette holds only the colours the image uses, which keeps the sixel
// short; the pixels are renumbered to match.
std::string EncodeSixel(const IndexedImage& source, int factor) {
  factor = std::clamp(factor, 1, kMaxPictureScale);
  IndexedImage enlarged;
  if (factor > 1) {
    enlarged = {source.width * factor, source.height * factor, {}};
    enlarged.pixels.resize(static_cast<std::size_t>(enlarged.width) * enlarged.height);
    for (int y = 0; y < enlarged.height; ++y) {
      for (int x = 0; x < enlarged.width; ++x) {
        enlarged.pixels[static_cast<std::size_t>(y) * enlarged.width + x] =
            source.At(x / factor, y / factor);
      }
    }
  }
  const IndexedImage& image = factor > 1 ? enlarged : source;
  std::array<int, kColorCount> compact;
  compact.fill(-1);
  std::vector<unsigned char> pixels(image.pixels.size());
  std::vector<unsigned char> palette;
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const int color = image.pixels[i] & MaxColor;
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
    return {};
  }
  return bytes;
}

void SixelPresenter::Show(const Framebuffer& frame, const PictureArea& area, PictureOutput& out) {
  const SixelPlacement placement = PlaceSixel(frame, area, preferred_);
  // Clear first: clearing after the picture would erase it.
  out.Write(kClearScreen);
  out.PlaceCursor(placement.row, placement.col);
  encoder_.Encode(frame, placement.image.pixels.empty() ? nullptr : &placement.image,
                  placement.factor, sixel_);
  if (!sixel_.empty()) out.WritePicture(sixel_);
}

}  // namespace curvana
