// A vector canvas drawn by cairo, and the PNG and PDF pictures made with it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "render/sans_font.h"
#include "render/vector_canvas.h"

namespace curvana {

class CairoCanvas : public VectorCanvas {
 public:
  CairoCanvas(cairo_t* cr, SansFont& font);
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  void Fill(double left, double top, double right, double bottom, Rgb color) override;
  void Stroke(const CanvasPath& path, double width, Rgb color) override;
  void Text(double x, double baseline, double em, std::string_view utf8, Rgb color) override;

 private:
  cairo_t* cr_;
  cairo_font_face_t* face_;
};

// The canvas that draw draws on, width x height, as a PNG file (24-bit
// colour, anti-aliased) or a PDF file of one page width x height points;
// empty when cairo failed.
std::vector<std::uint8_t> CairoPng(int width, int height, SansFont& font,
                                   const std::function<void(VectorCanvas&)>& draw);
std::vector<std::uint8_t> CairoPdf(int width, int height, SansFont& font,
                                   const std::function<void(VectorCanvas&)>& draw);

}  // namespace curvana
