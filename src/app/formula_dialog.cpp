/*
 * Runs the formula entry as a modal exchange through a byte record: a length byte, then the
 * characters. RunFormulaDialog fills the record, the dialog edits it, and Valid holds back cmOK
 * until CheckFormulaText accepts the text. The caller's string changes only after a result other
 * than cmCancel.
 */
#include "app/formula_dialog.h"

#include <memory>
#include <vector>

#include "app/app_commands.h"
#include "app/formula_check.h"
#include "base/cp437.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/message_box.h"
#include "ui/program.h"

namespace curvana {
namespace {

constexpr int kWidth = 50;
constexpr int kHeight = 9;

}  // namespace

TFormulaDialog::TFormulaDialog(std::string_view title)
    : TDialog(TRect(0, 0, kWidth, kHeight), title) {
  options |= ofCentered;
  FormulaLine = Insert(std::make_unique<TInputLine>(TRect(3, 3, kWidth - 3, 4), kMaxFormula));
  FormulaLine->helpCtx = hcFormulaEntry;
  Insert(std::make_unique<TLabel>(TRect(3, 2, 11, 3), Cp437("~F~órmula"), FormulaLine));
  Insert(std::make_unique<TButton>(TRect(kWidth - 31, kHeight - 3, kWidth - 18, kHeight - 1),
                                   Cp437("~A~ceptar"), cmOK, bfDefault));
  Insert(std::make_unique<TButton>(TRect(kWidth - 17, kHeight - 3, kWidth - 4, kHeight - 1),
                                   "Cancelar", cmCancel, bfNormal));
}

bool TFormulaDialog::Valid(std::uint16_t command) {
  const bool valid = TDialog::Valid(command);
  // A refusal by the base class stands, and only cmOK goes on to the syntax check, so a faulty
  // formula never keeps the user from cancelling.
  if (!valid || command != cmOK) return valid;
  const FormulaCheck check = CheckFormulaText(FormulaLine->Text());
  if (check.ok) return true;
  MessageBox(check.message, mfError | mfOKButton);
  // The cursor goes before the character at fault and selects it; past the
  // end it stands at the end with nothing selected.
  const int length = static_cast<int>(FormulaLine->Text().size());
  // Turns the 1-based position into a 0-based cursor, capped at the end: in a text of 5
  // characters, position 3 gives 2 and selects 2 to 3, while position 6 gives 5.
  const int at = check.position - 1 < length ? check.position - 1 : length;
  FormulaLine->SetCursorPos(at);
  FormulaLine->SetSelection(at, at < length ? at + 1 : at);
  return false;
}

std::uint16_t RunFormulaDialog(std::string_view title, std::string& formula) {
  auto dialog = std::make_unique<TFormulaDialog>(title);
  std::vector<unsigned char> record(dialog->DataSize(), 0);
  // A longer formula is cut to kMaxFormula characters, the input line's own limit, before it is
  // copied in behind the length byte.
  const std::size_t length = std::min<std::size_t>(formula.size(), TFormulaDialog::kMaxFormula);
  record[0] = static_cast<unsigned char>(length);
  std::copy_n(formula.begin(), length, record.begin() + 1);
  const std::uint16_t result =
      TProgram::application->ExecuteDialog(std::move(dialog), record.data());
  if (result != cmCancel) formula.assign(record.begin() + 1, record.begin() + 1 + record[0]);
  return result;
}

}  // namespace curvana
