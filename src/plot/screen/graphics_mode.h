// GraphicsMode: the graphics test at start-up and the switches between the
// text screen and the graphics screen. It is given the text screen (to
// suspend and resume) and the terminal (to write the picture to and to ask
// its size), so the plotter does not depend on the text-mode framework.
//
// Use by the application:
//   GraphicsProbe probe = ProbeGraphics(terminal.Facts());  // before the text UI
//   if (!probe.ok) { write "No pudo cargarse el controlador de gráficos. No
//     podrán verse las gráficas." on the plain terminal, wait for a key;
//     MaxX = MaxY = 0 } else GraphicsMode graphics(textScreen, terminal, probe.caps);
//   show command: if (!graphics.StartGraphics()) { error box with
//     graphics.Device().GraphErrorMsg(graphics.GraphResult()) + "." }
//     else { draw into graphics.Device(); graphics.Present(); wait for a key
//     or a mouse press through the application's event source, calling
//     FollowTerminal meanwhile (a resize, a stop and continue, the tmux pane
//     left and come back to); graphics.StopGraphics(); }
//
// Order of effects. StartGraphics: the text screen suspended (the framework
// stops drawing; its events keep flowing), then InitGraph. Present: the
// picture area asked (the size, and for sixel the terminal's limit, which
// follows the window), the terminal cleared and the picture written through
// the presenter chosen by the probe; inside tmux the pane asked first, the
// picture placed at the pane's place on the outer terminal, and held back
// while the pane is not on the screen. StopGraphics: CloseGraph, the picture
// removed (kitty deletes it) and the terminal cleared, then the text screen
// resumed, which redraws every cell of the application. The terminal stays
// in its raw mode and alternate screen throughout.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "plot/framebuffer.h"
#include "plot/screen/presenter.h"
#include "plot/screen/text_screen.h"
#include "terminal/terminal_port.h"

namespace curvana {

// kPixels: the terminal shows pictures itself (TerminalPort::ShowPixels).
enum class PictureProtocol { kKitty, kSixel, kCells, kPixels };

// How pictures are shown on a terminal.
struct PictureCaps {
  PictureProtocol protocol = PictureProtocol::kCells;
  ColorDepth colors = ColorDepth::kMonochrome;
  bool throughTmux = false;  // pictures are passed through tmux to the outer terminal
  bool unicode = true;       // the terminal reads UTF-8 (text cells can hold quadrants)
  // False until the terminal has answered the picture questions: the
  // protocol is then chosen when the first picture is shown.
  bool decided = true;
  // The graphics test: the graphs need colours.
  bool CanShowColors() const { return colors != ColorDepth::kMonochrome; }
};

// The protocol: the terminal's own pictures where it shows them (decided
// without a question), else from its answers: kitty, else sixel when DA1
// reports 4, else text cells (also inside a multiplexer that passes
// nothing through).
PictureCaps ChoosePictureCaps(const TerminalFacts& facts);
// Inside tmux a picture is passed through only where it can be kept to the
// pane: tmux tells where the pane is, and the outer terminal's cell size
// (without it no picture can be fitted to the pane's cells). Text cells
// otherwise.
PictureCaps KeptToThePane(PictureCaps caps, const std::optional<TmuxPane>& pane);

// The graphics test's result: the mode found (VGA, VGAHI: MaxX 639, MaxY
// 479) where the terminal shows colours.
struct GraphicsProbe {
  bool ok = false;
  int maxX = 0, maxY = 0, driver = 0, mode = 0;
  PictureCaps caps;
};
GraphicsProbe ProbeGraphics(const TerminalFacts& facts);

class GraphicsMode {
 public:
  // Milliseconds of a steady clock (the default: the system's).
  using Clock = std::function<std::uint64_t()>;
  // How often tmux is asked about the pane while a picture is up: a picture
  // left over another pane or window goes within this time.
  static constexpr std::uint64_t kPanePollMs = 200;

  // Caps decided already are kept to the tmux pane (tmux asked here), as
  // those decided at the first picture are.
  GraphicsMode(TextScreen& textScreen, TerminalPort& terminal, const PictureCaps& caps,
               Clock clock = {});

  // Enters graphics mode; false when InitGraph failed, in which case the
  // text screen is back before it returns.
  bool StartGraphics();
  // The result code of the last StartGraphics. Unlike the device's
  // GraphResult it is not reset by reading, so the error box shows the real
  // cause.
  int GraphResult() const { return startResult_; }
  // Shows the finished picture, fitted to the terminal's present picture
  // area. Where the picture is reduced, the preferred colours (the curves',
  // most important first) are kept above the others; without them the
  // rarest colours are.
  void Present(const std::vector<int>& preferredColors = {});
  // Shows the picture again when the terminal's size changed since it was
  // shown, or the program was stopped and continued meanwhile (which leaves
  // the terminal blank). Inside tmux, asking every kPanePollMs: takes the
  // picture off while its pane is not on the screen (another pane or window
  // chosen, copy mode; the pane is left blank), and shows it again at the
  // pane's place when the pane is back or has moved. Does nothing when no
  // picture is up.
  void FollowTerminal();
  // How soon FollowTerminal is to be called again where nothing else calls
  // it: kPanePollMs while a picture is up inside tmux, whose pane changes
  // with no signal; else -1 (a resize or a continue comes with one).
  int FollowIntervalMs() const {
    return shown_ && caps_.throughTmux ? static_cast<int>(kPanePollMs) : -1;
  }
  // Leaves graphics mode and brings the text screen back.
  void StopGraphics();
  // Takes the picture away and brings the text screen back for a while (a
  // question asked over a graph); the picture is kept for ShowPictureAgain.
  void HidePicture();
  // Puts a hidden picture back, fitted to the terminal as it is now.
  void ShowPictureAgain();
  // Whether the picture is up: from Present to StopGraphics or
  // HidePicture, also while it is held back from a tmux pane off the screen.
  bool PictureShown() const { return shown_; }

  // The device the plotter draws into between StartGraphics and StopGraphics.
  GraphDevice& Device() { return frame_; }
  const Framebuffer& Frame() const { return frame_; }

 private:
  // Shows the picture fitted to the terminal; inside tmux, pane is what
  // tmux told, and the picture is shown only where the pane is on the screen.
  void Show(const std::optional<TmuxPane>& pane);
  // Inside tmux, where the pane is now; nothing elsewhere.
  std::optional<TmuxPane> AskPane();
  // Takes the picture off the terminal where it is on it; now is the pane as
  // tmux told it last (its window off the screen: past tmux).
  void TakeOff(const std::optional<TmuxPane>& now);
  // Ends the picture being up.
  void RemovePicture();
  // Asks the picture questions and chooses the presenter by the answers.
  void Decide();

  TextScreen& textScreen_;
  TerminalPort& terminal_;
  PictureCaps caps_;
  PictureOutput output_;
  std::unique_ptr<Presenter> presenter_;
  Framebuffer frame_{true};
  Clock clock_;
  TerminalSize shownSize_;
  int shownContinues_ = 0;  // the terminal's Continues() when it was shown
  TmuxPane shownPane_;      // inside tmux, the pane it was shown in
  std::uint64_t paneAskedMs_ = 0;
  int startResult_ = grNoInitGraph;
  bool active_ = false;
  bool shown_ = false;       // up
  bool onTerminal_ = false;  // on the terminal (up, and not held back)
};

}  // namespace curvana
