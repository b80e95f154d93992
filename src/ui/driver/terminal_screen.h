// The output side of the terminal driver: keeps the 80 x 25 screen and what
// the terminal was last sent, and turns the difference into ANSI bytes.
// Pure: cells and terminal size in, bytes out.
#pragma once

#include <array>
#include <string>

#include "ui/driver/display.h"
#include "ui/driver/terminal_caps.h"

namespace curvana {

class TerminalScreen {
 public:
  static constexpr int kWidth = Display::kWidth;
  static constexpr int kHeight = Display::kHeight;

  explicit TerminalScreen(ColorMode mode) : mode_(mode) {}

  // As Display::WriteCells: cells outside the screen are dropped.
  void WriteCells(int x, int y, const TScreenCell* cells, int count);
  void SetCaret(TPoint where, bool visible, bool block);
  const TScreenCell& Cell(int x, int y) const { return cells_[y][x]; }

  // The terminal's size in cells. A change repaints everything at the next
  // Render: the screen centred, or the notice when it does not fit.
  void Resize(int columns, int rows);
  // Forgets what the terminal shows (another program part drew over it):
  // the next Render clears it and repaints every cell.
  void Invalidate();

  bool Fits() const { return columns_ >= kWidth && rows_ >= kHeight; }
  // Terminal cell of the screen's top left cell (0-based).
  TPoint Offset() const;

  // The bytes that bring the terminal up to date; empty when nothing changed.
  std::string Render();

 private:
  void RenderNotice(std::string& out);
  void MoveTo(std::string& out, int column, int row, int y);
  void SetStyle(std::string& out, std::uint8_t attr);
  void Glyph(std::string& out, std::uint8_t ch);
  int StyleKey(std::uint8_t attr) const;
  void RenderCaret(std::string& out);

  using Grid = std::array<std::array<TScreenCell, kWidth>, kHeight>;

  ColorMode mode_;
  int columns_ = kWidth;
  int rows_ = kHeight;
  Grid cells_{};
  Grid shown_{};
  bool repaint_ = true;       // the terminal's contents are unknown
  bool noticeShown_ = false;  // the too-small notice is on the terminal
  TPoint caret_;
  bool caretVisible_ = false;
  bool caretBlock_ = false;
  // What the terminal is known to have; -1 where it is not known.
  int cursorColumn_ = -1;
  int cursorRow_ = -1;
  int style_ = -1;
  int shownCaretVisible_ = -1;
  int shownCaretBlock_ = -1;
};

}  // namespace curvana
