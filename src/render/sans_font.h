// The proportional font of the pictures drawn at other sizes than the
// screen's and in vector files: DejaVu Sans, carried inside the program,
// read through FreeType. Text sizes are given as the height of a line
// (ascender to descender) in the units of the picture.
#pragma once

#include <array>
#include <string_view>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace curvana {

class SansFont {
 public:
  SansFont();
  ~SansFont();
  SansFont(const SansFont&) = delete;
  SansFont& operator=(const SansFont&) = delete;

  // The family name to ask a viewer of a vector file for.
  static constexpr std::string_view kFamily = "DejaVu Sans";

  // The font size (em) whose line is lineHeight high.
  double Em(double lineHeight) const { return lineHeight / lineInEms_; }
  // How far the baseline lies below the top of a line lineHeight high.
  double Ascent(double lineHeight) const { return Em(lineHeight) * ascentInEms_; }
  // The advance width of the CP437 text in a line lineHeight high.
  double Width(std::string_view cp437, double lineHeight);

  FT_Face Face() const { return face_; }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  double lineInEms_ = 1, ascentInEms_ = 1;
  // Advance widths in ems by CP437 byte; below 0: not looked up yet.
  std::array<double, 256> advances_;
};

}  // namespace curvana
