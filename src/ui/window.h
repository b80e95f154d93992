// TWindow: a framed group on the desktop that can be moved, resized, zoomed
// and closed, and moves the focus among its views with Tab and Shift-Tab.
// Palette: 1 frame passive, 2 frame active, 3 frame icons, 4 scroll bar
// page, 5 scroll bar arrows, 6 scroller text, 7 scroller selected text,
// 8 reserved; they map to the application's blue, cyan or grey window
// entries (wpBlueWindow, wpCyanWindow, wpGrayWindow).
#pragma once

#include <string>
#include <string_view>

#include "ui/group.h"

namespace curvana {

class TFrame;

// TWindow::flags
enum : std::uint8_t {
  wfMove = 0x01,
  wfGrow = 0x02,
  wfClose = 0x04,
  wfZoom = 0x08,
};

// TWindow::palette
enum : std::uint8_t { wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2 };

// A window without a number.
inline constexpr short wnNoNumber = 0;

class TWindow : public TGroup {
 public:
  // title is CP437.
  TWindow(const TRect& bounds, std::string_view title, short number);

  // Closes the window when Valid(cmClose) agrees: it leaves its owner and is
  // destroyed once the current event has been handled.
  virtual void Close();
  // Between the largest size the owner allows and the size it had before.
  virtual void Zoom();
  // cmClose (a modal window ends its run with cmCancel, another one closes
  // when it has wfClose), cmZoom, cmResize (keyboard move), Tab / Shift-Tab,
  // and cmSelectWindowNum for its number.
  void HandleEvent(TEvent& event) override;
  // Selecting makes the window active (the frame shows it).
  void SetState(std::uint16_t aState, bool enable) override;
  void SizeLimits(TPoint& min, TPoint& max) override;
  const TPalette& GetPalette() const override;
  // The title shown by the frame (maxSize: cells available).
  virtual std::string GetTitle(int maxSize) const;

  std::uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
  TRect zoomRect;
  short number;
  std::uint8_t palette = wpBlueWindow;
  std::string title;
  TFrame* frame = nullptr;
};

}  // namespace curvana
