/*
 * Turns the probe of the plain terminal into the 16-bit numbers the application keeps, or tells
 * the user and waits for a key when the probe fails.
 */
#include "app/graphics_found.h"

#include "app/app_texts.h"
#include "terminal/text_terminal.h"

namespace curvana {

GraphicsFound FoundFrom(const GraphicsProbe& probe) {
  return GraphicsFound{static_cast<std::int16_t>(probe.maxX), static_cast<std::int16_t>(probe.maxY),
                       static_cast<std::int16_t>(probe.driver),
                       static_cast<std::int16_t>(probe.mode), probe.caps};
}

GraphicsFound RunGraphicsTest(TextTerminal& terminal) {
  const GraphicsProbe probe = ProbeGraphics(terminal.Facts());
  if (probe.ok) return FoundFrom(probe);
  terminal.WriteLine(AppText(AppTextId::kGraphicsUnavailable));
  terminal.WaitKey();
  // The probe's caps are dropped here along with its numbers.
  return GraphicsFound{};
}

}  // namespace curvana
