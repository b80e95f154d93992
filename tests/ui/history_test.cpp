#include "ui/history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "control_fixture.h"
#include "ui/dialog.h"
#include "ui/driver/keys.h"
#include "ui/history_list.h"
#include "ui/input_line.h"

namespace curvana {
namespace {

// The history lists are process-wide; every test starts and ends with none.
class HistoryListTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearHistory(); }
  void TearDown() override { ClearHistory(); }
};

TEST_F(HistoryListTest, NewestFirstWithoutDuplicatesOrEmptyTexts) {
  HistoryAdd(100, "1+1");
  HistoryAdd(100, "X=5");
  HistoryAdd(7, "other list");
  HistoryAdd(100, "");
  HistoryAdd(100, "1+1");  // again: becomes the newest, once
  EXPECT_EQ(HistoryCount(100), 2);
  EXPECT_EQ(HistoryStr(100, 0), "1+1");
  EXPECT_EQ(HistoryStr(100, 1), "X=5");
  EXPECT_EQ(HistoryStr(100, 2), "");
  EXPECT_EQ(HistoryStr(100, -1), "");
  EXPECT_EQ(HistoryCount(7), 1);
  EXPECT_EQ(HistoryCount(8), 0);
}

TEST_F(HistoryListTest, WhenTheSharedBudgetIsFullTheOldestEntriesGo) {
  const std::string big(400, 'a');
  HistoryAdd(1, big + "1");
  HistoryAdd(2, big + "2");
  HistoryAdd(1, big + "3");  // 3 x 403 bytes do not fit in 1024
  EXPECT_EQ(HistoryCount(1), 1);
  EXPECT_EQ(HistoryStr(1, 0), big + "3");
  EXPECT_EQ(HistoryStr(2, 0), big + "2");
}

// A dialog with an input line at (5, 3)-(38, 4) and its history button at
// (38, 3)-(41, 4), list 100, as the calculator has them.
class HistoryTest : public ControlFixture {
 protected:
  void SetUp() override { ClearHistory(); }
  void TearDown() override { ClearHistory(); }

  static std::unique_ptr<TDialog> MakeDialog(TInputLine** line) {
    auto dialog = std::make_unique<TDialog>(TRect(20, 5, 64, 19), "Calc");
    *line = dialog->Insert(std::make_unique<TInputLine>(TRect(5, 3, 38, 4), 100));
    dialog->Insert(std::make_unique<THistory>(TRect(38, 3, 41, 4), *line, 100));
    return dialog;
  }
  // The dialog on the desktop, not modal.
  void ShowDialog() {
    auto dialog = MakeDialog(&line);
    app.deskTop->Insert(std::move(dialog));
  }
  // Screen cell of a point of the dialog.
  static TPoint Screen(int x, int y) { return {20 + x, 5 + y + kTop}; }

  TInputLine* line = nullptr;
};

TEST_F(HistoryTest, TheButtonIsADownArrowBetweenHalfBlocks) {
  ShowDialog();
  const TPoint at = Screen(38, 3);
  EXPECT_EQ(driver.Text(at.x, at.y, 3), "\u2590\u2193\u258c");
  // Grey dialog: green sides on grey, black on green arrow.
  EXPECT_EQ(driver.Attr(at.x, at.y), 0x72);
  EXPECT_EQ(driver.Attr(at.x + 1, at.y), 0x20);
  EXPECT_EQ(driver.Attr(at.x + 2, at.y), 0x72);
}

TEST_F(HistoryTest, DownOpensTheListAndTheChoiceReplacesTheText) {
  HistoryAdd(100, "X=5");
  HistoryAdd(100, "2*3");
  ShowDialog();
  Type("1/0");
  // Down opens the window (recording "1/0"), Down moves from "2*3" to "X=5",
  // Enter chooses.
  driver.PushKeys({kbDown, kbDown, kbEnter});
  Run();
  EXPECT_EQ(line->Text(), "X=5");
  EXPECT_EQ(line->selEnd, 3);  // chosen text selected
  EXPECT_EQ(HistoryCount(100), 3);
  EXPECT_EQ(HistoryStr(100, 0), "1/0");
}

TEST_F(HistoryTest, TheWindowListsTheEntriesUnderTheLine) {
  HistoryAdd(100, "older");
  HistoryAdd(100, "newer");
  ShowDialog();
  driver.PushKey(kbDown);
  driver.WhenIdle([&] {
    // While the window runs: its frame starts a row above the line, and
    // the list from the line's own row down.
    const TPoint first = Screen(5, 3);
    EXPECT_EQ(driver.Text(first.x - 1, first.y - 1, 1), "\u2554");
    EXPECT_EQ(driver.Text(first.x, first.y, 7), " newer ");
    EXPECT_EQ(driver.Text(first.x, first.y + 1, 7), " older ");
    EXPECT_EQ(driver.Attr(first.x + 1, first.y + 1), 0x2F);  // the focused entry
    driver.PushKey(kbEsc);
  });
  Run();
  EXPECT_EQ(line->Text(), "");  // Esc chose nothing
}

TEST_F(HistoryTest, AClickOnTheButtonOpensTheListAndADoubleClickChooses) {
  HistoryAdd(100, "SEN(30)");
  ShowDialog();
  const TPoint button = Screen(39, 3);
  driver.PushClick(button.x, button.y);
  const TPoint entry = Screen(6, 4);
  driver.PushDoubleClick(entry.x, entry.y, 2000);
  Run();
  EXPECT_EQ(line->Text(), "SEN(30)");
}

TEST_F(HistoryTest, TheListSurvivesTheDialogClosingAndOpeningAgain) {
  TInputLine* first = nullptr;
  auto dialog = MakeDialog(&first);
  driver.PushText("X=5");
  driver.PushKey(kbEsc);
  EXPECT_EQ(app.ExecuteDialog(std::move(dialog), nullptr), cmCancel);
  ASSERT_EQ(HistoryCount(100), 1);  // recorded when the line lost the focus
  EXPECT_EQ(HistoryStr(100, 0), "X=5");

  TInputLine* second = nullptr;
  dialog = MakeDialog(&second);
  TInputLine* const shown = second;
  driver.PushKeys({kbDown, kbEnter});
  driver.WhenIdle([&] {
    EXPECT_EQ(shown->Text(), "X=5");
    driver.PushKey(kbEsc);
  });
  app.ExecuteDialog(std::move(dialog), nullptr);
}

TEST_F(HistoryTest, RecordHistoryBroadcastRecordsTheText) {
  ShowDialog();
  Type("2+2");
  Message(line->owner, evBroadcast, cmRecordHistory, nullptr);
  EXPECT_EQ(HistoryStr(100, 0), "2+2");
}

}  // namespace
}  // namespace curvana
