// TTopicWindow: the help window. A framed window with a title, both scroll
// bars in their standard places (they also take the scrolling keys) and a
// topic viewer over its interior less two columns at each side and a row at
// the top and bottom.
//
// Palette: 1 frame passive, 2 frame active, 3 frame icons, 4 scroll bar
// page, 5 scroll bar arrows and thumb, 6..10 the viewer's text, link,
// selected link, highlight span and note link; they map to the
// application's entries 128..137.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "help/help_history.h"
#include "help/topic_file.h"
#include "help/topic_viewer.h"
#include "ui/window.h"

namespace curvana {

class TTopicWindow : public TWindow {
 public:
  // Shows the topic of context from file, which the window's viewer owns.
  TTopicWindow(const TRect& bounds, std::string_view title, std::unique_ptr<TTopicFile> file,
               THelpHistory& history, std::uint16_t context);

  const TPalette& GetPalette() const override;

  TTopicViewer* viewer = nullptr;
};

// The help window on the desktop, nullptr when none is open.
TTopicWindow* FindHelpWindow(TGroup& desktop);

}  // namespace curvana
