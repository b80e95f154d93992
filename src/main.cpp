// Curvana: the main routine. The graphics test runs first, on the plain
// terminal; then the terminal driver takes the terminal over for the
// application, and gives it back as it was when the program ends (the
// driver's restore also covers signals and crashes).
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/graph_app.h"
#include "app/graphics_glue.h"
#include "ui/driver/terminal_driver.h"

int main(int argc, char** argv) {
  using namespace curvana;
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
