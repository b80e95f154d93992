// TDialog: a grey window run modally. Esc gives cmCancel, Enter gives
// cmDefault (the default button turns it into its command), and cmOK,
// cmCancel, cmYes, cmNo end the run when Valid agrees (cancelling always).
// Palette (32 entries), for the controls inside:
//   1 frame passive  2 frame active  3 frame icons  4 scroll bar page
//   5 scroll bar arrows  6 static text  7 label  8 label highlighted
//   9 label hot letter  10 button  11 default button  12 focused button
//   13 disabled button  14 button hot letter  15 button shadow
//   16 cluster  17 cluster focused  18 cluster hot letter  19 input line
//   20 input line focused  21 input line arrows  22 history button
//   23 history sides  24 history bar page  25 history bar icons
//   26 list  27 list focused  28 list selected  29 list divider
//   30 information pane  31 cluster disabled  32 reserved
#pragma once

#include "ui/window.h"

namespace curvana {

// TDialog's palette choice (the application's dialog entries it maps to).
enum : std::uint8_t { dpGrayDialog = 0, dpBlueDialog = 1, dpCyanDialog = 2 };

class TDialog : public TWindow {
 public:
  TDialog(const TRect& bounds, std::string_view title);

  void HandleEvent(TEvent& event) override;
  bool Valid(std::uint16_t command) override;
  const TPalette& GetPalette() const override;

  std::uint8_t dialogPalette = dpGrayDialog;
};

}  // namespace curvana
