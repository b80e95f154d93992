/*
 * Gives a group the behaviour of a window. Events go through the group's handling first, and what
 * is left unhandled is tried here as a window command, a Tab key or a selection by number. Zooming
 * and keyboard dragging both take their range from SizeLimits, while closing detaches the window
 * from its owner and hands it to the application for disposal.
 */
#include "ui/window.h"

#include <memory>

#include "ui/driver/keys.h"
#include "ui/frame.h"
#include "ui/program.h"

namespace curvana {

TWindow::TWindow(const TRect& bounds, std::string_view aTitle, short aNumber)
    : TGroup(bounds), zoomRect(GetBounds()), number(aNumber), title(aTitle) {
  state |= sfShadow;
  options |= ofSelectable | ofTopSelect;
  growMode = gfGrowAll | gfGrowRel;
  frame = Insert(std::make_unique<TFrame>(GetExtent()));
}

std::string TWindow::GetTitle(int maxSize) const {
  // A zero or negative maxSize gives an empty string; a 12-character title with maxSize 5 gives
  // its first five characters.
  return static_cast<int>(title.size()) <= maxSize ? title
                                                   : title.substr(0, maxSize > 0 ? maxSize : 0);
}

void TWindow::Close() {
  if (!Valid(cmClose) || !owner) return;
  // From here self owns the window. Without an application it is destroyed as Close returns, so no
  // member may be used afterwards.
  std::unique_ptr<TView> self = owner->Remove(this);
  if (TProgram::application) TProgram::application->DisposeLater(std::move(self));
}

void TWindow::Zoom() {
  if (!owner) return;
  TPoint min, max;
  SizeLimits(min, max);
  // Being at full size is what counts as zoomed: a 40 x 10 window with an 80 x 23 maximum saves
  // its bounds and fills that area, and the next call restores them.
  if (size != max) {
    zoomRect = GetBounds();
    Locate(TRect(0, 0, max.x, max.y));
  } else {
    Locate(zoomRect);
  }
}

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  switch (event.what) {
    case evCommand: {
      const std::uint16_t command = event.message.command;
      const bool forMe = event.message.infoPtr == nullptr || event.message.infoPtr == this;
      if (command == cmResize && (flags & (wfMove | wfGrow))) {
        TPoint min, max;
        SizeLimits(min, max);
        const TRect limits = owner ? owner->GetExtent() : TRect();
        ClearEvent(event);
        TEvent key;
        key.what = evKeyDown;
        // The made-up key event puts DragView in arrow-key mode. Moving takes precedence, so the
        // arrows resize only a window without wfMove.
        DragView(key,
                 static_cast<std::uint8_t>(dragMode | (flags & wfMove ? dmDragMove : dmDragGrow)),
                 limits, min, max);
      } else if (command == cmClose && forMe && GetState(sfModal)) {
        // A window run modally ends its run, with or without a close icon.
        ClearEvent(event);
        EndModal(cmCancel);
      } else if (command == cmClose && forMe && (flags & wfClose)) {
        // Cleared before Close, because ClearEvent records this view and the window may be gone
        // afterwards.
        ClearEvent(event);
        Close();
      } else if (command == cmZoom && (flags & wfZoom) && forMe) {
        ClearEvent(event);
        Zoom();
      }
      break;
    }
    case evKeyDown:
      if (event.keyDown.keyCode == kbTab || event.keyDown.keyCode == kbShiftTab) {
        FocusNext(event.keyDown.keyCode == kbTab);
        ClearEvent(event);
      }
      break;
    case evBroadcast:
      if (event.message.command == cmSelectWindowNum && number != wnNoNumber &&
          static_cast<short>(event.message.InfoWord()) == number && (options & ofSelectable)) {
        Select();
        ClearEvent(event);
      }
      break;
    default:
      break;
  }
}

void TWindow::SetState(std::uint16_t aState, bool enable) {
  TGroup::SetState(aState, enable);
  // The nested call passes sfActive alone, so it does not recurse again.
  if (aState & sfSelected) SetState(sfActive, enable);
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) {
  TGroup::SizeLimits(min, max);
  min = {16, 6};
}

const TPalette& TWindow::GetPalette() const {
  static const TPalette kBlue("\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F");
  static const TPalette kCyan("\x10\x11\x12\x13\x14\x15\x16\x17");
  static const TPalette kGray("\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F");
  switch (palette) {
    case wpCyanWindow:
      return kCyan;
    case wpGrayWindow:
      return kGray;
    default:
      return kBlue;
  }
}

}  // namespace curvana
