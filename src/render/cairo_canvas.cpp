#include "render/cairo_canvas.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>

#include <memory>
#include <string>

namespace curvana {
namespace {

void SetSource(cairo_t* cr, Rgb color) {
  cairo_set_source_rgb(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// Draws on the surface; false when cairo reports a failure.
bool DrawOn(cairo_surface_t* surface, SansFont& font,
            const std::function<void(VectorCanvas&)>& draw) {
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
  const Context cr(cairo_create(surface));
  {
    CairoCanvas canvas(cr.get(), font);
    draw(canvas);
  }
  cairo_surface_flush(surface);
  return cairo_status(cr.get()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

CairoCanvas::CairoCanvas(cairo_t* cr, SansFont& font)
    : cr_(cr), face_(cairo_ft_font_face_create_for_ft_face(font.Face(), 0)) {
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_font_face(cr_, face_);
  // Unhinted outlines and advances, so that a text is as wide as SansFont
  // measured it at every size.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);
}

CairoCanvas::~CairoCanvas() {
  cairo_font_face_destroy(face_);
}

void CairoCanvas::Fill(double left, double top, double right, double bottom, Rgb color) {
  SetSource(cr_, color);
  cairo_rectangle(cr_, left, top, right - left, bottom - top);
  cairo_fill(cr_);
}

void CairoCanvas::Stroke(const CanvasPath& path, double width, Rgb color) {
  SetSource(cr_, color);
  cairo_set_line_width(cr_, width);
  for (const std::vector<CanvasPoint>& run : path) {
    cairo_move_to(cr_, run.front().x, run.front().y);
    for (std::size_t i = 1; i < run.size(); ++i) cairo_line_to(cr_, run[i].x, run[i].y);
  }
  cairo_stroke(cr_);
}

void CairoCanvas::Text(double x, double baseline, double em, std::string_view utf8, Rgb color) {
  SetSource(cr_, color);
  cairo_set_font_size(cr_, em);
  cairo_move_to(cr_, x, baseline);
  cairo_show_text(cr_, std::string(utf8).c_str());
}

std::vector<std::uint8_t> CairoPng(int width, int height, SansFont& font,
                                   const std::function<void(VectorCanvas&)>& draw) {
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  std::vector<std::uint8_t> bytes;
  if (!DrawOn(surface.get(), font, draw) ||
      cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &bytes) !=
          CAIRO_STATUS_SUCCESS)
    bytes.clear();
  return bytes;
}

std::vector<std::uint8_t> CairoPdf(int width, int height, SansFont& font,
                                   const std::function<void(VectorCanvas&)>& draw) {
  std::vector<std::uint8_t> bytes;
  const Surface surface(cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, width, height));
  if (!DrawOn(surface.get(), font, draw)) return {};
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) bytes.clear();
  return bytes;
}

}  // namespace curvana
