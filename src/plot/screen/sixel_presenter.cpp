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

// The picture to send (the frame enlarged by a whole factor, or a reduced
// copy of it) and its cell position for the area.
struct Placement {
  IndexedImage reduced;  // empty unless the frame is reduced
  int factor = 1;
  int width = Framebuffer::kWidth, height = Framebuffer::kHeight;
  int row = 0, col = 0;
};

Placement Place(const Framebuffer& frame, const PictureArea& area,
                const std::vector<int>& preferred) {
  constexpr int kW = Framebuffer::kWidth, kH = Framebuffer::kHeight;
  if (area.cell_width <= 0 || area.cell_height <= 0) return {};
  const int full_w = area.cols * area.cell_width, full_h = area.rows * area.cell_height;
  int area_w = full_w, area_h = full_h;
  if (area.max_width > 0 && area.max_height > 0) {
    area_w = std::min(area_w, area.max_width);
    area_h = std::min(area_h, area.max_height);
  }
  Placement placement;
  if (area_w >= kW && area_h >= kH) {
    placement.factor = std::min(area_w / kW, area_h / kH);
    placement.width = kW * placement.factor;
    placement.height = kH * placement.factor;
  } else {
    const int width = std::max(1, std::min(area_w, area_h * kW / kH));
    placement.reduced = PoolDown(frame, width, std::max(1, width * kH / kW), preferred);
    placement.width = placement.reduced.width;
    placement.height = placement.reduced.height;
  }
  placement.col = std::max(0, (full_w - placement.width) / 2 / area.cell_width);
  placement.row = std::max(0, (full_h - placement.height) / 2 / area.cell_height);
  return placement;
}

}  // namespace

// The palette holds only the colours the image uses, which keeps the sixel
// short; the pixels are renumbered to match.
std::string EncodeSixel(const IndexedImage& image) {
  std::array<int, kColorCount> compact;
  compact.fill(-1);
  std::vector<unsigned char> pixels(image.pixels.size());
  std::vector<unsigned char> palette;
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const int colour = image.pixels[i] & MaxColor;
    if (compact[colour] < 0) {
      compact[colour] = static_cast<int>(palette.size() / 3);
      palette.insert(palette.end(),
                     {kEgaPalette[colour].r, kEgaPalette[colour].g, kEgaPalette[colour].b});
    }
    pixels[i] = static_cast<unsigned char>(compact[colour]);
  }
  if (pixels.empty()) return {};

  std::string bytes;
  sixel_dither_t* raw_dither = nullptr;
  if (SIXEL_FAILED(sixel_dither_new(&raw_dither, static_cast<int>(palette.size() / 3), nullptr)))
    return {};
  std::unique_ptr<sixel_dither_t, DitherRelease> dither(raw_dither);
  sixel_dither_set_palette(dither.get(), palette.data());
  // Without PAL8 the encoder would read three bytes a pixel.
  sixel_dither_set_pixelformat(dither.get(), SIXEL_PIXELFORMAT_PAL8);

  sixel_output_t* raw_output = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&raw_output, AppendSixel, &bytes, nullptr))) return {};
  std::unique_ptr<sixel_output_t, OutputRelease> output(raw_output);
  // Repeat counts above 255 are valid sixel and make long runs one command.
  sixel_output_set_gri_arg_limit(output.get(), 0);
  if (SIXEL_FAILED(
          sixel_encode(pixels.data(), image.width, image.height, 8, dither.get(), output.get()))) {
    return {};
  }
  return bytes;
}

void SixelPresenter::Show(const Framebuffer& frame, const PictureArea& area, TerminalOutput& out) {
  const Placement placement = Place(frame, area, preferred_);
  // Clear first: clearing after the picture would erase it.
  out.Write(kClearScreen);
  out.Write(CursorTo(placement.row, placement.col));
  encoder_.Encode(frame, placement.reduced.pixels.empty() ? nullptr : &placement.reduced,
                  placement.factor, sixel_);
  if (!sixel_.empty()) out.WritePicture(sixel_);
}

}  // namespace curvana
