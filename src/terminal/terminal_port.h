// What the picture side needs of the terminal: write bytes, its size, ask it
// a question, and the facts found when it was opened. The terminals of the
// text screen (text_terminal.h: the tty, the browser page's) and the
// in-memory one for tests (MemoryTerminal) implement it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/vga_palette.h"
#include "terminal/answers.h"
#include "terminal/charset.h"
#include "terminal/color_depth.h"
#include "terminal/tmux_pane.h"

namespace curvana {

struct TerminalSize {
  int columns = 80;
  int rows = 25;
  int pixelWidth = 0;  // 0 when the terminal does not tell
  int pixelHeight = 0;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// A terminal multiplexer between the program and the terminal that shows it.
enum class Multiplexer { kNone, kTmux, kOther };

struct TerminalFacts {
  ColorDepth colors = ColorDepth::kMonochrome;
  // The codeset to write in and the line-drawing set. The real terminal
  // starts from the locale's codeset and settles it when its first answers
  // come (the terminal's own says whether it reads UTF-8).
  Charset charset;
  Multiplexer multiplexer = Multiplexer::kNone;
  // The answers of the terminal that shows pictures (inside tmux the outer
  // one, through passthrough; none inside another multiplexer).
  TerminalAnswers answers;
  // Whether answers hold the replies to the picture questions (kitty,
  // XTSMGRAPHICS). The real terminal leaves them to the first picture (its
  // first answers, and with them tmux where only XTVERSION tells it, come
  // with the input after the first screen): the start waits for no reply.
  bool pictureAnswers = true;
  // The terminal shows pictures of colour numbers itself, given by a call
  // (TerminalPort::ShowPixels) rather than a picture protocol: the browser
  // page's terminal does.
  bool showsPixels = false;
};

// A picture for a terminal that shows one itself (TerminalFacts::showsPixels):
// width x height colour numbers, row by row, in the colours of palette,
// shown over the terminal's cells at the pixel rectangle from (left, top) of
// the terminal's window, of shownWidth x shownHeight, enlarged to it by
// nearest pixels.
struct PixelPicture {
  const std::uint8_t* pixels = nullptr;
  int width = 0, height = 0;
  std::array<Rgb, kColorCount> palette = kEgaPalette;
  int left = 0, top = 0;
  int shownWidth = 0, shownHeight = 0;
};

class TerminalPort {
 public:
  virtual ~TerminalPort() = default;
  // Writes every byte (see Terminal::Write for what happens when it cannot).
  virtual void Write(std::string_view bytes) = 0;
  virtual TerminalSize Size() const = 0;
  // Sends queries to the terminal that shows pictures (inside tmux through
  // passthrough) followed by DA1, and gives the answers that came before
  // DA1's reply or the time-out; inside another multiplexer, which reaches
  // no such terminal, sends nothing and gives no answers.
  virtual TerminalAnswers Ask(std::string_view queries) = 0;
  virtual const TerminalFacts& Facts() const = 0;
  // How many times the program has been stopped and continued: each time the
  // terminal was given back and taken again blank. None where the terminal
  // is no real one.
  virtual int Continues() const { return 0; }
  // Inside tmux: where the program's pane is on the outer terminal and
  // whether it is on the screen, asked of tmux at each call; nothing
  // elsewhere, or when tmux does not tell.
  virtual std::optional<TmuxPane> Pane() const { return std::nullopt; }
  // Writes a picture command straight to a terminal device (a tmux client's
  // outer terminal), for the moments when tmux passes nothing through.
  virtual void WriteToDevice(const std::string& path, std::string_view bytes) {
    (void)path;
    (void)bytes;
  }
  // Where the terminal shows pictures itself (TerminalFacts::showsPixels):
  // shows one over its cells, in place of the one shown before, until
  // RemovePixels. Nothing elsewhere.
  virtual void ShowPixels(const PixelPicture& picture) { (void)picture; }
  virtual void RemovePixels() {}
};

}  // namespace curvana
