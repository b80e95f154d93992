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
constexpr unsigned kShortestRepeat = 4;

// The palette in the sixel's percent form, rounded to the nearest percent.
unsigned Percent(std::uint8_t level) {
  return (level * 100u + 127u) / 255u;
}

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

// Sets `bits` in the sixels where the row has the colour; `keep` adds them
// to what the sixels hold, else replaces it. Bytes throughout, so that the
// loops are vectorised 16 pixels at a time.
void AddRow(std::uint8_t* sixels, const std::uint8_t* row, int width, std::uint8_t color,
            std::uint8_t bits, bool keep) {
  if (keep) {
    for (int x = 0; x < width; ++x) sixels[x] |= (row[x] & kMaxColor) == color ? bits : 0;
  } else {
    for (int x = 0; x < width; ++x) sixels[x] = (row[x] & kMaxColor) == color ? bits : 0;
  }
}

}  // namespace

// Appends to a string through a raw pointer; Reserve before each stretch of
// writes. Growing keeps the capacity the string already has, so a buffer
// kept between pictures stops growing after the first.
class SixelEncoder::Writer {
 public:
  explicit Writer(std::string& out) : out_(out) { out_.clear(); }
  ~Writer() { out_.resize(length_); }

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
  // The sixels line[from..to), each `factor` output columns wide.
  void PutLine(const std::uint8_t* line, int from, int to, unsigned factor) {
    while (from < to) {
      const int end = RunEnd(line, from, to);
      PutRun(static_cast<char>(kSixelBase + line[from]),
             static_cast<unsigned>(end - from) * factor);
      from = end;
    }
  }

 private:
  std::string& out_;
  std::size_t length_ = 0;
};

void SixelEncoder::Encode(const Framebuffer& frame, const IndexedImage* reduced, int factor,
                          std::string& out) {
  factor_ = std::max(factor, 1);
  if (reduced != nullptr) {
    EncodeRaster(reduced->pixels.data(), reduced->width, reduced->height, out);
  } else {
    EncodeRaster(frame.Pixels(), Framebuffer::kWidth, Framebuffer::kHeight, out);
  }
}

void SixelEncoder::EncodeRaster(const std::uint8_t* pixels, int width, int height,
                                std::string& out) {
  Writer writer(out);
  if (width <= 0 || height <= 0) return;
  width_ = width;
  const auto rowLength = static_cast<std::size_t>(width);

  rowColors_.resize(static_cast<std::size_t>(height));
  unsigned used = 0;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * rowLength;
    unsigned colors = 0;
    // Run by run: a graph's rows are long runs of the background.
    for (int x = 0; x < width; x = RunEnd(row, x, width)) colors |= 1u << (row[x] & kMaxColor);
    rowColors_[static_cast<std::size_t>(y)] = static_cast<std::uint16_t>(colors);
    used |= colors;
  }

  const int outHeight = height * factor_;
  writer.Reserve(64 + kColorCount * 20);
  writer.Put("\x1bPq\"1;1;");
  writer.PutNumber(static_cast<unsigned>(width * factor_));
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

  masks_.resize(rowLength * kColorCount);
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
      if (++repeated == factor_) repeated = 0, ++sourceRow;
    }
    segments_.clear();
    for (int c = 0; c < kColorCount; ++c) {
      if ((bandColors >> c & 1) != 0) FindSegments(rows.data(), rowCount, c);
    }
    if (top > 0) {
      writer.Reserve(1);
      writer.Put('-');
    }
    WriteBand(writer);
  }
  writer.Reserve(2);
  writer.Put("\x1b\\");
}

// Builds the colour's sixels across the band and cuts them into segments at
// every blank stretch, where another colour may take the same pass.
void SixelEncoder::FindSegments(const BandRow* rows, int rowCount, int color) {
  const int width = width_;
  std::uint8_t* mask = masks_.data() + static_cast<std::size_t>(color) * width;
  bool filled = false;
  for (int r = 0; r < rowCount; ++r) {
    if ((rows[r].colors >> color & 1) == 0) continue;
    AddRow(mask, rows[r].pixels, width, static_cast<std::uint8_t>(color), rows[r].bits, filled);
    filled = true;
  }

  int x = mask[0] != 0 ? 0 : RunEnd(mask, 0, width);
  while (x < width) {
    const int start = x;
    while (x < width && mask[x] != 0) x = RunEnd(mask, x, width);
    segments_.push_back({color, start, x});
    if (x < width) x = RunEnd(mask, x, width);
  }
}

// Writes the band in passes from its left edge: each pass takes, from left
// to right, every segment that starts at or after where the pass has got to.
// A segment left for a later pass starts under one taken in this pass, and
// at most 16 segments (one a colour) cover a column, so there are at most 16
// passes.
void SixelEncoder::WriteBand(Writer& writer) {
  std::sort(segments_.begin(), segments_.end(), [](const Segment& a, const Segment& b) {
    return a.start != b.start ? a.start < b.start : a.color < b.color;
  });
  const auto factor = static_cast<unsigned>(factor_);
  bool firstPass = true;
  while (!segments_.empty()) {
    writer.Reserve(1);
    if (!firstPass) writer.Put('$');
    firstPass = false;
    unsigned cursor = 0;
    int color = -1;
    std::size_t left = 0;
    for (const Segment& segment : segments_) {
      const unsigned startColumn = static_cast<unsigned>(segment.start) * factor;
      if (startColumn < cursor) {
        segments_[left++] = segment;
        continue;
      }
      writer.Reserve(static_cast<std::size_t>(segment.end - segment.start) * 12 + 24);
      if (segment.color != color) {
        color = segment.color;
        writer.Put('#');
        writer.PutNumber(static_cast<unsigned>(color));
      }
      writer.PutRun(kSixelBase, startColumn - cursor);
      writer.PutLine(masks_.data() + static_cast<std::size_t>(color) * width_, segment.start,
                     segment.end, factor);
      cursor = static_cast<unsigned>(segment.end) * factor;
    }
    segments_.resize(left);
  }
}

}  // namespace curvana
