#include "app/graphics_test.h"

#include "app/app_texts.h"
#include "plot/screen/terminal_io.h"
#include "ui/driver/plain_console.h"

namespace curvana {

namespace {

// The 640 x 480 mode in 16 colours and the driver and mode numbers the PC
// graphics library gives it (VGA, VGAHI).
constexpr GraphicsFound kVgaHigh{639, 479, 9, 2};

}  // namespace

GraphicsFound RunGraphicsTest() {
  const TerminalCaps caps = ProbeTerminal(0, 1);
  if (caps.CanShowColours()) return kVgaHigh;
  PlainConsoleWriteLine(AppText(AppTextId::GraphicsUnavailable));
  PlainConsoleWaitKey();
  return GraphicsFound{};
}

}  // namespace curvana
