// graph_demo: draws a typical graph and shows it in this terminal through the
// presenter the terminal probe chooses, until a key is pressed.
//
// usage: graph_demo [--cells|--sixel|--kitty] [--png FILE]
//   --cells/--sixel/--kitty  force a presenter instead of the probed one
//   --png FILE               only write the picture as a PNG file
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

#include "base/cp437.h"
#include "plot/png_writer.h"
#include "plot/screen/graphics_mode.h"
#include "plot/screen/text_screen.h"
#include "terminal/answers.h"
#include "terminal/terminal.h"
#include "typical_graph.h"

namespace {

using namespace curvana;

// Waits for a key. Replies to the probe that arrive late (a terminal slower
// than the probe's time-out) are not keys.
void WaitForKey(Terminal& terminal) {
  for (;;) {
    std::string bytes;
    if (terminal.Read(bytes, -1) && !WithoutReplies(bytes).empty()) return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  std::string png;
  int forced = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--png" && i + 1 < argc) {
      png = argv[++i];
    } else if (arg == "--cells" || arg == "--sixel" || arg == "--kitty") {
      forced = static_cast<int>(arg == "--kitty"   ? PictureProtocol::kKitty
                                : arg == "--sixel" ? PictureProtocol::kSixel
                                                   : PictureProtocol::kCells);
    } else {
      std::fprintf(stderr, "usage: graph_demo [--cells|--sixel|--kitty] [--png FILE]\n");
      return 2;
    }
  }
  if (!png.empty()) {
    Framebuffer frame;
    int driver = kDetect, mode = 0;
    frame.InitGraph(driver, mode, "");
    test::DrawTypicalGraph(frame);
    return WritePng(frame, png) ? 0 : 1;
  }

  std::string error;
  const std::unique_ptr<Terminal> terminal =
      Terminal::Open(STDIN_FILENO, STDOUT_FILENO, TerminalEnvironment::FromProcess(), &error);
  if (!terminal) {
    std::fprintf(stderr, "graph_demo: %s\n", error.c_str());
    return 1;
  }
  GraphicsProbe probe = ProbeGraphics(terminal->Facts());
  if (forced >= 0) probe.caps.protocol = static_cast<PictureProtocol>(forced);
  const PictureCaps caps = probe.caps;
  if (!probe.ok) {
    terminal->WriteLine(
        Cp437("No pudo cargarse el controlador de gráficos. No podrán verse las gráficas."));
    WaitForKey(*terminal);
    return 1;
  }
  terminal->EnterScreen();
  NoTextScreen text;
  GraphicsMode graphics(text, *terminal, caps);
  if (!graphics.StartGraphics()) {
    terminal->LeaveScreen();
    std::fprintf(stderr, "%s.\n", graphics.Device().GraphErrorMsg(graphics.GraphResult()).c_str());
    return 1;
  }
  test::DrawTypicalGraph(graphics.Device());
  graphics.Present({test::kCurveColor});
  WaitForKey(*terminal);
  graphics.StopGraphics();
  terminal->LeaveScreen();
  static const char* const kNames[] = {"kitty", "sixel", "text cells"};
  std::printf("graph_demo: shown with %s\n", kNames[static_cast<int>(caps.protocol)]);
  return 0;
}
