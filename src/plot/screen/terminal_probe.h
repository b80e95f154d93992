// Finding out how the terminal can show a picture: the queries sent at
// start-up, the parsing of the replies, and the choice made from them.
//
// The queries are the kitty graphics query, XTSMGRAPHICS (the largest sixel
// picture) and, last, a primary device-attributes request (DA1), which every
// terminal answers: its reply ends the wait. Inside tmux the queries are
// wrapped in tmux's passthrough and preceded by a plain DA1 that tmux answers
// itself; the outer terminal's replies, if passthrough is allowed, follow
// tmux's, so there the wait ends at the second DA1 reply.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/screen/color_depth.h"
#include "plot/screen/terminal_output.h"

namespace curvana {

enum class PictureProtocol { kKitty, kSixel, kCells };

struct ProbeReplies {
  bool kitty = false;                           // the kitty query was answered OK
  std::vector<std::vector<int>> attributes;     // parameters of each DA1 reply, in order
  int graphicsWidth = 0, graphicsHeight = 0;  // XTSMGRAPHICS, 0 when not answered
};

// Parses whatever replies the bytes hold; incomplete sequences are ignored.
ProbeReplies ParseProbeReplies(std::string_view bytes);

// The bytes of the queries.
std::string ProbeQueries(bool inTmux);

// True once the replies that end the wait have arrived.
bool ProbeComplete(const ProbeReplies& replies, bool inTmux);

// Reads replies: read(waitMs) returns the bytes that arrive within waitMs,
// empty when none did.
using ByteSource = std::function<std::string(int waitMs)>;

// Sends the queries and collects the replies until ProbeComplete or until
// timeoutMs have passed.
ProbeReplies RunProbe(TerminalOutput& out, const ByteSource& read, bool inTmux, int timeoutMs);

// What the terminal can do.
struct TerminalCaps {
  PictureProtocol protocol = PictureProtocol::kCells;
  ColorDepth colors = ColorDepth::kNone;
  bool inTmux = false;
  int graphicsWidth = 0, graphicsHeight = 0;  // largest sixel picture, 0 unknown
  // The graphics test: the graphs need colours.
  bool CanShowColors() const { return colors != ColorDepth::kNone; }
};

// The protocol from the replies: kitty, else sixel when the terminal's DA1
// reports 4, else text cells. Inside tmux only replies of the outer terminal
// count (tmux's own DA1 comes first).
PictureProtocol ChooseProtocol(const ProbeReplies& replies, bool inTmux);

// The colour depth of terminal type term with $COLORTERM colorterm: none
// when the terminal shows no colours (base/terminal_colors.h), true colour
// where COLORTERM asks for it, else 256 or 16 as terminfo says.
ColorDepth ColorDepthFor(const char* term, const char* colorterm);

}  // namespace curvana
