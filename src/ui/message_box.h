// MessageBox: a small modal dialog with a text and one to four buttons,
// titled by its kind. Lines of the text that start with byte 3 are centred.
// It runs on the desktop, or with mfInsertInApp on the application as a
// whole. Returns the command of the button chosen (cmCancel for Esc).
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/rect.h"

namespace curvana {

// MessageBox options: one kind, any buttons, and where it runs.
enum : std::uint16_t {
  mfWarning = 0x0000,
  mfError = 0x0001,
  mfInformation = 0x0002,
  mfConfirmation = 0x0003,
  mfInsertInApp = 0x0080,
  mfYesButton = 0x0100,
  mfNoButton = 0x0200,
  mfOKButton = 0x0400,
  mfCancelButton = 0x0800,
  mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
  mfOKCancel = mfOKButton | mfCancelButton,
};

// text is CP437. The box is 40 x 9, centred.
std::uint16_t MessageBox(std::string_view text, std::uint16_t options);
// The same in bounds (desktop or screen coordinates as options say).
std::uint16_t MessageBoxRect(const TRect& bounds, std::string_view text, std::uint16_t options);

}  // namespace curvana
