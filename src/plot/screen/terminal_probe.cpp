#include "plot/screen/terminal_probe.h"

#include <algorithm>
#include <chrono>

#include "base/terminal_colours.h"

namespace curvana {
namespace {

constexpr std::string_view kKittyQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
constexpr std::string_view kGraphicsGeometryQuery = "\x1b[?2;1;0S";
constexpr std::string_view kDeviceAttributesQuery = "\x1b[c";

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
      if (end == rest.size()) break;
      const std::vector<int> values = Parameters(rest.substr(3, end - 3));
      if (rest[end] == 'c') replies.attributes.push_back(values);
      if (rest[end] == 'S' && values.size() >= 4 && values[0] == 2 && values[1] == 0) {
        replies.graphics_width = values[2];
        replies.graphics_height = values[3];
      }
      at += end + 1;
      continue;
    }
    ++at;
  }
  return replies;
}

std::string ProbeQueries(bool in_tmux) {
  if (!in_tmux) {
    return std::string(kKittyQuery) + std::string(kGraphicsGeometryQuery) +
           std::string(kDeviceAttributesQuery);
  }
  return std::string(kDeviceAttributesQuery) + TmuxPassthrough(kKittyQuery) +
         TmuxPassthrough(kGraphicsGeometryQuery) + TmuxPassthrough(kDeviceAttributesQuery);
}

bool ProbeComplete(const ProbeReplies& replies, bool in_tmux) {
  return replies.attributes.size() >= (in_tmux ? 2u : 1u);
}

ProbeReplies RunProbe(TerminalOutput& out, const ByteSource& read, bool in_tmux, int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  out.Write(ProbeQueries(in_tmux));
  std::string received;
  ProbeReplies replies;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    const std::string chunk = read(static_cast<int>(left));
    if (chunk.empty()) break;
    received += chunk;
    replies = ParseProbeReplies(received);
    if (ProbeComplete(replies, in_tmux)) break;
  }
  return ParseProbeReplies(received);
}

PictureProtocol ChooseProtocol(const ProbeReplies& replies, bool in_tmux) {
  if (replies.kitty) return PictureProtocol::kKitty;
  const std::size_t first_outer = in_tmux ? 1 : 0;
  for (std::size_t i = first_outer; i < replies.attributes.size(); ++i) {
    const std::vector<int>& values = replies.attributes[i];
    if (std::find(values.begin() + 1, values.end(), 4) != values.end())
      return PictureProtocol::kSixel;
  }
  return PictureProtocol::kCells;
}

ColourDepth ColourDepthFor(const char* term, const char* colorterm) {
  const int colours = TerminfoColours(term);  // one terminfo lookup
  if (!ShowsColours(colours, colorterm)) return ColourDepth::kNone;
  if (AsksTrueColour(colorterm)) return ColourDepth::kTrueColor;
  return colours >= 256 ? ColourDepth::k256 : ColourDepth::k16;
}

}  // namespace curvana
