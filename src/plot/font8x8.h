// The 8 x 8 bitmap font of the graphics text, one glyph per CP437 code. The
// table is generated at build time from a PC console font (see
// font/make_font_table.cpp): row 0 is the top, bit 7 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace curvana {

using Glyph8x8 = std::array<std::uint8_t, 8>;

const Glyph8x8& FontGlyph(std::uint8_t code);

}  // namespace curvana
