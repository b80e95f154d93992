// Runs a program in a detached tmux session of its own, for end-to-end
// tests: keys and mouse clicks in, the screen and the pane's modes and exit
// status out. Each session has its own tmux server (socket and
// configuration in a private temporary folder), so tests never touch a
// user's tmux and can run side by side.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace curvana::e2e {

struct TmuxOptions {
  int width = 80;
  int height = 25;
  // TERM inside the pane.
  std::string term = "tmux-256color";
  // The pane's locale (LC_ALL): inside tmux the program writes in its
  // codeset, so the tests do not depend on the one they run under.
  std::string locale = "C.UTF-8";
  // More environment variables for the program, NAME and value.
  std::vector<std::pair<std::string, std::string>> environment;
  // The command is typed into an interactive shell in the pane, where a stop
  // takes effect (job control) and fg continues it; ShellChild() is its pid.
  bool jobControl = false;
};

class TmuxSession {
 public:
  // Starts command (the program and its arguments, no shell unless
  // options.jobControl) at once.
  explicit TmuxSession(std::vector<std::string> command, TmuxOptions options = {});
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Whether tmux started the session; Error() says why not.
  bool Started() const { return started_; }
  const std::string& Error() const { return error_; }

  // Keys by tmux name: "F2", "M-x", "BTab", "DC", "Escape", "Enter", "Up", "C-k".
  void SendKeys(const std::vector<std::string>& names);
  // Text typed as it is (UTF-8).
  void SendText(std::string_view text);
  // Bytes handed to the program exactly (escape sequences).
  void SendBytes(std::string_view bytes);
  // SGR mouse reports at a 0-based terminal cell; button 0 left, 2 right.
  void MousePress(int column, int row, int button = 0);
  void MouseRelease(int column, int row, int button = 0);
  void MouseDrag(int column, int row, int button = 0);
  void Click(int column, int row, int button = 0);
  // A notch of the mouse wheel (SGR) at a 0-based terminal cell.
  void Wheel(int column, int row, bool up);
  // Text (UTF-8) pasted as tmux pastes a buffer: its newlines as CR, and
  // bracketed when the program asked for bracketed paste.
  void Paste(std::string_view text);

  // The pane's text, rows joined by '\n' (capture-pane -p); with colours as
  // SGR sequences (capture-pane -e), and with keepBlanks the blanks at the
  // ends of rows too, which have colours of their own (-N).
  std::string Screen();
  std::string ScreenWithColors(bool keepBlanks = false);
  std::vector<std::string> Rows();
  // Row y of the pane's text, empty when there is no such row.
  std::string Row(int y);

  // Polls the screen until text appears (or is gone), at most timeoutMs; the
  // failure message holds the screen.
  ::testing::AssertionResult WaitForText(std::string_view text, int timeoutMs = 5000);
  ::testing::AssertionResult WaitForTextGone(std::string_view text, int timeoutMs = 5000);
  // Waits until the program has ended.
  ::testing::AssertionResult WaitForExit(int timeoutMs = 5000);
  // Gives the program ms milliseconds to act on what was sent, where no text
  // tells when it is done; Settle, the usual 300 ms.
  void Pause(int ms);
  void Settle() { Pause(300); }

  bool Ended();
  // The exit status of an ended program, or the signal that ended it.
  std::optional<int> ExitStatus();
  std::optional<int> ExitSignal();

  // The terminal modes the program left set in the pane.
  struct Modes {
    bool alternateScreen = false;
    bool mouseReporting = false;
  };
  Modes CurrentModes();

  // Resizes the window (and so the pane) to width x height cells.
  void Resize(int width, int height);
  // Sends sig to the program.
  void Signal(int sig);
  // With options.jobControl: the pid of the command the shell runs, 0 when it
  // runs none.
  int ShellChild();

  // The server's socket, for a client of one's own (tmux -S socket attach).
  const std::string& Socket() const { return socket_; }
  // A tmux format evaluated for the pane (display -p).
  std::string Format(std::string_view format);
  // Runs tmux on this session's server; returns its output, status in *status.
  std::string Tmux(std::vector<std::string> args, int* status = nullptr);

 private:
  void SendMouse(int button, int column, int row, char final);
  // Exit status (-1 when a signal ended it) and signal (0 when none) of an
  // ended program.
  std::optional<std::pair<int, int>> DeadState();

  std::string folder_;
  std::string socket_;
  std::string target_;
  bool started_ = false;
  std::string error_;
};

// count screen cells of a UTF-8 row from column x; empty when the row has
// fewer than x cells.
std::string Cells(std::string_view row, int x, int count);

}  // namespace curvana::e2e
