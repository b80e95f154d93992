// Curvana: the main routine. The graphics test runs first, on the plain
// terminal; then the terminal driver takes the terminal over for the
// application, and gives it back as it was when the program ends (the
// driver's restore also covers signals and crashes).
#include <cstdio>
#include <memory>
#include <string>

#include "app/graph_app.h"
#include "app/graphics_test.h"
#include "ui/driver/terminal_driver.h"

int main() {
  using namespace curvana;
  const GraphicsFound graphics = RunGraphicsTest();
  std::string error;
  std::unique_ptr<TerminalDriver> terminal = TerminalDriver::Open(0, 1, &error);
  if (!terminal) {
    std::fprintf(stderr, "curvana: %s\n", error.c_str());
    return 1;
  }
  {
    TGraphApp app(*terminal, *terminal, graphics);
    app.Run();
  }
  terminal.reset();
  return 0;
}
