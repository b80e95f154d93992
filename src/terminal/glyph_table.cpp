#include "terminal/glyph_table.h"

#include "base/cp437.h"

namespace curvana {
namespace {

// The nearest ASCII of the CP437 bytes below 0x20, and from 0x7F on.
constexpr std::string_view kPlainLow = " oo*****#oo*****><|!PS-|^v><L-^v";
constexpr std::string_view kPlainHigh =
    "^"                 // 7F
    "CueaaaaceeeiiiAA"  // 80
    "EaAooouuyOUcLYPf"  // 90
    "aiounNao?--?"
    "?!<>"               // A0 (split: "??!" reads as a trigraph)
    "::#|++++++|+++++"   // B0
    "++++-++++++++=++"   // C0
    "+++++++++++#####"   // D0
    "aBGpSsutFOOd8fen"   // E0
    "=+><||/~o..vn2# ";  // F0
static_assert(kPlainLow.size() == 0x20 && kPlainHigh.size() == 0x100 - 0x7F);

// The VT100 line-drawing characters of the frame pieces 0xB3 to 0xDA: the
// double and mixed lines take the single ones.
constexpr std::string_view kFramePieces = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
static_assert(kFramePieces.size() == 0xDA - 0xB3 + 1);

// The VT100 line-drawing character that shows a CP437 byte; 0 for none.
// Only the VT100's own: the arrows and the board that some descriptions add
// come out wrong through tmux to a terminal without them, and ASCII has
// good arrows.
char LineDrawingOf(std::uint8_t b) {
  if (b >= 0xB3 && b <= 0xDA) return kFramePieces[b - 0xB3];
  switch (b) {
    case 0x04:  // diamond
    case 0xFE:  // small square
      return '`';
    case 0x07:  // bullets
    case 0xF9:
    case 0xFA:
      return '~';
    case 0x1C:  // right angle
      return 'm';
    case 0x9C:  // pound
      return '}';
    case 0xB0:  // the shades: the checkerboard
    case 0xB1:
    case 0xB2:
      return 'a';
    case 0xE3:  // pi
      return '{';
    case 0xF1:  // plus-minus
      return 'g';
    case 0xF2:  // greater-than or equal
      return 'z';
    case 0xF3:
      return 'y';
    case 0xF8:  // degree
      return 'f';
    default:
      return 0;
  }
}

constexpr std::uint8_t kFullBlock = 0xDB;

// The lower, left, right and upper half blocks.
bool IsHalfBlock(std::uint8_t b) {
  return b >= 0xDC && b <= 0xDF;
}

char Plain(std::uint8_t b) {
  return b < 0x20 ? kPlainLow[b] : kPlainHigh[b - 0x7F];
}

TerminalGlyph Single(char c, bool blank = false) {
  TerminalGlyph glyph;
  glyph.bytes[0] = c;
  glyph.length = 1;
  glyph.blank = blank;
  return glyph;
}

TerminalGlyph GlyphOf(std::uint8_t ch, const Charset& charset) {
  const bool blank = ch == 0x00 || ch == ' ' || ch == 0xFF;
  if (charset.codeset == Codeset::kUtf8) {
    std::string utf8;
    AppendUtf8(utf8, Cp437ToUnicode(ch));
    TerminalGlyph glyph;
    glyph.length = static_cast<std::uint8_t>(utf8.copy(glyph.bytes.data(), glyph.bytes.size()));
    glyph.blank = blank;
    return glyph;
  }
  // A half block is half background: a blank keeps that half and reads
  // better than any character would (the shadows of buttons are made of them).
  if (blank || IsHalfBlock(ch)) return Single(' ', true);
  if (ch > 0x20 && ch < 0x7F) return Single(static_cast<char>(ch));
  if (ch == kFullBlock) {
    TerminalGlyph glyph = Single(' ', true);
    glyph.inverse = true;
    return glyph;
  }
  if (const int b = UnicodeToSingleByte(charset.codeset, Cp437ToUnicode(ch)); b >= 0)
    return Single(static_cast<char>(b));
  if (const char vt100 = LineDrawingOf(ch)) {
    if (const char c = charset.lineDrawing.Find(vt100)) {
      TerminalGlyph glyph = Single(c);
      glyph.lineDrawing = true;
      return glyph;
    }
  }
  return Single(Plain(ch));
}

}  // namespace

GlyphTable::GlyphTable(const Charset& charset) : charset_(charset) {
  for (int ch = 0; ch < 256; ++ch) glyphs_[ch] = GlyphOf(static_cast<std::uint8_t>(ch), charset_);
}

std::string GlyphTable::Text(std::string_view cp437) const {
  std::string out;
  bool lineDrawing = false;
  for (const char ch : cp437) {
    const TerminalGlyph& glyph = glyphs_[static_cast<std::uint8_t>(ch)];
    if (glyph.lineDrawing != lineDrawing) {
      out += lineDrawing ? LeaveLineDrawing() : EnterLineDrawing();
      lineDrawing = glyph.lineDrawing;
    }
    out += glyph.Bytes();
  }
  if (lineDrawing) out += LeaveLineDrawing();
  return out;
}

}  // namespace curvana
