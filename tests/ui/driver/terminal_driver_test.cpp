#include "ui/driver/terminal_driver.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

#include "pty_test.h"
#include "terminal/terminal.h"
#include "ui/driver/keys.h"

namespace curvana {
namespace {

// The driver on the slave side of a pseudo-terminal; the test plays the
// terminal on the master side.
class TerminalDriverTest : public PtyTest {
 protected:
  TerminalDriverTest() : PtyTest({30, 100, 1000, 600}) {}

  // Everything the driver wrote so far.
  std::string Written() {
    std::string out;
    char bytes[8192];
    pollfd fd = {master_, POLLIN, 0};
    while (poll(&fd, 1, 20) > 0) {
      const ssize_t n = read(master_, bytes, sizeof bytes);
      if (n <= 0) break;
      out.append(bytes, static_cast<std::size_t>(n));
    }
    return out;
  }
  // The terminal on the slave side, its start-up question answered at once
  // (as screen, which is asked nothing about pictures).
  std::unique_ptr<Terminal> OpenTerminal() {
    Type("\x1b[?1;2c");
    std::string error;
    auto terminal = Terminal::Open(slave_, slave_, {.term = "screen"}, &error);
    EXPECT_TRUE(terminal) << error;
    Written();
    return terminal;
  }
  // Resizes the terminal and tells the driver, as the terminal would (the
  // pty is not this process's terminal: the signal is raised by hand).
  void Resize(unsigned short rows, unsigned short columns) {
    winsize size = {rows, columns, 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
    raise(SIGWINCH);
  }
};

TEST_F(TerminalDriverTest, TakesTheScreenAndGivesItBack) {
  auto terminal = OpenTerminal();
  ASSERT_TRUE(terminal);
  {
    TerminalDriver driver(*terminal);
    EXPECT_NE(Written().find("\x1b[?1049h"), std::string::npos);
    EXPECT_EQ(driver.Kind(), ScreenKind::kColor);
  }
  const std::string left = Written();
  EXPECT_NE(left.find("\x1b[?1049l"), std::string::npos);
  EXPECT_NE(left.find("\x1b[?1000l"), std::string::npos);
}

TEST_F(TerminalDriverTest, CentredMouse) {
  auto terminal = OpenTerminal();
  ASSERT_TRUE(terminal);
  auto driver = std::make_unique<TerminalDriver>(*terminal);
  // Terminal cell (14, 4) is screen cell (4, 2); a press in the margin is
  // dropped, a release there is held at the edge.
  Type("\x1b[<0;15;5M\x1b[<0;3;3M\x1b[<0;3;3m");
  TEvent e;
  ASSERT_TRUE(driver->Wait(e, 1000));
  EXPECT_EQ(e.what, evMouseDown);
  EXPECT_EQ(e.mouse.where, (TPoint{4, 2}));
  ASSERT_TRUE(driver->Wait(e, 1000));
  EXPECT_EQ(e.what, evMouseUp);
  EXPECT_EQ(e.mouse.where, (TPoint{0, 0}));
}

// While suspended (a picture is shown) a press anywhere on the terminal is
// a press, held at the screen's edge, also where the terminal is too small
// for the screen; after Resume the margin drops presses again, and the
// notice releases the button still held.
TEST_F(TerminalDriverTest, SuspendedScreenTakesPressesAnywhere) {
  struct Case {
    unsigned short rows, columns;
    const char* press;
    TPoint where;
  } cases[] = {
      {30, 100, "\x1b[<0;3;1M", {0, 0}},      // top left margin of a large terminal
      {30, 100, "\x1b[<0;95;29M", {79, 24}},  // bottom right margin
      {20, 60, "\x1b[<0;31;10M", {30, 9}},    // too small: no offset, no notice
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    winsize size = {c.rows, c.columns, 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
    auto terminal = OpenTerminal();
    ASSERT_TRUE(terminal);
    auto driver = std::make_unique<TerminalDriver>(*terminal);
    driver->Suspend();
    Type(c.press);
    TEvent e;
    ASSERT_TRUE(driver->Wait(e, 1000));
    EXPECT_EQ(e.what, evMouseDown);
    EXPECT_EQ(e.mouse.where, c.where);
    driver->Resume();
    if (c.columns < 80) {
      ASSERT_TRUE(driver->Wait(e, 1000));
      EXPECT_EQ(e.what, evMouseUp);
      EXPECT_EQ(e.mouse.where, c.where);
    }
    Type(c.press);
    EXPECT_FALSE(driver->Wait(e, 50));
    driver.reset();
    terminal.reset();
    Written();
  }
}

TEST_F(TerminalDriverTest, KeysEscAfterItsTimeOutAndRepliesAreNotKeys) {
  auto terminal = OpenTerminal();
  ASSERT_TRUE(terminal);
  auto driver = std::make_unique<TerminalDriver>(*terminal);
  TEvent e;
  EXPECT_FALSE(driver->Wait(e, 0));
  Type("\x1b[?62;4c\x1bP>|XTerm(379)\x1b\\\x1bOQ");
  ASSERT_TRUE(driver->Wait(e, 1000));
  EXPECT_EQ(e.keyDown.keyCode, kbF2);
  Type("\x1b");
  ASSERT_TRUE(driver->Wait(e, 1000));
  EXPECT_EQ(e.what, evKeyDown);
  EXPECT_EQ(e.keyDown.keyCode, kbEsc);
}

TEST_F(TerminalDriverTest, SuspendedScreenIsNotWrittenAndResumeRepaints) {
  auto terminal = OpenTerminal();
  ASSERT_TRUE(terminal);
  auto driver = std::make_unique<TerminalDriver>(*terminal);
  const TScreenCell cell{'Q', 0x1E};
  driver->WriteCells(0, 0, &cell, 1);
  driver->Flush();
  EXPECT_NE(Written().find('Q'), std::string::npos);
  driver->Flush();
  EXPECT_EQ(Written(), "");
  driver->Suspend();
  const TScreenCell other{'R', 0x1E};
  driver->WriteCells(1, 0, &other, 1);
  driver->Flush();
  terminal->Write("picture");
  EXPECT_EQ(Written(), "picture");
  driver->Resume();
  driver->Flush();
  const std::string repaint = Written();
  EXPECT_EQ(repaint.rfind("\x1b[0m\x1b[2J", 0), 0u) << repaint;
  EXPECT_NE(repaint.find("QR"), std::string::npos);
}

// A resize is shown at once, and ends a pause, so that the program can fit
// what it shows beside the text screen (a picture) to it. While the notice
// shows, no key or press acts, and none is delivered when the screen is back.
TEST_F(TerminalDriverTest, ResizeIsShownAtOnceAndNothingActsBehindTheNotice) {
  auto terminal = OpenTerminal();
  ASSERT_TRUE(terminal);
  auto driver = std::make_unique<TerminalDriver>(*terminal);
  driver->Flush();
  Written();
  Resize(20, 60);
  TEvent e;
  EXPECT_FALSE(driver->Wait(e, 50));
  EXPECT_NE(Written().find("Amplíe el terminal"), std::string::npos);
  // Del, Del, Alt-F, x, Ctrl-D, a click.
  Type("\x1b[3~\x1b[3~\x1b" "f" "x\x04\x1b[<0;5;5M\x1b[<0;5;5m");
  EXPECT_FALSE(driver->Wait(e, 100));
  EXPECT_FALSE(driver->TakeQuitRequest());
  Resize(23, 80);
  EXPECT_FALSE(driver->Wait(e, 100)) << "nothing typed behind the notice comes later";
  EXPECT_EQ(Written().rfind("\x1b[0m\x1b[2J", 0), 0u);
  EXPECT_EQ(driver->ShownRows(), 23);
  Type("\x1b[<0;1;23M");  // the terminal's last row is the status line
  ASSERT_TRUE(driver->Wait(e, 1000));
  EXPECT_EQ(e.mouse.where, (TPoint{0, 24}));
  Written();
  Resize(40, 120);
  const std::uint64_t start = Terminal::NowMs();
  driver->Pause(5000);
  EXPECT_LT(Terminal::NowMs() - start, 5000u);
  EXPECT_EQ(Written().rfind("\x1b[0m\x1b[2J", 0), 0u);
}

// Buttons held when the notice takes the screen are released there, where
// the mouse was last: nothing goes on repeating or dragging behind it, and
// their own release, dropped behind it, is not waited for. Buttons already
// released get no second release.
TEST_F(TerminalDriverTest, ButtonsHeldWhenTheNoticeComesAreReleased) {
  auto terminal = OpenTerminal();
  ASSERT_TRUE(terminal);
  auto driver = std::make_unique<TerminalDriver>(*terminal);
  TEvent e;
  Type("\x1b[<0;15;5M\x1b[<0;15;5m");  // a click at (4, 2)
  ASSERT_TRUE(driver->Wait(e, 1000));
  ASSERT_TRUE(driver->Wait(e, 1000));
  EXPECT_EQ(e.what, evMouseUp);
  Resize(20, 60);
  EXPECT_FALSE(driver->Wait(e, 50));
  Resize(30, 100);
  EXPECT_FALSE(driver->Wait(e, 50));

  Type("\x1b[<0;15;5M\x1b[<32;17;6M");  // pressed at (4, 2), dragged to (6, 3)
  ASSERT_TRUE(driver->Wait(e, 1000));
  EXPECT_EQ(e.what, evMouseDown);
  ASSERT_TRUE(driver->Wait(e, 1000));
  EXPECT_EQ(e.what, evMouseMove);
  Resize(20, 60);
  ASSERT_TRUE(driver->Wait(e, 1000));
  EXPECT_EQ(e.what, evMouseUp);
  EXPECT_EQ(e.mouse.buttons, 0);
  EXPECT_EQ(e.mouse.where, (TPoint{6, 3}));
  Type("\x1b[<0;20;7m");
  EXPECT_FALSE(driver->Wait(e, 50));
  Resize(30, 100);
  EXPECT_FALSE(driver->Wait(e, 50));
}

// set and Latin-1 keys.
TEST_F(TerminalDriverTest, TheTerminalsAnswerRepaintsTheScreenInItsCharset) {
  struct Case {
    const char* locale;
    const char* answer;
    const char* before;  // how the frame corner is written
    const char* after;
    const char* typed;  // an n with tilde
  };
  const Case cases[] = {
      {"ANSI_X3.4-1968", "\x1b[2;2R\x1b[?1;2c", "\x0el", "\xe2\x95\x94", "\xc3\xb1"},
      {"UTF-8", "\x1b[2;3R\x1b[?1;2c", "\xe2\x95\x94", "\x0el", "\xf1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    std::string error;
    auto terminal =
        Terminal::Open(slave_, slave_, {.term = "screen", .codeset = c.locale}, &error);
    ASSERT_TRUE(terminal) << error;
    auto driver = std::make_unique<TerminalDriver>(*terminal);
    const TScreenCell corner{0xC9, 0x1F};
    driver->WriteCells(0, 1, &corner, 1);
    driver->Flush();
    EXPECT_NE(Written().find(c.before), std::string::npos);
    Type(c.answer);
    Type(c.typed);
    TEvent e;
    ASSERT_TRUE(driver->Wait(e, 1000));
    EXPECT_EQ(e.keyDown.keyCode, 0x00A4);
    const std::string repainted = Written();
    EXPECT_NE(repainted.find("\x1b[2J"), std::string::npos);
    EXPECT_NE(repainted.find(c.after), std::string::npos) << repainted;
    driver.reset();
    terminal.reset();
    Written();
  }
}

// Behind the notice Alt-X (either case) and Ctrl-C are the way out: a quit
// request, taken once, that ends the wait at once; no event comes of it.
TEST_F(TerminalDriverTest, AltXAndCtrlCBehindTheNoticeRequestTheQuit) {
  for (const char* key : {"\x1bx", "\x1bX", "\x03"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(key)));
    winsize small = {20, 70, 0, 0};
    ioctl(master_, TIOCSWINSZ, &small);
    auto terminal = OpenTerminal();
    ASSERT_TRUE(terminal);
    auto driver = std::make_unique<TerminalDriver>(*terminal);
    driver->Flush();
    EXPECT_NE(Written().find("Alt-X: salir"), std::string::npos);
    Type(key);
    TEvent e;
    const std::uint64_t start = Terminal::NowMs();
    EXPECT_FALSE(driver->Wait(e, 10000));
    EXPECT_LT(Terminal::NowMs() - start, 10000u) << "the wait ended when the request came";
    EXPECT_TRUE(driver->TakeQuitRequest());
    EXPECT_FALSE(driver->TakeQuitRequest());
    driver.reset();
    terminal.reset();
    Written();
  }
  // Where the screen shows, Alt-X is a key like any other.
  winsize fits = {25, 80, 0, 0};
  ioctl(master_, TIOCSWINSZ, &fits);
  auto terminal = OpenTerminal();
  ASSERT_TRUE(terminal);
  TerminalDriver driver(*terminal);
  Type("\x1bx");
  TEvent e;
  ASSERT_TRUE(driver.Wait(e, 1000));
  EXPECT_EQ(e.keyDown.keyCode, kbAltX);
  EXPECT_FALSE(driver.TakeQuitRequest());
}

}  // namespace
}  // namespace curvana
