/*
 * Types, loads and reads back texts in three kinds of number field and checks two separate rules:
 * a filter on single characters while typing, and a test of the whole text when the program is
 * asked to quit. The fixture puts the field under test and a second, valid field on one panel, so
 * focus can leave the first and a refusal can be seen to bring it back. AddField has to run before
 * the other helpers, which use the field it creates.
 */
#include "app/number_input_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "screens_fixture.h"

namespace curvana {
namespace {

constexpr const char* kNotANumber = "No se ha escrito un número correcto";

enum class Kind { kReal, kPositive, kNatural };

std::unique_ptr<TRealInputLine> MakeField(Kind kind, TRect r) {
  switch (kind) {
    case Kind::kReal:
      return std::make_unique<TRealInputLine>(r, 10);
    case Kind::kPositive:
      return std::make_unique<TPositiveInputLine>(r, 10);
    case Kind::kNatural:
      return std::make_unique<TNaturalInputLine>(r, 10);
  }
  return nullptr;
}

class NumberFieldTest : public ScreensFixture {
 protected:
  // A field at (2, 2) of a panel, and a second one below it to take the
  // focus from it.
  TRealInputLine* AddField(Kind kind) {
    // The desktop owns the panel and the panel owns both fields; the pointers kept here only
    // borrow them. Each call adds a new panel, so table cases do not share a field.
    panel = AddPanel();
    field = panel->Insert(MakeField(kind, TRect(2, 2, 14, 3)));
    other = panel->Insert(std::make_unique<TRealInputLine>(TRect(2, 4, 14, 5), 10));
    // A valid number, so that the answer to cmQuit depends on the field under test alone.
    other->SetText("0");
    field->Select();
    return field;
  }
  Real Value() {
    // Starts at -1 so that a GetData that writes nothing is not taken for a result of 0.
    Real value = -1;
    field->GetData(&value);
    return value;
  }
  void Load(Real value) { field->SetData(&value); }

  TGroup* panel = nullptr;
  TRealInputLine* field = nullptr;
  TRealInputLine* other = nullptr;
};

struct TypingCase {
  Kind kind;
  const char* typed;
  const char* kept;
};

// The filter looks at characters, not at their order: "1-2" and "..-" stay although neither is a
// number. A natural field also drops the sign and the point, which turns "6-4.0E e+" into "640".
TEST_F(NumberFieldTest, EachKindKeepsOnlyItsCharactersWhileTyping) {
  const TypingCase cases[] = {
      {Kind::kReal, "1a -E+e2.5", "1-2.5"}, {Kind::kPositive, "x0.5E", "0.5"},
      {Kind::kNatural, "6-4.0E e+", "640"}, {Kind::kReal, "1-2", "1-2"},
      {Kind::kReal, "..-", "..-"},
  };
  for (const TypingCase& c : cases) {
    messages.clear();
    AddField(c.kind);
    Type(c.typed);
    EXPECT_EQ(field->Text(), c.kept) << c.typed;
    EXPECT_TRUE(messages.empty()) << c.typed;
  }
}

struct QuitCase {
  Kind kind;
  const char* text;
  bool accepted;
};

// The rule for the whole text applies when the program is asked to quit: a
// refusal shows the message and selects the field.
TEST_F(NumberFieldTest, QuitAppliesEachKindsRule) {
  // The natural limit is on the value, not the digit count: "032767" passes with six characters
  // and "32768" fails with five. Zero is not positive, and an empty text is no number.
  const QuitCase cases[] = {
      {Kind::kReal, "1-2", false},    {Kind::kReal, "1.2", true},       {Kind::kReal, "-", false},
      {Kind::kReal, "", false},       {Kind::kPositive, "0", false},    {Kind::kPositive, "-1", false},
      {Kind::kPositive, "0.5", true}, {Kind::kNatural, "32768", false}, {Kind::kNatural, "", false},
      {Kind::kNatural, "640", true},  {Kind::kNatural, "032767", true}, {Kind::kReal, "..", false},
  };
  for (const QuitCase& c : cases) {
    messages.clear();
    AddField(c.kind);
    Type(c.text);
    other->Select();
    // Queued before Valid is called, because the message box waits for its Enter inside that call.
    if (!c.accepted) AnswerMessages();
    EXPECT_EQ(panel->Valid(cmQuit), c.accepted) << c.text;
    if (c.accepted) {
      EXPECT_TRUE(messages.empty()) << c.text;
      EXPECT_EQ(panel->current, other) << c.text;
    } else {
      EXPECT_TRUE(ShownOnce(kNotANumber)) << c.text;
      EXPECT_EQ(panel->current, field) << c.text;
      EXPECT_EQ(field->Text(), c.text) << "the user's text stays";
    }
  }
}

TEST_F(NumberFieldTest, FocusChangesAndCancelDoNotApplyTheRule) {
  AddField(Kind::kReal);
  Type("1-2");
  for (std::uint16_t command : {cmReleasedFocus, cmCancel}) EXPECT_TRUE(field->Valid(command));
  other->Select();
  EXPECT_EQ(panel->current, other);
  EXPECT_TRUE(messages.empty());
}

struct DataCase {
  const char* text;
  Real value;
};

// A result of 0 does not tell a real zero from a bad text, and "1-2" gives 0 rather than its
// leading 1. Only the check at quit separates them.
TEST_F(NumberFieldTest, GetDataReadsTheTextAndGivesZeroForNonNumbers) {
  const DataCase cases[] = {{"2.5", 2.5}, {"-5", -5}, {".5", 0.5}, {"1-2", 0}, {"", 0}, {"-", 0}};
  AddField(Kind::kReal);
  EXPECT_EQ(field->DataSize(), sizeof(Real));
  for (const DataCase& c : cases) {
    field->SetText(c.text);
    EXPECT_EQ(Value(), c.value) << c.text;
  }
}

TEST_F(NumberFieldTest, LoadedValuesShowAndComeBackUnchanged) {
  const DataCase cases[] = {
      {"2.5", 2.5},      {"5", 5}, {"0.1", 0.1}, {"1E-7", 0.0000001}, {"1.234E-5", 0.00001234},
      {"-0.125", -0.125}};
  AddField(Kind::kReal);
  for (const DataCase& c : cases) {
    Load(c.value);
    EXPECT_EQ(field->Text(), c.text);
    EXPECT_EQ(Value(), c.value) << c.text;
  }
}

// A loaded text with an exponent passes the rule at quit, and can be edited
// without losing its E, while an E still cannot be typed.
TEST_F(NumberFieldTest, ALoadedExponentStaysUsable) {
  AddField(Kind::kReal);
  Load(0.00001234);
  other->Select();
  EXPECT_TRUE(panel->Valid(cmQuit));
  EXPECT_TRUE(messages.empty());
  field->Select();
  // End and Left put the cursor before the 5, so the typed 0 makes the exponent -05 and the value
  // stays the same. The E typed after it is dropped.
  Key(kbEnd);
  Key(kbLeft);  // before the last digit of 1.234E-5
  Type("0E");
  EXPECT_EQ(field->Text(), "1.234E-05");
  EXPECT_EQ(Value(), 0.00001234);
  Load(0.5);
  Key(kbEnd);
  Type("E");
  EXPECT_EQ(field->Text(), "0.5");
}

TEST_F(NumberFieldTest, LoadingKeepsAWholeSelectionWhole) {
  AddField(Kind::kReal);
  other->Select();
  Load(5);
  field->Select();  // the whole text is selected
  // The text grows from one character to five while selected. Had the selection stayed one
  // character long, typing 7 would replace only the minus and leave "712.5".
  Load(-12.5);
  Type("7");
  EXPECT_EQ(field->Text(), "7");
}

}  // namespace
}  // namespace curvana
