// The terminal's answers: the queries sent to it and the parsing of its
// replies (device attributes, XTSMGRAPHICS, the kitty graphics query, the
// mode report of metaSendsEscape, XTVERSION, the cursor position after the
// UTF-8 probe). Pure: bytes in, answers out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace curvana {

// Primary device attributes: every terminal answers it, so it ends each wait.
inline constexpr std::string_view kDeviceAttributesQuery = "\x1b[c";
inline constexpr std::string_view kKittyQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
// XTSMGRAPHICS: the largest sixel picture the window takes now.
inline constexpr std::string_view kGraphicsGeometryQuery = "\x1b[?2;1;0S";
// DECRQM for private mode 1036 (metaSendsEscape).
inline constexpr std::string_view kMetaSendsEscapeQuery = "\x1b[?1036$p";
// XTVERSION: the terminal's name and version (tmux answers it too).
inline constexpr std::string_view kVersionQuery = "\x1b[>0q";
// Whether the terminal reads UTF-8: a two-byte character ("é") written at the
// start of row 2 of the alternate screen, which is left at once (nothing
// shows), and the cursor position reported: column 2 where it took one cell,
// column 3 where its bytes were two characters.
inline constexpr std::string_view kUtf8Probe = "\x1b[?1049h\x1b[2;1H\xc3\xa9\x1b[6n\x1b[?1049l";
inline constexpr int kUtf8ProbeRow = 2;

struct TerminalAnswers {
  bool kitty = false;                         // the kitty query was answered OK
  std::vector<std::vector<int>> attributes;   // parameters of each DA1 reply, in order
  int graphicsWidth = 0, graphicsHeight = 0;  // XTSMGRAPHICS, 0 when not answered
  int metaSendsEscape = 0;                    // 1 set, 2 reset, 0 not answered
  std::string version;                        // XTVERSION's text, empty when not answered
  int probeColumns = 0;  // cells the UTF-8 probe's character took, 0 when not answered
};

// Parses whatever replies the bytes hold; incomplete ones are ignored.
TerminalAnswers ParseAnswers(std::string_view bytes);

// What the front of bytes is: a complete reply (length > 0), the beginning of
// one that has not all arrived, or something else.
struct ReplyScan {
  enum Kind { kNone, kPartial, kComplete } kind = kNone;
  std::size_t length = 0;
};
ReplyScan ScanReply(std::string_view bytes);
// Whether the byte after ESC P makes a DCS reply (XTVERSION, DECRQSS...)
// rather than Alt-P.
constexpr bool IsDcsReplyStart(char c) {
  return (c >= '0' && c <= '9') || c == '>' || c == '|' || c == '$' || c == '+' || c == '!';
}

// The bytes without the complete replies in them: the input that came
// between them (an unfinished reply at the end is kept).
std::string WithoutReplies(std::string_view bytes);

// Wraps a sequence in tmux's passthrough to the outer terminal: ESC P tmux ;
// <sequence with every ESC doubled> ESC backslash.
std::string TmuxPassthrough(std::string_view sequence);

}  // namespace curvana
