/*
 * Keeps its own copy of the text and redraws at once when it changes.
 */
#include "calculator/result_view.h"

#include "ui/draw_buffer.h"

namespace curvana {

TResultView::TResultView(const TRect& bounds) : TView(bounds) {}

const TPalette& TResultView::GetPalette() const {
  static const TPalette kPalette("\x1A");
  return kPalette;
}

void TResultView::Draw() {
  const std::uint8_t color = MapColor(1);
  TDrawBuffer b;
  // Blanks go first, so a shorter text leaves nothing of a longer one behind.
  b.MoveChar(0, ' ', color, size.x);
  b.MoveStr(0, text_, color);
  WriteLine(0, 0, size.x, size.y, b);
}

void TResultView::SetText(std::string_view text) {
  text_ = std::string(text.substr(0, kMaxText));
  DrawView();
}

}  // namespace curvana
