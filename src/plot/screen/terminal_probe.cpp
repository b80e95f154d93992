/*
 * Asks the terminal what it can do and turns the answers into a protocol. RunProbe gathers raw
 * bytes and parses the whole collection again after each chunk, so a reply split between two reads
 * is recognised once its rest has come. The order of the device-attributes replies carries
 * meaning: inside tmux the first is taken as tmux's own, which ProbeQueries, ProbeComplete and
 * ChooseProtocol must agree on. ColorDepthFor stands apart and uses terminfo and COLORTERM instead
 * of replies.
 */
#include "plot/screen/terminal_probe.h"

#include <algorithm>
#include <chrono>

#include "base/terminal_colors.h"

namespace curvana {
namespace {

constexpr std::string_view kKittyQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
constexpr std::string_view kGraphicsGeometryQuery = "\x1b[?2;1;0S";
constexpr std::string_view kDeviceAttributesQuery = "\x1b[c";

// An empty field counts as 0, so "2;;5" gives 2, 0, 5 and empty text gives a single 0; the result
// is never empty, which ChooseProtocol relies on. Values stop at 1 << 20, so a long run of digits
// cannot overflow.
std::vector<int> Parameters(std::string_view text) {
  std::vector<int> values;
  int value = 0;
  bool any = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      value = std::min(value * 10 + (c - '0'), 1 << 20);
      any = true;
    } else if (c == ';') {
      values.push_back(any ? value : 0);
      value = 0;
      any = false;
    }
  }
  values.push_back(any ? value : 0);
  return values;
}

}  // namespace

ProbeReplies ParseProbeReplies(std::string_view bytes) {
  ProbeReplies replies;
  std::size_t at = 0;
  while ((at = bytes.find('\x1b', at)) != std::string_view::npos) {
    const std::string_view rest = bytes.substr(at);
    if (rest.starts_with("\x1b_G")) {  // APC G ... ST: a kitty graphics reply
      const std::size_t end = rest.find("\x1b\\");
      if (end == std::string_view::npos) break;
      // The body of a reply such as ESC _Gi=31;OK ESC backslash is "i=31;OK"; an error text after
      // the semicolon leaves kitty false.
      const std::string_view body = rest.substr(3, end - 3);
      const std::size_t semicolon = body.find(';');
      if (semicolon != std::string_view::npos && body.substr(semicolon + 1) == "OK")
        replies.kitty = true;
      at += end + 2;
      continue;
    }
    if (rest.starts_with("\x1b[?")) {  // CSI ? params final
      std::size_t end = 3;
      while (end < rest.size() && ((rest[end] >= '0' && rest[end] <= '9') || rest[end] == ';'))
        ++end;
      // The final byte has not arrived yet; the next parse starts over with more bytes.
      if (end == rest.size()) break;
      const std::vector<int> values = Parameters(rest.substr(3, end - 3));
      if (rest[end] == 'c') replies.attributes.push_back(values);
      // Item 2 is the sixel geometry and status 0 means success: "2;0;800;600" gives 800 x 600,
      // while an error status leaves both sizes 0.
      if (rest[end] == 'S' && values.size() >= 4 && values[0] == 2 && values[1] == 0) {
        replies.graphicsWidth = values[2];
        replies.graphicsHeight = values[3];
      }
      at += end + 1;
      continue;
    }
    // Some other sequence, such as a key pressed meanwhile: step past its ESC and look for the
    // next.
    ++at;
  }
  return replies;
}

std::string ProbeQueries(bool inTmux) {
  if (!inTmux) {
    return std::string(kKittyQuery) + std::string(kGraphicsGeometryQuery) +
           std::string(kDeviceAttributesQuery);
  }
  // The plain request goes first so that tmux's own answer comes ahead of the outer terminal's.
  return std::string(kDeviceAttributesQuery) + TmuxPassthrough(kKittyQuery) +
         TmuxPassthrough(kGraphicsGeometryQuery) + TmuxPassthrough(kDeviceAttributesQuery);
}

bool ProbeComplete(const ProbeReplies& replies, bool inTmux) {
  return replies.attributes.size() >= (inTmux ? 2u : 1u);
}

ProbeReplies RunProbe(TerminalOutput& out, const ByteSource& read, bool inTmux, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  out.Write(ProbeQueries(inTmux));
  std::string received;
  ProbeReplies replies;
  for (;;) {
    // Each read gets only what is left until one fixed deadline, so replies that trickle in cannot
    // extend the wait.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    const std::string chunk = read(static_cast<int>(left));
    if (chunk.empty()) break;
    received += chunk;
    replies = ParseProbeReplies(received);
    if (ProbeComplete(replies, inTmux)) break;
  }
  return ParseProbeReplies(received);
}

PictureProtocol ChooseProtocol(const ProbeReplies& replies, bool inTmux) {
  if (replies.kitty) return PictureProtocol::kKitty;
  // If passthrough is off, only tmux's reply arrives, the loop has nothing to look at and text
  // cells are chosen.
  const std::size_t firstOuter = inTmux ? 1 : 0;
  for (std::size_t i = firstOuter; i < replies.attributes.size(); ++i) {
    const std::vector<int>& values = replies.attributes[i];
    // The first parameter is the terminal's class, not a feature, so a 4 there does not count:
    // "62;4;22" reports sixel.
    if (std::find(values.begin() + 1, values.end(), 4) != values.end())
      return PictureProtocol::kSixel;
  }
  return PictureProtocol::kCells;
}

ColorDepth ColorDepthFor(const char* term, const char* colorterm) {
  const int colors = TerminfoColors(term);  // one terminfo lookup
  // This test comes first, so COLORTERM's wish for true colour counts only once colours are known
  // to show.
  if (!ShowsColors(colors, colorterm)) return ColorDepth::kNone;
  if (AsksTrueColor(colorterm)) return ColorDepth::kTrueColor;
  return colors >= 256 ? ColorDepth::k256 : ColorDepth::k16;
}

}  // namespace curvana
