/*
 * Replays a program's terminal output into a grid of cells, so that the resulting screen can be
 * inspected. Play cuts the bytes into characters, which go to Put, and control sequences, which go
 * to Csi and from there to Sgr for colours and attributes. Cursor, pen, character sets and a
 * pending line wrap carry over from one Play to the next, but an unfinished sequence does not, so
 * a call should end on a sequence boundary. Sequences that it does not recognise are collected in
 * unknown_ instead of being dropped silently.
 */
#include "ansi_screen.h"

#include <cstdlib>

#include "base/cp437.h"

namespace curvana {
namespace {

// Splits at semicolons and marks an empty field with -1, so callers can tell it from a written 0:
// "1;;5" gives 1, -1, 5, and empty input gives a single -1.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> out;
  std::size_t at = 0;
  // The <= lets a trailing semicolon yield its last, empty field; at ends up past the size after
  // the final field, which stops the loop.
  while (at <= params.size()) {
    const std::size_t end = std::min(params.find(';', at), params.size());
    out.push_back(end == at ? -1 : std::atoi(std::string(params.substr(at, end - at)).c_str()));
    at = end + 1;
  }
  return out;
}

// The VT100's line-drawing set: what 0x5F to 0x7E show in it.
constexpr char32_t kLineDrawing[32] = {
    0x00A0, 0x25C6, 0x2592, 0x2409, 0x240C, 0x240D, 0x240A, 0x00B0, 0x00B1, 0x2424, 0x240B,
    0x2518, 0x2510, 0x250C, 0x2514, 0x253C, 0x23BA, 0x23BB, 0x2500, 0x23BC, 0x23BD, 0x251C,
    0x2524, 0x2534, 0x252C, 0x2502, 0x2264, 0x2265, 0x03C0, 0x2260, 0x00A3, 0x00B7,
};

}  // namespace

AnsiScreen::AnsiScreen(int columns, int rows, Encoding encoding)
    : columns_(columns), rows_(rows), encoding_(encoding), cells_(columns * rows) {}

void AnsiScreen::Play(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      std::size_t j = i + 2;
      while (j < bytes.size() && bytes[j] >= 0x30 && bytes[j] <= 0x3F) ++j;
      // Parameter bytes come first, then an optional intermediate byte, then the final one: in "2
      // q" the parameter is "2", the space is the intermediate and 'q' is final.
      const std::string_view params = bytes.substr(i + 2, j - i - 2);
      char intermediate = 0;
      if (j < bytes.size() && bytes[j] >= 0x20 && bytes[j] <= 0x2F) intermediate = bytes[j++];
      if (j >= bytes.size()) {
        unknown_.emplace_back(bytes.substr(i));
        return;
      }
      Csi(params, intermediate, bytes[j]);
      i = j + 1;
    } else if (b == 0x1B && i + 2 < bytes.size() && (bytes[i + 1] == '(' || bytes[i + 1] == ')')) {
      // Designates G0 or G1: the line-drawing set, or ASCII.
      const char set = bytes[i + 2];
      if (set == '0' || set == 'B') {
        // The comparison is the index: 0 for G0, 1 for G1. Put looks up the same array with
        // shift_.
        lineDrawing_[bytes[i + 1] == ')'] = set == '0';
      } else {
        unknown_.emplace_back(bytes.substr(i, 3));
      }
      i += 3;
    } else if (b == 0x1B) {
      // If the escape is the last byte, substr returns it alone and the step of 2 ends the loop.
      unknown_.emplace_back(bytes.substr(i, 2));
      i += 2;
    } else if (b == 0x0E || b == 0x0F) {
      shift_ = b == 0x0E;  // SO takes G1, SI G0
      ++i;
    } else if (b == '\r') {
      column_ = 0;
      wrapPending_ = false;
      ++i;
    } else if (b == '\n') {
      // A line feed keeps the column, and on the bottom row it stays there: this screen does not
      // scroll.
      if (row_ < rows_ - 1) ++row_;
      wrapPending_ = false;
      ++i;
    } else if (b < 0x20) {
      unknown_.push_back(std::string(1, static_cast<char>(b)));
      ++i;
    } else if (encoding_ == Encoding::kLatin1) {
      // A Latin-1 byte equals its Unicode code point, so it needs no decoding.
      Put(b);
      ++i;
    } else {
      // One UTF-8 character.
      int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
      // The mask strips the length bits of the lead byte. For E2 94 82, extra is 2 and the mask
      // 0x0F leaves 2; the next two bytes add six bits each, giving 0x2502.
      char32_t c = extra == 0 ? b : b & (0x3F >> extra);
      for (int k = 1; k <= extra && i + k < bytes.size(); ++k) c = (c << 6) | (bytes[i + k] & 0x3F);
      Put(c);
      i += 1 + extra;
    }
  }
}

void AnsiScreen::Put(char32_t ch) {
  // The range check keeps the index within the 32 entries; 'q' (0x71) picks entry 18.
  if (ch >= 0x5F && ch <= 0x7E && lineDrawing_[shift_]) ch = kLineDrawing[ch - 0x5F];
  // A character in the last column leaves the cursor there, and only the next one moves to a new
  // row. A full row followed by a carriage return therefore does not skip a line.
  if (wrapPending_) {
    column_ = 0;
    if (row_ < rows_ - 1) ++row_;
    wrapPending_ = false;
  }
  Cell& cell = cells_[row_ * columns_ + column_];
  // Copies the pen's colours and attributes, and with them its character, so ch has to be set
  // afterwards.
  cell = pen_;
  cell.ch = ch;
  rowsWritten_.insert(row_);
  if (column_ == columns_ - 1) {
    wrapPending_ = true;
  } else {
    ++column_;
  }
}

void AnsiScreen::Csi(std::string_view params, char intermediate, char final) {
  const std::vector<int> n = Numbers(params);
  // A missing, empty or zero parameter takes the fallback.
  const auto arg = [&](std::size_t k, int fallback) {
    return k < n.size() && n[k] > 0 ? n[k] : fallback;
  };
  wrapPending_ = false;
  if (intermediate == ' ' && final == 'q') {
    caretShape_ = arg(0, 0);
  } else if (intermediate) {
    unknown_.push_back(std::string(params) + intermediate + final);
  } else if (final == 'H') {
    // Positions arrive counted from 1 and are clamped to the screen: "5;10" means row 4, column 9,
    // and no parameters mean the top-left corner.
    row_ = std::min(arg(0, 1), rows_) - 1;
    column_ = std::min(arg(1, 1), columns_) - 1;
  } else if (final == 'C') {
    column_ = std::min(column_ + arg(0, 1), columns_ - 1);
  } else if (final == 'J' && params == "2") {
    // Clearing takes the pen's colours but not its bold, underline or reverse; it neither moves
    // the cursor nor adds to rowsWritten_.
    for (Cell& cell : cells_) cell = Cell{' ', pen_.fore, pen_.back};
  } else if (final == 'm') {
    Sgr(params);
  } else if ((final == 'h' || final == 'l') && params == "?25") {
    caretVisible_ = final == 'h';
  } else {
    unknown_.push_back(std::string(params) + final);
  }
}

void AnsiScreen::Sgr(std::string_view params) {
  const std::vector<int> n = Numbers(params);
  for (std::size_t k = 0; k < n.size(); ++k) {
    // An empty field counts as 0, so a sequence without parameters resets the pen.
    const int p = n[k] < 0 ? 0 : n[k];
    if (p == 0) {
      pen_ = Cell{};
    } else if (p == 1) {
      pen_.bold = true;
    } else if (p == 4) {
      pen_.underline = true;
    } else if (p == 7) {
      pen_.reverse = true;
    } else if ((p == 38 || p == 48) && k + 4 < n.size() && n[k + 1] == 2) {
      (p == 38 ? pen_.fore : pen_.back) = (n[k + 2] << 16) | (n[k + 3] << 8) | n[k + 4];
      // Skips the mode and the three components, which would otherwise be read as codes of their
      // own; "38;2;255;128;0" sets 0xFF8000.
      k += 4;
    } else if ((p == 38 || p == 48) && k + 2 < n.size() && n[k + 1] == 5) {
      (p == 38 ? pen_.fore : pen_.back) = kIndexed + n[k + 2];
      k += 2;
    } else if (p >= 30 && p <= 37) {
      pen_.fore = kIndexed + p - 30;
    } else if (p >= 90 && p <= 97) {
      // The bright colours are palette entries 8 to 15: 91 gives kIndexed + 9, where 31 gives
      // kIndexed + 1.
      pen_.fore = kIndexed + 8 + p - 90;
    } else if (p >= 40 && p <= 47) {
      pen_.back = kIndexed + p - 40;
    } else if (p >= 100 && p <= 107) {
      pen_.back = kIndexed + 8 + p - 100;
    } else {
      unknown_.push_back("SGR " + std::to_string(p));
    }
  }
}

std::string AnsiScreen::RowText(int row) const {
  std::string out;
  // Trailing blanks stay in the text. As it is UTF-8, a byte offset in it matches a column only
  // while the characters before are ASCII.
  for (int c = 0; c < columns_; ++c) AppendUtf8(out, At(c, row).ch);
  return out;
}

}  // namespace curvana
