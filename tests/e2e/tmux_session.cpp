/*
 * Drives a program in a tmux pane by running one tmux client after another against the session's
 * own socket. A client returns once the server has taken the command, not once the program has
 * reacted, so the waiting methods capture the screen or ask for the pane's state again and again
 * until a deadline. The exit queries all rest on DeadState, which turns tmux's pane variables into
 * a status and a signal.
 */
#include "tmux_session.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "process.h"

namespace curvana::e2e {
namespace {

constexpr int kPollMs = 20;

// tmux ends its answers with a newline, which would spoil exact comparisons such as the one in
// DeadState.
std::string Trim(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

std::string Hex(std::string_view bytes) {
  std::string out;
  char two[3];
  for (const char c : bytes) {
    // Without the cast, byte c3 would be sign-extended where char is signed, print as ffffffc3 and
    // be cut to "ff".
    std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
    if (!out.empty()) out += ' ';
    out += two;
  }
  return out;
}

}  // namespace

TmuxSession::TmuxSession(std::vector<std::string> command, TmuxOptions options) {
  // mkdtemp replaces the X's in place, so this has to be a writable array. On failure folder_
  // stays empty, which tells the destructor that there is nothing to remove.
  char folder[] = "/tmp/curvana-e2e-XXXXXX";
  if (!mkdtemp(folder)) {
    error_ = "cannot make a temporary folder";
    return;
  }
  folder_ = folder;
  socket_ = folder_ + "/socket";
  target_ = "e2e";
  const std::string config = folder_ + "/tmux.conf";
  {
    // The block closes the stream, and so flushes the file, before tmux reads it.
    std::ofstream conf(config);
    // remain-on-exit keeps the pane after the program ends; its last screen and exit status could
    // not be read otherwise.
    conf << "set -g escape-time 10\n"
         << "set -g mouse on\n"
         << "set -g remain-on-exit on\n"
         << "set -g status off\n"
         << "set -g default-terminal '" << options.term << "'\n";
  }
  // The socket is new, so this command also starts the server, the one moment when -f is read. No
  // terminal is attached to give a size, hence -x and -y.
  std::vector<std::string> args = {"tmux",
                                   "-S",
                                   socket_,
                                   "-f",
                                   config,
                                   "new-session",
                                   "-d",
                                   "-s",
                                   target_,
                                   "-x",
                                   std::to_string(options.width),
                                   "-y",
                                   std::to_string(options.height),
                                   "-e",
                                   "LC_ALL=" + options.locale};
  for (const auto& [name, value] : options.environment) {
    args.push_back("-e");
    args.push_back(name + "=" + value);
  }
  if (options.jobControl) {
    // The fixed PS1 is what the wait for "$" below looks for, and without startup files nothing
    // changes it.
    args.insert(args.end(), {"-e", "PS1=$ ", "--", "bash", "--norc", "--noprofile", "-i"});
  } else {
    // Through sh's exec so that the pane's process is the program itself even
    // with no arguments (tmux would run a lone word through a shell).
    args.insert(args.end(), {"--", "/bin/sh", "-c", "exec \"$0\" \"$@\""});
    // sh takes the first word as $0 and the others as $@, so {"prog", "a b"} runs prog with the
    // single argument "a b".
    args.insert(args.end(), command.begin(), command.end());
  }
  int status = 0;
  const std::string output = RunProgram(args, &status);
  // Success means only that the session exists. A program that cannot be run makes sh exit in the
  // pane, which shows later as an ended program with a status such as 127.
  started_ = status == 0;
  if (!started_) {
    error_ = "tmux new-session failed: " + output;
  } else if (options.jobControl) {
    if (!WaitForText("$")) {
      error_ = "the shell showed no prompt";
      // The destructor kills the server only while started_ is true, so it has to be done here
      // before the flag is cleared.
      Tmux({"kill-server"});
      started_ = false;
      return;
    }
    std::string line;
    // The quotes keep blanks and $ from the shell: {"prog", "a b"} is typed as 'prog' 'a b'. Words
    // must not contain a single quote themselves.
    for (const std::string& word : command) line += (line.empty() ? "'" : " '") + word + "'";
    SendText(line);
    SendKeys({"Enter"});
  }
}

TmuxSession::~TmuxSession() {
  // The server goes first, because kill-server reaches it through the socket in the folder removed
  // next.
  if (started_) Tmux({"kill-server"});
  if (!folder_.empty()) {
    // With an error_code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

// -S is an option of tmux itself and has to stand before the command. RunProgram merges standard
// error into the result, so a failed command returns tmux's message as if it were output; callers
// that care need status.
std::string TmuxSession::Tmux(std::vector<std::string> args, int* status) {
  args.insert(args.begin(), {"tmux", "-S", socket_});
  return RunProgram(args, status);
}

// tmux looks each argument up as a key name and types those it does not know as plain characters.
void TmuxSession::SendKeys(const std::vector<std::string>& names) {
  std::vector<std::string> args = {"send-keys", "-t", target_};
  args.insert(args.end(), names.begin(), names.end());
  Tmux(args);
}

// -l turns the key lookup off, so "Enter" arrives as five letters.
void TmuxSession::SendText(std::string_view text) {
  // "--" so that a text starting with "-" is not taken for an option.
  Tmux({"send-keys", "-t", target_, "-l", "--", std::string(text)});
}

void TmuxSession::SendBytes(std::string_view bytes) {
  std::vector<std::string> args = {"send-keys", "-t", target_, "-H"};
  // -H wants one hexadecimal number per argument, so ESC [ is passed as "1b" "5b".
  for (const char c : bytes) args.push_back(Hex(std::string_view(&c, 1)));
  Tmux(args);
}

// The protocol counts cells from 1: button 0 at column 4, row 2 becomes ESC[<0;5;3 followed by
// final, which is M for a press or motion and m for a release.
void TmuxSession::SendMouse(int button, int column, int row, char final) {
  SendBytes("\x1b[<" + std::to_string(button) + ";" + std::to_string(column + 1) + ";" +
            std::to_string(row + 1) + final);
}

void TmuxSession::MousePress(int column, int row, int button) {
  SendMouse(button, column, row, 'M');
}
void TmuxSession::MouseRelease(int column, int row, int button) {
  SendMouse(button, column, row, 'm');
}
void TmuxSession::MouseDrag(int column, int row, int button) {
  // 32 is the protocol's motion flag, added to the button held: 32 for a left drag, 34 for a right
  // one.
  SendMouse(button + 32, column, row, 'M');
}

void TmuxSession::Click(int column, int row, int button) {
  MousePress(column, row, button);
  MouseRelease(column, row, button);
}

void TmuxSession::Wheel(int column, int row, bool up) {
  // A wheel notch is a press of button 64 or 65 and has no release.
  SendMouse(up ? 64 : 65, column, row, 'M');
}

void TmuxSession::Paste(std::string_view text) {
  Tmux({"set-buffer", "-b", "e2e", "--", std::string(text)});
  // -d deletes the buffer once it is pasted, so nothing is left on the server between calls.
  Tmux({"paste-buffer", "-p", "-d", "-b", "e2e", "-t", target_});
}

std::string TmuxSession::Screen() {
  return Tmux({"capture-pane", "-p", "-t", target_});
}

std::string TmuxSession::ScreenWithColors(bool keepBlanks) {
  if (keepBlanks) return Tmux({"capture-pane", "-p", "-e", "-N", "-t", target_});
  return Tmux({"capture-pane", "-p", "-e", "-t", target_});
}

std::vector<std::string> TmuxSession::Rows() {
  std::vector<std::string> rows;
  const std::string screen = Screen();
  std::size_t at = 0;
  while (at < screen.size()) {
    // A last row without a newline ends at the size of the text. "a\n\nb\n" gives "a", "" and "b":
    // empty rows count, but the final newline adds none.
    const std::size_t end = std::min(screen.find('\n', at), screen.size());
    rows.push_back(screen.substr(at, end - at));
    at = end + 1;
  }
  return rows;
}

// Each call captures the screen anew; rows that must belong to the same moment should come from
// one Rows().
std::string TmuxSession::Row(int y) {
  const std::vector<std::string> rows = Rows();
  return y >= 0 && y < static_cast<int>(rows.size()) ? rows[y] : std::string();
}

::testing::AssertionResult TmuxSession::WaitForText(std::string_view text, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string screen;
  // The check comes before the clock, so even a timeout of 0 looks at the screen once.
  do {
    screen = Screen();
    // Rows are joined by newlines, so a text that runs over the end of a row is not found.
    if (screen.find(text) != std::string::npos) return ::testing::AssertionSuccess();
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  } while (std::chrono::steady_clock::now() < deadline);
  return ::testing::AssertionFailure()
         << "\"" << text << "\" did not appear within " << timeoutMs << " ms; the screen:\n"
         << screen;
}

::testing::AssertionResult TmuxSession::WaitForTextGone(std::string_view text, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string screen;
  do {
    screen = Screen();
    // Succeeds at once when the text has not appeared yet, so wait for it to show before waiting
    // for it to go.
    if (screen.find(text) == std::string::npos) return ::testing::AssertionSuccess();
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  } while (std::chrono::steady_clock::now() < deadline);
  return ::testing::AssertionFailure()
         << "\"" << text << "\" was still there after " << timeoutMs << " ms; the screen:\n"
         << screen;
}

::testing::AssertionResult TmuxSession::WaitForExit(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  do {
    if (Ended()) return ::testing::AssertionSuccess();
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  } while (std::chrono::steady_clock::now() < deadline);
  return ::testing::AssertionFailure()
         << "the program was still running after " << timeoutMs << " ms (pane "
         << Format(
                "dead #{pane_dead} status #{pane_dead_status} signal #{pane_dead_signal} pid "
                "#{pane_pid}")
         << "); the screen:\n"
         << Screen();
}

void TmuxSession::Pause(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string TmuxSession::Format(std::string_view format) {
  return Trim(Tmux({"display", "-p", "-t", target_, std::string(format)}));
}

// tmux marks the pane dead when its terminal closes and learns the exit
// status when it reaps the process: the program has ended once both are
// known. tmux 3.3a can miss a SIGCHLD and leave the process a zombie, so the
// server is sent one more.
std::optional<std::pair<int, int>> TmuxSession::DeadState() {
  std::string state = Format("#{pane_dead}:#{pane_dead_status}:#{pane_dead_signal}");
  if (state == "1::") {
    const int server = std::atoi(Format("#{pid}").c_str());
    // atoi gives 0 for anything but a number, and kill with pid 0 would signal the test's own
    // process group.
    if (server > 0) kill(server, SIGCHLD);
    state = Format("#{pane_dead}:#{pane_dead_status}:#{pane_dead_signal}");
  }
  const std::size_t first = state.find(':');
  const std::size_t second = state.find(':', first + 1);
  // "1:3:" splits into status "3" and no signal, giving (3, 0); "1::9" gives (-1, 9). A live pane
  // or an error message from tmux does not pass this test.
  if (state.rfind("1:", 0) != 0 || second == std::string::npos) return std::nullopt;
  const std::string status = state.substr(first + 1, second - first - 1);
  const std::string signal = state.substr(second + 1);
  // Still unknown after the extra SIGCHLD: this counts as running, and a polling caller asks
  // again.
  if (status.empty() && signal.empty()) return std::nullopt;
  return std::make_pair(status.empty() ? -1 : std::atoi(status.c_str()),
                        signal.empty() ? 0 : std::atoi(signal.c_str()));
}

bool TmuxSession::Ended() {
  return DeadState().has_value();
}

// Empty both for a running program and for one ended by a signal; Ended() tells them apart.
std::optional<int> TmuxSession::ExitStatus() {
  const auto state = DeadState();
  if (!state || state->first < 0) return std::nullopt;
  return state->first;
}

std::optional<int> TmuxSession::ExitSignal() {
  const auto state = DeadState();
  if (!state || state->second == 0) return std::nullopt;
  return state->second;
}

TmuxSession::Modes TmuxSession::CurrentModes() {
  const std::string modes = Format("#{alternate_on} #{mouse_any_flag}");
  // The answer looks like "1 0", so the second flag is at index 2. One that is too short counts as
  // off.
  return {modes.size() >= 1 && modes[0] == '1', modes.size() >= 3 && modes[2] == '1'};
}

void TmuxSession::Resize(int width, int height) {
  Tmux({"resize-window", "-t", target_, "-x", std::to_string(width), "-y", std::to_string(height)});
}

// pane_pid is the program itself thanks to the exec in the constructor, but the shell under
// jobControl; there the command's pid comes from ShellChild().
void TmuxSession::Signal(int sig) {
  const int pid = std::atoi(Format("#{pane_pid}").c_str());
  if (pid > 0) kill(pid, sig);
}

int TmuxSession::ShellChild() {
  const std::string shell = Format("#{pane_pid}");
  // Linux lists a thread's children here, and the main thread's id equals the pid. Only the first
  // child is read; an empty or unreadable file makes the extraction fail and gives 0.
  std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
  int child = 0;
  return children >> child ? child : 0;
}

std::string Cells(std::string_view row, int x, int count) {
  std::size_t start = std::string_view::npos, end = row.size();
  int column = 0;
  // Continuation bytes (10xxxxxx) are skipped, so each code point counts as one cell: in "aéb", x
  // 1 and count 1 select bytes 1 to 2, "é". Going on to row.size() lets a range end, or start,
  // right behind the last cell.
  for (std::size_t i = 0; i <= row.size(); ++i) {
    if (i < row.size() && (static_cast<unsigned char>(row[i]) & 0xC0) == 0x80) continue;
    if (column == x) start = i;
    if (column == x + count) {
      end = i;
      break;
    }
    ++column;
  }
  return start == std::string_view::npos ? std::string()
                                         : std::string(row.substr(start, end - start));
}

}  // namespace curvana::e2e
