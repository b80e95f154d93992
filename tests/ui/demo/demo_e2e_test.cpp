// The framework demo in a real terminal (tmux): menus, the status line, a
// dialog with its controls and data record, message boxes, mouse clicks and
// double clicks, and Alt-X.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "tmux_session.h"

namespace curvana::e2e {
namespace {

const char* const kProgram = CURVANA_UI_DEMO;

// The dialog is centred on the desktop (rows 1..23): its top-left cell.
constexpr int kDialogX = 10, kDialogY = 3;
// The list's first row.
constexpr int kListX = kDialogX + 33, kListY = kDialogY + 3;

TEST(UiDemoE2eTest, DialogRecordMenusMouseAndQuit) {
  TmuxSession tmux({kProgram});
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("File  Help"));
  ASSERT_TRUE(tmux.WaitForText("Alt-X Exit  F3 Dialog"));

  // The dialog from its status line key; type, tick a box, pick an item, OK.
  tmux.SendKeys({"F3"});
  ASSERT_TRUE(tmux.WaitForText("Demo"));
  EXPECT_TRUE(tmux.WaitForText("Item 9"));
  tmux.SendText("abc");
  tmux.SendKeys({"Tab"});
  tmux.SendText(" ");
  tmux.SendKeys({"Tab", "Down", "Down", "Enter"});
  ASSERT_TRUE(tmux.WaitForText("Name: abc"));
  EXPECT_TRUE(tmux.WaitForText("Colours: red"));
  EXPECT_TRUE(tmux.WaitForText("Item: 3"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForTextGone("Name: abc"));

  // The record comes back into the dialog; a double click on an item chooses it.
  tmux.SendKeys({"F3"});
  ASSERT_TRUE(tmux.WaitForText("Demo"));
  tmux.Click(kListX + 2, kListY + 4);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  tmux.Click(kListX + 2, kListY + 4);
  ASSERT_TRUE(tmux.WaitForText("Chosen: Item 5"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForTextGone("Chosen:"));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForTextGone("Demo"));

  // The menu with the mouse: the Help title, then its item.
  tmux.Click(9, 0);
  ASSERT_TRUE(tmux.WaitForText("About..."));
  tmux.Click(11, 2);
  ASSERT_TRUE(tmux.WaitForText("The framework demo"));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForTextGone("The framework demo"));

  // The menu with the keyboard: Alt-F, Exit by its hot letter.
  tmux.SendKeys({"M-f"});
  ASSERT_TRUE(tmux.WaitForText("Dialog...  F3"));
  tmux.SendKeys({"x"});
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
}

TEST(UiDemoE2eTest, OutputBytesForMovingTheFocusInTheList) {
  TmuxSession tmux({kProgram});
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("Alt-X Exit"));
  tmux.SendKeys({"F3"});
  ASSERT_TRUE(tmux.WaitForText("Item 9"));
  tmux.SendKeys({"Tab", "Tab"});  // the focus to the list
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  const std::string log =
      (std::filesystem::temp_directory_path() / ("ui_demo_bytes_" + std::to_string(::getpid())))
          .string();
  tmux.Tmux({"pipe-pane", "-o", "cat > " + log});
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(tmux.WaitForText("Item 2"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  tmux.Tmux({"pipe-pane"});
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const auto bytes = std::filesystem::file_size(log);
  std::cout << "output bytes for one Down in the 10-item list: " << bytes << "\n";
  std::filesystem::remove(log);
  // Two rows of the list change; a full repaint of the screen is several kilobytes.
  EXPECT_GT(bytes, 0u);
  EXPECT_LT(bytes, 600u);
  tmux.SendKeys({"Escape"});
  tmux.SendKeys({"M-x"});
  EXPECT_TRUE(tmux.WaitForExit());
}

}  // namespace
}  // namespace curvana::e2e
