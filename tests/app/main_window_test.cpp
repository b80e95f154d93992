#include "app/main_window.h"

#include <gtest/gtest.h>

#include "app/color_field.h"
#include "main_window_fixture.h"
#include "main_window_layout.h"
#include "ui/check_boxes.h"
#include "ui/dialog.h"

namespace curvana {
namespace {

// Creation orders of the pane's controls.
constexpr int kWinY2 = 6, kWinX1 = 8, kA = 10, kP = 14, kFrameX1 = 22, kFrameX2 = 23;

class MainWindowTest : public MainWindowFixture {
 protected:
  // The view that has the focus inside the main window.
  TView* Focused() {
    TView* v = main->current;
    return v == pane ? pane->current : v;
  }
};

// The window with the default data, row by row as the screen shows it.
TEST_F(MainWindowTest, LayoutCharacterForCharacter) {
  app.Redraw();
  int row = kMainWindowFirstRow;
  for (const char* expected : kMainWindowRows) {
    EXPECT_EQ(driver.Row(row), expected) << "row " << row;
    ++row;
  }
  EXPECT_EQ(main->GetBounds(), TRect(0, 0, 80, 23));
  EXPECT_EQ(pane->GetBounds(), TRect(3, 1, 78, 22));
  EXPECT_EQ(list->GetBounds(), TRect(3, 2, 45, 7));
  EXPECT_EQ(main->current, list);
  // The pane has no colours of its own: with the list's label not lit, a
  // label in the pane looks like it.
  Key(kbTab);
  EXPECT_EQ(driver.Attr(33, 17), driver.Attr(5, 2));
  EXPECT_NE(driver.Attr(4, 2), driver.Attr(5, 2)) << "the hot letter stands out";
}

struct ContextCase {
  int order;
  std::uint16_t context;
};

TEST_F(MainWindowTest, HelpContextsOfTheControls) {
  const ContextCase cases[] = {{6, hcWindowData},    {9, hcWindowData},  {10, hcIntervalData},
                               {14, hcIntervalData}, {16, hcGraduation}, {18, hcGraduation},
                               {20, hcFrameData},    {23, hcFrameData},  {24, hcColors},
                               {28, hcColors}};
  for (const ContextCase& c : cases)
    EXPECT_EQ(Control(c.order)->GetHelpCtx(), c.context) << c.order;
  EXPECT_EQ(pane->OptionBoxes->GetHelpCtx(), hcOptions);
  EXPECT_EQ(list->GetHelpCtx(), hcFunctionList);
  EXPECT_EQ(pane->FrameColorField, Control(28));
}

TEST_F(MainWindowTest, TabAndShiftTabBetweenTheListAndThePane) {
  Key(kbTab);
  EXPECT_EQ(Focused(), pane->OptionBoxes);
  Key(kbShiftTab);  // from the first control back to the list
  EXPECT_EQ(Focused(), list);
  Key(kbShiftTab);
  EXPECT_EQ(Focused(), pane->FrameColorField);
  Key(kbTab);  // from the last control back to the list
  EXPECT_EQ(Focused(), list);
  Key(kbTab);
  Key(kbTab);  // inside the pane, on in creation order
  EXPECT_EQ(Focused(), Control(kWinY2));
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, LeavingThePaneWithBadDataShowsTheMessageAndWrapsInside) {
  Key(kbShiftTab);
  SetField(kWinX1, "5");  // X1 = X2
  AnswerMessages();
  Key(kbTab);
  EXPECT_TRUE(ShownOnce("Coordenadas horizontales erróneas en la ventana. "));
  EXPECT_EQ(Focused(), pane->OptionBoxes);
  messages.clear();
  AnswerMessages();
  Key(kbShiftTab);
  EXPECT_TRUE(ShownOnce("Coordenadas horizontales erróneas en la ventana. "));
  EXPECT_EQ(Focused(), pane->FrameColorField);
  messages.clear();
  AnswerMessages();
  driver.PushClick(10, 3);  // a click on the list
  Run();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(main->current, pane);
  EXPECT_EQ(FieldText(kWinX1), "5") << "the user's text stays";
}

// Tab from the last control and Shift-Tab from the first run the check once:
// a frame of 700 to 800 passes it and is then limited to 639, below its
// left edge, and the focus still goes to the list.
TEST_F(MainWindowTest, TabAndShiftTabOutOfThePaneCheckOnce) {
  struct Edge {
    std::uint16_t into, out;
  };
  AnswerMessages(2);
  for (const Edge& e : {Edge{kbShiftTab, kbTab}, Edge{kbTab, kbShiftTab}}) {
    Key(e.into);
    SetField(kFrameX1, "700");
    SetField(kFrameX2, "800");
    Key(e.out);
    EXPECT_TRUE(messages.empty()) << e.out;
    EXPECT_EQ(Focused(), list) << e.out;
    EXPECT_EQ(FieldText(kFrameX2), "639") << e.out;
  }
}

// The check's own message box takes the focus for a moment: that neither
// stores the refused data nor reloads the fields over the user's texts.
TEST_F(MainWindowTest, ARefusedCheckStoresNothingAndKeepsTheTexts) {
  AddDirect("X^2", defaults);
  Key(kbShiftTab);
  SetField(kWinX1, "5");
  SetField(kA, "1-2");
  AnswerMessages();
  Key(kbTab);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Rec(0).Data, defaults);
  EXPECT_EQ(FieldText(kA), "1-2");
  EXPECT_EQ(FieldText(kWinX1), "5");
  messages.clear();
  AnswerMessages();
  EXPECT_FALSE(app.Valid(cmQuit));
  EXPECT_TRUE(ShownOnce("No se ha escrito un número correcto"));
  EXPECT_EQ(FieldText(kA), "1-2");
  EXPECT_EQ(pane->current, Control(kA));
}

TEST_F(MainWindowTest, ANewFormulaTakesTheDefaultDataNotThePane) {
  Key(kbTab);
  SetField(kA, "3");
  AddFormula("X^2");
  ASSERT_EQ(collection.Count(), 1);
  EXPECT_EQ(Rec(0).Formula, "X^2");
  EXPECT_EQ(Rec(0).Data, defaults);
  EXPECT_EQ(FieldText(kA), "-5");
}

TEST_F(MainWindowTest, ThePaneFollowsTheFocusedFormula) {
  TFunctionData second = defaults;
  second.A = 2.5;
  AddDirect("X^2", defaults);
  AddDirect("SEN(X)", second);
  list->FocusItem(1);
  EXPECT_EQ(FieldText(kA), "2.5");
  Key(kbUp);
  EXPECT_EQ(FieldText(kA), "-5");
}

TEST_F(MainWindowTest, LeavingThePaneStoresItsValues) {
  AddDirect("X^2", defaults);
  Key(kbTab);
  SetField(kA, "1.25");
  Key(kbShiftTab);
  EXPECT_EQ(Focused(), list);
  EXPECT_EQ(Rec(0).Data.A, 1.25);
}

// A modal view (as a menu) takes the focus without the check: a text that
// does not convert is stored as 0 and shows as 0 when the pane is back.
TEST_F(MainWindowTest, ATextThatDoesNotConvertIsStoredAsZeroWhenAModalViewTakesTheFocus) {
  AddDirect("X^2", defaults);
  Key(kbTab);
  static_cast<TInputLine*>(Control(kA))->Select();
  Type("1-2");
  driver.PushKey(kbEsc);
  app.ExecuteDialog(std::make_unique<TDialog>(TRect(0, 0, 20, 6), "x"), nullptr);
  EXPECT_EQ(Rec(0).Data.A, 0);
  EXPECT_EQ(main->current, pane);
  EXPECT_EQ(FieldText(kA), "0");
}

TEST_F(MainWindowTest, RecoverWhileTheListHasTheFocusChangesOnlyTheFields) {
  TFunctionData own = defaults;
  own.P = 0.5;
  AddDirect("X^2", own);
  list->FocusItem(0);
  pane->RecoverDefaults(defaults);
  EXPECT_EQ(FieldText(kP), "0.1");
  EXPECT_EQ(Rec(0).Data, own);
  Key(kbTab);  // the pane gets the focus: loaded from the record again
  EXPECT_EQ(FieldText(kP), "0.5");
}

TEST_F(MainWindowTest, RecoverInThePaneReachesTheRecordWhenThePaneIsLeft) {
  TFunctionData own = defaults;
  own.P = 0.5;
  AddDirect("X^2", own);
  Key(kbTab);
  pane->RecoverDefaults(defaults);
  Key(kbShiftTab);
  EXPECT_EQ(Rec(0).Data.P, 0.1);
}

TEST_F(MainWindowTest, SpreadGivesEveryFormulaThePanesValues) {
  for (const char* f : {"X", "X^2", "X^3"}) AddDirect(f, defaults);
  list->FocusItem(1);
  Key(kbTab);
  SetField(kP, "0.25");
  SetField(kFrameX2, "700");
  pane->SpreadDefaults(&collection);
  TFunctionData expected = defaults;
  expected.P = 0.25;
  expected.FrameX2 = 639;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Rec(i).Data, expected) << i;
}

TEST_F(MainWindowTest, SpreadAndSaveDoNothingWhenTheCheckFails) {
  AddDirect("X", defaults);
  Key(kbTab);
  SetField(kP, "0.25");
  SetField(kWinX1, "9");
  TFunctionData saved = defaults;
  AnswerMessages(2);
  pane->SpreadDefaults(&collection);
  pane->SaveDefaults(saved);
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(Rec(0).Data, defaults);
  EXPECT_EQ(saved, defaults);
}

TEST_F(MainWindowTest, SaveDefaultsTakesThePanesValues) {
  SetField(kA, "-2");
  TFunctionData saved = defaults;
  pane->SaveDefaults(saved);
  EXPECT_EQ(saved.A, -2);
  EXPECT_EQ(collection.Count(), 0);
}

// Fields are asked from the last created back to the first at quit; the
// first that fails is focused and stops the question.
TEST_F(MainWindowTest, QuitAsksTheFieldsFromTheLastBack) {
  SetField(kWinY2, "1-2");
  SetField(kFrameX2, "");
  AnswerMessages();
  EXPECT_FALSE(app.Valid(cmQuit));
  EXPECT_TRUE(ShownOnce("No se ha escrito un número correcto"));
  EXPECT_EQ(pane->current, Control(kFrameX2));
  SetField(kFrameX2, "639");
  messages.clear();
  AnswerMessages();
  EXPECT_FALSE(app.Valid(cmQuit));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(pane->current, Control(kWinY2));
  SetField(kWinY2, "1.2");
  messages.clear();
  EXPECT_TRUE(app.Valid(cmQuit));
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace curvana
