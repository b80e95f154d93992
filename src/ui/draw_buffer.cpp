/*
 * Fills a row of cells, clipping at both ends, and measures and parses text with tilde marks.
 * CStrLen skips tildes just as MoveCStr does, so measured widths match what is drawn.
 */
#include "ui/draw_buffer.h"

#include <cctype>

namespace curvana {

void TDrawBuffer::MoveChar(int indent, char c, std::uint8_t attr, int count) {
  for (int i = indent; i < indent + count && i < kMaxWidth; ++i) {
    // Skips cells left of the buffer: indent -2 with count 5 fills cells 0 to 2.
    if (i < 0) continue;
    if (c != 0) cells_[i].ch = static_cast<std::uint8_t>(c);
    if (attr != 0) cells_[i].attr = attr;
  }
}

int TDrawBuffer::MoveStr(int indent, std::string_view str, std::uint8_t attr) {
  int written = 0;
  for (char c : str) {
    int i = indent + written;
    if (i >= kMaxWidth) break;
    if (i >= 0) {
      cells_[i].ch = static_cast<std::uint8_t>(c);
      if (attr != 0) cells_[i].attr = attr;
    }
    // Counts cells clipped on the left too, which keeps the text aligned: "abc" at -2 puts c in
    // cell 0 and returns 3.
    ++written;
  }
  return written;
}

int TDrawBuffer::MoveCStr(int indent, std::string_view str, std::uint16_t attrs) {
  bool hot = false;
  int written = 0;
  for (char c : str) {
    if (c == '~') {
      hot = !hot;
      continue;
    }
    int i = indent + written;
    if (i >= kMaxWidth) break;
    if (i >= 0) {
      cells_[i].ch = static_cast<std::uint8_t>(c);
      // Unlike in MoveStr, a zero attribute is stored here.
      cells_[i].attr = static_cast<std::uint8_t>(hot ? attrs >> 8 : attrs & 0xFF);
    }
    ++written;
  }
  return written;
}

void TDrawBuffer::MoveBuf(int indent, const TScreenCell* source, int count) {
  for (int k = 0; k < count; ++k) {
    int i = indent + k;
    if (i >= 0 && i < kMaxWidth) cells_[i] = source[k];
  }
}

void TDrawBuffer::PutAttribute(int indent, std::uint8_t attr) {
  if (indent >= 0 && indent < kMaxWidth) cells_[indent].attr = attr;
}

void TDrawBuffer::PutChar(int indent, char c) {
  if (indent >= 0 && indent < kMaxWidth) cells_[indent].ch = static_cast<std::uint8_t>(c);
}

int CStrLen(std::string_view str) {
  int length = 0;
  for (char c : str)
    if (c != '~') ++length;
  return length;
}

char HotKey(std::string_view str) {
  auto tilde = str.find('~');
  if (tilde == std::string_view::npos || tilde + 1 >= str.size()) return 0;
  // toupper is undefined for negative values other than EOF, which bytes above 127 become where
  // char is signed; hence the cast.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(str[tilde + 1])));
}

}  // namespace curvana
