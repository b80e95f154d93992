// Presenter: shows a finished framebuffer in the terminal. One is chosen at
// start-up from what the terminal is and answered (the terminal's own
// pictures, kitty graphics, sixel, or text cells, in that order of
// preference); they know nothing of what the picture shows. Every presenter makes the picture at the size it is shown, so no
// terminal scales it: reduced by priority pooling where the area is smaller
// than 640 x 480, enlarged by nearest pixels (which keeps every one) to
// fill the area where it is larger, at most kMaxPictureScale times.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plot/framebuffer.h"
#include "terminal/color_depth.h"
#include "terminal/terminal_port.h"

namespace curvana {

// The largest enlargement of the 640 x 480 picture: whatever size a terminal
// reports, a picture is at most 2560 x 1920 pixels.
inline constexpr int kMaxPictureScale = 4;
// Reported sizes beyond these are taken as these.
inline constexpr int kMaxAreaCells = 1000;
inline constexpr int kMaxCellPixels = 200;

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
  friend bool operator==(const PictureArea&, const PictureArea&) = default;
};

// The area of a terminal of the given size, with every reported number held
// within the bounds above.
PictureArea AreaOf(const TerminalSize& size, int maxWidth = 0, int maxHeight = 0);

// Where presenters write: the terminal, and inside tmux the outer terminal
// for the pictures themselves (wrapped in passthrough, each with the outer
// terminal's cursor placed there too, so that the picture lands where the
// cursor was put: the pane's cell moved by the pane's place on the outer
// terminal).
class PictureOutput {
 public:
  PictureOutput(TerminalPort& terminal, bool throughTmux)
      : terminal_(terminal), throughTmux_(throughTmux) {}
  void SetThroughTmux(bool throughTmux) { throughTmux_ = throughTmux; }
  // Inside tmux: the outer terminal's cell at the pane's top left.
  void SetPaneOrigin(int top, int left) {
    originTop_ = top;
    originLeft_ = left;
  }
  // Inside tmux, while the pane's window is off the screen (tmux passes
  // nothing through from it then): picture commands go straight to the
  // outer terminal's device instead; empty, through tmux again.
  void SetDevice(std::string device) { device_ = std::move(device); }
  // Cursor moves, colours and text.
  void Write(std::string_view bytes) { terminal_.Write(bytes); }
  // Clears the whole terminal to black (ClearToBlack), before a picture or
  // after one.
  void ClearScreen();
  // Puts the cursor at a 0-based cell of the terminal (the pane), where the
  // next picture starts.
  void PlaceCursor(int row, int col);
  // One complete escape sequence that carries a picture or a picture command.
  void WritePicture(std::string_view sequence);
  // A picture the terminal shows itself, and its removal (never inside tmux:
  // only a terminal that shows pictures itself is given them).
  void ShowPixels(const PixelPicture& picture) { terminal_.ShowPixels(picture); }
  void RemovePixels() { terminal_.RemovePixels(); }

 private:
  TerminalPort& terminal_;
  bool throughTmux_;
  int originTop_ = 0, originLeft_ = 0;
  std::string device_;
  std::string placement_;  // the cursor move sent to the outer terminal with each picture
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Clears the terminal and writes the picture centred in the area.
  virtual void Show(const Framebuffer& frame, const PictureArea& area, PictureOutput& out) = 0;
  // Removes what Show left behind that clearing the text would not remove.
  virtual void Remove(PictureOutput& out) { (void)out; }
  // Colours to keep visible above all others where the picture must be
  // reduced, most important first.
  void SetPreferredColors(std::vector<int> colors) { preferred_ = std::move(colors); }

 protected:
  std::vector<int> preferred_;
};

// The width of the largest 4:3 picture inside width x height pixels: at
// least 1, at most kMaxPictureScale times the framebuffer's (a limit that
// only an enlargement can reach).
int FittedWidth(int width, int height);

// The first cell, along one side, of a picture of shown pixels centred in an
// area of area pixels made of cells of cell pixels; 0 when it does not fit.
int CentredCell(int area, int shown, int cell);

// "ESC [ row ; col H" for a 0-based cell.
std::string CursorTo(int row, int col);
// Clears a terminal of the given size to black, the colour around the text
// screen, and hides the cursor: an erase, then a black blank in every cell,
// for the terminals (and multiplexers) that erase in their own background.
// The colours are the default ones after it.
std::string ClearToBlack(const TerminalSize& size, ColorDepth depth);

}  // namespace curvana
