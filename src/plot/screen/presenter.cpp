#include "plot/screen/presenter.h"

#include <algorithm>

#include "terminal/answers.h"

namespace curvana {

std::string CursorTo(int row, int col) {
  return "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(col + 1) + 'H';
}

std::string ClearToBlack(const TerminalSize& size, ColorDepth depth) {
  std::string out = "\x1b[0m\x1b[2J\x1b[?25l\x1b[";
  AppendColorParameter(out, 0, true, depth);
  out += 'm';
  const int columns = std::clamp(size.columns, 0, kMaxAreaCells);
  const std::string blanks(static_cast<std::size_t>(columns), ' ');
  for (int row = 0; row < std::clamp(size.rows, 0, kMaxAreaCells); ++row)
    out += CursorTo(row, 0) + blanks;
  return out + "\x1b[0m";
}

int FittedWidth(int width, int height) {
  constexpr int kW = Framebuffer::kWidth, kH = Framebuffer::kHeight;
  return std::max(1, std::min({width, height * kW / kH, kW * kMaxPictureScale}));
}

int CentredCell(int area, int shown, int cell) {
  return std::max(0, (area - shown) / 2 / cell);
}

PictureArea AreaOf(const TerminalSize& size, int maxWidth, int maxHeight) {
  PictureArea area;
  area.cols = std::clamp(size.columns, 1, kMaxAreaCells);
  area.rows = std::clamp(size.rows - 1, 1, kMaxAreaCells);
  // The pixel size may include a border: rounding down keeps the cells inside.
  if (size.pixelWidth > 0 && size.pixelHeight > 0 && size.columns > 0 && size.rows > 0) {
    area.cellWidth = std::min(size.pixelWidth / size.columns, kMaxCellPixels);
    area.cellHeight = std::min(size.pixelHeight / size.rows, kMaxCellPixels);
    if (area.cellWidth == 0 || area.cellHeight == 0) area.cellWidth = area.cellHeight = 0;
  }
  area.maxWidth = std::max(maxWidth, 0);
  area.maxHeight = std::max(maxHeight, 0);
  return area;
}

void PictureOutput::ClearScreen() {
  terminal_.Write(ClearToBlack(terminal_.Size(), terminal_.Facts().colors));
}

void PictureOutput::PlaceCursor(int row, int col) {
  terminal_.Write(CursorTo(row, col));
  if (throughTmux_) placement_ = CursorTo(originTop_ + row, originLeft_ + col);
}

void PictureOutput::WritePicture(std::string_view sequence) {
  if (!throughTmux_) {
    terminal_.Write(sequence);
    return;
  }
  if (!device_.empty()) {
    terminal_.WriteToDevice(device_, sequence);
    return;
  }
  // Each piece carries the cursor move: tmux may move the outer terminal's
  // cursor between pieces (its own redraws home it), and kitty places a
  // picture where the cursor is when its last piece arrives.
  terminal_.Write(TmuxPassthrough(placement_ + std::string(sequence)));
}

}  // namespace curvana
