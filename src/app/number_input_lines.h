// The number fields of the data pane: input lines that hold a number as text
// while it is typed and exchange it with the data record as a Real. The three
// kinds differ in the characters they take and in the rule a finished text
// must pass (checked only when the program is asked to quit).
#pragma once

#include <cstddef>
#include <string_view>

#include "formula/real.h"
#include "ui/input_line.h"
#include "ui/validator.h"

namespace curvana {

// The filter and the error message the three number validators share. A
// loaded value may show with an exponent (1E-7); allowExponent lets one E
// stay in the text while it is edited. The user cannot type an E: the field
// drops that key before the validator sees it.
class TNumberValidator : public TFilterValidator {
 public:
  explicit TNumberValidator(std::string_view validChars) : TFilterValidator(validChars) {}
  bool IsValidInput(std::string& text, bool suppressFill) override;
  // "No se ha escrito un número correcto" in an error box with one OK button.
  void Error() override;

  bool allowExponent = false;
};

// Minus sign, decimal point and digits; valid: a number TextToReal reads.
class TRealValidator : public TNumberValidator {
 public:
  TRealValidator();
  bool IsValid(std::string_view text) override;
};

// As TRealValidator; valid: a number greater than 0.
class TPositiveValidator : public TNumberValidator {
 public:
  TPositiveValidator();
  bool IsValid(std::string_view text) override;
};

// Digits only; valid: one or more digits worth at most 32767.
class TNaturalValidator : public TNumberValidator {
 public:
  TNaturalValidator();
  bool IsValid(std::string_view text) override;
};

// The record of every kind is one Real.
class TRealInputLine : public TInputLine {
 public:
  TRealInputLine(const TRect& bounds, int aMaxLen);

  // Typed and pasted E and e are dropped (see TNumberValidator).
  void HandleEvent(TEvent& event) override;
  std::size_t DataSize() const override;
  // The text read by TextToReal; 0 for a text that does not convert.
  void GetData(void* record) override;
  // The text of the value (FieldText); the cursor stays where it was.
  void SetData(const void* record) override;

 protected:
  TRealInputLine(const TRect& bounds, int aMaxLen, std::unique_ptr<TNumberValidator> validator);
};

class TPositiveInputLine : public TRealInputLine {
 public:
  TPositiveInputLine(const TRect& bounds, int aMaxLen);
};

class TNaturalInputLine : public TRealInputLine {
 public:
  TNaturalInputLine(const TRect& bounds, int aMaxLen);
};

}  // namespace curvana
