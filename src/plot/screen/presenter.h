// Presenter: shows a finished framebuffer in the terminal. One is chosen at
// start-up from what the terminal answered (kitty graphics, sixel, or text
// cells, in that order of preference); they know nothing of what the picture
// shows.
#pragma once

#include <memory>
#include <vector>

#include "plot/framebuffer.h"
#include "plot/screen/terminal_output.h"

namespace curvana {

// The part of the terminal a picture may use: the whole window but its last
// row (writing there can scroll). Cell sizes are in pixels, 0 when unknown;
// maxWidth/maxHeight bound a sixel picture where the terminal said so.
struct PictureArea {
  int cols = 80;
  int rows = 24;
  int cellWidth = 0;
  int cellHeight = 0;
  int maxWidth = 0;
  int maxHeight = 0;
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Clears the terminal and writes the picture centred in the area.
  virtual void Show(const Framebuffer& frame, const PictureArea& area, TerminalOutput& out) = 0;
  // Removes what Show left behind that clearing the text would not remove.
  virtual void Remove(TerminalOutput& out) { (void)out; }
  // Colours to keep visible above all others where the picture must be
  // reduced, most important first.
  void SetPreferredColors(std::vector<int> colors) { preferred_ = std::move(colors); }

 protected:
  std::vector<int> preferred_;
};

// "ESC [ row ; col H" for a 0-based cell.
std::string CursorTo(int row, int col);
// Clears the screen with the default colours and hides the cursor.
inline constexpr std::string_view kClearScreen = "\x1b[0m\x1b[2J\x1b[?25l";

}  // namespace curvana
