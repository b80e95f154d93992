// Curvana: the main routine. The graphics test runs first, on the plain
// terminal; then the terminal driver takes the terminal over for the
// application, and gives it back as it was when the program ends (the
// driver's restore also covers signals and crashes).
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/graph_app.h"
#include "app/graphics_glue.h"
#include "ui/driver/terminal_driver.h"

namespace {

constexpr const char* kUsage =
    "Uso: curvana [/Gfichero | /Rfichero]\n"
    "Trazador interactivo de funciones para el terminal (80 x 24 o más).\n"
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
      std::puts("curvana 1.2");
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace curvana;
  if (PrintedInformation(argc, argv)) return 0;
  TerminalDriver* terminal = nullptr;
  TerminalGraphics graphics([&terminal](std::string_view bytes) {
    if (terminal) terminal->WriteRaw(bytes);
  });
  const GraphicsFound found = RunGraphicsTest(graphics.Mode());
  std::string error;
  std::unique_ptr<TerminalDriver> driver = TerminalDriver::Open(0, 1, &error);
  if (!driver) {
    std::fprintf(stderr, "curvana: %s\n", error.c_str());
    return 1;
  }
  terminal = driver.get();
  driver->OnSuspendedResize([&graphics] { graphics.FollowResize(); });
  {
    TGraphApp app(*driver, *driver, found, found.MaxX > 0 ? &graphics.Mode() : nullptr,
                  std::vector<std::string>(argv + 1, argv + argc));
    graphics.Attach(app);
    app.Run();
  }
  terminal = nullptr;
  driver.reset();
  return 0;
}
