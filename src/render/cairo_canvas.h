// A vector canvas drawn by cairo, and the PNG and PDF pictures made with it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/cairo_library.h"
#include "render/vector_canvas.h"

namespace curvana {

class CairoCanvas : public VectorCanvas {
 public:
  // Draws on cr, with the texts in the sans-serif font.
  CairoCanvas(const CairoLibrary& cairo, cairo_t* cr);

  void Fill(double left, double top, double right, double bottom, Rgb color) override;
  void Stroke(const CanvasPath& path, double width, Rgb color) override;
  void Text(double x, double baseline, double em, std::string_view utf8, Rgb color) override;

 private:
  void SetSource(Rgb color);

  const CairoLibrary& cairo_;
  cairo_t* cr_;
};

// The canvas that draw draws on, width x height, as a PNG file (24-bit
// colour, anti-aliased) or a PDF file of one page width x height points;
// empty when cairo could not be loaded (the reason in error) or failed.
std::vector<std::uint8_t> CairoPng(int width, int height,
                                   const std::function<void(VectorCanvas&)>& draw,
                                   std::string& error);
std::vector<std::uint8_t> CairoPdf(int width, int height,
                                   const std::function<void(VectorCanvas&)>& draw,
                                   std::string& error);

}  // namespace curvana
