/*
 * Draws a push button and turns mouse, keyboard and broadcast events into its command. HandleEvent
 * decides whether an event counts as a press; Press then sends the command, as a broadcast to the
 * owner or as a posted event. The default role moves by messages: a button gaining focus
 * broadcasts a grab, and a bfDefault button that hears it drops amDefault until the release
 * arrives.
 */
#include "ui/button.h"

#include <algorithm>
#include <cctype>

#include "ui/driver/keys.h"
#include "ui/group.h"

namespace curvana {

namespace {

constexpr char kShadowRight = '\xDC';   // lower half block
constexpr char kShadowBottom = '\xDF';  // upper half block

}  // namespace

TButton::TButton(const TRect& bounds, std::string_view aTitle, std::uint16_t aCommand,
                 std::uint8_t aFlags)
    : TView(bounds),
      title(aTitle),
      command(aCommand),
      flags(aFlags),
      amDefault(aFlags & bfDefault) {
  // Pre- and post-processing let the button see keys while another view has the focus; both hot
  // letter forms need this.
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  eventMask |= evBroadcast;
  if (!CommandEnabled(aCommand)) state |= sfDisabled;
}

const TPalette& TButton::GetPalette() const {
  static const TPalette kPalette("\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F");
  return kPalette;
}

void TButton::Draw() {
  DrawState(false);
}

void TButton::DrawState(bool down) {
  std::uint16_t attrs;
  if (GetState(sfDisabled))
    attrs = GetColor(0x0404);
  else if (GetState(sfSelected) && owner && owner->GetState(sfFocused))
    attrs = GetColor(0x0703);
  else if (amDefault)
    attrs = GetColor(0x0602);
  else
    attrs = GetColor(0x0501);
  const std::uint8_t shadow = MapColor(8);
  const int width = size.x - 1;  // the last column holds the shadow
  TDrawBuffer b;
  // Face row.
  b.MoveChar(0, ' ', shadow, size.x);
  const int faceX = down ? 1 : 0;
  b.MoveChar(faceX, ' ', static_cast<std::uint8_t>(attrs), width);
  const int textLength = CStrLen(title);
  // With size.x 10 the face is 9 wide, so a 2-character title starts at (9 - 2) / 2 = 3, or at 4
  // when down. A title wider than the face starts at its left edge.
  const int x = (flags & bfLeftJust) ? faceX + 1 : faceX + std::max(0, (width - textLength) / 2);
  b.MoveCStr(x, title, attrs);
  if (!down) b.MoveChar(width, kShadowRight, shadow, 1);
  WriteLine(0, 0, size.x, 1, b);
  // Shadow rows.
  if (size.y > 1) {
    b.MoveChar(0, ' ', shadow, size.x);
    if (!down) b.MoveChar(1, kShadowBottom, shadow, width);
    WriteLine(0, 1, size.x, size.y - 1, b);
  }
}

void TButton::SetState(std::uint16_t aState, bool enable) {
  const std::uint16_t old = state;
  TView::SetState(aState, enable);
  if (old == state) return;
  if (aState & (sfSelected | sfActive | sfDisabled)) DrawView();
  if (aState & sfFocused) MakeDefault(enable);
}

void TButton::MakeDefault(bool enable) {
  // A bfDefault button sends nothing here; it yields and regains the role in HandleEvent.
  if (flags & bfDefault) return;
  Message(owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  amDefault = enable;
  DrawView();
}

void TButton::Press() {
  Message(owner, evBroadcast, cmRecordHistory, nullptr);
  if (flags & bfBroadcast) {
    Message(owner, evBroadcast, command, this);
  } else {
    PutEvent(CommandEvent(command, this));
  }
}

void TButton::HandleEvent(TEvent& event) {
  if (event.what == evMouseDown) {
    if (GetState(sfDisabled)) {
      ClearEvent(event);
      return;
    }
    // A click focuses the button first (the focused view may refuse to let go).
    TView::HandleEvent(event);
    if (event.what != evMouseDown) return;
    // Track the press: the button goes down while the mouse is on it, and
    // is pressed when released there.
    bool down = false;
    // The copy follows the mouse, so event still holds the original press until it is cleared
    // below.
    TEvent track = event;
    do {
      const bool over = MouseInView(track.mouse.where);
      if (over != down) {
        down = over;
        DrawState(down);
      }
    } while (MouseEvent(track, evMouseMove | evMouseAuto));
    if (down) {
      DrawState(false);
      Press();
    }
    ClearEvent(event);
    return;
  }
  TView::HandleEvent(event);
  switch (event.what) {
    case evKeyDown: {
      if (GetState(sfDisabled)) break;
      const char hot = HotKey(title);
      const std::uint16_t key = event.keyDown.keyCode;
      const bool byAlt = hot != 0 && key == GetAltCode(hot);
      // The plain letter counts only in the post-process phase, so a letter the focused view has
      // consumed does not press the button.
      const bool byLetter =
          hot != 0 && owner && owner->phase == Phase::kPostProcess &&
          std::toupper(event.keyDown.CharCode()) == static_cast<unsigned char>(hot);
      const bool bySpace = GetState(sfFocused) && event.keyDown.CharCode() == ' ';
      if (byAlt || byLetter || bySpace) {
        Press();
        ClearEvent(event);
      }
      break;
    }
    case evBroadcast:
      switch (event.message.command) {
        case cmDefault:
          if (amDefault && !GetState(sfDisabled)) {
            Press();
            ClearEvent(event);
          }
          break;
        case cmGrabDefault:
        case cmReleaseDefault:
          if (flags & bfDefault) {
            amDefault = event.message.command == cmReleaseDefault;
            DrawView();
          }
          break;
        case cmCommandSetChanged:
          // SetState returns early on an unchanged state, so the button redraws only when its own
          // command was switched.
          SetState(sfDisabled, !CommandEnabled(command));
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace curvana
