/*
 * Builds a fresh modal dialog around one colour field and runs it directly on the caller's byte,
 * which serves as the dialog's whole record.
 */
#include "app/background_dialog.h"

#include <memory>

#include "app/app_commands.h"
#include "app/app_texts.h"
#include "app/color_field.h"
#include "base/cp437.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/label.h"
#include "ui/program.h"

namespace curvana {
namespace {

// Its record is one colour byte.
std::unique_ptr<TDialog> MakeBackgroundDialog() {
  auto dialog =
      std::make_unique<TDialog>(TRect(0, 0, 40, 10), AppText(AppTextId::kBackgroundTitle));
  dialog->options |= ofCentered;
  dialog->helpCtx = hcBackgroundDialog;
  auto* field = dialog->Insert(std::make_unique<TColorField>(TRect(3, 3, 15, 7)));
  field->options &= ~ofFramed;
  // The label is linked to the field, so the field has to be inserted first to give it a pointer.
  dialog->Insert(std::make_unique<TLabel>(TRect(3, 2, 9, 3), "~F~ondo", field));
  dialog->Insert(
      std::make_unique<TButton>(TRect(24, 3, 37, 5), Cp437("~A~ceptar"), cmOK, bfDefault));
  dialog->Insert(std::make_unique<TButton>(TRect(24, 5, 37, 7), "Cancelar", cmCancel, bfNormal));
  return dialog;
}

}  // namespace

std::uint16_t RunBackgroundDialog(std::uint8_t& color) {
  // The byte is both the colour shown at the start and the place where the accepted one is
  // written.
  return TProgram::application->ExecuteDialog(MakeBackgroundDialog(), &color);
}

}  // namespace curvana
