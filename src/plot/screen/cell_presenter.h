// CellPresenter: shows the picture as Unicode text for terminals without a
// picture protocol. Each cell holds 2 x 2 sub-pixels drawn with a quadrant
// block character in two colours (foreground for the lit quadrants,
// background for the others), in the text screen's colours (true colour,
// the nearest of the 256-colour palette, or the 16 ANSI colours). The framebuffer is first reduced to the sub-pixel
// grid by priority pooling, and a cell with more than two colours keeps its
// most important one lit, so every 1-pixel line stays visible. A terminal
// that does not read UTF-8 has no quadrants: each cell is a blank in the
// colour it has lit (its most important one), so the lines stay too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plot/screen/presenter.h"
#include "terminal/color_depth.h"

namespace curvana {

struct QuadrantCell {
  std::uint8_t mask = 0;  // bit 0 top left, 1 top right, 2 bottom left, 3 bottom right
  std::uint8_t fg = 0, bg = 0;
  friend bool operator==(const QuadrantCell&, const QuadrantCell&) = default;
};

struct CellPicture {
  int cols = 0, rows = 0;
  std::vector<QuadrantCell> cells;  // row by row
  const QuadrantCell& At(int col, int row) const {
    return cells[static_cast<std::size_t>(row) * cols + col];
  }
  // Colour of a sub-pixel (0 <= x < 2 cols, 0 <= y < 2 rows).
  std::uint8_t SubPixel(int x, int y) const;
};

// The framebuffer as cols x rows quadrant cells.
CellPicture BuildCellPicture(const Framebuffer& frame, int cols, int rows,
                             const std::vector<int>& preferred = {});

// The quadrant character for a mask, as UTF-8.
std::string QuadrantGlyph(std::uint8_t mask);

// The terminal bytes that draw the picture with its top-left cell at (row,
// col), with quadrant characters or with blanks.
std::string EncodeCells(const CellPicture& picture, ColorDepth depth, int row, int col,
                        bool quadrants = true);

class CellPresenter : public Presenter {
 public:
  explicit CellPresenter(ColorDepth depth, bool quadrants = true)
      : depth_(depth), quadrants_(quadrants) {}
  void Show(const Framebuffer& frame, const PictureArea& area, PictureOutput& out) override;

 private:
  ColorDepth depth_;
  bool quadrants_;
};

}  // namespace curvana
