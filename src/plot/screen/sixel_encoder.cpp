#include "plot/screen/sixel_encoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "base/vga_palette.h"

namespace curvana {
namespace {

constexpr int kBandHeight = 6;
constexpr char kSixelBase = '?';  // the sixel with no pixel set
// A run this long or longer is written as "!count" and one sixel.
constexpr int kShortestRepeat = 4;

// Appends to a string through a raw pointer; Reserve before each stretch of
// writes. Growing keeps the capacity the string already has, so a buffer
// kept between pictures stops growing after the first.
class ByteWriter {
 public:
  explicit ByteWriter(std::string& out) : out_(out) { out_.clear(); }
  ~ByteWriter() { out_.resize(length_); }

  void Reserve(std::size_t bytes) {
    if (length_ + bytes <= out_.size()) return;
    out_.resize(std::max({length_ + bytes, 2 * out_.size(), out_.capacity()}));
  }
  void Put(char c) { out_[length_++] = c; }
  void Put(std::string_view text) {
    std::memcpy(out_.data() + length_, text.data(), text.size());
    length_ += text.size();
  }
  void PutNumber(unsigned value) {
    char digits[10];
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (count > 0) Put(digits[--count]);
  }
  // `count` copies of one sixel.
  void PutRun(char sixel, unsigned count) {
    if (count >= kShortestRepeat) {
      Put('!');
      PutNumber(count);
      Put(sixel);
    } else {
      for (unsigned i = 0; i < count; ++i) Put(sixel);
    }
  }

 private:
  std::string& out_;
  std::size_t length_ = 0;
};

// The palette in the sixel's percent form, rounded to the nearest percent.
unsigned Percent(std::uint8_t level) { return (level * 100u + 127u) / 255u; }

// Where the run of bytes equal to line[from] ends, at most at `end`; eight
// bytes are compared at a time.
int RunEnd(const std::uint8_t* line, int from, int end) {
  const std::uint64_t pattern = 0x0101010101010101ull * line[from];
  int x = from + 1;
  for (; x + 8 <= end; x += 8) {
    std::uint64_t word;
    std::memcpy(&word, line + x, sizeof word);
    if (const std::uint64_t differ = word ^ pattern; differ != 0) {
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(differ)
                                                                 : std::countl_zero(differ);
      return x + bit / 8;
    }
  }
  while (x < end && line[x] == line[from]) ++x;
  return x;
}

// A distinct source row of a band and the band rows (bits) it fills.
struct BandRow {
  const std::uint8_t* pixels;
  std::uint16_t colors;
  std::uint8_t bits;
};

}  // namespace

void SixelEncoder::Encode(const Framebuffer& frame, const IndexedImage* reduced, int factor,
                          std::string& out) {
  if (reduced != nullptr) {
    EncodeRaster(reduced->pixels.data(), reduced->width, reduced->height, factor, out);
  } else {
    EncodeRaster(frame.Pixels(), Framebuffer::kWidth, Framebuffer::kHeight, factor, out);
  }
}

void SixelEncoder::EncodeRaster(const std::uint8_t* pixels, int width, int height, int factor,
                                std::string& out) {
  ByteWriter writer(out);
  if (width <= 0 || height <= 0) return;
  factor = std::max(factor, 1);
  const auto rowLength = static_cast<std::size_t>(width);

  rowColors_.resize(static_cast<std::size_t>(height));
  unsigned used = 0;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * rowLength;
    unsigned colors = 0;
    for (int x = 0; x < width; ++x) colors |= 1u << (row[x] & MaxColor);
    rowColors_[static_cast<std::size_t>(y)] = static_cast<std::uint16_t>(colors);
    used |= colors;
  }

  const unsigned outWidth = static_cast<unsigned>(width) * static_cast<unsigned>(factor);
  const int outHeight = height * factor;
  writer.Reserve(64 + kColorCount * 20);
  writer.Put("\x1bPq\"1;1;");
  writer.PutNumber(outWidth);
  writer.Put(';');
  writer.PutNumber(static_cast<unsigned>(outHeight));
  for (int c = 0; c < kColorCount; ++c) {
    if ((used >> c & 1) == 0) continue;
    writer.Put('#');
    writer.PutNumber(static_cast<unsigned>(c));
    writer.Put(";2;");
    writer.PutNumber(Percent(kEgaPalette[c].r));
    writer.Put(';');
    writer.PutNumber(Percent(kEgaPalette[c].g));
    writer.Put(';');
    writer.PutNumber(Percent(kEgaPalette[c].b));
  }

  mask_.resize(rowLength);
  std::uint8_t* mask = mask_.data();
  // A line of one colour is at most a run of two bytes plus a count for
  // every source pixel, its colour and the band's separator.
  const std::size_t lineBytes = rowLength * 12 + 16;
  // Output row `top + k` shows source row `sourceRow`, already shown
  // `repeated` times; counted, not divided.
  int sourceRow = 0, repeated = 0;
  for (int top = 0; top < outHeight; top += kBandHeight) {
    std::array<BandRow, kBandHeight> rows;
    int rowCount = 0;
    unsigned bandColors = 0;
    for (int k = 0; k < kBandHeight && top + k < outHeight; ++k) {
      const std::uint8_t* source = pixels + static_cast<std::size_t>(sourceRow) * rowLength;
      if (rowCount == 0 || rows[rowCount - 1].pixels != source) {
        rows[rowCount++] = {source, rowColors_[static_cast<std::size_t>(sourceRow)], 0};
        bandColors |= rows[rowCount - 1].colors;
      }
      rows[rowCount - 1].bits |= static_cast<std::uint8_t>(1u << k);
      if (++repeated == factor) repeated = 0, ++sourceRow;
    }

    if (top > 0) {
      writer.Reserve(1);
      writer.Put('-');
    }
    // The column the next sixel of this band's line lands in; a colour
    // that starts at or after it shares the line instead of starting anew.
    unsigned cursor = 0;
    bool firstColor = true;
    for (int c = 0; c < kColorCount; ++c) {
      if ((bandColors >> c & 1) == 0) continue;
      bool filled = false;
      for (int r = 0; r < rowCount; ++r) {
        if ((rows[r].colors >> c & 1) == 0) continue;
        const std::uint8_t* source = rows[r].pixels;
        const std::uint8_t bits = rows[r].bits;
        if (filled) {
          for (int x = 0; x < width; ++x) mask[x] |= (source[x] & MaxColor) == c ? bits : 0;
        } else {
          for (int x = 0; x < width; ++x) mask[x] = (source[x] & MaxColor) == c ? bits : 0;
          filled = true;
        }
      }

      writer.Reserve(lineBytes);
      const int start = mask[0] != 0 ? 0 : RunEnd(mask, 0, width);
      const unsigned startColumn = static_cast<unsigned>(start) * static_cast<unsigned>(factor);
      if (!firstColor && startColumn < cursor) {
        writer.Put('$');
        cursor = 0;
      }
      firstColor = false;
      writer.Put('#');
      writer.PutNumber(static_cast<unsigned>(c));
      writer.PutRun(kSixelBase, startColumn - cursor);
      // Runs of source pixels, each as wide as `factor` output pixels; the
      // blank end of the line is left out.
      int x = start;
      while (x < width) {
        const int end = RunEnd(mask, x, width);
        if (mask[x] == 0 && end == width) break;
        writer.PutRun(static_cast<char>(kSixelBase + mask[x]),
                      static_cast<unsigned>(end - x) * static_cast<unsigned>(factor));
        x = end;
      }
      cursor = static_cast<unsigned>(x) * static_cast<unsigned>(factor);
    }
  }
  writer.Reserve(2);
  writer.Put("\x1b\\");
}

}  // namespace curvana
