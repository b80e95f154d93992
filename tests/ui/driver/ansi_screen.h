// A small terminal for the output tests: it plays the bytes the driver
// writes (cursor moves, SGR colours, clear, UTF-8 or Latin-1 text, the
// VT100's line-drawing set in G0 or G1) onto a grid, so the tests check what
// a terminal would show rather than the exact bytes.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace curvana {

class AnsiScreen {
 public:
  // A colour as the terminal was told it: 0xRRGGBB for true colour, or
  // kIndexed + the palette number (0..15 ANSI, 16..255 of the 256-colour
  // palette); kDefault before any was set.
  static constexpr int kIndexed = 0x1000000;
  static constexpr int kDefault = -1;

  struct Cell {
    char32_t ch = ' ';
    int fore = kDefault;
    int back = kDefault;
    bool bold = false, underline = false, reverse = false;
  };

  // How the terminal reads the bytes of text.
  enum class Encoding { kUtf8, kLatin1 };

  AnsiScreen(int columns, int rows, Encoding encoding = Encoding::kUtf8);

  // Plays bytes; any sequence it does not know is kept in Unknown().
  void Play(std::string_view bytes);

  const Cell& At(int column, int row) const { return cells_[row * columns_ + column]; }
  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  bool CaretVisible() const { return caretVisible_; }
  int CaretShape() const { return caretShape_; }
  // Rows on which a character was written since the last ClearWritten.
  const std::set<int>& RowsWritten() const { return rowsWritten_; }
  void ClearWritten() { rowsWritten_.clear(); }
  const std::vector<std::string>& Unknown() const { return unknown_; }
  // The characters of a row as UTF-8.
  std::string RowText(int row) const;

 private:
  void Csi(std::string_view params, char intermediate, char final);
  void Sgr(std::string_view params);
  void Put(char32_t ch);

  int columns_, rows_;
  Encoding encoding_;
  // Which of G0 and G1 hold the VT100's line-drawing set, and which is in use.
  bool lineDrawing_[2] = {false, false};
  int shift_ = 0;
  std::vector<Cell> cells_;
  int column_ = 0, row_ = 0;
  bool wrapPending_ = false;
  Cell pen_;
  bool caretVisible_ = true;
  int caretShape_ = 0;
  std::set<int> rowsWritten_;
  std::vector<std::string> unknown_;
};

}  // namespace curvana
