/*
 * Terminal output is gathered as timed events and turned into JSON lines at the end. Output moves
 * each piece back by the pauses cut so far and stores it; Text formats the header and the stored
 * events without changing them.
 */
#include "render/cast_writer.h"

#include <cstdio>

#include "render/render_texts.h"

namespace curvana {
namespace {

// s as a JSON string literal, quotes included.
std::string JsonString(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", u);
      out += escape;
    } else {
      out += c;  // UTF-8 passes as it is
    }
  }
  return out + "\"";
}

}  // namespace

void CastWriter::Output(std::uint64_t ms, std::string_view bytes) {
  if (bytes.empty()) return;
  // The difference is unsigned, so a time that went back would wrap and count as a huge pause.
  // Output at 5000 and then at 95000 cuts 90000 - 1000 = 89000, which puts the second piece at
  // 6000.
  if (ms - lastMs_ > kLongestPauseMs) cutMs_ += ms - lastMs_ - kCutPauseMs;
  lastMs_ = ms;
  const std::uint64_t at = ms - cutMs_;
  // Pieces that land on the same millisecond share one event.
  if (!events_.empty() && events_.back().ms == at) {
    events_.back().bytes.append(bytes);
  } else {
    events_.push_back({at, std::string(bytes)});
  }
}

std::string CastWriter::Text() const {
  const std::string_view title =
      RenderText(cutMs_ > 0 ? RenderTextId::kCastTitleCut : RenderTextId::kCastTitle);
  std::string out = "{\"version\": 2, \"width\": " + std::to_string(width_) +
                    ", \"height\": " + std::to_string(height_) +
                    ", \"title\": " + JsonString(title) +
                    ", \"env\": {\"TERM\": \"xterm-256color\"}}\n";
  for (const Event& e : events_) {
    char time[32];
    std::snprintf(time, sizeof time, "%llu.%03llu", static_cast<unsigned long long>(e.ms / 1000),
                  static_cast<unsigned long long>(e.ms % 1000));
    out += "[" + std::string(time) + ", \"o\", " + JsonString(e.bytes) + "]\n";
  }
  return out;
}

}  // namespace curvana
