// The output side of the terminal driver: keeps the 80 x 25 screen and what
// the terminal was last sent, and turns the difference into ANSI bytes, each
// cell's character in the terminal's charset (one cell each whatever it is:
// see GlyphTable). Pure: cells and terminal size in, bytes out.
//
// A terminal of 24 or 23 rows (a default xterm and most desktop terminals;
// tmux under its status bar in one of those) shows the screen without its
// lowest desktop rows, one or two, just above the status line: the menu bar
// and every other desktop row keep their places, and the status line is
// drawn on the terminal's last row. The framework keeps its desktop above
// the rows left out (Display::ShownRows). Mouse rows are mapped around them,
// so that positions stay cells of the 80 x 25 screen.
//
// Around the screen, in a larger terminal, the cells are painted black, the
// colour of the screen's own border, whatever the terminal's background.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "terminal/color_depth.h"
#include "terminal/glyph_table.h"
#include "ui/driver/display.h"

namespace curvana {

class TerminalScreen {
 public:
  static constexpr int kWidth = Display::kWidth;
  static constexpr int kHeight = Display::kHeight;

  // The fewest rows of a terminal that shows the screen.
  static constexpr int kMinRows = kHeight - 2;

  explicit TerminalScreen(ColorDepth depth, const Charset& charset = {})
      : depth_(depth), glyphs_(charset) {}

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
  // The charset to write in; a change repaints everything at the next Render.
  void SetCharset(const Charset& charset);
  const Charset& Characters() const { return glyphs_.Characters(); }

  bool Fits() const { return columns_ >= kWidth && rows_ >= kMinRows; }
  // How many screen rows the terminal shows, kMinRows to kHeight (kMinRows
  // while the notice shows): those left out are the rows from
  // ShownRows() - 1 to kHeight - 2.
  int ShownRows() const { return std::clamp(rows_, kMinRows, kHeight); }
  // Terminal cell of the screen's top left cell (0-based).
  TPoint Offset() const;
  // The screen cell shown at a terminal cell; none outside the screen (or
  // while the notice shows).
  std::optional<TPoint> ScreenCell(TPoint terminalCell) const;
  // The screen cell nearest to a terminal cell, held at the screen's edges.
  TPoint NearestScreenCell(TPoint terminalCell) const;

  // The bytes that bring the terminal up to date; empty when nothing changed.
  std::string Render();

 private:
  void RenderNotice(std::string& out);
  void RenderSurround(std::string& out);
  void MoveTo(std::string& out, int column, int row, int y);
  void SetStyle(std::string& out, std::uint8_t attr);
  // Whether a cell of that attribute and glyph can be written with the
  // style that is set.
  bool StyleFits(std::uint8_t attr, const TerminalGlyph& glyph) const;
  void Glyph(std::string& out, const TerminalGlyph& glyph);
  int StyleKey(std::uint8_t attr) const;
  void RenderCaret(std::string& out);
  // The terminal row that shows screen row y; -1 when it is not shown.
  int TerminalRow(int y) const;
  // The screen position of a terminal cell, stepping over the rows left
  // out; it may lie outside the screen.
  TPoint ScreenPoint(TPoint terminalCell) const;

  using Grid = std::array<std::array<TScreenCell, kWidth>, kHeight>;

  ColorDepth depth_;
  GlyphTable glyphs_;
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
  bool lineDrawing_ = false;  // inside the line-drawing set; never between Renders
  int shownCaretVisible_ = -1;
  int shownCaretBlock_ = -1;
};

}  // namespace curvana
