/*
 * Records queries and pictures; Ask gives the preset answers whatever is asked.
 */
#include "terminal/memory_terminal.h"

namespace curvana {

TerminalAnswers MemoryTerminal::Ask(std::string_view queries) {
  asked.append(queries);
  return answers;
}

void MemoryTerminal::ShowPixels(const PixelPicture& picture) {
  shownPixels = picture;
  pixelData.assign(picture.pixels, picture.pixels + static_cast<std::size_t>(picture.width) *
                                                        static_cast<std::size_t>(picture.height));
  // Points at the copy, so the kept picture outlives the caller's buffer.
  shownPixels.pixels = pixelData.data();
  ++pixelShows;
}

}  // namespace curvana
