// Validators check the text of an input line: IsValidInput while it is being
// edited (an edit it refuses is undone), IsValid when the whole text is asked
// for, and Error tells the user why a text was refused.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/object.h"

namespace curvana {

// TValidator::options
enum : std::uint16_t {
  voFill = 0x0001,      // IsValidInput may complete the text (literal characters)
  voTransfer = 0x0002,  // the validator, not the input line, converts the data record
  voOnAppend = 0x0004,  // check the input only when appending at the end
};

// TValidator::status
enum : std::uint16_t {
  vsOk = 0,
  vsSyntax = 1,  // the validator itself is badly set up
};

// Direction of TValidator::Transfer.
enum class TVTransfer { kDataSize, kSetData, kGetData };

class TValidator : public TObject {
 public:
  // Whether text, edited so far, may stay. It may change text (for example
  // fill in literal characters) unless suppressFill is set.
  virtual bool IsValidInput(std::string& text, bool suppressFill);
  // Whether text is a complete, acceptable entry.
  virtual bool IsValid(std::string_view text);
  // Tells the user that a text was refused.
  virtual void Error() {}
  // IsValid, and Error when it fails.
  bool Valid(std::string_view text);
  // With voTransfer: converts between text and the data record, returning
  // the number of record bytes used; 0 leaves the transfer to the input line.
  virtual std::uint16_t Transfer(std::string& text, void* record, TVTransfer flag);

  std::uint16_t status = vsOk;
  std::uint16_t options = 0;
};

// A validator with a set of allowed characters: an edit that would put
// another character into the text is refused.
class TFilterValidator : public TValidator {
 public:
  explicit TFilterValidator(std::string_view validChars);

  bool IsValidInput(std::string& text, bool suppressFill) override;
  // By default: the text holds allowed characters only.
  bool IsValid(std::string_view text) override;

 protected:
  bool AllAllowed(std::string_view text) const;

 private:
  std::bitset<256> validChars_;
};

}  // namespace curvana
