/*
 * Produces the escape sequences that take a terminal from what it last showed to what cells_
 * holds. WriteCells and SetCaret only record; Render compares cells_ with shown_ and sends the
 * cells that differ through MoveTo, SetStyle and Glyph, then places the caret. These steps
 * remember the style, cursor and caret the terminal was left with, use -1 for unknown, and leave
 * out what is already set. The bytes Render returns must therefore all reach the terminal in
 * order, and Invalidate must be called once anything else has written there.
 */
#include "ui/driver/terminal_screen.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/cp437.h"
#include "ui/driver/driver_texts.h"

namespace curvana {
namespace {

// Monochrome style bits.
enum : int { kBold = 1, kUnderline = 2, kReverse = 4 };

// Around the screen: black on black.
constexpr std::uint8_t kSurroundAttr = 0x00;

// The attribute a cell is written with: a glyph shown inverse takes the
// foreground for its background (which has all 16 colours) and back.
std::uint8_t ShownAttr(std::uint8_t attr, const TerminalGlyph& glyph) {
  // Swaps the two halves: 0x1F becomes 0xF1, the cast dropping what was shifted out of the byte.
  return glyph.inverse ? static_cast<std::uint8_t>((attr << 4) | (attr >> 4)) : attr;
}

std::string CursorForward(int n) {
  return n == 1 ? "\x1b[C" : "\x1b[" + std::to_string(n) + "C";
}

std::string CursorTo(int column, int row) {
  // Arguments count from 0, the sequence from 1, and a parameter left out means 1: column 0 of row
  // 4 needs just ESC [ 5 H.
  if (column == 0 && row == 0) return "\x1b[H";
  std::string s = "\x1b[" + std::to_string(row + 1);
  if (column > 0) s += ";" + std::to_string(column + 1);
  return s + "H";
}

// Splits CP437 text into lines of at most width cells at the spaces.
std::vector<std::string> WrapWords(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    // After the last word find returns npos; min makes that the end of the text, and the loop then
    // stops.
    const std::size_t space = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, space - at);
    // At width 10, "make it" and "larger" would need 7 + 1 + 6 = 14 cells, so a new line starts. A
    // word wider than the width is not split; RenderNotice cuts it.
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    at = space + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

void TerminalScreen::WriteCells(int x, int y, const TScreenCell* cells, int count) {
  if (y < 0 || y >= kHeight) return;
  for (int i = 0; i < count; ++i) {
    if (x + i >= 0 && x + i < kWidth) cells_[y][x + i] = cells[i];
  }
}

void TerminalScreen::SetCaret(TPoint where, bool visible, bool block) {
  caret_ = where;
  // A caret outside the grid counts as hidden, so RenderCaret never moves the cursor off the
  // screen.
  caretVisible_ = visible && where.x >= 0 && where.x < kWidth && where.y >= 0 && where.y < kHeight;
  caretBlock_ = block;
}

void TerminalScreen::Resize(int columns, int rows) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  if (columns == columns_ && rows == rows_) return;
  columns_ = columns;
  rows_ = rows;
  Invalidate();
}

void TerminalScreen::Invalidate() {
  repaint_ = true;
  // The notice names the terminal's size, so it has to be written again after a resize.
  noticeShown_ = false;
}

void TerminalScreen::SetCharset(const Charset& charset) {
  if (charset == glyphs_.Characters()) return;
  // Render leaves line drawing before it returns, so the old table has no mode still switched on
  // here.
  glyphs_ = GlyphTable(charset);
  Invalidate();
}

TPoint TerminalScreen::Offset() const {
  if (!Fits()) return {0, 0};
  return {(columns_ - kWidth) / 2, (rows_ - ShownRows()) / 2};
}

int TerminalScreen::TerminalRow(int y) const {
  const int leftOut = kHeight - ShownRows();
  // With 23 rows shown, rows 22 and 23 have no place and the bottom row 24 moves up to where 22
  // would be.
  if (y >= kHeight - 1 - leftOut && y < kHeight - 1) return -1;
  return Offset().y + (y < kHeight - 1 ? y : y - leftOut);
}

TPoint TerminalScreen::ScreenPoint(TPoint terminalCell) const {
  const TPoint origin = Offset();
  TPoint at = {terminalCell.x - origin.x, terminalCell.y - origin.y};
  const int leftOut = kHeight - ShownRows();
  // The reverse of TerminalRow: with two rows left out, the 23rd shown row (22) is screen row 24
  // again.
  if (at.y >= kHeight - 1 - leftOut) at.y += leftOut;
  return at;
}

std::optional<TPoint> TerminalScreen::ScreenCell(TPoint terminalCell) const {
  if (!Fits()) return std::nullopt;
  const TPoint at = ScreenPoint(terminalCell);
  if (at.x < 0 || at.x >= kWidth || at.y < 0 || at.y >= kHeight) return std::nullopt;
  return at;
}

TPoint TerminalScreen::NearestScreenCell(TPoint terminalCell) const {
  const TPoint at = ScreenPoint(terminalCell);
  return {std::clamp(at.x, 0, kWidth - 1), std::clamp(at.y, 0, kHeight - 1)};
}

std::string TerminalScreen::Render() {
  std::string out;
  if (!Fits()) {
    if (!noticeShown_) RenderNotice(out);
    return out;
  }
  const bool full = repaint_;
  if (full) {
    out += "\x1b[0m\x1b[2J";
    repaint_ = false;
    noticeShown_ = false;
    // The values of -1 match no real state, so style, cursor and caret are all sent afresh after
    // the clear.
    style_ = -1;
    cursorColumn_ = cursorRow_ = -1;
    shownCaretVisible_ = shownCaretBlock_ = -1;
    RenderSurround(out);
  }
  const TPoint origin = Offset();
  for (int y = 0; y < kHeight; ++y) {
    const int row = TerminalRow(y);
    if (row < 0) continue;
    for (int x = 0; x < kWidth; ++x) {
      const TScreenCell& cell = cells_[y][x];
      // In a full repaint shown_ no longer describes the terminal, so equal cells are written as
      // well.
      if (!full && cell == shown_[y][x]) continue;
      MoveTo(out, origin.x + x, row, y);
      const TerminalGlyph& glyph = glyphs_[cell.ch];
      const std::uint8_t attr = ShownAttr(cell.attr, glyph);
      // StyleFits is asked first because it lets a blank keep a foreground that SetStyle would
      // change.
      if (!StyleFits(attr, glyph)) SetStyle(out, attr);
      Glyph(out, glyph);
      shown_[y][x] = cell;
      const int next = origin.x + x + 1;
      cursorColumn_ =
          next < columns_ ? next : -1;  // past the last column the terminal waits to wrap
    }
  }
  if (lineDrawing_) out += glyphs_.LeaveLineDrawing();
  lineDrawing_ = false;
  RenderCaret(out);
  return out;
}

void TerminalScreen::RenderCaret(std::string& out) {
  if (!caretVisible_ || TerminalRow(caret_.y) < 0) {
    // Unlike a test for 1, this also covers the unknown state, so a repaint sends the hide once.
    if (shownCaretVisible_ != 0) out += "\x1b[?25l";
    shownCaretVisible_ = 0;
    return;
  }
  const TPoint origin = Offset();
  const int column = origin.x + caret_.x;
  const int row = TerminalRow(caret_.y);
  if (cursorColumn_ != column || cursorRow_ != row) {
    out += CursorTo(column, row);
    // The caret is the same cursor that draws the cells, so the next MoveTo has to start from
    // here.
    cursorColumn_ = column;
    cursorRow_ = row;
  }
  if (shownCaretBlock_ != (caretBlock_ ? 1 : 0)) out += caretBlock_ ? "\x1b[2 q" : "\x1b[4 q";
  if (shownCaretVisible_ != 1) out += "\x1b[?25h";
  shownCaretBlock_ = caretBlock_ ? 1 : 0;
  shownCaretVisible_ = 1;
}

void TerminalScreen::RenderNotice(std::string& out) {
  out += "\x1b[0m\x1b[2J\x1b[?25l";
  std::vector<std::string> lines = WrapWords(DriverText(DriverTextId::kEnlarge), columns_);
  lines.push_back("(" + std::to_string(columns_) + " x " + std::to_string(rows_) + ")");
  lines.emplace_back(DriverText(DriverTextId::kQuit));
  // If the rows do not suffice, the last lines are dropped, the quit hint first.
  const int count = std::min(static_cast<int>(lines.size()), rows_);
  const int top = (rows_ - count) / 2;
  for (int i = 0; i < count; ++i) {
    const std::string cells = lines[i].substr(0, columns_);
    const int left = (columns_ - static_cast<int>(cells.size())) / 2;
    out += CursorTo(left, top + i);
    out += glyphs_.Text(cells);
  }
  noticeShown_ = true;
  // The notice has overwritten the screen, so the first Render after the terminal has grown must
  // draw every cell.
  repaint_ = true;
  style_ = -1;
  cursorColumn_ = cursorRow_ = -1;
  shownCaretVisible_ = 0;
  shownCaretBlock_ = -1;
}

// Blanks in black over every terminal cell beside, above and below the
// screen; none in monochrome, which has only the terminal's own colours.
void TerminalScreen::RenderSurround(std::string& out) {
  if (depth_ == ColorDepth::kMonochrome) return;
  const TPoint origin = Offset();
  const int right = origin.x + kWidth;
  const int bottom = origin.y + ShownRows();
  if (origin.x == 0 && right == columns_ && origin.y == 0 && bottom == rows_) return;
  SetStyle(out, kSurroundAttr);
  const auto blanks = [&](int column, int row, int count) {
    if (count <= 0) return;
    out += CursorTo(column, row);
    out.append(static_cast<std::size_t>(count), ' ');
  };
  for (int row = 0; row < rows_; ++row) {
    if (row < origin.y || row >= bottom) {
      blanks(0, row, columns_);
    } else {
      blanks(0, row, origin.x);
      // An odd column goes to the right: at 101 columns there are 10 blanks on the left and 11
      // here.
      blanks(right, row, columns_ - right);
    }
  }
  cursorColumn_ = cursorRow_ = -1;
}

void TerminalScreen::MoveTo(std::string& out, int column, int row, int y) {
  if (cursorRow_ == row && cursorColumn_ == column) return;
  if (cursorRow_ == row && cursorColumn_ >= 0 && column > cursorColumn_) {
    const std::string forward = CursorForward(column - cursorColumn_);
    // Writing the unchanged cells in between again is shorter when they
    // already have the style that is set.
    std::string again;
    const int origin = Offset().x;
    bool usable = style_ >= 0;
    // Skipping two cells takes 4 bytes as a cursor move but 2 if both are single-byte glyphs. The
    // loop gives up once rewriting is no shorter, or when a cell would need another style or a
    // switch of line drawing.
    for (int c = cursorColumn_; usable && c < column && again.size() < forward.size(); ++c) {
      const TScreenCell& cell = shown_[y][c - origin];
      const TerminalGlyph& glyph = glyphs_[cell.ch];
      usable = StyleFits(ShownAttr(cell.attr, glyph), glyph) && glyph.lineDrawing == lineDrawing_;
      again += glyph.Bytes();
    }
    out += usable && again.size() < forward.size() ? again : forward;
  } else if (cursorRow_ >= 0 && row == cursorRow_ + 1) {
    const std::string jump = CursorTo(column, row);
    // The carriage return makes this work even when the column is unknown, as after writing the
    // last one. Reaching column 10 of row 11 takes 7 bytes this way and 8 with CursorTo.
    const std::string nextLine = column > 0 ? "\r\n" + CursorForward(column) : "\r\n";
    out += nextLine.size() < jump.size() ? nextLine : jump;
  } else {
    out += CursorTo(column, row);
  }
  cursorColumn_ = column;
  cursorRow_ = row;
}

int TerminalScreen::StyleKey(std::uint8_t attr) const {
  // In colour the key is the attribute itself; SetStyle and StyleFits rely on this when they split
  // style_ into halves.
  if (depth_ != ColorDepth::kMonochrome) return attr;
  const int fore = attr & 0x07;
  const int back = (attr >> 4) & 0x07;
  int key = 0;
  // Only the low three bits of each colour are compared: 0x70 gives reverse, 0x1F just bold, and
  // 0x01 underline.
  if (back > fore) key |= kReverse;
  if (attr & 0x08) key |= kBold;
  if (fore == 1 && !(key & kReverse)) key |= kUnderline;
  return key;
}

void TerminalScreen::SetStyle(std::string& out, std::uint8_t attr) {
  const int key = StyleKey(attr);
  if (key == style_) return;
  out += "\x1b[";
  if (depth_ == ColorDepth::kMonochrome) {
    // The leading 0 clears the earlier style, so nothing has to be switched off one by one.
    out += '0';
    if (key & kBold) out += ";1";
    if (key & kUnderline) out += ";4";
    if (key & kReverse) out += ";7";
  } else {
    const int fore = attr & 0x0F;
    const int back = attr >> 4;
    // Going from 0x1F to 0x1E sends the foreground alone. At least one half differs here, since
    // equal keys have returned above, so the parameter list is not empty.
    const bool foreChanged = style_ < 0 || (style_ & 0x0F) != fore;
    const bool backChanged = style_ < 0 || (style_ >> 4) != back;
    if (foreChanged) AppendColorParameter(out, fore, false, depth_);
    if (foreChanged && backChanged) out += ';';
    if (backChanged) AppendColorParameter(out, back, true, depth_);
  }
  out += 'm';
  style_ = key;
}

bool TerminalScreen::StyleFits(std::uint8_t attr, const TerminalGlyph& glyph) const {
  if (style_ < 0) return false;
  if (StyleKey(attr) == style_) return true;
  // A blank shows only its background: the foreground that is set may stay.
  return depth_ != ColorDepth::kMonochrome && glyph.blank && (style_ >> 4) == (attr >> 4);
}

void TerminalScreen::Glyph(std::string& out, const TerminalGlyph& glyph) {
  // Switching only on a change lets a run of line-drawing glyphs share one enter and one leave
  // sequence.
  if (glyph.lineDrawing != lineDrawing_) {
    out += lineDrawing_ ? glyphs_.LeaveLineDrawing() : glyphs_.EnterLineDrawing();
    lineDrawing_ = glyph.lineDrawing;
  }
  out += glyph.Bytes();
}

}  // namespace curvana
