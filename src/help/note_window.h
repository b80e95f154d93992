// TNoteWindow and TNoteViewer: a small grey window over the help window
// that shows a note topic. It can only be moved, is centred across the
// desktop and placed just above the row that was clicked when there is room;
// it is as high as the note needs, with a vertical scroll bar only for a
// long note. A mouse press outside it closes it and then acts where it was
// made.
//
// TNoteViewer draws the whole note in the text colour (palette entry 1, the
// grey window's scroller text) and scrolls as wide as it is.
#pragma once

#include <cstdint>

#include "help/help_history.h"
#include "help/topic_file.h"
#include "help/topic_viewer.h"
#include "ui/window.h"

namespace curvana {

class TNoteViewer : public TTopicViewer {
 public:
  // The note topic of target from file, which stays the help window's.
  TNoteViewer(const TRect& bounds, TScrollBar* aVScrollBar, TTopicFile& file, THelpHistory& history,
              std::uint16_t target);

  void Draw() override;
};

class TNoteWindow : public TWindow {
 public:
  static constexpr int kWidth = 60;
  static constexpr int kMaxHeight = 11;

  // mouse: the screen cell that was clicked.
  TNoteWindow(TPoint mouse, TTopicFile& file, THelpHistory& history, std::uint16_t target);

  // A press outside the window is put back for the views below and ends
  // the modal run with 1.
  void HandleEvent(TEvent& event) override;

  TNoteViewer* viewer = nullptr;
};

}  // namespace curvana
