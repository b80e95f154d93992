// How each CP437 byte is written to a terminal so that it takes exactly one
// cell and looks as near to its glyph as the terminal allows. A UTF-8
// terminal gets the full glyph. Any other gets a character of its codeset
// where that has it (accented letters in ISO-8859-1 and -15), else one of
// the VT100's line-drawing set where terminfo lists it (frames, shades, a
// few symbols), else the nearest ASCII (arrows among them); the full block
// is a blank in the cell's colours swapped, which shows it exactly, and a
// half block a blank in the cell's colours, its background half.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "terminal/charset.h"

namespace curvana {

struct TerminalGlyph {
  std::array<char, 4> bytes{};
  std::uint8_t length = 0;
  bool lineDrawing = false;  // sent inside the line-drawing set (smacs ... rmacs)
  bool inverse = false;      // a blank shown in the cell's colours swapped
  bool blank = false;        // shows only the background
  std::string_view Bytes() const { return {bytes.data(), length}; }
};

class GlyphTable {
 public:
  explicit GlyphTable(const Charset& charset = {});

  const TerminalGlyph& operator[](std::uint8_t ch) const { return glyphs_[ch]; }
  const Charset& Characters() const { return charset_; }
  std::string_view EnterLineDrawing() const { return charset_.lineDrawing.enter; }
  std::string_view LeaveLineDrawing() const { return charset_.lineDrawing.leave; }

  // CP437 text without colours, one cell a byte, the line-drawing set
  // entered and left where needed (a block shows as a blank).
  std::string Text(std::string_view cp437) const;

 private:
  Charset charset_;
  std::array<TerminalGlyph, 256> glyphs_;
};

}  // namespace curvana
