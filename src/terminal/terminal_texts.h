// The terminal layer's messages: why the terminal cannot be taken, each
// saying what to do. They are printed on standard error before the screen is
// taken, never into a screen cell, so they are held as UTF-8 (not CP437).
#pragma once

#include <string_view>

namespace curvana {

enum class TerminalTextId {
  kInputNotTerminal,
  kOutputNotTerminal,
  kTermUnset,       // TERM is missing or empty
  kNoCursorBefore,  // kNoCursorBefore + TERM + kNoCursorAfter
  kNoCursorAfter,
  kAlreadyOpen,
  kNoSignalPipe,  // followed by ": " and the system's reason
  kNoPageTerminal,  // the browser edition started by a page that gave it no terminal
  kCount,         // the number of texts
};

std::string_view TerminalText(TerminalTextId id);

}  // namespace curvana
