/*
 * Builds a dialog with a text and a centred row of buttons, runs it modally and returns its
 * result. MessageBox works out a centred rectangle and leaves the rest to MessageBoxRect; both
 * choose between desktop and application by the same test, since the rectangle is relative to that
 * group. Without an application the answer is cmCancel.
 */
#include "ui/message_box.h"

#include <memory>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "ui/button.h"
#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/program.h"
#include "ui/static_text.h"

namespace curvana {

namespace {

constexpr int kButtonWidth = 10;
constexpr int kButtonGap = 2;

// The titles by kind, and the buttons with their commands, in the order
// they appear.
const std::string& Title(std::uint16_t options) {
  static const std::string kTitles[] = {Cp437("Aviso"), Cp437("Error"), Cp437("Información"),
                                       Cp437("Confirmación")};
  // The low two bits hold the kind, so the titles must stay in the order of mfWarning to
  // mfConfirmation.
  return kTitles[options & 0x3];
}

struct ButtonKind {
  std::uint16_t flag;
  const char* text;
  std::uint16_t command;
};
// The table order, not the order of the flags given, sets the button order; the first one chosen
// becomes the default.
constexpr ButtonKind kButtons[] = {
    {mfYesButton, "~S~í", cmYes},
    {mfNoButton, "~N~o", cmNo},
    {mfOKButton, "~A~ceptar", cmOK},
    {mfCancelButton, "Cancelar", cmCancel},
};

}  // namespace

std::uint16_t MessageBoxRect(const TRect& bounds, std::string_view text, std::uint16_t options) {
  TProgram* app = TProgram::application;
  if (!app) return cmCancel;
  auto dialog = std::make_unique<TDialog>(bounds, Title(options));
  const TRect textBounds(3, 2, dialog->size.x - 2, dialog->size.y - 3);
  dialog->Insert(std::make_unique<TStaticText>(textBounds, text));

  std::vector<const ButtonKind*> chosen;
  for (const ButtonKind& kind : kButtons)
    if (options & kind.flag) chosen.push_back(&kind);
  const int count = static_cast<int>(chosen.size());
  // Three buttons take 3 * 10 + 2 * 2 = 34 columns; in a dialog 40 wide they start at 3, 15 and
  // 27.
  const int total = count * kButtonWidth + (count > 0 ? (count - 1) * kButtonGap : 0);
  int x = (dialog->size.x - total) / 2;
  const int y = dialog->size.y - 3;
  for (int i = 0; i < count; ++i) {
    dialog->Insert(std::make_unique<TButton>(TRect(x, y, x + kButtonWidth, y + 2),
                                             Cp437(chosen[i]->text), chosen[i]->command,
                                             i == 0 ? bfDefault : bfNormal));
    x += kButtonWidth + kButtonGap;
  }

  TGroup* where =
      (options & mfInsertInApp) || !app->deskTop ? static_cast<TGroup*>(app) : app->deskTop;
  // The dialog stays owned here and is destroyed on return.
  return where->ExecView(dialog.get());
}

std::uint16_t MessageBox(std::string_view text, std::uint16_t options) {
  TProgram* app = TProgram::application;
  TRect r(0, 0, 40, 9);
  TGroup* where =
      app && !(options & mfInsertInApp) && app->deskTop ? static_cast<TGroup*>(app->deskTop) : app;
  // In a group of 80 by 23 the box goes to column 20, row 7.
  if (where) r.Move((where->size.x - r.Width()) / 2, (where->size.y - r.Height()) / 2);
  return MessageBoxRect(r, text, options);
}

}  // namespace curvana
