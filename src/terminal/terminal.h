// The real terminal on a pair of file descriptors (normally stdin and
// stdout), and the one place where bytes go to it and come from it.
//
// Open refuses what is no full-screen terminal, arms the restore (every
// fatal signal gives the terminal back from the first byte on), puts the
// tty in raw mode and asks the terminal what it is (with DA1 as the end of
// each wait); the answers to the first questions are read with the input
// that follows, so Facts() holds them once Read, Ask or LeaveScreen has
// taken them (the charset too: until then it is the locale's). EnterScreen
// and LeaveScreen take the screen over (alternate screen, mouse, keypad,
// metaSendsEscape) and give it back, with the user's metaSendsEscape state
// restored rather than reset.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "terminal/text_terminal.h"

namespace curvana {

// What the process was started with that tells about its terminal.
struct TerminalEnvironment {
  const char* term = nullptr;
  const char* colorterm = nullptr;
  const char* tmux = nullptr;      // $TMUX
  const char* screen = nullptr;    // $STY (GNU screen)
  const char* tmuxPane = nullptr;  // $TMUX_PANE
  // The locale's codeset as nl_langinfo(CODESET) names it; null: not
  // known, taken for UTF-8.
  const char* codeset = nullptr;
  static TerminalEnvironment FromProcess();
};

class Terminal final : public TextTerminal {
 public:
  // How long a question waits for DA1's reply, and, inside tmux, for the
  // outer terminal's after tmux's own.
  static constexpr int kAnswerTimeoutMs = 1000;
  static constexpr int kOuterGraceMs = 250;
  // How long the plain console waits for a key.
  static constexpr int kKeyWaitMs = 60000;

  // Takes the terminal; nullptr, with the reason in *error (a message of the
  // terminal texts), when inFd or outFd is not a terminal, TERM is not set,
  // the terminal cannot address the cursor (a type without a description is
  // taken for one of the xterm family, which can), or a terminal is already
  // open (signals serve one).
  static std::unique_ptr<Terminal> Open(int inFd, int outFd, const TerminalEnvironment& env,
                                        std::string* error);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // --- TerminalPort ---
  // Writes every byte, retrying interrupted and short writes and waiting
  // while the terminal is busy; a terminal that is gone ends the program as
  // SIGHUP does.
  void Write(std::string_view bytes) override;
  TerminalSize Size() const override;
  TerminalAnswers Ask(std::string_view queries) override;
  const TerminalFacts& Facts() const override { return facts_; }
  int Continues() const override;
  std::optional<TmuxPane> Pane() const override;
  // One write without waiting, best effort: a busy device may take part of
  // the bytes or none, and one that is no terminal gets nothing.
  void WriteToDevice(const std::string& path, std::string_view bytes) override;

  // --- TextTerminal ---
  void EnterScreen() override;
  void LeaveScreen() override;

  // Waits at most timeoutMs (-1: no limit) for input, returning it in bytes
  // (input set aside by a question first). Returns false when nothing came:
  // the time ran out, a signal woke the wait (see TakeResized), or what came
  // is held until the start's answers are in (at most kAnswerTimeoutMs from
  // the start). The end of input ends the program as SIGHUP does.
  bool Read(std::string& bytes, int timeoutMs) override;
  bool TakeResized() override;
  bool TakeContinued() override;

  // The plain console, before the text screen: a CP437 line (in the
  // terminal's charset, once its first answers are in), and a wait for one
  // key (its escape sequence read whole) that ends after kKeyWaitMs.
  void WriteLine(std::string_view cp437) override;
  void WaitKey() override;

  static std::uint64_t NowMs();

 private:
  Terminal(int inFd, int outFd, int wakeRead, int wakeWrite);
  void Probe(const TerminalEnvironment& env, const TerminfoEntry& entry);
  // The bytes that take the screen and those that give it back.
  std::string ScreenEnter() const;
  std::string ScreenReset() const;
  // Sends bytes and reads until `sentinels` DA1 replies came, or, with
  // grace, one and then graceMs more, or the time-out; the input that came
  // meanwhile is kept for Read.
  std::string Exchange(std::string_view bytes, int sentinels, bool grace);
  // Reads what arrives within waitMs into bytes; false when nothing did.
  bool ReadSome(std::string& bytes, int waitMs);
  // Waits at most timeoutMs for input; false when none came (a signal's
  // wake-up is used up).
  bool WaitForInput(int timeoutMs);
  // The answers to the questions of the start: ReadFirstAnswers reads what
  // comes within waitMs (-1: up to their deadline) with them, and takes them
  // once DA1's reply is in or the deadline has passed; AwaitFirstAnswers
  // waits until they are taken; TakeFirstAnswers puts them into the facts and
  // the input that came with them into pending_.
  void ReadFirstAnswers(int waitMs);
  void AwaitFirstAnswers();
  void TakeFirstAnswers();

  int inFd_, outFd_;
  int wakeRead_, wakeWrite_;
  TerminalFacts facts_;
  // The tmux the program runs under, where $TMUX and $TMUX_PANE tell.
  std::optional<TmuxServer> tmuxServer_;
  Codeset localeCodeset_ = Codeset::kUtf8;
  bool inTmuxPane_ = false;  // $TMUX is set: the locale decides the codeset
  std::string pending_;      // input that came with the answers
  bool firstAnswersDue_ = false;
  std::uint64_t firstAnswersDeadline_ = 0;
  std::string firstReplies_;  // what came since the first questions
  bool screenEntered_ = false;
};

}  // namespace curvana
