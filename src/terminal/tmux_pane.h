// The program's tmux pane as tmux tells it: where the pane lies on the outer
// terminal (pictures passed through tmux are placed by the outer terminal,
// in its own cells), and whether the pane is on the screen now. Asked of the
// tmux server the program runs under, with that server's own tmux program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace curvana {

struct TmuxPane {
  // The pane's top left cell on the outer terminal, 0-based (a status line
  // at the top counted in), and its size in cells.
  int top = 0, left = 0;
  int columns = 0, rows = 0;
  // The outer terminal's cell in pixels, as the client showing the pane
  // found it; 0 when unknown. (The pane's own pixel size, as its terminal
  // reports it, can be tmux's default rather than the outer terminal's.)
  int cellWidth = 0, cellHeight = 0;
  bool active = false;       // the active pane of its window
  bool windowShown = false;  // its window is the current one of a session a client shows
  bool inMode = false;       // tmux shows a view of its own in the pane (copy mode)
  std::string clientTty;     // the outer terminal's device, of the client that shows the session
  // Whether the pane is what the user looks at: only then may a picture be there.
  bool Shown() const { return active && windowShown && !inMode; }
  friend bool operator==(const TmuxPane&, const TmuxPane&) = default;
};

// The format asked of display-message, and its answer parsed (one line);
// nothing when the line is not such an answer.
inline constexpr std::string_view kTmuxPaneFormat =
    "#{pane_left} #{pane_top} #{pane_width} #{pane_height} #{pane_active} #{window_active} "
    "#{session_attached} #{pane_in_mode} #{status} #{status-position} #{client_cell_width} "
    "#{client_cell_height} #{client_tty}";
std::optional<TmuxPane> ParseTmuxPane(std::string_view answer);

// The tmux server the program runs under and its pane, from $TMUX
// ("socket,server pid,session") and $TMUX_PANE ("%N").
struct TmuxServer {
  std::string socket;
  int pid = 0;
  std::string pane;
  static std::optional<TmuxServer> FromEnvironment(const char* tmux, const char* tmuxPane);
};

// Asks the server where the pane is: through the server's own program
// (/proc/PID/exe, so that client and server are of one version), else the
// tmux on PATH. Nothing when tmux does not answer within a second.
std::optional<TmuxPane> AskTmuxPane(const TmuxServer& server);

}  // namespace curvana
