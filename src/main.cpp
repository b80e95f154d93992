// Curvana: the main routine. The terminal is taken first (from then on every
// way out gives it back as it was); the graphics test runs on the plain
// terminal; then the text driver takes its screen for the application.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/graph_app.h"
#include "app/graphics_found.h"
#include "terminal/terminal.h"
#include "ui/driver/terminal_driver.h"

int main(int argc, char** argv) {
  using namespace curvana;
  std::string error;
  const std::unique_ptr<Terminal> terminal =
      Terminal::Open(0, 1, TerminalEnvironment::FromProcess(), &error);
  if (!terminal) {
    std::fprintf(stderr, "curvana: %s\n", error.c_str());
    return 1;
  }
  const GraphicsFound found = RunGraphicsTest(*terminal);
  TerminalDriver driver(*terminal);
  TGraphApp app(driver, driver, found, terminal.get(),
                std::vector<std::string>(argv + 1, argv + argc));
  app.Run();
  return 0;
}
