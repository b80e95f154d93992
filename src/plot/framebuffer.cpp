#include "plot/framebuffer.h"

#include <algorithm>
#include <utility>

#include "plot/font8x8.h"
#include "plot/graph_errors.h"

namespace curvana {
namespace {

constexpr int kMaxTextSize = 10;

std::int64_t Sign(std::int64_t v) {
  return v < 0 ? -1 : 1;
}
std::uint64_t Magnitude(std::int64_t v) {
  return v < 0 ? static_cast<std::uint64_t>(-v) : static_cast<std::uint64_t>(v);
}

// The minor-axis offset of pixel i of a line that advances `minor` steps over
// `major` (>= minor) steps: i * minor / major rounded to nearest, halves up.
// Exact in 64 bits for any pair of int coordinates.
std::int64_t MinorOffset(std::uint64_t i, std::uint64_t major, std::uint64_t minor) {
  if (major == 0) return 0;
  const std::uint64_t p = i * minor;
  const std::uint64_t q = p / major, r = p % major;
  return static_cast<std::int64_t>(q + (2 * r >= major ? 1 : 0));
}

}  // namespace

Framebuffer::Framebuffer(bool adapterPresent)
    : pixels_(static_cast<std::size_t>(kWidth) * kHeight), adapterPresent_(adapterPresent) {}

std::uint8_t Framebuffer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return 0;
  return pixels_[static_cast<std::size_t>(y) * kWidth + x];
}

void Framebuffer::Clear(std::uint8_t color) {
  color &= MaxColorIndex();
  if (blank_ && color == 0) return;
  std::fill(pixels_.begin(), pixels_.end(), color);
  blank_ = color == 0;
}

void Framebuffer::ResetState() {
  color_ = MaxColorIndex();
  thickness_ = kNormWidth;
  fillPattern_ = kSolidFill;
  fillColor_ = MaxColorIndex();
  textSize_ = 1;
  textDirection_ = kHorizDir;
}

int Framebuffer::RegisterBGIdriver(int) {
  return kVgaDriver;
}

void Framebuffer::InitGraph(int& driver, int& mode, std::string_view) {
  if (!adapterPresent_) {
    result_ = driver = grNotDetected;
    return;
  }
  if (driver == kDetect) {
    driver = kVgaDriver;
    mode = kVgaHiMode;
  }
  if (driver != kVgaDriver) {
    result_ = grInvalidDriver;
    return;
  }
  if (mode != kVgaHiMode) {
    result_ = grInvalidMode;
    return;
  }
  ResetState();
  Clear(0);
  result_ = grOk;
}

int Framebuffer::GraphResult() {
  return std::exchange(result_, grOk);
}

std::string Framebuffer::GraphErrorMsg(int code) {
  return GraphErrorText(code);
}

int Framebuffer::GetMaxX() {
  return adapterPresent_ ? kWidth - 1 : 0;
}
int Framebuffer::GetMaxY() {
  return adapterPresent_ ? kHeight - 1 : 0;
}

void Framebuffer::CloseGraph() {}

void Framebuffer::SetColor(int color) {
  color_ = static_cast<std::uint8_t>(color & MaxColorIndex());
}

// Only solid lines exist here; a style or pattern other than solid is drawn
// solid. Any thickness other than kThickWidth is one pixel.
void Framebuffer::SetLineStyle(int, unsigned, int thickness) {
  thickness_ = thickness == kThickWidth ? kThickWidth : kNormWidth;
}

// kEmptyFill fills with colour 0; every other pattern fills solid.
void Framebuffer::SetFillStyle(int pattern, int color) {
  fillPattern_ = pattern;
  fillColor_ = static_cast<std::uint8_t>(color & MaxColorIndex());
}

void Framebuffer::Plot(std::int64_t x, std::int64_t y, std::uint8_t color) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  pixels_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] = color;
  blank_ = false;
}

void Framebuffer::FillArea(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                           std::uint8_t color) {
  x1 = std::max<std::int64_t>(x1, 0);
  y1 = std::max<std::int64_t>(y1, 0);
  x2 = std::min<std::int64_t>(x2, kWidth - 1);
  y2 = std::min<std::int64_t>(y2, kHeight - 1);
  if (x1 > x2 || y1 > y2) return;
  blank_ = false;
  for (std::int64_t y = y1; y <= y2; ++y) {
    auto row = pixels_.begin() + y * kWidth;
    std::fill(row + x1, row + x2 + 1, color);
  }
}

// Bresenham's line from end point to end point, both included, walked along
// its main direction. Only the steps whose pixel (or, for a thick line, one
// of its side pixels) can fall on the screen are visited: the range of steps
// is found from the screen limits on the main axis and by bisection on the
// monotonic minor offset.
void Framebuffer::DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  const bool xMajor = Magnitude(x2 - x1) >= Magnitude(y2 - y1);
  const std::int64_t m0 = xMajor ? x1 : y1, n0 = xMajor ? y1 : x1;
  const std::int64_t dm = xMajor ? x2 - x1 : y2 - y1, dn = xMajor ? y2 - y1 : x2 - x1;
  const std::int64_t sm = Sign(dm), sn = Sign(dn);
  const std::uint64_t major = Magnitude(dm), minor = Magnitude(dn);
  const std::int64_t majorMax = (xMajor ? kWidth : kHeight) - 1;
  const std::int64_t half = thickness_ / 2;
  const std::int64_t minorLo = -half, minorHi = (xMajor ? kHeight : kWidth) - 1 + half;

  // Steps whose main coordinate m0 + sm * i lies in 0..majorMax.
  std::int64_t first = sm > 0 ? -m0 : m0 - majorMax;
  std::int64_t last = sm > 0 ? majorMax - m0 : m0;
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, static_cast<std::int64_t>(major));
  if (first > last) return;

  auto offset = [&](std::int64_t i) {
    return MinorOffset(static_cast<std::uint64_t>(i), major, minor);
  };
  std::int64_t start = first, stop = last;
  // A line with both ends on the screen (every segment of a curve inside its
  // window) has every step there: only other lines need the search.
  const bool onScreen = x1 >= 0 && x1 < kWidth && x2 >= 0 && x2 < kWidth && y1 >= 0 &&
                        y1 < kHeight && y2 >= 0 && y2 < kHeight;
  if (!onScreen) {
    // Steps whose minor offset lies in lo..hi.
    const std::int64_t lo = sn > 0 ? minorLo - n0 : n0 - minorHi;
    const std::int64_t hi = sn > 0 ? minorHi - n0 : n0 - minorLo;
    std::int64_t a = first, b = last + 1;  // first step with offset >= lo
    while (a < b) {
      const std::int64_t mid = a + (b - a) / 2;
      if (offset(mid) >= lo)
        b = mid;
      else
        a = mid + 1;
    }
    start = a;
    b = last + 1;  // first step with offset > hi
    while (a < b) {
      const std::int64_t mid = a + (b - a) / 2;
      if (offset(mid) > hi)
        b = mid;
      else
        a = mid + 1;
    }
    stop = a - 1;
  }

  if (start > stop) return;
  // The offsets of MinorOffset, carried from step to step: q + r / major is
  // i * minor / major, so one division serves the whole line. A line of one
  // point (major 0) has offset 0.
  const std::uint64_t divisor = std::max<std::uint64_t>(major, 1);
  const std::uint64_t at = static_cast<std::uint64_t>(start) * minor;
  std::uint64_t q = at / divisor, r = at % divisor;
  for (std::int64_t i = start; i <= stop; ++i) {
    const std::int64_t rounded = static_cast<std::int64_t>(q + (2 * r >= major && major ? 1 : 0));
    r += minor;
    if (r >= divisor) {
      r -= divisor;
      ++q;
    }
    const std::int64_t m = m0 + sm * i, n = n0 + sn * rounded;
    for (std::int64_t side = -half; side <= half; ++side) {
      if (xMajor)
        Plot(m, n + side, color_);
      else
        Plot(n + side, m, color_);
    }
  }
}

void Framebuffer::Line(int x1, int y1, int x2, int y2) {
  DrawLine(x1, y1, x2, y2);
}

void Framebuffer::Rectangle(int x1, int y1, int x2, int y2) {
  DrawLine(x1, y1, x2, y1);
  DrawLine(x2, y1, x2, y2);
  DrawLine(x2, y2, x1, y2);
  DrawLine(x1, y2, x1, y1);
}

void Framebuffer::Bar3D(int x1, int y1, int x2, int y2, int depth, bool top) {
  const std::int64_t left = std::min(x1, x2), right = std::max(x1, x2);
  const std::int64_t upper = std::min(y1, y2), lower = std::max(y1, y2);
  FillArea(left, upper, right, lower, fillPattern_ == kEmptyFill ? 0 : fillColor_);
  Rectangle(static_cast<int>(left), static_cast<int>(upper), static_cast<int>(right),
            static_cast<int>(lower));
  if (depth <= 0) return;
  const std::int64_t d = depth;
  DrawLine(right, lower, right + d, lower - d);
  DrawLine(right + d, lower - d, right + d, upper - d);
  if (top) {
    DrawLine(right, upper, right + d, upper - d);
    DrawLine(left, upper, left + d, upper - d);
    DrawLine(left + d, upper - d, right + d, upper - d);
  }
}

void Framebuffer::PutPixel(int x, int y, int color) {
  Plot(x, y, static_cast<std::uint8_t>(color & MaxColorIndex()));
}

void Framebuffer::MoveTo(int, int) {}

// Every font is drawn as the default one.
void Framebuffer::SetTextStyle(int, int direction, int size) {
  textDirection_ = direction == kVertDir ? kVertDir : kHorizDir;
  textSize_ = std::clamp(size, 1, kMaxTextSize);
}

int Framebuffer::TextHeight(std::string_view) {
  return 8 * textSize_;
}

int Framebuffer::TextWidth(std::string_view text) {
  return 8 * textSize_ * static_cast<int>(text.size());
}

// Each character is its 8 x 8 glyph with every font pixel drawn as a block of
// size x size pixels. Horizontal text runs to the right from its top-left
// corner (x, y); vertical text is turned a quarter to the left, its first
// character in the box at (x, y) and the following ones above it.
void Framebuffer::OutTextXY(int x, int y, std::string_view text) {
  const std::int64_t s = textSize_, cell = 8 * s;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const Glyph8x8& glyph = FontGlyph(static_cast<std::uint8_t>(text[k]));
    const std::int64_t advance = static_cast<std::int64_t>(k) * cell;
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        if (!(glyph[row] & (0x80 >> col))) continue;
        const std::int64_t px = textDirection_ == kHorizDir ? x + advance + col * s : x + row * s;
        const std::int64_t py =
            textDirection_ == kHorizDir ? y + row * s : y - advance + (7 - col) * s;
        FillArea(px, py, px + s - 1, py + s - 1, color_);
      }
    }
  }
}

}  // namespace curvana
