/*
 * Breaks a text into lines and draws them over a blank background. Layout depends only on the text
 * and width it is given; Draw calls it each time and shows as many lines as fit the height.
 */
#include "ui/static_text.h"

namespace curvana {

namespace {

constexpr char kCentre = '\x03';

bool IsBreak(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

TStaticText::TStaticText(const TRect& bounds, std::string_view aText) : TView(bounds), text(aText) {
  growMode |= gfGrowHiX;
}

const TPalette& TStaticText::GetPalette() const {
  static const TPalette kPalette("\x06");
  return kPalette;
}

std::vector<TStaticText::Line> TStaticText::Layout(std::string_view s, int width) {
  std::vector<Line> lines;
  // Without any width the loop below could not advance past a character.
  if (width <= 0) return lines;
  const std::size_t n = s.size();
  std::size_t i = 0;
  bool centred = false;
  bool lineStart = true;
  while (i < n) {
    if (lineStart && s[i] == kCentre) {
      // The flag lasts until the next CR or LF, so the wrapped pieces of a centred line are
      // centred too.
      centred = true;
      ++i;
    }
    std::size_t j = i;
    std::size_t lastSpace = std::string_view::npos;
    while (j < n && !IsBreak(s[j]) && j - i < static_cast<std::size_t>(width)) {
      if (s[j] == ' ') lastSpace = j;
      ++j;
    }
    bool wrapped = false;
    if (j < n && !IsBreak(s[j]) && s[j] != ' ' && lastSpace != std::string_view::npos &&
        lastSpace > i) {
      // At width 8, "hello world" stops at the 'r', goes back to the space and gives "hello" and
      // "world". A word longer than the width is cut at the width.
      j = lastSpace;  // break between words
    }
    if (j < n && !IsBreak(s[j])) wrapped = true;
    lines.push_back({std::string(s.substr(i, j - i)), centred});
    i = j;
    if (wrapped) {
      while (i < n && s[i] == ' ') ++i;
      lineStart = false;
    } else {
      // CR LF counts as one break, while two LFs in a row leave an empty line between them.
      if (i < n && s[i] == '\r') ++i;
      if (i < n && s[i] == '\n') ++i;
      centred = false;
      lineStart = true;
    }
  }
  return lines;
}

void TStaticText::Draw() {
  const std::uint8_t color = MapColor(1);
  const std::vector<Line> lines = Layout(GetText(), size.x);
  TDrawBuffer b;
  for (int y = 0; y < size.y; ++y) {
    b.MoveChar(0, ' ', color, size.x);
    if (y < static_cast<int>(lines.size())) {
      const Line& line = lines[y];
      const int x = line.centred ? (size.x - static_cast<int>(line.text.size())) / 2 : 0;
      b.MoveStr(x, line.text, color);
    }
    WriteLine(0, y, size.x, 1, b);
  }
}

}  // namespace curvana
