#include "render/vector_device.h"

#include <algorithm>
#include <cmath>

#include "base/cp437.h"
#include "plot/font8x8.h"
#include "plot/graph_errors.h"

namespace curvana {
namespace {

constexpr int kMaxBitmapSize = 10;

Rgb ColorOf(int color) {
  return kEgaPalette[static_cast<std::size_t>(color & kMaxColor)];
}

}  // namespace

VectorDevice::VectorDevice(VectorCanvas& canvas, int width, int height, int subdivision)
    : canvas_(canvas),
      maxX_(subdivision * (width - 1)),
      maxY_(subdivision * (height - 1)),
      step_(subdivision) {}

VectorDevice::~VectorDevice() {
  Flush();
}

void VectorDevice::Flush() {
  StrokePath(0.5);
}

// A line of the framebuffer covers its end points' pixels whatever its
// width: each run reaches half a pixel of the picture beyond its ends (a
// point alone becomes a pixel's length), so that runs end as they end there.
void VectorDevice::StrokePath(double half) {
  if (path_.empty()) return;
  auto extend = [half](CanvasPoint& end, CanvasPoint from) {
    const double dx = end.x - from.x, dy = end.y - from.y;
    const double length = std::hypot(dx, dy);
    end.x += dx / length * half;
    end.y += dy / length * half;
  };
  for (std::vector<CanvasPoint>& run : path_) {
    // A run that only comes back to where it began (down a dip and up
    // again, a closed figure) is a line; only one that never leaves its
    // first point is a point alone.
    const auto second = std::find_if(run.begin() + 1, run.end(),
                                     [&](const CanvasPoint& p) { return !(p == run.front()); });
    if (second == run.end()) {
      const CanvasPoint at = run.front();
      run = {{at.x - half, at.y}, {at.x + half, at.y}};
      continue;
    }
    const auto before = std::find_if(run.rbegin() + 1, run.rend(),
                                     [&](const CanvasPoint& p) { return !(p == run.back()); });
    const CanvasPoint next = *second, previous = *before;
    extend(run.front(), next);
    extend(run.back(), previous);
  }
  canvas_.Stroke(path_, thickness_ / step_, ColorOf(color_));
  path_.clear();
}

int VectorDevice::RegisterBGIdriver(int) {
  return kVgaDriver;
}

void VectorDevice::InitGraph(int& driver, int& mode, std::string_view) {
  Flush();
  if (driver == kDetect) {
    driver = kVgaDriver;
    mode = kVgaHiMode;
  }
  color_ = fillColor_ = kMaxColor;
  thickness_ = kNormWidth;
  fillEmpty_ = false;
  textFont_ = kDefaultFont;
  textSize_ = 1;
}

int VectorDevice::GraphResult() {
  return grOk;
}

std::string VectorDevice::GraphErrorMsg(int code) {
  return GraphErrorText(code);
}

int VectorDevice::GetMaxX() {
  return maxX_;
}
int VectorDevice::GetMaxY() {
  return maxY_;
}

void VectorDevice::CloseGraph() {
  Flush();
}

void VectorDevice::SetColor(int color) {
  Flush();
  color_ = color & kMaxColor;
}

void VectorDevice::SetLineStyle(int, unsigned, int thickness) {
  Flush();
  thickness_ = std::max(thickness, 1);
}

void VectorDevice::SetFillStyle(int pattern, int color) {
  fillEmpty_ = pattern == kEmptyFill;
  fillColor_ = color & kMaxColor;
}

void VectorDevice::FillPixels(int x1, int y1, int x2, int y2, int color) {
  canvas_.Fill(At(std::min(x1, x2)) - 0.5, At(std::min(y1, y2)) - 0.5, At(std::max(x1, x2)) + 0.5,
               At(std::max(y1, y2)) + 0.5, ColorOf(color));
}

void VectorDevice::Bar3D(int x1, int y1, int x2, int y2, int, bool) {
  Flush();
  FillPixels(x1, y1, x2, y2, fillEmpty_ ? 0 : fillColor_);
  Rectangle(x1, y1, x2, y2);
}

// Four lines, as the framebuffer draws it, their ends reaching over the
// corners.
void VectorDevice::Rectangle(int x1, int y1, int x2, int y2) {
  Flush();
  path_ = {{{At(x1), At(y1)}, {At(x2), At(y1)}},
           {{At(x2), At(y1)}, {At(x2), At(y2)}},
           {{At(x2), At(y2)}, {At(x1), At(y2)}},
           {{At(x1), At(y2)}, {At(x1), At(y1)}}};
  StrokePath(std::max(0.5, thickness_ / step_ / 2));
}

void VectorDevice::AddToPath(CanvasPoint from, CanvasPoint to) {
  if (!path_.empty() && path_.back().back() == from) {
    path_.back().push_back(to);
  } else {
    path_.push_back({from, to});
  }
}

void VectorDevice::Line(int x1, int y1, int x2, int y2) {
  AddToPath({At(x1), At(y1)}, {At(x2), At(y2)});
}

void VectorDevice::PutPixel(int x, int y, int color) {
  const int previous = color_;
  if ((color & kMaxColor) != color_) SetColor(color);
  path_.push_back({{At(x), At(y)}});
  if (previous != color_) SetColor(previous);
}

void VectorDevice::MoveTo(int, int) {}

void VectorDevice::SetTextStyle(int font, int, int size) {
  textFont_ = font == kSansSerifFont ? kSansSerifFont : kDefaultFont;
  textSize_ = textFont_ == kSansSerifFont ? std::max(size, 1) : std::clamp(size, 1, kMaxBitmapSize);
}

int VectorDevice::TextHeight(std::string_view) {
  return textFont_ == kSansSerifFont ? textSize_ : 8 * textSize_;
}

int VectorDevice::TextWidth(std::string_view text) {
  if (textFont_ == kSansSerifFont)
    return static_cast<int>(std::ceil(SansFont::Width(text, textSize_)));
  return 8 * textSize_ * static_cast<int>(text.size());
}

void VectorDevice::OutTextXY(int x, int y, std::string_view text) {
  Flush();
  if (textFont_ == kSansSerifFont) {
    canvas_.Text(Edge(x), Edge(y) + SansFont::Ascent(textSize_) / step_,
                 SansFont::Em(textSize_) / step_, Cp437ToUtf8(text), ColorOf(color_));
    return;
  }
  // Each row of a glyph as its runs of set pixels, size x size device
  // pixels each.
  const int s = textSize_;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const Glyph8x8& glyph = FontGlyph(static_cast<std::uint8_t>(text[k]));
    const int left = x + static_cast<int>(k) * 8 * s;
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8;) {
        if (!(glyph[row] & (0x80 >> col))) {
          ++col;
          continue;
        }
        const int start = col;
        while (col < 8 && (glyph[row] & (0x80 >> col))) ++col;
        FillPixels(left + start * s, y + row * s, left + col * s - 1, y + row * s + s - 1, color_);
      }
    }
  }
}

}  // namespace curvana
