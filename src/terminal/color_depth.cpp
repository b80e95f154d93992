/*
 * Picks a colour depth from the terminfo entry and the environment, and writes VGA colours as SGR
 * parameters for it. At 256 colours each VGA colour goes through a table that Nearest256 fills by
 * searching the entries Palette256 computes. At the lower depths kAnsiOrder gives the number
 * instead.
 */
#include "terminal/color_depth.h"

#include <cstring>
#include <string_view>

#include "terminal/env_value.h"

namespace curvana {
namespace {

// Terminal types whose terminals paint SGR 38;2 exactly even where terminfo
// and COLORTERM are silent (xterm drops COLORTERM from its children).
constexpr std::array<std::string_view, 10> kDirectColorFamilies = {
    "xterm", "kitty", "mlterm", "foot", "alacritty", "wezterm", "konsole", "vte", "gnome", "iterm"};

constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

// The squared distance orders colours as the true one would, so no root is needed.
int Distance2(const Rgb& a, const Rgb& b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

std::array<int, 16> Nearest256OfVga() {
  std::array<int, 16> table{};
  for (int c = 0; c < 16; ++c) table[c] = Nearest256(kEgaPalette[c]);
  return table;
}

}  // namespace

ColorDepth ChooseColorDepth(const TerminfoEntry& entry, const char* term, const char* colorterm) {
  // Tested first, so COLORTERM cannot lift an entry with fewer than 8 colours.
  if (entry.colors < 8) return ColorDepth::kMonochrome;
  const bool asks = IsSet(colorterm) && (std::strcmp(colorterm, "truecolor") == 0 ||
                                         std::strcmp(colorterm, "24bit") == 0);
  bool family = false;
  for (const std::string_view name : kDirectColorFamilies)
    family = family || StartsWith(term, name);
  if (asks || entry.directColor || family) return ColorDepth::kTrueColor;
  return entry.colors >= 256 ? ColorDepth::k256 : ColorDepth::k16;
}

Rgb Palette256(int index) {
  // The grey ramp: 232 gives level 8 and 255 gives 238.
  if (index >= 232) {
    const auto level = static_cast<std::uint8_t>(8 + 10 * (index - 232));
    return {level, level, level};
  }
  // The index must be at least 16, or the cube lookups go negative. Index 208 gives 192, whose
  // base-6 digits 5, 2, 0 select 255, 135, 0.
  const int cube = index - 16;
  return {static_cast<std::uint8_t>(kCubeLevels[cube / 36]),
          static_cast<std::uint8_t>(kCubeLevels[cube / 6 % 6]),
          static_cast<std::uint8_t>(kCubeLevels[cube % 6])};
}

int Nearest256(const Rgb& rgb) {
  int best = 16;
  for (int i = 17; i < 256; ++i) {
    // Strictly less, so the lowest index wins a tie.
    if (Distance2(Palette256(i), rgb) < Distance2(Palette256(best), rgb)) best = i;
  }
  return best;
}

void AppendColorParameter(std::string& out, int color, bool background, ColorDepth depth) {
  color &= 15;
  const Rgb& rgb = kEgaPalette[color];
  switch (depth) {
    case ColorDepth::kTrueColor:
      out += background ? "48;2;" : "38;2;";
      out += std::to_string(rgb.r) + ';' + std::to_string(rgb.g) + ';' + std::to_string(rgb.b);
      return;
    case ColorDepth::k256: {
      // Filled on first use, so the search is not repeated for each colour written.
      static const std::array<int, 16> kNearest = Nearest256OfVga();
      out += background ? "48;5;" : "38;5;";
      out += std::to_string(kNearest[color]);
      return;
    }
    case ColorDepth::k16:
    case ColorDepth::kMonochrome:
      break;
  }
  const int ansi = kAnsiOrder[color];
  // Colour 12 is ANSI 9, giving 91 as foreground and 101 as background.
  out += std::to_string((ansi < 8 ? (background ? 40 : 30) : (background ? 100 : 90)) + ansi % 8);
}

}  // namespace curvana
