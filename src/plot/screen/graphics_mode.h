// GraphicsMode: the graphics test at start-up and the switches between the
// text screen and the graphics screen, over hooks into the text-mode
// framework so that the plotter does not depend on it.
//
// Wiring by the application:
//   GraphicsMode graphics(hooks);         // hooks below
//   if (!graphics.ProbeGraphics()) {      // first of all, before the text UI
//     write "No pudo cargarse el controlador de gráficos. No podrán verse las
//     gráficas." on the plain terminal, wait for a key; MaxX = MaxY = 0
//   } else { MaxX = graphics.MaxX(); MaxY = graphics.MaxY(); }
//   show command: if (!graphics.StartGraphics()) { error box with
//     graphics.Device().GraphErrorMsg(graphics.GraphResult()) + "." }
//     else { draw into graphics.Device(); graphics.Present(); wait for a key
//     or a mouse press through the application's event source;
//     graphics.StopGraphics(); }
//
// Order of effects. StartGraphics: suspendText (the framework stops its
// events and its screen; from then on it draws nothing), InitGraph, then
// resumeEvents (keyboard and mouse keep flowing while the picture is up).
// Present: clears the terminal and writes the picture through the presenter
// chosen by the probe. StopGraphics: suspendEvents, CloseGraph, the picture
// removed (kitty deletes it) and the terminal cleared, then resumeText,
// which restarts the screen and the events and redraws every cell of the
// application. The terminal stays in its raw mode and alternate screen
// throughout: the hooks must not leave them.
#pragma once

#include <functional>
#include <memory>

#include "plot/framebuffer.h"
#include "plot/screen/presenter.h"
#include "plot/screen/terminal_output.h"
#include "plot/screen/terminal_probe.h"

namespace curvana {

struct GraphicsHooks {
  std::function<TerminalCaps()> probe;  // e.g. ProbeTerminal(0, 1)
  std::function<void()> suspendText;
  std::function<void()> resumeEvents;
  std::function<void()> suspendEvents;
  std::function<void()> resumeText;
  std::function<PictureArea()> area;  // e.g. TerminalPictureArea(1, caps)
  TerminalOutput* output = nullptr;   // the terminal's raw byte output
};

class GraphicsMode {
 public:
  explicit GraphicsMode(GraphicsHooks hooks);

  // The graphics test: true when the terminal can show the graphs (it has
  // colours); chooses the presenter. Leaves the graphics mode closed.
  bool ProbeGraphics();
  int MaxX() const { return maxX_; }
  int MaxY() const { return maxY_; }
  int GraphDriver() const { return driver_; }
  int GraphMode() const { return mode_; }
  const TerminalCaps& Caps() const { return caps_; }

  // Enters graphics mode; false when InitGraph failed, in which case the text
  // services are running again before it returns.
  bool StartGraphics();
  // The result code of the last StartGraphics. Unlike the device's
  // GraphResult it is not reset by reading, so the error box shows the real
  // cause.
  int GraphResult() const { return startResult_; }
  // Shows the finished picture. Where the terminal's picture is smaller than
  // 640 x 480, the preferred colours (the curves', most important first) are
  // kept above the others; without them the rarest colours are.
  void Present(const std::vector<int>& preferredColors = {});
  // Shows the picture already presented again, fitted to the terminal's
  // present size: a resize reflows or cuts what the terminal shows. Does
  // nothing when no picture is up.
  void ShowAgain();
  // Leaves graphics mode and brings the text screen back.
  void StopGraphics();
  bool Active() const { return active_; }

  // The device the plotter draws into between StartGraphics and StopGraphics.
  GraphDevice& Device() { return frame_; }
  const Framebuffer& Frame() const { return frame_; }

 private:
  static void Call(const std::function<void()>& hook) {
    if (hook) hook();
  }

  GraphicsHooks hooks_;
  TerminalCaps caps_;
  Framebuffer frame_{false};
  std::unique_ptr<Presenter> presenter_;
  std::unique_ptr<TerminalOutput> tmuxOutput_;
  TerminalOutput* pictureOutput_ = nullptr;
  int driver_ = kDetect, mode_ = 0, maxX_ = 0, maxY_ = 0;
  int startResult_ = grNoInitGraph;
  bool active_ = false;
  bool shown_ = false;
};

// The presenter for a protocol.
std::unique_ptr<Presenter> MakePresenter(PictureProtocol protocol, ColorDepth colors);

}  // namespace curvana
