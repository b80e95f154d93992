#include "render/terminal_picture.h"

#include <unistd.h>

#include "plot/screen/graphics_mode.h"
#include "plot/screen/text_screen.h"
#include "render/picture.h"
#include "render/render_texts.h"
#include "terminal/terminal.h"

namespace curvana {

bool ShowInTerminal(const RenderJob& job, std::string& error) {
  std::unique_ptr<Terminal> terminal =
      Terminal::Open(STDIN_FILENO, STDOUT_FILENO, TerminalEnvironment::FromProcess(), &error);
  if (!terminal) return false;
  const GraphicsProbe probe = ProbeGraphics(terminal->Facts());
  if (!probe.ok) {
    error = RenderText(RenderTextId::kNoColors);
    return false;
  }
  NoTextScreen text;
  GraphicsMode mode(text, *terminal, probe.caps);
  if (!mode.StartGraphics()) {
    error = RenderText(RenderTextId::kGraphicsNotStarted);
    return false;
  }
  DrawPicture(job, mode.Device());
  mode.Present(CurveColors(job));
  // The picture leaves the terminal's last row free: the prompt comes back
  // there, below it, with the cursor shown again.
  const TerminalSize size = terminal->Size();
  terminal->Write("\x1b[0m\x1b[" + std::to_string(size.rows) + ";1H\x1b[?25h");
  return true;
}

}  // namespace curvana
