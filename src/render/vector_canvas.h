// What a vector picture is made of: filled rectangles, stroked lines and
// texts, in the picture's own units (pixels of a PNG, points of a PDF, user
// units of an SVG), with y growing downwards. Cairo (PNG, PDF) and the SVG
// writer draw them; VectorDevice makes them from the plotter's drawing.
#pragma once

#include <string_view>
#include <vector>

#include "base/vga_palette.h"

namespace curvana {

struct CanvasPoint {
  double x = 0, y = 0;
  bool operator==(const CanvasPoint&) const = default;
};

// Lines through points, each subpath a run of its own of two points or more.
using CanvasPath = std::vector<std::vector<CanvasPoint>>;

class VectorCanvas {
 public:
  virtual ~VectorCanvas() = default;
  virtual void Fill(double left, double top, double right, double bottom, Rgb color) = 0;
  // Flat ends at the end points, round corners.
  virtual void Stroke(const CanvasPath& path, double width, Rgb color) = 0;
  // UTF-8 text in the sans-serif font of em size, its baseline starting at
  // (x, baseline).
  virtual void Text(double x, double baseline, double em, std::string_view utf8, Rgb color) = 0;
};

}  // namespace curvana
