/*
 * Creates both scroll bars before the viewer, whose constructor takes pointers to them and shows
 * its first topic at once, so file and bars must be ready by then.
 */
#include "help/topic_window.h"

#include "ui/scroll_bar.h"

namespace curvana {

TTopicWindow::TTopicWindow(const TRect& bounds, std::string_view title,
                           std::unique_ptr<TTopicFile> file, THelpHistory& history,
                           std::uint16_t context)
    : TWindow(bounds, title, wnNoNumber) {
  TRect r = GetExtent();
  r.Grow(-2, -1);
  TScrollBar* hBar = StandardScrollBar(*this, sbHorizontal | sbHandleKeyboard);
  TScrollBar* vBar = StandardScrollBar(*this, sbVertical | sbHandleKeyboard);
  viewer = Insert(std::make_unique<TTopicViewer>(r, hBar, vBar, std::move(file), history, context));
}

const TPalette& TTopicWindow::GetPalette() const {
  static const TPalette kPalette("\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89");
  return kPalette;
}

// Recognises the window by its dynamic type; if several are open, the first in Children() order is
// returned.
TTopicWindow* FindHelpWindow(TGroup& desktop) {
  for (TView* view : desktop.Children())
    if (auto* window = dynamic_cast<TTopicWindow*>(view)) return window;
  return nullptr;
}

}  // namespace curvana
