#include "ui/driver/terminal_driver.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <thread>

#include "base/cp437.h"
#include "ui/driver/keys.h"
#include "ui/driver/plain_console.h"
#include "ui/driver/terminal_restore.h"

namespace curvana {
namespace {

// The driver on the slave side of a pseudo-terminal; the test plays the
// terminal on the master side.
class TerminalDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winsize size = {30, 100, 1000, 600};
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    fcntl(master_, F_SETFL, O_NONBLOCK);
    ASSERT_EQ(tcgetattr(slave_, &original_), 0);
  }
  void TearDown() override {
    close(master_);
    close(slave_);
  }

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
  void Type(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }

  int master_ = -1, slave_ = -1;
  termios original_;
};

TEST_F(TerminalDriverTest, TakesTheTerminalOverAndGivesItBack) {
  {
    std::string error;
    auto driver = TerminalDriver::Open(slave_, slave_, &error);
    ASSERT_TRUE(driver) << error;
    EXPECT_EQ(Written(), kTerminalEnter);
    termios raw;
    tcgetattr(slave_, &raw);
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(raw.c_iflag & ICRNL, 0u);
    // Only one driver at a time: the signal handlers serve one terminal.
    EXPECT_FALSE(TerminalDriver::Open(slave_, slave_, &error));
    EXPECT_EQ(error, "the terminal driver is already open");
  }
  EXPECT_EQ(Written(), kTerminalReset);
  termios after;
  tcgetattr(slave_, &after);
  EXPECT_EQ(after.c_lflag, original_.c_lflag);
  EXPECT_EQ(after.c_iflag, original_.c_iflag);
  EXPECT_EQ(after.c_oflag, original_.c_oflag);
}

// The user's locale gives the character set only: its numeric part would
// make the C library write and read 0,5 in a Spanish locale, where the
// program's number texts always have a point.
TEST_F(TerminalDriverTest, OnlyTheCharacterSetIsTakenFromTheUsersLocale) {
  const char* before = std::getenv("LC_ALL");
  const std::string saved = before ? before : "";
  setenv("LC_ALL", "C.UTF-8", 1);
  {
    std::string error;
    auto driver = TerminalDriver::Open(slave_, slave_, &error);
    ASSERT_TRUE(driver) << error;
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STRNE(std::setlocale(LC_CTYPE, nullptr), "C");
  }
  if (before) {
    setenv("LC_ALL", saved.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
  std::setlocale(LC_ALL, "C");
}

TEST_F(TerminalDriverTest, NotATerminalIsRefused) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string error;
  EXPECT_FALSE(TerminalDriver::Open(fds[0], fds[1], &error));
  EXPECT_EQ(error, "input is not a terminal");
  close(fds[0]);
  close(fds[1]);
}

TEST_F(TerminalDriverTest, SizeOffsetAndCentredMouse) {
  auto driver = TerminalDriver::Open(slave_, slave_, nullptr);
  ASSERT_TRUE(driver);
  const TerminalSize size = driver->Size();
  EXPECT_EQ(size.columns, 100);
  EXPECT_EQ(size.rows, 30);
  EXPECT_EQ(size.pixelWidth, 1000);
  EXPECT_EQ(size.pixelHeight, 600);
  EXPECT_EQ(driver->Offset(), (TPoint{10, 2}));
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
// for the screen; after Resume the margin drops presses again.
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
    auto driver = TerminalDriver::Open(slave_, slave_, nullptr);
    ASSERT_TRUE(driver);
    driver->Suspend();
    Type(c.press);
    TEvent e;
    ASSERT_TRUE(driver->Wait(e, 1000));
    EXPECT_EQ(e.what, evMouseDown);
    EXPECT_EQ(e.mouse.where, c.where);
    driver->Resume();
    Type(c.press);
    EXPECT_FALSE(driver->Wait(e, 50));
    driver.reset();
    Written();
  }
}

TEST_F(TerminalDriverTest, KeysEscAfterItsTimeOutAndReplies) {
  auto driver = TerminalDriver::Open(slave_, slave_, nullptr);
  ASSERT_TRUE(driver);
  TEvent e;
  EXPECT_FALSE(driver->Wait(e, 0));
  Type("\x1b[?62;4c\x1bOQ");
  std::string reply;
  ASSERT_TRUE(driver->WaitReply(reply, 1000));
  EXPECT_EQ(reply, "\x1b[?62;4c");
  ASSERT_TRUE(driver->Wait(e, 1000));
  EXPECT_EQ(e.keyDown.keyCode, kbF2);
  Type("\x1b");
  ASSERT_TRUE(driver->Wait(e, 1000));
  EXPECT_EQ(e.what, evKeyDown);
  EXPECT_EQ(e.keyDown.keyCode, kbEsc);
}

TEST_F(TerminalDriverTest, SuspendedScreenIsNotWrittenAndResumeRepaints) {
  auto driver = TerminalDriver::Open(slave_, slave_, nullptr);
  ASSERT_TRUE(driver);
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
  driver->WriteRaw("picture");
  EXPECT_EQ(Written(), "picture");
  driver->Resume();
  driver->Flush();
  const std::string repaint = Written();
  EXPECT_EQ(repaint.rfind("\x1b[0m\x1b[2J", 0), 0u) << repaint;
  EXPECT_NE(repaint.find("QR"), std::string::npos);
}

TEST_F(TerminalDriverTest, ResizeIsShownAtOnce) {
  auto driver = TerminalDriver::Open(slave_, slave_, nullptr);
  ASSERT_TRUE(driver);
  driver->Flush();
  Written();
  winsize small = {20, 60, 0, 0};
  ioctl(master_, TIOCSWINSZ, &small);
  raise(SIGWINCH);  // the pty is not this process's terminal: tell it by hand
  TEvent e;
  EXPECT_FALSE(driver->Wait(e, 50));
  EXPECT_NE(Written().find("Amplíe el terminal"), std::string::npos);
  EXPECT_EQ(driver->Size().columns, 60);
  winsize large = {25, 80, 0, 0};
  ioctl(master_, TIOCSWINSZ, &large);
  raise(SIGWINCH);
  EXPECT_FALSE(driver->Wait(e, 50));
  EXPECT_EQ(Written().rfind("\x1b[0m\x1b[2J", 0), 0u);
  EXPECT_EQ(driver->Offset(), (TPoint{0, 0}));
}

TEST_F(TerminalDriverTest, AResizeWhileSuspendedAsksForARedraw) {
  auto driver = TerminalDriver::Open(slave_, slave_, nullptr);
  ASSERT_TRUE(driver);
  int redraws = 0;
  driver->OnSuspendedResize([&redraws] { ++redraws; });
  TEvent e;
  const auto resize = [&](unsigned short rows, unsigned short columns) {
    winsize size = {rows, columns, 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
    raise(SIGWINCH);
    EXPECT_FALSE(driver->Wait(e, 50));
  };
  resize(30, 100);
  EXPECT_EQ(redraws, 0) << "the text screen redraws itself";
  driver->Suspend();
  resize(20, 60);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(driver->Size().columns, 60) << "the new size is known to the redraw";
  driver->Resume();
  resize(25, 80);
  EXPECT_EQ(redraws, 1);
}

TEST_F(TerminalDriverTest, PlainConsoleWritesALineAndWaitsForOneWholeKey) {
  PlainConsoleWriteLine(Cp437("No pudo cargarse el controlador de gráficos."), slave_);
  EXPECT_EQ(Written(), "No pudo cargarse el controlador de gráficos.\r\n");  // CR from the terminal
  Type("\x1b[21~");  // one key of several bytes: none of it may be left over
  PlainConsoleWaitKey(slave_);
  termios after;
  tcgetattr(slave_, &after);
  EXPECT_EQ(after.c_lflag, original_.c_lflag);
  int waiting = -1;
  ioctl(slave_, FIONREAD, &waiting);
  EXPECT_EQ(waiting, 0);
}

// Ctrl-C, Ctrl-Z, Ctrl-Backslash and Ctrl-S are key presses like any other here:
// as signals or flow control they would end, stop or freeze the program with
// echo still off.
TEST_F(TerminalDriverTest, PlainConsoleTakesControlKeysAsKeys) {
  for (const char* key : {"\x03", "\x1a", "\x1c", "\x13"}) {
    SCOPED_TRACE(static_cast<int>(key[0]));
    std::thread wait([this] { PlainConsoleWaitKey(slave_); });
    termios during;
    do {
      tcgetattr(slave_, &during);
    } while (during.c_lflag & ICANON);
    Type(key);
    bool ended = false;
    for (int i = 0; i < 200 && !ended; ++i) {
      tcgetattr(slave_, &during);
      ended = (during.c_lflag & ICANON) != 0;
      if (!ended) usleep(10000);
    }
    EXPECT_TRUE(ended) << "the key did not end the wait";
    if (!ended) Type("x");
    wait.join();
    termios after;
    tcgetattr(slave_, &after);
    EXPECT_EQ(after.c_lflag, original_.c_lflag);
    EXPECT_EQ(after.c_iflag, original_.c_iflag);
  }
}

}  // namespace
}  // namespace curvana
