/*
 * Drives an input line on the fixture's panel with typed keys, pastes and mouse events, then
 * checks its text, cursor, selection, scroll position and drawn cells. AddLine places the line
 * under test and a second one, because several rules show only when the focus leaves and returns.
 * A validator is moved into the line, which consults it as characters are typed, when Valid is
 * asked about a command and, with voTransfer, when the data record is exchanged. In the drawn line
 * the first cell is an edge cell, so character i of an unscrolled line sits at column 2 + 1 + i.
 */
#include "ui/input_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "ui/driver/keys.h"
#include "ui/validator.h"

namespace curvana {
namespace {

// A digits-only filter whose whole-text rule is "not empty", counting the
// times it reports an error.
class CountingDigits : public TFilterValidator {
 public:
  // The count lives outside the validator because the validator is moved into the line; the test
  // keeps reading its own int through this pointer.
  explicit CountingDigits(int* errors) : TFilterValidator("0123456789"), errors_(errors) {}
  // Empty text fails before the filter is asked, so a line that was just added already breaks the
  // rule and a test can provoke a refusal without typing anything.
  bool IsValid(std::string_view text) override {
    return !text.empty() && TFilterValidator::IsValid(text);
  }
  void Error() override { ++*errors_; }

 private:
  int* errors_;
};

class InputLineTest : public ControlFixture {
 protected:
  // A line at (2, 3)-(2 + width, 4) of the panel and a second line below it
  // to move the focus to and from.
  TInputLine* AddLine(int width, int maxLen, std::unique_ptr<TValidator> validator = nullptr) {
    // This line goes in before the other one, so Shift+Tab from the second line leads back to it.
    line =
        Add(std::make_unique<TInputLine>(TRect(2, 3, 2 + width, 4), maxLen, std::move(validator)));
    other = Add(std::make_unique<TInputLine>(TRect(2, 6, 20, 7), 20));
    // Keys go to the focused view, so the line under test has to be selected after both were
    // added.
    line->Select();
    return line;
  }
  std::string Shown() const { return driver.Text(2, 3 + kTop, line->size.x); }

  TInputLine* line = nullptr;
  TInputLine* other = nullptr;
  int errors = 0;
};

TEST_F(InputLineTest, RefusedCharactersAreUndoneAndTheTextStays) {
  AddLine(12, 10, std::make_unique<CountingDigits>(&errors));
  Type("12");
  // The line is not reset between the refused characters, so one that slipped in would also spoil
  // the checks of those after it.
  for (const char* refused : {"a", " ", "E", "+", "-", "."}) {
    Type(refused);
    EXPECT_EQ(line->Text(), "12") << refused;
    EXPECT_EQ(line->curPos, 2) << refused;
  }
  Type("3");
  EXPECT_EQ(line->Text(), "123");
  EXPECT_EQ(errors, 0);  // typing never reports errors
}

TEST_F(InputLineTest, ARefusedCharacterKeepsTheSelectedText) {
  AddLine(12, 10, std::make_unique<TFilterValidator>("0123456789"));
  line->SetText("345");
  // Leaving and coming back makes the line gain the focus anew, which selects all of "345".
  other->Select();
  line->Select();
  EXPECT_EQ(line->selStart, 0);
  EXPECT_EQ(line->selEnd, 3);
  // Typing over a selection removes it before the new character goes in, so a refusal has to bring
  // back both the text and the selection. The accepted "7" below then replaces all three digits.
  Type("x");
  EXPECT_EQ(line->Text(), "345");
  EXPECT_EQ(line->selEnd, 3);
  Type("7");
  EXPECT_EQ(line->Text(), "7");
  EXPECT_EQ(line->selStart, line->selEnd);
}

TEST_F(InputLineTest, FocusSelectsTheWholeTextAndTypingReplacesIt) {
  AddLine(12, 10);
  line->SetText("hola");
  other->Select();
  // Nothing stays selected once the focus is gone, so the selection found after Shift+Tab must
  // come from regaining it.
  EXPECT_EQ(line->selEnd - line->selStart, 0);
  Key(kbShiftTab);  // back to the first line
  ASSERT_TRUE(line->GetState(sfFocused));
  EXPECT_EQ(line->selStart, 0);
  EXPECT_EQ(line->selEnd, 4);
  EXPECT_EQ(line->curPos, 4);
  Type("ab");
  EXPECT_EQ(line->Text(), "ab");
}

// A command passed to Valid and the answer expected from a line whose text breaks its validator's
// rule.
struct ValidCase {
  std::uint16_t command;
  bool accepted;
};

// GoogleTest calls this to show the parameter in failure messages; without it the struct would
// appear as raw bytes.
void PrintTo(const ValidCase& c, std::ostream* os) {
  *os << "command " << c.command;
}

class InputLineValid : public InputLineTest, public ::testing::WithParamInterface<ValidCase> {};

TEST_P(InputLineValid, AsksTheValidatorForEveryCommandButCancelAndFocusChanges) {
  AddLine(12, 10, std::make_unique<CountingDigits>(&errors));  // empty: breaks the rule
  // The other line must be current first, or the last check could not tell whether Valid moved the
  // current place. For cmQuit it ends on the refusing line with one error; for cmCancel it stays
  // on the other line with none.
  other->Select();
  EXPECT_EQ(line->Valid(GetParam().command), GetParam().accepted);
  EXPECT_EQ(errors, GetParam().accepted ? 0 : 1);
  // A refusing line takes the current place so that the user sees it.
  EXPECT_EQ(panel->current == line, !GetParam().accepted);
}

// The text is empty in all these cases. The first three commands are refused; cmValid is accepted
// like cancel and the two focus changes, without an error being reported.
INSTANTIATE_TEST_SUITE_P(Commands, InputLineValid,
                         ::testing::Values(ValidCase{cmQuit, false}, ValidCase{cmOK, false},
                                           ValidCase{cmClose, false}, ValidCase{cmCancel, true},
                                           ValidCase{cmReleasedFocus, true},
                                           ValidCase{cmReceivedFocus, true},
                                           ValidCase{cmValid, true}));

TEST_F(InputLineTest, QuittingIsRefusedByTheWholeApplicationWhileALineIsWrong) {
  AddLine(12, 10, std::make_unique<CountingDigits>(&errors));
  other->Select();
  // The application's answer depends on the views inside it, so one wrong line deep in the panel
  // is enough to refuse, and the refusal also brings the focus back to that line.
  EXPECT_FALSE(app.Valid(cmQuit));
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(line->GetState(sfFocused));  // the wrong line is the one to edit
  // "5" is neither empty nor outside the filter, so the same question now gets a yes.
  line->SetText("5");
  EXPECT_TRUE(app.Valid(cmQuit));
}

TEST_F(InputLineTest, AValidTextPassesEveryCommand) {
  AddLine(12, 10, std::make_unique<CountingDigits>(&errors));
  line->SetText("640");
  EXPECT_TRUE(line->Valid(cmQuit));
  // The panel agrees only if the views in it do; the second line has no validator and does not
  // object.
  EXPECT_TRUE(panel->Valid(cmQuit));
  EXPECT_EQ(errors, 0);
}

TEST_F(InputLineTest, TheTextNeverGrowsBeyondTheMaximumLength) {
  AddLine(12, 5);
  // The characters after the fifth are dropped one by one as they are typed, while SetText below
  // cuts its whole argument to the same length.
  Type("1234567");
  EXPECT_EQ(line->Text(), "12345");
  line->SetText("abcdefgh");
  EXPECT_EQ(line->Text(), "abcde");
  Key(kbHome);
  Key(kbIns);  // overwrite still works on a full line
  Type("Z");
  EXPECT_EQ(line->Text(), "Zbcde");
}

// The state set before one key press and the text and cursor expected after it. Equal selStart and
// selEnd mean that nothing is selected; a printable character serves as its own key code.
struct EditCase {
  const char* name;
  const char* text;
  int cursor;
  int selStart, selEnd;
  std::uint16_t key;
  const char* result;
  int resultCursor;
};

void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.name;
}

class InputLineEdit : public InputLineTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(InputLineEdit, EditsTheTextAroundTheCursor) {
  const EditCase& c = GetParam();
  AddLine(20, 10);
  line->SetText(c.text);
  line->SetCursorPos(c.cursor);
  // Setting the selection does not move the cursor, so the two can be apart: "DelDeletesSelection"
  // has the cursor at 0 and characters 2 to 4 selected.
  line->SetSelection(c.selStart, c.selEnd);
  Key(c.key);
  EXPECT_EQ(line->Text(), c.result);
  EXPECT_EQ(line->curPos, c.resultCursor);
}

// Selections include selStart and exclude selEnd: 1 to 4 in "abcdef" removes "bcd" and leaves the
// cursor at 1. In "ab cd  ef" the words start at 0, 3 and 7, so Ctrl+Left goes from 8 to 7 and
// from 7 across two blanks to 3. The names become part of the test names, which GoogleTest wants
// unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputLineEdit,
    ::testing::Values(
        EditCase{"BackspaceDeletesBefore", "abc", 2, 0, 0, kbBack, "ac", 1},
        EditCase{"BackspaceAtStartDoesNothing", "abc", 0, 0, 0, kbBack, "abc", 0},
        EditCase{"DelDeletesAt", "abc", 1, 0, 0, kbDel, "ac", 1},
        EditCase{"DelAtEndDoesNothing", "abc", 3, 0, 0, kbDel, "abc", 3},
        EditCase{"BackspaceDeletesSelection", "abcdef", 4, 1, 4, kbBack, "aef", 1},
        EditCase{"DelDeletesSelection", "abcdef", 0, 2, 5, kbDel, "abf", 2},
        EditCase{"TypingReplacesSelection", "abcdef", 0, 1, 5, '9', "a9f", 2},
        EditCase{"TypingInserts", "abc", 1, 0, 0, 'x', "axbc", 2},
        EditCase{"LeftStopsAtStart", "abc", 0, 0, 0, kbLeft, "abc", 0},
        EditCase{"RightStopsAtEnd", "abc", 3, 0, 0, kbRight, "abc", 3},
        EditCase{"CtrlSIsLeft", "abc", 2, 0, 0, kbCtrlS, "abc", 1},
        EditCase{"CtrlDIsRight", "abc", 2, 0, 0, kbCtrlD, "abc", 3},
        EditCase{"Home", "abc", 2, 0, 0, kbHome, "abc", 0},
        EditCase{"End", "abc", 1, 0, 0, kbEnd, "abc", 3},
        EditCase{"CtrlLeftToWordStart", "ab cd  ef", 8, 0, 0, kbCtrlLeft, "ab cd  ef", 7},
        EditCase{"CtrlLeftOverBlanks", "ab cd  ef", 7, 0, 0, kbCtrlLeft, "ab cd  ef", 3},
        EditCase{"CtrlRightToNextWord", "ab cd  ef", 3, 0, 0, kbCtrlRight, "ab cd  ef", 7}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST_F(InputLineTest, InsTogglesOverwriteAndTheCursorShape) {
  AddLine(12, 10);
  line->SetText("abc");
  // From the start, "XY" overwrites "a" and "b" and leaves "c"; back in insert mode, "Z" pushes
  // "c" along instead.
  line->SetCursorPos(0);
  Key(kbIns);
  EXPECT_TRUE(line->GetState(sfCursorIns));
  Type("XY");
  EXPECT_EQ(line->Text(), "XYc");
  // The caret is read after a flush, here and in the scrolling test, whereas text and colors are
  // read right after the key.
  app.FlushScreen();
  EXPECT_TRUE(driver.CaretBlock());
  Key(kbIns);
  Type("Z");
  EXPECT_EQ(line->Text(), "XYZc");
  app.FlushScreen();
  EXPECT_FALSE(driver.CaretBlock());
}

TEST_F(InputLineTest, ALongTextScrollsWithArrowsAtTheEdges) {
  AddLine(8, 20);  // 6 characters show between the edge cells
  Type("abcdefghij");
  // With the cursor at 10 and 6 characters showing, the view starts at character 4. The right edge
  // stays blank because nothing follows "j".
  EXPECT_EQ(Shown(), "\u25c4efghij ");  // the left arrow: more on the left
  app.FlushScreen();
  // The cursor stands after the last character, 10 - 4 = 6 places into the text, which with the
  // edge cell gives column 7: the right edge cell itself.
  EXPECT_EQ(driver.CaretPos(), (TPoint{2 + 7, 3 + kTop}));
  Key(kbHome);
  EXPECT_EQ(Shown(), " abcdef\u25ba");
  app.FlushScreen();
  EXPECT_EQ(driver.CaretPos(), (TPoint{2 + 1, 3 + kTop}));
  // The cursor reaches 7, one more than the 6 places that fit, so the view moves by a single
  // character. Text is now hidden on both sides and both arrows show.
  for (int i = 0; i < 7; ++i) Key(kbRight);
  EXPECT_EQ(line->firstPos, 1);
  EXPECT_EQ(Shown(), "\u25c4bcdefg\u25ba");
  Key(kbEnd);
  // Erasing the whole text from its end must also scroll the view back, or the line would stay
  // scrolled past its own text.
  for (int i = 0; i < 10; ++i) Key(kbBack);
  EXPECT_EQ(line->firstPos, 0);
  EXPECT_EQ(Shown(), "        ");
}

// In a grey dialog: white on blue text, white on green selection, light
// green on blue arrows.
TEST_F(InputLineTest, ColorsShowSelectionAndArrows) {
  AddLine(8, 20);
  line->SetText("abcdefghij");
  line->SetCursorPos(3);
  line->SetSelection(2, 4);
  const int y = 3 + kTop;
  ASSERT_EQ(Shown(), " abcdef\u25ba");
  // One attribute per cell: the left edge, characters 0 to 5, the right arrow. Selecting 2 to 4
  // covers characters 2 and 3, which are cells 3 and 4.
  const std::vector<std::uint8_t> expected = {0x1F, 0x1F, 0x1F, 0x2F, 0x2F, 0x1F, 0x1F, 0x1A};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(driver.Attr(2 + x, y), expected[x]) << x;
  other->Select();  // the selection shows only while the line is selected
  // The edge cells are left out; just the six text cells must have lost the selection color.
  for (int x = 1; x < 7; ++x) EXPECT_EQ(driver.Attr(2 + x, y), 0x1F) << x;
}

TEST_F(InputLineTest, TheProgramSetsTheSelectionAndTheCursor) {
  AddLine(20, 10);
  line->SetText("2*(3");
  line->SetCursorPos(4);
  line->SetSelection(4, 5);  // one past the end: clamped
  EXPECT_EQ(line->selStart, 4);
  EXPECT_EQ(line->selEnd, 4);
  // Ends given in reverse are put in order, so selStart never exceeds selEnd here; the cursor
  // stays at 4 through both calls.
  line->SetSelection(3, 2);
  EXPECT_EQ(line->selStart, 2);
  EXPECT_EQ(line->selEnd, 3);
  EXPECT_EQ(line->curPos, 4);
  const int y = 3 + kTop;
  // Character 2 is the selected one and character 3 the first after it, so the two checks pin the
  // selection's right border.
  EXPECT_EQ(driver.Attr(2 + 1 + 2, y), line->MapColor(3));
  EXPECT_EQ(driver.Attr(2 + 1 + 3, y), line->MapColor(2));
}

TEST_F(InputLineTest, ASelectionSetPastTheEndShowsAndIsReplacedSafely) {
  AddLine(20, 10);
  line->SetText("2*(3");
  // Writing the fields directly skips the clamping of SetSelection, so drawing and editing must
  // cope with positions outside the text.
  line->selStart = 4;  // "the character after the 3"
  line->selEnd = 5;
  line->DrawView();
  const int y = 3 + kTop;
  EXPECT_EQ(driver.Attr(2 + 1 + 4, y), 0x2F);
  EXPECT_EQ(driver.Attr(2 + 1 + 3, y), 0x1F);
  // The selection from 4 to 5 holds no character of a four-character text, so nothing is deleted
  // and ")" is appended.
  Type(")");
  EXPECT_EQ(line->Text(), "2*(3)");
  EXPECT_EQ(line->curPos, 5);
  // A selection wholly beyond the text still counts as one: Backspace uses it up, removes nothing
  // and leaves the cursor at the end, 5.
  line->selStart = 7;
  line->selEnd = 9;
  Key(kbBack);
  EXPECT_EQ(line->Text(), "2*(3)");
  EXPECT_EQ(line->curPos, 5);
  // With no selection left, Backspace first brings the cursor back from 12 to the end, 5, and then
  // deletes the ")" before it.
  line->curPos = 12;  // set from outside, past the end
  Key(kbBack);
  EXPECT_EQ(line->Text(), "2*(3");
  line->curPos = 9;
  // InsertText limits the cursor in the same way: 9 becomes 4, so "1" lands at the end.
  line->InsertText("1");
  EXPECT_EQ(line->Text(), "2*(31");
}

// A text with its cursor, the string inserted there, the line's maximum length and what must
// result.
struct InsertCase {
  const char* text;
  int cursor;
  const char* inserted;
  int maxLen;
  const char* result;
  int resultCursor;
};

void PrintTo(const InsertCase& c, std::ostream* os) {
  *os << '"' << c.inserted << "\" into \"" << c.text << '"';
}

class InputLineInsert : public InputLineTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InputLineInsert, InsertsAtTheCursorAndDropsWhatGoesBeyondTheMaximum) {
  const InsertCase& c = GetParam();
  AddLine(20, c.maxLen);
  line->SetText(c.text);
  line->SetCursorPos(c.cursor);
  line->SetSelection(0, 1);
  // Read back rather than assumed to be 0 and 1, because in an empty text the selection is clamped
  // to 0 and 0.
  const int selStart = line->selStart;
  const int selEnd = line->selEnd;
  line->InsertText(c.inserted);
  EXPECT_EQ(line->Text(), c.result);
  EXPECT_EQ(line->curPos, c.resultCursor);
  EXPECT_EQ(line->selStart, selStart);  // the selection is left as it was
  EXPECT_EQ(line->selEnd, selEnd);
}

// The insertion goes in first and the end is cut after it: "abc" at 4 in "12345678" makes 11
// characters, so the old "8" is lost and the cursor ends at 7. At the end of the text, the
// inserted string itself is cut.
INSTANTIATE_TEST_SUITE_P(
    Texts, InputLineInsert,
    ::testing::Values(InsertCase{"", 0, "6", 10, "6", 1}, InsertCase{"1+", 2, "6", 10, "1+6", 3},
                      InsertCase{"1+*2", 2, "6", 10, "1+6*2", 3},
                      InsertCase{"12345678", 4, "abc", 10, "1234abc567", 7},
                      InsertCase{"12345678", 8, "abc", 10, "12345678ab", 10},
                      InsertCase{"123456789", 9, "abc", 10, "123456789a", 10}));

// A paste is typed into the focused line character by character: it
// replaces the selection, overwrites in overwrite mode, stops at the
// maximum length and passes the validator as typed text does.
TEST_F(InputLineTest, PastedTextIsTypedIntoTheFocusedLine) {
  struct Case {
    const char* name;
    const char* text;  // selected as a whole, as when the line gets the focus
    bool overwrite;
    bool digitsOnly;
    const char* pasted;
    const char* result;
  };
  const Case cases[] = {
      {"replaces the selection", "old", false, false, "SEN(X)", "SEN(X)"},
      {"cut at the maximum", "", false, false, "0123456789ABCDEF", "0123456789"},
      {"the filter drops what it refuses", "", false, true, "1a2 b3.", "123"},
      {"overwrites", "abcdef", true, false, "XY", "XYcdef"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case adds a fresh pair of lines over the earlier ones, and line and other then point to
    // the new pair. A new line starts in insert mode, so one press of Ins is enough to overwrite.
    AddLine(20, 10, c.digitsOnly ? std::make_unique<TFilterValidator>("0123456789") : nullptr);
    line->SetText(c.text);
    // The overwriting case needs no selection and the cursor at the start; with "abcdef" selected,
    // the paste would replace it all instead of giving "XYcdef".
    line->SelectAll(!c.overwrite);
    if (c.overwrite) Key(kbIns);
    driver.PushPaste(c.pasted);
    Run();
    EXPECT_EQ(line->Text(), c.result);
    EXPECT_EQ(other->Text(), "");
  }
}

TEST_F(InputLineTest, ClearEmptiesAndScrollsBackToTheStart) {
  AddLine(6, 20);
  Type("abcdefghij");
  // Four characters fit in this width, so ten must have scrolled the view; otherwise the check for
  // firstPos 0 below would prove nothing.
  ASSERT_GT(line->firstPos, 0);
  line->Clear();
  EXPECT_EQ(line->Text(), "");
  EXPECT_EQ(line->curPos, 0);
  EXPECT_EQ(line->firstPos, 0);
  EXPECT_EQ(line->selStart, line->selEnd);
}

TEST_F(InputLineTest, TheRecordIsALengthByteAndTheCharacters) {
  AddLine(12, 6);
  // One length byte plus the maximum of 6 characters, however long the text is.
  ASSERT_EQ(line->DataSize(), 7u);
  line->SetText("abc");
  // The filler shows that GetData writes the whole record: the bytes after "abc" must come back as
  // zeros, not as 0xEE.
  std::vector<unsigned char> record(7, 0xEE);
  line->GetData(record.data());
  EXPECT_EQ(record, (std::vector<unsigned char>{3, 'a', 'b', 'c', 0, 0, 0}));

  const unsigned char in[7] = {9,   'v', 'w', 'x',
                               'y', 'z', 'q'};  // a length beyond the maximum is cut
  line->SetData(in);
  EXPECT_EQ(line->Text(), "vwxyzq");
  EXPECT_EQ(line->selStart, 0);
  EXPECT_EQ(line->selEnd, 6);
}

// A validator that exchanges the text as one byte holding its number.
class ByteTransfer : public TFilterValidator {
 public:
  // With voTransfer set, the line leaves the record's size and contents to Transfer instead of
  // using its own format.
  ByteTransfer() : TFilterValidator("0123456789") { options |= voTransfer; }
  // The result is the record's size in bytes, which DataSize passes on. kGetData goes from text to
  // record and kSetData from record to text; any other flag leaves both alone.
  std::uint16_t Transfer(std::string& text, void* record, TVTransfer flag) override {
    auto* byte = static_cast<unsigned char*>(record);
    // An empty text is stored as 0, since std::stoi throws when it finds no digits.
    if (flag == TVTransfer::kGetData)
      *byte = static_cast<unsigned char>(std::stoi(text.empty() ? "0" : text));
    if (flag == TVTransfer::kSetData) text = std::to_string(*byte);
    return 1;
  }
};

TEST_F(InputLineTest, AValidatorWithTransferExchangesTheRecordItself) {
  AddLine(12, 10, std::make_unique<ByteTransfer>());
  EXPECT_EQ(line->DataSize(), 1u);
  const unsigned char in = 42;
  // Loading a record also selects the text, so typing "7" gives 7 and not 427.
  line->SetData(&in);
  EXPECT_EQ(line->Text(), "42");
  Type("7");  // replaces the selected text
  unsigned char out = 0;
  line->GetData(&out);
  EXPECT_EQ(out, 7);
}

TEST_F(InputLineTest, MouseClickPlacesTheCursorAndDragSelects) {
  AddLine(12, 20);
  line->SetText("abcdefgh");
  const int y = 3 + kTop;
  Click(2 + 1 + 3, y);
  EXPECT_EQ(line->curPos, 3);
  EXPECT_EQ(line->selStart, line->selEnd);
  // Pressed before "b" and released before "f", the drag selects characters 1 to 4, and the cursor
  // follows the mouse to 5.
  driver.PushMouseDown(2 + 1 + 1, y);
  driver.PushMouseMove(2 + 1 + 5, y, mbLeftButton);
  driver.PushMouseUp(2 + 1 + 5, y);
  Run();
  EXPECT_EQ(line->selStart, 1);
  EXPECT_EQ(line->selEnd, 5);
  EXPECT_EQ(line->curPos, 5);
  Click(2 + 11, y);  // beyond the text: the end
  EXPECT_EQ(line->curPos, 8);
  driver.PushDoubleClick(2 + 4, y, 5000);
  Run();
  EXPECT_EQ(line->selStart, 0);
  EXPECT_EQ(line->selEnd, 8);
}

TEST_F(InputLineTest, AClickIntoAnUnfocusedLineFocusesIt) {
  AddLine(12, 20);
  line->SetText("abc");
  other->Select();
  // Gaining the focus by key puts the cursor at the end, 3, so finding it at 1 shows that the
  // click's position wins.
  Click(2 + 1 + 1, 3 + kTop);
  EXPECT_TRUE(line->GetState(sfFocused));
  EXPECT_EQ(line->curPos, 1);
}

}  // namespace
}  // namespace curvana
