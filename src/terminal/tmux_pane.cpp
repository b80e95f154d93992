/*
 * Finds out from tmux where the program's pane lies on the outer terminal. FromEnvironment turns
 * the two environment values into a server and a pane id, AskTmuxPane runs a tmux client with
 * them, and ParseTmuxPane reads the line that comes back. Parsing is strict: a wrong count of
 * words or a bad number gives nothing instead of a half-filled pane. The word positions in
 * ParseTmuxPane follow the order of kTmuxPaneFormat, so the two must change together.
 */
#include "terminal/tmux_pane.h"

#include <unistd.h>

#include <charconv>
#include <vector>

#include "terminal/program_output.h"

namespace curvana {
namespace {

constexpr int kAnswerTimeoutMs = 1000;
// Larger numbers are no pane of a real terminal.
constexpr int kMaxCells = 10000;

// Splits at every single space and keeps empty words, so that an empty field still holds its
// place: "a  b" gives "a", "" and "b". The words are views into text and must not outlive it.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// A whole number within 0 .. kMaxCells, or -1.
int Number(std::string_view word) {
  int value = -1;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first stray character: "12x" parses as 12, and only the check of end
  // turns it down.
  if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > kMaxCells)
    return -1;
  return value;
}

// How many rows tmux's status takes: the option status is off, on or 2 to 5.
int StatusLines(std::string_view status) {
  if (status == "off") return 0;
  if (status == "on") return 1;
  const int lines = Number(status);
  return lines >= 2 && lines <= 5 ? lines : -1;
}

}  // namespace

std::optional<TmuxPane> ParseTmuxPane(std::string_view answer) {
  answer = answer.substr(0, answer.find('\n'));
  const std::vector<std::string_view> words = Words(answer);
  if (words.size() != 13) return std::nullopt;
  int numbers[8];
  for (int i = 0; i < 8; ++i) {
    numbers[i] = Number(words[i]);
    if (numbers[i] < 0) return std::nullopt;
  }
  const int statusLines = StatusLines(words[8]);
  if (statusLines < 0 || (words[9] != "top" && words[9] != "bottom")) return std::nullopt;
  // Without a client the cell size is empty.
  const int cellWidth = words[10].empty() ? 0 : Number(words[10]);
  const int cellHeight = words[11].empty() ? 0 : Number(words[11]);
  if (cellWidth < 0 || cellHeight < 0) return std::nullopt;
  TmuxPane pane;
  pane.left = numbers[0];
  // With a two-row status at the top, a pane tmux puts at row 0 starts at row 2 of the outer
  // terminal.
  pane.top = numbers[1] + (words[9] == "top" ? statusLines : 0);
  pane.columns = numbers[2];
  pane.rows = numbers[3];
  pane.cellWidth = cellWidth;
  pane.cellHeight = cellHeight;
  pane.active = numbers[4] != 0;
  pane.windowShown = numbers[5] != 0 && numbers[6] != 0;
  pane.inMode = numbers[7] != 0;
  pane.clientTty = std::string(words[12]);
  return pane;
}

std::optional<TmuxServer> TmuxServer::FromEnvironment(const char* tmux, const char* tmuxPane) {
  if (tmux == nullptr || tmuxPane == nullptr) return std::nullopt;
  // The socket's path may hold commas: the last two fields are the numbers.
  const std::string_view value(tmux);
  // "/tmp/a,b,123,0" gives the socket "/tmp/a,b" and the pid 123; the session field is not read.
  const std::size_t sessionComma = value.rfind(',');
  if (sessionComma == std::string_view::npos || sessionComma == 0) return std::nullopt;
  const std::size_t pidComma = value.rfind(',', sessionComma - 1);
  if (pidComma == std::string_view::npos || pidComma == 0) return std::nullopt;
  const std::string_view pane(tmuxPane);
  if (pane.size() < 2 || pane[0] != '%' || Number(pane.substr(1)) < 0) return std::nullopt;
  TmuxServer server;
  server.socket = std::string(value.substr(0, pidComma));
  const std::string_view pid = value.substr(pidComma + 1, sessionComma - pidComma - 1);
  const auto [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), server.pid);
  if (error != std::errc() || end != pid.data() + pid.size() || server.pid <= 0)
    return std::nullopt;
  server.pane = std::string(pane);
  return server;
}

std::optional<TmuxPane> AskTmuxPane(const TmuxServer& server) {
  std::vector<std::string> programs;
  // The server's executable, where it is tmux (a pid of a server that has
  // gone may belong to another program by now).
  const std::string own = "/proc/" + std::to_string(server.pid) + "/exe";
  char target[4096];
  const ssize_t length = readlink(own.c_str(), target, sizeof target - 1);
  // readlink writes no terminating null, so the length bounds the view. Where the link cannot be
  // read, only the tmux on PATH is tried.
  if (length > 0) {
    const std::string_view path(target, static_cast<std::size_t>(length));
    if (path.substr(path.rfind('/') + 1).starts_with("tmux")) programs.push_back(own);
  }
  programs.push_back("tmux");
  for (const std::string& program : programs) {
    const std::optional<std::string> answer =
        ProgramOutput({program, "-S", server.socket, "display-message", "-p", "-t", server.pane,
                       std::string(kTmuxPaneFormat)},
                      kAnswerTimeoutMs);
    // The first program that gives output settles the result, even when its answer does not parse.
    if (answer) return ParseTmuxPane(*answer);
  }
  return std::nullopt;
}

}  // namespace curvana
