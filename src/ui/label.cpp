/*
 * Turns clicks and hot keys into focus for the linked view, and follows that view's focus through
 * broadcasts to choose its own colours. The link is a plain pointer and may be null.
 */
#include "ui/label.h"

#include <cctype>

#include "ui/driver/keys.h"
#include "ui/group.h"

namespace curvana {

TLabel::TLabel(const TRect& bounds, std::string_view aText, TView* aLink)
    : TStaticText(bounds, aText), link(aLink) {
  // Keys are wanted both before and after the focused view; HandleEvent tells the two passes
  // apart.
  options |= ofPreProcess | ofPostProcess;
  eventMask |= evBroadcast;
}

const TPalette& TLabel::GetPalette() const {
  static const TPalette kPalette("\x07\x08\x09\x09");
  return kPalette;
}

void TLabel::Draw() {
  // The low byte picks the text colour and the high byte the hot letter: 0x0402 means entries 2
  // and 4.
  const std::uint16_t attrs = GetColor(light ? 0x0402 : 0x0301);
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(attrs), size.x);
  b.MoveCStr(1, text, attrs);
  WriteLine(0, 0, size.x, 1, b);
}

void TLabel::FocusLink(TEvent& event) {
  if (link && (link->options & ofSelectable)) link->Focus();
  // The event is used up even when there is nothing to focus.
  ClearEvent(event);
}

void TLabel::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  switch (event.what) {
    case evMouseDown:
      FocusLink(event);
      break;
    case evKeyDown: {
      const char hot = HotKey(text);
      if (hot == 0) break;
      const bool alt = event.keyDown.keyCode == GetAltCode(hot);
      // A bare letter counts only in the last pass, so a focused input line can take it as typing
      // first.
      const bool plain = owner && owner->phase == Phase::kPostProcess &&
                         std::toupper(event.keyDown.CharCode()) == static_cast<unsigned char>(hot);
      if (alt || plain) FocusLink(event);
      break;
    }
    case evBroadcast:
      if ((event.message.command == cmReceivedFocus || event.message.command == cmReleasedFocus) &&
          link) {
        const bool now = link->GetState(sfFocused);
        if (now != light) {
          light = now;
          DrawView();
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace curvana
