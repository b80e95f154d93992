/*
 * Reduces a framebuffer to cells of four sub-pixels and two colours, then writes them as terminal
 * text. Show fits a 4:3 grid into the area, BuildCellPicture chooses each cell's colours and mask,
 * and EncodeCells turns the cells into cursor moves, colour changes and glyphs. The mask's bit
 * order ties the steps together: building, SubPixel and the kQuadrants table must all agree on it.
 */
#include "plot/screen/cell_presenter.h"

#include <algorithm>
#include <array>

#include "base/cp437.h"
#include "plot/screen/priority_pool.h"

namespace curvana {
namespace {

// Quadrant characters by mask (bit 0 top left, 1 top right, 2 bottom left,
// 3 bottom right).
constexpr std::array<char32_t, 16> kQuadrants = {
    U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C', U'\u259E', U'\u259B',
    U'\u2597', U'\u259A', U'\u2590', U'\u259C', U'\u2584', U'\u2599', U'\u259F', U'\u2588',
};

}  // namespace

std::uint8_t CellPicture::SubPixel(int x, int y) const {
  const QuadrantCell& cell = At(x / 2, y / 2);
  // The bit number is twice the row plus the column within the cell: sub-pixel (3, 2) lies in cell
  // (1, 1) at its top left, bit 0.
  return cell.mask & (1 << ((y % 2) * 2 + x % 2)) ? cell.fg : cell.bg;
}

CellPicture BuildCellPicture(const Framebuffer& frame, int cols, int rows,
                             const std::vector<int>& preferred) {
  // At most half the framebuffer's size, so the grid of 2 x 2 sub-pixels a cell never has more
  // columns or rows than the framebuffer itself.
  cols = std::clamp(cols, 1, Framebuffer::kWidth / 2);
  rows = std::clamp(rows, 1, Framebuffer::kHeight / 2);
  const IndexedImage sub = Resample(frame, 2 * cols, 2 * rows, preferred);
  const std::array<int, 16> ranks = ColorRanks(frame, preferred);
  CellPicture picture{cols, rows, std::vector<QuadrantCell>(static_cast<std::size_t>(cols) * rows)};
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const std::array<std::uint8_t, 4> quad = {sub.At(2 * c, 2 * r), sub.At(2 * c + 1, 2 * r),
                                                sub.At(2 * c, 2 * r + 1),
                                                sub.At(2 * c + 1, 2 * r + 1)};
      // Background: the least important colour of the cell; foreground: the
      // most important. A third colour is shown lit, in the foreground.
      std::uint8_t bg = quad[0], fg = quad[0];
      for (std::uint8_t q : quad) {
        // A lower rank means a more important colour, so the highest rank ends up as background.
        if (ranks[q] > ranks[bg]) bg = q;
        if (ranks[q] < ranks[fg]) fg = q;
      }
      QuadrantCell& cell = picture.cells[static_cast<std::size_t>(r) * cols + c];
      cell.bg = bg;
      cell.fg = fg;
      for (int i = 0; i < 4; ++i) {
        // Every colour but the background is lit. With quad {0, 7, 0, 12}, where 12 ranks first
        // and 0 last, bg is 0, fg is 12 and the mask is 2 + 8 = 10; the 7 is drawn in colour 12.
        if (quad[i] != bg) cell.mask |= static_cast<std::uint8_t>(1 << i);
      }
      if (cell.mask == 0) cell.fg = bg;
    }
  }
  return picture;
}

std::string QuadrantGlyph(std::uint8_t mask) {
  std::string out;
  AppendUtf8(out, kQuadrants[mask & 15]);
  return out;
}

std::string EncodeCells(const CellPicture& picture, ColorDepth depth, int row, int col,
                        bool quadrants) {
  std::string out;
  out.reserve(static_cast<std::size_t>(picture.cols) * picture.rows * 8);
  // The colours the terminal has now, kept from cell to cell and row to row so that only changes
  // are sent. -1 equals no colour number, so the first colour needed is always written.
  int fg = -1, bg = -1;
  for (int r = 0; r < picture.rows; ++r) {
    out += CursorTo(row + r, col);
    for (int c = 0; c < picture.cols; ++c) {
      QuadrantCell cell = picture.At(c, r);
      // Mask 0 prints a blank, which shows only the background; the lit colour therefore moves
      // into bg.
      if (!quadrants) cell = {0, 0, cell.mask != 0 ? cell.fg : cell.bg};  // its lit colour, whole
      // An empty cell shows only its background, a full one only its foreground.
      const bool needFg = cell.mask != 0 && cell.fg != fg;
      const bool needBg = cell.mask != 15 && cell.bg != bg;
      if (needFg || needBg) {
        out += "\x1b[";
        if (needFg) AppendColorParameter(out, cell.fg, false, depth);
        if (needFg && needBg) out += ';';
        if (needBg) AppendColorParameter(out, cell.bg, true, depth);
        out += 'm';
        // Only a colour actually sent is remembered; noting a skipped one would leave out a change
        // that a later cell needs.
        if (needFg) fg = cell.fg;
        if (needBg) bg = cell.bg;
      }
      AppendUtf8(out, kQuadrants[cell.mask]);
    }
  }
  // Resets the attributes, so that text written afterwards does not take on the last cell's
  // colours.
  out += "\x1b[0m";
  return out;
}

void CellPresenter::Show(const Framebuffer& frame, const PictureArea& area, PictureOutput& out) {
  // Keep the 4:3 shape: with unknown pixels a cell is taken as twice as high
  // as it is wide.
  const int cw = area.cellWidth > 0 ? area.cellWidth : 1;
  const int ch = area.cellWidth > 0 && area.cellHeight > 0 ? area.cellHeight : 2;
  const int areaCols = std::max(area.cols, 1), areaRows = std::max(area.rows, 1);
  // Rows are limited by the area's height and by the height that its width allows at 4:3. For 80 x
  // 24 cells of 8 x 16 pixels that is min(24, 80 * 8 * 3 / 64 = 30) = 24 rows, and then 24 * 16 *
  // 4 / 24 = 64 columns, or 512 x 384 pixels.
  int rows = std::min(areaRows, areaCols * cw * 3 / (4 * ch));
  rows = std::max(rows, 1);
  const int cols = std::clamp(rows * ch * 4 / (3 * cw), 1, areaCols);
  const CellPicture picture = BuildCellPicture(frame, cols, rows, preferred_);
  out.ClearScreen();
  // Centres by the picture's own size, which BuildCellPicture may have made smaller than asked: 64
  // columns in 80 leave 8 on the left.
  out.Write(EncodeCells(picture, depth_, (areaRows - picture.rows) / 2,
                        (areaCols - picture.cols) / 2, quadrants_));
}

}  // namespace curvana
