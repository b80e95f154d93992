/*
 * Packs pictures of one byte a pixel into rows of 4-bit palette numbers, lets libpng compress them
 * into memory, and writes the finished bytes to a descriptor. EncodePng owns the packed rows and
 * the output vector, and EncodeInto only borrows them, so a libpng error can unwind past no
 * destructor. An empty vector is the sign of failure throughout, and WritePng checks for it before
 * it touches the path.
 */
#include "plot/png_writer.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <array>

#include "base/vga_palette.h"

namespace curvana {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  // The io pointer is the vector that EncodeInto gave to png_set_write_fn; each call adds the next
  // piece of the PNG stream to its end.
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// Runs libpng's writer; libpng reports errors by longjmp, so nothing with a
// destructor may live in this frame between setjmp and the end.
bool EncodeInto(std::vector<std::uint8_t>& out, std::vector<std::uint8_t>& rows, int width,
                int height, int level) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 at first; a later libpng error returns here with a nonzero value, and both
  // structs are freed. png and info are not assigned after this point, so their values still hold
  // after the jump.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendBytes, NoFlush);
  png_set_compression_level(png, level);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::array<png_color, kColorCount> palette;
  for (int i = 0; i < kColorCount; ++i) {
    palette[i] = {kEgaPalette[i].r, kEgaPalette[i].g, kEgaPalette[i].b};
  }
  png_set_PLTE(png, info, palette.data(), kColorCount);
  png_write_info(png, info);
  // Must equal the stride EncodePng packed with: two pixels a byte, rounded up, so a width of 5
  // takes 3 bytes a row.
  const std::size_t stride = (static_cast<std::size_t>(width) + 1) / 2;
  for (int y = 0; y < height; ++y)
    png_write_row(png, rows.data() + static_cast<std::size_t>(y) * stride);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const std::uint8_t* pixels, int width, int height,
                                    int level) {
  if (width <= 0 || height <= 0) return {};
  const std::size_t stride = (static_cast<std::size_t>(width) + 1) / 2;
  std::vector<std::uint8_t> rows(stride * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = pixels + static_cast<std::size_t>(y) * width;
    std::uint8_t* target = rows.data() + static_cast<std::size_t>(y) * stride;
    // Two pixels a byte, the left one in the high half; an odd last pixel
    // leaves the low half 0.
    const int pairs = width / 2;
    for (int i = 0; i < pairs; ++i) {
      // The mask keeps each number within its half of the byte; colours 12 and 3 become 0xC3.
      target[i] = static_cast<std::uint8_t>((source[2 * i] & 15) << 4 | (source[2 * i + 1] & 15));
    }
    if (width % 2 != 0) target[pairs] = static_cast<std::uint8_t>((source[width - 1] & 15) << 4);
  }
  std::vector<std::uint8_t> out;
  // An error may come after some bytes were already appended; clearing them keeps a truncated PNG
  // from passing as a result.
  if (!EncodeInto(out, rows, width, height, level)) out.clear();
  return out;
}

std::vector<std::uint8_t> EncodePng(const Framebuffer& frame) {
  return EncodePng(frame.Pixels(), Framebuffer::kWidth, Framebuffer::kHeight);
}

bool WriteBytes(const std::vector<std::uint8_t>& bytes, const std::string& path) {
  const bool toStandardOutput = path == "-";
  const int fd = toStandardOutput
                     ? STDOUT_FILENO
                     : open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool written = true;
  for (std::size_t done = 0; written && done < bytes.size();) {
    // write may take fewer bytes than offered, so the loop goes on from done; a result of 0 or
    // less ends it as a failure.
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    written = n > 0;
    if (written) done += static_cast<std::size_t>(n);
  }
  // close stands first so that the file is closed even after a failed write, and its own error
  // counts as well. Standard output stays open for the caller.
  return (toStandardOutput || close(fd) == 0) && written;
}

bool WritePng(const Framebuffer& frame, const std::string& path) {
  const std::vector<std::uint8_t> bytes = EncodePng(frame);
  // With no bytes the path is never opened, so a failed encoding does not truncate an existing
  // file.
  return !bytes.empty() && WriteBytes(bytes, path);
}

}  // namespace curvana
