#include "plot/graph_png.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#include "base/vga_palette.h"

namespace curvana {
namespace {

// The deflate format's lengths 3..258 as codes 257..285 with extra bits.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distances 1..32768 as codes 0..29 with extra bits.
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};

constexpr int kMinMatch = 3, kMaxMatch = 258;
constexpr int kMaxDistance = 32768;

// The deflate bits of one block of the fixed Huffman codes, least
// significant bit first; the codes themselves go most significant bit first.
class FixedBlock {
 public:
  explicit FixedBlock(std::vector<std::uint8_t>& out) : out_(out) {
    Bits(1, 1);  // the last block
    Bits(1, 2);  // of the fixed codes
  }

  void Literal(std::uint8_t byte) { Symbol(byte); }

  // A copy of length bytes from distance back; the distance's code and its
  // extra bits are given, worked out once (see DistanceCode).
  void Copy(int length, int distanceCode, int distanceExtra, int extraBits) {
    const int code = static_cast<int>(
        std::upper_bound(kLengthBase.begin(), kLengthBase.end(), length) - kLengthBase.begin() - 1);
    Symbol(257 + code);
    Bits(static_cast<std::uint32_t>(length - kLengthBase[code]), kLengthExtra[code]);
    Bits(Reversed(static_cast<std::uint32_t>(distanceCode), 5), 5);
    Bits(static_cast<std::uint32_t>(distanceExtra), extraBits);
  }

  // The end of the block, padded to a whole byte.
  void End() {
    Symbol(256);
    if (count_ > 0) out_.push_back(static_cast<std::uint8_t>(bits_));
    bits_ = 0;
    count_ = 0;
  }

 private:
  static std::uint32_t Reversed(std::uint32_t code, int length) {
    std::uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1) << (length - 1 - i);
    return reversed;
  }

  void Symbol(int symbol) {
    if (symbol < 144) {
      Bits(Reversed(static_cast<std::uint32_t>(0x30 + symbol), 8), 8);
    } else if (symbol < 256) {
      Bits(Reversed(static_cast<std::uint32_t>(0x190 + symbol - 144), 9), 9);
    } else if (symbol < 280) {
      Bits(Reversed(static_cast<std::uint32_t>(symbol - 256), 7), 7);
    } else {
      Bits(Reversed(static_cast<std::uint32_t>(0xC0 + symbol - 280), 8), 8);
    }
  }

  void Bits(std::uint32_t value, int count) {
    bits_ |= static_cast<std::uint64_t>(value) << count_;
    count_ += count;
    while (count_ >= 8) {
      out_.push_back(static_cast<std::uint8_t>(bits_));
      bits_ >>= 8;
      count_ -= 8;
    }
  }

  std::vector<std::uint8_t>& out_;
  std::uint64_t bits_ = 0;
  int count_ = 0;
};

struct DistanceCode {
  int code, extra, extraBits;
};

DistanceCode CodeOf(int distance) {
  const int code =
      static_cast<int>(std::upper_bound(kDistanceBase.begin(), kDistanceBase.end(), distance) -
                       kDistanceBase.begin() - 1);
  const int extraBits = code < 4 ? 0 : code / 2 - 1;
  return {code, distance - kDistanceBase[code], extraBits};
}

// How many bytes from a and b on are the same, at most limit; eight at a
// time while they last.
int Same(const std::uint8_t* a, const std::uint8_t* b, int limit) {
  int n = 0;
  for (; n + 8 <= limit; n += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    if (x != y) return n + std::countr_zero(x ^ y) / 8;
  }
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

// The Adler-32 checksum that ends a zlib stream, carried on over bytes:
// each piece's sum and its sum weighted by the place from the end, which
// the compiler can take in vectors.
std::uint32_t Adler32(std::uint32_t adler, const std::uint8_t* bytes, std::size_t count) {
  constexpr std::uint32_t kBase = 65521;
  // Up to this many bytes, neither sum can overflow.
  constexpr std::size_t kPiece = 4096;
  std::uint64_t a = adler & 0xFFFF, b = adler >> 16;
  while (count > 0) {
    const std::size_t n = std::min(count, kPiece);
    std::uint32_t sum = 0, weighted = 0;
    for (std::size_t i = 0; i < n; ++i) {
      sum += bytes[i];
      weighted += static_cast<std::uint32_t>(n - i) * bytes[i];
    }
    b = (b + n * a + weighted) % kBase;
    a = (a + sum) % kBase;
    bytes += n;
    count -= n;
  }
  return static_cast<std::uint32_t>(b << 16 | a);
}

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The CRC-32 of the PNG chunks, a byte at a time from its table.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t count) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < count; ++i) c = kCrcTable[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// A chunk: its length, type, data and the CRC of type and data.
void AppendChunk(std::vector<std::uint8_t>& out, std::string_view type,
                 const std::vector<std::uint8_t>& data) {
  AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  AppendBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

}  // namespace

std::vector<std::uint8_t> EncodeGraphPng(const std::uint8_t* pixels, int width, int height,
                                         int scale) {
  if (width <= 0 || height <= 0 || scale <= 0) return {};
  const int outWidth = width * scale, outHeight = height * scale;
  // A row of the image data: its filter byte (none), then two pixels a byte,
  // the left one in the high half.
  const int rowLength = 1 + (outWidth + 1) / 2;
  std::vector<std::uint8_t> previous(static_cast<std::size_t>(rowLength)), row(previous.size());
  // A source row's pixels, each repeated scale times (and a 0 after an odd
  // last one).
  std::vector<std::uint8_t> wide(scale > 1 ? static_cast<std::size_t>(outWidth) + 1 : 0);

  std::vector<std::uint8_t> data = {0x78, 0x01};  // zlib: deflate, a 32K window
  data.reserve(16384);
  FixedBlock block(data);
  // A copy reaches at most kMaxDistance bytes back: longer rows are only
  // runs and literals.
  const bool aboveInReach = rowLength <= kMaxDistance;
  const DistanceCode up = CodeOf(std::min(rowLength, kMaxDistance)), before = CodeOf(1);
  std::uint32_t adler = 1;
  for (int y = 0; y < outHeight; ++y) {
    if (y % scale == 0) {
      const std::uint8_t* source = pixels + static_cast<std::size_t>(y / scale) * width;
      if (scale > 1) {
        std::uint8_t* to = wide.data();
        for (int x = 0; x < width; ++x) to = std::fill_n(to, scale, source[x]);
        source = wide.data();
      }
      row[0] = 0;
      const int pairs = outWidth / 2;
      for (int i = 0; i < pairs; ++i)
        row[static_cast<std::size_t>(1 + i)] =
            static_cast<std::uint8_t>((source[2 * i] & 15) << 4 | (source[2 * i + 1] & 15));
      if (outWidth % 2 != 0)
        row[static_cast<std::size_t>(1 + pairs)] =
            static_cast<std::uint8_t>((source[outWidth - 1] & 15) << 4);
    } else {
      row = previous;
    }
    adler = Adler32(adler, row.data(), row.size());
    // Copies of the row above (its filter byte too), runs, else literals;
    // the first row has nothing above it.
    for (int i = 0; i < rowLength;) {
      const int limit = std::min(kMaxMatch, rowLength - i);
      const int above =
          y > 0 && aboveInReach ? Same(row.data() + i, previous.data() + i, limit) : 0;
      const int run = i > 0 && above < limit ? Same(row.data() + i, row.data() + i - 1, limit) : 0;
      if (std::max(above, run) < kMinMatch) {
        block.Literal(row[static_cast<std::size_t>(i++)]);
      } else if (above >= run) {
        block.Copy(above, up.code, up.extra, up.extraBits);
        i += above;
      } else {
        block.Copy(run, before.code, before.extra, before.extraBits);
        i += run;
      }
    }
    std::swap(previous, row);
  }
  block.End();
  AppendBigEndian(data, adler);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  AppendBigEndian(header, static_cast<std::uint32_t>(outWidth));
  AppendBigEndian(header, static_cast<std::uint32_t>(outHeight));
  header.insert(header.end(), {4, 3, 0, 0, 0});  // 4 bits of a palette, no interlace
  AppendChunk(png, "IHDR", header);
  std::vector<std::uint8_t> palette;
  for (const Rgb& color : kEgaPalette) palette.insert(palette.end(), {color.r, color.g, color.b});
  AppendChunk(png, "PLTE", palette);
  AppendChunk(png, "IDAT", data);
  AppendChunk(png, "IEND", {});
  return png;
}

}  // namespace curvana
