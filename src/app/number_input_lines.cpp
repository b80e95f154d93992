/*
 * Lets a text field stand for one Real in a data record: loading formats the value into the line,
 * storing parses the line again. Each field's validator filters characters during editing and
 * judges the finished text. Loading also tells that validator whether the shown text has an
 * exponent, while exponent marks typed by the user are dropped before the base input line sees
 * them.
 */
#include "app/number_input_lines.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/app_texts.h"
#include "app/field_text.h"
#include "formula/number_text.h"
#include "ui/message_box.h"

namespace curvana {
namespace {

constexpr std::string_view kRealChars = "-.0123456789";
constexpr std::string_view kDigits = "0123456789";
constexpr long kMaxNatural = 32767;

bool IsExponentMark(char c) {
  return c == 'E' || c == 'e';
}

}  // namespace

bool TNumberValidator::IsValidInput(std::string& text, bool suppressFill) {
  if (!allowExponent) return TFilterValidator::IsValidInput(text, suppressFill);
  std::string rest = text;
  const auto mark = std::find_if(rest.begin(), rest.end(), IsExponentMark);
  // Only the first mark is taken out, and on a copy, so text keeps it: 1E-7 is filtered as 1-7 and
  // passes, while 1E-7E still holds an E, which is not among the valid characters.
  if (mark != rest.end()) rest.erase(mark);
  return TFilterValidator::IsValidInput(rest, suppressFill);
}

void TNumberValidator::Error() {
  MessageBox(AppText(AppTextId::kNotANumber), mfError | mfOKButton);
}

TRealValidator::TRealValidator() : TNumberValidator(kRealChars) {}

bool TRealValidator::IsValid(std::string_view text) {
  return TextToReal(text).errorPos == 0;
}

TPositiveValidator::TPositiveValidator() : TNumberValidator(kRealChars) {}

bool TPositiveValidator::IsValid(std::string_view text) {
  const TextToRealResult r = TextToReal(text);
  return r.errorPos == 0 && r.value > 0;
}

TNaturalValidator::TNaturalValidator() : TNumberValidator(kDigits) {}

bool TNaturalValidator::IsValid(std::string_view text) {
  if (text.empty()) return false;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Testing after each digit stops long input before value can overflow: 32768 fails as soon as
    // 3276 * 10 + 8 is reached.
    if (value > kMaxNatural) return false;
  }
  return true;
}

TRealInputLine::TRealInputLine(const TRect& bounds, int aMaxLen)
    : TRealInputLine(bounds, aMaxLen, std::make_unique<TRealValidator>()) {}

TRealInputLine::TRealInputLine(const TRect& bounds, int aMaxLen,
                               std::unique_ptr<TNumberValidator> validator)
    : TInputLine(bounds, aMaxLen, std::move(validator)) {}

void TRealInputLine::HandleEvent(TEvent& event) {
  if ((event.what & evKeyboard) && IsExponentMark(static_cast<char>(event.keyDown.CharCode()))) {
    ClearEvent(event);
    return;
  }
  TInputLine::HandleEvent(event);
}

std::size_t TRealInputLine::DataSize() const {
  return sizeof(Real);
}

void TRealInputLine::GetData(void* record) {
  const TextToRealResult r = TextToReal(Text());
  const Real value = r.errorPos == 0 ? r.value : 0;
  std::memcpy(record, &value, sizeof value);
}

void TRealInputLine::SetData(const void* record) {
  Real value;
  std::memcpy(&value, record, sizeof value);
  const std::string text = FieldText(value, static_cast<std::size_t>(maxLen));
  if (auto* v = dynamic_cast<TNumberValidator*>(Validator())) {
    // Set anew on each load, so a value shown without an exponent withdraws the permission an
    // earlier one gave.
    v->allowExponent = std::any_of(text.begin(), text.end(), IsExponentMark);
  }
  // A text that was selected as a whole (as when the field got the focus)
  // stays selected as a whole, so that typing still replaces it.
  const bool allSelected = selStart == 0 && selEnd == static_cast<int>(Text().size());
  // allSelected has to be worked out before this call, since it compares the selection with the
  // old text's length; an empty field, selected 0 to 0, counts as well.
  SetText(text);
  if (allSelected) SetSelection(0, static_cast<int>(text.size()));
}

TPositiveInputLine::TPositiveInputLine(const TRect& bounds, int aMaxLen)
    : TRealInputLine(bounds, aMaxLen, std::make_unique<TPositiveValidator>()) {}

TNaturalInputLine::TNaturalInputLine(const TRect& bounds, int aMaxLen)
    : TRealInputLine(bounds, aMaxLen, std::make_unique<TNaturalValidator>()) {}

}  // namespace curvana
