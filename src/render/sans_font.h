// The proportional font of the pictures drawn at other sizes than the
// screen's and in vector files: DejaVu Sans, the system's (fonts-dejavu-core).
// The texts are measured from a table of the font's widths made at build
// time, so that laying a picture out loads no font library; cairo draws
// them from the font file itself. Text sizes are given as the height of a
// line (ascender to descender) in the units of the picture.
#pragma once

#include <string_view>

namespace curvana {

class SansFont {
 public:
  // The family name to ask a viewer of a vector file for.
  static constexpr std::string_view kFamily = "DejaVu Sans";
  // The font file cairo draws with, the one the table was made from.
  static const char* const kPath;

  // The font size (em) whose line is lineHeight high.
  static double Em(double lineHeight);
  // How far the baseline lies below the top of a line lineHeight high.
  static double Ascent(double lineHeight);
  // The advance width of the CP437 text in a line lineHeight high.
  static double Width(std::string_view cp437, double lineHeight);
};

}  // namespace curvana
