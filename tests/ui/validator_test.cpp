/*
 * Checks the two questions a validator answers, whether text is acceptable while it is being typed
 * and whether it is acceptable when finished, plus the error report on failure. The filter cases
 * run one table of texts through both questions; the later cases use a subclass with its own rule
 * and the plain base class.
 */
#include "ui/validator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace curvana {
namespace {

struct FilterCase {
  const char* text;
  bool accepted;
};

// GoogleTest finds this by argument lookup and prints the text in its messages instead of the
// struct's raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class DigitsFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DigitsFilter, AcceptsOnlyAllowedCharacters) {
  TFilterValidator v("-.0123456789");
  // A copy in a string, since IsValidInput gets text it could alter; the last check compares it
  // with the parameter.
  std::string text = GetParam().text;
  EXPECT_EQ(v.IsValidInput(text, false), GetParam().accepted);
  EXPECT_EQ(v.IsValid(text), GetParam().accepted);
  EXPECT_EQ(text, GetParam().text);  // a filter never changes the text
}

// The filter looks at single characters, not at the form of a number, so ".." and "1-2" pass.
// Empty text passes because it has no character to refuse.
INSTANTIATE_TEST_SUITE_P(Texts, DigitsFilter,
                         ::testing::Values(FilterCase{"", true}, FilterCase{"1-2", true},
                                           FilterCase{"..", true}, FilterCase{"-", true},
                                           FilterCase{"12a", false}, FilterCase{"1 2", false},
                                           FilterCase{"1E5", false}, FilterCase{"+1", false},
                                           FilterCase{"\xE9", false}));

TEST(FilterValidator, HighCharactersCanBeAllowed) {
  TFilterValidator v("\xA4\xA5");  // CP437 n and N with tilde
  std::string text = "\xA4\xA5";
  EXPECT_TRUE(v.IsValidInput(text, false));
  // The plain letter isn't in the set, and no likeness to the accented one lets it in.
  text = "n";
  EXPECT_FALSE(v.IsValidInput(text, false));
}

// A validator whose rule differs from its filter, counting its error reports.
class EvenLength : public TFilterValidator {
 public:
  EvenLength() : TFilterValidator("ab") {}
  bool IsValid(std::string_view text) override { return text.size() % 2 == 0; }
  void Error() override { ++errors; }
  int errors = 0;
};

TEST(Validator, ValidReportsTheErrorOnlyOnFailure) {
  EvenLength v;
  EXPECT_TRUE(v.Valid("ab"));
  EXPECT_EQ(v.errors, 0);
  // "aba" has only allowed characters but an odd length, so this failure shows that Valid goes by
  // the overridden IsValid and not by the filter.
  EXPECT_FALSE(v.Valid("aba"));
  EXPECT_EQ(v.errors, 1);
}

TEST(Validator, PlainValidatorAcceptsAnythingAndLeavesTheTransfer) {
  TValidator v;
  std::string text = "anything";
  char record[4] = {};
  EXPECT_TRUE(v.IsValidInput(text, false));
  EXPECT_TRUE(v.Valid(text));
  EXPECT_EQ(v.Transfer(text, record, TVTransfer::kGetData), 0);
  EXPECT_EQ(v.status, vsOk);
  EXPECT_EQ(v.options, 0);
}

}  // namespace
}  // namespace curvana
