#include "plot/png_writer.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "base/vga_palette.h"

namespace curvana {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// One row of the picture, each pixel repeated scale times across, two pixels
// a byte (the high nibble first).
void PackRow(const std::uint8_t* pixels, int scale, std::vector<std::uint8_t>& row) {
  const std::size_t width = static_cast<std::size_t>(Framebuffer::kWidth) * scale;
  row.resize((width + 1) / 2);
  if (scale == 1) {
    for (std::size_t i = 0; i < row.size(); ++i)
      row[i] = static_cast<std::uint8_t>(pixels[2 * i] << 4 | pixels[2 * i + 1]);
    return;
  }
  std::fill(row.begin(), row.end(), 0);
  std::size_t x = 0;
  for (int source = 0; source < Framebuffer::kWidth; ++source) {
    for (int copy = 0; copy < scale; ++copy, ++x)
      row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? pixels[source] << 4 : pixels[source]);
  }
}

// Runs libpng's writer; libpng reports errors by longjmp, so nothing with a
// destructor may live in this frame between setjmp and the end.
bool EncodeInto(std::vector<std::uint8_t>& out, const Framebuffer& frame, int scale,
                std::vector<std::uint8_t>& row, PngCompression compression) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendBytes, NoFlush);
  if (compression == PngCompression::kFast) {
    // Graphs are long runs of one colour: no row filters and the fastest
    // deflate level lose little size there.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
  }
  const int width = Framebuffer::kWidth * scale;
  png_set_IHDR(png, info, width, Framebuffer::kHeight * scale, 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::array<png_color, kColorCount> palette;
  for (int i = 0; i < kColorCount; ++i) {
    palette[i] = {kEgaPalette[i].r, kEgaPalette[i].g, kEgaPalette[i].b};
  }
  png_set_PLTE(png, info, palette.data(), kColorCount);
  png_write_info(png, info);
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    PackRow(frame.Pixels() + static_cast<std::size_t>(y) * Framebuffer::kWidth, scale, row);
    for (int copy = 0; copy < scale; ++copy) png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Framebuffer& frame, PngCompression compression,
                                    int scale) {
  std::vector<std::uint8_t> out, row;
  if (scale < 1 || !EncodeInto(out, frame, scale, row, compression)) out.clear();
  return out;
}

bool WritePng(const Framebuffer& frame, const std::string& path) {
  const std::vector<std::uint8_t> bytes = EncodePng(frame);
  if (bytes.empty()) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  return std::fclose(file.release()) == 0 && written;
}

}  // namespace curvana
