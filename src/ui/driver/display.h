// The screen side of a driver: the framework draws cells into it, and Flush
// shows what changed.
#pragma once

#include <cstdint>

#include "ui/driver/event.h"

namespace curvana {

// One character cell: a CP437 byte and an attribute (foreground in the low
// nibble, background in the high nibble).
struct TScreenCell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const TScreenCell&) const = default;
};

// What the screen can show; it picks the application palette.
enum class ScreenKind { kColor, kBlackWhite, kMonochrome };

class Display {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 25;

  virtual ~Display() = default;

  // Copies count cells into row y from column x on; whatever falls outside
  // the 80 x 25 screen is dropped.
  virtual void WriteCells(int x, int y, const TScreenCell* cells, int count) = 0;
  // The text cursor: its cell, whether it shows, and its shape (block for
  // overwrite mode, underline otherwise).
  virtual void SetCaret(TPoint where, bool visible, bool block) = 0;
  // Shows every cell that changed since the last flush, and the caret.
  virtual void Flush() = 0;
  // Suspend stops showing the text screen (another picture takes the terminal
  // over); Resume takes it back and repaints every cell at the next Flush.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  virtual ScreenKind Kind() const = 0;
  // How many of the screen's rows the terminal shows: kHeight, or as few as
  // kHeight - 2 on a short terminal, which leaves out the rows just above
  // the last one (the lowest desktop rows) and shows the last row on its
  // own last row. Cells are written to all rows alike.
  virtual int ShownRows() const { return kHeight; }
};

}  // namespace curvana
