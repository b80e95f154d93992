#include "terminal/color_depth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace curvana {
namespace {

// Terminal types from ncurses-base, which every Debian system has, and
// xterm-kitty from kitty-terminfo (a test prerequisite).
TEST(ColorDepthTest, ChosenForEachTerminalDescription) {
  struct Case {
    const char* term;
    const char* colorterm;
    ColorDepth depth;
  };
  const Case cases[] = {
      {"xterm-256color", "truecolor", ColorDepth::kTrueColor},
      {"screen", "24bit", ColorDepth::kTrueColor},           // COLORTERM asks for it
      {"xterm", nullptr, ColorDepth::kTrueColor},            // xterm drops COLORTERM: the family
      {"xterm-kitty", nullptr, ColorDepth::kTrueColor},
      {"tmux-256color", nullptr, ColorDepth::k256},          // terminfo: 256, no RGB
      {"screen-256color", "", ColorDepth::k256},
      {"screen", nullptr, ColorDepth::k16},
      {"linux", "yes", ColorDepth::k16},
      {"vt100", nullptr, ColorDepth::kMonochrome},
      {"vt100", "truecolor", ColorDepth::kMonochrome},       // terminfo knows it has none
      {"xterm-mono", nullptr, ColorDepth::kMonochrome},
      {"lpr", nullptr, ColorDepth::kMonochrome},             // a hardcopy terminal
      {"no-such-terminal", nullptr, ColorDepth::k16},        // no description: xterm's
      {"no-such-terminal", "truecolor", ColorDepth::kTrueColor},
      {nullptr, nullptr, ColorDepth::kMonochrome},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term ? c.term : "(null)") + " " + (c.colorterm ? c.colorterm : "-"));
    EXPECT_EQ(ChooseColorDepth(LookUpTerminfo(c.term), c.term, c.colorterm), c.depth);
  }
  TerminfoEntry rgb;  // an entry with RGB (as xterm-direct has)
  rgb.colors = 16777216;
  rgb.directColor = true;
  EXPECT_EQ(ChooseColorDepth(rgb, "mystery", nullptr), ColorDepth::kTrueColor);
}

// The VGA colours on the 256-colour palette: the cube and the grey ramp come
// within RGB distance 14.2 of each (the 16-colour palettes of terminals are
// far off: xterm's colour 7 is #E5E5E5, its colour 3 #CDCD00).
TEST(ColorDepthTest, VgaColorsMapOntoTheNearest256Colors) {
  const int expected[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  for (int c = 0; c < 16; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Nearest256(kEgaPalette[c]), expected[c]);
    const Rgb shown = Palette256(expected[c]);
    const Rgb& vga = kEgaPalette[c];
    const double distance = std::sqrt((shown.r - vga.r) * (shown.r - vga.r) +
                                      (shown.g - vga.g) * (shown.g - vga.g) +
                                      (shown.b - vga.b) * (shown.b - vga.b));
    EXPECT_LE(distance, 14.5);
    std::string sgr;
    AppendColorParameter(sgr, c, c % 2 == 1, ColorDepth::k256);
    EXPECT_EQ(sgr, std::string(c % 2 == 1 ? "48;5;" : "38;5;") + std::to_string(expected[c]));
  }
  std::string sgr;
  AppendColorParameter(sgr, 6, false, ColorDepth::kTrueColor);
  EXPECT_EQ(sgr, "38;2;170;85;0");  // brown, as the picture paints it
  sgr.clear();
  AppendColorParameter(sgr, 6, true, ColorDepth::k16);
  EXPECT_EQ(sgr, "43");
}

}  // namespace
}  // namespace curvana
