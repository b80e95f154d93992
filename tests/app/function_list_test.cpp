/*
 * Drives the formula list inside a whole main window with scripted keys, clicks and commands, then
 * checks that the collection's records, the list's focus and scroll position, the enabled commands
 * and the screen cells agree. The formula dialog is modal, so a test queues its answer first and
 * only then sends the input that opens it. Records can also be appended without the dialog, which
 * lets a test choose their data.
 */
#include "app/function_list.h"

#include <gtest/gtest.h>

#include "app/formula_dialog.h"
#include "main_window_fixture.h"

namespace curvana {
namespace {

// The list covers screen columns 3 to 44 and rows 3 to 7.
constexpr int kListX = 10;
constexpr int kListY = 3;

class FunctionListTest : public MainWindowFixture {
 protected:
  // The default argument lets TEST_F build the fixture without arguments. A maxX of 0 makes maxY 0
  // as well; any other value pairs with 479.
  explicit FunctionListTest(int maxX = 639) : MainWindowFixture(maxX, maxX ? 479 : 0) {}

  bool FormulaCommandsEnabled() {
    bool all = true, none = true;
    // With three commands on and one off, both flags end up false and the expectation below fails;
    // a plain "all" would hide such a mix.
    for (std::uint16_t c : {cmEditFunction, cmDeleteFunction, cmShowOne, cmShowAll}) {
      all = all && TView::CommandEnabled(c);
      none = none && !TView::CommandEnabled(c);
    }
    EXPECT_TRUE(all || none) << "the four commands go together";
    return all;
  }
  // The title of the formula dialog that opens next; it is then answered
  // with the given text (empty: cancelled).
  void AnswerDialog(std::string& title, const char* text) {
    // The step runs only once the dialog is waiting for input, so title is filled during the later
    // Run or Command and must outlive it.
    driver.WhenIdle([this, &title, text] {
      auto* dialog = dynamic_cast<TFormulaDialog*>(app.deskTop->current);
      ASSERT_NE(dialog, nullptr);
      title = Cp437ToUtf8(dialog->title);
      if (*text) {
        // Empties the line when a formula is being edited, so that the typed text replaces the old
        // one.
        driver.PushKey(kbDel);
        driver.PushText(text);
        driver.PushKey(kbEnter);
      } else {
        driver.PushKey(kbEsc);
      }
    });
  }
  std::vector<std::string> Formulas() {
    std::vector<std::string> out;
    for (int i = 0; i < collection.Count(); ++i) out.push_back(Rec(i).Formula);
    return out;
  }
  void DoubleClick(int row) {
    driver.PushDoubleClick(kListX, kListY + row);
    Run();
  }
};

TEST_F(FunctionListTest, AddingThroughTheMenuAndADoubleClickOnAnEmptyLine) {
  EXPECT_FALSE(FormulaCommandsEnabled());
  AddFormula("X^2");
  EXPECT_TRUE(FormulaCommandsEnabled());
  std::string title;
  AnswerDialog(title, "SEN(X)");
  // Row 3 lies below the single formula in row 0, so the double click asks for a new formula
  // instead of editing one.
  DoubleClick(3);
  EXPECT_EQ(title, "Función nueva");
  EXPECT_EQ(Formulas(), (std::vector<std::string>{"X^2", "SEN(X)"}));
  EXPECT_EQ(list->Focused, 1);
  EXPECT_EQ(list->Range, 2);
  EXPECT_EQ(driver.Text(4, kListY, 3), "X^2");
  EXPECT_EQ(driver.Text(4, kListY + 1, 6), "SEN(X)");
}

TEST_F(FunctionListTest, ACancelledNewFormulaAddsNothing) {
  std::string title;
  AnswerDialog(title, "");
  Command(cmAddFunction);
  EXPECT_EQ(collection.Count(), 0);
  EXPECT_FALSE(FormulaCommandsEnabled());
}

TEST_F(FunctionListTest, AddingFromABadPaneIsRefused) {
  AddDirect("X", defaults);
  Key(kbTab);
  // Field 8 now equals the window's other horizontal limit, which the pane's check refuses.
  SetField(8, "5");
  AnswerMessages();
  Command(cmAddFunction);  // no dialog opens: the check fails first
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(collection.Count(), 1);
  EXPECT_EQ(main->current, pane);
}

TEST_F(FunctionListTest, EditingWithEnterAndADoubleClickKeepsTheData) {
  TFunctionData own = defaults;
  // Differs from the default data, so an edit that rebuilt the record instead of changing its text
  // would show.
  own.A = 1.5;
  AddDirect("X^2", own);
  AddDirect("X^3", defaults);
  list->FocusItem(0);
  std::string title;
  AnswerDialog(title, "X^2+1");
  Key(kbEnter);
  EXPECT_EQ(title, "Editar función");
  EXPECT_EQ(Rec(0).Formula, "X^2+1");
  EXPECT_EQ(Rec(0).Data, own);
  AnswerDialog(title, "X^4");
  DoubleClick(1);
  EXPECT_EQ(title, "Editar función");
  EXPECT_EQ(Formulas(), (std::vector<std::string>{"X^2+1", "X^4"}));
}

TEST_F(FunctionListTest, CancellingAnEditKeepsTheText) {
  AddDirect("X^2", defaults);
  std::string title;
  AnswerDialog(title, "");
  Command(cmEditFunction);
  EXPECT_EQ(Rec(0).Formula, "X^2");
}

TEST_F(FunctionListTest, DeletingMovesTheFocusToTheFormulaBefore) {
  TFunctionData first = defaults;
  first.A = -1;
  AddFormula("X");
  AddFormula("X^2");
  AddFormula("X^3");
  // Set afterwards because adding gives every record the defaults. The default A is -5, so a field
  // showing -1 must come from this record.
  Rec(0).Data = first;
  list->FocusItem(1);
  Key(kbDel);
  EXPECT_EQ(Formulas(), (std::vector<std::string>{"X", "X^3"}));
  EXPECT_EQ(list->Focused, 0);
  EXPECT_EQ(FieldText(10), "-1") << "the pane shows the formula before";
  // Index 0 has no formula before it: the focus stays at 0, now on X^3.
  Key(kbDel);
  EXPECT_EQ(list->Focused, 0);
  EXPECT_EQ(Formulas(), (std::vector<std::string>{"X^3"}));
  EXPECT_TRUE(FormulaCommandsEnabled());
  Command(cmDeleteFunction);
  EXPECT_EQ(collection.Count(), 0);
  EXPECT_FALSE(FormulaCommandsEnabled());
}

TEST_F(FunctionListTest, ALongFormulaShowsAsMuchAsFits) {
  const std::string formula = "X+" + std::string(60, '1');
  AddDirect(formula.c_str(), defaults);
  list->DrawView();
  // All 62 characters come back despite the 10 passed; the cut happens in drawing, where a leading
  // blank leaves room for 41.
  EXPECT_EQ(list->GetText(0, 10), formula) << "the whole text";
  // The list's 42 columns end before the scroll bar at column 45.
  EXPECT_EQ(driver.Text(3, kListY, 42), " " + formula.substr(0, 41));
  EXPECT_EQ(driver.Text(45, kListY, 1), "▲");
}

// Over a list of 30 formulas a notch of the wheel shows the formulas three
// rows further, down to the last five; the focused formula, whose data the
// pane shows, stays as it was.
TEST_F(FunctionListTest, TheWheelScrollsTheFormulasThreeRowsANotch) {
  for (int i = 0; i < 30; ++i) AddDirect(("X+" + std::to_string(i)).c_str(), defaults);
  list->FocusItem(0);
  const auto wheel = [this](std::uint8_t direction, int notches) {
    for (int i = 0; i < notches; ++i) driver.PushWheel(kListX, kListY + 2, direction);
    Run();
  };
  wheel(mwDown, 1);
  EXPECT_EQ(list->TopItem, 3);
  EXPECT_EQ(driver.Text(4, kListY, 6), "X+3   ");
  EXPECT_EQ(driver.Text(4, kListY + 4, 6), "X+7   ");
  wheel(mwDown, 10);
  // 3 + 10 * 3 would be 33, but the last full page of five rows starts at 30 - 5 = 25.
  EXPECT_EQ(list->TopItem, 25);
  EXPECT_EQ(driver.Text(4, kListY + 4, 6), "X+29  ");
  wheel(mwUp, 2);
  // Two notches back from 25: 25 - 6 = 19.
  EXPECT_EQ(list->TopItem, 19);
  EXPECT_EQ(list->Focused, 0);
  EXPECT_TRUE(list->GetState(sfFocused));
}

TEST_F(FunctionListTest, EnterAndDelOnAnEmptyListDoNothing) {
  Key(kbEnter);
  Key(kbDel);
  EXPECT_EQ(collection.Count(), 0);
  EXPECT_EQ(app.deskTop->current, main) << "no dialog is left open";
}

class FunctionListWithoutGraphicsTest : public FunctionListTest {
 protected:
  FunctionListWithoutGraphicsTest() : FunctionListTest(0) {}
};

// Adding still works here, but having a formula is not enough to enable the commands.
TEST_F(FunctionListWithoutGraphicsTest, TheFormulaCommandsStayDisabled) {
  AddFormula("X^2");
  EXPECT_EQ(collection.Count(), 1);
  EXPECT_FALSE(FormulaCommandsEnabled());
}

}  // namespace
}  // namespace curvana
