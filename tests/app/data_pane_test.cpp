#include "app/data_pane.h"

#include <gtest/gtest.h>

#include "main_window_fixture.h"

namespace curvana {
namespace {

// The coordinate check as the pane runs it when the focus is to leave it.
class DataPaneCheckTest : public MainWindowFixture {
 protected:
  // Loads data, runs the check, and answers any message.
  bool Check(const TFunctionData& data) {
    messages.clear();
    pane->SetValues(data);
    AnswerMessages();
    const bool passed = pane->ValidateData(cmReleasedFocus);
    return passed;
  }
};

struct CheckCase {
  const char* what;
  Real winX1, winX2, winY1, winY2, frameX1, frameX2, frameY1, frameY2;
  const char* message;  // nullptr: accepted
};

TEST_F(DataPaneCheckTest, ChecksInOrderAndStopsAtTheFirstFailure) {
  const CheckCase cases[] = {
      {"window X1 = X2", 5, 5, -5, 5, 0, 639, 0, 479,
       "Coordenadas horizontales erróneas en la ventana. "},
      {"window X1 > X2", 6, 5, -5, 5, 0, 639, 0, 479,
       "Coordenadas horizontales erróneas en la ventana. "},
      {"window Y1 = Y2", -5, 5, 5, 5, 0, 639, 0, 479,
       "Coordenadas verticales erróneas en la ventana. Y1 debe ser menor que Y2."},
      {"frame X1 = X2", -5, 5, -5, 5, 9, 9, 0, 479,
       "Coordenadas horizontales erróneas en el marco"},
      {"frame Y1 = Y2", -5, 5, -5, 5, 0, 639, 9, 9, "Coordenadas verticales erróneas en el marco"},
      {"window X and frame Y", 5, 5, -5, 5, 0, 639, 9, 9,
       "Coordenadas horizontales erróneas en la ventana. "},
      {"all in order", -5, 5, -5, 5, 0, 639, 0, 479, nullptr},
  };
  for (const CheckCase& c : cases) {
    TFunctionData data = defaults;
    data.WinX1 = c.winX1;
    data.WinX2 = c.winX2;
    data.WinY1 = c.winY1;
    data.WinY2 = c.winY2;
    data.FrameX1 = c.frameX1;
    data.FrameX2 = c.frameX2;
    data.FrameY1 = c.frameY1;
    data.FrameY2 = c.frameY2;
    const bool passed = Check(data);
    EXPECT_EQ(passed, c.message == nullptr) << c.what;
    if (c.message) {
      EXPECT_TRUE(ShownOnce(c.message)) << c.what;
    } else {
      EXPECT_TRUE(messages.empty()) << c.what;
    }
  }
}

struct LimitCase {
  Real frameX1, frameX2, frameY2;
  Real limitedX2, limitedY2;
  const char* shownX2;
};

// A frame beyond the screen is limited silently and the fields show it at
// once; the order checks are not repeated after the limit.
TEST_F(DataPaneCheckTest, LimitsTheFrameToTheScreen) {
  const LimitCase cases[] = {
      {0, 700, 479, 639, 479, "639"},
      {0, 639, 500, 639, 479, "639"},
      {700, 800, 479, 639, 479, "639"},
  };
  for (const LimitCase& c : cases) {
    TFunctionData data = defaults;
    data.FrameX1 = c.frameX1;
    data.FrameX2 = c.frameX2;
    data.FrameY2 = c.frameY2;
    EXPECT_TRUE(Check(data)) << c.frameX2;
    EXPECT_TRUE(messages.empty());
    const TFunctionData shown = pane->Values();
    EXPECT_EQ(shown.FrameX2, c.limitedX2);
    EXPECT_EQ(shown.FrameY2, c.limitedY2);
    EXPECT_EQ(FieldText(23), c.shownX2);
  }
}

TEST_F(DataPaneCheckTest, TextsThatDoNotConvertAreCheckedAsZero) {
  SetField(8, "1-2");  // window X1 reads as 0, below X2 = 5
  SetField(9, "-");    // window X2 reads as 0 too: X1 = X2
  AnswerMessages();
  EXPECT_FALSE(pane->ValidateData(cmReleasedFocus));
  EXPECT_TRUE(ShownOnce("Coordenadas horizontales erróneas en la ventana. "));
  EXPECT_EQ(FieldText(8), "1-2");
}

TEST_F(DataPaneCheckTest, IntervalAndStepAreNotChecked) {
  TFunctionData data = defaults;
  data.A = 9;
  data.B = -9;
  data.P = -1;
  EXPECT_TRUE(Check(data));
  data.P = 0;
  EXPECT_TRUE(Check(data));
}

// Without graphics the default frame is 0, 0, 0, 0: the frame is not checked
// or limited, so the user is not held in the pane; the window still is.
class DataPaneWithoutGraphicsTest : public MainWindowFixture {
 protected:
  DataPaneWithoutGraphicsTest() : MainWindowFixture(0, 0) {}
};

TEST_F(DataPaneWithoutGraphicsTest, OnlyTheWindowIsChecked) {
  EXPECT_TRUE(pane->ValidateData(cmReleasedFocus));
  SetField(23, "700");
  EXPECT_TRUE(pane->ValidateData(cmReleasedFocus));
  EXPECT_EQ(FieldText(23), "700");
  EXPECT_TRUE(messages.empty());
  SetField(8, "5");
  AnswerMessages();
  EXPECT_FALSE(pane->ValidateData(cmReleasedFocus));
  EXPECT_TRUE(ShownOnce("Coordenadas horizontales erróneas en la ventana. "));
}

TEST_F(DataPaneWithoutGraphicsTest, TabLeavesThePaneWithTheDefaultFrame) {
  Key(kbShiftTab);
  Key(kbTab);
  EXPECT_EQ(main->current, list);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace curvana
