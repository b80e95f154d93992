#include "render/sans_font.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include FT_ADVANCES_H

#include "base/cp437.h"
#include "render/render_texts.h"

// The font file, put into the program's read-only data by the assembler
// (the path comes from the build).
asm(".section .rodata\n"
    ".balign 16\n"
    "curvanaSansFontBegin:\n"
    ".incbin \"" CURVANA_SANS_FONT "\"\n"
    "curvanaSansFontEnd:\n"
    ".previous\n");
extern "C" const unsigned char curvanaSansFontBegin[];
extern "C" const unsigned char curvanaSansFontEnd[];

namespace curvana {

SansFont::SansFont() {
  advances_.fill(-1);
  if (FT_Init_FreeType(&library_) != 0 ||
      FT_New_Memory_Face(library_, curvanaSansFontBegin,
                         static_cast<FT_Long>(curvanaSansFontEnd - curvanaSansFontBegin), 0,
                         &face_) != 0) {
    // Only a broken build can get here: the font is part of the program.
    std::fprintf(stderr, "curvana-render: %s\n",
                 std::string(RenderText(RenderTextId::kFontUnreadable)).c_str());
    std::abort();
  }
  const double unitsPerEm = face_->units_per_EM;
  lineInEms_ = (face_->ascender - face_->descender) / unitsPerEm;
  ascentInEms_ = face_->ascender / unitsPerEm;
}

SansFont::~SansFont() {
  if (face_) FT_Done_Face(face_);
  if (library_) FT_Done_FreeType(library_);
}

double SansFont::Width(std::string_view cp437, double lineHeight) {
  double ems = 0;
  for (char c : cp437) {
    double& advance = advances_[static_cast<std::uint8_t>(c)];
    if (advance < 0) {
      FT_Fixed units = 0;
      const FT_UInt glyph = FT_Get_Char_Index(face_, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
      FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &units);
      advance = static_cast<double>(units) / face_->units_per_EM;
    }
    ems += advance;
  }
  return ems * Em(lineHeight);
}

}  // namespace curvana
