/*
 * Supplies a base validator that accepts everything and a filter that accepts text made up of
 * characters from its set; Valid joins the overridable IsValid and Error.
 */
#include "ui/validator.h"

namespace curvana {

bool TValidator::IsValidInput(std::string&, bool) {
  return true;
}

bool TValidator::IsValid(std::string_view) {
  return true;
}

bool TValidator::Valid(std::string_view text) {
  if (IsValid(text)) return true;
  Error();
  return false;
}

std::uint16_t TValidator::Transfer(std::string&, void*, TVTransfer) {
  return 0;
}

TFilterValidator::TFilterValidator(std::string_view validChars) {
  // The cast keeps characters from 0x80 up from turning into negative indexes where char is
  // signed.
  for (char c : validChars) validChars_.set(static_cast<unsigned char>(c));
}

bool TFilterValidator::AllAllowed(std::string_view text) const {
  for (char c : text) {
    if (!validChars_.test(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool TFilterValidator::IsValidInput(std::string& text, bool) {
  return AllAllowed(text);
}

bool TFilterValidator::IsValid(std::string_view text) {
  return AllAllowed(text);
}

}  // namespace curvana
