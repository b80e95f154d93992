/*
 * Replays the SGR sequences of a capture to tell which colours and attributes hold at a given
 * place. The two row queries share one walker, which takes the capture from its start, keeps a
 * running state and hands the visible bytes of the wanted row to a callback. The whole-capture
 * query instead judges each sequence by itself, from the defaults.
 */
#include "screen_colors.h"

#include <string>
#include <vector>

namespace curvana::e2e {

namespace {

// The attributes an SGR sequence leaves in force.
struct Attributes {
  // Colours are kept as their SGR parameters in text form, so 39 and 49, the terminal's defaults,
  // are also the state after a reset.
  std::string fg = "39", bg = "49";
  bool bold = false, underline = false, reverse = false;

  void Apply(const std::vector<int>& params) {
    for (std::size_t i = 0; i < params.size(); ++i) {
      const int p = params[i];
      if (p == 0) {
        *this = Attributes{};
      } else if (p == 1) {
        bold = true;
      } else if (p == 4) {
        underline = true;
      } else if (p == 7) {
        reverse = true;
      } else if (p == 22) {
        bold = false;
      } else if (p == 24) {
        underline = false;
      } else if (p == 27) {
        reverse = false;
      } else if (p == 38 || p == 48) {
        // 38;5;n or 38;2;r;g;b
        std::string color = std::to_string(p);
        // Parameters that follow the 38 or 48: four for 2;r;g;b, otherwise two for 5;n. A sequence
        // cut short gives only those it has.
        const std::size_t count = i + 1 < params.size() && params[i + 1] == 2 ? 4 : 2;
        for (std::size_t k = 1; k <= count && i + k < params.size(); ++k)
          color += ";" + std::to_string(params[i + k]);
        // Steps over the colour's own parameters; otherwise the 1 in 38;5;1 would be read again as
        // bold.
        i += count;
        (p == 38 ? fg : bg) = color;
      } else if ((p >= 30 && p <= 37) || p == 39 || (p >= 90 && p <= 97)) {
        fg = std::to_string(p);
      } else if ((p >= 40 && p <= 47) || p == 49 || (p >= 100 && p <= 107)) {
        bg = std::to_string(p);
      }
    }
  }
  std::string Text() const {
    return "fg " + fg + " bg " + bg + (bold ? " bold" : "") + (underline ? " underline" : "") +
           (reverse ? " reverse" : "");
  }
};

std::vector<int> Params(std::string_view text) {
  std::vector<int> params;
  std::size_t from = 0;
  // With <= an empty text still gives one 0, so ESC[m resets like ESC[0m, and "1;" gives 1 and 0.
  while (from <= text.size()) {
    std::size_t to = text.find(';', from);
    if (to == std::string_view::npos) to = text.size();
    params.push_back(to > from ? std::stoi(std::string(text.substr(from, to - from))) : 0);
    from = to + 1;
  }
  return params;
}

// Calls visit(byte, attributes in force) for each byte of row y's text in
// a capture, escape sequences applied and left out, until it returns false.
template <typename Visit>
void WalkRow(std::string_view capture, int y, Visit visit) {
  // Lives across newlines: a colour set in row 0 and not changed since is still in force in row y.
  Attributes state;
  int row = 0;
  for (std::size_t i = 0; i < capture.size() && row <= y;) {
    if (capture[i] == '\x1b' && i + 1 < capture.size() && capture[i + 1] == '[') {
      const std::size_t end = capture.find_first_not_of("0123456789;", i + 2);
      if (end == std::string_view::npos) return;
      if (capture[end] == 'm') state.Apply(Params(capture.substr(i + 2, end - i - 2)));
      // The final byte goes too, whatever it is; only an m changes the state.
      i = end + 1;
      continue;
    }
    const char c = capture[i++];
    if (c == '\n') {
      ++row;
    } else if (row == y && !visit(c, state)) {
      return;
    }
  }
}

}  // namespace

std::string SgrAt(std::string_view capture, int y, std::string_view text) {
  std::string visible;  // row y so far without escape sequences
  std::string found = "?";
  WalkRow(capture, y, [&](char c, const Attributes& state) {
    visible += c;
    // The size test comes first because the subtraction below is unsigned and would wrap.
    if (visible.size() < text.size() ||
        visible.compare(visible.size() - text.size(), text.size(), text) != 0)
      return true;
    found = state.Text();
    return false;
  });
  return found;
}

std::vector<std::string> RowBackgrounds(std::string_view capture, int y) {
  std::vector<std::string> backgrounds;
  // UTF-8 continuation bytes (10xxxxxx) are passed over, so a three-byte box character adds one
  // entry.
  WalkRow(capture, y, [&](char c, const Attributes& state) {
    // A character's first byte.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) backgrounds.push_back(state.bg);
    return true;
  });
  return backgrounds;
}

bool UsesColors(std::string_view capture) {
  for (std::size_t at = capture.find("\x1b["); at != std::string_view::npos;
       at = capture.find("\x1b[", at + 1)) {
    const std::size_t end = capture.find_first_not_of("0123456789;", at + 2);
    if (end == std::string_view::npos || capture[end] != 'm') continue;
    Attributes plain;
    plain.Apply(Params(capture.substr(at + 2, end - at - 2)));
    if (plain.fg != "39" || plain.bg != "49") return true;
  }
  return false;
}

}  // namespace curvana::e2e
