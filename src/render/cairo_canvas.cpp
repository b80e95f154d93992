/*
 * Implements the vector canvas on a cairo context and uses it to make PNG and PDF files in memory.
 * Both makers get the loaded library, create a surface and let DrawOn run the caller's drawing on
 * it. Cairo then passes the finished file to AppendBytes, which collects it in a vector. A failure
 * at any step leaves the result empty.
 */
#include "render/cairo_canvas.h"

#include <memory>

namespace curvana {
namespace {

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  // Cairo delivers a file in several pieces, so each is added after those before it.
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// A surface that is destroyed with its owner.
using Surface = std::unique_ptr<cairo_surface_t, decltype(CairoLibrary::cairo_surface_destroy)>;

// Draws on the surface; false when cairo reports a failure.
bool DrawOn(const CairoLibrary& cairo, cairo_surface_t* surface,
            const std::function<void(VectorCanvas&)>& draw) {
  // Cairo returns a surface in an error state, not null, when it cannot create one.
  if (cairo.cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
  // The context is released on return, before the caller writes out or finishes the surface.
  const std::unique_ptr<cairo_t, decltype(CairoLibrary::cairo_destroy)> cr(
      cairo.cairo_create(surface), cairo.cairo_destroy);
  CairoCanvas canvas(cairo, cr.get());
  draw(canvas);
  cairo.cairo_surface_flush(surface);
  // A context keeps its first error, so this one check covers all the drawing calls.
  return cairo.cairo_status(cr.get()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

CairoCanvas::CairoCanvas(const CairoLibrary& cairo, cairo_t* cr) : cairo_(cairo), cr_(cr) {
  cairo_.cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_.cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_.cairo_set_font_face(cr_, cairo_.sansFace);
  // Unhinted outlines and advances, so that a text is as wide as SansFont
  // measured it at every size.
  cairo_font_options_t* options = cairo_.cairo_font_options_create();
  cairo_.cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_.cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_.cairo_set_font_options(cr_, options);
  cairo_.cairo_font_options_destroy(options);
}

void CairoCanvas::SetSource(Rgb color) {
  cairo_.cairo_set_source_rgb(cr_, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

void CairoCanvas::Fill(double left, double top, double right, double bottom, Rgb color) {
  SetSource(color);
  cairo_.cairo_rectangle(cr_, left, top, right - left, bottom - top);
  cairo_.cairo_fill(cr_);
}

void CairoCanvas::Stroke(const CanvasPath& path, double width, Rgb color) {
  SetSource(color);
  cairo_.cairo_set_line_width(cr_, width);
  // Each run must hold at least one point, since front() is read unchecked. The runs form one
  // cairo path, stroked once.
  for (const std::vector<CanvasPoint>& run : path) {
    cairo_.cairo_move_to(cr_, run.front().x, run.front().y);
    for (std::size_t i = 1; i < run.size(); ++i) cairo_.cairo_line_to(cr_, run[i].x, run[i].y);
  }
  cairo_.cairo_stroke(cr_);
}

void CairoCanvas::Text(double x, double baseline, double em, std::string_view utf8, Rgb color) {
  SetSource(color);
  cairo_.cairo_set_font_size(cr_, em);
  cairo_.cairo_move_to(cr_, x, baseline);
  // Cairo needs a terminating zero, which a string_view need not have.
  cairo_.cairo_show_text(cr_, std::string(utf8).c_str());
}

std::vector<std::uint8_t> CairoPng(int width, int height,
                                   const std::function<void(VectorCanvas&)>& draw,
                                   std::string& error) {
  const CairoLibrary* cairo = CairoLibrary::Get(error);
  if (cairo == nullptr) return {};
  const Surface surface(cairo->cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height),
                        cairo->cairo_surface_destroy);
  std::vector<std::uint8_t> bytes;
  if (!DrawOn(*cairo, surface.get(), draw) ||
      cairo->cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &bytes) !=
          CAIRO_STATUS_SUCCESS)
    bytes.clear();
  return bytes;
}

std::vector<std::uint8_t> CairoPdf(int width, int height,
                                   const std::function<void(VectorCanvas&)>& draw,
                                   std::string& error) {
  const CairoLibrary* cairo = CairoLibrary::Get(error);
  if (cairo == nullptr) return {};
  std::vector<std::uint8_t> bytes;
  // Declared after bytes and so destroyed first: cairo may still append to bytes while the surface
  // goes, as on the early return below.
  const Surface surface(
      cairo->cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, width, height),
      cairo->cairo_surface_destroy);
  if (!DrawOn(*cairo, surface.get(), draw)) return {};
  // Finishing writes the rest of the PDF, so it comes before the status check and before bytes is
  // returned.
  cairo->cairo_surface_finish(surface.get());
  if (cairo->cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) bytes.clear();
  return bytes;
}

}  // namespace curvana
