// Plays an arbitrary file as a recording (/R) through the real application
// on the in-memory driver, with the graphs drawn into the framebuffer. The
// program must never crash, leak or hang, whatever the file holds. The build
// appends the compiled help to this program as it does to curvana, so a
// recorded F1 opens the real help window. After the file ends (or the
// playback leaves a box open) a few Enter presses and Esc answer what waits;
// then the input runs out and the run ends.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/graph_app.h"
#include "app/graphics_found.h"
#include "plot/screen/graphics_mode.h"
#include "terminal/memory_terminal.h"
#include "ui/driver/keys.h"
#include "ui/driver/memory_driver.h"

namespace {

using namespace curvana;

constexpr int kAnswers = 6;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const int kFd = memfd_create("recording", 0);
  if (kFd < 0 || ftruncate(kFd, 0) != 0) return 0;
  if (size > 0 && pwrite(kFd, data, size, 0) != static_cast<ssize_t>(size)) return 0;
  const std::string path = "/proc/self/fd/" + std::to_string(kFd);

  MemoryDriver driver;
  std::unique_ptr<TGraphApp> app;
  // A true-colour terminal that answers nothing: graphs go to text cells.
  MemoryTerminal terminal;
  terminal.facts.colors = ColorDepth::kTrueColor;
  const GraphicsFound found = FoundFrom(ProbeGraphics(terminal.facts));
  for (int i = 0; i < kAnswers; ++i)
    driver.WhenIdle([&driver, i] { driver.PushKey(i % 2 ? kbEsc : kbEnter); });
  try {
    app = std::make_unique<TGraphApp>(driver, driver, found, &terminal,
                                      std::vector<std::string>{"/R" + path});
    app->Run();
  } catch (const InputExhausted&) {
  }
  app.reset();
  return 0;
}
