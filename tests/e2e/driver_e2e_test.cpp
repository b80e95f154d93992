// The terminal driver in a real terminal (tmux): keys and mouse decoded,
// the screen centred and the small-terminal notice, and the terminal given
// back on every way out.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "tmux_session.h"

namespace curvana::e2e {
namespace {

const char* const kProgram = CURVANA_DRIVER_CHECK;

// Two lines and a tab pasted come as the pasted characters alone, in
// order: no Enter, no Tab.
void ExpectPasteGivesItsText(TmuxSession& tmux) {
  tmux.Paste("a\tb\nc\n");
  ASSERT_TRUE(tmux.WaitForText("Last: paste 63"));
  // The log shows an event a row, the last one lowest.
  const std::vector<std::string> rows = tmux.Rows();
  std::size_t c = 0;
  while (c < rows.size() && rows[c].find("paste 63") == std::string::npos) ++c;
  ASSERT_TRUE(c >= 2 && c < rows.size()) << tmux.Screen();
  EXPECT_NE(rows[c - 1].find("paste 62"), std::string::npos) << tmux.Screen();
  EXPECT_NE(rows[c - 2].find("paste 61"), std::string::npos) << tmux.Screen();
}

TEST(DriverE2eTest, KeysAndMouseAreDecodedAndAltXRestoresTheTerminal) {
  TmuxSession tmux({kProgram});
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("Curvana driver check"));
  EXPECT_TRUE(tmux.WaitForText("╔═"));
  EXPECT_TRUE(tmux.WaitForText("Kind: Color"));
  const TmuxSession::Modes running = tmux.CurrentModes();
  EXPECT_TRUE(running.alternateScreen);
  EXPECT_TRUE(running.mouseReporting);

  struct Case {
    std::vector<std::string> keys;
    const char* shown;
  };
  const Case cases[] = {
      {{"F1"}, "Last: key 3B00"},   {{"F2"}, "Last: key 3C00"},     {{"F10"}, "Last: key 4400"},
      {{"M-F1"}, "Last: key 6800"}, {{"M-F2"}, "Last: key 6900"},   {{"BTab"}, "Last: key 0F00"},
      {{"DC"}, "Last: key 5300"},   {{"IC"}, "Last: key 5200"},     {{"Home"}, "Last: key 4700"},
      {{"End"}, "Last: key 4F00"},  {{"PPage"}, "Last: key 4900"},  {{"NPage"}, "Last: key 5100"},
      {{"Up"}, "Last: key 4800"},   {{"Left"}, "Last: key 4B00"},   {{"Enter"}, "Last: key 1C0D"},
      {{"Tab"}, "Last: key 0F09"},  {{"BSpace"}, "Last: key 0E08"}, {{"M-a"}, "Last: key 1E00"},
      {{"C-e"}, "Last: key 1205"},  {{"x"}, "Last: key 2D78"},      {{"Escape"}, "Last: key 011B"},
  };
  for (const Case& c : cases) {
    tmux.SendKeys(c.keys);
    EXPECT_TRUE(tmux.WaitForText(c.shown)) << c.keys[0];
  }
  tmux.SendText("ñ");
  EXPECT_TRUE(tmux.WaitForText("Last: key 00A4"));

  tmux.Click(12, 7);
  EXPECT_TRUE(tmux.WaitForText("Last: up 0 12,7"));
  EXPECT_TRUE(tmux.WaitForText("down 1 12,7"));
  tmux.MousePress(3, 3, 2);
  tmux.MouseDrag(4, 3, 2);
  tmux.MouseRelease(4, 3, 2);
  EXPECT_TRUE(tmux.WaitForText("Last: up 0 4,3"));
  EXPECT_TRUE(tmux.WaitForText("move 2 4,3"));

  tmux.Wheel(12, 7, false);
  EXPECT_TRUE(tmux.WaitForText("Last: wheel down 12,7"));
  tmux.Wheel(0, 0, true);
  EXPECT_TRUE(tmux.WaitForText("Last: wheel up 0,0"));
  ExpectPasteGivesItsText(tmux);

  tmux.SendKeys({"M-x"});
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
  const TmuxSession::Modes after = tmux.CurrentModes();
  EXPECT_FALSE(after.alternateScreen);
  EXPECT_FALSE(after.mouseReporting);
}

TEST(DriverE2eTest, SignalsAndCrashesRestoreTheTerminal) {
  struct Case {
    const char* name;
    int signal;  // sent to the program; 0: Ctrl-K makes it abort
    int endedBy;
  };
  const Case cases[] = {
      {"SIGTERM", SIGTERM, SIGTERM}, {"SIGHUP", SIGHUP, SIGHUP}, {"SIGINT", SIGINT, SIGINT},
      {"SIGQUIT", SIGQUIT, SIGQUIT}, {"abort", 0, SIGABRT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TmuxSession tmux({kProgram});
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    ASSERT_TRUE(tmux.WaitForText("Curvana driver check"));
    ASSERT_TRUE(tmux.CurrentModes().alternateScreen);
    if (c.signal) {
      tmux.Signal(c.signal);
    } else {
      tmux.SendKeys({"C-k"});
    }
    ASSERT_TRUE(tmux.WaitForExit());
    EXPECT_EQ(tmux.ExitSignal(), c.endedBy);
    const TmuxSession::Modes after = tmux.CurrentModes();
    EXPECT_FALSE(after.alternateScreen);
    EXPECT_FALSE(after.mouseReporting);
  }
}

// A signal the program was started with ignored (nohup, a background job)
// ends nothing, so it must not give the terminal back either: the program
// goes on running on its screen.
TEST(DriverE2eTest, IgnoredSignalsLeaveTheRunningProgramItsTerminal) {
  for (const int sig : {SIGINT, SIGHUP, SIGQUIT, SIGTERM}) {
    SCOPED_TRACE(sig);
    const std::string ignore = "trap '' " + std::to_string(sig) + "; exec " + kProgram;
    TmuxSession tmux({"/bin/sh", "-c", ignore});
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    ASSERT_TRUE(tmux.WaitForText("Curvana driver check"));
    tmux.Signal(sig);
    tmux.SendKeys({"F4"});
    EXPECT_TRUE(tmux.WaitForText("Last: key 3E00"));
    EXPECT_FALSE(tmux.Ended());
    EXPECT_TRUE(tmux.CurrentModes().alternateScreen);
    EXPECT_TRUE(tmux.CurrentModes().mouseReporting);
    tmux.SendKeys({"M-x"});
    ASSERT_TRUE(tmux.WaitForExit());
    EXPECT_FALSE(tmux.CurrentModes().alternateScreen);
  }
}

// A fault ends in the action that was there before: the default one, or the
// sanitizer's report, which exits with a status; either way the terminal is
// put back first.
TEST(DriverE2eTest, SegmentationFaultRestoresTheTerminal) {
  TmuxSession tmux({kProgram});
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("Curvana driver check"));
  tmux.SendKeys({"C-l"});
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_TRUE(tmux.ExitSignal() == SIGSEGV || tmux.ExitStatus().value_or(0) != 0);
  const TmuxSession::Modes after = tmux.CurrentModes();
  EXPECT_FALSE(after.alternateScreen);
  EXPECT_FALSE(after.mouseReporting);
}

// A stop only takes effect under job control: the program runs from an
// interactive shell in the pane.
TEST(DriverE2eTest, StopAndContinueGiveTheTerminalBackAndTakeItAgain) {
  TmuxOptions options;
  options.jobControl = true;
  TmuxSession tmux({kProgram}, options);
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("Curvana driver check"));
  const int program = tmux.ShellChild();
  ASSERT_GT(program, 0);
  kill(program, SIGTSTP);
  ASSERT_TRUE(tmux.WaitForText("Stopped"));
  EXPECT_FALSE(tmux.CurrentModes().alternateScreen);
  EXPECT_FALSE(tmux.CurrentModes().mouseReporting);
  tmux.SendText("fg");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Curvana driver check"));
  EXPECT_TRUE(tmux.CurrentModes().alternateScreen);
  EXPECT_TRUE(tmux.CurrentModes().mouseReporting);
  tmux.SendKeys({"F4"});  // raw mode again: the key is decoded, not echoed
  EXPECT_TRUE(tmux.WaitForText("Last: key 3E00"));
  ExpectPasteGivesItsText(tmux);  // and pasted text is bracketed again
  tmux.SendKeys({"M-x"});
  EXPECT_TRUE(tmux.WaitForTextGone("Curvana driver check"));
  EXPECT_FALSE(tmux.CurrentModes().alternateScreen);
}

TEST(DriverE2eTest, SuspendedScreenIsLeftAloneAndRepaintedOnResume) {
  TmuxOptions options;
  options.width = 100;
  options.height = 30;
  TmuxSession tmux({kProgram}, options);
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("Curvana driver check"));
  tmux.SendKeys({"F1"});
  ASSERT_TRUE(tmux.WaitForText("Last: key 3B00"));
  tmux.SendKeys({"F9"});
  ASSERT_TRUE(tmux.WaitForText("PICTURE 100x30"));
  EXPECT_TRUE(tmux.WaitForTextGone("Curvana driver check"));
  EXPECT_TRUE(tmux.CurrentModes().alternateScreen);
  tmux.Click(50, 20);  // ends the picture; the press is not passed on
  ASSERT_TRUE(tmux.WaitForText("Curvana driver check"));
  EXPECT_TRUE(tmux.WaitForTextGone("PICTURE"));
  EXPECT_TRUE(tmux.WaitForText("Last: up 0 40,18"));
  EXPECT_TRUE(tmux.WaitForText("key 3B00"));
}

TEST(DriverE2eTest, ResizingShowsTheNoticeThenTheCentredScreen) {
  TmuxSession tmux({kProgram});
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  ASSERT_TRUE(tmux.WaitForText("Curvana driver check"));
  tmux.Resize(60, 20);
  EXPECT_TRUE(tmux.WaitForText("Amplíe el terminal a 80 x 23 caracteres"));
  EXPECT_TRUE(tmux.WaitForTextGone("Curvana driver check"));
  tmux.SendKeys({"F2"});  // nothing acts behind the notice, nor later
  tmux.Resize(100, 30);
  ASSERT_TRUE(tmux.WaitForText("Curvana driver check"));
  tmux.SendKeys({"F4"});
  ASSERT_TRUE(tmux.WaitForText("Last: key 3E00"));
  EXPECT_EQ(tmux.Screen().find("key 3C00"), std::string::npos) << tmux.Screen();
  // Centred: the menu row is terminal row 2, starting at column 10.
  const std::vector<std::string> rows = tmux.Rows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[2].find("Curvana driver check"), 11u) << tmux.Screen();
  // A click is a cell of the 80 x 25 screen; one in the margin is dropped.
  tmux.Click(15, 5);
  EXPECT_TRUE(tmux.WaitForText("Last: up 0 5,3"));
  tmux.Click(2, 1);
  tmux.SendKeys({"F3"});
  EXPECT_TRUE(tmux.WaitForText("Last: key 3D00"));
  EXPECT_EQ(tmux.Screen().find("down 1 0,0"), std::string::npos);
  tmux.Resize(80, 25);
  EXPECT_TRUE(tmux.WaitForText("Curvana driver check"));
  EXPECT_FALSE(tmux.Ended());
}

TEST(DriverE2eTest, ColorsReachTheTerminalInBothModes) {
  struct Case {
    const char* colorterm;
    const char* backgrounds;  // blue, green, cyan as capture-pane gives them
  };
  const Case cases[] = {
      // tmux-256color: the nearest colours of the 256-colour palette.
      {"", "\x1b[48;5;19m  \x1b[48;5;34m  \x1b[48;5;37m  "},
      {"truecolor", "\x1b[48;2;0;0;170m  \x1b[48;2;0;170;0m  \x1b[48;2;0;170;170m  "},
  };
  for (const Case& c : cases) {
    TmuxOptions options;
    options.environment = {{"COLORTERM", c.colorterm}};
    TmuxSession tmux({kProgram}, options);
    ASSERT_TRUE(tmux.Started()) << tmux.Error();
    ASSERT_TRUE(tmux.WaitForText("Curvana driver check"));
    EXPECT_NE(tmux.ScreenWithColors().find(c.backgrounds), std::string::npos)
        << c.colorterm << "\n"
        << tmux.ScreenWithColors();
  }
}

TEST(DriverE2eTest, TerminalWithoutColorsGivesMonochrome) {
  TmuxOptions options;
  options.term = "vt100";
  TmuxSession tmux({kProgram}, options);
  ASSERT_TRUE(tmux.Started()) << tmux.Error();
  EXPECT_TRUE(tmux.WaitForText("Kind: Monochrome"));
  // Black on grey shows reversed, with no colour sent.
  const std::string screen = tmux.ScreenWithColors();
  EXPECT_NE(screen.find("\x1b[7m Curvana driver check"), std::string::npos) << screen;
  for (int sgr : {30, 31, 32, 33, 34, 35, 36, 37, 40, 41, 42, 43, 44, 45, 46, 47}) {
    EXPECT_EQ(screen.find("\x1b[" + std::to_string(sgr) + "m"), std::string::npos) << sgr;
  }
  tmux.SendKeys({"M-x"});
  EXPECT_TRUE(tmux.WaitForExit());
}

}  // namespace
}  // namespace curvana::e2e
