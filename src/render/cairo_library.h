// Cairo and FreeType, loaded from the system's shared libraries when the
// first picture that cairo draws (a PDF, a PNG of another size than the
// screen's) is made, with the sans-serif font cairo draws its texts in. The
// program's start, its screen-sized PNG and its SVG load neither: linked in,
// cairo would bring X's libraries into every start.
#pragma once

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace curvana {

// Every function used, by its own name; the types come from the headers.
#define CURVANA_CAIRO_FUNCTIONS(F)                                                              \
  F(cairo_create) F(cairo_destroy) F(cairo_status) F(cairo_set_source_rgb) F(cairo_rectangle) \
  F(cairo_fill) F(cairo_set_line_width) F(cairo_set_line_cap) F(cairo_set_line_join)          \
  F(cairo_move_to) F(cairo_line_to) F(cairo_stroke) F(cairo_set_font_face)                    \
  F(cairo_set_font_size) F(cairo_set_font_options) F(cairo_show_text)                         \
  F(cairo_font_options_create) F(cairo_font_options_destroy)                                  \
  F(cairo_font_options_set_hint_style) F(cairo_font_options_set_hint_metrics)                 \
  F(cairo_ft_font_face_create_for_ft_face) F(cairo_image_surface_create)                      \
  F(cairo_pdf_surface_create_for_stream) F(cairo_surface_write_to_png_stream)                 \
  F(cairo_surface_flush) F(cairo_surface_finish) F(cairo_surface_status)                      \
  F(cairo_surface_destroy)
#define CURVANA_FREETYPE_FUNCTIONS(F) F(FT_Init_FreeType) F(FT_New_Face)

struct CairoLibrary {
  // The libraries by their names of the Debian packages' ABI (libcairo2,
  // libfreetype6).
  static constexpr const char* kCairoName = "libcairo.so.2";
  static constexpr const char* kFreeTypeName = "libfreetype.so.6";

  // Loads the libraries and the font once a process, and keeps them to its
  // end; nullptr when that failed, with the reason in error (UTF-8, in the
  // program's words with the system's after it), then and at every later
  // call.
  static const CairoLibrary* Get(std::string& error);

#define CURVANA_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;
  CURVANA_CAIRO_FUNCTIONS(CURVANA_FUNCTION_POINTER)
  CURVANA_FREETYPE_FUNCTIONS(CURVANA_FUNCTION_POINTER)
#undef CURVANA_FUNCTION_POINTER

  // DejaVu Sans (SansFont::kPath) as a cairo font face.
  cairo_font_face_t* sansFace = nullptr;
};

}  // namespace curvana
