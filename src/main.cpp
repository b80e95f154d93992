// Curvana: the main routine. The terminal is taken first (from then on every
// way out gives it back as it was); the graphics test runs on the plain
// terminal; then the text driver takes its screen for the application. The
// exit status is 1 when the terminal cannot be used or a playback asked for
// cannot be started, else 0.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/graph_app.h"
#include "app/graphics_found.h"
#include "base/cp437.h"
#include "recorder/recorder_options.h"
#include "recorder/recorder_texts.h"
#include "terminal/text_terminal.h"
#include "ui/driver/terminal_driver.h"

namespace {

constexpr const char* kUsage =
    "Uso: curvana [/Gfichero | /Rfichero]\n"
    "Trazador interactivo de funciones para el terminal (80 x 23 o más).\n"
    "\n"
    "  /Gfichero   graba en el fichero todo lo que se hace con el programa\n"
    "  /Rfichero   reproduce una grabación al ritmo en que se hizo\n"
    "  --help      muestra esta ayuda\n"
    "  --version   muestra la versión\n"
    "\n"
    "Dentro del programa, F1 abre la ayuda. Véase también curvana-render(1).\n";

// --help and --version print and end before the terminal is touched.
bool PrintedInformation(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return true;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("curvana " CURVANA_VERSION);
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace curvana;
  if (PrintedInformation(argc, argv)) return 0;
  const std::vector<std::string> parameters(argv + 1, argv + argc);
  // A recording that is no regular file is refused before the screen is
  // taken: a FIFO would hold the program on a blank screen, a device would
  // be played forever.
  const RecorderOptions options = ParseRecorderOptions(parameters);
  if (options.playing && !options.recording && RefusedForPlayback(options.fileName)) {
    std::fprintf(stderr, "curvana: %s: %s\n", options.fileName.c_str(),
                 Cp437ToUtf8(RecorderText(RecorderTextId::kReadError)).c_str());
    return 1;
  }
  std::string error;
  const std::unique_ptr<TextTerminal> terminal = OpenTerminal(&error);
  if (!terminal) {
    std::fprintf(stderr, "curvana: %s\n", error.c_str());
    return 1;
  }
  const GraphicsFound found = RunGraphicsTest(*terminal);
  TerminalDriver driver(*terminal);
  TGraphApp app(driver, driver, found, terminal.get(), parameters, argc > 0 ? argv[0] : "");
  app.Run();
  return app.PlaybackRefused() ? 1 : 0;
}
