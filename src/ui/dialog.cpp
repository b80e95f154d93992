/*
 * Turns leftover keys into dialog commands and ends a modal run on the closing ones. Esc and Enter
 * are queued with PutEvent, so their effect comes through a later event.
 */
#include "ui/dialog.h"

#include <string>

#include "ui/driver/keys.h"

namespace curvana {

namespace {

TPalette DialogPalette(int first) {
  std::string entries;
  // Starting at 32, 64 or 96, the three palettes cover 32 to 63, 64 to 95 and 96 to 127 without
  // overlap.
  for (int i = 0; i < 32; ++i) entries.push_back(static_cast<char>(first + i));
  return TPalette(entries);
}

}  // namespace

TDialog::TDialog(const TRect& bounds, std::string_view aTitle)
    : TWindow(bounds, aTitle, wnNoNumber) {
  growMode = 0;
  flags = wfMove | wfClose;
}

const TPalette& TDialog::GetPalette() const {
  static const TPalette kGray = DialogPalette(32);
  static const TPalette kBlue = DialogPalette(64);
  static const TPalette kCyan = DialogPalette(96);
  switch (dialogPalette) {
    case dpBlueDialog:
      return kBlue;
    case dpCyanDialog:
      return kCyan;
    default:
      return kGray;
  }
}

void TDialog::HandleEvent(TEvent& event) {
  // Runs first, so a control inside can use Esc or Enter before the dialog does.
  TWindow::HandleEvent(event);
  switch (event.what) {
    case evKeyDown:
      if (event.keyDown.keyCode == kbEsc) {
        ClearEvent(event);
        PutEvent(CommandEvent(cmCancel));
      } else if (event.keyDown.keyCode == kbEnter) {
        ClearEvent(event);
        PutEvent(MessageEventOf(evBroadcast, cmDefault));
      }
      break;
    case evCommand:
      switch (event.message.command) {
        case cmOK:
        case cmCancel:
        case cmYes:
        case cmNo:
          // Outside a modal run the command stays uncleared for others to handle.
          if (GetState(sfModal)) {
            EndModal(event.message.command);
            ClearEvent(event);
          }
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

bool TDialog::Valid(std::uint16_t command) {
  // Cancelling skips the inherited check, so invalid input cannot block it.
  return command == cmCancel || TWindow::Valid(command);
}

}  // namespace curvana
