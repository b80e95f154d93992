// The real terminal on a pseudo-terminal: the test plays the terminal on the
// master side. What ends the process runs in a child.
#include "terminal/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace curvana {
namespace {

constexpr TerminalEnvironment kXterm{"xterm", nullptr, nullptr, nullptr};

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winsize size = {25, 80, 800, 400};
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    fcntl(master_, F_SETFL, O_NONBLOCK);
    ASSERT_EQ(tcgetattr(slave_, &original_), 0);
  }
  void TearDown() override {
    if (master_ >= 0) close(master_);
    close(slave_);
  }

  // Plays the terminal until `until` has been written (or timeoutMs): each
  // DA1 query is answered with `reply` after delayMs. Returns the output.
  std::string Play(const std::string& reply, int delayMs, std::string_view until,
                   int timeoutMs = 5000) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string out;
    std::size_t answered = 0;
    std::vector<Clock::time_point> due;
    while (Clock::now() < end && out.find(until) == std::string::npos) {
      pollfd fd = {master_, POLLIN, 0};
      if (poll(&fd, 1, 5) > 0) {
        char bytes[4096];
        const ssize_t n = read(master_, bytes, sizeof bytes);
        if (n > 0) out.append(bytes, static_cast<std::size_t>(n));
      }
      for (std::size_t at = 0; (at = out.find("\x1b[c", at)) != std::string::npos; ++at) {
        if (++answered > due.size()) due.push_back(Clock::now() + std::chrono::milliseconds(delayMs));
      }
      answered = 0;
      for (auto& when : due) {
        if (when != Clock::time_point::max() && Clock::now() >= when) {
          [[maybe_unused]] const ssize_t n = write(master_, reply.data(), reply.size());
          when = Clock::time_point::max();
        }
      }
    }
    return out;
  }

  // Runs body in a child on the slave side; returns its pid.
  template <typename Body>
  pid_t Child(Body body) {
    const pid_t pid = fork();
    if (pid == 0) {
      body();
      _exit(0);
    }
    return pid;
  }

  void ExpectRestored() {
    termios after;
    ASSERT_EQ(tcgetattr(slave_, &after), 0);
    EXPECT_EQ(after.c_lflag, original_.c_lflag);
    EXPECT_EQ(after.c_iflag, original_.c_iflag);
    EXPECT_EQ(after.c_oflag, original_.c_oflag);
  }

  int master_ = -1, slave_ = -1;
  termios original_;
};

void Say(int fd, const std::string& text) {
  [[maybe_unused]] const ssize_t n = write(fd, text.data(), text.size());
}

TEST_F(TerminalTest, RawModeIsEnteredAndLeftThroughOnePlace) {
  Say(master_, "\x1b[?1;2c");  // screen is asked only once, and nothing about pictures
  std::string error;
  {
    auto terminal = Terminal::Open(slave_, slave_, {"screen", nullptr, nullptr, nullptr}, &error);
    ASSERT_TRUE(terminal) << error;
    termios raw;
    tcgetattr(slave_, &raw);
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);
    EXPECT_EQ(raw.c_oflag & OPOST, 0u);
    EXPECT_EQ(terminal->Facts().multiplexer, Multiplexer::kOther);
    EXPECT_FALSE(Terminal::Open(slave_, slave_, kXterm, &error)) << "one terminal at a time";
    EXPECT_EQ(error, "the terminal is already open");
    const std::string asked = Play("", 0, "", 50);
    EXPECT_EQ(asked.find("\x1b_G"), std::string::npos) << "no kitty query inside a multiplexer";
  }
  ExpectRestored();
}

TEST_F(TerminalTest, WhatIsNoFullScreenTerminalIsRefused) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  struct Case {
    int in, out;
    TerminalEnvironment env;
    const char* error;
  };
  const Case cases[] = {
      {fds[0], slave_, kXterm, "input is not a terminal"},
      {slave_, fds[1], kXterm, "output is not a terminal"},
      {slave_, slave_, {"dumb", nullptr, nullptr, nullptr}, "the terminal cannot place the cursor (TERM=dumb)"},
      {slave_, slave_, {nullptr, nullptr, nullptr, nullptr}, "the terminal cannot place the cursor (TERM=)"},
      {slave_, slave_, {"no-such-terminal", nullptr, nullptr, nullptr},
       "the terminal type is unknown (TERM=no-such-terminal)"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Terminal::Open(c.in, c.out, c.env, &error));
    EXPECT_EQ(error, c.error);
  }
  EXPECT_EQ(Play("", 0, "", 50), "") << "nothing was sent";
  ExpectRestored();
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace curvana
