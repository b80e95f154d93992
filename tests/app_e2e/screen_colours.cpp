/*
 * Handles SGR parameters as text and numbers, without working out attributes. SgrAt joins the
 * parameters met since the last reset within a single row, which starts with none in force;
 * UsesColours searches the sequences of a capture for a colour code.
 */
#include "screen_colours.h"

namespace curvana::e2e {

std::string SgrAt(std::string_view row, std::string_view text) {
  std::string state;
  std::string visible;  // the text so far without escape sequences
  for (std::size_t i = 0; i < row.size();) {
    if (row[i] == '\x1b' && i + 1 < row.size() && row[i + 1] == '[') {
      const std::size_t end =
          row.find_first_of("@ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", i + 2);
      if (end == std::string_view::npos) break;
      if (row[end] == 'm') {
        const std::string_view params = row.substr(i + 2, end - i - 2);
        if (params.empty() || params == "0") {
          state.clear();
        } else {
          // Parameters pile up in order and later ones replace nothing: 1, then 31, then 32 gives
          // "1;31;32".
          if (!state.empty()) state += ';';
          state += params;
        }
      }
      i = end + 1;
      continue;
    }
    visible += row[i++];
    if (visible.size() >= text.size() &&
        visible.compare(visible.size() - text.size(), text.size(), text) == 0) {
      return state;
    }
  }
  // Differs from an empty result, which means the text was found with no parameters in force.
  return "?";
}

bool UsesColours(std::string_view capture) {
  for (std::size_t at = capture.find("\x1b["); at != std::string_view::npos;
       at = capture.find("\x1b[", at + 1)) {
    const std::size_t end = capture.find_first_not_of("0123456789;", at + 2);
    if (end == std::string_view::npos || capture[end] != 'm') continue;
    const std::string_view params = capture.substr(at + 2, end - at - 2);
    std::size_t from = 0;
    while (from <= params.size()) {
      std::size_t to = params.find(';', from);
      if (to == std::string_view::npos) to = params.size();
      const int value = to > from ? std::stoi(std::string(params.substr(from, to - from))) : 0;
      // The ranges take in 38 and 48 but leave out the defaults 39 and 49. In 38;5;n the 38
      // already decides, before the values after it are read.
      const bool colour = (value >= 30 && value <= 38) || (value >= 40 && value <= 48) ||
                          (value >= 90 && value <= 97) || (value >= 100 && value <= 107);
      if (colour) return true;
      from = to + 1;
    }
  }
  return false;
}

}  // namespace curvana::e2e
