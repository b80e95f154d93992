// A vector canvas written as an SVG file: one <rect> a fill, one <path> a
// stroke, one <text> a text, in the VGA colours.
#pragma once

#include <string>

#include "render/vector_canvas.h"

namespace curvana {

class SvgCanvas : public VectorCanvas {
 public:
  // A picture width x height user units, shown as as many pixels.
  SvgCanvas(int width, int height);

  void Fill(double left, double top, double right, double bottom, Rgb color) override;
  void Stroke(const CanvasPath& path, double width, Rgb color) override;
  void Text(double x, double baseline, double em, std::string_view utf8, Rgb color) override;

  // The whole file.
  std::string File() const;

 private:
  std::string body_;
  int width_, height_;
};

}  // namespace curvana
