// The real terminal on a pseudo-terminal: the test plays the terminal on the
// master side. What ends the process runs in a child.
#include "terminal/terminal.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/cp437.h"
#include "pty_test.h"
#include "terminal/terminal_texts.h"

namespace curvana {
namespace {

constexpr TerminalEnvironment kXterm{.term = "xterm"};

class TerminalTest : public PtyTest {
 protected:
  TerminalTest() : PtyTest({25, 80, 800, 400}) {}
  void SetUp() override {
    PtyTest::SetUp();
    ASSERT_EQ(tcgetattr(slave_, &original_), 0);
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
    while (Clock::now() < end && (until.empty() || out.find(until) == std::string::npos)) {
      pollfd fd = {master_, POLLIN, 0};
      if (poll(&fd, 1, 5) > 0) {
        char bytes[4096];
        const ssize_t n = read(master_, bytes, sizeof bytes);
        if (n > 0) out.append(bytes, static_cast<std::size_t>(n));
      }
      for (std::size_t at = 0; (at = out.find("\x1b[c", at)) != std::string::npos; ++at) {
        if (++answered > due.size())
          due.push_back(Clock::now() + std::chrono::milliseconds(delayMs));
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
      close(master_);  // the test's end only: else the terminal never goes away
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

  termios original_;  // the slave's modes before the test
};

TEST_F(TerminalTest, RawModeIsEnteredAndLeftThroughOnePlace) {
  Say(master_, "\x1b[?1;2c");  // screen is asked only once, and nothing about pictures
  std::string error;
  {
    auto terminal = Terminal::Open(slave_, slave_, {.term = "screen"}, &error);
    ASSERT_TRUE(terminal) << error;
    termios raw;
    tcgetattr(slave_, &raw);
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);
    EXPECT_EQ(raw.c_oflag & OPOST, 0u);
    EXPECT_EQ(terminal->Facts().multiplexer, Multiplexer::kOther);
    EXPECT_FALSE(Terminal::Open(slave_, slave_, kXterm, &error)) << "one terminal at a time";
    EXPECT_EQ(error, TerminalText(TerminalTextId::kAlreadyOpen));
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
    std::string error;
  };
  const auto text = [](TerminalTextId id) { return std::string(TerminalText(id)); };
  const auto noCursor = [&](const char* term) {
    return text(TerminalTextId::kNoCursorBefore) + term + text(TerminalTextId::kNoCursorAfter);
  };
  const std::string unset = text(TerminalTextId::kTermUnset);
  const Case cases[] = {
      {fds[0], slave_, kXterm, text(TerminalTextId::kInputNotTerminal)},
      {slave_, fds[1], kXterm, text(TerminalTextId::kOutputNotTerminal)},
      {slave_, slave_, {"dumb", nullptr, nullptr, nullptr}, noCursor("dumb")},
      {slave_, slave_, {"lpr", nullptr, nullptr, nullptr}, noCursor("lpr")},  // hardcopy
      {slave_, slave_, {nullptr, nullptr, nullptr, nullptr}, unset},
      {slave_, slave_, {"", "truecolor", nullptr, nullptr}, unset},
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

// A type this system has no description of (xterm-kitty, foot, wezterm over
// ssh to a server without theirs) is taken for the xterm family: 16 colours,
// or true colour for a family that takes it.
TEST_F(TerminalTest, ATypeWithoutADescriptionIsTakenForTheXtermFamily) {
  struct Case {
    const char* term;
    ColorDepth colors;
  };
  const Case cases[] = {{"no-such-terminal", ColorDepth::k16},
                        {"foot-no-such-variant", ColorDepth::kTrueColor}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    Say(master_, "\x1b[?62c");
    std::string error;
    auto terminal = Terminal::Open(slave_, slave_, {c.term, nullptr, nullptr, nullptr}, &error);
    ASSERT_TRUE(terminal) << error;
    EXPECT_EQ(terminal->Facts().colors, c.colors);
    terminal.reset();
    Play("", 0, "", 50);
  }
  ExpectRestored();
}

// The first screen does not wait for the terminal's answers, and a slow
// link's answers still count when they come (here 300 ms after the program
// has gone on): sixel is found, and keys typed around the replies are kept
// for the program, in order, without them.
TEST_F(TerminalTest, TheAnswersAreReadWithTheInputThatFollows) {
  const pid_t pid = Child([this] {
    std::string error;
    auto terminal = Terminal::Open(slave_, slave_, kXterm, &error);
    if (!terminal) return;
    Say(slave_, "OPENED");
    std::string typed;
    while (typed.size() < 2 && terminal->Read(typed, 3000)) {
    }
    const std::vector<std::vector<int>>& attributes = terminal->Facts().answers.attributes;
    const bool sixel = !attributes.empty() && attributes[0].size() > 3;
    terminal.reset();
    Say(slave_, std::string("RESULT ") + (sixel ? "sixel" : "none") + " [" + typed + "]\n");
  });
  // The terminal answers only once the program has gone on.
  std::string out = Play("", 0, "OPENED");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Type("k\x1b[?63;1;2;4;6cj");
  out += Play("", 0, "]");
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_NE(out.find("RESULT sixel [kj]"), std::string::npos) << out;
}

// A program that ends before the terminal has answered still takes the
// replies: at its end, also when they come after the answers' deadline,
// when it was busy past that deadline while they waited, and when a signal
// ends it right after a question, the first ones or the picture's. None is
// left for the shell to read as typed text.
TEST_F(TerminalTest, RepliesThatComeLateNeverReachTheShell) {
  struct Case {
    const char* name;
    int replyDelayMs;  // from the last question
    int busyMs;        // between the questions and the end
    bool picture;      // the picture questions are asked too
    bool killed;       // a signal ends the program as soon as the last question is out
  };
  const Case cases[] = {
      {"the terminal is slow", 200, 0, false, false},
      {"the program is busy", 0, 1300, false, false},
      {"the reply comes past the deadline", 1060, 0, false, false},
      {"a signal comes at once", 30, 0, false, true},
      {"a signal comes during the picture question", 30, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const pid_t pid = Child([this, &c] {
      std::string error;
      auto terminal = Terminal::Open(slave_, slave_, kXterm, &error);
      if (terminal && c.picture)
        terminal->Ask(std::string(kKittyQuery) + std::string(kGraphicsGeometryQuery));
      std::this_thread::sleep_for(std::chrono::milliseconds(c.busyMs));
      terminal.reset();
      Say(slave_, "DONE");
    });
    std::string out = Play("", 0, "\x1b[c");
    if (c.picture) {
      Type("\x1b[?62c");
      out += Play("", 0, "\x1b[c");
    }
    if (c.killed) kill(pid, SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(c.replyDelayMs));
    Type(c.picture ? "\x1b_Gi=31;OK\x1b\\\x1b[?2;0;800;500S\x1b[?62c"
                   : "\x1b[?1036;1$y\x1bP>|xterm(388)\x1b\\\x1b[?62c");
    int status = 0;
    waitpid(pid, &status, 0);
    out += Play("", 0, "", 50);
    if (c.killed) {
      EXPECT_TRUE(WIFSIGNALED(status)) << out;
    } else {
      EXPECT_NE(out.find("DONE"), std::string::npos) << out;
    }
    ExpectRestored();
    termios raw = original_;
    cfmakeraw(&raw);  // what the shell would read next, line or not
    tcsetattr(slave_, TCSANOW, &raw);
    pollfd fd = {slave_, POLLIN, 0};
    EXPECT_EQ(poll(&fd, 1, 100), 0) << "a reply was left for the shell";
    tcflush(slave_, TCIFLUSH);  // for the next case
    tcsetattr(slave_, TCSANOW, &original_);
  }
}

// tmux is known by its answer to XTVERSION even where $TMUX is not set
// (ssh from a pane, sudo): the picture questions, asked when the first
// picture is shown, go through passthrough, never bare (a bare kitty query
// would become the pane's title); none is asked when the terminal is opened.
TEST_F(TerminalTest, TmuxIsAskedThroughPassthroughWhateverTheEnvironmentSays) {
  const pid_t pid = Child([this] {
    std::string error;
    auto terminal = Terminal::Open(slave_, slave_, kXterm, &error);
    if (terminal) terminal->Ask(std::string(kKittyQuery) + std::string(kGraphicsGeometryQuery));
    const bool tmux = terminal && terminal->Facts().multiplexer == Multiplexer::kTmux &&
                      !terminal->Facts().pictureAnswers;
    terminal.reset();
    Say(slave_, tmux ? "TMUX]" : "NONE]");
  });
  const std::string out = Play("\x1bP>|tmux 3.3a\x1b\\\x1b[?1;2c", 0, "]");
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_NE(out.find("TMUX]"), std::string::npos) << out;
  EXPECT_NE(out.find("\x1bPtmux;\x1b\x1b_G"), std::string::npos);
  std::size_t bare = 0;
  for (std::size_t at = 0; (at = out.find("\x1b_G", at)) != std::string::npos; ++at)
    bare += at == 0 || out[at - 1] != '\x1b';
  EXPECT_EQ(bare, 0u) << out;
}

// XTSAVE before metaSendsEscape is set, and at the end the state the
// terminal reported (or, without a report, XTRESTORE).
TEST_F(TerminalTest, MetaSendsEscapeIsGivenBackAsItWas) {
  struct Case {
    const char* report;
    const char* end;
    int busyMs;  // before the screen is taken: the report waits past its deadline
  };
  const Case cases[] = {{"\x1b[?1036;1$y", "\x1b[?1036h", 0},
                        {"\x1b[?1036;2$y", "\x1b[?1036l", 0},
                        {"", "\x1b[?1036r", 0},
                        {"\x1b[?1036;2$y", "\x1b[?1036l", 1300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.end) + " " + std::to_string(c.busyMs));
    const pid_t pid = Child([this, &c] {
      std::string error;
      auto terminal = Terminal::Open(slave_, slave_, kXterm, &error);
      if (!terminal) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(c.busyMs));
      terminal->EnterScreen();
      terminal->LeaveScreen();
      terminal.reset();
      Say(slave_, "DONE");
    });
    const std::string out = Play(std::string(c.report) + "\x1b[?62c", 0, "DONE");
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_NE(out.find("\x1b[?1036s\x1b[?1049h"), std::string::npos);
    const std::size_t left = out.rfind("\x1b[?1049l");  // the screen's, after the probe's
    ASSERT_NE(left, std::string::npos) << out;
    EXPECT_EQ(out.substr(left + 8, std::string_view(c.end).size()), c.end) << out;
    // Pasted text is bracketed while the screen is taken, and not after.
    const std::size_t pasteOn = out.find("\x1b[?2004h");
    const std::size_t pasteOff = out.find("\x1b[?2004l");
    EXPECT_LT(pasteOn, pasteOff) << out;
    EXPECT_LT(pasteOff, left) << out;
  }
}

// Every signal whose default is to end the process gives the terminal back,
// then ends it as the signal would; before and after the screen is taken.
// (SIGSEGV, SIGBUS, SIGFPE and SIGABRT are the sanitizer's in this build:
// the end-to-end tests crash the real program.)
TEST_F(TerminalTest, EveryFatalSignalRestoresTheTerminal) {
  const int signals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM,   SIGUSR1, SIGUSR2, SIGALRM,
                         SIGPIPE, SIGXCPU, SIGXFSZ,   SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,
                         SIGSYS,  SIGTRAP, SIGSTKFLT, SIGRTMIN,  SIGRTMAX};
  for (const bool screen : {false, true}) {
    for (const int sig : signals) {
      SCOPED_TRACE(std::to_string(sig) + (screen ? " on the screen" : " before"));
      const pid_t pid = Child([this, screen] {
        std::string error;
        auto terminal = Terminal::Open(slave_, slave_, kXterm, &error);
        if (!terminal) return;
        if (screen) terminal->EnterScreen();
        Say(slave_, "READY");
        for (;;) pause();
      });
      const std::string before = Play("\x1b[?62c", 0, "READY");
      ASSERT_NE(before.find("READY"), std::string::npos);
      kill(pid, sig);
      int status = 0;
      waitpid(pid, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), sig);
      ExpectRestored();
      const std::string after = Play("", 0, "", 30);
      if (screen) {
        EXPECT_NE(after.find("\x1b[?1049l\x1b[?1036r"), std::string::npos);
        EXPECT_NE(after.find("\x1b[?2004l"), std::string::npos);
      }
    }
  }
}

// A signal the program was started ignoring stays ignored while the
// terminal is open (it ends nothing, and an ignored SIGTSTP stops nothing);
// the others are caught, and every action is given back at the end.
TEST_F(TerminalTest, SignalsIgnoredAtTheStartStayIgnored) {
  const pid_t pid = Child([this] {
    signal(SIGUSR1, SIG_IGN);
    signal(SIGTSTP, SIG_IGN);
    const auto handler = [](int sig) {
      struct sigaction action;
      sigaction(sig, nullptr, &action);
      return action.sa_handler;
    };
    std::string error;
    auto terminal = Terminal::Open(slave_, slave_, kXterm, &error);
    raise(SIGUSR1);
    const bool open = terminal && handler(SIGUSR1) == SIG_IGN && handler(SIGTSTP) == SIG_IGN &&
                      handler(SIGUSR2) != SIG_DFL && handler(SIGWINCH) != SIG_DFL;
    terminal.reset();
    const bool closed = handler(SIGUSR1) == SIG_IGN && handler(SIGTSTP) == SIG_IGN &&
                        handler(SIGUSR2) == SIG_DFL && handler(SIGWINCH) == SIG_DFL;
    Say(slave_, open && closed ? "KEPT]" : "LOST]");
  });
  const std::string out = Play("\x1b[?62c", 0, "]");
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(out.find("KEPT]"), std::string::npos) << out;
}

// The terminal going away ends the program as SIGHUP does, also when SIGHUP
// is ignored (nohup).
TEST_F(TerminalTest, TheEndOfInputEndsTheProgramAsAHangup) {
  const pid_t pid = Child([this] {
    signal(SIGHUP, SIG_IGN);
    std::string error;
    auto terminal = Terminal::Open(slave_, slave_, kXterm, &error);
    if (!terminal) return;
    terminal->EnterScreen();
    Say(slave_, "READY");
    std::string bytes;
    for (;;) terminal->Read(bytes, -1);
  });
  Play("\x1b[?62c", 0, "READY");
  close(master_);
  master_ = -1;
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGHUP);
}

// The first questions hold the UTF-8 probe, before DA1. The charset is the
// locale's until the answers are taken, then the one the terminal's answer
// tells (in a tmux pane the locale's, which tmux's writing follows); the
// plain console's line is written in it.
TEST_F(TerminalTest, TheCharsetIsTheTerminalsOnceItHasAnswered) {
  constexpr const char* kTmuxPane = "/tmp/tmux-0/default,1,0";
  struct Case {
    const char* locale;
    const char* tmux;
    const char* reply;
    Codeset before, after;
    const char* line;
  };
  const Case cases[] = {
      {"ANSI_X3.4-1968", nullptr, "\x1b[2;2R\x1b[?62c", Codeset::kAscii, Codeset::kUtf8, "Función"},
      {"UTF-8", nullptr, "\x1b[2;3R\x1b[?62c", Codeset::kUtf8, Codeset::kAscii, "Funcion"},
      {"ISO-8859-1", nullptr, "\x1b[2;3R\x1b[?62c", Codeset::kLatin1, Codeset::kLatin1,
       "Funci\xf3n"},
      {"ISO-8859-1", nullptr, "\x1b[?62c", Codeset::kLatin1, Codeset::kLatin1, "Funci\xf3n"},
      {"ANSI_X3.4-1968", kTmuxPane, "\x1b[2;2R\x1b[?1;2c", Codeset::kAscii, Codeset::kAscii,
       "Funcion"},
      {"ANSI_X3.4-1968", nullptr, "\x1bP>|tmux 3.3a\x1b\\\x1b[2;2R\x1b[?1;2c", Codeset::kAscii,
       Codeset::kUtf8, "Función"},  // tmux reached from a pane (ssh)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.reply);
    Type(c.reply);  // waiting, as a reply that came before the program looked
    std::string error;
    auto terminal =
        Terminal::Open(slave_, slave_, {.term = "xterm", .tmux = c.tmux, .codeset = c.locale}, &error);
    ASSERT_TRUE(terminal) << error;
    EXPECT_EQ(terminal->Facts().charset.codeset, c.before);
    EXPECT_EQ(terminal->Facts().charset.lineDrawing, Vt100LineDrawing()) << "xterm's terminfo";
    const std::string asked = Play("", 0, "", 50);
    EXPECT_NE(asked.find(std::string(kUtf8Probe) + "\x1b[c"), std::string::npos) << asked;
    terminal->WriteLine(Cp437("Función"));
    EXPECT_EQ(terminal->Facts().charset.codeset, c.after);
    EXPECT_EQ(Play("", 0, "\n", 1000), std::string(c.line) + "\r\n");
    terminal.reset();
    Play("", 0, "", 30);
  }
}

// A line-drawing set reached by shifting (SO, SI) is enabled when the screen
// is taken, and left when it is given back (the bytes every way out writes).
TEST_F(TerminalTest, TheLineDrawingSetIsEnabledWithTheScreenAndLeftWithIt) {
  Type("\x1b[?62c");
  std::string error;
  auto terminal = Terminal::Open(slave_, slave_, {.term = "screen"}, &error);
  ASSERT_TRUE(terminal) << error;
  Play("", 0, "", 50);
  terminal->EnterScreen();
  EXPECT_NE(Play("", 0, "", 50).find("\x1b[?2004h\x1b(B\x1b)0"), std::string::npos);
  terminal->LeaveScreen();
  EXPECT_TRUE(Play("", 0, "", 50).starts_with("\x1b\\\x0f")) << "SI right after the string end";
}

TEST_F(TerminalTest, PlainConsoleWritesALineAndWaitsForOneWholeKey) {
  Say(master_, "\x1b[?1;2c");
  std::string error;
  auto terminal = Terminal::Open(slave_, slave_, {.term = "screen"}, &error);
  ASSERT_TRUE(terminal) << error;
  Play("", 0, "", 100);
  terminal->WriteLine("No pudo cargarse");
  EXPECT_EQ(Play("", 0, "\n", 1000), "No pudo cargarse\r\n");
  for (const char* key : {"\x1b[21~", "\x03", "\x1a"}) {  // Ctrl-C and Ctrl-Z are keys here
    Say(master_, key);
    terminal->WaitKey();
    std::string rest;
    EXPECT_FALSE(terminal->Read(rest, 0)) << "none of the key is left over";
  }
}

}  // namespace
}  // namespace curvana
