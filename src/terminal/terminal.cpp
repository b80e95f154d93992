#include "terminal/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "terminal/clock.h"
#include "terminal/env_value.h"
#include "terminal/glyph_table.h"
#include "terminal/restore.h"
#include "terminal/terminal_texts.h"

namespace curvana {
namespace {

std::atomic<bool> gOpen{false};

// Before the screen is taken: end a half-sent string, default colours.
constexpr std::string_view kPlainReset = "\x1b\\\x1b[0m";
// Takes the screen: metaSendsEscape saved (XTSAVE), alternate screen, normal
// cursor keys and keypad, mouse press, release, drag and wheel in SGR form,
// Alt sent as ESC, pasted text bracketed (so that it is not typed as keys);
// the line-drawing set's enabling follows (ScreenEnter).
constexpr std::string_view kScreenEnter =
    "\x1b[?1036s\x1b[?1049h\x1b[?1l\x1b>\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?1036h"
    "\x1b[?2004h";
// Gives it back: ends a half-written picture (the line-drawing set is left
// right after), bracketed paste and mouse reporting off, cursor keys and
// keypad normal, colours reset, default caret shown, main screen back;
// metaSendsEscape follows (restored as it was). ScreenReset puts them
// together.
constexpr std::string_view kScreenReset =
    "\x1b\\\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[?1l\x1b>\x1b[0m\x1b[0 q\x1b[?25h"
    "\x1b[?1049l";

termios RawMode(termios t) {
  t.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  t.c_cflag |= CS8;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

}  // namespace

std::unique_ptr<TextTerminal> OpenTerminal(std::string* error) {
  return Terminal::Open(STDIN_FILENO, STDOUT_FILENO, TerminalEnvironment::FromProcess(), error);
}

TerminalEnvironment TerminalEnvironment::FromProcess() {
  static const std::string codeset = LocaleCodesetName();
  return {std::getenv("TERM"), std::getenv("COLORTERM"), std::getenv("TMUX"), std::getenv("STY"),
          std::getenv("TMUX_PANE"), codeset.c_str()};
}

std::unique_ptr<Terminal> Terminal::Open(int inFd, int outFd, const TerminalEnvironment& env,
                                         std::string* error) {
  std::string reason;
  TerminfoEntry entry;
  termios original;
  if (tcgetattr(inFd, &original) != 0) {
    reason = TerminalText(TerminalTextId::kInputNotTerminal);
  } else if (!isatty(outFd)) {
    reason = TerminalText(TerminalTextId::kOutputNotTerminal);
  } else if (!IsSet(env.term)) {
    reason = TerminalText(TerminalTextId::kTermUnset);
  } else {
    entry = LookUpTerminfo(env.term);
    if (std::strcmp(env.term, "dumb") == 0 || !entry.addressesCursor) {
      reason = std::string(TerminalText(TerminalTextId::kNoCursorBefore)) + env.term +
               std::string(TerminalText(TerminalTextId::kNoCursorAfter));
    } else if (gOpen.exchange(true)) {
      reason = TerminalText(TerminalTextId::kAlreadyOpen);
    }
  }
  int wake[2];
  if (reason.empty() && pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    gOpen = false;
    reason = std::string(TerminalText(TerminalTextId::kNoSignalPipe)) + ": " + std::strerror(errno);
  }
  if (!reason.empty()) {
    if (error) *error = reason;
    return nullptr;
  }
  const termios raw = RawMode(original);
  SetRestoreBytes(kPlainReset, "");
  ArmRestore(inFd, outFd, original, raw, wake[1]);
  tcsetattr(inFd, TCSANOW, &raw);
  std::unique_ptr<Terminal> terminal(new Terminal(inFd, outFd, wake[0], wake[1]));
  terminal->Probe(env, entry);
  return terminal;
}

Terminal::Terminal(int inFd, int outFd, int wakeRead, int wakeWrite)
    : inFd_(inFd), outFd_(outFd), wakeRead_(wakeRead), wakeWrite_(wakeWrite) {}

Terminal::~Terminal() {
  AwaitFirstAnswers();  // else late replies would reach the shell
  LeaveScreen();
  RestoreTerminal();
  close(wakeRead_);
  close(wakeWrite_);
  gOpen = false;
}

void Terminal::Probe(const TerminalEnvironment& env, const TerminfoEntry& entry) {
  facts_.colors = ChooseColorDepth(entry, env.term, env.colorterm);
  localeCodeset_ = CodesetNamed(env.codeset);
  // tmux answers the probe itself and always reads UTF-8; what reaches the
  // terminal that shows it is tmux's choice, made by the locale of its
  // client (under LANG=C a "_" for every letter beyond ASCII and for the
  // blocks). Right in a pane of it the program has that locale, which then
  // decides; reached from a pane (ssh, sudo) tmux's answer does.
  inTmuxPane_ = IsSet(env.tmux);
  facts_.charset = {ChooseCodeset(localeCodeset_, 0), entry.lineDrawing};
  if (IsSet(env.tmux)) {
    facts_.multiplexer = Multiplexer::kTmux;
    tmuxServer_ = TmuxServer::FromEnvironment(env.tmux, env.tmuxPane);
  } else if (IsSet(env.screen) || StartsWith(env.term, "screen") || StartsWith(env.term, "tmux")) {
    facts_.multiplexer = Multiplexer::kOther;  // until XTVERSION tells tmux
  }
  // Questions that no multiplexer shows: the metaSendsEscape state, the
  // terminal's name, which tells tmux even where $TMUX is not set, and
  // whether it reads UTF-8. The first screen does not wait for them: their
  // replies are picked out of the input that follows (TakeFirstAnswers).
  // The picture questions are asked when the first picture is shown
  // (GraphicsMode), where nothing shows them: a bare kitty query inside a
  // multiplexer would become the pane's title.
  OweReplies(1);
  Write(std::string(kMetaSendsEscapeQuery) + std::string(kVersionQuery) + std::string(kUtf8Probe) +
        std::string(kDeviceAttributesQuery));
  firstAnswersDue_ = true;
  firstAnswersDeadline_ = NowMs() + kAnswerTimeoutMs;
  facts_.pictureAnswers = false;
}

void Terminal::ReadFirstAnswers(int waitMs) {
  const std::uint64_t now = NowMs();
  const int left = now >= firstAnswersDeadline_ ? 0 : static_cast<int>(firstAnswersDeadline_ - now);
  // Past the deadline what has come already is still read: a program busy
  // for a while finds the replies waiting.
  if (WaitForInput(waitMs < 0 ? left : std::min(waitMs, left))) {
    while (ReadSome(firstReplies_, 0)) {
    }
  }
  if (ParseAnswers(firstReplies_).attributes.empty() && NowMs() < firstAnswersDeadline_) return;
  TakeFirstAnswers();
}

void Terminal::AwaitFirstAnswers() {
  while (firstAnswersDue_) ReadFirstAnswers(-1);
}

void Terminal::TakeFirstAnswers() {
  firstAnswersDue_ = false;
  facts_.answers = ParseAnswers(firstReplies_);
  OweReplies(-static_cast<int>(facts_.answers.attributes.size()));
  if (facts_.answers.version.starts_with("tmux")) facts_.multiplexer = Multiplexer::kTmux;
  facts_.charset.codeset =
      ChooseCodeset(localeCodeset_, inTmuxPane_ ? 0 : facts_.answers.probeColumns);
  pending_ += WithoutReplies(firstReplies_);
  firstReplies_.clear();
  if (screenEntered_) SetRestoreBytes(ScreenReset(), ScreenEnter());
}

TerminalAnswers Terminal::Ask(std::string_view queries) {
  AwaitFirstAnswers();
  // Inside another multiplexer no terminal that shows pictures is reached,
  // and the questions would be shown.
  if (facts_.multiplexer == Multiplexer::kOther) return {};
  if (facts_.multiplexer == Multiplexer::kTmux) {
    // tmux answers the plain DA1 at once; the outer terminal's replies, if
    // passthrough is allowed, come after it.
    TerminalAnswers answers = ParseAnswers(
        Exchange(TmuxPassthrough(std::string(queries) + std::string(kDeviceAttributesQuery)) +
                     std::string(kDeviceAttributesQuery),
                 2, true));
    if (!answers.attributes.empty()) answers.attributes.erase(answers.attributes.begin());
    return answers;
  }
  return ParseAnswers(
      Exchange(std::string(queries) + std::string(kDeviceAttributesQuery), 1, false));
}

std::string Terminal::Exchange(std::string_view bytes, int sentinels, bool grace) {
  OweReplies(sentinels);
  Write(bytes);
  std::uint64_t deadline = NowMs() + kAnswerTimeoutMs;
  std::string received;
  int seen = 0;
  for (;;) {
    const std::uint64_t now = NowMs();
    if (now >= deadline) break;
    if (!ReadSome(received, static_cast<int>(deadline - now))) continue;
    seen = static_cast<int>(ParseAnswers(received).attributes.size());
    if (seen >= sentinels) break;
    if (grace && seen == 1) deadline = std::min(deadline, NowMs() + kOuterGraceMs);
  }
  // Past the grace the outer terminal is taken not to answer (passthrough
  // is off).
  OweReplies(-(grace && seen >= 1 ? sentinels : seen));
  // Keys typed meanwhile, and a reply cut off by the deadline, go to the
  // input: the decoder knows a reply and drops it whole.
  pending_ += WithoutReplies(received);
  return received;
}

bool Terminal::ReadSome(std::string& bytes, int waitMs) {
  pollfd fd = {inFd_, POLLIN, 0};
  const int ready = poll(&fd, 1, waitMs);
  if (ready <= 0) return false;
  if (fd.revents & POLLNVAL) EndAsHangup();  // the terminal's descriptor is gone
  char buffer[4096];
  const ssize_t n = read(inFd_, buffer, sizeof buffer);
  if (n > 0) {
    bytes.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  if (n == 0 || (errno != EINTR && errno != EAGAIN)) EndAsHangup();
  return false;
}

void Terminal::Write(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(outFd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out = {outFd_, POLLOUT, 0};
      poll(&out, 1, 100);
    } else if (n < 0 && errno != EINTR) {
      EndAsHangup();  // the terminal is gone
    }
  }
}

TerminalSize Terminal::Size() const {
  winsize ws = {};
  if (ioctl(outFd_, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return {};
  return {ws.ws_col, ws.ws_row, ws.ws_xpixel, ws.ws_ypixel};
}

std::string Terminal::ScreenEnter() const {
  return std::string(kScreenEnter) + facts_.charset.lineDrawing.enable;
}

// metaSendsEscape as the terminal reported it, else its own saved state
// (XTRESTORE).
std::string Terminal::ScreenReset() const {
  std::string reset(kScreenReset);
  reset.insert(2, facts_.charset.lineDrawing.leave);  // after the string's end
  const int metaSendsEscape = facts_.answers.metaSendsEscape;
  if (metaSendsEscape == 1) return reset + "\x1b[?1036h";
  if (metaSendsEscape == 2) return reset + "\x1b[?1036l";
  return reset + "\x1b[?1036r";
}

void Terminal::EnterScreen() {
  if (screenEntered_) return;
  screenEntered_ = true;
  SetRestoreBytes(ScreenReset(), ScreenEnter());
  Write(ScreenEnter());
}

void Terminal::LeaveScreen() {
  if (!screenEntered_) return;
  AwaitFirstAnswers();  // the metaSendsEscape state to give back
  screenEntered_ = false;
  Write(ScreenReset());
  SetRestoreBytes(kPlainReset, "");
}

bool Terminal::Read(std::string& bytes, int timeoutMs) {
  // Until the start's answers are in, what comes is held with them: keys
  // typed meanwhile come out behind them, in order.
  if (pending_.empty() && firstAnswersDue_) {
    ReadFirstAnswers(timeoutMs);
    if (pending_.empty()) return false;  // the wait went to the answers
  }
  if (!pending_.empty()) {
    bytes += pending_;
    pending_.clear();
    return true;
  }
  const std::size_t before = bytes.size();
  if (!WaitForInput(timeoutMs) || !ReadSome(bytes, 0)) return false;
  // A reply that came after its question's wait is no longer owed (one
  // split between reads is missed: the restore then waits for it briefly).
  if (RepliesOwed() > 0)
    OweReplies(
        -static_cast<int>(ParseAnswers(std::string_view(bytes).substr(before)).attributes.size()));
  return true;
}

bool Terminal::WaitForInput(int timeoutMs) {
  pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {inFd_, POLLIN, 0}};
  if (poll(fds, 2, timeoutMs) <= 0) return false;
  if (fds[0].revents & POLLIN) {
    char drain[64];
    while (read(wakeRead_, drain, sizeof drain) > 0) {
    }
  }
  return fds[1].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL);
}

bool Terminal::TakeResized() {
  return curvana::TakeResized();
}

bool Terminal::TakeContinued() {
  return curvana::TakeContinued();
}

int Terminal::Continues() const {
  return ContinueCount();
}

std::optional<TmuxPane> Terminal::Pane() const {
  if (facts_.multiplexer != Multiplexer::kTmux || !tmuxServer_) return std::nullopt;
  return AskTmuxPane(*tmuxServer_);
}

void Terminal::WriteToDevice(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  // One write, not retried: the program never waits on another terminal, and
  // what it takes goes in one piece between tmux's own writes.
  if (isatty(fd)) {
    [[maybe_unused]] const ssize_t n = write(fd, bytes.data(), bytes.size());
  }
  close(fd);
}

void Terminal::WriteLine(std::string_view cp437) {
  AwaitFirstAnswers();  // they tell the codeset
  // Raw mode: no CR is added.
  Write(GlyphTable(facts_.charset).Text(cp437) + "\r\n");
}

void Terminal::WaitKey() {
  std::string bytes;
  const std::uint64_t end = NowMs() + kKeyWaitMs;
  while (bytes.empty() && NowMs() < end) Read(bytes, static_cast<int>(end - NowMs()));
  // The rest of a key's sequence comes right behind its first byte.
  while (!bytes.empty() && ReadSome(bytes, 30)) {
  }
}

std::uint64_t Terminal::NowMs() {
  return MonotonicMs();
}

}  // namespace curvana
