// graph_demo: draws a typical graph and shows it in this terminal through the
// presenter the terminal probe chooses, until a key is pressed.
//
// usage: graph_demo [--cells|--sixel|--kitty] [--png FILE]
//   --cells/--sixel/--kitty  force a presenter instead of the probed one
//   --png FILE               only write the picture as a PNG file
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "base/cp437.h"
#include "plot/png_writer.h"
#include "plot/screen/graphics_mode.h"
#include "plot/screen/terminal_io.h"
#include "typical_graph.h"

namespace {

using namespace curvana;

// Waits for a key in raw mode. Replies to the probe that arrive late (a
// terminal slower than the probe's time-out) are not keys.
void WaitForKey() {
  RawMode raw(STDIN_FILENO);
  for (;;) {
    const std::string bytes = ReadWithTimeout(STDIN_FILENO, -1);
    const ProbeReplies late = ParseProbeReplies(bytes);
    if (bytes.empty() || (!late.kitty && late.attributes.empty())) return;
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

  FdOutput out(STDOUT_FILENO);
  GraphicsHooks hooks;
  TerminalCaps caps;
  hooks.probe = [&] {
    caps = ProbeTerminal(STDIN_FILENO, STDOUT_FILENO);
    if (forced >= 0) caps.protocol = static_cast<PictureProtocol>(forced);
    return caps;
  };
  hooks.area = [&] { return TerminalPictureArea(STDOUT_FILENO, caps); };
  hooks.output = &out;
  GraphicsMode graphics(hooks);
  if (!graphics.ProbeGraphics()) {
    std::printf(
        "%s\n",
        Cp437ToUtf8(
            Cp437("No pudo cargarse el controlador de gráficos. No podrán verse las gráficas."))
            .c_str());
    std::fflush(stdout);
    WaitForKey();
    return 1;
  }
  out.Write("\x1b[?1049h");
  {
    RawMode raw(STDIN_FILENO);
    if (!graphics.StartGraphics()) {
      out.Write("\x1b[?1049l");
      std::fprintf(stderr, "%s.\n",
                   graphics.Device().GraphErrorMsg(graphics.GraphResult()).c_str());
      return 1;
    }
    test::DrawTypicalGraph(graphics.Device());
    graphics.Present({test::kCurveColor});
    WaitForKey();
    graphics.StopGraphics();
  }
  out.Write("\x1b[?25h\x1b[?1049l");
  static const char* const kNames[] = {"kitty", "sixel", "text cells"};
  std::printf("graph_demo: shown with %s\n", kNames[static_cast<int>(caps.protocol)]);
  return 0;
}
