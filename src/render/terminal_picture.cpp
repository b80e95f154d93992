#include "render/terminal_picture.h"

#include <fcntl.h>
#include <unistd.h>

#include "plot/screen/graphics_mode.h"
#include "plot/screen/text_screen.h"
#include "render/picture.h"
#include "render/render_texts.h"
#include "terminal/terminal.h"

namespace curvana {
namespace {

// The prompt's rows below the picture.
constexpr int kPromptRows = 2;

// The terminal with its last rows kept from the picture (their share of
// the pixels too, so a cell keeps its size): the picture's area is the
// terminal's but for one row, and this takes one more off, so that a
// prompt of two lines, or one after an empty line, does not scroll the
// picture's top, its caption, away.
class PictureRoom final : public TerminalPort {
 public:
  explicit PictureRoom(TerminalPort& terminal) : terminal_(terminal) {}
  void Write(std::string_view bytes) override { terminal_.Write(bytes); }
  TerminalSize Size() const override {
    TerminalSize size = terminal_.Size();
    const int kept = kPromptRows - 1;
    if (size.rows > kept + 1) {
      size.pixelHeight = size.pixelHeight * (size.rows - kept) / size.rows;
      size.rows -= kept;
    }
    return size;
  }
  TerminalAnswers Ask(std::string_view queries) override { return terminal_.Ask(queries); }
  const TerminalFacts& Facts() const override { return terminal_.Facts(); }
  int Continues() const override { return terminal_.Continues(); }

 private:
  TerminalPort& terminal_;
};

// A descriptor closed when it goes.
class OwnedFd {
 public:
  explicit OwnedFd(int fd) : fd_(fd) {}
  ~OwnedFd() {
    if (fd_ >= 0) close(fd_);
  }
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool ShowInTerminal(const RenderJob& job, std::string& error) {
  // Opened before the terminal and closed after it.
  const OwnedFd controlling(isatty(STDIN_FILENO) ? -1 : open("/dev/tty", O_RDWR | O_CLOEXEC));
  const int input = controlling.Get() >= 0 ? controlling.Get() : STDIN_FILENO;
  std::unique_ptr<Terminal> terminal =
      Terminal::Open(input, STDOUT_FILENO, TerminalEnvironment::FromProcess(), &error);
  if (!terminal) return false;
  const GraphicsProbe probe = ProbeGraphics(terminal->Facts());
  if (!probe.ok) {
    error = RenderText(RenderTextId::kNoColors);
    return false;
  }
  NoTextScreen text;
  PictureRoom room(*terminal);
  GraphicsMode mode(text, room, probe.caps);
  if (!mode.StartGraphics()) {
    error = RenderText(RenderTextId::kGraphicsNotStarted);
    return false;
  }
  DrawPicture(job, mode.Device());
  mode.Present(CurveColors(job));
  // The prompt comes back on the first row below the picture, with the
  // cursor shown again.
  const TerminalSize size = room.Size();
  terminal->Write("\x1b[0m\x1b[" + std::to_string(size.rows) + ";1H\x1b[?25h");
  return true;
}

}  // namespace curvana
