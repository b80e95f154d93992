/*
 * Builds tmux's envelope; doubled ESCs keep an inner ESC backslash from ending it early.
 */
#include "plot/screen/terminal_output.h"

namespace curvana {

std::string TmuxPassthrough(std::string_view sequence) {
  std::string out = "\x1bPtmux;";
  out.reserve(sequence.size() + 16);
  for (char c : sequence) {
    if (c == '\x1b') out += '\x1b';
    out += c;
  }
  out += "\x1b\\";
  return out;
}

}  // namespace curvana
